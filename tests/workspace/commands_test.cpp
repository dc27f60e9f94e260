/*
 * Tests of the main window's commands, run through the WorkspaceTest fixture. The fixture supplies
 * the main window, form(n), the shared project state s(), a fake shell and dialogs, and helpers
 * such as selectEntry and placeTransparentFrame. Each test calls click handlers directly or sends
 * mouse events with QTest, then checks menu texts, check marks, toolbox buttons and the design
 * window's fields. Order matters: an entry picked with selectEntry is only shown once
 * BtnBarMenu_Click(1) runs, and handlers that act on the current window act on whichever form was
 * made current last.
 */
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <functional>
#include <QTest>

#include "code/procedures_bar.h"
#include "properties/grid_hooks.h"
#include "properties/property_grid_panel.h"
#include "designer/context_menu.h"
#include "designer/design_hooks.h"
#include "workspace/project_files.h"
#include "workspace/project_open.h"
#include "platform/screen_metrics.h"
#include "workspace/toolboxes.h"
#include "workspace_fixture.h"

TEST_F(WorkspaceTest, MenuOpenHandlersNameTheCurrentForm) {
  // Adding a form makes Form2 current, so the File and Project handlers, which set their item
  // texts each time they open, name Form2 rather than Form1.
  main->BtnBarMenu_Click(0);
  main->mnuFile_Click();
  EXPECT_EQ(main->menus().mnuSaveForm->text(), "Sa&ve Form2");
  EXPECT_EQ(main->menus().mnuSaveFormAs->text(), "Sav&e Form2 As...");
  EXPECT_EQ(main->menus().mnuSave->text(), "&Save Project");
  EXPECT_TRUE(main->menus().mnuSave->isEnabled());
  main->mnuProject_Click();
  EXPECT_EQ(main->menus().mnuRemove->text(), "Remove Form2 from project");

  main->mnuView_Click();
  EXPECT_TRUE(main->menus().mnuPropiedades->isChecked());
  EXPECT_TRUE(main->menus().mnuBckMk->isChecked());
  EXPECT_TRUE(main->menus().mnuObjectBar->isChecked());
  // After the three toggles all view items are unchecked, and the object bar is destroyed, not
  // merely hidden: objectBar() returns nullptr until the next toggle builds a new one at y 0.
  main->mnuBckMk_Click();
  main->mnuObjectBar_Click();
  main->mnuPropiedades_Click();
  main->mnuView_Click();
  EXPECT_FALSE(main->menus().mnuPropiedades->isChecked());
  EXPECT_FALSE(main->menus().mnuBckMk->isChecked());
  EXPECT_FALSE(main->menus().mnuObjectBar->isChecked());
  EXPECT_EQ(main->objectBar(), nullptr);
  main->mnuObjectBar_Click();
  ASSERT_NE(main->objectBar(), nullptr);
  EXPECT_EQ(main->objectBar()->y(), 0);
}

TEST_F(WorkspaceTest, LockMarksFollowTheCurrentWindow) {
  DesignWindow* w1 = form(1);
  QAction* mark = main->menus().mnuBloquear;
  QAction* popMark = DesignContextMenu::instance().popBloquear;
  // Design mode is set first so that Lock visibly clears it; both the menu mark and the context
  // menu's mark show the inverse of the window's design mode.
  w1->m_bDesignMode = true;
  main->mnuBloquear_Click();
  EXPECT_FALSE(w1->m_bDesignMode);
  EXPECT_TRUE(mark->isChecked());
  EXPECT_TRUE(popMark->isChecked());

  // A new form starts locked too; unlock it by a tool pick, then switch back to Form1.
  main->BtnBarMenu_Click(0);
  // Tool 0 arms Button on the new Form2, which turns its design mode back on and so clears the
  // shared mark.
  main->BtnObjet_Click(0);
  EXPECT_TRUE(form(2)->m_bDesignMode);
  EXPECT_FALSE(mark->isChecked());
  selectEntry(QStringLiteral("Form1 ()"));
  // Showing Form1 again makes the mark read Form1's own state, which is still locked.
  main->BtnBarMenu_Click(1);
  EXPECT_TRUE(mark->isChecked());

  // The toolbar's Lock button toggles the current window's own state.
  main->BtnMenu_Click(7);
  EXPECT_TRUE(w1->m_bDesignMode);
  EXPECT_FALSE(mark->isChecked());
  EXPECT_FALSE(popMark->isChecked());
  EXPECT_EQ(s().OptionValueByCode, 0);
}

