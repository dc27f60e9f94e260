// The writer warns at save about exactly the values that would not come back from the
// file as they were: each case sets one value, saves, opens the file in a fresh project
// and compares.
#include "formfile_fixture.h"
#include "platform/cp1252.h"
#include "project/menu_store.h"

using namespace formfile;

namespace {
using Read = std::function<QString()>;

struct SaveCase {
  const char* name;
  const char* kind;  // the control the value belongs to; "" for the form
  std::function<void(DesignControl*, const LineTarget&)> set;
  Read read;  // the value as the design holds it, before and after
};

LineTarget formTarget() {
  LineTarget t;
  t.form = 1;
  t.formRec = formRecord(1);
  t.window = project().FormUsers[1];
  return t;
}

// The target of the first control of a kind on form 1, or the form's.
LineTarget currentTarget(const char* kind) {
  LineTarget t = formTarget();
  if (!*kind) return t;
  for (DesignControl* c : t.window->controls())
    if (QLatin1String(kindInfo(c->kind()).objeto) == QLatin1String(kind)) return targetOf(c);
  return t;
}

const FieldSpec* fieldOf(const LineSpec& layout, const char* tag) {
  for (const FieldSpec& f : layout.fields)
    if (f.tag == QLatin1String(tag)) return &f;
  return nullptr;
}

const LineSpec& layoutOf(const LineTarget& t) { return t.control ? controlLine(t.kind) : formLine(); }

// A field of the control's (or the form's) line set to `value` and read back as it is held.
// Event code is compared without the blanks at its ends, which the file drops by design.
SaveCase field(const char* name, const char* kind, const char* tag, const QString& value) {
  return {name, kind,
          [tag, value](DesignControl*, const LineTarget& t) { ASSERT_TRUE(fieldOf(layoutOf(t), tag)->set(t, value)); },
          [kind, tag] {
            const LineTarget t = currentTarget(kind);
            const FieldSpec* f = fieldOf(layoutOf(t), tag);
            QString v = f->get(t).value_or(QStringLiteral("(none)"));
            if (f->escape == Escape::Code)
              while (v.startsWith(u' ') || v.endsWith(u' ')) v = v.startsWith(u' ') ? v.mid(1) : v.chopped(1);
            return v;
          }};
}
// Menus from the menu editor's lines, read back as "caption=name" of each top and item.
SaveCase menus(const char* name, const QStringList& lines) {
  return {name, "",
          [lines](DesignControl*, const LineTarget& t) {
            fillMenuStore(menuStore(1), lines);
            t.window->setMenuVisible(true);
          },
          [] { return menuStoreLines(menuStore(1)).join(QLatin1Char('|')); }};
}

// A popup menu's items from the popup editor's lines, read back the same way.
// The item named `coded` has click code, which its [Sub] line carries.
SaveCase popup(const char* name, const QStringList& lines, const QString& coded = QStringLiteral("p1")) {
  const QString key = QStringLiteral("Form1.") + coded + QStringLiteral(".OnClick");
  return {name, "PopUpMenu",
          [lines, key](DesignControl* c, const LineTarget&) {
            fillPopupEntry(popupStore(1, c->index()), lines);
            project().EventCode.set(key, QStringLiteral("x"));
          },
          [key] {
            const auto& stores = project().PopupMenuStores;
            const QString items = stores.size() > 1 && stores[1].size() > 1 ? popupEntryLines(stores[1][1]).join(u'|') : QString();
            return items + QStringLiteral(" code ") + project().EventCode.value(key);
          }};
}

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
}  // namespace

class SaveWarningTest : public FormFileTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveWarningTest, WarnsExactlyWhenTheValueWouldNotComeBack) {
  const SaveCase& c = GetParam();
  DesignControl* control = *c.kind ? place(c.kind) : nullptr;
  c.set(control, control ? targetOf(control) : formTarget());
  if (HasFatalFailure()) return;
  const QString before = c.read();
  const auto composed = composeForm(1, Mode::FormFile);
  ASSERT_TRUE(composed);

