/*
 * Copies a control into a snapshot held by value, and later writes that snapshot onto a newly made
 * control during a paste. takeSnapshot reads the shared properties and the kind's own properties
 * through readProperty, keeping only valid values. It then copies the records at the control's
 * index from the form's record lists. writeCopiedRecord copies into record n only the fields that
 * the kind's paste rule lists, and applyProperties sets the properties again in the order they
 * were read. The rule table decides both which kinds can be pasted and which record fields travel
 * with them.
 */
#include "designer/control_snapshot.h"

#include <variant>
#include <vector>

#include "designer/design_control.h"
#include "designer/proxy_sheet.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;
using RecField = std::variant<qint16 ControlRec::*, qint32 ControlRec::*, QString ControlRec::*>;

// What a paste takes over, per kind: the fields of its record and the live properties
// beyond the ones every kind shares.
struct PasteRule {
  K kind;
  const char* prefix;  // nullptr: the creation prefix
  // Member pointers into ControlRec: one variant covers the three field types, so a single visit
  // can copy any listed field.
  std::vector<RecField> fields;
  QStringList kindProperties;
};

const std::vector<PasteRule>& pasteRules() {
  using R = ControlRec;
  // The table is built on the first call. HtmlViewer, FileStream and PopupMenu list no ControlRec
  // fields; the HTML viewer's Navigate and the popup menu record are copied separately in
  // writeCopiedRecord.
  static const std::vector<PasteRule> rules = {
      {K::Button, nullptr, {&R::Enabled, &R::Visible, &R::BmpFile, &R::Cursor, &R::FontColor, &R::Title}, {}},
      {K::TextBox, nullptr, {&R::Visible, &R::Enabled, &R::ReadOnly}, {}},
      {K::RichTextBox, nullptr, {&R::Enabled, &R::Visible, &R::ReadOnly, &R::HideScrollBars, &R::ScrollBars}, {}},
      {K::Label, nullptr, {&R::Visible, &R::Enabled, &R::Cursor}, {"WordWrap"}},
      {K::Image, nullptr, {&R::Visible, &R::Enabled, &R::BmpFile, &R::Cursor, &R::Title}, {"Stretch"}},
      // The proxy shows what its record holds: the check mark and the items.
      {K::CheckBox, nullptr, {&R::Visible, &R::Enabled, &R::Cursor, &R::Checked}, {"Value"}},
      {K::OptionButton, nullptr, {&R::Visible, &R::Enabled, &R::Cursor}, {}},
      {K::ListBox, nullptr,
       {&R::Visible, &R::Enabled, &R::Columns, &R::Cursor, &R::MultiSelect, &R::Sorted, &R::Items},
       {"Appearance", "List"}},
      {K::ComboBox, nullptr, {&R::Enabled, &R::Visible, &R::Items, &R::Sorted, &R::Cursor}, {"List"}},
      {K::HtmlViewer, "HtmlViewer", {}, {}},
      {K::Time, nullptr, {&R::Enabled, &R::Interval}, {}},
      {K::OpenDialog, nullptr, {&R::FileName, &R::Filter, &R::InitialDir, &R::Title}, {}},
      {K::SaveDialog, nullptr, {&R::FileName, &R::Filter, &R::InitialDir, &R::Title}, {}},
      {K::FileStream, "FileStream", {}, {}},
      {K::PopUpMenu, "PopupMenu", {}, {}},
  };
  return rules;
}

// Linear scan returning nullptr for a kind without a rule. isPastable treats that as not pastable,
// and pastePrefix falls back to the creation prefix.
const PasteRule* ruleOf(K kind) {
  for (const PasteRule& r : pasteRules())
    if (r.kind == kind) return &r;
  return nullptr;
}

// The live properties every kind shares (a kind without one of them skips it).
const QStringList kCommonProperties = {"Caption", "Text",      "ToolTipText", "BorderStyle", "Width",
                                       "Height",  "BackColor", "Font",        "ForeColor"};

// The properties the proxy itself answers for; the others belong to the property grid.
QVariant readProperty(const DesignControl& c, const QString& name) {
  // An invalid QVariant means the kind lacks the property: takeSnapshot drops it, so
  // applyProperties never writes it back.
  if (name == QLatin1String("Caption")) return c.hasCaption() ? QVariant(c.caption()) : QVariant();
  if (name == QLatin1String("Text")) return c.hasText() ? QVariant(c.text()) : QVariant();
  // Tool tip, width and height are valid for every kind, so they are always kept, even when the
  // tool tip is empty.
  if (name == QLatin1String("ToolTipText")) return c.toolTip();
  if (name == QLatin1String("Width")) return c.widthTwips();
  if (name == QLatin1String("Height")) return c.heightTwips();
  if (name == QLatin1String("List")) return c.hasAddItem() ? QVariant(c.items()) : QVariant();
  if (name == QLatin1String("Value")) return c.kind() == K::CheckBox ? QVariant(c.value()) : QVariant();
  return proxySheetValue(c, name);
}

