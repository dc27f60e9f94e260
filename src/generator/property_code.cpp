/*
 * Writes the property code of one form: the form's own lines, its menu bar, then each walked
 * control in walk order. Popup menus and components go to writers of their own, while the nine
 * standard kinds go to StandardControlWriter, which reads the kStandardKinds table to learn which
 * common lines and which kind lines each kind writes. Values come from three sources: the design
 * control's proxy (font, colours, flags, tooltip), the form's stored record (enabled, cursor,
 * items and the like), and the design geometry, converted from twips to pixels. User texts pass
 * through SourceBuilder::text, so characters the code page lacks are noted by object and field.
 */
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
  // Each enumerator has one branch in writeKindLine. Layout, Transparent and Picture are written
  // without the control's record. The rest need the record and are skipped when it is missing.
  Enabled, Visible, TabOrder, Cursor, ReadOnly, WordWrap, ScrollBars, HideScrollBars, Columns,
  MultiSelect, Sorted, Checked, Transparent, Picture, Layout, Items
};

// What the property code writes for one of the nine standard kinds.
struct StandardKind {
  K kind;
  bool font;     // the font's name, size, bold and italic
  // Proxy takes the proxy's fore colour and Record the record's FontColor, which only Button uses.
  // None writes no Font.Color line.
  Fore fore;
  bool caption;  // else, for `text`, the text
  bool text;
  // Only Image writes a Stretch line.
  bool stretch;
  // When set, it names the proxy number written as .BorderStyle: BorderStyle for the two text
  // boxes, Appearance for the list box.
  std::optional<ProxyNumber> border;
  bool backColor;
  // Written in this order after the common lines; the list box, for instance, writes TabOrder
  // after MultiSelect rather than after Visible.
  QList<KindLine> lines;
  // Empty for kinds without an Items line. The trailing space separates the method from the
  // literal that follows.
  const char* addItems;  // the item method as the kind spells it
};

using L = KindLine;
// The flags only decide whether a line is attempted: when the proxy yields no font, colour or
// number, that line is simply absent. A kind missing from this table is not a standard kind.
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

// A linear scan over the nine entries; nullptr sends the control to writeComponentLines.
const StandardKind* standardKind(K kind) {
  for (const StandardKind& s : kStandardKinds)
    if (s.kind == kind) return &s;
  return nullptr;
}

// RapidQ's cursors are negative; the record keeps the grid's choice, its negation. A
// negative one (from a hand-made file) must not come out as "--3", which is no number.
QString cursorCode(qint16 cursor) {
  // A record value of 5 gives "-5", and a record value of -5 gives "5".
  return cursor < 0 ? QString::number(-int(cursor)) : QStringLiteral("-") + QString::number(cursor);
}

// The record of a control, found by its own index.
const ControlRec* recordOf(const FormRec& rec, const WalkedControl& c) {
  // controlRecs takes a non-const FormRec, hence the cast; nothing is written through it here. A
  // kind without a record list, or an index past its end, gives nullptr.
  const QList<ControlRec>* list = controlRecs(const_cast<FormRec&>(rec), c.kind);
  return list && c.index < list->size() ? &(*list)[c.index] : nullptr;
}

// A centred form writes .Center in place of Top and Left. Caption and Color come from the shown
// window, so a form walked without a window writes neither line. Every form procedure is hooked up
// as Name.Event = Base_Event.
void writeFormLines(SourceBuilder& out, const FormWalk& walk) {
  const FormRec& rec = *walk.rec;
  const QString& n = rec.Name;
  if (rec.Center == 0) {
    out.line(n, ".Top = ", rec.Top);
    out.line(n, ".Left = ", rec.Left);
  } else {
    out.line(n, ".Center");
  }
  // Any value other than "(Default)" refers to the form's own icon resource, named by its number:
  // form 2 gives Form2_Icon.
  if (rec.IcoHandle == QLatin1String("(Default)")) out.line(n, ".IcoHandle = Default_Icon");
  else out.line(n, ".IcoHandle = Form", walk.number, "_Icon");
  out.line(n, ".Width = ", rec.Width);
  out.line(n, ".Height = ", rec.Height);
  out.line(n, ".BorderStyle = ", rec.BorderStyle);
  if (walk.window) {
    out.line(n, ".Caption = ", out.text(n, "Caption", walk.window->windowTitle()));
    out.line(n, ".Color = ", formBackColor(walk.window));
  }
  out.line(n, ".Cursor = ", cursorCode(rec.Cursor));
  out.line(n, ".Hint = ", out.text(n, "Hint", rec.Hint));
  // ShowHint is written as 1 for every form, whatever the record holds.
  out.line(n, ".ShowHint = 1");
  out.line(n, ".WindowState = ", rec.WindowState);
  for (const Procedure& p : walk.formProcedures) out.line(n, ".", p.event, " = ", p.base, "_", p.event);
}

