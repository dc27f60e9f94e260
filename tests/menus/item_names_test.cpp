#include "designer/user_names.h"
#include "menus_fixture.h"

namespace {
QStringList inUse(const QStringList& names) {
  QStringList out;
  for (const QString& n : names) out << n + "=" + QString::number(userNameHolders(n));
  return out;
}
}  // namespace

TEST_F(MenusTest, ItemNamesAreUserNamesOfTheProject) {
  const QString button = create("Button", {10, 10})->tag();
  MenuEditor* ed = openMenuEditor();
  type(ed, "&File", "mnuFile");
  click(ed, MenuListEditor::SubMenuCmd);
  // A control's or the form's name, any case, is refused, naming its holder, and left in the boxes.
  const std::pair<QString, QString> refused[] = {{button.toUpper(), "Form1's Button " + button},
                                                 {"form1", "the form Form1"},
                                                 {"MNUFILE", "Form1's menu mnuFile"}};
  for (const auto& [taken, holder] : refused) {
    SCOPED_TRACE(taken.toStdString());
    dialogs->calls.clear();
    type(ed, "&Open", taken);
    EXPECT_EQ(dialogs->messages(), QStringList{"The name '" + taken + "' is already in use by " + holder + "."});
    EXPECT_EQ(ed->lines(), (QStringList{"&File    (mnuFile)", "..."}));
    EXPECT_EQ(boxes(ed), (QStringList{"&Open", taken}));
  }
  type(ed, "&Open", "mnuOpen");
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(inUse({"mnuFile", "mnuOpen"}), (QStringList{"mnuFile=1", "mnuOpen=1"}));

  // Another menu's items count: a popup item may not take a menu-bar item's name.
  create("PopUpMenu", {10, 60});
  PopupMenuEditor* popup = openPopupEditor();
  dialogs->calls.clear();
  type(popup, "&Copy", "mnuopen");
  EXPECT_EQ(dialogs->messages().size(), 1);
  type(popup, "&Copy", "ppmCopy");
  // Taken while the editor was open: Ok refuses and stores nothing.
  create("Label", {10, 120})->setTag("PPMCOPY");
  click(popup, MenuListEditor::OkCmd);
  EXPECT_EQ(dialogs->messages().size(), 2);
  EXPECT_EQ(popupMenuEditor(), popup);
  EXPECT_FALSE(popupStore(1, 1).hasItems());
  clickLine(popup, 0);
  type(popup, "&Copy", "ppmCopy1");
  click(popup, MenuListEditor::OkCmd);
  EXPECT_EQ(popupMenuEditor(), nullptr);

  // A rename frees the old name; a name kept, a line moved or deleted are not renames.
  ed = openMenuEditor();
  clickLine(ed, 1);
  type(ed, "&Open", "mnuLoad");
  type(ed, "&Exit", "mnuFile2");
  clickLine(ed, 2);
  click(ed, MenuListEditor::UpCmd);
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(inUse({"mnuFile", "mnuOpen", "mnuLoad", "mnuFile2", "ppmCopy1", "PPMCOPY"}),
            (QStringList{"mnuFile=1", "mnuOpen=0", "mnuLoad=1", "mnuFile2=1", "ppmCopy1=1", "PPMCOPY=1"}));
  ed = openMenuEditor();
  click(ed, MenuListEditor::DelAllCmd);
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(inUse({"mnuFile", "mnuLoad", "mnuFile2"}), (QStringList{"mnuFile=0", "mnuLoad=0", "mnuFile2=0"}));
}

