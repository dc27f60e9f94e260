// The reader on hand-made files: what each line makes, and the files the writer never
// makes (fields out of place, numbers out of range, lines out of order).
#include <QIcon>
#include <QImage>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>

#include "project/grid_services.h"
#include "reader_fixture.h"

namespace {
using K = ControlKind;

TEST_F(ReaderTest, FieldsAreReadInTheirOrderNotWhereTheirTagFirstAppears) {
  const auto r = read(formText({
      R"([Form](0) {Form1}  Tip<tip>Tip  Click<IF Form1.Hint<>"" THEN Beep{L}Tip<x>Tip>Click  Close<>Close   Hint<h>Hint)",
      "[DeclarePbl] String<DIM s AS STRING{L}IF s<>STRING$(2{C} 32) THEN>String",
  }));
  ASSERT_EQ(r.formNumber, 1);
  EXPECT_EQ(rec().Hint, "tip");
  EXPECT_EQ(code("Form1.OnClick"), "IF Form1.Hint<>\"\" THEN Beep\r\nTip<x>Tip");
  EXPECT_EQ(code("Form1.OnHint"), "h");
  EXPECT_EQ(rec().PublicDeclarations, "DIM s AS STRING\r\nIF s<>STRING$(2, 32) THEN");
  EXPECT_EQ(r.notes.lines(), QStringList{});
}

TEST_F(ReaderTest, AFieldALineLacksKeepsTheDefaultOfANewControl) {
  read(formText({
      "[Form](0) {Form1}  Left<0>Left",
      "[Button]   (1) {B1}  Left<10>Left   Top<20>Top   String<Go>String  Tip<t>Tip  Image<a.bmp>Image  Cursor<3>Cursor  "
      "Click<x>Click",
      // A line without "[" is no record: it makes nothing and leaves nothing behind.
      "Top<99>Top  Tip<y>Tip  Click<y>Click",
      "[Button]   (2) {B2}  Left<30>Left",
  }));
  DesignControl* b2 = control(K::Button, 2);
  ASSERT_NE(b2, nullptr);
  EXPECT_EQ(b2->tag(), "B2");
  EXPECT_EQ(b2->caption(), "B2");
  EXPECT_EQ(b2->toolTip(), "");
  EXPECT_EQ(b2->left(), 450);
  EXPECT_EQ(b2->top(), control(K::Button, 0)->top());
  EXPECT_EQ(rec().Buttons[2].BmpFile, "(None)");
  EXPECT_EQ(rec().Buttons[2].Cursor, 0);
  EXPECT_EQ(code("Form1.Button2.OnClick"), "");
  EXPECT_EQ(code("Form1.Button1.OnClick"), "x");
  EXPECT_EQ(window()->designArray(K::Button).elements().size(), 2);
}

// A line's number is the control's index when it is one (1 to 32767) that no earlier line
// took; otherwise the control takes the next free index. No list is ever cut.
TEST_F(ReaderTest, NumbersOutOfRangeOrTakenGiveTheNextFreeIndex) {
  const auto r = read(formText({
      "[Form](0) {Form1}",
      "[Button] (3) {B3} TabOrder<33>TabOrder  Click<three>Click",
      "[Button] (1) {B1}",
      "[Button] (2147483647) {Big}",
      "[Button] (0) {Zero}",
      "[Button] (-2) {Negative}",
      "[Button] (x) {Text}",
      "[Button] {NoNumber}",
      "[Button] (1) {Taken}",
      "[Button] ( 2 ) {Two}",
      "[Button] (32767) {Last}",
      "[Button] (5) {AfterLast}",
      "[PopUpMenu]  (0) {P}  Items<a{C}0{C}ppmA{C}{C}>Items",
  }));
  const QList<std::pair<const char*, int>> expected = {{"B3", 3},       {"B1", 1},       {"Big", 4},  {"Zero", 5},
                                                       {"Negative", 6}, {"Text", 7},     {"NoNumber", 8}, {"Taken", 9},
                                                       {"Two", 2},      {"Last", 32767}, {"AfterLast", 10}};
  for (const auto& [name, index] : expected) {
    DesignControl* c = named(QString::fromUtf8(name));
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->index(), index) << name;
  }
  EXPECT_EQ(rec().Buttons[3].TabOrder, 33);
  EXPECT_EQ(code("Form1.Button3.OnClick"), "three");
  EXPECT_TRUE(project().EventCode.contains(QStringLiteral("Form1.Button32767.OnClick")));
  ASSERT_NE(control(K::PopUpMenu, 1), nullptr);
  EXPECT_EQ(popupStore(1, 1).Items.value(1).Name, "ppmA");
  // Every control that does not get its own number is named, with the index it took.
  EXPECT_EQ(r.notes.lines(), QStringList({
                         "line 4: its number (2147483647) is no index from 1 to 32767; the control takes index 4.",
                         "line 5: its number (0) is no index from 1 to 32767; the control takes index 5.",
                         "line 6: its number (-2) is no index from 1 to 32767; the control takes index 6.",
                         "line 7: its number (x) is no index from 1 to 32767; the control takes index 7.",
                         "line 8: has no number; the control takes index 8.",
                         "line 9: its number 1 is taken by an earlier control of its kind; the control takes index 9.",
                         "line 12: its number 5 is taken by an earlier control of its kind; the control takes index 10.",
                         "line 13: its number (0) is no index from 1 to 32767; the control takes index 1.",
                     }));
}

