// The Compile command: save first, write the source once, start the compiler with an
// argument list.
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <functional>

#include "generator/compiler_command.h"
#include "generator/generator_fixture.h"
#include "platform/cp1252.h"

namespace {
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
}  // namespace

TEST(CompilerCommand, CommandLineOfTheCompiler) {
  const CompilerCommand c = compilerCommand(QStringLiteral("C:\\RQ\\Rc.exe"), QStringLiteral("C:\\RQ\\IconApp.ico"),
                                            QStringLiteral("C:\\Work\\Game.com"), QStringLiteral("C:\\Work\\Game.exe"));
  EXPECT_EQ(c.text, QStringLiteral("C:\\RQ\\Rc.exe /COMPILE  \"C:\\RQ\\IconApp.ico\" \"C:\\Work\\Game.com\" "
                                   "\"C:\\Work\\Game.EXE\" \"C:\\Work\\Game.exe\""));
  EXPECT_EQ(c.program, QStringLiteral("C:\\RQ\\Rc.exe"));
  EXPECT_EQ(c.arguments, QStringList({"/COMPILE", "C:\\RQ\\IconApp.ico", "C:\\Work\\Game.com", "C:\\Work\\Game.EXE",
                                      "C:\\Work\\Game.exe"}));
}

TEST(CompilerCommand, ExecutableNameReplacesTheExtensionOfTheFileNameOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Work\\Game.com", "C:\\Work\\Game.EXE"},
      {"C:\\my.projects\\Game.com", "C:\\my.projects\\Game.EXE"},
      {"/home/me/v1.2/game.test.com", "/home/me/v1.2/game.test.EXE"},
      {"/home/me/v1.2/game", "/home/me/v1.2/game.EXE"},
  };
  for (const auto& [source, name] : cases) EXPECT_EQ(executableName(QString::fromLatin1(source)), QString::fromLatin1(name));
}

class CompileTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    addForm();
    touch(programFile(QStringLiteral("Rc.exe")));
  }
  bool compile() { return CompilarProyecto(project().ArchivoCom); }
};

TEST_F(CompileTest, WritesTheSourceOnceAndStartsTheCompilerWithAnArgumentList) {
  int saves = 0;
  compileHooks().saveProject = [&saves] { ++saves; };
  ASSERT_TRUE(compile());
  const QByteArray first = contents(projectFile(QStringLiteral("Game.com")));
  EXPECT_EQ(first, cp1252::encode(programSource()));
  touch(projectFile(QStringLiteral("Game.exe")));
  launcher->starts[0].ended({});
  ASSERT_TRUE(compile());
  // Every counter and flag starts afresh: the default icon is declared again, once.
  EXPECT_EQ(contents(projectFile(QStringLiteral("Game.com"))), first);
  EXPECT_EQ(first.count("$Resource Default_Icon"), 1);
  EXPECT_EQ(saves, 2);
  EXPECT_TRUE(dialogs->calls.isEmpty());

  ASSERT_EQ(launcher->starts.size(), 2);
  const RecordingLauncher::Start& s = launcher->starts[0];
  EXPECT_EQ(s.program, programFile(QStringLiteral("Rc.exe")));
  EXPECT_EQ(s.arguments, QStringList({"/COMPILE", programFile("IconApp.ico"), projectFile("Game.com"),
                                      projectFile("Game.EXE"), projectFile("Game.exe")}));
  EXPECT_EQ(s.workingFolder, programFolder());
}

