/*
 * Tests of the menu editor and of design-time menu bars, run on the MenusTest fixture. Lines typed
 * and stored with Enter become the editor's list. Ok puts that list into the target form's menu
 * store and the form's bar, while Cancel leaves both alone. Other tests fill the store directly
 * and rebuild the bar with ArmarMenuForm. They check how titles, items and gaps show, which form's
 * record a clicked item opens, that Alt keys reach the main window, and that a failed snapshot
 * copy changes nothing. Results are read through barOf, menuStore and dialogs->messages.
 */
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QDir>
#include <QFile>

#include "formfile/form_snapshot.h"
#include "menus_fixture.h"

namespace {
// The point of an action on a shown bar or menu.
QPoint at(QMenuBar* bar, QAction* a) { return bar->actionGeometry(a).center(); }
// The click goes to the centre of the action's rectangle, so it lands inside the item whatever its
// width; the menu must already be exposed.
QPoint at(QMenu* menu, QAction* a) { return menu->actionGeometry(a).center(); }
}  // namespace

TEST_F(MenusTest, AnEditedMenuBarIsStoredAndShownOnItsWindow) {
  MenuEditor* ed = openMenuEditor();
  type(ed, "&File", "mnuFile");
  click(ed, MenuListEditor::SubMenuCmd);
  type(ed, "&Open", "mnuOpen");
  // A "-" caption is stored like any other caption and shows as "-" on the bar.
  type(ed, "-", "sep1");
  type(ed, "Save &As...", "mnuSaveAs");
  // A title typed below an item, then outdented; a gap left between two later menus.
  type(ed, "&Edit", "mnuEdit");
  // "&Edit" was typed on the line below "Save &As...", so it took that line's item level; MenuCmd
  // makes it a title again.
  clickLine(ed, 4);
  click(ed, MenuListEditor::MenuCmd);
  clickLine(ed, 5);
  click(ed, MenuListEditor::SubMenuCmd);
  type(ed, "&Copy", "mnuCopy");
  // With the empty row 6 selected, Insert adds a second empty row. "&Help" typed on row 7 follows
  // the blank row above it, so it stays first-level.
  click(ed, MenuListEditor::InsertCmd);
  clickLine(ed, 7);
  type(ed, "&Help", "mnuHelp");
  click(ed, MenuListEditor::SubMenuCmd);
  type(ed, "&About", "mnuAbout");
  ASSERT_EQ(ed->lines(), (QStringList{"&File    (mnuFile)", "...&Open    (mnuOpen)", "...-    (sep1)",
                                      "...Save &As...    (mnuSaveAs)", "&Edit    (mnuEdit)", "...&Copy    (mnuCopy)",
                                      "", "&Help    (mnuHelp)", "...&About    (mnuAbout)", ""}));
  // Typed but not stored with Enter: Ok takes the list only.
  QTest::keyClicks(ed->Texto(0), "&Lost");
  // "&Lost" sits only in the caption box and was never stored with Enter, so it reaches neither
  // the store nor the bar.
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(menuEditor(), nullptr);
  EXPECT_EQ(project().Ocupado, 0);
  EXPECT_TRUE(project().Modified);

  EXPECT_EQ(barOf(w), (QStringList{"&File: &Open, -, Save &As...", "&Edit: &Copy", "&Help: &About"}));
  const MenuStore& store = menuStore(1);
  // Five items: Open, the separator, Save As, Copy and About. The blank gap row yields no record,
  // and titles count from 1 here (File 1, Edit 2, Help 3).
  ASSERT_EQ(store.MenuItems.size(), 5);
  EXPECT_EQ(store.MenuItems[4].Name, "mnuAbout");
  EXPECT_EQ(store.MenuTops[3].Name, "mnuHelp");

  // Opened again, the editor lists the store; Cancel leaves store and bar alone.
  ed = openMenuEditor();
  // The reopened list drops the gap row that was stored and ends with a single empty line.
  EXPECT_EQ(ed->lines(), (QStringList{"&File    (mnuFile)", "...&Open    (mnuOpen)", "...-    (sep1)",
                                      "...Save &As...    (mnuSaveAs)", "&Edit    (mnuEdit)", "...&Copy    (mnuCopy)",
                                      "&Help    (mnuHelp)", "...&About    (mnuAbout)", ""}));
  click(ed, MenuListEditor::DelAllCmd);
  // Cancel discards the Del All, so the store keeps five items, the bar keeps three menus and
  // focus returns to the form window.
  click(ed, MenuListEditor::CancelCmd);
  EXPECT_EQ(menuEditor(), nullptr);
  EXPECT_EQ(w->focusWidget(), w);
  EXPECT_EQ(barOf(w).size(), 3);
  EXPECT_EQ(menuStore(1).MenuItems.size(), 5);

  // Del All and Ok: no menu bar and an empty store.
  ed = openMenuEditor();
  click(ed, MenuListEditor::DelAllCmd);
  click(ed, MenuListEditor::OkCmd);
  EXPECT_TRUE(barOf(w).isEmpty());
  EXPECT_FALSE(menuStore(1).hasMenus());
  ed = openMenuEditor();
  // An emptied store reopens exactly like a fresh editor: two empty lines.
  EXPECT_EQ(ed->lines(), (QStringList{"", ""}));
}

