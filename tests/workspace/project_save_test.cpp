// Save Project, Save Project As, Save Form and Save Form As through the main window.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QTest>

#include "designer/design_control.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "properties/property_grid_panel.h"
#include "workspace/project_files.h"
#include "workspace/project_lifecycle.h"
#include "workspace_fixture.h"

using Answer = Dialogs::Answer;

namespace {
class ProjectSaveTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    folder = programFolder() + QStringLiteral("/proj");
    QDir().mkpath(folder);
  }
  QString in(const QString& name) const { return folder + QLatin1Char('/') + name; }
  static QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  static void put(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
  QStringList saveDialogs() const {
    QStringList out;
    for (const auto& c : dialogs->calls)
      if (c.kind == QLatin1String("saveFile")) out << c.text + QLatin1Char('|') + c.extra.section(QLatin1Char('|'), 0, 0);
    return out;
  }
  QStringList folderFiles() const {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
  }

  QString folder;
};
}  // namespace

TEST_F(ProjectSaveTest, ProjectFileNamesFormsInItsFolderByNameAndOthersByPath) {
  for (int i = 0; i < 5; ++i) main->BtnBarMenu_Click(0);
  ASSERT_EQ(s().FormCount, 6);
  const QString other = programFolder() + QStringLiteral("/other/Login.ftq");
  const QString sub = in(QStringLiteral("sub/F4.ftq"));
  // Another folder, whatever letters its name shares with the project's (this host tells
  // capitals apart).
  const QString capitals = programFolder() + QStringLiteral("/PROJ/F5.ftq");
  for (const QString& dir : {QStringLiteral("/other"), QStringLiteral("/proj/sub"), QStringLiteral("/PROJ")})
    QDir().mkpath(programFolder() + dir);
  setProjectPath(in(QStringLiteral("demo.tqp")));
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));
  s().FormRecs[2].Removed = 1;
  s().FormRecs[3].FilePath = other;
  s().FormRecs[4].FilePath = sub;
  s().FormRecs[5].FilePath = capitals;
  s().MainForm = QStringLiteral("Form1 (Form1.ftq)");
  const QByteArray expected = "1\x95" "Form1.ftq\r\n3\x95" + other.toUtf8() + "\r\n4\x95" + sub.toUtf8() + "\r\n5\x95" +
                              capitals.toUtf8() + "\r\n6\x95\r\nMF##Form1 (Form1.ftq)\r\n";
  EXPECT_EQ(cp1252::encode(projectFileText()), expected);

  // Saving asks only for the form without a file, and writes what the text says.
  dialogs->push(in(QStringLiteral("Six")));
  ASSERT_TRUE(mnuSave_Click());
  EXPECT_EQ(saveDialogs(), QStringList{"Save Form|" + in(QStringLiteral("Form6"))});
  EXPECT_EQ(bytes(in(QStringLiteral("demo.tqp"))),
            QByteArray(expected).replace("6\x95\r\n", "6\x95Six.ftq\r\n"));
  for (const QString& path : {in(QStringLiteral("Form1.ftq")), other, sub, capitals, in(QStringLiteral("Six.ftq"))})
    EXPECT_TRUE(bytes(path).startsWith("[Form](")) << path.toStdString();
}

TEST_F(ProjectSaveTest, UntitledProjectAsksForItsFileAndEachFormsFile) {
  s().Modified = true;
  dialogs->push(in(QStringLiteral("Demo")));
  dialogs->push(in(QStringLiteral("Main")));
  ASSERT_TRUE(mnuSave_Click());

  EXPECT_EQ(saveDialogs(), (QStringList{"|" + untitledProjectPath(), "Save Form|" + in(QStringLiteral("Form1"))}));
  EXPECT_EQ(dialogs->calls[0].extra.section(QLatin1Char('|'), 1), "Tarvelle Project|*.tqp|All Files|*.*");
  EXPECT_EQ(dialogs->calls[1].extra.section(QLatin1Char('|'), 1), "Form (*.ftq)|*.ftq|All Files|*.*");
  EXPECT_EQ(bytes(in(QStringLiteral("Demo.tqp"))), "1\x95Main.ftq\r\nMF##Form1 ()\r\n");
  EXPECT_TRUE(bytes(in(QStringLiteral("Main.ftq"))).startsWith("[Form](0) {Form1}  Left<"));
  EXPECT_EQ(s().ArchivoProyecto, in(QStringLiteral("Demo.tqp")));
  EXPECT_EQ(s().ArchivoCom, in(QStringLiteral("Demo.com")));
  EXPECT_EQ(s().ArchivoExe, in(QStringLiteral("Demo.exe")));
  EXPECT_EQ(main->windowTitle(), "Tarvelle   - " + in(QStringLiteral("Demo.tqp")));
  EXPECT_EQ(listTexts(), QStringList{"Form1 (Main.ftq)"});
  EXPECT_EQ(s().AccionProject, accion::Save);
  EXPECT_FALSE(s().Modified);

  // Saved once, the project is saved again without a question.
  const QString caption = main->windowTitle();
  ASSERT_TRUE(mnuSave_Click());
  EXPECT_EQ(saveDialogs().size(), 2);
  EXPECT_EQ(main->windowTitle(), caption);
}

