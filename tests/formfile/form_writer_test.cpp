// The writer's walk over one form: the header and declarations, the order and numbering
// of the control lines, popup menus, the menu bar, the snapshot mode and the warnings.
#include <QMenu>

#include "formfile_fixture.h"

using formfile::Mode;

namespace {
// Gives the file bytes of a slice of lines rejoined with CRLF, so an empty last line in the slice
// ends the text with CRLF.
QByteArray joined(const QStringList& lines) { return fileBytes(lines.join(QStringLiteral("\r\n"))); }
}  // namespace

// A form with no controls writes its header line, one empty line, the declarations line and a
// closing CRLF.
TEST_F(FormFileTest, FormWithoutControlsIsHeaderEmptyLineAndDeclarations) {
  FormRec& r = rec();
  r.Left = 5;
  r.Top = 6;
  r.Width = 400;
  r.Height = 300;
  // IcoHandle is written under Image, while Icon keeps (Default).
  r.IcoHandle = QStringLiteral("icons\\f.ico");
  r.Cursor = 1;
  r.Hint = QStringLiteral("a,b\r\nc");
  r.WindowState = 2;
  r.Center = 1;
  r.PublicDeclarations = QStringLiteral("Dim a, b\r\nDim c");
  // The window title is written under String, with its comma escaped.
  w->setWindowTitle(QStringLiteral("Hello, world"));
  setFormBackColor(w, 255);
  setCode(QStringLiteral("Form1.OnClick"), QStringLiteral("a, b\r\nc"));
  setCode(QStringLiteral("Form1.OnPaint"), QStringLiteral("a\rb\nc"));
  // The Show code starts and ends with blanks around a tab, so it tests which whitespace the code
  // escape trims.
  setCode(QStringLiteral("Form1.OnShow"), QStringLiteral("  \tx  "));

  // Commas and CRLFs turn into marks in Tip, Click and the declarations, but Paint's lone CR and
  // LF stay raw. Show keeps only its tab. Events with no code are still written empty, in a fixed
  // order.
  EXPECT_EQ(fileBytes(fileText()),
            marked("[Form](0) {Form1}  Left<5>Left   Top<6>Top   Width<400>Width   Height<300>Height   "
                   "Image<icons\\f.ico>Image  Icon<(Default)>Icon  String<Hello{C} world>String  Border<2>Border  "
                   "Color<255>Color  Cursor<1>Cursor  Tip<a{C}b{L}c>Tip  WndState<2>WndState  Center<1>Center  "
                   "Visible<1>Visible  Click<a{C} b{L}c>Click  Close<>Close   Hint<>Hint   KeyDown<>KeyDown   "
                   "KeyPress<>KeyPress   KeyUp<>KeyUp   MouseDown<>MouseDown   MouseMove<>MouseMove   MouseUp<>MouseUp   "
                   "Paint<a\rb\nc>Paint   Resize<>Resize   Show<\tx>Show\r\n"
                   "\r\n"
                   "[DeclarePbl] String<Dim a{C} b{L}Dim c>String\r\n"));
}

