// The reader's parse step: a file's text becomes a description of its form with every
// line it leaves out or renames named, before any window is made.
#include <QFile>

#include "designer/source_names.h"
#include "designer/user_names.h"
#include "formfile/form_lists.h"
#include "formfile/form_parse.h"
#include "design_description.h"
#include "platform/cp1252.h"
#include "reader_fixture.h"

namespace {
using namespace formfile;
using K = ControlKind;

TEST_F(ReaderTest, TheParseStepDescribesTheFormAndLeavesTheProjectAlone) {
  const FormDescription d = parseFormText(formText({
      "[Form](0) {Main}  Click<x>Click",
      "[Button]   (2) {B2}  Left<10>Left",
      "[Sub]{ppmA} Click<a>Click",
      "[Menu]  (1) {mnuFile} String<&File>String   Items<{C}#{C}1{E}#{C}{C}*{C}&Open{C}*{C}>Items",
      "[DeclarePbl] String<Dim a>String",
  }));
  EXPECT_EQ(project().FormCount, 0);
  EXPECT_EQ(project().EventCode.value(QStringLiteral("Form1.OnClick")), "");
  ASSERT_TRUE(d.hasForm);
  EXPECT_EQ(d.formName, "Main");
  ASSERT_EQ(d.entries.size(), 3);
  EXPECT_EQ(d.entries[0].kind, K::Button);
  EXPECT_EQ(d.entries[0].index, 2);
  EXPECT_EQ(d.entries[0].name, "B2");
  EXPECT_EQ(d.entries[1].what, FormEntry::What::ItemCode);
  EXPECT_EQ(d.entries[1].name, "ppmA");
  EXPECT_EQ(d.entries[2].what, FormEntry::What::Declarations);
  ASSERT_EQ(d.menus.menus.size(), 1);
  EXPECT_EQ(d.menus.menus[0].values.captions, QStringList{"&Open"});
  EXPECT_TRUE(d.notes.isEmpty());
}

// A name from a file is written into the generated source as it stands: one that is no
// name there would run statements the design does not show. It gives way to a free name
// of its kind; a name that is one, even a clashing or reserved one, stays as read.
TEST_F(ReaderTest, NamesNoProgramCanDeclareGiveWayToFreeNames) {
  const auto r = read(formText({
      R"([Form](0) {Form 1 : Kill "x"})",
      R"([Button]   (1) {b1 : SHELL "evil" : REM}  Click<Beep>Click)",
      "[Button]   (2) {End}",
      "[Label] (1) {Btn(2)}",
      "[Label] (2) {2abc}",
      "[TextBox] (1) {}",
  }));
  ASSERT_EQ(r.formNumber, 1);
  EXPECT_EQ(rec().Name, "Form1");
  EXPECT_EQ(control(K::Button, 1)->tag(), "Form1Btn1");
  EXPECT_EQ(code("Form1.Button1.OnClick"), "Beep");
  EXPECT_EQ(control(K::Button, 2)->tag(), "End");
  EXPECT_EQ(control(K::Label, 1)->tag(), "Btn(2)");
  EXPECT_EQ(control(K::Label, 2)->tag(), "Form1Label2");
  EXPECT_EQ(control(K::TextBox, 1)->tag(), "Form1Text1");
  EXPECT_EQ(r.notes.lines(),
            QStringList({R"(line 1: the name Form 1 : Kill "x" is no name a program can declare; the form is named Form1.)",
                         R"(line 2: the name b1 : SHELL "evil" : REM is no name a program can declare; the control is named Form1Btn1.)",
                         "line 5: the name 2abc is no name a program can declare; the control is named Form1Label2."}));
}

TEST_F(ReaderTest, ItemAndMenuNamesNoProgramCanDeclareGiveWayToo) {
  const auto r = read(formText({
      "[Form](0) {Form1}",
      R"([Sub]{a : SHELL "x"} Click<first>Click)",
      R"([PopUpMenu]  (1) {P1}  Items<A{C}1{C}a : SHELL "x"{C}S{E}s b{C2}{C}>Items)",
      "[MenuItem]   (0)  {m-1}  Click<menu>Click",
      "[Menu]  (1) {File Menu} String<&File>String   Items<{C}#{C}1{E}#{C}{C}*{C}Open{C}*{C}>Items",
  }));
  const PopupMenuData& popup = popupStore(1, 1);
  ASSERT_EQ(popup.Items.size(), 2);
  EXPECT_EQ(popup.Items[1].Name, "ppmItem1");
  EXPECT_EQ(popup.Items[1].SubItems.value(1).Name, "ppmItem2");
  EXPECT_EQ(code("Form1.ppmItem1.OnClick"), "first");
  const MenuStore& m = menuStore(1);
  ASSERT_EQ(m.MenuTops.size(), 2);
  EXPECT_EQ(m.MenuTops[1].Name, "mnuMenu1");
  ASSERT_EQ(m.MenuItems.size(), 1);
  EXPECT_EQ(m.MenuItems[0].Name, "mnuItem1");
  EXPECT_EQ(code("Form1.mnuItem1.OnClick"), "menu");
  const QString named = QStringLiteral(" is no name a program can declare; the item is named ");
  EXPECT_EQ(r.notes.lines(), QStringList({R"(line 2: the name a : SHELL "x")" + named + "ppmItem1.",
                                  "line 3: the name s b" + named + "ppmItem2.", "line 4: the name m-1" + named + "mnuItem1.",
                                  "line 5: the name File Menu" + named + "mnuMenu1."}));
}

// An item's code is kept under the form's number and the item's name, a control's under
// its design array and index: an item named like a control's key (any case) would take
// the control's code. It gets a free name and keeps its own code; the control keeps its.
// A name only like a key (another number, an array element) stays.
TEST_F(ReaderTest, ItemsNamedLikeAControlsCodeKeyGetFreeNames) {
  const auto r = read(formText({
      "[Form](0) {Form1}",
      "[Sub]{Button1} Click<item>Click",
      "[PopUpMenu]  (1) {P1}  Items<A{C}0{C}Button1{C}{C}B{C}0{C}Button01{C}{C}>Items",
      "[MenuItem]   (0)  {label2}  Click<menu>Click",
      "[MenuItem]   (1)  {Button1(2)}  Click<element>Click",
      "[Menu]  (1) {POPUPMNU1} String<&File>String   Items<{C}#{C}2{E}#{C}{C}*{C}Open{C}*{C}Save{C}*{C}>Items",
      "[Button]   (1) {B1}  Click<button>Click",
      "[Label]   (2) {L2}  Click<label>Click",
      "[Sub]{Time1} Click<tick>Click",
  }));
  EXPECT_EQ(code("Form1.Button1.OnClick"), "button");
  EXPECT_EQ(code("Form1.ppmItem2.OnClick"), "tick");
  EXPECT_EQ(code("Form1.Label2.OnClick"), "label");
  EXPECT_EQ(code("Form1.ppmItem1.OnClick"), "item");
  EXPECT_EQ(code("Form1.mnuItem1.OnClick"), "menu");
  EXPECT_EQ(code("Form1.Button1(2).OnClick"), "element");
  const PopupMenuData& popup = popupStore(1, 1);
  ASSERT_EQ(popup.Items.size(), 3);
  EXPECT_EQ(popup.Items[1].Name, "ppmItem1");
  EXPECT_EQ(popup.Items[2].Name, "Button01");
  const MenuStore& m = menuStore(1);
  ASSERT_EQ(m.MenuTops.size(), 2);
  EXPECT_EQ(m.MenuTops[1].Name, "mnuMenu1");
  ASSERT_EQ(m.MenuItems.size(), 2);
  EXPECT_EQ(m.MenuItems[0].Name, "mnuItem1");
  EXPECT_EQ(m.MenuItems[1].Name, "Button1(2)");
  // The note holds whether or not the form has such a control: it has no timer.
  const QString kept = QStringLiteral(" is kept for the event procedures of a ");
  EXPECT_EQ(r.notes.lines(), QStringList({"line 2: the name Button1" + kept + "Button at index 1; the item is named ppmItem1.",
                                  "line 4: the name label2" + kept + "Label at index 2; the item is named mnuItem1.",
                                  "line 6: the name POPUPMNU1" + kept + "popup menu at index 1; the item is named mnuMenu1.",
                                  "line 9: the name Time1" + kept + "Time at index 1; the item is named ppmItem2."}));
}

// The menu editors mark an item with "..." in front of its caption: a menu title or popup
// item whose caption begins with it stays where the file has it, with a blank before the
// dots, at the read and through the editor's lines (its Ok), and the open names it. Before,
// the first menu became an item of nothing and was gone at the next save, and a later one
// an item of the menu before it. An item's or sub-item's caption gets the blank too, and
// keeps it through the editor's lines, where the editors refuse the bare dots; the k-th
// caption of all menus is the k-th item line's, so a later menu's item is named by its own.
TEST_F(ReaderTest, CaptionsThatBeginWithTheItemMarkStayWhereTheFileHasThem) {
  const auto r = read(formText({
      "[Form](0) {Form1}",
      "[PopUpMenu]  (1) {P1}  Items<...a{C}1{C}ppmA{C}...s{E}ppmS{C2}{C}b{C}0{C}ppmB{C}{C}>Items",
      "[MenuItem]   (0)  {mnuOpen}  Click<>Click",
      "[MenuItem]   (1)  {mnuCut}  Click<>Click",
      "[Menu]  (1) {mnuFile} String<...File>String   Items<{C}#{C}1{E}#{C}{C}*{C}...Open{C}*{C}>Items",
      "[Menu]   (2)  {mnuEdit}  String<...Edit>String   Items<{C}#{C}1{E}#{C}{C}*{C}...Cut{C}*{C}>Items",
  }));
  const MenuStore& m = menuStore(1);
  ASSERT_EQ(m.MenuTops.size(), 3);
  EXPECT_EQ(m.MenuTops[1].Caption, " ...File");
  EXPECT_EQ(m.MenuTops[2].Caption, " ...Edit");
  ASSERT_EQ(m.MenuItems.size(), 2);
  EXPECT_EQ(m.MenuItems[0].Parent, 1);
  EXPECT_EQ(m.MenuItems[0].Caption, " ...Open");
  MenuStore again;
  fillMenuStore(again, menuStoreLines(m));
  ASSERT_EQ(again.MenuTops.size(), 3);
  EXPECT_EQ(again.MenuTops[2].Caption, " ...Edit");
  EXPECT_EQ(again.MenuItems[0].Parent, 1);
  EXPECT_EQ(again.MenuItems[0].Caption, " ...Open");

  const PopupMenuData& popup = popupStore(1, 1);
  ASSERT_EQ(popup.Items.size(), 3);
  EXPECT_EQ(popup.Items[1].Caption, " ...a");
  EXPECT_EQ(popup.Items[1].SubItems.value(1).Caption, " ...s");
  PopupMenuData popupAgain;
  fillPopupEntry(popupAgain, popupEntryLines(popup));
  ASSERT_EQ(popupAgain.Items.size(), 3);
  EXPECT_EQ(popupAgain.Items[1].Caption, " ...a");
  EXPECT_EQ(popupAgain.Items[1].SubItems.value(1).Caption, " ...s");

  const QString tail = QStringLiteral(" begins with \"...\", which marks an item of the line above; a blank is put before it.");
  const QString itemTail = QStringLiteral(
      " begins with \"...\", the menu editors' mark of an item, which they refuse in a caption; a blank is put before it.");
  EXPECT_EQ(r.notes.lines(), QStringList({"line 2: the caption \"...a\" of popup item ppmA" + tail,
                                  "line 2: the caption \"...s\" of popup item ppmS" + itemTail,
                                  "line 5: the caption \"...File\" of menu mnuFile" + tail,
                                  "line 5: the caption \"...Open\" of menu item mnuOpen" + itemTail,
                                  "line 6: the caption \"...Edit\" of menu mnuEdit" + tail,
                                  "line 6: the caption \"...Cut\" of menu item mnuCut" + itemTail}));
}

// The grid's rule for each kind of name: a form's, a popup menu's and a popup item's name
// is no array element, and no name is longer than the grid takes. A name it would refuse
// gives way to a free name of its kind, so the project compiles; one it takes stays.
TEST_F(ReaderTest, NamesTheGridWouldRefuseGiveWayToFreeNamesOfTheirKind) {
  const QString tooLong(kMaxNameLength + 1, u'n');
  const QString longest(kMaxNameLength, u'm');
  const auto r = read(formText({
      "[Form](0) {" + QString(kMaxNameLength + 1, u'f') + "}",
      "[Sub]{it(2)} Click<item>Click",
      "[PopUpMenu]  (1) {pm(1)}  Items<A{C}0{C}it(2){C}{C}>Items",
      "[Button]   (1) {" + tooLong + "}",
      "[Label]   (1) {" + longest + "}",
      "[Label]   (2) {lb(3)}",
      "[MenuItem]   (0)  {" + tooLong + "}  Click<menu>Click",
      "[Menu]  (1) {mnu(1)} String<&File>String   Items<{C}#{C}1{E}#{C}{C}*{C}Open{C}*{C}>Items",
  }));
  ASSERT_EQ(r.formNumber, 1);
  EXPECT_EQ(rec().Name, "Form1");
  EXPECT_EQ(control(K::PopUpMenu, 1)->tag(), "Form1pMenu1");
  EXPECT_EQ(popupStore(1, 1).Items.value(1).Name, "ppmItem1");
  EXPECT_EQ(code("Form1.ppmItem1.OnClick"), "item");
  EXPECT_EQ(control(K::Button, 1)->tag(), "Form1Btn1");
  EXPECT_EQ(control(K::Label, 1)->tag(), longest);
  EXPECT_EQ(control(K::Label, 2)->tag(), "lb(3)");
  EXPECT_EQ(menuStore(1).MenuItems.value(0).Name, "mnuItem1");
  EXPECT_EQ(code("Form1.mnuItem1.OnClick"), "menu");
  EXPECT_EQ(menuStore(1).MenuTops.value(1).Name, "mnu(1)");
  const QString cut = QStringLiteral("... has 256 characters, more than a name may have (255); the ");
  EXPECT_EQ(r.notes.lines(), QStringList({"line 1: the name " + QString(40, u'f') + cut + "form is named Form1.",
                                  "line 2: the name it(2) is no name a program can declare; the item is named ppmItem1.",
                                  "line 3: the name pm(1) is no name a program can declare; the control is named Form1pMenu1.",
                                  "line 4: the name " + tooLong.left(40) + cut + "control is named Form1Btn1.",
                                  "line 7: the name " + tooLong.left(40) + cut + "item is named mnuItem1."}));
  EXPECT_EQ(sourceNameClashes(), QStringList{});
}

// Each free name is searched from the number its kind's search starts at, and a name
// found taken is not tested again: a file of thousands of renamed names reads in time
// linear in their number. Counted here as the names tested against the project.
TEST_F(ReaderTest, FreeNamesOfOneReadAreSearchedOnce) {
  constexpr int kNames = 1000;
  // The project holds Form1Btn2 ... Form1Btn1001: every button but the first must look past them.
  ParseOptions options;
  qint64 tested = 0;
  options.nameTaken = [&tested](const QString& name) {
    ++tested;
    const QString digits = name.mid(8);
    return name.startsWith(QStringLiteral("Form1Btn")) && digits.toInt() >= 2 && digits.toInt() <= kNames + 1;
  };
  QStringList lines{"[Form](0) {Form1}"};
  QString itemList;
  for (int i = 1; i <= kNames; ++i) {
    lines << QStringLiteral("[Button]   (%1) {a b}").arg(i);
    itemList += QStringLiteral("A{C}0{C}x y %1{C}{C}").arg(i);
  }
  lines << "[PopUpMenu]  (1) {P1}  Items<" + itemList + ">Items";
  const FormDescription d = parseFormText(formText(lines), options);
  ASSERT_EQ(d.entries.size(), kNames + 1);
  EXPECT_EQ(d.entries[0].name, "Form1Btn1");
  EXPECT_EQ(d.entries[1].name, "Form1Btn1002");
  EXPECT_EQ(d.entries[kNames - 1].name, QStringLiteral("Form1Btn%1").arg(2 * kNames));
  const FormEntry& popupLine = d.entries.last();
  const qsizetype items = popupLine.layout->tagsIn(Mode::FormFile).indexOf(QStringLiteral("Items"));
  const auto popup = parsePopupItemList(popupLine.line.values.value(items).value_or(QString()));
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Items.value(1).Name, "ppmItem1");
  EXPECT_EQ(popup->Items.value(kNames).Name, QStringLiteral("ppmItem%1").arg(kNames));
  EXPECT_LT(tested, 10 * kNames);
}