TEST_F(ReaderTest, OnlyTheFilesOwnFormLineMakesAFormAndOnlyItsLinesActOnIt) {
  read(formText({"[Form](0) {FormA}"}), QStringLiteral("A.ftq"));
  const auto r = read(formText({
                          "[Button] (1) {Early}",
                          "",
                          "[Form](0) {FormB}",
                          "[Label] (1) {L1}",
                          "[Form](0) {FormC}",
                          "[Label] (2) {L2}",
                          "[TransparentFrame] {F1}",
                          "[TransparentFrame] {F2}",
                      }),
                      QStringLiteral("B.ftq"));
  EXPECT_EQ(project().FormCount, 2);
  EXPECT_EQ(r.formNumber, 2);
  EXPECT_TRUE(window(1)->controls().isEmpty());
  EXPECT_EQ(named("Early"), nullptr);
  EXPECT_EQ(rec(2).Name, "FormB");
  ASSERT_NE(named("L1"), nullptr);
  // What follows a second form line is no control of the first form.
  EXPECT_EQ(named("L2"), nullptr);
  EXPECT_EQ(named("F1"), nullptr);
  EXPECT_EQ(r.notes.lines(), QStringList({"line 1: stands before the form line; left out.",
                                   "line 5: a second form line; a form file holds one form, so it and the 3 record "
                                   "lines after it are left out."}));

  const auto none = read(formText({"[Button] (1) {B}", "Left<1>Left"}), QStringLiteral("C.ftq"));
  EXPECT_EQ(none.formNumber, 0);
  EXPECT_EQ(project().FormCount, 2);
  EXPECT_TRUE(none.notes.lines().contains(QStringLiteral("no form line ([Form]); nothing was read.")));

  const auto frames = read(formText({"[Form](0) {FormD}", "[TransparentFrame] {F3}", "[TransparentFrame] {F4}"}),
                           QStringLiteral("D.ftq"));
  EXPECT_EQ(frames.notes.lines(), QStringList{"line 3: a second transparent frame; a form has one. Left out."});
}