TEST_F(ProjectSaveTest, ReplaceQuestionsNameTheFileToBeWrittenAndComeEachTime) {
  put(in(QStringLiteral("Demo.tqp")), "demo");
  put(in(QStringLiteral("Other.TQP")), "other");
  put(in(QStringLiteral("F1.ftq")), "f1");
  dialogs->push(in(QStringLiteral("Demo")));
  dialogs->pushAnswer(Answer::No);
  dialogs->push(in(QStringLiteral("Other.TQP")));
  dialogs->pushAnswer(Answer::Yes);
  dialogs->push(in(QStringLiteral("F1")));
  dialogs->pushAnswer(Answer::No);
  dialogs->push(in(QStringLiteral("F2")));
  ASSERT_TRUE(mnuSave_Click());

  EXPECT_EQ(dialogs->messages(),
            (QStringList{"The File " + in(QStringLiteral("Demo.tqp")) + "\r\nalready exist. Replace it?",
                         "The File " + in(QStringLiteral("Other.TQP")) + "\r\nalready exist. Replace it?",
                         "The File " + in(QStringLiteral("F1.ftq")) + "\r\nalready exists. Replace it?"}));
  // The project dialog comes back with the name chosen, the form's with the form's name.
  EXPECT_EQ(saveDialogs(), (QStringList{"|" + untitledProjectPath(), "|" + in(QStringLiteral("Demo.tqp")),
                                        "Save Form|" + in(QStringLiteral("Form1")), "Save Form|" + in(QStringLiteral("Form1"))}));
  EXPECT_EQ(bytes(in(QStringLiteral("Demo.tqp"))), "demo");
  EXPECT_EQ(bytes(in(QStringLiteral("F1.ftq"))), "f1");
  EXPECT_EQ(bytes(in(QStringLiteral("Other.TQP"))), "1\x95" "F2.ftq\r\nMF##Form1 ()\r\n");
  EXPECT_EQ(s().ArchivoCom, in(QStringLiteral("Other.com")));
}

// A cancelled dialog ends the command: nothing is written and nothing counts as saved.
TEST_F(ProjectSaveTest, CancelledDialogsWriteNothing) {
  for (const bool cancelForm : {false, true}) {
    dialogs->calls.clear();
    s().Modified = true;
    s().AccionProject = accion::Open;
    const QString caption = main->windowTitle();
    if (cancelForm) dialogs->push(in(QStringLiteral("Demo")));
    EXPECT_FALSE(mnuSave_Click());
    EXPECT_EQ(saveDialogs().size(), cancelForm ? 2 : 1);
    EXPECT_EQ(folderFiles(), QStringList{});
    EXPECT_EQ(s().ArchivoProyecto, untitledProjectPath());
    EXPECT_EQ(s().ArchivoCom, untitledProjectPath().chopped(3) + QStringLiteral("com"));
    EXPECT_EQ(main->windowTitle(), caption);
    EXPECT_EQ(s().FormRecs[1].FilePath, QString());
    EXPECT_EQ(s().AccionProject, accion::Open);
    EXPECT_TRUE(s().Modified);
  }
}