TEST_F(WorkspaceTest, MainToolboxPicksSetTheKind) {
  // Each pair maps a main-toolbox index to the kind it writes to Objeto; for example, index 14
  // writes "FileStream".
  const QList<std::pair<int, QString>> cases = {{0, "Button"},         {3, "Label"},         {14, "FileStream"},
                                                {15, "TransparentFrame"}, {19, "PopUpMenu"}, {11, "Time"}};
  for (const auto& [index, kind] : cases) {
    // AccionProject and design mode are reset before each pick, so the checks below prove that the
    // pick itself clears the one and sets the other.
    s().AccionProject = accion::App;
    form(1)->m_bDesignMode = false;
    main->BtnObjet_Click(index);
    EXPECT_EQ(form(1)->Objeto, kind) << index;
    EXPECT_TRUE(form(1)->m_bDesignMode) << index;
    EXPECT_TRUE(s().AccionProject.isEmpty()) << index;
  }
  s().AccionProject = accion::App;
  // Index 17 is the Cursor: it writes "Form" to both Objeto and NameObjet and, unlike a tool,
  // leaves AccionProject as it was.
  main->BtnObjet_Click(17);
  EXPECT_EQ(form(1)->Objeto, "Form");
  EXPECT_EQ(form(1)->NameObjet, "Form");
  EXPECT_EQ(s().AccionProject, accion::App);

  // Index 9 adds a form; Form2 has no transparent frame yet, so the TransparentFrame tool (main
  // index 15) is enabled.
  main->BtnObjet_Click(9);
  EXPECT_EQ(s().FormCount, 2);
  EXPECT_EQ(form(2)->Objeto, "Form");
  EXPECT_TRUE(main->BtnObjet(15)->isEnabled());
}

TEST_F(WorkspaceTest, ObjectBarPicksSetTheKind) {
  ObjectBar* bar = main->objectBar();
  ASSERT_NE(bar, nullptr);
  // The floating bar numbers its tools differently: Button is 1 here but 0 in the main toolbox,
  // and TransparentFrame is 12 here but 15 there.
  const QList<std::pair<int, QString>> cases = {{1, "Button"}, {18, "FileStream"}, {12, "TransparentFrame"},
                                                {19, "PopUpMenu"}, {15, "Time"}};
  for (const auto& [index, kind] : cases) {
    bar->BtnObjet_Click(index);
    EXPECT_EQ(form(1)->Objeto, kind) << index;
  }
  // IndexObjet is set to 3 beforehand so that the reset to 0 is visible. The floating Cursor (10)
  // empties Objeto, whereas the main toolbox's Cursor writes "Form".
  form(1)->IndexObjet = 3;
  bar->BtnObjet_Click(10);
  EXPECT_EQ(form(1)->Objeto, "");
  EXPECT_EQ(form(1)->NameObjet, "Form");
  EXPECT_EQ(form(1)->IndexObjet, 0);
  EXPECT_TRUE(s().AccionProject.isEmpty());

  // Floating index 0 is Add New Form.
  bar->BtnObjet_Click(0);
  EXPECT_EQ(s().FormCount, 2);
  EXPECT_EQ(form(2)->Objeto, "Form");
  EXPECT_TRUE(form(2)->m_bDesignMode);
}

// Help opens the program folder's help file; when there is none, or nothing to show it
// with, the user is told so, not only the standard error stream.
TEST_F(WorkspaceTest, HelpOpensTheHelpFileOfTheProgramFolderOrSaysWhyNot) {
  const QString chm = file(QStringLiteral("Tarvelle.chm"));
  struct Case { bool present; bool viewer; bool opened; bool told; };
  // The fields are present, viewer, opened and told. With no file, nothing is opened and the user
  // is told. With a file but a failing viewer, the open is tried and the user is told. With both,
  // the file opens without a message.
  for (const Case c : {Case{false, true, false, true}, Case{true, false, true, true}, Case{true, true, true, false}}) {
    SCOPED_TRACE(std::to_string(c.present) + std::to_string(c.viewer));
    QFile::remove(chm);
    // The content only has to make the file exist.
    if (c.present) writeFile(QStringLiteral("Tarvelle.chm"), "ITSF");
    shell->opened.clear();
    shell->succeed = c.viewer;
    dialogs->calls.clear();
    main->mnuTQHelp_Click();
    EXPECT_EQ(shell->opened, c.opened ? QStringList{chm} : QStringList{});
    ASSERT_EQ(dialogs->messages().size(), c.told ? 1 : 0);
    if (c.told) {
      EXPECT_TRUE(dialogs->messages()[0].contains("Tarvelle.chm"));
      EXPECT_TRUE(dialogs->messages()[0].contains(QDir::toNativeSeparators(programFolder())));
    }
  }
  dialogs->calls.clear();
  // The registration item shows a single dialog whose text carries the build's version string.
  main->mnuIReg_Click();
  ASSERT_EQ(dialogs->calls.size(), 1);
  EXPECT_TRUE(dialogs->calls[0].text.contains(QStringLiteral(TARVELLE_VERSION)));
}