TEST_F(ReaderTest, AFormAlreadyInTheProjectOrWithATakenNameIsRefused) {
  const QString form1 = formText({"[Form](0) {Form1}"});
  ASSERT_EQ(read(form1).formNumber, 1);
  const auto again = read(form1);
  const auto taken = read(formText({"[Form](0) {FORM1}"}), QStringLiteral("Other.ftq"));
  EXPECT_EQ(again.formNumber, 0);
  EXPECT_EQ(taken.formNumber, 0);
  // Said in the notes, which the open gathers into its one message.
  EXPECT_EQ(again.notes.lines(), QStringList{"Form1 already exist!"});
  EXPECT_EQ(taken.notes.lines(), QStringList{"FORM1 already exist!"});
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(project().Ocupado, 0);
  EXPECT_EQ(gridState().SincronizandoCombo, 0);
  EXPECT_EQ(read(formText({"[Form](0) {Form2}"}), QStringLiteral("Other.ftq")).formNumber, 2);
  EXPECT_EQ(project().FormCount, 2);
}

// User names stay those of the file; a name already taken in the project gets the first
// free name of its kind instead, and later controls skip the names the file used.
TEST_F(ReaderTest, UserNamesSurviveAndStayUnique) {
  read(formText({"[Form](0) {Form1}", "[Button] (1) {Form1Btn2}", "[Button] (2) {Same}", "[Button] (3) {same}"}));
  read(formText({"[Form](0) {Form2}", "[Label] (1) {Form1Btn2}"}), QStringLiteral("Form2.ftq"));
  EXPECT_EQ(control(K::Button, 1)->tag(), "Form1Btn2");
  EXPECT_EQ(control(K::Button, 2)->tag(), "Same");
  EXPECT_EQ(control(K::Button, 3)->tag(), "Form1Btn3");
  EXPECT_EQ(control(K::Label, 1, 2)->tag(), "Form2Label1");

  DesignWindow* w = window();
  w->m_bDesignMode = true;
  w->Objeto = QStringLiteral("Button");
  w->Form_MouseDown(1, 0, 3000, 3000);
  w->Form_MouseUp(1);
  ASSERT_NE(control(K::Button, 4), nullptr);
  EXPECT_EQ(control(K::Button, 4)->tag(), "Form1Btn4");
}

bool hasPicture(const DesignControl* c) {
  if (c->kind() == K::Image) return !static_cast<QLabel*>(c->inner())->pixmap().isNull();
  return !static_cast<QPushButton*>(c->inner())->icon().isNull();
}

TEST_F(ReaderTest, PicturesComeOnlyFromRegularFilesWithRelativePathsInTheProjectFolder) {
  QDir(programFolder()).mkpath(QStringLiteral("pics"));
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(file(QStringLiteral("pics/a.bmp"))));
  setProjectPath(file(QStringLiteral("Project.tqp")));
  read(formText({
      "[Form](0) {Form1}  Image<pics\\a.bmp>Image",
      "[Image]   (1) {Relative} Image<pics\\a.bmp>Image",
      "[Image]   (2) {Folder} Image<pics>Image",
      "[Image]   (3) {Device} Image</dev/zero>Image",
      "[Image]   (4) {Missing} Image<none.bmp>Image",
      "[Button]   (1) {Absolute}  Image<" + file(QStringLiteral("pics/a.bmp")) + ">Image",
      "[Image]   (5) {Icon} Image<(None)>Image  Icon<pics/a.bmp>Icon",
  }));
  EXPECT_FALSE(window()->windowIcon().isNull());
  EXPECT_TRUE(hasPicture(named("Relative")));
  EXPECT_TRUE(hasPicture(named("Absolute")));
  EXPECT_TRUE(hasPicture(named("Icon")));
  for (const char* none : {"Folder", "Device", "Missing"}) EXPECT_FALSE(hasPicture(named(none))) << none;
  EXPECT_EQ(rec().Images[2].BmpFile, "pics");

  // A picture or icon the open cannot show is named, as a missing form file is.
  const auto r = read(formText({
                          "[Form](0) {Form2}  Image<gone.ico>Image",
                          "[Image]   (1) {NoPicture} Image<gone.bmp>Image",
                          "[Image]   (2) {NoIcon} Image<(None)>Image  Icon<gone.ico>Icon",
                          "[Button]   (1) {Empty}  Image<(None)>Image",
                      }),
                      QStringLiteral("Form2.ftq"));
  EXPECT_EQ(r.notes.lines(), QStringList({"line 1: the form's icon file gone.ico is missing or cannot be read; it stays empty.",
                                  "line 2: NoPicture's picture file gone.bmp is missing or cannot be read; it stays empty.",
                                  "line 3: NoIcon's picture file gone.ico is missing or cannot be read; it stays empty."}));
}