TEST_F(MenusTest, ADesignMenuItemOpensTheCodeOfItsOwnFormsItem) {
  QStringList opened;
  // The hook records the active form's number and selected object name, so each entry shows which
  // record a click reached.
  designHooks().showCode = [&] {
    DesignWindow* current = project().FormActivo;
    opened << QString::number(current->number()) + ":" + current->NameObjet;
  };
  // The blank line under "&Tools" is a gap; Run and Stop still belong to Tools, so the second
  // menu's last action on form 1 is Stop.
  fillMenuStore(menuStore(1), {"&File    (mnuFile)", "...&Open    (mnuOpen)", "&Tools    (mnuTools)", "",
                               "...&Run    (mnuRun)", "...&Stop    (mnuStop)"});
  ArmarMenuForm(*w);
  DesignWindow* second = addForm();
  fillMenuStore(menuStore(2), {"&Go    (mnuGo)", "...&Back    (mnuBack)", "&View    (mnuView)", "...&Zoom    (mnuZoom)"});
  ArmarMenuForm(*second);

  // By the mouse: the title opens its menu, the item is clicked.
  for (DesignWindow* window : {w, second}) {
    project().FormActivo = window;
    QMenuBar* bar = window->menuBarWidget();
    QAction* later = bar->actions().at(1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, at(bar, later));
    QMenu* menu = later->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, at(menu, menu->actions().last()));
    // This trigger reaches the first item of the first menu (mnuOpen, then mnuBack), as the
    // expected list shows.
    window->mnuBar()->actions().first()->trigger();
  }
  EXPECT_EQ(opened, (QStringList{"1:mnuStop", "1:mnuOpen", "2:mnuZoom", "2:mnuBack"}));
}

TEST_F(MenusTest, DesignBarsShowTheirMenusAsTyped) {
  struct Case {
    const char* what;
    QStringList lines;
    QStringList bar;
  };
  const Case cases[] = {
      {"one menu", {"&File    (f)", "...&Open    (o)"}, {"&File: &Open"}},
      {"a gap in the first menu", {"F    (f)", "", "...a    (a)", "", "...b    (b)"}, {"F: a, b"}},
      {"a first menu without items", {"F    (f)", "G    (g)", "...a    (a)"}, {"F: ", "G: a"}},
      {"a later menu without items", {"F    (f)", "...a    (a)", "G    (g)"}, {"F: a", "G: "}},
      {"gaps between later menus", {"F    (f)", "G    (g)", "", "...a    (a)", "", "H    (h)", "...b    (b)"},
       {"F: ", "G: a", "H: b"}},
      {"titles keep their dots, items their own", {"F...    (f)", "......a...    (a)"}, {"F...: ...a..."}},
      {"items above the first title show nowhere", {"...x    (x)", "F    (f)", "...a    (a)"}, {"F: a"}},
      {"no title, no bar", {"", "...x    (x)"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fillMenuStore(menuStore(1), c.lines);
    ArmarMenuForm(*w);
    EXPECT_EQ(barOf(w), c.bar);
  }
  // The first menu's actions map to their records whatever stood above them.
  designHooks().showCode = [] {};
  // The store still holds {"", "...x"}: with no title, x keeps the first action, and triggering it
  // selects x.
  w->ItemMnuBar().at(0)->trigger();
  EXPECT_EQ(w->NameObjet, "x");
  fillMenuStore(menuStore(1), {"...x    (x)", "F    (f)", "...a    (a)"});
  ArmarMenuForm(*w);
  // With "F" below "...x", x stands above every title and gets no action, so the first action is
  // a.
  w->ItemMnuBar().at(0)->trigger();
  EXPECT_EQ(w->NameObjet, "a");
}

TEST_F(MenusTest, DesignMenusLeaveTheMainWindowsAccessKeys) {
  QMainWindow main;
  QMenu* file = main.menuBar()->addMenu("&File");
  file->addAction("New");
  auto* area = new QMdiArea;
  main.setCentralWidget(area);
  area->addSubWindow(w)->show();
  main.resize(900, 700);
  main.show();
  QApplication::setActiveWindow(&main);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  fillMenuStore(menuStore(1), {"&File    (f)", "...&Open    (o)", "&Edit    (e)"});
  ArmarMenuForm(*w);
  w->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), w);
  int mainOpened = 0;
  QObject::connect(file, &QMenu::aboutToShow, [&] { ++mainOpened; });
  // Each Alt+F opens the main window's File menu and never the design bar. Any open popup is
  // closed and focus reset, so every press starts the same way.
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
    EXPECT_FALSE(w->mnuBar()->isVisible());
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    w->setFocus();
  }
  EXPECT_EQ(mainOpened, 3);
  // The sub-window is removed and the form reparented so that main, destroyed at scope end, does
  // not take the fixture's form with it.
  area->removeSubWindow(w);
  w->setParent(nullptr);
}

