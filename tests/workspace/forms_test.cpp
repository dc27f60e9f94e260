#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <QLineEdit>
#include <QComboBox>
#include <QTest>
#include "designer/user_names.h"
#include "formfile/form_writer.h"
#include "code/procedures_bar.h"
#include "project/grid_services.h"
#include "properties/property_grid_panel.h"
#include "workspace/main_form_dialog.h"
#include "workspace/project_files.h"
#include "workspace/project_lifecycle.h"
#include "workspace/toolboxes.h"
#include "workspace_fixture.h"

using Answer = Dialogs::Answer;

TEST_F(WorkspaceTest, AddingAFormMakesItCurrent) {
  main->BtnBarMenu_Click(0);
  EXPECT_EQ(s().FormCount, 2);
  EXPECT_EQ(s().FormActivo.data(), form(2));
  EXPECT_TRUE(shown(form(2)));
  EXPECT_FALSE(shown(form(1)));
  EXPECT_TRUE(s().FrmBarras[1]->isHidden());
  EXPECT_EQ(s().FrmBarras[2]->caption(), "Form2 Procedures");
  EXPECT_FALSE(s().FrmBarras[2]->isHidden());
  EXPECT_EQ(listTexts(), (QStringList{"Form1 ()", "Form2 ()"}));
  EXPECT_TRUE(list()->item(1)->isSelected());
  EXPECT_EQ(s().FormRecs[2].Name, "Form2");
  EXPECT_EQ(s().FormRecs[2].Width, 400);
  EXPECT_EQ(s().FormRecs[2].Height, 340);
}

TEST_F(WorkspaceTest, ProjectAddNewFormAddsAForm) {
  main->menus().mnuAddFrm->trigger();
  EXPECT_EQ(s().FormCount, 2);
  EXPECT_EQ(s().FormActivo.data(), form(2));
}

TEST_F(WorkspaceTest, ShowSelectedFormSwitches) {
  main->BtnBarMenu_Click(0);
  selectEntry(QStringLiteral("Form1 ()"));
  main->BtnBarMenu_Click(1);
  EXPECT_EQ(s().FormActivo.data(), form(1));
  EXPECT_TRUE(shown(form(1)));
  EXPECT_FALSE(shown(form(2)));
  EXPECT_FALSE(s().FrmBarras[1]->isHidden());
  EXPECT_TRUE(s().FrmBarras[2]->isHidden());

  // No entry selected: nothing is current and the container hides.
  list()->clearSelection();
  main->BtnBarMenu_Click(1);
  EXPECT_EQ(s().FormActivo.data(), nullptr);
  EXPECT_FALSE(shown(form(1)));
  EXPECT_TRUE(ContainerWindow::instance(false)->isHidden());
}

TEST_F(WorkspaceTest, RemovingAskAndNoKeepsTheForm) {
  dialogs->pushAnswer(Answer::No);
  main->BtnBarMenu_Click(2);
  EXPECT_EQ(dialogs->messages(), QStringList{"Delete Form1?"});
  EXPECT_EQ(dialogs->calls[0].buttons, Dialogs::Buttons::YesNo);
  EXPECT_EQ(s().FormRecs[1].Removed, 0);
  EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
}

TEST_F(WorkspaceTest, RemovingTheCurrentFormMovesTheMainForm) {
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  selectEntry(QStringLiteral("Form1 ()"));
  main->BtnBarMenu_Click(1);
  fillMenuStore(menuStore(1), {"&File    (mnuFile)"});
  rebuildUserNames();
  ASSERT_TRUE(userNameInUse("mnuFile"));
  dialogs->pushAnswer(Answer::Yes);
  main->BtnBarMenu_Click(2);

  EXPECT_EQ(s().FormRecs[1].Removed, 1);
  EXPECT_FALSE(userNameInUse("mnuFile")) << "a removed form's item names are free";
  EXPECT_EQ(form(1), nullptr);
  EXPECT_EQ(s().FrmBarras[1].data(), nullptr);
  EXPECT_EQ(s().FormActivo.data(), nullptr);
  EXPECT_EQ(s().FormCount, 3);
  EXPECT_EQ(listTexts(), (QStringList{"Form2 ()", "Form3 ()"}));
  EXPECT_EQ(s().MainForm, "Form2 ()");

  // With no current form the Save items are off; showing another form brings one back.
  main->mnuFile_Click();
  EXPECT_FALSE(main->menus().mnuSaveForm->isEnabled());
  selectEntry(QStringLiteral("Form3 ()"));
  main->BtnBarMenu_Click(1);
  EXPECT_EQ(s().FormActivo.data(), form(3));
  main->BtnBarMenu_Click(0);
  EXPECT_EQ(s().FormCount, 4);
}

