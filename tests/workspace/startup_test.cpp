/*
 * Tests the deferred start-up of the main window. The fixture is told not to run start-up, so each
 * test first sees the window before it has run: the timer is armed and the menu buttons are
 * disabled. The start-up is then driven by a direct call to Time_Timer or InicioDiferido, or by
 * the real timer once the window is shown. The checks cover the progress signals, removal of
 * IniEvents.ini, the loaded data lists, the first form with its procedures bar, the toolbox
 * placement, and that a second tick builds nothing more.
 */
#include <QTest>
#include <QMdiArea>
#include <QTimer>
#include <QFile>

#include "code/procedures_bar.h"
#include "project/data_files.h"
#include "workspace/toolboxes.h"
#include "workspace_fixture.h"

class StartupTest : public WorkspaceTest {
 protected:
  // Clearing runStartup leaves the window as it is before start-up, which the checks on the armed
  // timer and the disabled menu buttons rely on.
  StartupTest() { runStartup = false; }
};

TEST_F(StartupTest, DeferredStartupBuildsTheWorkspace) {
  // The file is written before the tick so the test can check afterwards that start-up deleted it.
  writeFile(QStringLiteral("IniEvents.ini"), "[Form1]\r\nEvent=OnClick\r\n");
  EXPECT_TRUE(main->Time()->isActive());
  EXPECT_EQ(main->Time()->interval(), 100);
  for (int i = 0; i < main->btnMenuCount(); ++i) EXPECT_FALSE(main->BtnMenu(i)->isEnabled()) << i;
  EXPECT_EQ(s().AccionProject, accion::App);

  QStringList progress;
  QObject::connect(main.get(), &MainWindow::startupProgress, [&](const QString& t) { progress << t; });
  // Calling the slot directly runs one tick synchronously instead of waiting out the 100 ms
  // interval.
  main->Time_Timer();

  EXPECT_FALSE(main->Time()->isActive());
  // The connected lambda gathered these six progress texts, in this order, during that single
  // tick.
  EXPECT_EQ(progress, (QStringList{"Wait...  1%", "Wait...  10%", "Wait...  50%", "Wait...  70%", "Wait...  80%",
                                   "Wait...  100%"}));
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("IniEvents.ini"))));
  // The function list of Add002 comes first and Add001 closes it with an empty entry.
  ASSERT_GE(dataFiles().ListColFunc.size(), 2);
  EXPECT_FALSE(dataFiles().ListColFunc.first().isEmpty());
  EXPECT_TRUE(dataFiles().ListColFunc.last().isEmpty());
  EXPECT_FALSE(dataFiles().MemberLists.isEmpty());
  EXPECT_FALSE(dataFiles().PropLists.isEmpty());
  for (int i = 0; i < main->btnMenuCount(); ++i) EXPECT_TRUE(main->BtnMenu(i)->isEnabled()) << i;
  for (int i = 0; i < main->btnObjetCount(); ++i) EXPECT_TRUE(main->BtnObjet(i)->isEnabled()) << i;

  // Form 1 in the container, current, listed, with its procedures bar.
  EXPECT_EQ(s().FormCount, 1);
  ASSERT_NE(form(1), nullptr);
  EXPECT_EQ(s().FormActivo.data(), form(1));
  EXPECT_EQ(s().MainForm, "Form1 ()");
  EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
  EXPECT_TRUE(list()->item(0)->isSelected());
  EXPECT_TRUE(main->formsBar()->BtnBarMenu(2)->isEnabled());
  EXPECT_EQ(s().FormRecs[1].Width, 400);
  EXPECT_EQ(s().FormRecs[1].Height, 340);
  EXPECT_EQ(s().FrmBarras[1]->caption(), "Form1 Procedures");
  EXPECT_FALSE(s().FrmBarras[1]->isHidden());
  EXPECT_EQ(s().FormActivo->NameObjet, "Form");
  EXPECT_EQ(s().ArchivoProyecto, untitledProjectPath());
  EXPECT_FALSE(main->Picture1()->isHidden());
  ASSERT_NE(main->objectBar(), nullptr);
  EXPECT_FALSE(main->objectBar()->isHidden());
  EXPECT_EQ(s().AccionProject, accion::App);
  EXPECT_EQ(s().Ocupado, 0);

  // The timer's tick runs the start-up once only.
  main->Time_Timer();
  EXPECT_EQ(s().FormCount, 1);
}

TEST_F(StartupTest, StartsWithoutIniEventsAndWithoutAsking) {
  // No IniEvents.ini is written here, so start-up must run without showing any dialog and leave
  // the project unmodified.
  main->InicioDiferido();
  EXPECT_TRUE(dialogs->calls.isEmpty());
  EXPECT_FALSE(s().Modified);
}

TEST_F(StartupTest, TimerRunsTheStartupOnceTheWindowIsUp) {
  main->resize(1100, 750);
  main->show();
  EXPECT_FALSE(main->startupDone());
  // qWaitFor keeps processing events, so the real timer can fire, until start-up reports done or 5
  // seconds pass.
  EXPECT_TRUE(QTest::qWaitFor([&] { return main->startupDone(); }, 5000));
  EXPECT_EQ(s().FormActivo.data(), form(1));
  // The floating toolbox lies inside the document area, at its top right.
  ObjectBar* bar = main->objectBar();
  ASSERT_NE(bar, nullptr);
  // A short wait lets pending layout events place the toolbox before its geometry is read.
  QTest::qWait(50);
  EXPECT_EQ(bar->y(), 0);
  EXPECT_LE(bar->geometry().right(), main->mdiArea()->viewport()->width());
}