TEST_F(FormFileTest, ControlsInCreationOrderUnderTheirOwnIndexesWithTheirOwnRecords) {
  DesignControl* b1 = place("Button");
  DesignControl* label = place("Label");
  DesignControl* b2 = place("Button");
  DesignControl* b3 = place("Button");
  place("Time");
  DesignControl* hidden = place("Label");
  // TabOrder is set to 10 plus the index, so each line must carry its own record: Button2 shows 12
  // and Button3 shows 13.
  for (DesignControl* b : {b1, b2, b3}) rec().Buttons[b->index()].TabOrder = qint16(10 + b->index());
  setCode(QStringLiteral("Form1.Button1.OnClick"), QStringLiteral("one"));
  setCode(QStringLiteral("Form1.Button2.OnClick"), QStringLiteral("two"));
  // The first button goes; the other two keep their indexes, records and code.
  w->designArray(ControlKind::Button).unload(b1->index());
  // A hidden control writes no line, which the count of 12 below relies on.
  hidden->hide();
  // Indexes are counted per kind, so the label is 1 although it was placed second.
  ASSERT_EQ(label->index(), 1);

  const QStringList lines = fileLines();
  // Twelve lines: the header, four control lines each followed by an empty line, one more empty
  // line after the header, the declarations, and the empty text after the final CRLF.
  ASSERT_EQ(lines.size(), 12);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[Form](5) {Form1}"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("[Label]   (1) {Form1Label1}")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("[Button]   (2) {Form1Btn2}")));
  EXPECT_TRUE(lines[4].contains(QStringLiteral("TabOrder<12>TabOrder")));
  EXPECT_TRUE(lines[4].contains(QStringLiteral("Click<two>Click")));
  EXPECT_TRUE(lines[6].startsWith(QStringLiteral("[Button]   (3) {Form1Btn3}")));
  EXPECT_TRUE(lines[6].contains(QStringLiteral("TabOrder<13>TabOrder")));
  // Button3 has no code, so its Click stays empty.
  EXPECT_TRUE(lines[6].contains(QStringLiteral("Click<>Click")));
  EXPECT_TRUE(lines[8].startsWith(QStringLiteral("[Time] (1) {Form1Time1}")));
  for (int i : {1, 3, 5, 7, 9}) EXPECT_EQ(lines[i], QString()) << i;
  EXPECT_EQ(lines[10], QStringLiteral("[DeclarePbl] String<>String"));
  EXPECT_EQ(lines[11], QString());
}

TEST_F(FormFileTest, PopupLinesCarryTheirOwnItemsSettingsAndCode) {
  // This popup gets an item and code, then is unloaded. Neither its item nor the code on its item
  // or its OnPopUp may show up in the lines checked below.
  DesignControl* deleted = place("PopUpMenu", {16, 24});
  DesignControl* p2 = place("PopUpMenu", {60, 24});
  DesignControl* p3 = place("PopUpMenu", {100, 24});
  PopupItemRec gone;
  gone.Name = QStringLiteral("ppmGone");
  gone.Caption = QStringLiteral("Gone");
  popupStore(1, deleted->index()).Items.append(gone);
  setCode(QStringLiteral("Form1.PopUpMnu1.OnPopUp"), QStringLiteral("one"));
  setCode(QStringLiteral("Form1.ppmGone.OnClick"), QStringLiteral("gone"));

  PopupMenuData& two = popupStore(1, p2->index());
  PopupItemRec copy;
  copy.Name = QStringLiteral("ppmCopy");
  copy.Caption = QStringLiteral("&Copy");
  PopupItemRec subs;
  subs.Name = QStringLiteral("ppmSubItems");
  subs.Caption = QStringLiteral("&SubItems");
  // A sub-item list is written after the item's name as caption{E}name{C2} for each sub-item.
  subs.SubItemCount = 2;
  subs.SubItems.append({QStringLiteral("SubItem1"), QStringLiteral("&SubItem1")});
  subs.SubItems.append({QStringLiteral("SubItem2"), QStringLiteral("&SubItem2")});
  two.Items << copy << subs;
  // The alignment travels under String, as String<2>String shows.
  rec().PopupMenus[p2->index()].Alignment = 2;
  setCode(QStringLiteral("Form1.ppmCopy.OnClick"), QStringLiteral(" copy, it "));
  // Code made only of blanks counts as none, so ppmSubItems gets no [Sub] line. SubItem2 has no
  // code either, so only ppmCopy and SubItem1 get one.
  setCode(QStringLiteral("Form1.ppmSubItems.OnClick"), QStringLiteral("   "));
  setCode(QStringLiteral("Form1.SubItem1.OnClick"), QStringLiteral("s1"));
  setCode(QStringLiteral("Form1.PopUpMnu2.OnPopUp"), QStringLiteral("two\r\npop"));
  // A list the editor emptied.
  popupStore(1, p3->index()).ItemsFlag = 1;
  w->designArray(ControlKind::PopUpMenu).unload(deleted->index());

  const QStringList lines = fileLines();
  // The [Sub] lines come straight before their popup's line with no empty line between them. The
  // first popup's code appears under Click.
  EXPECT_EQ(joined(lines.mid(1, 7)),
            marked("\r\n"
                   "[Sub]{ppmCopy} Click<copy{C} it>Click\r\n"
                   "[Sub]{SubItem1} Click<s1>Click\r\n"
                   "[PopUpMenu]  (2) {Form1pMenu2} Left<60>Left   Top<24>Top  String<2>String   Tip<1>Tip Width<Form1>Width  "
                   "Items<&Copy{C}0{C}ppmCopy{C}{C}&SubItems{C}2{C}ppmSubItems{C}&SubItem1{E}SubItem1{C2}"
                   "&SubItem2{E}SubItem2{C2}{C}>Items  Click<two{L}pop>Click\r\n"
                   "\r\n"
                   "[PopUpMenu]  (3) {Form1pMenu3} Left<100>Left   Top<24>Top  String<0>String   Tip<1>Tip "
                   "Width<Form1>Width  Items<>Items  Click<>Click\r\n"));

  // The menu-edit snapshot keeps neither the item code lines nor the item lists.
  EXPECT_EQ(linesOf(QStringLiteral("[Sub]"), Mode::Snapshot), QStringList{});
  // In snapshot mode each popup line keeps its settings and Click code but loses the Items field.
  EXPECT_EQ(linesOf(QStringLiteral("[PopUpMenu]"), Mode::Snapshot),
            (QStringList{QStringLiteral("[PopUpMenu]  (2) {Form1pMenu2} Left<60>Left   Top<24>Top  String<2>String   "
                                        "Tip<1>Tip Width<Form1>Width  Click<two\u2022pop>Click"),
                         QStringLiteral("[PopUpMenu]  (3) {Form1pMenu3} Left<100>Left   Top<24>Top  String<0>String   "
                                        "Tip<1>Tip Width<Form1>Width  Click<>Click")}));
}