// Each missing piece is named, and nothing is started with arguments that lead nowhere.
TEST_F(CompileTest, MissingCompilerOrIconIsReportedAndNothingStarts) {
  struct Case {
    const char* iconApp;
    bool compilerThere;
    const char* missing;
  };
  const Case cases[] = {
      {"(Default)", false, "Rc.exe"},
      {"icons\\app.ico", true, "app.ico"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    dialogs->calls.clear();
    rec(1).IconApp = QString::fromLatin1(c.iconApp);
    if (c.compilerThere) touch(programFile(QStringLiteral("Rc.exe")));
    else QFile::remove(programFile(QStringLiteral("Rc.exe")));
    EXPECT_FALSE(compile());
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Error: File ' ")));
    EXPECT_TRUE(dialogs->messages()[0].contains(QString::fromLatin1(c.missing) + QStringLiteral(" ' does not exist!")));
    EXPECT_TRUE(launcher->starts.isEmpty());
    // The source is written all the same: the user can compile it by hand.
    EXPECT_FALSE(contents(projectFile(QStringLiteral("Game.com"))).isEmpty());
  }
}

TEST_F(CompileTest, CustomIconResolvesAgainstTheProjectFolder) {
  QDir(projectFolder()).mkpath(QStringLiteral("icons"));
  touch(projectFile(QStringLiteral("icons/app.ico")));
  rec(1).IconApp = QStringLiteral("icons\\app.ico");
  ASSERT_TRUE(compile());
  EXPECT_EQ(launcher->starts[0].arguments[1], projectFile(QStringLiteral("icons/app.ico")));
}

TEST_F(CompileTest, CompilerThatDoesNotStartIsReported) {
  launcher->succeed = false;
  EXPECT_FALSE(compile());
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].contains(QStringLiteral("could not be started")));
  EXPECT_TRUE(dialogs->messages()[0].contains(QStringLiteral(" /COMPILE  \"")));
  // A compiler that never ran is no compiler still running.
  launcher->succeed = true;
  EXPECT_TRUE(compile());
}

// The compiler the last Compile started reads the source and writes the executable: until
// it has ended, another Compile is refused with a word, saves nothing and leaves the
// source alone.
TEST_F(CompileTest, ACompileBeforeTheLastCompilerHasEndedIsRefused) {
  int saves = 0;
  compileHooks().saveProject = [&saves] { ++saves; };
  ASSERT_TRUE(compile());
  ASSERT_EQ(launcher->starts.size(), 1);
  QFile source(projectFile(QStringLiteral("Game.com")));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write("being read by the compiler");
  source.close();

  for (int again = 0; again < 2; ++again) {
    dialogs->calls.clear();
    EXPECT_FALSE(compile());
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("The RapidQ compiler is still building ") +
                                                  projectFile(QStringLiteral("Game.exe"))))
        << dialogs->messages()[0].toStdString();
    EXPECT_EQ(launcher->starts.size(), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(contents(projectFile(QStringLiteral("Game.com"))), "being read by the compiler");
  }

  // Its end, a failure here, frees the command.
  launcher->starts[0].ended({2, false, QStringLiteral("Error")});
  dialogs->calls.clear();
  ASSERT_TRUE(compile());
  EXPECT_EQ(launcher->starts.size(), 2);
  EXPECT_EQ(saves, 2);
}

// With every form removed there is no program: nothing is saved, written or started.
TEST_F(CompileTest, AProjectWithoutFormsIsRefused) {
  int saves = 0;
  compileHooks().saveProject = [&saves] { ++saves; };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"removed and kept in its slot", [] { rec(1).Removed = 1; }},
      {"no slot left", [] { project().FormCount = 0; }},
  };
  for (const auto& [how, removeAll] : cases) {
    SCOPED_TRACE(how);
    dialogs->calls.clear();
    rec(1).Removed = 0;
    project().FormCount = 1;
    removeAll();
    EXPECT_FALSE(compile());
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("The project has no forms")));
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(QFile::exists(projectFile(QStringLiteral("Game.com"))));
    EXPECT_TRUE(launcher->starts.isEmpty());
  }
}