// The entries of a stored item list: the last one is dropped when empty, earlier empty
// entries stay.
QStringList itemEntries(const QString& items) {
  // Entries are split on U+2022. "a•b•" gives a and b; "a••b" gives a, an empty entry and b; a
  // lone "•" gives one empty entry.
  if (items.isEmpty()) return {};
  QStringList entries = items.split(QChar(0x2022));
  if (entries.last().isEmpty()) entries.removeLast();
  return entries;
}

// Writes the lines of the standard controls of one form.
class StandardControlWriter {
 public:
  // Picture resources exist only when the form has a window; without one, writePicture writes
  // nothing.
  StandardControlWriter(Generation& g, const FormWalk& walk) : out_(g.out), walk_(walk) {
    if (walk.window) {
      buttons_.emplace(*walk.window, *walk.rec, K::Button);
      images_.emplace(*walk.window, *walk.rec, K::Image);
    }
  }

  // Common lines first, then the kind's lines in table order, then hook-ups for procedures whose
  // blankOnly() is false, then one empty line after the control.
  void write(const WalkedControl& w, const StandardKind& kind) {
    writeCommonLines(w, kind);
    for (KindLine line : kind.lines) writeKindLine(w, kind, line);
    for (const Procedure& p : w.procedures)
      if (!p.blankOnly()) out_.line(w.tag, ".", p.event, " = ", p.base, "_", p.event);
    out_.blank();
  }

 private:
  void writeCommonLines(const WalkedControl& w, const StandardKind& kind) {
    const DesignControl* c = w.control;
    const QString& u = w.tag;
    if (kind.font) {
      if (const auto font = proxyFont(c)) {
        // A font sized in pixels reports a point size of -1, so its pixels are converted at 96 per
        // inch: 16 px gives 12 points.
        const double points = font->pointSizeF() > 0 ? font->pointSizeF() : font->pixelSize() * 72.0 / 96.0;
        // These lines set one shared Font object that the control is then given.
        out_.line("Font.Name = ", out_.text(u, "Font", font->family()));
        out_.line("Font.Size = ", ScreenMetrics::roundHalfEven(points));
        out_.line("Font.Bold = ", truthText(font->bold()));
        out_.line("Font.Italic = ", truthText(font->italic()));
      }
    }
    if (kind.fore == Fore::Proxy) {
      // No Font.Color line when the proxy has no fore colour.
      if (const auto color = proxyColor(c, ProxyColor::Fore)) out_.line("Font.Color = ", *color);
    } else if (kind.fore == Fore::Record) {
      // A button's text colour comes from its record's FontColor; there is no line when the record
      // is missing.
      if (const ControlRec* r = recordOf(*walk_.rec, w)) out_.line("Font.Color = ", r->FontColor);
    }
    // Written even when no Font lines came before it, so such a control is given whatever Font an
    // earlier control or the form left set.
    out_.line(u, ".Font = Font");
    out_.line(u, ".Parent = ", walk_.rec->Name);
    if (w.kind == K::Label) {
      // The grid keeps a label's word wrap on the label itself.
      out_.line(u, ".WordWrap = ", proxyFlag(c, ProxyFlag::WordWrap).value_or(false) ? 1 : 0);
      // WordWrap is written as 1 or 0, AutoSize as True or False. Both count as off when the proxy
      // gives no value.
      out_.line(u, ".AutoSize = ", truthText(proxyFlag(c, ProxyFlag::AutoSize).value_or(false)));
    }
    // Twips are converted per axis: Y for top and height, X for left and width.
    out_.line(u, ".Top = ", ScreenMetrics::twipsToPixelsY(c->top()));
    out_.line(u, ".Left = ", ScreenMetrics::twipsToPixelsX(c->left()));
    out_.line(u, ".Width = ", ScreenMetrics::twipsToPixelsX(c->widthTwips()));
    out_.line(u, ".Height = ", ScreenMetrics::twipsToPixelsY(c->heightTwips()));
    // A list box and an image have neither caption nor text, so they write neither line.
    if (kind.caption) out_.line(u, ".Caption = ", out_.text(u, "Caption", c->caption()));
    if (kind.stretch) out_.line(u, ".Stretch = ", truthText(proxyFlag(c, ProxyFlag::Stretch).value_or(false)));
    if (kind.text) out_.line(u, ".Text = ", out_.text(u, "Text", c->text()));
    if (kind.border)
      if (const auto border = proxyNumber(c, *kind.border)) out_.line(u, ".BorderStyle = ", *border);
    if (kind.backColor)
      if (const auto color = proxyColor(c, ProxyColor::Back)) out_.line(u, ".Color = ", *color);
    // Every standard control writes a Hint line and ShowHint = 1.
    out_.line(u, ".Hint = ", out_.text(u, "Hint", proxyToolTip(c)));
    out_.line(u, ".ShowHint = 1");
  }