// A new project names its main form before the form has a file; once saved, the entry
// carries the file's name, and removing that form must still move the main form on.
TEST_F(WorkspaceTest, RemovingASavedMainFormMovesTheMainForm) {
  main->BtnBarMenu_Click(0);
  dialogs->push(file(QStringLiteral("One.ftq")));
  dialogs->push(file(QStringLiteral("Two.ftq")));
  setProjectPath(file(QStringLiteral("Both.tqp")));
  ASSERT_TRUE(GuardarProyecto(s().ArchivoProyecto));
  ASSERT_EQ(listTexts(), (QStringList{"Form1 (One.ftq)", "Form2 (Two.ftq)"}));
  ASSERT_TRUE(mainFormIs(QStringLiteral("Form1")));

  selectEntry(QStringLiteral("Form1 (One.ftq)"));
  dialogs->pushAnswer(Answer::Yes);
  QTest::mouseClick(main->formsBar()->BtnBarMenu(2), Qt::LeftButton);
  ASSERT_EQ(s().FormRecs[1].Removed, 1);
  EXPECT_EQ(s().MainForm, "Form2 (Two.ftq)");
}

TEST_F(WorkspaceTest, RemovingAnotherFormShowsTheCurrentOneAgain) {
  main->BtnBarMenu_Click(0);
  selectEntry(QStringLiteral("Form1 ()"));
  dialogs->pushAnswer(Answer::Yes);
  main->BtnBarMenu_Click(2);
  EXPECT_EQ(s().FormActivo.data(), form(2));
  EXPECT_TRUE(shown(form(2)));
  EXPECT_FALSE(ContainerWindow::instance(false)->isHidden());
  EXPECT_EQ(ContainerWindow::instance(false)->y(), 0);
}

TEST_F(WorkspaceTest, RemovingTheLastFormStartsAfreshFormOne) {
  s().EventCode.set(QStringLiteral("Form1.OnClick"), QStringLiteral("ShowMessage \"old\""));
  s().FormRecs[1].Hint = QStringLiteral("old hint");
  dialogs->pushAnswer(Answer::Yes);
  main->BtnBarMenu_Click(2);
  EXPECT_EQ(s().FormCount, 0);
  EXPECT_TRUE(listTexts().isEmpty());
  EXPECT_EQ(ContainerWindow::instance(false), nullptr);

  main->BtnBarMenu_Click(0);
  EXPECT_EQ(s().FormCount, 1);
  EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
  EXPECT_EQ(s().FormActivo.data(), form(1));
  EXPECT_EQ(s().FormRecs[1].Removed, 0);
  EXPECT_TRUE(s().FormRecs[1].Hint.isEmpty());
  EXPECT_EQ(s().EventCode.value(QStringLiteral("Form1.OnClick"), QStringLiteral("missing")), "");
  EXPECT_EQ(s().MainForm, "Form1 ()");
}