// A save that cannot write one of its files says which and replaces none: a form file in
// a folder that does not exist, or a form or project file made read-only in a folder that
// is writable (which the superuser the tests may run as could replace all the same).
TEST_F(ProjectSaveTest, FailedWriteIsReportedAndLeavesEveryOldFile) {
  main->BtnBarMenu_Click(0);
  setProjectPath(in(QStringLiteral("demo.tqp")));
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));
  const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
  struct Case {
    const char* form2;    // form 2's file
    const char* failing;  // the file that cannot be written
  };
  for (const Case c : {Case{"missing/Form2.ftq", "missing/Form2.ftq"}, Case{"Form2.ftq", "Form2.ftq"},
                       Case{"Form2.ftq", "demo.tqp"}}) {
    SCOPED_TRACE(c.failing);
    put(in(QStringLiteral("demo.tqp")), "old project");
    put(in(QStringLiteral("Form1.ftq")), "old form");
    put(in(QStringLiteral("Form2.ftq")), "old form 2");
    const QString target = in(QString::fromLatin1(c.failing));
    if (QFile::exists(target)) ASSERT_TRUE(QFile::setPermissions(target, readOnly));
    s().FormRecs[2].FilePath = in(QString::fromLatin1(c.form2));
    s().Modified = true;
    s().AccionProject = accion::Open;
    dialogs->calls.clear();

    EXPECT_FALSE(mnuSave_Click());
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].contains(QDir::toNativeSeparators(target))) << dialogs->messages()[0].toStdString();
    EXPECT_EQ(bytes(in(QStringLiteral("demo.tqp"))), "old project");
    EXPECT_EQ(bytes(in(QStringLiteral("Form1.ftq"))), "old form");
    EXPECT_EQ(bytes(in(QStringLiteral("Form2.ftq"))), "old form 2");
    EXPECT_EQ(folderFiles(), (QStringList{"Form1.ftq", "Form2.ftq", "demo.tqp"}));
    EXPECT_TRUE(s().Modified);
    EXPECT_EQ(s().AccionProject, accion::Open);
    EXPECT_EQ(s().ArchivoProyecto, in(QStringLiteral("demo.tqp")));
    if (QFile::exists(target)) ASSERT_TRUE(QFile::setPermissions(target, readOnly | QFile::WriteOwner));
  }
}

// A value the form file would not give back (set another way than typing: the editors
// refuse it) stops the save before anything is written: the message names the form, the
// object and the field, and every old file stays. Save Form refuses it the same way.
TEST_F(ProjectSaveTest, AValueTheFormFileWouldNotGiveBackStopsTheSaveAndKeepsTheOldFiles) {
  setProjectPath(in(QStringLiteral("demo.tqp")));
  put(in(QStringLiteral("demo.tqp")), "old project");
  put(in(QStringLiteral("Form1.ftq")), "old form");
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));
  s().EventCode.set(QStringLiteral("Form1.OnShow"), QStringLiteral("Print \"a>Show b\""));
  s().Modified = true;

  EXPECT_FALSE(mnuSave_Click());
  ASSERT_EQ(dialogs->messages().size(), 1);
  const QString message = dialogs->messages()[0];
  EXPECT_TRUE(message.startsWith("Form1's file was not written: these values would not come back from it as they are.\r\n"
                                 "Form1: OnShow holds \">Show\" followed by a blank, which the form file reads as the "
                                 "end of the value."))
      << message.toStdString();
  EXPECT_TRUE(message.endsWith("Nothing was saved; the files stay as they were.")) << message.toStdString();
  EXPECT_EQ(bytes(in(QStringLiteral("demo.tqp"))), "old project");
  EXPECT_EQ(bytes(in(QStringLiteral("Form1.ftq"))), "old form");
  EXPECT_EQ(folderFiles(), (QStringList{"Form1.ftq", "demo.tqp"}));
  EXPECT_TRUE(s().Modified);

  EXPECT_FALSE(mnuSaveForm_Click());
  EXPECT_EQ(dialogs->messages().size(), 2);
  EXPECT_EQ(bytes(in(QStringLiteral("Form1.ftq"))), "old form");

  s().EventCode.set(QStringLiteral("Form1.OnShow"), QStringLiteral("Print \"a>Show\""));
  EXPECT_TRUE(mnuSave_Click());
  EXPECT_TRUE(bytes(in(QStringLiteral("Form1.ftq"))).contains("Show<Print \"a>Show\">Show"));
}

struct UnlistableName {
  const char* name;
  const char16_t* file;
  const char* shown;  // the file's name as the messages quote it
  const char* part;   // what the messages say the name holds
};

class UnlistableNameTest : public ProjectSaveTest, public ::testing::WithParamInterface<UnlistableName> {};