TEST_F(WorkspaceTest, GridRenamesReachTheProceduresBarAndItsCloseBoxHidesThePanel) {
  ProceduresBar* bar = proceduresBar(1);
  ASSERT_NE(bar, nullptr);
  QPushButton* button = bar->AddButtons("Form1", "Form1");
  // The rename reaches the button added above, whose tooltip becomes the new name, and the caption
  // call sets the bar's title.
  gridHooks().objectRenamed(1, "form", "Main");
  gridHooks().setProceduresCaption(1, "Main  Procedures");
  EXPECT_EQ(button->toolTip(), "Main");
  EXPECT_EQ(bar->caption(), "Main  Procedures");

  // The window is shown first so that Picture1 starts visible; the grid's close request must then
  // hide it.
  main->show();
  ASSERT_FALSE(main->Picture1()->isHidden());
  emit main->gridPanel()->closeRequested();
  EXPECT_TRUE(main->Picture1()->isHidden());
}

// A form holds at most one transparent frame: the tools of both toolboxes follow the form
// that is current.
TEST_F(WorkspaceTest, TransparentFrameToolFollowsTheCurrentForm) {
  main->show();
  ObjectBar* bar = main->objectBar();
  // Both toolboxes must agree on the TransparentFrame tool (main 15, bar 12); the lambda checks
  // that and returns the shared state.
  const auto toolsEnabled = [&] {
    EXPECT_EQ(main->BtnObjet(15)->isEnabled(), bar->BtnObjet(12)->isEnabled());
    return main->BtnObjet(15)->isEnabled();
  };
  placeTransparentFrame();
  ASSERT_GE(form(1)->ubound(ControlKind::TransparentFrame), 1);
  EXPECT_FALSE(toolsEnabled());

  // The expected states are: a new form has no frame (on); Form1 has one (off); switching every
  // button off and on must not re-enable it; a rebuilt bar must take over the state; Form2 is on
  // again.
  const QList<std::pair<const char*, bool>> steps = {
      {"add", true}, {"Form1 ()", false}, {"buttons on", false}, {"new bar", false}, {"Form2 ()", true}};
  for (const auto& [step, enabled] : steps) {
    const QString what = QString::fromLatin1(step);
    if (what == "add") {
      main->BtnObjet_Click(9);
    } else if (what == "buttons on") {
      HabilitarBotones(false);
      HabilitarBotones(true);
    } else if (what == "new bar") {
      // Toggling twice destroys and rebuilds the bar, so the pointer is fetched again; the old one
      // no longer points at a live bar.
      main->mnuObjectBar_Click();
      main->mnuObjectBar_Click();
      bar = main->objectBar();
    } else {
      selectEntry(what);
      main->BtnBarMenu_Click(1);
    }
    EXPECT_EQ(toolsEnabled(), enabled) << step;
  }
}

// A form shown anew, by a switch or an open, starts with the toolbar's Copy and Paste off
// while it has its transparent frame, as placing the frame left them.
TEST_F(WorkspaceTest, CopyAndPasteStartOffOnAFormWithItsFrame) {
  main->show();
  const auto copyPaste = [&] {
    // Toolbar buttons 4 and 5 are Copy and Paste; the lambda requires them to match and returns
    // their state.
    EXPECT_EQ(main->BtnMenu(4)->isEnabled(), main->BtnMenu(5)->isEnabled());
    return main->BtnMenu(4)->isEnabled();
  };
  placeTransparentFrame();
  QWidget* surface = form(1)->surface();
  ASSERT_FALSE(copyPaste());
  // Placing the frame left Copy and Paste off; a click on bare surface at (300, 250) turns them
  // on, which sets up the later checks that a fresh show turns them off again.
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(300, 250));
  ASSERT_TRUE(copyPaste());

  main->BtnObjet_Click(9);
  EXPECT_TRUE(copyPaste()) << "a new form";
  selectEntry("Form1 ()");
  main->BtnBarMenu_Click(1);
  EXPECT_FALSE(copyPaste()) << "back to the form with the frame";
  selectEntry("Form2 ()");
  main->BtnBarMenu_Click(1);
  EXPECT_TRUE(copyPaste()) << "a form without one";

  // Both forms get file paths before the project is saved, then the project is reopened, so the
  // last check covers a form shown by an open.
  s().FormRecs[1].FilePath = file(QStringLiteral("Framed1.ftq"));
  s().FormRecs[2].FilePath = file(QStringLiteral("Framed2.ftq"));
  ASSERT_TRUE(GuardarProyecto(file(QStringLiteral("Framed.tqp"))));
  ASSERT_TRUE(openProjectFile(file(QStringLiteral("Framed.tqp"))));
  ASSERT_EQ(s().FormActivo.data(), form(1));
  EXPECT_FALSE(copyPaste()) << "opened";
}