// Every add-form command brings a project without forms back to a fresh Form1, whether
// the container went with the last form or was left standing empty.
TEST_F(WorkspaceTest, EveryAddCommandStartsAgainFromNoForms) {
  const QList<std::pair<const char*, std::function<void()>>> commands = {
      {"forms bar", [&] { main->BtnBarMenu_Click(0); }},
      {"Project menu", [&] { main->menus().mnuAddFrm->trigger(); }},
      {"main toolbox", [&] { main->BtnObjet_Click(9); }},
      {"floating toolbox", [&] { main->objectBar()->BtnObjet_Click(0); }}};
  for (const bool keepContainer : {false, true}) {
    for (const auto& [name, add] : commands) {
      SCOPED_TRACE(std::string(name) + (keepContainer ? ", container kept" : ""));
      if (keepContainer) {
        unloadAllForms();
        s().FormActivo = nullptr;
        s().FormCount = 0;
        s().resizeForms(0);
        list()->clear();
      } else {
        selectEntry(listTexts().value(0));
        dialogs->pushAnswer(Answer::Yes);
        main->BtnBarMenu_Click(2);
        ASSERT_EQ(ContainerWindow::instance(false), nullptr);
      }
      add();
      EXPECT_EQ(s().FormCount, 1);
      EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
      ASSERT_NE(form(1), nullptr);
      EXPECT_EQ(s().FormActivo.data(), form(1));
      EXPECT_TRUE(shown(form(1)));
      EXPECT_FALSE(ContainerWindow::instance(false)->isHidden());
    }
  }
}

TEST_F(WorkspaceTest, MainFormDialogPicksTheStartForm) {
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(3);
  MainFormDialog* dialog = MainFormDialog::current();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->List1()->count(), 2);
  EXPECT_EQ(dialog->List1()->currentRow(), 0);
  EXPECT_EQ(dialog->Text1()->text(), "Form1 ()");

  dialog->List1()->setCurrentRow(1);
  dialog->List1_Click();
  EXPECT_EQ(dialog->Text1()->text(), "Form2 ()");
  dialog->Command2_Click();
  EXPECT_EQ(s().MainForm, "Form1 ()");

  dialog = MainFormDialog::showDialog(main.get());
  dialog->List1()->setCurrentRow(1);
  dialog->List1_Click();
  dialog->Command1_Click();
  EXPECT_EQ(s().MainForm, "Form2 ()");
}

// The dialog stays open while forms come and go: it offers only forms of the project.
TEST_F(WorkspaceTest, MainFormDialogFollowsTheFormsList) {
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(3);
  MainFormDialog* dialog = MainFormDialog::current();
  ASSERT_NE(dialog, nullptr);
  selectEntry(QStringLiteral("Form2 ()"));
  dialogs->pushAnswer(Answer::Yes);
  main->BtnBarMenu_Click(2);
  ASSERT_EQ(MainFormDialog::current(), dialog);
  QStringList offered;
  for (int i = 0; i < dialog->List1()->count(); ++i) offered << dialog->List1()->item(i)->text();
  EXPECT_EQ(offered, QStringList({"Form1 ()", "Form3 ()"}));
  EXPECT_EQ(dialog->Text1()->text(), "Form1 ()");

  // The main form itself removed: the dialog names the form that takes its place.
  selectEntry(QStringLiteral("Form1 ()"));
  dialogs->pushAnswer(Answer::Yes);
  main->BtnBarMenu_Click(2);
  EXPECT_EQ(dialog->Text1()->text(), "Form3 ()");
  dialog->Command1_Click();
  EXPECT_EQ(s().MainForm, "Form3 ()");

  dialog = MainFormDialog::showDialog(main.get());
  s().Modified = false;
  ASSERT_TRUE(mnuNew_Click());
  EXPECT_EQ(dialog->List1()->count(), 1);
  EXPECT_EQ(dialog->List1()->item(0)->text(), "Form1 ()");
}

TEST_F(WorkspaceTest, MainFormDialogKeepsATextThatMatchesNoEntry) {
  s().MainForm = QStringLiteral("Old (old.ftq)");
  main->mnuMainForm_Click();
  MainFormDialog* dialog = MainFormDialog::current();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->List1()->currentRow(), -1);
  EXPECT_EQ(dialog->Text1()->text(), "Old (old.ftq)");
  dialog->Command1_Click();
  EXPECT_EQ(s().MainForm, "Old (old.ftq)");
}

TEST_F(WorkspaceTest, ContainerCloseBoxOnlyHidesIt) {
  ContainerWindow* container = ContainerWindow::instance(false);
  ASSERT_NE(container, nullptr);
  container->move(40, 30);
  EXPECT_FALSE(container->close());
  EXPECT_EQ(ContainerWindow::instance(false), container);
  EXPECT_TRUE(container->isHidden());
  EXPECT_NE(form(1), nullptr);

  main->BtnBarMenu_Click(1);
  EXPECT_FALSE(container->isHidden());
  EXPECT_EQ(container->y(), 0);
  EXPECT_EQ(s().FormActivo.data(), form(1));
}