// The project file is Windows-1252 and split into lines at CR LF: a form's file whose entry
// held a line break would come back as two entries naming no file, one holding another
// character as "?", and either way the next open would leave the form out. The Save Form
// dialog refuses such a name and comes back; a path that came another way (a form added
// from such a file) stops the save before anything is written. Both messages show a line
// break in the name by its codes, where it split the message's line.
TEST_P(UnlistableNameTest, AFormFileTheProjectFileCouldNotNameIsRefused) {
  const UnlistableName& c = GetParam();
  const QString broken = in(QString::fromUtf16(c.file));
  const QString shown = QString::fromUtf8(c.shown);
  const QString part = QString::fromUtf8(c.part);
  dialogs->push(in(QStringLiteral("Demo")));
  dialogs->push(broken);
  dialogs->pushAnswer(Answer::Ok);
  dialogs->push(in(QStringLiteral("Form1")));
  ASSERT_TRUE(mnuSave_Click());
  EXPECT_EQ(dialogs->messages(), QStringList{"The File " + in(shown) + "\r\nholds " + part +
                                             ", which the project file cannot hold. Choose another name."});
  EXPECT_EQ(bytes(in(QStringLiteral("Demo.tqp"))), "1\x95" "Form1.ftq\r\nMF##Form1 ()\r\n");
  EXPECT_EQ(folderFiles(), (QStringList{"Demo.tqp", "Form1.ftq"}));

  s().FormRecs[1].FilePath = broken;
  s().Modified = true;
  dialogs->calls.clear();
  EXPECT_FALSE(mnuSave_Click());
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(dialogs->messages()[0], "The project file was not written: it could not name these as they are.\r\n"
                                    "Form1: its file's name, " + shown + ", holds " + part +
                                    ", which the project file cannot hold.\r\nSave Form As gives a form a file of "
                                    "another name.\r\nNothing was saved; the files stay as they were.");
  EXPECT_EQ(bytes(in(QStringLiteral("Demo.tqp"))), "1\x95" "Form1.ftq\r\nMF##Form1 ()\r\n");
  EXPECT_EQ(folderFiles(), (QStringList{"Demo.tqp", "Form1.ftq"}));
  EXPECT_TRUE(s().Modified);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnlistableNameTest,
                         ::testing::Values(UnlistableName{"lineBreak", u"a\r\nb.ftq", "a<U+000D><U+000A>b.ftq",
                                                          "a line break"},
                                           UnlistableName{"cyrillic", u"форма.ftq", "форма.ftq",
                                                          "characters outside Windows-1252 (ф, о, р, м, а)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The project's name goes on into its generated source's and program's names, which the
// compiler is given: one it could not be given is refused where it is chosen. The euro sign
// and accented letters are Windows-1252.
TEST_F(ProjectSaveTest, AProjectNameTheCompilerCouldNotBeGivenIsRefused) {
  dialogs->push(in(QStringLiteral("проект→.tqp")));
  dialogs->pushAnswer(Answer::Ok);
  dialogs->push(in(QStringLiteral("Café€")));
  dialogs->push(in(QStringLiteral("Form1")));
  ASSERT_TRUE(mnuSave_Click());
  EXPECT_EQ(dialogs->messages(), QStringList{"The File " + in(QStringLiteral("проект→.tqp")) +
                                             "\r\nholds characters outside Windows-1252 (п, р, о, е, к, т, →), "
                                             "which the compiler cannot be given. Choose another name."});
  EXPECT_EQ(folderFiles(), (QStringList{"Café€.tqp", "Form1.ftq"}));
}

// A file name too long for its save's temporary files beside it could never be saved: the
// project's and the form's save dialogs refuse it, saying why, and come back.
TEST_F(ProjectSaveTest, ANameTooLongToBeSavedIsRefusedWhereItIsChosen) {
  const QString project = in(QString(238, u'p') + QStringLiteral(".tqp"));
  const QString form = in(QString(238, u'f') + QStringLiteral(".ftq"));
  for (const QString& refused : {project, form}) {
    dialogs->push(refused);
    dialogs->pushAnswer(Answer::Ok);
    dialogs->push(in(refused == project ? QStringLiteral("Demo") : QStringLiteral("Form1")));
  }
  ASSERT_TRUE(mnuSave_Click());
  const QString tooLong = QStringLiteral(
      "\r\nhas a name too long to have its save's temporary files beside it (242 bytes; at most 227). Choose a shorter "
      "name.");
  EXPECT_EQ(dialogs->messages(), QStringList({"The File " + project + tooLong, "The File " + form + tooLong}));
  EXPECT_EQ(folderFiles(), (QStringList{"Demo.tqp", "Form1.ftq"}));
}

// An untitled project's form saved into a folder whose name Windows-1252 lacks: the
// project saved beside it lists it by its bare name, so only the file's own name is
// checked, as the first Save checks it. Before, its whole path was, and Save Form refused
// the folder that Save Project took. A titled project's file lists a form of another
// folder by its path, so there Save Form refuses such a folder where it is chosen.
TEST_F(ProjectSaveTest, SaveFormRefusesAFolderNamedOutsideTheCodePageOnlyWhereTheProjectFileNamesIt) {
  const QString documents = in(QStringLiteral("Документы"));
  ASSERT_TRUE(QDir().mkpath(documents));
  ASSERT_TRUE(isUntitled());
  dialogs->push(documents + QStringLiteral("/Form1"));
  ASSERT_TRUE(mnuSaveForm_Click());
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_TRUE(bytes(documents + QStringLiteral("/Form1.ftq")).startsWith("[Form]("));
  dialogs->push(documents + QStringLiteral("/Demo"));
  ASSERT_TRUE(mnuSave_Click());
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(bytes(documents + QStringLiteral("/Demo.tqp")), "1\x95" "Form1.ftq\r\nMF##Form1 ()\r\n");

  const QString forms = in(QStringLiteral("Формы"));
  ASSERT_TRUE(QDir().mkpath(forms));
  main->BtnBarMenu_Click(0);
  dialogs->push(forms + QStringLiteral("/Form2"));
  dialogs->pushAnswer(Answer::Ok);
  dialogs->pushCancel();
  EXPECT_FALSE(mnuSaveForm_Click());
  EXPECT_EQ(dialogs->messages(), QStringList{"The File " + forms + "/Form2.ftq\r\nholds characters outside Windows-1252 "
                                             "(Ф, о, р, м, ы), which the project file cannot hold. Choose another folder."});
  EXPECT_FALSE(QFile::exists(forms + QStringLiteral("/Form2.ftq")));
}

// Such a form, then the project saved in another folder: the project file would list the
// form by its full path, which it cannot hold, and the refusal names the folder whose name
// is at fault, and advises another folder, since another name would not help.
TEST_F(ProjectSaveTest, TheProjectSaveNamesTheFolderAFormsFileLiesIn) {
  const QString documents = in(QStringLiteral("Документы"));
  ASSERT_TRUE(QDir().mkpath(documents));
  dialogs->push(documents + QStringLiteral("/plain"));
  ASSERT_TRUE(mnuSaveForm_Click());
  const QString folderLine = "Form1: the name of its file's folder, " + documents +
                             ", holds characters outside Windows-1252 (Д, о, к, у, м, е, н, т, ы), which the project "
                             "file cannot hold.\r\n";
  const auto refusal = [](const QString& lines, const QString& remedy) {
    return QStringList{"The project file was not written: it could not name these as they are.\r\n" + lines +
                       "Save Form As gives a form a file " + remedy +
                       ".\r\nNothing was saved; the files stay as they were."};
  };
  dialogs->push(in(QStringLiteral("Demo")));
  EXPECT_FALSE(mnuSave_Click());
  EXPECT_EQ(dialogs->messages(), refusal(folderLine, "in another folder"));
  EXPECT_EQ(folderFiles(), QStringList());

  // A file's own name at fault as well, as an older project's form may have it.
  s().FormRecs[1].FilePath = documents + QStringLiteral("/ф.ftq");
  dialogs->calls.clear();
  dialogs->push(in(QStringLiteral("Demo")));
  EXPECT_FALSE(mnuSave_Click());
  EXPECT_EQ(dialogs->messages(),
            refusal(folderLine + "Form1: its file's name, " + documents +
                        "/ф.ftq, holds characters outside Windows-1252 (ф), which the project file cannot hold.\r\n",
                    "of another name or in another folder"));
}

// Another program saving the project: after a moment's wait this save writes nothing, and
// the message says why and that nothing was saved.
TEST_F(ProjectSaveTest, ASaveWhileAnotherProgramSavesTheProjectWritesNothing) {
  dialogs->push(in(QStringLiteral("Demo")));
  dialogs->push(in(QStringLiteral("Form1")));
  ASSERT_TRUE(mnuSave_Click());
  const QByteArray before = bytes(in(QStringLiteral("Form1.ftq")));
  QLockFile other(in(QStringLiteral("Demo.tqp.tarvelle-lock")));
  ASSERT_TRUE(other.tryLock(0));
  s().Modified = true;
  dialogs->calls.clear();
  EXPECT_FALSE(mnuSave_Click());
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith("The project is being saved by another program.\r\n"))
      << dialogs->messages()[0].toStdString();
  EXPECT_TRUE(dialogs->messages()[0].endsWith("\r\nNothing was saved; the files stay as they were.\r\nSave again once "
                                              "that program is done."))
      << dialogs->messages()[0].toStdString();
  EXPECT_EQ(bytes(in(QStringLiteral("Form1.ftq"))), before);
  EXPECT_TRUE(s().Modified);
}

TEST_F(ProjectSaveTest, SaveFormWritesOneFormAndSaveFormAsTheProjectFileToo) {
  main->BtnBarMenu_Click(0);
  ASSERT_EQ(s().FormActivo.data(), form(2));
  setProjectPath(in(QStringLiteral("demo.tqp")));
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));

  dialogs->push(in(QStringLiteral("Form2")));
  ASSERT_TRUE(mnuSaveForm_Click());
  EXPECT_EQ(saveDialogs(), QStringList{"Save Form|" + in(QStringLiteral("Form2"))});
  EXPECT_EQ(folderFiles(), QStringList{"Form2.ftq"});
  EXPECT_EQ(listTexts(), (QStringList{"Form1 ()", "Form2 (Form2.ftq)"}));
  ASSERT_TRUE(mnuSaveForm_Click());
  EXPECT_EQ(saveDialogs().size(), 1) << "a form with a file is saved without a dialog";

  const QString login = programFolder() + QStringLiteral("/Login.ftq");
  dialogs->push(login);
  ASSERT_TRUE(mnuSaveFormAs_Click());
  EXPECT_TRUE(bytes(login).startsWith("[Form](0) {Form2}"));
  EXPECT_EQ(bytes(in(QStringLiteral("demo.tqp"))), "1\x95" "Form1.ftq\r\n2\x95" + login.toUtf8() + "\r\nMF##Form1 ()\r\n");
  EXPECT_EQ(folderFiles(), (QStringList{"Form2.ftq", "demo.tqp"}));
  EXPECT_EQ(listTexts(), (QStringList{"Form1 ()", "Form2 (Login.ftq)"}));
}

