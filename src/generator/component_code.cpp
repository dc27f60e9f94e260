// The per-kind lines of the kinds that have no font, caption or colour of their own:
// HtmlViewer, Time, WinSock, the two file dialogs, and the transparent frame.
#include "designer/design_control.h"
#include "generator/generation.h"
#include "generator/procedure_walk.h"
#include "generator/property_code.h"
#include "platform/screen_metrics.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;

template <typename T>
const T* element(const QList<T>& list, int index) {
  return index >= 0 && index < list.size() ? &list[index] : nullptr;
}

void writeHtmlViewer(Generation& g, const FormWalk& walk, const WalkedControl& w) {
  SourceBuilder& out = g.out;
  const FormRec& form = *walk.rec;
  const QString& n = form.Name;
  const QString& t = w.tag;
  const DesignControl* c = w.control;
  // The form is shown below the screen while the browser object is made, then put back.
  out.line(n, ".Visible = 1");
  out.line(n, ".Top = Screen.Height + 500");
  out.line(t, ".Parent = ", n);
  out.line(t, ".Width = ", ScreenMetrics::twipsToPixelsX(c->widthTwips()));
  out.line(t, ".Height = ", ScreenMetrics::twipsToPixelsY(c->heightTwips()));
  out.line(t, ".Top = ", ScreenMetrics::twipsToPixelsY(c->top()));
  out.line(t, ".Left = ", ScreenMetrics::twipsToPixelsX(c->left()));
  out.line(t, ".createObject(\"Shell.Explorer.1\")");
  out.line(n, ".Visible = 0");
  if (form.Center != 0) {
    out.line(n, ".Center");
  } else {
    out.line(n, ".Top = ", form.Top);
    out.line(n, ".Left = ", form.Left);
  }
  const HtmlViewerRec* r = element(form.HtmlViewers, w.index);
  if (!r || r->Navigate.isEmpty() || r->Navigate == QLatin1String("(None)")) return;
  // Each viewer reads its own page into the one page variable, emptied first.
  if (!g.pageVariablesDeclared) out.line("Dim xpFl as qFileStream: Dim axp$ as string");
  else out.line("axp$ = \"\"");
  g.pageVariablesDeclared = true;
  out.line("xpFl.Open (", out.text(t, "Navigate", g.resolved(r->Navigate)), ",2)");
  out.line("for i = 0 to xpfl.linecount - 1");
  out.line("axp$ = axp$ + xpfl.readline");
  out.line("next i");
  out.line("xpfl.close");
  out.line("axp$ = \"about: \" + axp$");
  out.line(t, ".Navigate(axp$)");
}

void writeTimer(Generation& g, const FormWalk& walk, const WalkedControl& w) {
  if (const ControlRec* r = element(walk.rec->Timers, w.index)) {
    g.out.line(w.tag, ".Enabled = ", r->Enabled);
    g.out.line(w.tag, ".Interval = ", r->Interval);
  }
  // A timer's code of blanks alone is hooked up all the same.
  for (const Procedure& p : w.procedures)
    if (qstrcmp(p.event, "OnTimer") == 0) g.out.line(w.tag, ".OnTimer = ", p.name());
}

void writeWinSock(Generation& g, const FormWalk& walk, const WalkedControl& w) {
  g.out.line(w.tag, ".Parent = ", walk.rec->Name);
  const WinSockRec* r = element(walk.rec->WinSocks, w.index);
  if (!r) return;
  // The names the grid offers stand as they are; an empty one would leave a line without a value.
  for (const auto& [property, value] : {std::pair{".Family = ", &r->Family}, std::pair{".Protocol = ", &r->Protocol},
                                        std::pair{".Type = ", &r->Type}, std::pair{".WMessage = ", &r->WMessage}})
    if (!value->isEmpty()) g.out.line(w.tag, property, *value);
}

void writeDialog(Generation& g, const FormWalk& walk, const WalkedControl& w) {
  const QList<ControlRec>& list = w.kind == K::OpenDialog ? walk.rec->OpenDialogs : walk.rec->SaveDialogs;
  const ControlRec* r = element(list, w.index);
  if (!r) return;
  g.out.line(w.tag, ".Caption = ", g.out.text(w.tag, "Caption", r->Title));
  g.out.line(w.tag, ".Filter = ", g.out.text(w.tag, "Filter", r->Filter));
  g.out.line(w.tag, ".InitialDir = ", g.out.text(w.tag, "InitialDir", r->InitialDir));
  g.out.line(w.tag, ".FileName = ", g.out.text(w.tag, "FileName", r->FileName));
}
}  // namespace

void writeComponentLines(Generation& g, const FormWalk& walk, const WalkedControl& w) {
  switch (w.kind) {
    case K::HtmlViewer: return writeHtmlViewer(g, walk, w);
    case K::Time: return writeTimer(g, walk, w);
    case K::WinSock: return writeWinSock(g, walk, w);
    case K::OpenDialog:
    case K::SaveDialog: return writeDialog(g, walk, w);
    // The driver writes the transparent frame's code in the form's opener.
    default: return;
  }
}
