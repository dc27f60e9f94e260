#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "code/procedures_bar.h"
#include "properties/grid_hooks.h"
#include "properties/property_grid_panel.h"
#include "designer/context_menu.h"
#include "workspace/toolboxes.h"
#include "workspace_fixture.h"

TEST_F(WorkspaceTest, MenuOpenHandlersNameTheCurrentForm) {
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
  w1->m_bDesignMode = true;
  main->mnuBloquear_Click();
  EXPECT_FALSE(w1->m_bDesignMode);
  EXPECT_TRUE(mark->isChecked());
  EXPECT_TRUE(popMark->isChecked());

  // A new form starts locked too; unlock it by a tool pick, then switch back to Form1.
  main->BtnBarMenu_Click(0);
  main->BtnObjet_Click(0);
  EXPECT_TRUE(form(2)->m_bDesignMode);
  EXPECT_FALSE(mark->isChecked());
  selectEntry(QStringLiteral("Form1 ()"));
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
  const QList<std::pair<int, QString>> cases = {{0, "Button"},         {3, "Label"},         {14, "FileStream"},
                                                {15, "TransparentFrame"}, {19, "PopUpMenu"}, {11, "Time"}};
  for (const auto& [index, kind] : cases) {
    s().AccionProject = accion::App;
    form(1)->m_bDesignMode = false;
    main->BtnObjet_Click(index);
    EXPECT_EQ(form(1)->Objeto, kind) << index;
    EXPECT_TRUE(form(1)->m_bDesignMode) << index;
    EXPECT_TRUE(s().AccionProject.isEmpty()) << index;
  }
  s().AccionProject = accion::App;
  main->BtnObjet_Click(17);
  EXPECT_EQ(form(1)->Objeto, "Form");
  EXPECT_EQ(form(1)->NameObjet, "Form");
  EXPECT_EQ(s().AccionProject, accion::App);

  main->BtnObjet_Click(9);
  EXPECT_EQ(s().FormCount, 2);
  EXPECT_EQ(form(2)->Objeto, "Form");
  EXPECT_TRUE(main->BtnObjet(15)->isEnabled());
}

TEST_F(WorkspaceTest, ObjectBarPicksSetTheKind) {
  ObjectBar* bar = main->objectBar();
  ASSERT_NE(bar, nullptr);
  const QList<std::pair<int, QString>> cases = {{1, "Button"}, {18, "FileStream"}, {12, "TransparentFrame"},
                                                {19, "PopUpMenu"}, {15, "Time"}};
  for (const auto& [index, kind] : cases) {
    bar->BtnObjet_Click(index);
    EXPECT_EQ(form(1)->Objeto, kind) << index;
  }
  form(1)->IndexObjet = 3;
  bar->BtnObjet_Click(10);
  EXPECT_EQ(form(1)->Objeto, "");
  EXPECT_EQ(form(1)->NameObjet, "Form");
  EXPECT_EQ(form(1)->IndexObjet, 0);
  EXPECT_TRUE(s().AccionProject.isEmpty());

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
  for (const Case c : {Case{false, true, false, true}, Case{true, false, true, true}, Case{true, true, true, false}}) {
    SCOPED_TRACE(std::to_string(c.present) + std::to_string(c.viewer));
    QFile::remove(chm);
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
  main->mnuIReg_Click();
  ASSERT_EQ(dialogs->calls.size(), 1);
  EXPECT_TRUE(dialogs->calls[0].text.contains(QStringLiteral(TARVELLE_VERSION)));
}

TEST_F(WorkspaceTest, GridRenamesReachTheProceduresBarAndItsCloseBoxHidesThePanel) {
  ProceduresBar* bar = proceduresBar(1);
  ASSERT_NE(bar, nullptr);
  QPushButton* button = bar->loadButton(1, "Form1", "Form");
  gridHooks().setProceduresButtonTip(1, "form", "Main");
  gridHooks().setProceduresCaption(1, "Main  Procedures");
  EXPECT_EQ(button->toolTip(), "Main");
  EXPECT_EQ(bar->caption(), "Main  Procedures");

  main->show();
  ASSERT_FALSE(main->Picture1()->isHidden());
  emit main->gridPanel()->closeRequested();
  EXPECT_TRUE(main->Picture1()->isHidden());
}

// A form holds at most one transparent frame: the tool follows the form that is current.
TEST_F(WorkspaceTest, TransparentFrameToolFollowsTheCurrentForm) {
  main->show();
  main->BtnObjet_Click(15);
  QWidget* surface = form(1)->surface();
  QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(60, 60));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(60, 60));
  ASSERT_GE(form(1)->ubound(ControlKind::TransparentFrame), 1);
  EXPECT_FALSE(main->BtnObjet(15)->isEnabled());

  const QList<std::pair<const char*, bool>> steps = {{"add", true}, {"Form1 ()", false}, {"Form2 ()", true}};
  for (const auto& [step, enabled] : steps) {
    if (QString::fromLatin1(step) == "add") {
      main->BtnObjet_Click(9);
    } else {
      selectEntry(QString::fromLatin1(step));
      main->BtnBarMenu_Click(1);
    }
    EXPECT_EQ(main->BtnObjet(15)->isEnabled(), enabled) << step;
  }
}