// The name of a picture's resource handle comes from the control's index, or from the
// first control of its kind with the same file (letter case ignored).
TEST_F(ReaderTest, PictureHandleNamesFromTheIndexOrTheFirstSharer) {
  read(formText({
      "[Form](0) {Form2x}",
      "[Button] (1) {B1} Image<a.bmp>Image",
      "[Button] (2) {B2} Image<A.BMP>Image",
      "[Button] (3) {B3} Image<b.bmp>Image",
      "[Button] ( 04 ) {B4} Image<c.bmp>Image",
      "[Image] (1) {I1} Image<a.bmp>Image",
  }));
  EXPECT_EQ(rec().Buttons[1].Title, "Frm1Btn1_Bmp");
  EXPECT_EQ(rec().Buttons[2].Title, "Frm1Btn1_Bmp");
  EXPECT_EQ(rec().Buttons[3].Title, "Frm1Btn3_Bmp");
  EXPECT_EQ(rec().Buttons[4].Title, "Frm1Btn4_Bmp");
  EXPECT_EQ(rec().Images[1].Title, "Frm1Image1_Bmp");
}

// Menus, code buttons and tools belong to the form the file makes, not to the form that
// happens to be current.
TEST_F(ReaderTest, MenusAndCodeButtonsGoToTheFormJustRead) {
  read(formText({"[Form](0) {FormA}"}), QStringLiteral("A.ftq"));
  project().FormActivo = window(1);
  read(formText({
           "[Form](0) {FormB}  Click<beep>Click",
           "[MenuItem]   (0)  {mnuOpen}  Click< open >Click",
           "[MenuItem]   (1)  {mnuSave}  Click<>Click",
           "[Menu]  (1) {mnuFile} String<&File>String   Items<{C}#{C}2{E}#{C}{C}*{C}&Open{C}*{C}Save &As...{C}*{C}>Items",
           "[ItemMenu]   (0)  {mnuCut}  Click<cut>Click",
           "[Menu]   (2)  {mnuEdit}  String<&Edit>String   Items<{C}#{C}1{E}#{C}{C}*{C}Cu&t{C}*{C}>Items",
           "[Timer] (1) {T0}",
           "[Time] (1) {T1}  Click<tick>Click",
           "[Sub]{ppmCopy} Click<copy>Click",
       }),
       QStringLiteral("B.ftq"));
  EXPECT_EQ(menuBarsBuilt, QList<int>{2});
  EXPECT_FALSE(window(2)->menuBarWidget()->isHidden());
  EXPECT_TRUE(window(1)->menuBarWidget()->isHidden());
  EXPECT_FALSE(menuStore(1).hasMenus());
  const MenuStore& m = menuStore(2);
  ASSERT_EQ(m.MenuTops.size(), 3);
  EXPECT_EQ(m.MenuTops[1].Caption, "&File");
  EXPECT_EQ(m.MenuTops[2].Name, "mnuEdit");
  QStringList items;
  for (const MenuItemRec& item : m.MenuItems) items << QString::number(item.Parent) + ":" + item.Caption + "=" + item.Name;
  EXPECT_EQ(items, QStringList({"1:&Open=mnuOpen", "1:Save &As...=mnuSave", "2:Cu&t=mnuCut"}));
  EXPECT_EQ(code("Form2.mnuOpen.OnClick"), " open ");
  EXPECT_EQ(code("Form2.ppmCopy.OnClick"), "copy");
  EXPECT_EQ(code("Form2.Time1.OnTimer"), "tick");
  EXPECT_EQ(buttons, QStringList({"2:/Form2/FormB", "2:Item/mnuOpen", "2:Item/mnuCut", "2:/Time1/T1"}));
}