// The form-file reader and the clipboard reach the procedures bar of the main window.
TEST_F(WorkspaceTest, DesignHooksAddAndRemoveProceduresButtons) {
  ProceduresBar* bar = proceduresBar(1);
  designHooks().addProceduresButton("", "Form1Btn2", "Button2", 1);
  // The duplicate add must not create a second button: with the menu item button, ubound stays 2.
  designHooks().addProceduresButton("", "Form1Btn2", "Button2", 1);
  designHooks().addMenuItemButton("mnuFile", 1);
  EXPECT_GE(bar->findButton("Button2"), 1);
  EXPECT_GE(bar->findButton("Item", "mnuFile"), 1);
  EXPECT_EQ(bar->ubound(), 2);
  designHooks().removeProceduresButton(1, "Button2", {});
  EXPECT_EQ(bar->findButton("Button2"), -1);
}

// Every command that drops the selection takes the handles and the control that Delete
// and Copy act on with it.
TEST_F(WorkspaceTest, EveryCommandThatDropsTheSelectionTakesTheHandlesAlong) {
  main->show();
  // Each command must clear the selection, the handles, the handle target and the drag control
  // together.
  const QList<std::pair<const char*, std::function<void()>>> commands = {
      {"Menu", [&] { main->BtnObjet_Click(8); }},
      {"Cursor", [&] { main->BtnObjet_Click(17); }},
      {"Add New Form", [&] { main->BtnObjet_Click(9); }},
      {"floating Cursor", [&] { main->objectBar()->BtnObjet_Click(10); }},
      {"floating Add New Form", [&] { main->objectBar()->BtnObjet_Click(0); }},
      {"selector's form entry", [&] { main->gridPanel()->SeleccionarObjetoCombo("Form1   (Form)"); }}};
  main->BtnObjet_Click(0);
  QWidget* surface = form(1)->surface();
  // With Button armed, a press and release at (60, 60) places a control and selects it.
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(60, 60));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(60, 60));
  DesignControl* button = form(1)->ControlSel;
  ASSERT_NE(button, nullptr);
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    // Form1 is shown again each round, because the add-form commands leave another form current.
    selectEntry("Form1 ()");
    main->BtnBarMenu_Click(1);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // The release goes to the form at the same screen point as the press, mapped into the form's
    // coordinates; this selects the control, shows its handles and makes it the drag control.
    QTest::mouseRelease(form(1), Qt::LeftButton, {}, form(1)->mapFromGlobal(button->mapToGlobal(QPoint(5, 5))));
    ASSERT_TRUE(form(1)->handlesVisible());
    ASSERT_EQ(form(1)->dragControl(), button);
    command();
    EXPECT_EQ(form(1)->ControlSel, nullptr);
    EXPECT_EQ(form(1)->NameObjet, "Form");
    EXPECT_FALSE(form(1)->handlesVisible());
    EXPECT_EQ(form(1)->handleTarget(), nullptr);
    EXPECT_EQ(form(1)->dragControl(), nullptr);
  }
}