void writeProperty(DesignControl& c, const QString& name, const QVariant& v) {
  if (name == QLatin1String("Caption")) {
    c.setCaption(v.toString());
  } else if (name == QLatin1String("Text")) {
    c.setText(v.toString());
  } else if (name == QLatin1String("ToolTipText")) {
    c.setToolTip(v.toString());
  } else if (name == QLatin1String("Width")) {
    c.setWidthTwips(v.toDouble());
  } else if (name == QLatin1String("Height")) {
    c.setHeightTwips(v.toDouble());
  } else if (name == QLatin1String("List")) {
    // Cleared first so that writing List replaces the items instead of appending a second copy.
    c.clearItems();
    for (const QString& item : v.toStringList()) c.addItem(item);
  } else if (name == QLatin1String("Value")) {
    c.setValue(v.toBool());
  } else {
    setProxySheetValue(c, name, v);
  }
}

// Default-constructed T for an index outside the list: index 5 on a three-element list gives T{}.
template <typename T>
T elementOr(const QList<T>& list, int index) {
  return index >= 0 && index < list.size() ? list[index] : T{};
}
}  // namespace

bool isPastable(ControlKind kind) { return ruleOf(kind) != nullptr; }

QString pastePrefix(ControlKind kind) {
  const PasteRule* rule = ruleOf(kind);
  return QLatin1String(rule && rule->prefix ? rule->prefix : kindInfo(kind).prefix);
}

ControlSnapshot takeSnapshot(const DesignControl& control, int formNumber) {
  ControlSnapshot s;
  s.kind = control.kind();
  s.index = control.index();
  s.selectionKey = control.selectionKey();
  // Example: a Label collects the nine shared names plus WordWrap. Caption is kept, while Text
  // reads invalid for a Label and is dropped.
  QStringList names = kCommonProperties;
  if (const PasteRule* rule = ruleOf(s.kind)) names += rule->kindProperties;
  for (const QString& name : names) {
    const QVariant v = readProperty(control, name);
    if (v.isValid()) s.properties.append({name, v});
  }
  FormRec* rec = formRecord(formNumber);
  // Without a form record the snapshot still carries kind, index and properties, with default
  // records.
  if (!rec) return s;
  if (QList<ControlRec>* list = controlRecs(*rec, s.kind)) s.record = elementOr(*list, s.index);
  // The HTML viewer and popup records are read at the same index whatever the kind;
  // writeCopiedRecord uses them only for their own kind.
  s.htmlViewer = elementOr(rec->HtmlViewers, s.index);
  s.popupMenu = elementOr(rec->PopupMenus, s.index);
  // A form number missing from the stores yields an empty default through value(), which elementOr
  // then returns unchanged.
  if (s.kind == K::PopUpMenu) s.popupItems = elementOr(project().PopupMenuStores.value(formNumber), s.index);
  return s;
}

void writeCopiedRecord(const ControlSnapshot& snapshot, FormRec& rec, int n) {
  const PasteRule* rule = ruleOf(snapshot.kind);
  if (!rule) return;
  // An n past the end of a list is skipped, not appended, so record n must already exist before
  // this call.
  if (QList<ControlRec>* list = controlRecs(rec, snapshot.kind); list && n < list->size()) {
    ControlRec& to = (*list)[n];
    for (const RecField& f : rule->fields)
      std::visit([&to, &snapshot](auto member) { to.*member = snapshot.record.*member; }, f);
  }
  if (snapshot.kind == K::HtmlViewer && n < rec.HtmlViewers.size())
    rec.HtmlViewers[n].Navigate = snapshot.htmlViewer.Navigate;
  if (snapshot.kind == K::PopUpMenu && n < rec.PopupMenus.size()) rec.PopupMenus[n] = snapshot.popupMenu;
}

void applyProperties(const ControlSnapshot& snapshot, DesignControl& control) {
  for (const auto& [name, value] : snapshot.properties) writeProperty(control, name, value);
}

QString pictureOf(const ControlSnapshot& snapshot) {
  // Other kinds return empty even if their record holds a BmpFile.
  if (snapshot.kind != K::Button && snapshot.kind != K::Image) return {};
  return snapshot.record.BmpFile;
}