TEST_F(ProjectSaveTest, SaveAsKeepsTheLastProjectAction) {
  s().AccionProject = accion::Open;
  s().Modified = true;
  dialogs->push(in(QStringLiteral("Copy")));
  dialogs->push(in(QStringLiteral("Form1")));
  ASSERT_TRUE(mnuSaveAs_Click());
  EXPECT_EQ(s().AccionProject, accion::Open);
  EXPECT_FALSE(s().Modified);
  EXPECT_EQ(folderFiles(), (QStringList{"Copy.tqp", "Form1.ftq"}));
}

TEST_F(ProjectSaveTest, ExitSavesOnYesAndCloses) {
  main->show();
  s().Modified = true;
  dialogs->pushAnswer(Answer::Yes);
  dialogs->push(in(QStringLiteral("Demo")));
  dialogs->push(in(QStringLiteral("Form1")));
  EXPECT_TRUE(main->close());
  EXPECT_EQ(folderFiles(), (QStringList{"Demo.tqp", "Form1.ftq"}));
}

// A form cannot take the file of another form of the project, whether it exists already
// or was only just chosen for a form saved before it: the dialog comes back.
TEST_F(ProjectSaveTest, AFormCannotTakeTheFileOfAnotherForm) {
  main->BtnBarMenu_Click(0);
  dialogs->push(in(QStringLiteral("Demo")));
  dialogs->push(in(QStringLiteral("One")));
  dialogs->push(in(QStringLiteral("One")));
  dialogs->pushAnswer(Answer::Ok);
  dialogs->push(in(QStringLiteral("Two")));
  ASSERT_TRUE(mnuSave_Click());
  const QString refused = "The File " + in(QStringLiteral("One.ftq")) + "\r\nis the file of Form1 in this project. Choose another name.";
  EXPECT_EQ(dialogs->messages(), QStringList{refused});
  EXPECT_EQ(listTexts(), (QStringList{"Form1 (One.ftq)", "Form2 (Two.ftq)"}));

  ASSERT_EQ(s().FormActivo.data(), form(2));
  const QByteArray one = bytes(in(QStringLiteral("One.ftq")));
  dialogs->calls.clear();
  dialogs->push(in(QStringLiteral("One.ftq")));
  dialogs->pushAnswer(Answer::Ok);
  dialogs->pushCancel();
  EXPECT_FALSE(mnuSaveFormAs_Click());
  EXPECT_EQ(dialogs->messages(), QStringList{refused}) << "refused before any replace question";
  EXPECT_EQ(bytes(in(QStringLiteral("One.ftq"))), one);
  EXPECT_EQ(s().FormRecs[2].FilePath, in(QStringLiteral("Two.ftq")));
}