TEST_F(WorkspaceTest, ContainerFollowsADesignWindowThatGrowsToItsEdge) {
  main->show();
  ContainerWindow* container = ContainerWindow::instance(false);
  DesignWindow* w = form(1);
  const QSize before = container->size();
  w->setSizeTwips(9000, 7500);
  EXPECT_EQ(w->size(), QSize(600, 500));
  EXPECT_EQ(container->formsArea()->size(), designFrame(w)->size() + QSize(33, 33));
  EXPECT_GT(container->width(), before.width());

  // A small change well inside the container leaves the container alone.
  const QSize grown = container->size();
  w->setSizeTwips(6000, 5000);
  EXPECT_EQ(container->size(), grown);
}

// A removed form leaves the grid and the object selector: they show the form that is
// current now, or nothing, and no edit reaches the removed form's records.
TEST_F(WorkspaceTest, ARemovedFormLeavesTheGridAndTheSelector) {
  PropertyGridPanel* grid = main->gridPanel();
  const auto selectorEntries = [grid] {
    QStringList out;
    for (int i = 0; i < grid->Combo()->count(); ++i) out << grid->Combo()->itemText(i);
    return out;
  };
  const auto typeEverywhere = [grid] {
    for (int r = 1; r < grid->rowCount(); ++r) grid->valueBox(r)->setText("9");
    grid->valueBox(0)->setText("Gone");
    QTest::keyClick(grid->valueBox(0), Qt::Key_Return);
  };
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  // The grid shows Form2 while Form3 is current, as after a click on Form2 in its window.
  gridState().ObjetoMostrado.clear();
  s().FormActivo = form(2);
  MostrarPropiedades("Form", "Form2");
  s().FormActivo = form(3);
  const FormRec form2 = s().FormRecs[2];
  selectEntry("Form2 ()");
  dialogs->pushAnswer(Answer::Yes);
  main->BtnBarMenu_Click(2);
  EXPECT_EQ(grid->rowText(0), "Form3");
  EXPECT_EQ(selectorEntries(), QStringList{"Form3   (Form)"});
  grid->valueBox(grid->rowOf("Hint"))->setText("for Form3");
  EXPECT_EQ(s().FormRecs[3].Hint, "for Form3");
  EXPECT_EQ(s().FormRecs[2].Hint, form2.Hint);

  // The current form goes: nothing is shown and nothing typed lands anywhere.
  const FormRec form3 = s().FormRecs[3];
  selectEntry("Form3 ()");
  dialogs->pushAnswer(Answer::Yes);
  main->BtnBarMenu_Click(2);
  EXPECT_EQ(grid->rowText(0), "");
  EXPECT_EQ(selectorEntries(), QStringList{});
  typeEverywhere();
  EXPECT_EQ(s().FormRecs[3].Name, form3.Name);
  EXPECT_EQ(s().FormRecs[3].Hint, form3.Hint);
  EXPECT_EQ(s().FormRecs[3].Left, form3.Left);
  EXPECT_EQ(s().FormRecs[1].Name, "Form1");
}