// A control line whose number is taken by its kind takes the next index after the highest
// taken, or once that is the last, the lowest free; a form holds at most 10,000 controls,
// so lines past them are left out, of every kind, and told of in one note at the first of
// them (one line alone as that line). The lowest free index is kept as indexes are taken:
// before, each line whose number was taken with the highest searched the indexes from 1
// (BM_ParseOverfullForm).
TEST_F(ReaderTest, ControlLinesPastTheMostAFormHoldsAreLeftOut) {
  QStringList lines{"[Form](0) {Form1}", QStringLiteral("[Label] (%1) {Last}").arg(kMaxControlIndex)};
  for (int i = 1; i <= kMaxFormControls - 3; ++i) lines << QStringLiteral("[Label] (%1) {L%1}").arg(i);
  lines << "[Label] (5) {Taken}" << "[Button] (1) {B1}" << "[Label] (1) {Over}" << "[Button] (2) {B2}";
  const FormDescription d = parseFormText(formText(lines));
  ASSERT_EQ(d.entries.size(), kMaxFormControls);
  EXPECT_EQ(d.entries[kMaxFormControls - 2].name, "Taken");
  EXPECT_EQ(d.entries[kMaxFormControls - 2].index, kMaxFormControls - 2);
  EXPECT_EQ(d.entries.last().name, "B1");
  const qsizetype taken = lines.indexOf("[Label] (5) {Taken}");
  ASSERT_EQ(d.notes.kept().size(), 2);
  EXPECT_EQ(d.notes.kept()[0].order, taken);
  EXPECT_EQ(d.notes.kept()[0].text, "its number 5 is taken by an earlier control of its kind; the control takes index " +
                                        QString::number(kMaxFormControls - 2) + ".");
  EXPECT_EQ(d.notes.kept()[1].order, taken + 2);
  EXPECT_EQ(d.notes.kept()[1].text,
            "the form holds 10,000 controls, the most a form can, so this control line and the 1 after it are left out. "
            "Saving the form writes it without those controls.");

  lines.removeLast();
  const FormDescription one = parseFormText(formText(lines));
  ASSERT_EQ(one.notes.kept().size(), 2);
  EXPECT_EQ(one.notes.kept()[1].text,
            "the form holds 10,000 controls, the most a form can, so this control line is left out. Saving the form "
            "writes it without that control.");
}