// Lines written by hand, by another tool or by an older version lose nothing silently.
TEST_F(ReaderTest, LinesInAnotherOrderIndentedOrDamagedKeepTheirControls) {
  const auto r = read(formText({
      "[Form](0) {Form1}",
      "[Button]   (1) {B1}  Top<20>Top  Height<25>Height  Left<10>Left   Width<75>Width",
      "   [Label] (1) {Indented}  Left<4>Left",
      QStringLiteral("\0\0[Label] (2) {AfterNul}  Left<5>Left"),
      "x [Label] (3) {AfterText}",
  }));
  DesignControl* b1 = control(K::Button, 1);
  ASSERT_NE(b1, nullptr);
  EXPECT_EQ(b1->left(), 150);
  EXPECT_EQ(b1->top(), 300);
  EXPECT_EQ(b1->widthTwips(), 1125);
  EXPECT_TRUE(formfile::composeForm(1, formfile::Mode::FormFile)->text.contains(QStringLiteral("{B1}  Left<10>Left   Top<20>Top")));
  ASSERT_NE(named("Indented"), nullptr);
  EXPECT_EQ(named("Indented")->left(), 60);
  ASSERT_NE(named("AfterNul"), nullptr);
  EXPECT_EQ(named("AfterNul")->left(), 75);
  EXPECT_NE(named("AfterText"), nullptr);
  EXPECT_EQ(r.notes.lines(), QStringList({"line 4: begins with NUL bytes; it is read from its \"[\".",
                                  "line 5: begins with text other than blanks; it is read from its \"[\"."}));
}

// An older version wrote a list's items counted: C "#" C count Z "#" C, then C "*" C before
// each entry and at the end.
TEST_F(ReaderTest, CountedItemListsBecomeTheirEntries) {
  struct Case {
    const char* items;
    const char* record;     // the record's Items, marks spelled out
    QStringList entries;    // of the list box; an empty list shows the box's name
  };
  const QList<Case> cases = {
      {"Red{L}Green", "Red{L}Green", {"Red", "Green"}},
      {"{C}#{C}2{E}#{C}{C}*{C}Red{C}*{C}Gr{I}een{C}*{C}", "Red{L}Gr,een{L}", {"Red", "Gr,een", ""}},
      {"{C}#{C}0{E}#{C}{C}*{C}", "", {"List2"}},
      {"{C}#{C}-1", "", {"List3"}},
  };
  for (qsizetype i = 0; i < cases.size(); ++i) {
    const QString name = QStringLiteral("Counted") + QString::number(i);
    const auto r = read(formText({"[Form](0) {" + name + "}",
                                  QStringLiteral("[ListBox] (1) {List%1}  Items<%2>Items").arg(i).arg(cases[i].items),
                                  QStringLiteral("[ComboBox] (1) {Combo%1}  Items<%2>Items").arg(i).arg(cases[i].items)}),
                        name + QStringLiteral(".ftq"));
    const QString record = formText({cases[i].record}).chopped(2);
    EXPECT_EQ(rec(r.formNumber).ListBoxes[1].Items, record) << i;
    EXPECT_EQ(rec(r.formNumber).ComboBoxes[1].Items, record) << i;
    EXPECT_EQ(control(K::ListBox, 1, r.formNumber)->items(), cases[i].entries) << i;
    EXPECT_EQ(r.notes.lines(), QStringList{}) << i;
  }
  const auto broken = read(formText({"[Form](0) {Broken}", "[ListBox] (1) {LB}  Items<{C}#{C}2{C}*{C}Red>Items"}),
                           QStringLiteral("Broken.ftq"));
  EXPECT_EQ(broken.notes.lines(), QStringList{"line 2: Items holds a value that does not fit; the default stays."});
}