// A picture stored relative to the project folder still names the same file when Save
// Project As moves the project file to another folder.
TEST_F(ProjectSaveTest, SaveProjectAsKeepsRelativePicturesOnTheirFiles) {
  setProjectPath(in(QStringLiteral("demo.tqp")));
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));
  QDir(folder).mkpath(QStringLiteral("pics"));
  put(in(QStringLiteral("pics/a.bmp")), "BM");
  s().FormRecs[1].IcoHandle = QStringLiteral("pics/a.bmp");
  s().FormRecs[1].IconApp = QStringLiteral("(Default)");
  const QString moved = programFolder() + QStringLiteral("/moved");
  QDir().mkpath(moved + QStringLiteral("/pics"));
  // "(Default)" names the program's icon, whatever file of that name the folder holds.
  put(in(QStringLiteral("(Default)")), "BM");

  dialogs->push(moved + QStringLiteral("/demo"));
  ASSERT_TRUE(mnuSaveAs_Click());
  EXPECT_EQ(s().FormRecs[1].IcoHandle, in(QStringLiteral("pics/a.bmp")));
  EXPECT_TRUE(bytes(in(QStringLiteral("Form1.ftq"))).contains("Image<" + in(QStringLiteral("pics/a.bmp")).toUtf8() + ">Image"));
  EXPECT_EQ(s().FormRecs[1].IconApp, "(Default)");

  // A Save As that fails moves nothing.
  s().FormRecs[1].IcoHandle = QStringLiteral("pics/a.bmp");
  put(moved + QStringLiteral("/pics/a.bmp"), "BM");
  s().FormRecs[1].FilePath = moved + QStringLiteral("/missing/Form1.ftq");
  dialogs->push(in(QStringLiteral("again")));
  dialogs->pushAnswer(Answer::Ok);
  EXPECT_FALSE(mnuSaveAs_Click());
  EXPECT_EQ(s().FormRecs[1].IcoHandle, "pics/a.bmp");
}

