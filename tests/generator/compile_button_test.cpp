// Compile and Run from the main window's toolbar: the project is saved first, then the
// source is written and the compiler started.
#include <QFile>
#include <QTest>

#include "platform/program_folder.h"
#include "workspace/workspace_fixture.h"

TEST_F(WorkspaceTest, CompileButtonSavesWritesAndStartsTheCompiler) {
  {
    QFile compiler(file(QStringLiteral("Rc.exe")));
    ASSERT_TRUE(compiler.open(QIODevice::WriteOnly));
  }
  QTest::mouseClick(main->BtnMenu(10), Qt::LeftButton);

  // The save of the untitled project asks first; unanswered, the compile goes on untitled.
  ASSERT_EQ(dialogs->calls.size(), 1);
  const QString source = ProgramFolder::writableFile(QStringLiteral("UnTitle.com"));
  EXPECT_TRUE(QFile(source).size() > 0);
  ASSERT_EQ(launcher->starts.size(), 1);
  EXPECT_EQ(launcher->starts[0].program, file(QStringLiteral("Rc.exe")));
  EXPECT_EQ(launcher->starts[0].arguments,
            QStringList({"/COMPILE", file("IconApp.ico"), source, ProgramFolder::writableFile("UnTitle.EXE"),
                         ProgramFolder::writableFile("UnTitle.exe")}));
}