  // No line when the record names no picture file or the form has no window. The resource name
  // carries the owner number that PictureResources gives for this index, not the index itself.
  void writePicture(const WalkedControl& w) {
    const QString file = pictureFile(*walk_.rec, w.kind, w.index);
    const std::optional<PictureResources>& pictures = w.kind == K::Button ? buttons_ : images_;
    if (file.isEmpty() || !pictures) return;
    const int owner = pictures->owner(w.index);
    if (w.kind == K::Button) {
      out_.line(w.tag, ".BmpHandle = Frm", walk_.number, "Btn", owner, "_Bmp");
    } else {
      // A file ending in "bmp" in any letter case is set through BmpHandle, any other file through
      // IcoHandle, and both use the Frm<n>Image<owner>_Bmp name. Form 1, owner 3 and "logo.BMP"
      // give .BmpHandle = Frm1Image3_Bmp.
      const bool bitmap = file.right(3).toLower() == QLatin1String("bmp");
      out_.line(w.tag, bitmap ? ".BmpHandle = Frm" : ".IcoHandle = Frm", walk_.number, "Image", owner, "_Bmp");
    }
  }

  void writeKindLine(const WalkedControl& w, const StandardKind& kind, KindLine line) {
    const QString& t = w.tag;
    // Every button writes Layout = 2.
    if (line == L::Layout) return out_.line(t, ".Layout = 2");
    if (line == L::Transparent) {
      // BackStyle 0 gives Transparent = 1. A missing BackStyle counts as 1, which gives 0.
      const int backStyle = proxyNumber(w.control, ProxyNumber::BackStyle).value_or(1);
      return out_.line(t, ".Transparent = ", backStyle == 0 ? 1 : 0);
    }
    if (line == L::Picture) return writePicture(w);
    // Every remaining line needs the record; without one, the line is skipped.
    const ControlRec* r = recordOf(*walk_.rec, w);
    if (!r) return;
    switch (line) {
      case L::Enabled: return out_.line(t, ".Enabled = ", r->Enabled);
      case L::Visible: return out_.line(t, ".Visible = ", r->Visible);
      case L::TabOrder: return out_.line(t, ".TabOrder = ", r->TabOrder);
      case L::Cursor: return out_.line(t, ".Cursor = ", cursorCode(r->Cursor));
      case L::ReadOnly: return out_.line(t, ".ReadOnly = ", r->ReadOnly);
      case L::WordWrap: return out_.line(t, ".WordWrap = ", r->WordWrap);
      case L::ScrollBars: return out_.line(t, ".ScrollBars = ", r->ScrollBars);
      case L::HideScrollBars: return out_.line(t, ".HideScrollBars = ", r->HideScrollBars);
      case L::Columns: return out_.line(t, ".Columns = ", r->Columns);
      case L::MultiSelect: return out_.line(t, ".MultiSelect = ", r->MultiSelect);
      case L::Sorted: return out_.line(t, ".Sorted = ", r->Sorted);
      case L::Checked: return out_.line(t, ".Checked = ", r->Checked);
      // Each entry gets an item-method line of its own. A list box L with items "a•b" gives
      // L.AddItems "a" and then L.AddItems "b".
      case L::Items:
        // The record holds the user's items alone; a list box's proxy also shows its creation entry.
        for (const QString& e : itemEntries(r->Items)) out_.line(t, kind.addItems, out_.text(t, "Items", e));
        return;
      default: return;
    }
  }

  // Both members are references, so the writer must not outlive the Generation and FormWalk it was
  // built from.
  SourceBuilder& out_;
  const FormWalk& walk_;
  // Both stay empty when the form has no window.
  std::optional<PictureResources> buttons_;
  std::optional<PictureResources> images_;
};
}  // namespace

// A walk without a record writes nothing. Components get their empty line here, while standard
// controls add theirs in StandardControlWriter::write.
void EscribirPropiedades(Generation& g, const FormWalk& walk) {
  if (!walk.rec) return;
  writeFormLines(g.out, walk);
  g.out.blank();
  // The menu bar belongs to the window's own design, ahead of every placed control.
  if (!walk.menuBar.isEmpty()) writeMenuBarCode(g, walk);
  // Built once per form, so the picture resources are gathered once for all of its controls.
  StandardControlWriter standard(g, walk);
  for (const WalkedControl& w : walk.controls) {
    if (w.kind == K::PopUpMenu) {
      writePopupCode(g, walk, w);
    } else if (const StandardKind* kind = standardKind(w.kind)) {
      standard.write(w, *kind);
    } else {
      writeComponentLines(g, walk, w);
      g.out.blank();
    }
  }
}
