// Old-version projects: the converted lines, the files written beside the old one, and the
// cases in which nothing may be written.
#include <QDir>

#include "workspace/old_version.h"
#include "workspace_fixture.h"

namespace {
struct LineCase {
  const char* old;
  const char* converted;
};

class OldLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(OldLineTest, ObjectLinesGetTheirNameAfterTheKind) {
  const QString converted = convertOldVersionText(QString::fromUtf8(GetParam().old));
  EXPECT_EQ(converted, QString::fromUtf8(GetParam().converted) + QStringLiteral("\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OldLineTest,
    ::testing::Values(LineCase{"[Button](3) Left<1>Left", "[Button] {Button(3)} (3) Left<1>Left"},
                      LineCase{"[Image](0)", "[Image] {Image1} (0)"},
                      LineCase{"[FileStream](2)", "[FileStream] {FileStream2} (2)"},
                      LineCase{"[Form](5) Left<0>Left", "[Form] {Form} (5) Left<0>Left"},
                      LineCase{"[TransparentFrame] Left<0>Left", "[TransparentFrame] {TransparentFrame}  Left<0>Left"},
                      LineCase{"[Label](x)", "[Label] {Label(1)} (x)"},
                      LineCase{"[DeclarePbl] String<a>String", "[DeclarePbl] String<a>String"},
                      LineCase{"[declarepbl] String<a>String", "[declarepbl] {declarepbl(1)}  String<a>String"},
                      LineCase{"", ""}, LineCase{"   ", "   "}));

TEST(OldVersion, MenuItemsAreNumberedOverBothKindsAndTheTextKeepsItsLines) {
  const QString old = QStringLiteral("[MenuItem](1) Click<>Click\r\n[ItemMenu](1)\r\n\r\n[MenuItem](2)\r\n");
  EXPECT_EQ(convertOldVersionText(old), QStringLiteral("[MenuItem] {Item(0)} (1) Click<>Click\r\n"
                                                       "[ItemMenu] {Item(1)} (1)\r\n"
                                                       "\r\n"
                                                       "[MenuItem] {Item(2)} (2)\r\n"
                                                       "\r\n"));
}

TEST(OldVersion, TheFilesWrittenReplaceOnlyTheFileNamesExtension) {
  const QList<std::array<const char*, 3>> cases = {
      {"C:\\Work\\Old.ptq", "C:\\Work\\Old.ftq", "C:\\Work\\Old.tqp"},
      {"C:\\Rel.2\\Old.ptq", "C:\\Rel.2\\Old.ftq", "C:\\Rel.2\\Old.tqp"},
      {"/home/a.b/old", "/home/a.b/old.ftq", "/home/a.b/old.tqp"},
      {"/home/a/old.v1.ptq", "/home/a/old.v1.ftq", "/home/a/old.v1.tqp"}};
  for (const auto& c : cases) {
    const OldVersionTargets t = oldVersionTargets(QString::fromUtf8(c[0]));
    EXPECT_EQ(t.formFile, QString::fromUtf8(c[1]));
    EXPECT_EQ(t.projectFile, QString::fromUtf8(c[2]));
  }
  EXPECT_EQ(oldVersionProjectText(QStringLiteral("Old.ftq")), QStringLiteral("1\u2022Old.ftq\r\nMF##Form (Old.ftq)\r\n"));
}

class OldVersionCommandTest : public WorkspaceTest {
 protected:
  QStringList formTexts() { return listTexts(); }
};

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

TEST_F(OldVersionCommandTest, AnOldFileThatWouldBeItsOwnTargetIsLeftAlone) {
  writeFile(QStringLiteral("Old.ftq"), "[Form](0)\r\n");
  EXPECT_FALSE(ConvertOldVersion(file(QStringLiteral("Old.ftq"))));
  EXPECT_EQ(readFile(QStringLiteral("Old.ftq")), "[Form](0)\r\n");
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("Old.tqp"))));
}
}  // namespace