// After a save the grid shows the form, so the selection is the form too: the Delete key
// must not remove the control the handles stood around before.
TEST_F(ProjectSaveTest, SaveLeavesTheFormSelectedAsTheGridShowsIt) {
  main->show();
  DesignWindow* w = form(1);
  w->m_bDesignMode = true;
  w->Objeto = QStringLiteral("Button");
  QTest::mousePress(w->surface(), Qt::LeftButton, {}, {40, 40});
  QTest::mouseRelease(w->surface(), Qt::LeftButton, {}, {40, 40});
  DesignControl* button = w->ControlSel;
  ASSERT_NE(button, nullptr);
  QTest::mousePress(button, Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(w->surface(), Qt::LeftButton, {}, button->geometry().topLeft() + QPoint(5, 5));
  ASSERT_EQ(w->handleTarget(), button);

  setProjectPath(in(QStringLiteral("demo.tqp")));
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));
  ASSERT_TRUE(mnuSave_Click());

  EXPECT_EQ(w->NameObjet, "Form");
  EXPECT_EQ(w->ControlSel, nullptr);
  QTest::keyClick(w, Qt::Key_Delete);
  EXPECT_NE(w->control(ControlKind::Button, 1), nullptr) << "the grid showed the form, not this button";
}

// A picture inside the project folder is stored relative to it at every save, so the
// folder can be copied or moved: also one chosen while the project was untitled, or before
// the project was saved into the folder that holds it. One outside stays in full.
TEST_F(ProjectSaveTest, PicturesInsideTheProjectFolderAreStoredRelativeAtEverySave) {
  DesignWindow* w = form(1);
  w->m_bDesignMode = true;
  w->Objeto = QStringLiteral("Button");
  QTest::mousePress(w->surface(), Qt::LeftButton, {}, {40, 40});
  QTest::mouseRelease(w->surface(), Qt::LeftButton, {}, {40, 40});
  ASSERT_NE(w->control(ControlKind::Button, 1), nullptr);
  QDir(folder).mkpath(QStringLiteral("pics"));
  const QString moved = programFolder() + QStringLiteral("/moved");
  QDir().mkpath(moved + QStringLiteral("/pics"));
  const QString outside = programFolder() + QStringLiteral("/b.bmp");
  for (const QString& picture : {in(QStringLiteral("pics/a.bmp")), moved + QStringLiteral("/pics/a.bmp"), outside})
    put(picture, "BM");
  // A save copies the records aside, so no reference into them outlives one.
  const auto rec = [this]() -> FormRec& { return s().FormRecs[1]; };
  // The form's icon and the application icon take the same paths.
  const auto choose = [&](const QString& icon, const QString& bitmap) {
    rec().IcoHandle = icon;
    rec().IconApp = icon;
    rec().Buttons[1].BmpFile = bitmap;
  };
  const auto expectStored = [&](const char* step, const QString& icon, const QString& bitmap) {
    EXPECT_EQ(rec().IcoHandle, icon) << step;
    EXPECT_EQ(rec().IconApp, icon) << step;
    EXPECT_EQ(main->gridPanel()->Text1()->text(), icon) << step;
    EXPECT_EQ(rec().Buttons[1].BmpFile, bitmap) << step;
    const QByteArray written = bytes(rec().FilePath);
    EXPECT_TRUE(written.contains("Image<" + icon.toUtf8() + ">Image  Icon<" + icon.toUtf8() + ">Icon")) << step;
    EXPECT_TRUE(written.contains("Image<" + bitmap.toUtf8() + ">Image")) << step;
  };

  choose(in(QStringLiteral("pics/a.bmp")), outside);
  dialogs->push(in(QStringLiteral("Demo")));
  dialogs->push(in(QStringLiteral("Form1")));
  ASSERT_TRUE(mnuSave_Click());
  expectStored("chosen while untitled", QStringLiteral("pics/a.bmp"), outside);

  choose(outside, in(QStringLiteral("pics/a.bmp")));
  ASSERT_TRUE(mnuSaveForm_Click());
  expectStored("Save Form", outside, QStringLiteral("pics/a.bmp"));

  choose(moved + QStringLiteral("/pics/a.bmp"), QStringLiteral("pics/a.bmp"));
  dialogs->push(moved + QStringLiteral("/Demo"));
  ASSERT_TRUE(mnuSaveAs_Click());
  expectStored("Save As into the picture's folder", QStringLiteral("pics/a.bmp"), in(QStringLiteral("pics/a.bmp")));
}

