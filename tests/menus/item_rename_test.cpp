#include "code/code_editor.h"
#include "code/code_window.h"
#include "code/code_windows.h"
#include "code/procedures_bar.h"
#include "code/procedures_entries.h"
#include "menus_fixture.h"

namespace {
// The menu-item buttons of form 1's procedures bar, by the item names they stand for.
QStringList itemButtons() {
  QStringList out;
  ProceduresBar* bar = FrmBarra(1);
  for (int i = 1; i <= bar->ubound(); ++i)
    if (QPushButton* b = bar->btncodigo(i); b && ProceduresBar::tagOf(b) == "Item") out << b->toolTip();
  return out;
}

QStringList onClickCode(const QStringList& names) {
  QStringList out;
  for (const QString& name : names)
    out << name + "=" + project().EventCode.get("Form1." + name + ".OnClick").value_or("(none)");
  return out;
}
}  // namespace

class ItemRenameTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    designHooks().addMenuItemButton = [](const QString& name, int form) { PopBoockMarck1(name, form); };
    designHooks().removeProceduresButton = [](int form, const QString& tag, const QString& item) {
      removeProceduresButton(form, tag, item);
    };
  }
  static void withCode(const QString& name, const QString& text) {
    project().EventCode.set("Form1." + name + ".OnClick", text);
  }
  // A menu item mnuOpen under mnuFile, its code window opened from the design bar (with the
  // program's hooks) and `text` typed into it; false when no window opened.
  bool typeIntoItemCode(const QString& text) {
    designHooks().showCode = [] { showCodeWindow(); };
    designHooks().closeCode = [] { return storeAndUnloadCodeWindow(); };
    MenuEditor* ed = openMenuEditor();
    type(ed, "&File", "mnuFile");
    click(ed, MenuListEditor::SubMenuCmd);
    type(ed, "&Open", "mnuOpen");
    click(ed, MenuListEditor::OkCmd);
    w->mnuBar()->actions().first()->trigger();
    if (!codeWindow()) return false;
    QTest::keyClicks(codeWindow()->Editor(), text);
    return true;
  }
};

TEST_F(ItemRenameTest, ARenamedMenuBarItemTakesItsCodeAndButtonAlong) {
  MenuEditor* ed = openMenuEditor();
  type(ed, "&File", "mnuFile");
  click(ed, MenuListEditor::SubMenuCmd);
  type(ed, "&Open", "mnuOpen");
  type(ed, "&Save", "mnuSave");
  type(ed, "&Quit", "mnuQuit");
  click(ed, MenuListEditor::OkCmd);
  for (const char* name : {"mnuOpen", "mnuSave", "mnuQuit"}) {
    withCode(name, QString("Print \"%1\"\r\n").arg(name));
    PopBoockMarck1(name, 1);
  }

  // Save moves up and is renamed where it then stands; Open takes Save's old name; Quit goes.
  ed = openMenuEditor();
  clickLine(ed, 2);
  click(ed, MenuListEditor::UpCmd);
  type(ed, "&Save", "mnuStore");
  type(ed, "&Open", "mnuSave");
  clickLine(ed, 3);
  click(ed, MenuListEditor::DelItemCmd);
  click(ed, MenuListEditor::OkCmd);
  ASSERT_EQ(menuStoreLines(menuStore(1)), (QStringList{"&File    (mnuFile)", "...&Save    (mnuStore)", "...&Open    (mnuSave)"}));
  EXPECT_EQ(onClickCode({"mnuStore", "mnuSave", "mnuOpen", "mnuQuit"}),
            (QStringList{"mnuStore=Print \"mnuSave\"\r\n", "mnuSave=Print \"mnuOpen\"\r\n", "mnuOpen=(none)",
                         "mnuQuit=Print \"mnuQuit\"\r\n"}));
  EXPECT_EQ(itemButtons(), (QStringList{"mnuQuit", "mnuStore", "mnuSave"}));
}

TEST_F(ItemRenameTest, ARenamedPopupItemOrSubItemTakesItsCode) {
  create("PopUpMenu", {10, 10});
  PopupMenuEditor* ed = openPopupEditor();
  type(ed, "&Copy", "ppmCopy");
  type(ed, "&More", "ppmMore");
  click(ed, MenuListEditor::SubMenuCmd);
  type(ed, "&Deep", "ppmDeep");
  click(ed, MenuListEditor::OkCmd);
  withCode("ppmCopy", "Copy\r\n");
  withCode("ppmDeep", "Deep\r\n");

  // The sub-item is renamed, and the item takes the sub-item's old name.
  ed = openPopupEditor();
  clickLine(ed, 2);
  type(ed, "&Deep", "ppmDown");
  clickLine(ed, 0);
  type(ed, "&Copy", "ppmDeep");
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(popupEntryLines(popupStore(1, 1)),
            (QStringList{"&Copy    (ppmDeep)", "&More    (ppmMore)", "...&Deep    (ppmDown)"}));
  EXPECT_EQ(onClickCode({"ppmDown", "ppmDeep", "ppmCopy"}),
            (QStringList{"ppmDown=Deep\r\n", "ppmDeep=Copy\r\n", "ppmCopy=(none)"}));

  // Cancel moves nothing.
  ed = openPopupEditor();
  clickLine(ed, 0);
  type(ed, "&Copy", "ppmOther");
  click(ed, MenuListEditor::CancelCmd);
  EXPECT_EQ(onClickCode({"ppmDeep", "ppmOther"}), (QStringList{"ppmDeep=Copy\r\n", "ppmOther=(none)"}));
}

TEST_F(ItemRenameTest, CodeTypedInAnOpenCodeWindowFollowsItsRenamedItem) {
  ASSERT_TRUE(typeIntoItemCode("Beep"));

  // The window stays open on the item while the menu editor renames it.
  MenuEditor* ed = openMenuEditor();
  clickLine(ed, 1);
  type(ed, "&Open", "mnuLoad");
  click(ed, MenuListEditor::OkCmd);
  if (CodeWindow* cw = codeWindow()) cw->BtnFrm_Click(0);
  EXPECT_EQ(onClickCode({"mnuLoad", "mnuOpen"}), (QStringList{"mnuLoad=Beep", "mnuOpen=(none)"}));
  unloadCodeWindow();
}

// A text the code window refuses (the form file would cut it short) is not lost when a
// rename would close the window: the editor's Ok is refused, the list and the window stay
// open on their texts, and nothing is renamed until the code is mended.
TEST_F(ItemRenameTest, ARenameWaitsForCodeTheWindowRefuses) {
  ASSERT_TRUE(typeIntoItemCode("Print \"a>Click b\""));

  MenuEditor* ed = openMenuEditor();
  clickLine(ed, 1);
  type(ed, "&Open", "mnuLoad");
  dialogs->calls.clear();
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(dialogs->messages().size(), 1);
  ASSERT_NE(codeWindow(), nullptr);
  EXPECT_EQ(codeWindow()->Editor()->text(), "Print \"a>Click b\"");
  EXPECT_TRUE(ed->isVisible());
  EXPECT_EQ(onClickCode({"mnuLoad", "mnuOpen"}), (QStringList{"mnuLoad=(none)", "mnuOpen=(none)"}));

  // Mended, the same Ok renames the item and takes its code along.
  codeWindow()->Editor()->setText("Beep");
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(codeWindow(), nullptr);
  EXPECT_EQ(onClickCode({"mnuLoad", "mnuOpen"}), (QStringList{"mnuLoad=Beep", "mnuOpen=(none)"}));
}