// However many objects clash, the message lists one line per object, each naming its
// first clash, and cuts the list short as the open's notes are.
TEST_F(CompileTest, ClashesAreListedOncePerObjectAndCutShort) {
  struct Case {
    int perKind;        // Buttons A(1..n) and Labels A(n+1..2n): one array name, two kinds
    qsizetype listed;   // lines shown
    const char* more;   // the line that counts the rest, or nothing
  };
  const Case cases[] = {
      {1, 1, nullptr},
      {10, 19, nullptr},
      {11, 20, "... and 1 more."},
      {100, 20, "... and 179 more."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perKind);
    TearDown();
    SetUp();
    DesignWindow* w = project().FormUsers[1];
    for (const char* kind : {"Button", "Label"})
      for (int k = 0; k < c.perKind; ++k) {
        DesignControl* control = place(w, kind, 10 + 5 * (k % 50), 10 + 5 * (k / 50));
        control->setTag(QStringLiteral("A(%1)").arg(k + 1 + (kind[0] == 'L' ? c.perKind : 0)));
      }
    EXPECT_FALSE(compile());
    ASSERT_EQ(dialogs->messages().size(), 1);
    const QStringList lines = dialogs->messages()[0].split(QRegularExpression(QStringLiteral("\r?\n")));
    EXPECT_EQ(lines.filter(QStringLiteral(": the name is already in use by ")).size(), c.listed);
    EXPECT_EQ(lines.filter(QStringLiteral(" more.")).size(), c.more ? 1 : 0);
    if (c.more) EXPECT_TRUE(lines.contains(QLatin1String(c.more))) << dialogs->messages()[0].toStdString();
    // The first Button's clash is the first Label, and the first Label's the first Button:
    // one line for the two.
    EXPECT_EQ(lines.value(2), QStringLiteral("Form1's Button A(1): the name is already in use by Form1's Label A(%1)")
                                  .arg(c.perKind + 1));
    EXPECT_TRUE(launcher->starts.isEmpty());
  }
}

// A source that cannot be written stops the command: no compile of a stale file.
TEST_F(CompileTest, SourceThatCannotBeWrittenStopsBeforeTheCompiler) {
  touch(projectFile(QStringLiteral("blocker")));
  project().ArchivoCom = projectFile(QStringLiteral("blocker/Game.com"));
  EXPECT_FALSE(compile());
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("The program source could not be written to ")));
  EXPECT_TRUE(launcher->starts.isEmpty());
}

// The save comes first: an untitled project saved under a name gets its source there.
// A Compile asked for meanwhile is refused.
TEST_F(CompileTest, SaveFirstAndOneCompileAtATime) {
  bool nested = true;
  compileHooks().saveProject = [&] {
    setProjectPath(projectFile(QStringLiteral("Named.tqp")));
    nested = compile();
  };
  ASSERT_TRUE(compile());
  EXPECT_FALSE(nested);
  EXPECT_FALSE(contents(projectFile(QStringLiteral("Named.com"))).isEmpty());
  ASSERT_EQ(launcher->starts.size(), 1);
  EXPECT_EQ(launcher->starts[0].arguments[2], projectFile(QStringLiteral("Named.com")));
}