// Save Project As into another folder writes the project file there; forms whose files
// lie in the old folder stay shared with the old project, and a message names them.
TEST_F(ProjectSaveTest, SaveAsIntoAnotherFolderNamesTheFormsLeftShared) {
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  for (const char* dir : {"/lib", "/moved", "/proj/sub"}) QDir().mkpath(programFolder() + QLatin1String(dir));
  const QString library = programFolder() + QStringLiteral("/lib/Login.ftq");
  setProjectPath(in(QStringLiteral("demo.tqp")));
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));
  s().FormRecs[2].FilePath = library;
  s().FormRecs[3].FilePath = in(QStringLiteral("sub/F3.ftq"));
  const QString moved = programFolder() + QStringLiteral("/moved/copy.tqp");

  dialogs->push(moved);
  ASSERT_TRUE(mnuSaveAs_Click());
  EXPECT_EQ(dialogs->messages(),
            QStringList{"Saved. These forms keep their files in the folder of the project " + in(QStringLiteral("demo.tqp")) +
                        "; both projects now use them, and a save of either one writes them:\r\nForm1: " +
                        in(QStringLiteral("Form1.ftq")) + "\r\nForm3: " + in(QStringLiteral("sub/F3.ftq")) +
                        "\r\nSave Form As gives a form a file of its own."});
  EXPECT_TRUE(bytes(moved).startsWith("1\x95" + in(QStringLiteral("Form1.ftq")).toUtf8() + "\r\n"));

  // Into the same folder, or from an untitled project, nothing is left behind elsewhere.
  dialogs->calls.clear();
  dialogs->push(programFolder() + QStringLiteral("/moved/second.tqp"));
  ASSERT_TRUE(mnuSaveAs_Click());
  ASSERT_TRUE(mnuNew_Click());
  dialogs->push(programFolder() + QStringLiteral("/moved/third.tqp"));
  dialogs->push(programFolder() + QStringLiteral("/moved/Form1.ftq"));
  ASSERT_TRUE(mnuSaveAs_Click());
  EXPECT_EQ(dialogs->messages(), QStringList{});
}
