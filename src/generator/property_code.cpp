#include "generator/property_code.h"

#include <QFont>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/proxy_properties.h"
#include "generator/generation.h"
#include "generator/object_declarations.h"
#include "generator/procedure_walk.h"
#include "platform/screen_metrics.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;

// Where a control's text colour comes from.
enum class Fore { None, Proxy, Record };

// The lines of the per-kind step, in the order a kind writes them.
enum class KindLine {
  Enabled, Visible, TabOrder, Cursor, ReadOnly, WordWrap, ScrollBars, HideScrollBars, Columns,
  MultiSelect, Sorted, Checked, Transparent, Picture, Layout, Items
};

// What the property code writes for one of the nine standard kinds.
struct StandardKind {
  K kind;
  bool font;     // the font's name, size, bold and italic
  Fore fore;
  bool caption;  // else, for `text`, the text
  bool text;
  bool stretch;
  std::optional<ProxyNumber> border;
  bool backColor;
  QList<KindLine> lines;
  const char* addItems;  // the item method as the kind spells it
};

using L = KindLine;
const StandardKind kStandardKinds[] = {
    {K::Button, true, Fore::Record, true, false, false, std::nullopt, true,
     {L::Enabled, L::Visible, L::TabOrder, L::Cursor, L::Picture, L::Layout}, ""},
    {K::TextBox, true, Fore::Proxy, false, true, false, ProxyNumber::BorderStyle, true,
     {L::Enabled, L::Visible, L::TabOrder, L::ReadOnly}, ""},
    {K::RichTextBox, true, Fore::Proxy, false, true, false, ProxyNumber::BorderStyle, true,
     {L::Enabled, L::Visible, L::TabOrder, L::WordWrap, L::ReadOnly, L::ScrollBars, L::HideScrollBars}, ""},
    {K::Label, true, Fore::Proxy, true, false, false, std::nullopt, true,
     {L::Enabled, L::Visible, L::Cursor, L::Transparent}, ""},
    {K::ListBox, true, Fore::Proxy, false, false, false, ProxyNumber::Appearance, true,
     {L::Enabled, L::Visible, L::Cursor, L::Columns, L::MultiSelect, L::TabOrder, L::Sorted, L::Items}, ".AddItems "},
    // A combo box gets a font of its own, not the one the control before it left behind.
    {K::ComboBox, true, Fore::Proxy, false, true, false, std::nullopt, false,
     {L::Enabled, L::Visible, L::Cursor, L::TabOrder, L::Sorted, L::Items}, ".Additems "},
    {K::Image, false, Fore::None, false, false, true, std::nullopt, false,
     {L::Enabled, L::Visible, L::Cursor, L::Picture}, ""},
    {K::CheckBox, true, Fore::Proxy, true, false, false, std::nullopt, false,
     {L::Enabled, L::Visible, L::Checked, L::TabOrder}, ""},
    {K::OptionButton, true, Fore::Proxy, true, false, false, std::nullopt, false,
     {L::Enabled, L::Visible, L::Checked, L::TabOrder}, ""},
};

const StandardKind* standardKind(K kind) {
  for (const StandardKind& s : kStandardKinds)
    if (s.kind == kind) return &s;
  return nullptr;
}

// The record of a control, found by its own index.
const ControlRec* recordOf(const FormRec& rec, const WalkedControl& c) {
  const QList<ControlRec>* list = controlRecs(const_cast<FormRec&>(rec), c.kind);
  return list && c.index < list->size() ? &(*list)[c.index] : nullptr;
}

void writeFormLines(SourceBuilder& out, const FormWalk& walk) {
  const FormRec& rec = *walk.rec;
  const QString& n = rec.Name;
  if (rec.Center == 0) {
    out.line(n, ".Top = ", rec.Top);
    out.line(n, ".Left = ", rec.Left);
  } else {
    out.line(n, ".Center");
  }
  if (rec.IcoHandle == QLatin1String("(Default)")) out.line(n, ".IcoHandle = Default_Icon");
  else out.line(n, ".IcoHandle = Form", walk.number, "_Icon");
  out.line(n, ".Width = ", rec.Width);
  out.line(n, ".Height = ", rec.Height);
  out.line(n, ".BorderStyle = ", rec.BorderStyle);
  if (walk.window) {
    out.line(n, ".Caption = ", rapidqString(walk.window->windowTitle()));
    out.line(n, ".Color = ", formBackColor(walk.window));
  }
  out.line(n, ".Cursor = -", rec.Cursor);
  out.line(n, ".Hint = ", rapidqString(rec.Hint));
  out.line(n, ".ShowHint = 1");
  out.line(n, ".WindowState = ", rec.WindowState);
  for (const Procedure& p : walk.formProcedures) out.line(n, ".", p.event, " = ", p.name);
}

