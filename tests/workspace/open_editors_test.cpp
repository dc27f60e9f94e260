// The modeless menu, popup-menu and items editors when the project goes (New, Open,
// Exit): edits not yet stored with Ok are stored first, as a code window's text is, and
// the editors go with the project.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "menus/menu_editor.h"
#include "menus/menu_editors.h"
#include "menus/popup_menu_editor.h"
#include "properties/items_editor.h"
#include "properties/property_grid_panel.h"
#include "workspace/project_lifecycle.h"
#include "workspace_fixture.h"

namespace {
class OpenEditorsTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    main->show();
    form(1)->m_bDesignMode = true;
  }
  DesignControl* create(const QString& kind, QPoint at) {
    form(1)->Objeto = kind;
    QTest::mousePress(form(1)->surface(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(form(1)->surface(), Qt::LeftButton, {}, at);
    return form(1)->ControlSel;
  }
  // Types a line into a menu editor's boxes and stores it with Enter, as the user does.
  static void typeLine(MenuListEditor* e, const QString& caption, const QString& name) {
    QTest::keyClicks(e->Texto(0), caption);
    QTest::keyClicks(e->Texto(1), name);
    QTest::keyClick(e->Texto(1), Qt::Key_Return);
  }
  ItemsEditor* openItemsEditor() {
    PropertyGridPanel* grid = main->gridPanel();
    grid->SeleccionarFila(grid->rowOf(QStringLiteral("AddItems")));
    grid->EditorArchivo();
    return grid->itemsEditor();
  }
};
}  // namespace

// Each editor's edits are stored before the question, so the question is asked, and a
// Cancel keeps the project with the edits in it.
TEST_F(OpenEditorsTest, EditsLeftInAnEditorAreStoredBeforeTheProjectGoes) {
  enum class Editor { Menu, Popup, Items };
  for (Editor editor : {Editor::Popup, Editor::Menu, Editor::Items}) {
    SCOPED_TRACE(int(editor));
    TearDown();
    SetUp();
    switch (editor) {
      case Editor::Menu:
        showMenuEditor(false);
        typeLine(menuEditor(), "&File", "mnuFile");
        break;
      case Editor::Popup:
        create("PopUpMenu", {60, 60});
        showPopupMenuEditor();
        typeLine(popupMenuEditor(), "&Copy", "ppmCopy");
        break;
      case Editor::Items:
        create("ListBox", {20, 20});
        QTest::keyClicks(openItemsEditor()->TextAdd(), "red");
        break;
    }
    s().Modified = false;
    dialogs->pushAnswer(Dialogs::Answer::Cancel);
    EXPECT_FALSE(mnuNew_Click());
    EXPECT_EQ(dialogs->messages(), QStringList{"Did you want save this project?"});
    EXPECT_EQ(menuEditor(), nullptr);
    EXPECT_EQ(popupMenuEditor(), nullptr);
    switch (editor) {
      case Editor::Menu: EXPECT_EQ(menuStoreLines(menuStore(1)), QStringList{"&File    (mnuFile)"}); break;
      case Editor::Popup: EXPECT_EQ(popupEntryLines(popupStore(1, 1)), QStringList{"&Copy    (ppmCopy)"}); break;
      case Editor::Items: EXPECT_EQ(s().FormRecs[1].ListBoxes[1].Items, "red"); break;
    }
  }
}

// A list Ok refuses keeps the project: the editor has said why and stays open.
TEST_F(OpenEditorsTest, AListTheEditorRefusesKeepsTheProject) {
  showMenuEditor(false);
  MenuEditor* ed = menuEditor();
  QTest::mouseClick(ed->Command1(MenuListEditor::SubMenuCmd), Qt::LeftButton);
  typeLine(ed, "&New", "mnuNew");
  EXPECT_FALSE(mnuNew_Click());
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith("Line 1,"));
  EXPECT_EQ(menuEditor(), ed);
  EXPECT_EQ(s().FormCount, 1);
}

// An editor with nothing to store closes with the project it edits.
TEST_F(OpenEditorsTest, UnchangedEditorsCloseWithTheProject) {
  create("PopUpMenu", {60, 60});
  showPopupMenuEditor();
  showMenuEditor(false);
  QPointer<PopupMenuEditor> popup = popupMenuEditor();
  ASSERT_TRUE(popup);
  dialogs->pushAnswer(Dialogs::Answer::No);
  ASSERT_TRUE(mnuNew_Click());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(popup.isNull());
  EXPECT_EQ(menuEditor(), nullptr);
}