class MenuLinesTest : public FormFileTest {
 protected:
  // The menu store as the menu editor fills it: titles with their names, and per item its
  // caption, its menu and its name. The design window shows the bar.
  void buildMenus(const QList<std::pair<QString, QString>>& tops, const QList<MenuItemRec>& items) {
    MenuStore& store = menuStore(1);
    // An empty record at index 0 puts title i at index i, matching the 1-based menu number each
    // item carries.
    store.MenuTops = {MenuTopRec{}};
    for (const auto& [caption, name] : tops) store.MenuTops.append(MenuTopRec{caption, {}, 0, name});
    store.MenuItems = items;
    // The bar's shown title must not reach the file, because menu captions come from the store.
    w->mnuBar()->setTitle(QStringLiteral("shown, not stored"));
    w->setMenuVisible(true);
  }
  // Builds an item from its caption, its menu number and its name, leaving the third field empty.
  static MenuItemRec item(const char* caption, qint16 menu, const char* name) {
    return MenuItemRec{QString::fromUtf8(caption), menu, {}, QString::fromUtf8(name)};
  }
};

// Items of the first menu are written as [MenuItem], and those of later menus as [ItemMenu]. Item
// numbers restart at 0 in each menu. Each [Menu] line follows its items with a counted list, and a
// menu with no items has a count of 0.
TEST_F(MenuLinesTest, FirstMenuWhereTheWalkMeetsItsItemsThenEveryLaterMenu) {
  place("ListBox");
  buildMenus({{"&File", "mnuFile"}, {"&Edit", "mnuEdit"}, {"&View", "mnuView"}, {"&Help...", "mnuHelp"}},
             {item("&Open", 1, "mnuOpen"), item("&Save", 1, "mnuSave"), item("Cu&t", 2, "mnuCut"),
              item("&Copy...", 2, "mnuCopy"), item("-", 4, "mnuLine"), item("&About", 4, "mnuAbout")});
  // Menu code keeps its outer blanks, unlike control code.
  setCode(QStringLiteral("Form1.mnuOpen.OnClick"), QStringLiteral(" open, it\r\nnow "));
  setCode(QStringLiteral("Form1.mnuCopy.OnClick"), QStringLiteral("c"));

  QStringList lines = fileLines();
  // The list box stands between the first menu's first item line and the others.
  ASSERT_TRUE(lines.value(5).startsWith(QStringLiteral("[ListBox] (1)")));
  // Dropping the list box line leaves the menu lines contiguous for the comparison.
  lines.removeAt(5);
  EXPECT_EQ(joined(lines.mid(1)),
            marked("\r\n"
                   "\r\n"
                   "[MenuItem]   (0)  {mnuOpen}  Click< open{C} it{L}now >Click\r\n"
                   "\r\n"
                   "\r\n"
                   "[MenuItem]   (1)  {mnuSave}  Click<>Click\r\n"
                   "\r\n"
                   "[Menu]  (1) {mnuFile} String<&File>String   Items<{C}#{C}2{E}#{C}{C}*{C}&Open{C}*{C}&Save{C}*{C}>Items\r\n"
                   "\r\n"
                   "[ItemMenu]   (0)  {mnuCut}  Click<>Click\r\n"
                   "\r\n"
                   "[ItemMenu]   (1)  {mnuCopy}  Click<c>Click\r\n"
                   "\r\n"
                   "[Menu]   (2)  {mnuEdit}  String<&Edit>String   Items<{C}#{C}2{E}#{C}{C}*{C}Cu&t{C}*{C}&Copy...{C}*{C}>Items\r\n"
                   "[Menu]   (3)  {mnuView}  String<&View>String   Items<{C}#{C}0{E}#{C}{C}*{C}>Items\r\n"
                   "[ItemMenu]   (0)  {mnuLine}  Click<>Click\r\n"
                   "\r\n"
                   "[ItemMenu]   (1)  {mnuAbout}  Click<>Click\r\n"
                   "\r\n"
                   "[Menu]   (4)  {mnuHelp}  String<&Help...>String   Items<{C}#{C}2{E}#{C}{C}*{C}-{C}*{C}&About{C}*{C}>Items\r\n"
                   "\r\n"
                   "[DeclarePbl] String<>String\r\n"));

  // A hidden menu bar writes no menu line, and no empty line for its controls.
  w->setMenuVisible(false);
  // Six lines are left: the header, an empty line, the list box, an empty line, the declarations
  // and the empty text after the final CRLF.
  EXPECT_EQ(fileLines().size(), 6);
}