// The note of the controls left out is shown however many notes come before it: 10,050
// labels all at index 1 earn 9,999 renumbering notes first. Before, each line left out
// had a note of its own, last in line order, and the message never said that any was.
TEST_F(ReaderTest, TheControlsLeftOutAreToldWhateverElseTheReadNotes) {
  QStringList lines{"[Form](0) {Form1}"};
  for (int i = 1; i <= kMaxFormControls + 50; ++i) lines << QStringLiteral("[Label] (1) {L%1}").arg(i);
  const auto r = read(formText(lines));
  ASSERT_EQ(r.formNumber, 1);
  const QStringList shown = r.notes.lines();
  ASSERT_EQ(shown.size(), kListedLinesShown + 1);
  EXPECT_EQ(shown.first(), "line 3: its number 1 is taken by an earlier control of its kind; the control takes index 2.");
  EXPECT_EQ(shown.last(), "line 10002: the form holds 10,000 controls, the most a form can, so this control line and the 49 "
                          "after it are left out. Saving the form writes it without those controls.");
  EXPECT_EQ(r.notes.unlisted(), kMaxFormControls - 1 - kListedLinesShown);
}

// The generated source writes picture paths inside quotes.
TEST_F(ReaderTest, PicturePathsWithAQuoteOrALineBreakAreRefused) {
  const auto r = read(formText({
      QStringLiteral("[Form](0) {Form1}  Image<a\".ico>Image  Icon<x\ny.ico>Icon"),
      QStringLiteral("[Button]   (1) {B1}  Image<a.bmp\" As \"x>Image"),
      QStringLiteral("[Image]   (1) {I1}  Image<a\rb.bmp>Image  Icon<c\".ico>Icon"),
      QStringLiteral("[Image]   (2) {I2}  Image<a\x1A.bmp>Image"),
  }));
  for (const QString& path : {rec().IcoHandle, rec().IconApp, rec().Buttons[1].BmpFile, rec().Images[1].BmpFile,
                              rec().Images[1].IcoHandle})
    EXPECT_FALSE(path.contains(u'"') || path.contains(u'\r') || path.contains(u'\n')) << path.toStdString();
  EXPECT_EQ(rec().Buttons[1].BmpFile, "(None)");
  const QString refused = QStringLiteral(" holds a path with a quote, a line break or another control character; it is left out.");
  EXPECT_EQ(r.notes.lines(), QStringList({"line 1: Image" + refused, "line 1: Icon" + refused, "line 2: Image" + refused,
                                  "line 3: Image" + refused, "line 3: Icon" + refused, "line 4: Image" + refused}));
}

// The fuzz target of the parse step starts from a form file the writer wrote, holding a
// control of every kind: one that opens without a note and is written again unchanged.
TEST_F(ReaderTest, TheParseFuzzSeedIsAWrittenFormOfEveryKind) {
  QFile seed(QStringLiteral(TARVELLE_DATA_DIR "/../fuzz/seeds/form_parse/every_kind.ftq"));
  ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
  const QByteArray bytes = seed.readAll();
  const auto r = formfile::readFormText(cp1252::decode(bytes), file(QStringLiteral("Form1.ftq")));
  ASSERT_EQ(r.formNumber, 1);
  EXPECT_EQ(notesBesidesMissingPictures(r.notes.lines()), QStringList{});
  for (const ControlKindInfo& info : controlKinds()) EXPECT_NE(control(info.kind, 1), nullptr) << info.objeto;
  EXPECT_EQ(formfile::encodeForm(formfile::composeForm(1, formfile::Mode::FormFile)->text, formfile::Mode::FormFile), bytes);
}

}  // namespace