  for (auto& f : project().FormUsers) delete f.data();
  resetProject();
  const FormReadResult read = readFormText(cp1252::decode(encodeForm(composed->text, Mode::FormFile)), file(QStringLiteral("F.ftq")));
  ASSERT_EQ(read.formNumber, 1);
  const QString after = c.read();
  EXPECT_EQ(!composed->warnings.isEmpty(), before != after)
      << "before: " << before.toStdString() << "\nafter:  " << after.toStdString() << "\nwarnings: "
      << composed->warnings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Values, SaveWarningTest,
    ::testing::Values(
        SaveCase{"NonLatinFormName", "", [](DesignControl*, const LineTarget&) { setFormName(1, QStringLiteral("F\u043erm")); },
                 [] { return formRecord(1)->Name; }},
        field("PlainCaption", "Button", "String", QStringLiteral("Ok, go")),
        field("LineMarkInCaption", "Button", "String", QStringLiteral("a \u2022 b")),
        field("LineMarkInCheckCaption", "CheckBox", "String", QStringLiteral("a \u2022 b")),
        field("LineMarkInFormCaption", "", "String", QStringLiteral("a \u2022 b")),
        field("LineMarkInHint", "", "Tip", QStringLiteral("a \u2022 b")),
        field("LineMarkInFrameTip", "TransparentFrame", "Tip", QStringLiteral("a \u2022 b")),
        field("LineBreakInFrameTip", "TransparentFrame", "Tip", QStringLiteral("a\r\nb")),
        field("LineMarkInDialogTitle", "OpenDialog", "String", QStringLiteral("a \u2022 b")),
        field("LineBreakInDialogTitle", "OpenDialog", "String", QStringLiteral("a\r\nb")),
        field("LineMarkInListItems", "ListBox", "Items", QStringLiteral("a \u2022 b")),
        field("LineBreakInListItems", "ListBox", "Items", QStringLiteral("a\r\nb")),
        field("LineBreakInComboItems", "ComboBox", "Items", QStringLiteral("a\r\nb")),
        field("LineMarkInComboText", "ComboBox", "String", QStringLiteral("a \u2022 b")),
        field("LoneBreaksInCaption", "Label", "String", QStringLiteral("a\rb\nc")),
        field("ClosingTagInTip", "Label", "Tip", QStringLiteral("a >tip b")),
        field("ClosingTagGlued", "Label", "Tip", QStringLiteral("a >tipb")),
        field("ClosingTagAtEnd", "Label", "Tip", QStringLiteral("a >Tip")),
        field("NonLatinPath", "Image", "Image", QStringLiteral("C:\\\u0424\\a.bmp")),
        field("LineMarkInPath", "Image", "Image", QStringLiteral("C:\\\u2022\\a.bmp")),
        field("LineMarkInFontName", "Label", "FontName", QStringLiteral("A\u2022B")),
        field("HalfPointFont", "Label", "FontSize", QStringLiteral("10.5")),
        field("CodeWithBlanks", "Button", "Click", QStringLiteral("  x  ")),
        field("LineMarkInCode", "Button", "Click", QStringLiteral("a \u2022 b")),
        menus("PlainMenus", {QStringLiteral("&File    (mnuFile)"), QStringLiteral("...&Open, a    (mnuOpen)")}),
        menus("LineMarkInMenuTitle", {QStringLiteral("a \u2022 b    (mnuFile)"), QStringLiteral("...Open    (mnuOpen)")}),
        menus("LineMarkInMenuItem", {QStringLiteral("File    (mnuFile)"), QStringLiteral("...a \u2022 b    (mnuOpen)")}),
        menus("CommaMarkInMenuItem", {QStringLiteral("File    (mnuFile)"), QStringLiteral("...a \u008D b    (mnuOpen)")}),
        menus("CommaMarkInMenuTitle", {QStringLiteral("a \u008D b    (mnuFile)"), QStringLiteral("...Open    (mnuOpen)")}),
        menus("EntryEndMarkInMenuItem", {QStringLiteral("File    (mnuFile)"), QStringLiteral("...a \u017D# b    (mnuOpen)")}),
        menus("BraceInMenuItemName", {QStringLiteral("File    (mnuFile)"), QStringLiteral("...Open    (mnu}Open)")}),
        menus("ClosingTagInMenuItem", {QStringLiteral("File    (mnuFile)"), QStringLiteral("...a >Items b    (mnuOpen)")}),
        popup("PlainPopup", {QStringLiteral("Copy, all    (p1)"), QStringLiteral("...Sub    (p2)")}),
        popup("LineMarkInPopupItem", {QStringLiteral("a \u2022 b    (p1)"), QStringLiteral("...Sub    (p2)")}),
        popup("LineMarkInPopupSubItem", {QStringLiteral("Copy    (p1)"), QStringLiteral("...a \u2022 b    (p2)")}),
        popup("EntryEndMarkInPopupItem", {QStringLiteral("a \u017D b    (p1)"), QStringLiteral("...Sub    (p2)")}),
        popup("EntryEndMarkInPopupSubItem", {QStringLiteral("Copy    (p1)"), QStringLiteral("...a \u017D b    (p2)")}),
        popup("CommaMark2InPopupItem", {QStringLiteral("a \u008F b    (p1)"), QStringLiteral("...Sub    (p2)")}),
        popup("CommaMark2InPopupSubItem", {QStringLiteral("Copy    (p1)"), QStringLiteral("...a \u008F b    (p2)")}),
        popup("BraceInPopupItemName", {QStringLiteral("Copy    (p1)"), QStringLiteral("...Sub    (p}2)")}, QStringLiteral("p}2")),
        popup("ClosingTagInPopupItem", {QStringLiteral("a >Items b    (p1)")})),
    [](const auto& info) { return std::string(info.param.name); });