// A first menu with no items writes no [MenuItem] line, and the Edit item is still numbered 0
// under [ItemMenu].
TEST_F(MenuLinesTest, FirstMenuWithoutItemsWritesNoItemLineAndShiftsNoName) {
  buildMenus({{"&File", "mnuFile"}, {"&Edit", "mnuEdit"}}, {item("Cu&t", 2, "mnuCut")});
  setCode(QStringLiteral("Form1.mnuCut.OnClick"), QStringLiteral("cut"));

  EXPECT_EQ(joined(fileLines().mid(1)),
            marked("\r\n"
                   "\r\n"
                   "[Menu]  (1) {mnuFile} String<&File>String   Items<{C}#{C}0{E}#{C}{C}*{C}>Items\r\n"
                   "\r\n"
                   "[ItemMenu]   (0)  {mnuCut}  Click<cut>Click\r\n"
                   "\r\n"
                   "[Menu]   (2)  {mnuEdit}  String<&Edit>String   Items<{C}#{C}1{E}#{C}{C}*{C}Cu&t{C}*{C}>Items\r\n"
                   "\r\n"
                   "[DeclarePbl] String<>String\r\n"));
}

// A value the file would give back otherwise is refused, named with its control and field;
// characters the code page lacks are saved as "?" and named in the warnings.
struct CheckCase {
  // Used as the test's name, both in printing and in the name generator.
  const char* name;
  const char* kind;
  // Puts one bad value into the new control or its record.
  std::function<void(DesignControl&, FormRec&)> set;
  bool refused;  // else warned
  // The expected start of the message after "tag: ".
  const char* message;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class ValueCheckTest : public FormFileTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ValueCheckTest, NamesControlAndField) {
  const CheckCase& c = GetParam();
  DesignControl* control = place(c.kind);
  c.set(*control, rec());
  // A case expects exactly one message in its own list and none in the other, so a refusal never
  // also counts as a warning.
  const QStringList found = c.refused ? refusals() : warnings();
  EXPECT_EQ(c.refused ? warnings() : refusals(), QStringList{});
  ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
  // Each message begins with the control's tag, so a user can find the control.
  EXPECT_TRUE(found[0].startsWith(control->tag() + QStringLiteral(": ") + QString::fromUtf8(c.message)))
      << found[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueCheckTest,
    ::testing::Values(
        CheckCase{"LineMarkInCaption", "Button",
                  [](DesignControl& c, FormRec&) { c.setCaption(QStringLiteral("a \u2022 b")); }, true,
                  "Caption holds the character \"\u2022\", which the form file uses as a mark."},
        CheckCase{"CommaMarkInCode", "Label",
                  [](DesignControl& c, FormRec&) {
                    // The key is built from the control's eventKey so the code lands on the placed
                    // label.
                    project().EventCode.set(QStringLiteral("Form1.") + c.eventKey() + QStringLiteral(".OnClick"),
                                            QStringLiteral("x\u008D"));
                  },
                  true, "OnClick holds the character U+008D"},
        CheckCase{"ItemCommaMarkInItems", "ListBox",
                  [](DesignControl& c, FormRec& r) { r.ListBoxes[c.index()].Items = QStringLiteral("\u0152uvre"); }, true,
                  "AddItems holds the character \"\u0152\""},
        CheckCase{"ClosingTagInTip", "Label", [](DesignControl& c, FormRec&) { c.setToolTip(QStringLiteral("a >tip b")); },
                  true, "Hint holds \">Tip\" followed by a blank, which the form file reads as the end of the value."},
        // The dialog's file name travels under Width: that tag, not its own name, ends it.
        CheckCase{"ClosingTagOfAnotherName", "OpenDialog",
                  [](DesignControl& c, FormRec& r) { r.OpenDialogs[c.index()].FileName = QStringLiteral("a>Width b"); },
                  true, "FileName holds \">Width\" followed by a blank"},
        CheckCase{"PicturePathOutsideTheCodePage", "Image",
                  [](DesignControl& c, FormRec& r) {
                    // The path holds characters outside Windows-1252, so it is only warned about,
                    // not refused.
                    r.Images[c.index()].BmpFile = QStringLiteral("C:\\\u0424\u043e\u0442\u043e\\a.bmp");
                  },
                  false, "BmpHandle holds characters outside Windows-1252"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormFileTest, SnapshotKeepsEveryCharacter) {
  DesignControl* image = place("Image");
  const QString path = QStringLiteral("C:\\\u0424\u043e\u0442\u043e\\a.bmp");
  rec().Images[image->index()].BmpFile = path;

  // In the form file each such character is written as "?", four of them here.
  EXPECT_TRUE(fileBytes(linesOf(QStringLiteral("[Image]")).value(0)).contains("Image<C:\\????\\a.bmp>Image"));
  EXPECT_EQ(warnings(Mode::Snapshot), QStringList{});
  // In snapshot mode encodeForm keeps the path as UTF-8 and gives no warning.
  const QByteArray snapshot = formfile::encodeForm(fileText(Mode::Snapshot), Mode::Snapshot);
  EXPECT_TRUE(snapshot.contains((QStringLiteral("Image<") + path + QStringLiteral(">Image")).toUtf8()));
}

// EscribirForm returns false and sets an error when the form has no FilePath or the form number
// does not exist. On success the file holds exactly the bytes of fileText.
TEST_F(FormFileTest, OneFormIsWrittenToItsFileOrNotAtAll) {
  place("Button");
  QString error;
  EXPECT_FALSE(EscribirForm(1, &error)) << "a form without a file";
  EXPECT_FALSE(error.isEmpty());

  rec().FilePath = file(QStringLiteral("Form1.ftq"));
  ASSERT_TRUE(EscribirForm(1, &error)) << error.toStdString();
  const QByteArray written = fileBytes(fileText());
  EXPECT_EQ(readFile(QStringLiteral("Form1.ftq")), written);
  EXPECT_FALSE(EscribirForm(2, &error)) << "no such form";

  // A value that would not come back keeps the old file and is named.
  w->control(ControlKind::Button, 1)->setCaption(QStringLiteral("a>String b"));
  // A refused value makes the whole write fail: the error names the control and field, and the
  // file keeps its earlier bytes.
  EXPECT_FALSE(EscribirForm(1, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("Form1Btn1: Caption holds \">String\" followed by a blank"))) << error.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("Form1.ftq")), written);
}
