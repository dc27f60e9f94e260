// Compile and Run from the main window's toolbar: the project is saved first, then the
// source is written and the compiler started.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "platform/paths.h"
#include "platform/program_folder.h"
#include "properties/property_grid_panel.h"
#include "workspace/project_files.h"
#include "workspace/project_open.h"
#include "workspace/workspace_fixture.h"

namespace {
// A compiler in the program folder, which the launcher fakes.
class CompileButtonTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    QFile compiler(file(QStringLiteral("Rc.exe")));
    ASSERT_TRUE(compiler.open(QIODevice::WriteOnly));
  }
  // The project saved as p.tqp with Form1.ftq in the program folder.
  void saveAsP() {
    dialogs->push(programFolder() + QStringLiteral("/p"));
    dialogs->push(programFolder() + QStringLiteral("/Form1"));
    ASSERT_TRUE(mnuSave_Click());
  }
};
}  // namespace


TEST_F(CompileButtonTest, CompileButtonSavesWritesAndStartsTheCompiler) {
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

  // The compiler's success is told on the main window's status line, for a moment, and
  // nothing above the line moves while it speaks. Before, the line came and went with its
  // words, and the forms list moved up a row under the mouse.
  {
    QFile exe(ProgramFolder::writableFile(QStringLiteral("UnTitle.exe")));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
  }
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  ASSERT_TRUE(list()->isVisible());
  const auto listPlace = [this] { return QRect(list()->mapToGlobal(QPoint(0, 0)), list()->size()); };
  const QRect before = listPlace();
  launcher->starts[0].ended({0, false, QStringLiteral("done")});
  QCoreApplication::processEvents();
  EXPECT_EQ(listPlace(), before);
  EXPECT_EQ(dialogs->calls.size(), 1);
  ASSERT_NE(main->findChild<QStatusBar*>(), nullptr);
  EXPECT_FALSE(main->statusBar()->isHidden());
  EXPECT_EQ(main->statusBar()->currentMessage(), "Compiled: " + ProgramFolder::writableFile("UnTitle.exe"));
}

// The main form renamed in the grid after the project was saved (its list text then has
// its file, the stored main form does not) still starts the program, and the project
// file names it under its new name.
TEST_F(CompileButtonTest, AMainFormRenamedAfterTheFirstSaveStartsTheProgram) {
  const QString folder = programFolder();
  saveAsP();
  ASSERT_EQ(listTexts(), QStringList{"Form1 (Form1.ftq)"});
  ASSERT_EQ(s().MainForm, "Form1 ()");

  PropertyGridPanel* grid = main->gridPanel();
  MostrarPropiedades(QStringLiteral("Form"), QStringLiteral("Form1"));
  grid->valueBox(0)->setText(QStringLiteral("Main"));
  QTest::keyClick(grid->valueBox(0), Qt::Key_Return);
  ASSERT_EQ(s().FormRecs[1].Name, "Main");
  QTest::mouseClick(main->BtnMenu(10), Qt::LeftButton);

  const auto read = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray source = read(folder + QStringLiteral("/p.com"));
  EXPECT_TRUE(source.contains("Dim Main As QForm"));
  EXPECT_TRUE(source.endsWith("\r\n\r\nMain.ShowModal\r\n\r\n")) << source.right(40).toStdString();
  EXPECT_TRUE(read(folder + QStringLiteral("/p.tqp")).endsWith("MF##Main ()\r\n"));
  EXPECT_EQ(launcher->starts.size(), 1);
}

// A project file renamed by hand outside the code page, or kept in a folder so named: the
// compiler is given the source's and the program's full paths as they are. Compile names
// each name at fault, a folder once, and goes on. Before, it said that the compiler could
// not be given the file names it was then given, and said nothing of a folder.
TEST_F(CompileButtonTest, CompileNamesTheNamesTheCompilerIsGivenOutsideTheCodePage) {
  const QString folder = programFolder();
  saveAsP();
  const QString documents = folder + QStringLiteral("/Документы");
  ASSERT_TRUE(QDir().mkpath(documents));
  const QString folderLine = "The folder " + documents + ": its name holds characters outside Windows-1252 (Д, о, к, "
                             "у, м, е, н, т, ы).";
  const QString nameHolds = QStringLiteral(": its name holds characters outside Windows-1252 (п, р, о, е, к, т).");
  struct Case {
    QString project;
    QStringList named;
  };
  const Case cases[] = {
      {folder + "/проект.tqp",
       {"The source file " + folder + "/проект.com" + nameHolds, "The program file " + folder + "/проект.exe" + nameHolds}},
      {documents + "/p.tqp", {folderLine}},
      {documents + "/проект.tqp",
       {folderLine, "The source file " + documents + "/проект.com" + nameHolds,
        "The program file " + documents + "/проект.exe" + nameHolds}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project.toStdString());
    const QString projectFolder = paths::folderOf(c.project);
    ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/p.tqp"), c.project));
    QFile::copy(folder + QStringLiteral("/Form1.ftq"), projectFolder + QStringLiteral("Form1.ftq"));
    ASSERT_TRUE(openProjectFile(c.project));
    dialogs->calls.clear();
    launcher->starts.clear();

    QTest::mouseClick(main->BtnMenu(10), Qt::LeftButton);
    EXPECT_EQ(dialogs->messages(),
              QStringList{"The program source was written. The compiler, a Windows-1252 program, is given the paths of "
                          "the source and the program as they are, and may not be able to open those files:\r\n" +
                          c.named.join("\r\n") + "\r\nSave Project As can give the project another name or folder."});
    ASSERT_EQ(launcher->starts.size(), 1);
    const QString named = c.project.chopped(4);
    EXPECT_EQ(launcher->starts[0].arguments.value(2), named + ".com");
    EXPECT_EQ(launcher->starts[0].arguments.last(), named + ".exe");
  }
}
