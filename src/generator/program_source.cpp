#include "generator/program_source.h"

#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_window.h"
#include "generator/generation.h"
#include "generator/object_declarations.h"
#include "generator/procedure_walk.h"
#include "generator/property_code.h"
#include "generator/show_rewrite.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "project/project_state.h"
#include "project/settings.h"

namespace {
using K = ControlKind;

const DesignControl* transparentFrame(const FormWalk& walk) {
  return walk.window ? walk.window->control(K::TransparentFrame, 1) : nullptr;
}

// Shows the form with its frame set up and waits until the form is hidden again.
void writeOpener(SourceBuilder& out, const FormWalk& walk, const QString& frame) {
  const TransparentFrameRec& r = walk.rec->TransparentFrame;
  const QString& f = walk.rec->Name;
  out.line("Sub TrnspAbrFrm", walk.number);
  out.line(frame, ".Parent = ", f);
  out.line(frame, ".Align = ", r.Align);
  out.line(frame, ".TransparentColor = ", r.TranspColor);
  out.line(frame, ".Transparency = ", r.Transparency);
  out.line(frame, ".Top = ", r.Top);
  out.line(frame, ".Left = ", r.Left);
  out.line(frame, ".Width = ", r.Width);
  out.line(frame, ".Height = ", r.Height);
  out.line(f, ".Show1");
  out.line("Do");
  out.line("DoEvents");
  out.line("Loop Until ", f, ".Visible = 0");
  out.line("End Sub");
}

QList<const Procedure*> objectProcedures(const FormWalk& walk) {
  QList<const Procedure*> out;
  for (const WalkedControl& c : walk.controls)
    for (const Procedure& p : c.procedures) out << &p;
  return out;
}

void declare(SourceBuilder& out, const Procedure& p) { out.line("Declare Sub ", p.base, "_", p.signature); }

// Forward declarations of the form's procedures, then its public declarations.
void DeclararSubs(SourceBuilder& out, const FormWalk& walk) {
  for (const Procedure& p : walk.formProcedures) declare(out, p);
  out.blank();
  for (const Procedure* p : objectProcedures(walk)) declare(out, *p);
  for (const Procedure& p : walk.popupProcedures) declare(out, p);
  for (const Procedure& p : walk.menuProcedures) declare(out, p);
  out.blank();
  out.line("'---Public Declarations");
  out.block(walk.rec->PublicDeclarations, walk.rec->Name, QStringLiteral("Public Declarations"));
  out.blank();
  out.blank();
}

void writeBody(SourceBuilder& out, const Procedure& p, int blanksAfter) {
  out.line("Sub ", p.base, "_", p.signature);
  out.block(p.code, p.name(), QStringLiteral("code"));
  out.line("End Sub");
  for (int i = 0; i < blanksAfter; ++i) out.blank();
}

void EscribirSubs(SourceBuilder& out, const FormWalk& walk) {
  for (const Procedure& p : walk.formProcedures) writeBody(out, p, 1);
  for (const Procedure* p : objectProcedures(walk)) writeBody(out, *p, 2);
  out.blank();
  for (const Procedure& p : walk.popupProcedures) writeBody(out, p, 0);
  for (const Procedure& p : walk.menuProcedures) writeBody(out, p, 1);
}

// Form 1 opens through its opener when it has a transparent frame; otherwise the start
// form opens modally. Nothing when the main form cannot be named.
void writeStartUp(SourceBuilder& out, const QList<FormWalk>& walks) {
  if (!walks.isEmpty() && walks.first().number == 1 && transparentFrame(walks.first())) {
    out.line(walks.first().rec->Name, ".Show");
    return;
  }
  if (const FormRec* start = formRecord(startFormNumber())) out.line(start->Name, ".ShowModal");
}
// Room for the whole program at once: each procedure's code stands in it once, and each
// control takes a few dozen short lines.
qsizetype expectedSize(const QList<FormWalk>& walks) {
  qsizetype size = 1 << 16;
  const auto add = [&size](const QList<Procedure>& list) {
    for (const Procedure& p : list) size += p.code.size() + 3 * p.base.size() + 120;
  };
  for (const FormWalk& w : walks) {
    add(w.formProcedures);
    add(w.popupProcedures);
    add(w.menuProcedures);
    for (const WalkedControl& c : w.controls) {
      add(c.procedures);
      size += 1024;
    }
  }
  return size;
}
}  // namespace

int startFormNumber() {
  const ProjectState& s = project();
  if (!s.MainForm.contains(QLatin1String(" ("))) return 0;
  for (int i = 1; i <= s.FormCount && i < s.FormRecs.size(); ++i)
    if (s.FormRecs[i].Removed != 1 && mainFormIs(s.FormRecs[i].Name)) return i;
  return firstLiveForm();
}

QString programSource(QStringList* unencodable) {
  Generation g;
  g.programFolder = ProgramFolder::path();
  g.projectFolder = CarpetaProyecto();
  const QList<FormWalk> walks = walkLiveForms();

  g.out.reserve(expectedSize(walks));
  g.out.line("Dim Font As QFont");
  // The library defines classes that forms declare their objects with (the viewer, the
  // transparent frame): RapidQ knows a class only from its definition on.
  if (!walks.isEmpty())
    g.out.line("$Include \"", paths::join(g.programFolder, QStringLiteral("Tarvelle1.lib")), "\"");
  for (const FormWalk& w : walks) DeclararObjetos(g, w);

  QList<FramedForm> framed;
  for (const FormWalk& w : walks) {
    if (const DesignControl* frame = transparentFrame(w)) {
      writeOpener(g.out, w, frame->tag());
      framed.append({w.rec->Name, w.number});
    }
  }

  for (const FormWalk& w : walks) DeclararSubs(g.out, w);

  for (const FormWalk& w : walks) {
    EscribirSubs(g.out, w);
    EscribirPropiedades(g, w);
  }
  g.out.blank();

  writeStartUp(g.out, walks);
  for (const FormWalk& w : walks)
    if (w.window)
      for (const DesignControl* viewer : w.window->designArray(K::HtmlViewer).elements())
        g.out.line(viewer->tag(), ".Free");

  // The file ends with one empty line more than the program's last line.
  g.out.blank();
  if (unencodable) *unencodable = g.out.unencodable();
  return rewriteShowCalls(g.out.take(), framed);
}