// Both toolboxes always show the armed tool pressed, and the pointer once nothing is armed.
TEST_F(WorkspaceTest, TheToolboxesShowTheArmedTool) {
  main->show();
  ObjectBar* bar = main->objectBar();
  // The lambda collects the tooltips of the pressed buttons in both toolboxes; the floating bar
  // has 20 tools.
  const auto pressed = [&] {
    QStringList out;
    for (int i = 0; i < main->btnObjetCount(); ++i)
      if (main->BtnObjet(i)->isChecked()) out << "main:" + main->BtnObjet(i)->toolTip();
    for (int i = 0; i < 20; ++i)
      if (bar->BtnObjet(i)->isChecked()) out << "bar:" + bar->BtnObjet(i)->toolTip();
    return out;
  };
  const QStringList pointer{"main:Cursor", "bar:Cursor"};
  EXPECT_EQ(pressed(), pointer);
  QWidget* surface = form(1)->surface();
  const auto click = [](QWidget* at, QPoint p) {
    QTest::mousePress(at, Qt::LeftButton, {}, p);
    QTest::mouseRelease(at, Qt::LeftButton, {}, p);
  };
  main->BtnObjet_Click(0);
  EXPECT_EQ(pressed(), (QStringList{"main:Button", "bar:Button"}));
  click(surface, {60, 60});
  EXPECT_EQ(pressed(), pointer) << "placing the control disarms the tool";
  DesignControl* button = form(1)->ControlSel;
  bar->BtnObjet_Click(2);
  EXPECT_EQ(pressed(), (QStringList{"main:Label", "bar:Label"}));
  // A press and release on an existing control selects it but leaves Label armed.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(form(1), Qt::LeftButton, {}, form(1)->mapFromGlobal(button->mapToGlobal(QPoint(5, 5))));
  EXPECT_EQ(form(1)->Objeto, "Label") << "a click on a control keeps the tool";
  EXPECT_EQ(pressed(), (QStringList{"main:Label", "bar:Label"}));
  main->BtnObjet_Click(9);
  EXPECT_EQ(pressed(), pointer) << "a new form has nothing armed";
  selectEntry("Form1 ()");
  main->BtnBarMenu_Click(1);
  EXPECT_EQ(pressed(), (QStringList{"main:Label", "bar:Label"})) << "the tool belongs to its window";
  // Objeto is set directly to arm the frame tool without going through a toolbox.
  form(1)->Objeto = "TransparentFrame";
  click(surface, {200, 200});
  click(surface, {250, 200});
  ASSERT_GE(form(1)->ubound(ControlKind::TransparentFrame), 1);
  // A second frame is refused, since the form already holds one, and the refusal disarms the tool.
  form(1)->Objeto = "TransparentFrame";
  click(surface, {300, 200});
  EXPECT_EQ(pressed(), pointer) << "a refused frame disarms";
  main->BtnObjet_Click(17);
  EXPECT_EQ(pressed(), pointer);
}

// The Project menu names the current form; its Remove removes that form, whichever entry
// of the forms list was clicked last.
TEST_F(WorkspaceTest, RemoveFromTheProjectMenuRemovesTheFormItNames) {
  main->BtnBarMenu_Click(0);
  main->show();
  QListWidget* list = main->ListaFrms();
  // Clicking Form1's row only moves the list's current row; Form2 stays the current form, so
  // Remove names and removes Form2.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  ASSERT_EQ(list->currentRow(), 0);
  main->mnuProject_Click();
  ASSERT_EQ(main->menus().mnuRemove->text(), "Remove Form2 from project");
  dialogs->pushAnswer(Dialogs::Answer::Yes);
  main->menus().mnuRemove->trigger();
  ASSERT_FALSE(dialogs->messages().isEmpty());
  EXPECT_EQ(dialogs->messages().last(), "Delete Form2?");
  EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
  EXPECT_NE(s().FormRecs[1].Removed, 1);
}

// The floating toolbox's two rows of ten, with a gap after the first column.
TEST_F(WorkspaceTest, ObjectBarSetsItsFirstColumnApart) {
  ObjectBar* bar = main->objectBar();
  ASSERT_NE(bar, nullptr);
  struct Case { int index; int left; int top; };
  // Twips positions: the first column is at 0, the second at 600, and each later column adds 480,
  // so column nine is at 600 + 8 × 480 = 4440. The second row's top is 370; in that row, index 19
  // sits in the third column and index 18 in the last.
  for (const Case c : {Case{0, 0, 0}, Case{1, 600, 0}, Case{2, 1080, 0}, Case{9, 4440, 0}, Case{10, 0, 370},
                       Case{11, 600, 370}, Case{19, 1080, 370}, Case{18, 4440, 370}}) {
    EXPECT_EQ(bar->BtnObjet(c.index)->pos(),
              QPoint(ScreenMetrics::twipsToPixelsX(c.left), ScreenMetrics::twipsToPixelsY(c.top)))
        << c.index;
  }
  EXPECT_EQ(bar->widget()->size(), QSize(ScreenMetrics::twipsToPixelsX(4950), ScreenMetrics::twipsToPixelsY(765)));
}
