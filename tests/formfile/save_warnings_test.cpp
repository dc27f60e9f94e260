// The writer refuses at save exactly the values that would not come back from the file as
// they were, and only warns of characters the code page lacks, which come back as "?":
// each case sets one value, composes the file (written or not), opens it in a fresh
// project and compares.
#include "formfile_fixture.h"
#include "platform/cp1252.h"
#include "project/menu_store.h"

using namespace formfile;

namespace {
using Read = std::function<QString()>;

// One value to try. The name titles the test, and set puts the value into the design of a fresh
// form 1. read is called twice: once in that project before saving, and once in a new project
// after opening the file, so it must look everything up afresh.
struct SaveCase {
  const char* name;
  const char* kind;  // the control the value belongs to; "" for the form
  std::function<void(DesignControl*, const LineTarget&)> set;
  Read read;  // the value as the design holds it, before and after
};

// FormUsers[1] is looked up on each call, since the window changes when the project is reset and
// the file is read again.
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
  // An empty kind means the form. When no control of the kind is found, as after a control failed
  // to come back, the form's target is given.
  if (!*kind) return t;
  for (DesignControl* c : t.window->controls())
    if (QLatin1String(kindInfo(c->kind()).objeto) == QLatin1String(kind)) return targetOf(c);
  return t;
}

// Tags must match exactly, with case counting; the result is null when the layout has no such
// field.
const FieldSpec* fieldOf(const LineSpec& layout, const char* tag) {
  for (const FieldSpec& f : layout.fields)
    if (f.tag == QLatin1String(tag)) return &f;
  return nullptr;
}

// A target with a control uses its kind's line and any other uses the form line, so field() never
// reaches the declarations line.
const LineSpec& layoutOf(const LineTarget& t) { return t.control ? controlLine(t.kind) : formLine(); }

// A field of the control's (or the form's) line set to `value` and read back as it is held.
// Event code is compared without the blanks at its ends, which the file drops by design.
SaveCase field(const char* name, const char* kind, const char* tag, const QString& value) {
  // The setter must take the value: a refusal fails the case here, before anything is saved.
  return {name, kind,
          [tag, value](DesignControl*, const LineTarget& t) { ASSERT_TRUE(fieldOf(layoutOf(t), tag)->set(t, value)); },
          [kind, tag] {
            const LineTarget t = currentTarget(kind);
            const FieldSpec* f = fieldOf(layoutOf(t), tag);
            // A field without a value reads "(none)", which differs from an empty one, so a value
            // lost on reading is seen.
            QString v = f->get(t).value_or(QStringLiteral("(none)"));
            // For code, spaces are peeled off both ends one at a time. "  x  " reads "x" both
            // before and after, so CodeWithBlanks expects no refusal; tabs and line breaks at the
            // ends are kept.
            if (f->escape == Escape::Code)
              while (v.startsWith(u' ') || v.endsWith(u' ')) v = v.startsWith(u' ') ? v.mid(1) : v.chopped(1);
            return v;
          }};
}
// Menus from the menu editor's lines, read back as "caption=name" of each top and item.
SaveCase menus(const char* name, const QStringList& lines) {
  return {name, "",
          [lines](DesignControl*, const LineTarget& t) {
            // The lines are the menu editor's: a top is written as "caption    (name)" and an item
            // as the same with a leading "...". The menu is made visible along with them.
            fillMenuStore(menuStore(1), lines);
            t.window->setMenuVisible(true);
          },
          [] { return menuStoreLines(menuStore(1)).join(QLatin1Char('|')); }};
}

// A popup menu's items from the popup editor's lines, read back the same way.
// The item named `coded` has click code, which its [Sub] line carries.
SaveCase popup(const char* name, const QStringList& lines, const QString& coded = QStringLiteral("p1")) {
  // The click code goes under Form1.<coded>.OnClick; BraceInPopupItemName passes its odd name so
  // that the code must follow it.
  const QString key = QStringLiteral("Form1.") + coded + QStringLiteral(".OnClick");
  return {name, "PopUpMenu",
          [lines, key](DesignControl* c, const LineTarget&) {
            fillPopupEntry(popupStore(1, c->index()), lines);
            // The read-back shows this code after the items, so losing it changes the value.
            project().EventCode.set(key, QStringLiteral("x"));
          },
          [key] {
            const auto& stores = project().PopupMenuStores;
            // Index 1 at both levels: form 1 and the first popup menu on it. The size checks give
            // empty items, not an out-of-range index, when the reopened project has no such store.
            const QString items = stores.size() > 1 && stores[1].size() > 1 ? popupEntryLines(stores[1][1]).join(u'|') : QString();
            return items + QStringLiteral(" code ") + project().EventCode.value(key);
          }};
}

// Lets gtest print a case by its name instead of the bytes of its std::function members.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
}  // namespace

class SaveCheckTest : public FormFileTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveCheckTest, RefusesExactlyWhatWouldNotComeBack) {
  const SaveCase& c = GetParam();
  // A control is placed only when the case names a kind; its target, or else the form's, is what
  // set receives.
  DesignControl* control = *c.kind ? place(c.kind) : nullptr;
  c.set(control, control ? targetOf(control) : formTarget());
  // An ASSERT inside set returns only from the lambda, so the fatal failure it leaves is checked
  // here.
  if (HasFatalFailure()) return;
  const QString before = c.read();
  // Composing gives the text whether or not values were refused, and the test reads that text back
  // either way.
  const auto composed = composeForm(1, Mode::FormFile);
  ASSERT_TRUE(composed);