// The editor opens on form 1 before the second form exists, and Ok must still go to form 1.
TEST_F(MenusTest, OkActsOnTheFormTheEditorWasOpenedFor) {
  MenuEditor* ed = openMenuEditor();
  DesignWindow* second = addForm();
  fillMenuStore(menuStore(2), {"&Go    (mnuGo)"});
  ArmarMenuForm(*second);
  click(ed, MenuListEditor::ExampleCmd);
  click(ed, MenuListEditor::OkCmd);
  // Example prefixes each name with the target form's name, here Form1.
  EXPECT_EQ(menuStore(1).MenuTops[1].Name, "Form1mnuFile");
  EXPECT_EQ(barOf(w).first(), "&File: &New, &Open, &Save, Save &As, -, &Exit");
  EXPECT_EQ(barOf(second), (QStringList{"&Go: "}));

  // Example on the second form: its own names, the lines that are not blank kept before it.
  ed = openMenuEditor();
  ASSERT_EQ(ed->target(), second);
  // Insert puts an empty row above "&Go"; clicking row 2 and SubMenu turns the last row into
  // "...".
  click(ed, MenuListEditor::InsertCmd);
  clickLine(ed, 2);
  click(ed, MenuListEditor::SubMenuCmd);
  click(ed, MenuListEditor::ExampleCmd);
  const QStringList lines = ed->lines();
  // Example keeps the lines that are not blank and drops the empty first row. So 16 = "&Go" and
  // "..." kept, thirteen example lines at rows 2 to 14, and the closing empty row 15.
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines.mid(0, 2), (QStringList{"&Go    (mnuGo)", "..."}));
  EXPECT_EQ(lines[2], "&File    (Form2mnuFile)");
  EXPECT_EQ(lines[14], "...&Select All    (Form2mnuSelectAll)");
  EXPECT_EQ(lines[15], "");

  // A form removed while its editor is open gets nothing, and the user is told.
  delete second;
  // Ok on a target deleted under the editor shows one message, leaves form 2's store as it was,
  // and still returns Ocupado to zero.
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(menuStore(2).MenuTops[1].Name, "mnuGo");
  EXPECT_EQ(project().Ocupado, 0);
}

TEST_F(MenusTest, AMenuEditWhoseCopyCannotBeWrittenOrReadBackChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(DesignControl*)> cause;
    std::function<void(DesignControl*)> mend;
    const char* reason;
  };
  // Each case spoils the snapshot copy and later mends it. The first does so by putting a
  // directory where the copy's file goes, the second by giving the button a caption the copy
  // cannot carry.
  const Case cases[] = {
      {"something that is no file where the copy goes",
       [](DesignControl*) {
         QFile::remove(snapshotPath());
         ASSERT_TRUE(QDir().mkpath(snapshotPath()));
       },
       [](DesignControl*) { QDir(snapshotPath()).removeRecursively(); }, "could not be saved"},
      {"a caption the copy cannot carry", [](DesignControl* c) { c->setCaption(QStringLiteral("Go \u2022 now")); },
       [](DesignControl* c) { c->setCaption(QStringLiteral("Go now")); }, "Form1Btn1: its String"},
  };
  const auto editTitle = [this](const char* title) {
    MenuEditor* ed = openMenuEditor();
    clickLine(ed, 0);
    type(ed, title, "mnuTitle");
    click(ed, MenuListEditor::OkCmd);
  };
  DesignControl* button = create(QStringLiteral("Button"), {40, 40});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fillMenuStore(menuStore(1), {"&File    (mnuTitle)", "...&Open    (mnuOpen)"});
    ArmarMenuForm(*w);
    const QStringList stored = menuStoreLines(menuStore(1));
    const QStringList bar = barOf(w);
    // Cleared so the test can see that the refused edit does not set it.
    project().Modified = false;
    const qsizetype seen = dialogs->messages().size();
    c.cause(button);

    editTitle("&Edit");
    ASSERT_EQ(dialogs->messages().size(), seen + 1);
    const std::string message = dialogs->messages().last().toStdString();
    EXPECT_TRUE(dialogs->messages().last().contains("The menu was not changed")) << message;
    EXPECT_TRUE(dialogs->messages().last().contains(c.reason)) << message;
    EXPECT_EQ(menuStoreLines(menuStore(1)), stored);
    EXPECT_EQ(barOf(w), bar);
    // The refused edit does not rebuild controls: the very same button object is still there.
    EXPECT_EQ(w->control(ControlKind::Button, 1), button);
    EXPECT_FALSE(project().Modified);
    EXPECT_EQ(project().Ocupado, 0);

    // Once the copy can be written and read back, the same edit goes through.
    c.mend(button);
    editTitle("&Edit");
    // No new message: the mended edit goes through silently.
    EXPECT_EQ(dialogs->messages().size(), seen + 1);
    EXPECT_EQ(barOf(w), (QStringList{"&Edit: &Open"}));
    EXPECT_TRUE(project().Modified);
    // A successful edit rebuilds the controls, so the button is fetched again for the next case.
    button = w->control(ControlKind::Button, 1);
  }
}