void writeCommonLines(SourceBuilder& out, const FormWalk& walk, const WalkedControl& w, const StandardKind& kind) {
  const DesignControl* c = w.control;
  const QString& u = w.tag;
  if (kind.font) {
    if (const auto font = proxyFont(c)) {
      const double points = font->pointSizeF() > 0 ? font->pointSizeF() : font->pixelSize() * 72.0 / 96.0;
      out.line("Font.Name = ", rapidqString(font->family()));
      out.line("Font.Size = ", ScreenMetrics::roundHalfEven(points));
      out.line("Font.Bold = ", truthText(font->bold()));
      out.line("Font.Italic = ", truthText(font->italic()));
    }
  }
  if (kind.fore == Fore::Proxy) {
    if (const auto color = proxyColor(c, ProxyColor::Fore)) out.line("Font.Color = ", *color);
  } else if (kind.fore == Fore::Record) {
    if (const ControlRec* r = recordOf(*walk.rec, w)) out.line("Font.Color = ", r->FontColor);
  }
  out.line(u, ".Font = Font");
  out.line(u, ".Parent = ", walk.rec->Name);
  if (w.kind == K::Label) {
    // The grid keeps a label's word wrap on the label itself.
    out.line(u, ".WordWrap = ", proxyFlag(c, ProxyFlag::WordWrap).value_or(false) ? 1 : 0);
    out.line(u, ".AutoSize = ", truthText(proxyFlag(c, ProxyFlag::AutoSize).value_or(false)));
  }
  out.line(u, ".Top = ", ScreenMetrics::twipsToPixelsY(c->top()));
  out.line(u, ".Left = ", ScreenMetrics::twipsToPixelsX(c->left()));
  out.line(u, ".Width = ", ScreenMetrics::twipsToPixelsX(c->widthTwips()));
  out.line(u, ".Height = ", ScreenMetrics::twipsToPixelsY(c->heightTwips()));
  if (kind.caption) out.line(u, ".Caption = ", rapidqString(c->caption()));
  if (kind.stretch) out.line(u, ".Stretch = ", truthText(proxyFlag(c, ProxyFlag::Stretch).value_or(false)));
  if (kind.text) out.line(u, ".Text = ", rapidqString(c->text()));
  if (kind.border)
    if (const auto border = proxyNumber(c, *kind.border)) out.line(u, ".BorderStyle = ", *border);
  if (kind.backColor)
    if (const auto color = proxyColor(c, ProxyColor::Back)) out.line(u, ".Color = ", *color);
  out.line(u, ".Hint = ", rapidqString(proxyToolTip(c)));
  out.line(u, ".ShowHint = 1");
}

// The entries of a stored item list: the last one is dropped when empty, earlier empty
// entries stay.
QStringList itemEntries(const QString& items) {
  if (items.isEmpty()) return {};
  QStringList entries = items.split(QChar(0x2022));
  if (entries.last().isEmpty()) entries.removeLast();
  return entries;
}

void writePicture(Generation& g, const FormWalk& walk, const WalkedControl& w) {
  const QString file = pictureFile(*walk.rec, w.kind, w.index);
  if (file.isEmpty() || !walk.window) return;
  const int owner = PictureResources(*walk.window, *walk.rec, w.kind).owner(w.index);
  if (w.kind == K::Button) {
    g.out.line(w.tag, ".BmpHandle = Frm", walk.number, "Btn", owner, "_Bmp");
  } else {
    const bool bitmap = file.right(3).toLower() == QLatin1String("bmp");
    g.out.line(w.tag, bitmap ? ".BmpHandle = Frm" : ".IcoHandle = Frm", walk.number, "Image", owner, "_Bmp");
  }
}

void writeKindLine(Generation& g, const FormWalk& walk, const WalkedControl& w, const StandardKind& kind, KindLine line) {
  const QString& t = w.tag;
  SourceBuilder& out = g.out;
  if (line == L::Layout) return out.line(t, ".Layout = 2");
  if (line == L::Transparent) {
    const int backStyle = proxyNumber(w.control, ProxyNumber::BackStyle).value_or(1);
    return out.line(t, ".Transparent = ", backStyle == 0 ? 1 : 0);
  }
  if (line == L::Picture) return writePicture(g, walk, w);
  const ControlRec* r = recordOf(*walk.rec, w);
  if (!r) return;
  switch (line) {
    case L::Enabled: return out.line(t, ".Enabled = ", r->Enabled);
    case L::Visible: return out.line(t, ".Visible = ", r->Visible);
    case L::TabOrder: return out.line(t, ".TabOrder = ", r->TabOrder);
    case L::Cursor: return out.line(t, ".Cursor = -", r->Cursor);
    case L::ReadOnly: return out.line(t, ".ReadOnly = ", r->ReadOnly);
    case L::WordWrap: return out.line(t, ".WordWrap = ", r->WordWrap);
    case L::ScrollBars: return out.line(t, ".ScrollBars = ", r->ScrollBars);
    case L::HideScrollBars: return out.line(t, ".HideScrollBars = ", r->HideScrollBars);
    case L::Columns: return out.line(t, ".Columns = ", r->Columns);
    case L::MultiSelect: return out.line(t, ".MultiSelect = ", r->MultiSelect);
    case L::Sorted: return out.line(t, ".Sorted = ", r->Sorted);
    case L::Checked: return out.line(t, ".Checked = ", r->Checked);
    case L::Items:
      // The record holds the user's items alone; a list box's proxy also shows its creation entry.
      for (const QString& e : itemEntries(r->Items)) out.line(t, kind.addItems, rapidqString(e));
      return;
    default: return;
  }
}

void writeStandardControl(Generation& g, const FormWalk& walk, const WalkedControl& w, const StandardKind& kind) {
  writeCommonLines(g.out, walk, w, kind);
  for (KindLine line : kind.lines) writeKindLine(g, walk, w, kind, line);
  for (const Procedure& p : w.procedures)
    if (!p.blankOnly()) g.out.line(w.tag, ".", p.event, " = ", p.name);
  g.out.blank();
}
}  // namespace

void EscribirPropiedades(Generation& g, const FormWalk& walk) {
  if (!walk.rec) return;
  writeFormLines(g.out, walk);
  g.out.blank();
  // The menu bar belongs to the window's own design, ahead of every placed control.
  if (menuBarShown(walk.window)) writeMenuBarCode(g, walk);
  for (const WalkedControl& w : walk.controls) {
    if (w.kind == K::PopUpMenu) {
      writePopupCode(g, walk, w);
    } else if (const StandardKind* kind = standardKind(w.kind)) {
      writeStandardControl(g, walk, w, *kind);
    } else {
      writeComponentLines(g, walk, w);
      g.out.blank();
    }
  }
}