// An item's name is the name of its object in the generated program: it must be a name
// there. A menu-bar item may be an array element; a popup item's procedures are named
// after the name itself, so it may not.
TEST_F(MenusTest, ItemNamesMustBeNamesTheProgramCanDeclare) {
  MenuEditor* ed = openMenuEditor();
  for (const char* bad : {"my item", "2nd", "mnu\"x\""}) {
    dialogs->calls.clear();
    type(ed, "&File", bad);
    EXPECT_EQ(dialogs->messages().size(), 1) << bad;
    EXPECT_TRUE(ed->lines().join("").isEmpty()) << bad;
  }
  type(ed, "&File", "mnuFile");
  click(ed, MenuListEditor::SubMenuCmd);
  type(ed, "Recent", "mnuRecent(1)");
  EXPECT_EQ(ed->lines(), (QStringList{"&File    (mnuFile)", "...Recent    (mnuRecent(1))", ""}));
  click(ed, MenuListEditor::OkCmd);

  create("PopUpMenu", {10, 60});
  PopupMenuEditor* popup = openPopupEditor();
  for (const char* bad : {"ppm(1)", "my item"}) {
    dialogs->calls.clear();
    type(popup, "&Copy", bad);
    EXPECT_EQ(dialogs->messages().size(), 1) << bad;
  }
  type(popup, "&Copy", "ppmCopy");
  EXPECT_EQ(popup->lines().first(), "&Copy    (ppmCopy)");
}

// An item's code is kept under the form's number and the item's name, a control's under
// its design array and index: an item named like a control's key (any case) would share
// the control's code, and a control placed at that index starts by emptying it. Both
// editors and the Subroutines button refuse such a name, naming the control.
TEST_F(MenusTest, ItemNamesCannotBeAControlsCodeKey) {
  const QString button = create("Button", {10, 10})->tag();
  const QString popupName = create("PopUpMenu", {10, 60})->tag();
  const auto refusal = [](const QString& name, const QString& control) {
    return "The name '" + name + "' is where " + control + " its event procedures: an item of that name would share them.";
  };
  MenuEditor* ed = openMenuEditor();
  const std::pair<QString, QString> refused[] = {{"Button1", "Form1's Button " + button + " keeps"},
                                                 {"POPUPMNU1", "Form1's popup menu " + popupName + " keeps"},
                                                 {"images2", "Form1's Image at index 2 will keep"}};
  for (const auto& [name, control] : refused) {
    SCOPED_TRACE(name.toStdString());
    dialogs->calls.clear();
    type(ed, "&File", name);
    EXPECT_EQ(dialogs->messages(), QStringList{refusal(name, control)});
    EXPECT_EQ(boxes(ed), (QStringList{"&File", name}));
    EXPECT_TRUE(ed->lines().join("").isEmpty());
  }
  dialogs->calls.clear();
  // Only like a key: no index, an index no key writes, another word, an array element.
  for (const char* name : {"Button0", "Button01", "Buttons1", "Button1(2)"}) type(ed, "&File", name);
  EXPECT_EQ(dialogs->messages(), QStringList{});
  click(ed, MenuListEditor::OkCmd);
  ASSERT_EQ(menuEditor(), nullptr);

  QStringList opened;
  designHooks().showCode = [&] { opened << project().PendingEvent; };
  PopupMenuEditor* popup = openPopupEditor();
  type(popup, "&Copy", "button1");
  EXPECT_EQ(dialogs->messages(), QStringList{refusal("button1", "Form1's Button " + button + " keeps")});
  QTest::mouseClick(popup->btns(0), Qt::LeftButton);
  EXPECT_EQ(dialogs->messages().size(), 2);
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_FALSE(popupStore(1, 1).hasItems());
}

TEST_F(MenusTest, ExampleNamesSkipNamesInUse) {
  create("Button", {10, 10})->setTag("Form1mnuFile");
  MenuEditor* ed = openMenuEditor();
  click(ed, MenuListEditor::ExampleCmd);
  click(ed, MenuListEditor::ExampleCmd);
  QStringList names;
  for (const QString& line : ed->lines()) names << menuline::split(line).name;
  EXPECT_EQ(names.mid(0, 7), (QStringList{"Form1mnuFile2", "Form1mnuNew", "Form1mnuOpen", "Form1mnuSave",
                                          "Form1mnuSaveAs", "Form1sep1", "Form1mnuExit"}));
  EXPECT_EQ(names.mid(13, 7), (QStringList{"Form1mnuFile3", "Form1mnuNew2", "Form1mnuOpen2", "Form1mnuSave2",
                                           "Form1mnuSaveAs2", "Form1sep3", "Form1mnuExit2"}));
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(menuStore(1).MenuTops.size(), 5);
}