// A main form that is no longer in the project under its name gives way to the first
// form left, in the project as in the source; one named in other letters stays.
TEST_F(CompileTest, AMainFormNoLongerInTheProjectGivesWayToTheFirstLiveForm) {
  struct Case {
    const char* mainForm;
    bool removeFormOne;
    const char* mainFormAfter;
    const char* startUp;
  };
  const Case cases[] = {
      {"Form1 ()", true, "Form2 (Form2.ftq)", "Form2"},
      {"Renamed (Form1.ftq)", false, "Form1 ()", "Form1"},
      {"form2 ()", false, "form2 ()", "Form2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mainForm);
    TearDown();
    SetUp();
    addForm();
    addForm();
    rec(2).FilePath = projectFile(QStringLiteral("Form2.ftq"));
    if (c.removeFormOne) rec(1).Removed = 1;
    project().MainForm = QString::fromLatin1(c.mainForm);
    ASSERT_TRUE(compile());
    EXPECT_EQ(project().MainForm, QString::fromLatin1(c.mainFormAfter));
    EXPECT_TRUE(contents(projectFile(QStringLiteral("Game.com")))
                    .endsWith("\r\n\r\n" + QByteArray(c.startUp) + ".ShowModal\r\n\r\n"));
  }
}

// The source file is Windows-1252: each value it cannot hold is named by object and field,
// once, and the compiler is started all the same.
TEST_F(CompileTest, ValuesTheSourceCannotHoldAreNamedAndTheCompileGoesOn) {
  DesignControl* button = place(project().FormUsers[1], "Button");
  DesignControl* list = place(project().FormUsers[1], "ListBox", 100, 100);
  button->setCaption(QStringLiteral("Save \u2192"));
  rec(1).Hint = QStringLiteral("\u65E5\u672C");
  rec(1).ListBoxes[list->index()].Items = QStringLiteral("\u03B1") + QChar(0x2022) + QStringLiteral("\u03B2");
  code(QStringLiteral("Form1.Button1.OnClick"), QStringLiteral("ShowMessage \"\u2713\""));
  ASSERT_TRUE(compile());
  ASSERT_EQ(dialogs->messages().size(), 1);
  const QString m = dialogs->messages()[0];
  for (const QString& named : {QStringLiteral("Form1: Hint"), button->tag() + QStringLiteral(": Caption"),
                               list->tag() + QStringLiteral(": Items"), QStringLiteral("_OnClick: code")})
    EXPECT_EQ(m.count(named), 1) << named.toStdString() << "\n" << m.toStdString();
  EXPECT_TRUE(m.contains(QStringLiteral("they are written as \"?\"")));
  EXPECT_EQ(launcher->starts.size(), 1);
}

// The compiler is watched: a failure shows its exit code and the end of its output, a
// success says so on the status line and asks nothing. Small scripts stand in for it.
TEST_F(CompileTest, TheCompilersEndIsToldToTheUser) {
  if (!QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty()) GTEST_SKIP() << "wine would run the stand-in";
  ProcessLauncher::install(nullptr);
  QStringList statuses;
  compileHooks().showStatus = [&statuses](const QString& text) { statuses << text; };
  struct Case {
    const char* script;
    QStringList said;     // in the message, or on the status line for a success
    QStringList notSaid;
    bool success;
  };
  const Case cases[] = {
      {"i=1; while [ $i -le 40 ]; do echo line$i; i=$((i+1)); done\necho 'Error: Line 3: Undefined' >&2\nexit 3\n",
       {"exit code 3", "line40", "Error: Line 3: Undefined"}, {"line1\n", "line20"}, false},
      {"exit 0\n", {"exit code 0", "did not write", "Game.exe"}, {}, false},
      {"kill -9 $$\n", {"stopped abnormally"}, {}, false},
      {"echo compiled > \"$5\"\nexit 0\n", {"Compiled: ", "Game.exe"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    QFile::remove(projectFile(QStringLiteral("Game.exe")));
    QFile compiler(programFile(QStringLiteral("Rc.exe")));
    ASSERT_TRUE(compiler.open(QIODevice::WriteOnly));
    compiler.write(QByteArray("#!/bin/sh\n") + c.script);
    compiler.close();
    compiler.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dialogs->calls.clear();
    statuses.clear();
    ASSERT_TRUE(compile());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogs->messages().isEmpty() || !statuses.isEmpty(); }, 20000));
    const QString told = c.success ? statuses.value(0) : dialogs->messages().value(0);
    EXPECT_EQ(statuses.size(), c.success ? 1 : 0);
    EXPECT_EQ(dialogs->messages().size(), c.success ? 0 : 1);
    for (const QString& s : c.said) EXPECT_TRUE(told.contains(s)) << s.toStdString() << " in " << told.toStdString();
    for (const QString& s : c.notSaid) EXPECT_FALSE(told.contains(s)) << s.toStdString() << " in " << told.toStdString();
  }
}
