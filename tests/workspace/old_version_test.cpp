// Old-version conversion: the files written beside the old one, and the cases in which
// nothing may be written.
#include "designer/design_control.h"
#include "project/menu_store.h"
#include "project/settings.h"
#include "workspace/old_version.h"
#include "workspace_fixture.h"

namespace {
using OldVersionCommandTest = WorkspaceTest;

TEST_F(OldVersionCommandTest, AnUnreadableOldFileWritesNothingAndKeepsTheProject) {
  writeFile(QStringLiteral("Old.ftq"), "keep");
  for (const QString& chosen : {file(QStringLiteral("Old.ptq")), programFolder()}) {
    dialogs->calls.clear();
    dialogs->push(chosen);
    mnuOpenOldVersion_Click();
    EXPECT_EQ(readFile(QStringLiteral("Old.ftq")), "keep");
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Old.tqp"))));
    EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Error: File ' ") + chosen));
  }
}

TEST_F(OldVersionCommandTest, ExistingFilesAreReplacedOnlyAfterYes) {
  writeFile(QStringLiteral("Old.ptq"), "[Form](0) Left<0>Left\r\n");
  writeFile(QStringLiteral("Old.ftq"), "keep");
  dialogs->pushAnswer(Dialogs::Answer::No);
  EXPECT_FALSE(ConvertOldVersion(file(QStringLiteral("Old.ptq"))));
  EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("The File ") + file(QStringLiteral("Old.ftq")) +
                                             QStringLiteral("\r\nalready exist. Replace it?")});
  EXPECT_EQ(readFile(QStringLiteral("Old.ftq")), "keep");
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("Old.tqp"))));

  dialogs->pushAnswer(Dialogs::Answer::Yes);
  EXPECT_TRUE(ConvertOldVersion(file(QStringLiteral("Old.ptq"))));
  EXPECT_EQ(readFile(QStringLiteral("Old.ftq")), "[Form] {Form} (0) Left<0>Left\r\n\r\n");
  EXPECT_EQ(readFile(QStringLiteral("Old.tqp")), "1\x95Old.ftq\r\nMF##Form (Old.ftq)\r\n");
  EXPECT_EQ(readFile(QStringLiteral("Old.ptq")), "[Form](0) Left<0>Left\r\n");
  EXPECT_EQ(s().ArchivoProyecto, file(QStringLiteral("Old.tqp")));
  EXPECT_EQ(s().AccionProject, accion::Open);
}

// The project file is Windows-1252: a form file name beyond it could not be named there,
// and the converted project would open without its form.
TEST_F(OldVersionCommandTest, AnOldFileWhoseNameAProjectCannotHoldIsLeftAlone) {
  const QString old = QString::fromUtf8("\u041f\u0440\u043e\u0435\u043a\u0442");
  writeFile(old + QStringLiteral(".ptq"), "[Form](0) Left<0>Left\r\n");
  EXPECT_FALSE(ConvertOldVersion(file(old + QStringLiteral(".ptq"))));
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].contains(old + QStringLiteral(".ftq")));
  EXPECT_FALSE(QFile::exists(file(old + QStringLiteral(".ftq"))));
  EXPECT_FALSE(QFile::exists(file(old + QStringLiteral(".tqp"))));
  EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
}

// The conversion names each object after its kind and number, so a popup menu becomes
// PopUpMenu(1): no name of a popup menu, whose procedures are named after the name
// itself. The open gives it a free name and says so, and the project compiles.
TEST_F(OldVersionCommandTest, AnOldProjectWithAPopupMenuOpensWithANoteAndCompiles) {
  writeFile(QStringLiteral("Rc.exe"), "");
  writeFile(QStringLiteral("Old.ptq"),
            "[Form](0) Left<0>Left  Width<300>Width  Height<200>Height  String<Old>String\r\n"
            "[Button](1) Left<10>Left  Top<10>Top  String<Ok>String\r\n"
            "[PopUpMenu](1) Left<20>Left  Top<40>Top  Items<Copy\x8D" "0\x8DppmCopy\x8D\x8D>Items\r\n");
  ASSERT_TRUE(ConvertOldVersion(file(QStringLiteral("Old.ptq"))));
  EXPECT_TRUE(readFile(QStringLiteral("Old.ftq")).contains("[PopUpMenu] {PopUpMenu(1)} (1)"));
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].contains(
      "line 3: the name PopUpMenu(1) is no name a program can declare; the control is named FormpMenu1."))
      << dialogs->messages()[0].toStdString();
  ASSERT_NE(form(1), nullptr);
  EXPECT_EQ(form(1)->control(ControlKind::PopUpMenu, 1)->tag(), "FormpMenu1");
  EXPECT_EQ(popupStore(1, 1).Items.value(1).Name, "ppmCopy");

  dialogs->calls.clear();
  QTest::mouseClick(main->BtnMenu(10), Qt::LeftButton);
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(launcher->starts.size(), 1);
}

TEST_F(OldVersionCommandTest, AnOldFileThatWouldBeItsOwnTargetIsLeftAlone) {
  writeFile(QStringLiteral("Old.ftq"), "[Form](0)\r\n");
  EXPECT_FALSE(ConvertOldVersion(file(QStringLiteral("Old.ftq"))));
  EXPECT_EQ(readFile(QStringLiteral("Old.ftq")), "[Form](0)\r\n");
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("Old.tqp"))));
}
}  // namespace

namespace {
// The dialog starts in the last project's folder and proposes no file: the last project is
// a ".tqp", of another kind than the old-version files its filter lists.
TEST_F(OldVersionCommandTest, TheDialogStartsInTheLastFolderWithNoFileNamed) {
  const QString last = file(QStringLiteral("Last.tqp"));
  writeFile(QStringLiteral("Last.tqp"), "1");
  for (const QString& stored : {last, programFolder(), QString()}) {
    EscribirIni(QStringLiteral("Paths"), QStringLiteral("OpenDlg"), stored);
    dialogs->calls.clear();
    dialogs->pushCancel();
    mnuOpenOldVersion_Click();
    ASSERT_EQ(dialogs->calls.size(), 1);
    EXPECT_EQ(dialogs->calls[0].extra, (stored.isEmpty() ? QString() : programFolder()) +
                                           QStringLiteral("|Tarvelle Project (Old Version)|*.ptq|All Files|*.*"));
  }
}
}  // namespace