  // Deleting every window and resetting leaves nothing of the design, so read() after this sees
  // only what the file gave.
  for (auto& f : project().FormUsers) delete f.data();
  resetProject();
  // Encoding and then decoding pass the text through the code page as a saved file would.
  const FormReadResult read = readFormText(cp1252::decode(encodeForm(composed->text, Mode::FormFile)), file(QStringLiteral("F.ftq")));
  ASSERT_EQ(read.formNumber, 1);
  const QString after = c.read();
  // A value with characters Windows-1252 lacks is expected to warn and never to be refused, though
  // it comes back changed. Any other value is expected to be refused exactly when it changed, so
  // "Ok, go", which survives, gets neither.
  const bool codePage = !cp1252::holds(before);
  // The message shows both values together with the refusals and warnings, so a failing case can
  // be judged from its output.
  const auto said = [&] {
    return "before: " + before.toStdString() + "\nafter:  " + after.toStdString() +
           "\nrefused: " + composed->refused.join(QLatin1Char('\n')).toStdString() +
           "\nwarnings: " + composed->warnings.join(QLatin1Char('\n')).toStdString();
  };
  // Comparing the bools fails both ways: refusing a value that would have survived, and letting
  // through one that came back different.
  EXPECT_EQ(!composed->refused.isEmpty(), before != after && !codePage) << said();
  EXPECT_EQ(!composed->warnings.isEmpty(), codePage) << said();
}

// Each case's name becomes its test name, so names must be unique and fit for gtest.
INSTANTIATE_TEST_SUITE_P(
    Values, SaveCheckTest,
    ::testing::Values(
        SaveCase{"NonLatinFormName", "", [](DesignControl*, const LineTarget&) { setFormName(1, QStringLiteral("F\u043erm")); },
                 [] { return formRecord(1)->Name; }},
        field("PlainCaption", "Button", "String", QStringLiteral("Ok, go")),
        // What the editors refuse as typed, set another way: saved as "?" with a warning.
        field("NonLatinCaption", "Button", "String", QStringLiteral("Next \u2192 \u4E2D\u6587")),
        field("NonLatinCode", "Button", "Click", QStringLiteral("ShowMessage \"\u2192 done \u2713\"")),
        field("NonLatinItems", "ListBox", "Items", QStringLiteral("a \u2022 \u4E2D")),
        field("NonLatinFontName", "Label", "FontName", QStringLiteral("\u5B8B\u4F53")),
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
        // Text shaped like the fields after it: the reader would take them for the line's own.
        field("CaptionShapedLikeALine", "Button", "String",
              QStringLiteral("a>String   Left<300>Left Click<MsgBox>Click z")),
        field("CodeHoldingItsClosingTag", "Button", "Click", QStringLiteral("Print \"Go>Click here\"")),
        field("CodeHoldingAnotherEventsTag", "Button", "Click", QStringLiteral("Print \"Go>KeyDown here\"")),
        field("TimerCodeUnderClick", "Time", "Click", QStringLiteral("Print \"a>Click b\"")),
        field("FormCaptionHoldingItsTag", "", "String", QStringLiteral("a >STRING b")),
        field("FileNameUnderWidth", "OpenDialog", "Width", QStringLiteral("C:\\a>Width b.txt")),
        field("FileNameHoldingAnotherTag", "OpenDialog", "Width", QStringLiteral("C:\\a>String b.txt")),
        field("NavigateUnderString", "HtmlViewer", "String", QStringLiteral("a.htm>String x")),
        SaveCase{"DeclarationsHoldingTheirTag", "",
                 [](DesignControl*, const LineTarget&) {
                   // Set on the record directly, since field() cannot reach the declarations line.
                   formRecord(1)->PublicDeclarations = QStringLiteral("Const s = \"a>String b\"");
                 },
                 [] { return formRecord(1)->PublicDeclarations; }},
        field("NonLatinPath", "Image", "Image", QStringLiteral("C:\\\u0424\\a.bmp")),
        field("LineMarkInPath", "Image", "Image", QStringLiteral("C:\\\u2022\\a.bmp")),
        // A path the program source could not quote, which the reader leaves out.
        field("QuoteInPath", "Image", "Image", QStringLiteral("C:\\a\".bmp")),
        field("EndOfFileMarkInPath", "Button", "Image", QStringLiteral("C:\\a\x1A.bmp")),
        field("LineMarkInFontName", "Label", "FontName", QStringLiteral("A\u2022B")),
        field("HalfPointFont", "Label", "FontSize", QStringLiteral("10.5")),
        field("CodeWithBlanks", "Button", "Click", QStringLiteral("  x  ")),
        field("LineMarkInCode", "Button", "Click", QStringLiteral("a \u2022 b")),
        menus("PlainMenus", {QStringLiteral("&File    (mnuFile)"), QStringLiteral("...&Open, a    (mnuOpen)")}),
        menus("NonLatinMenuTitle", {QStringLiteral("\u2192 Go    (mnuFile)"), QStringLiteral("...Open    (mnuOpen)")}),
        menus("NonLatinMenuItem", {QStringLiteral("File    (mnuFile)"), QStringLiteral("...\u2192 Go    (mnuOpen)")}),
        popup("NonLatinPopupItem", {QStringLiteral("\u2192 Go    (p1)"), QStringLiteral("...Sub    (p2)")}),
        popup("NonLatinPopupSubItem", {QStringLiteral("Copy    (p1)"), QStringLiteral("...\u2192 Go    (p2)")}),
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
        popup("ClosingTagInPopupItem", {QStringLiteral("a >Items b    (p1)")}),
        popup("ClosingTagInPopupSubItem", {QStringLiteral("Copy    (p1)"), QStringLiteral("...a >Items b    (p2)")}),
        menus("ClosingTagInMenuTitle", {QStringLiteral("a >String b    (mnuFile)"), QStringLiteral("...Open    (mnuOpen)")})),
    [](const auto& info) { return std::string(info.param.name); });
