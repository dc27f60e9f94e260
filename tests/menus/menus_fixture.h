#pragma once
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "designer/designer_fixture.h"
#include "support/typing.h"
#include "menus/menu_editor.h"
#include "menus/menu_editors.h"
#include "menus/popup_menu_editor.h"


// Design windows as in the designer's tests, and the user's hands on the editors.
class MenusTest : public DesignerTest {
 protected:
  void TearDown() override {
    unloadMenuEditor();
    unloadPopupMenuEditor();
    DesignerTest::TearDown();
  }

  static void click(MenuListEditor* e, int command) { QTest::mouseClick(e->Command1(command), Qt::LeftButton); }
  static void clickLine(MenuListEditor* e, int row) {
    QListWidget* list = e->ListMenu();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // Types a caption and a name into the boxes and presses Enter in the name box.
  static void type(MenuListEditor* e, const QString& caption, const QString& name) {
    e->Texto(0)->clear();
    typeKeys(e->Texto(0), caption);
    e->Texto(1)->clear();
    QTest::keyClicks(e->Texto(1), name);
    QTest::keyClick(e->Texto(1), Qt::Key_Return);
  }
  static QStringList boxes(MenuListEditor* e) { return {e->Texto(0)->text(), e->Texto(1)->text()}; }

  // The menu editor opened on FormActivo, shown.
  MenuEditor* openMenuEditor() {
    showMenuEditor(false);
    MenuEditor* e = menuEditor();
    if (e) EXPECT_TRUE(QTest::qWaitForWindowExposed(e));
    return e;
  }
  PopupMenuEditor* openPopupEditor() {
    showPopupMenuEditor();
    PopupMenuEditor* e = popupMenuEditor();
    if (e) EXPECT_TRUE(QTest::qWaitForWindowExposed(e));
    return e;
  }

  // What a design window's bar shows: "title: item, item" per menu; hidden items left out,
  // separators as "-".
  static QStringList barOf(DesignWindow* window) {
    QStringList out;
    if (window->menuBarWidget()->isHidden()) return out;
    for (QAction* top : window->menuBarWidget()->actions()) {
      QStringList items;
      for (QAction* a : top->menu()->actions())
        if (a->isVisible()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
      // Titles hold their "&" doubled on the bar; the user sees them as typed.
      out << top->text().replace("&&", "&") + ": " + items.join(", ");
    }
    return out;
  }
};