// What form 1 carried for the whole project stays with the project when it goes: the
// application icon moves to the form now first, and a popup menu of another form that
// named it or one of its controls pops up on its own form.
TEST_F(WorkspaceTest, RemovingFormOneKeepsTheProjectsIconAndNoPopupNamesWhatWent) {
  main->show();
  DesignWindow* first = form(1);
  first->m_bDesignMode = true;
  first->Objeto = "Button";
  QTest::mousePress(first->surface(), Qt::LeftButton, {}, {10, 10});
  QTest::mouseRelease(first->surface(), Qt::LeftButton, {}, {10, 10});
  ASSERT_NE(first->ControlSel, nullptr);
  const QString buttonName = first->ControlSel->tag();
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  s().FormRecs[1].IconApp = "icons/app.ico";
  s().FormRecs[2].PopupMenus = {PopupMenuProps{}, PopupMenuProps{0, 0, buttonName}, PopupMenuProps{0, 0, "FORM1"},
                                PopupMenuProps{0, 0, "Form3"}};

  for (const char* gone : {"Form1 ()", "Form3 ()"}) {
    selectEntry(gone);
    dialogs->pushAnswer(Answer::Yes);
    main->BtnBarMenu_Click(2);
  }
  EXPECT_EQ(s().FormRecs[2].IconApp, "icons/app.ico");
  const auto file = formfile::composeForm(2, formfile::Mode::FormFile);
  ASSERT_TRUE(file.has_value());
  EXPECT_TRUE(file->text.contains("Icon<icons/app.ico>Icon"));
  selectEntry("Form2 ()");
  main->BtnBarMenu_Click(1);
  PropertyGridPanel* grid = main->gridPanel();
  EXPECT_EQ(grid->rowText(grid->rowOf("Icon(App)")), "icons/app.ico");
  QStringList parents;
  for (const PopupMenuProps& p : s().FormRecs[2].PopupMenus.mid(1)) parents << p.Parent;
  EXPECT_EQ(parents, (QStringList{"Form2", "Form2", "Form2"}));
}

// A new form takes the first free FormN: a name in use is never given twice.
TEST_F(WorkspaceTest, ANewFormTakesTheFirstFreeName) {
  setFormName(1, QStringLiteral("form2"));
  list()->item(0)->setText(QStringLiteral("form2 ()"));
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  EXPECT_EQ(s().FormRecs[2].Name, "Form3");
  EXPECT_EQ(s().FormRecs[3].Name, "Form4");
  EXPECT_EQ(listTexts(), (QStringList{"form2 ()", "Form3 ()", "Form4 ()"}));
  EXPECT_EQ(form(2)->windowTitle(), "Form3");
  EXPECT_EQ(s().FrmBarras[2]->caption(), "Form3 Procedures");
}

// Remove acts on the selected entry's own form, even when two entries read alike.
TEST_F(WorkspaceTest, RemoveTakesTheSelectedFormByItsNumber) {
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  s().FormRecs[3].Name = QStringLiteral("Form2");
  list()->item(2)->setText(QStringLiteral("Form2 ()"));
  list()->setCurrentRow(2);
  dialogs->pushAnswer(Answer::Yes);
  main->BtnBarMenu_Click(2);
  EXPECT_EQ(s().FormRecs[2].Removed, 0);
  EXPECT_EQ(s().FormRecs[3].Removed, 1);
  EXPECT_NE(form(2), nullptr);
  EXPECT_EQ(listTexts(), (QStringList{"Form1 ()", "Form2 ()"}));
  EXPECT_EQ(list()->item(1)->data(Qt::UserRole).toInt(), 2);
}

// The main-form dialog's text follows the current entry however it changes.
TEST_F(WorkspaceTest, MainFormDialogTextFollowsTheKeys) {
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  MainFormDialog* dialog = MainFormDialog::showDialog(main.get());
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  dialog->List1()->setFocus();
  QTest::keyClick(dialog->List1(), Qt::Key_Down);
  EXPECT_EQ(dialog->Text1()->text(), "Form2 ()");
  QTest::keyClick(dialog->List1(), Qt::Key_End);
  EXPECT_EQ(dialog->Text1()->text(), "Form3 ()");
  dialog->Command1_Click();
  EXPECT_EQ(s().MainForm, "Form3 ()");
}

// The program's own order: the main window is on the screen before its start-up runs.
class ShownWorkspaceTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    runStartup = false;
    WorkspaceTest::SetUp();
    main->resize(1200, 820);
    main->show();
    QTest::qWait(20);
    main->InicioDiferido();
    QTest::qWait(20);
  }
};