// A read keeps the notes a message lists, the first in the order of their lines whichever
// step made them, and counts the others: before, a file whose every line earned a note
// held every note, copied several times. A name quoted from the file keeps its note on
// one line, its line break shown as "\n".
TEST_F(ReaderTest, NotesPastThoseListedAreCountedAndEachStaysOnOneLine) {
  QStringList lines{"[Form](0) {Form1}", "[Image]   (1) {NoPicture} Image<gone.bmp>Image"};
  for (int i = 1; i <= 30; ++i) lines << QStringLiteral("[Label]   (%1) {a\nb%1}").arg(i);
  const auto r = read(formText(lines));
  ASSERT_EQ(r.formNumber, 1);
  ASSERT_EQ(r.notes.lines().size(), 20);
  EXPECT_EQ(r.notes.unlisted(), 11);
  const QString renamed = QStringLiteral(" is no name a program can declare; the control is named Form1Label");
  EXPECT_EQ(r.notes.lines()[0], "line 2: NoPicture's picture file gone.bmp is missing or cannot be read; it stays empty.");
  EXPECT_EQ(r.notes.lines()[1], "line 3: the name a<U+000A>b1" + renamed + "1.");
  EXPECT_EQ(r.notes.lines()[19], "line 21: the name a<U+000A>b19" + renamed + "19.");
}

// Two items of one name would share one procedure: the first item's code is the one kept.
TEST_F(ReaderTest, ASecondItemOfTheSameNameKeepsTheFirstItemsCode) {
  const auto r = read(formText({
      "[Form](0) {Form1}",
      "[Sub]{ppmA} Click<first>Click",
      "[Sub]{PPMA} Click<second>Click",
      "[PopUpMenu]  (1) {P1}  Items<a{C}0{C}ppmA{C}{C}b{C}0{C}ppmA{C}{C}>Items",
      "[MenuItem]   (0)  {mnuA}  Click<>Click",
      "[MenuItem]   (1)  {mnuA}  Click<later>Click",
      "[Menu]  (1) {mnuFile} String<&File>String   Items<{C}#{C}2{E}#{C}{C}*{C}A{C}*{C}B{C}*{C}>Items",
  }));
  EXPECT_EQ(code("Form1.ppmA.OnClick"), "first");
  EXPECT_EQ(code("Form1.mnuA.OnClick"), "");
  EXPECT_EQ(r.notes.lines(), QStringList({"line 3: a second item named PPMA; its code is left out, the first item's stays.",
                                  "line 6: a second item named mnuA; its code is left out, the first item's stays."}));
}

// The menu-edit snapshot reads back into the window it came from, which keeps its form.
TEST_F(ReaderTest, TheSnapshotModeRebuildsTheControlsOfTheSameWindow) {
  read(formText({
      "[Form](0) {Form1}  Click<form>Click",
      "[Button]   (1) {B1}  String<Go>String  Click<go>Click",
      "[PopUpMenu]  (1) {P1} Left<3>Left  Items<a{C}0{C}ppmA{C}{C}>Items",
  }));
  const auto snapshot = formfile::composeForm(1, formfile::Mode::Snapshot);
  ASSERT_TRUE(snapshot);
  DesignWindow* w = window();
  // The reader takes the window's controls down itself, once the snapshot matches them.
  const QPointer<DesignControl> before = control(K::Button, 1);
  formfile::ReadOptions options;
  options.mode = formfile::Mode::Snapshot;
  options.window = w;
  const auto r = formfile::readFormText(snapshot->text, file(QStringLiteral("Form1.ftq")), options);
  EXPECT_EQ(r.formNumber, 1);
  EXPECT_EQ(project().FormCount, 1);
  EXPECT_EQ(window(), w);
  EXPECT_TRUE(before.isNull()) << "rebuilt";
  ASSERT_NE(control(K::Button, 1), nullptr);
  EXPECT_EQ(control(K::Button, 1)->caption(), "Go");
  EXPECT_EQ(code("Form1.Button1.OnClick"), "go");
  EXPECT_EQ(popupStore(1, 1).Items.value(1).Name, "ppmA");
  EXPECT_EQ(formfile::composeForm(1, formfile::Mode::Snapshot)->text, snapshot->text);
}

}  // namespace