// Maximising a design window fills the container and leaves the form's size in its record
// and the grid; restoring brings the size back; hiding and showing the container keep its
// size; only a resize in the normal state changes the record, and marks the project.
TEST_F(ShownWorkspaceTest, OnlyANormalSizeReachesTheRecordAndShowingKeepsTheContainer) {
  ContainerWindow* container = ContainerWindow::instance(false);
  DesignWindow* w = form(1);
  auto* frame = qobject_cast<QMdiSubWindow*>(designFrame(w));
  ASSERT_NE(frame, nullptr);
  PropertyGridPanel* grid = main->gridPanel();
  const QSize normal = w->size();
  ASSERT_EQ(normal, QSize(400, 340));

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    frame->showMaximized();
    QTest::qWait(10);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->size(), container->formsArea()->viewport()->size()) << "fills the container";
    EXPECT_EQ(s().FormRecs[1].Width, 400);
    EXPECT_EQ(s().FormRecs[1].Height, 340);
    EXPECT_EQ(grid->rowText(grid->rowOf("Width")), "400");
    frame->showNormal();
    QTest::qWait(10);
    EXPECT_EQ(w->size(), normal);
    EXPECT_EQ(s().FormRecs[1].Width, 400);
    EXPECT_FALSE(s().Modified);
  }

  const QSize containerSize = container->size();
  for (const auto& hide : QList<std::function<void()>>{[&] { container->close(); }, [&] { container->hide(); }}) {
    hide();
    main->BtnBarMenu_Click(1);
    QTest::qWait(10);
    EXPECT_FALSE(container->isHidden());
    EXPECT_EQ(container->size(), containerSize);
  }
  EXPECT_FALSE(s().Modified);

  frame->resize(frame->size() + QSize(30, 20));
  QTest::qWait(10);
  EXPECT_EQ(s().FormRecs[1].Width, 430);
  EXPECT_EQ(s().FormRecs[1].Height, 360);
  EXPECT_EQ(grid->rowText(grid->rowOf("Height")), "360");
  EXPECT_TRUE(s().Modified);
}

// A grid filled afresh while the window is maximised shows the form's own size as well,
// not the maximised one that no record holds.
TEST_F(ShownWorkspaceTest, AFillWhileMaximisedShowsTheFormsOwnSize) {
  DesignWindow* w = form(1);
  auto* frame = qobject_cast<QMdiSubWindow*>(designFrame(w));
  ASSERT_NE(frame, nullptr);
  PropertyGridPanel* grid = main->gridPanel();
  w->m_bDesignMode = true;
  w->Objeto = QStringLiteral("Button");
  QTest::mousePress(w->surface(), Qt::LeftButton, {}, {20, 20});
  QTest::mouseRelease(w->surface(), Qt::LeftButton, {}, {20, 20});
  ASSERT_NE(w->ControlSel, nullptr);
  ASSERT_EQ(grid->rowText(0), w->ControlSel->tag());
  frame->showMaximized();
  QTest::qWait(10);
  ASSERT_NE(w->size(), QSize(400, 340));
  QTest::mousePress(w->surface(), Qt::LeftButton, {}, {300, 250});
  QTest::mouseRelease(w->surface(), Qt::LeftButton, {}, {300, 250});
  ASSERT_EQ(grid->rowText(0), s().FormRecs[1].Name);
  EXPECT_EQ(grid->rowText(grid->rowOf("Width")), "400");
  EXPECT_EQ(grid->rowText(grid->rowOf("Height")), "340");
}

// The container fits the form being shown: a second form that made it follow a lower
// frame leaves it too low for the first, menu bar and all, until the first is shown again.
TEST_F(ShownWorkspaceTest, TheContainerFitsTheFormBeingShownAgain) {
  ContainerWindow* container = ContainerWindow::instance(false);
  const auto inSight = [container](DesignWindow* w) {
    return container->formsArea()->viewport()->rect().contains(designFrame(w)->geometry());
  };
  DesignWindow* first = form(1);
  first->mnuBar()->setTitle(QStringLiteral("&File"));
  first->setMenuVisible(true);
  first->setSizeTwips(7500, 6600);
  QTest::qWait(10);
  ASSERT_TRUE(inSight(first));
  main->BtnBarMenu_Click(0);
  form(2)->setSizeTwips(9000, 3000);
  QTest::qWait(10);
  ASSERT_TRUE(inSight(form(2)));
  ASSERT_LT(container->formsArea()->viewport()->height(), designFrame(first)->height());

  selectEntry("Form1 ()");
  main->BtnBarMenu_Click(1);
  QTest::qWait(10);
  EXPECT_TRUE(inSight(first));
  EXPECT_FALSE(first->menuBarWidget()->isHidden());
}
