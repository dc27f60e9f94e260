// The texts open reads: project file entries, and old-version lines with their new names.
#include <gtest/gtest.h>

#include "project/project_file_text.h"

namespace {
TEST(ProjectFile, EntriesAreTheTextAfterTheMarkAndTheLastMainFormCounts) {
  // Each entry is the text after the line's first bullet mark (U+2022), or the whole line when it
  // has none. Empty lines are skipped, a mark with nothing after it gives an empty entry, and a
  // second mark stays in the entry. Only lines starting with the exact MF## set the main form, and
  // the later one wins; the mf## line becomes an ordinary entry.
  const ProjectFileContents c = parseProjectFile(QStringLiteral(
      "1\u2022Form1.ftq\r\n\r\n3\u2022C:\\Lib\\Login.ftq\r\nbare.ftq\r\nMF##Form1 (Form1.ftq)\r\nmf##x.ftq\r\n"
      "4\u2022a\u2022b\r\n7\u2022\r\nMF##Login (Login.ftq)\r\nlast.ftq"));
  EXPECT_EQ(c.formFiles, QStringList({"Form1.ftq", "C:\\Lib\\Login.ftq", "bare.ftq", "mf##x.ftq", "a\u2022b", "", "last.ftq"}));
  EXPECT_EQ(c.mainForm, QStringLiteral("Login (Login.ftq)"));
  // Text with no MF## line leaves mainForm unset rather than empty.
  EXPECT_EQ(parseProjectFile(QString()).mainForm, std::nullopt);
}

// Any line names a form file, numbered or not; only what plainly is no project is refused:
// a form file's record lines and bytes that are not text.
TEST(ProjectFile, OnlyWhatPlainlyIsNoProjectIsRefused) {
  // Plain path lines, a tab inside a name and empty text all count as a project. A line starting
  // with [ after optional blanks, a NUL byte or a control character such as BEL makes the text no
  // project.
  const struct {
    QString text;
    bool isProject;
  } cases[] = {
      {QStringLiteral("Form1.ftq\r\nsub\\Two.ftq\r\n"), true},
      {QStringLiteral("1\u2022a\tb.ftq\r\nMF##Form1 ()\r\n"), true},
      {QString(), true},
      {QStringLiteral("[Form](0) {Form1}  Left<0>Left\r\n[DeclarePbl] String<>String\r\n"), false},
      {QStringLiteral("1\u2022a.ftq\r\n  [Button] (1) {B}\r\n"), false},
      {QString::fromLatin1("BM6\0\0\0\x01\r\n", 9), false},
      {QStringLiteral("a.ftq\u0007\r\n"), false},
  };
  for (const auto& c : cases) {
    const ProjectFileContents contents = parseProjectFile(c.text);
    EXPECT_EQ(contents.isProject, c.isProject) << c.text.toStdString();
    // Non-empty project text must yield at least one form-file entry.
    if (c.isProject && !c.text.isEmpty()) EXPECT_FALSE(contents.formFiles.isEmpty());
  }
}

struct LineCase {
  const char* old;
  const char* converted;
};

class OldLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(OldLineTest, ObjectLinesGetTheirNameAfterTheKind) {
  // The converter ends every line it returns with CRLF, so the expected text gets one appended.
  const QString converted = convertOldVersionText(QString::fromUtf8(GetParam().old));
  EXPECT_EQ(converted, QString::fromUtf8(GetParam().converted) + QStringLiteral("\r\n"));
}

// From the cases: [Button](3) gains {Button(3)}, [FileStream](2) gains {FileStream2}, [Image](0)
// gains {Image1} and [Form](5) gains {Form}. A line without a number gets the bare kind and keeps
// an empty slot, hence two blanks. [Label](x) gets {Label(1)}. [DeclarePbl] in exactly that case
// passes unchanged, but a lowercase one is treated as an object. Empty and blank lines pass
// through.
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
  // [MenuItem] and [ItemMenu] share one counter that starts at 0 and that blank lines don't
  // advance. The input's final CRLF leaves an empty last line, which comes back as its own CRLF.
  const QString old = QStringLiteral("[MenuItem](1) Click<>Click\r\n[ItemMenu](1)\r\n\r\n[MenuItem](2)\r\n");
  EXPECT_EQ(convertOldVersionText(old), QStringLiteral("[MenuItem] {Item(0)} (1) Click<>Click\r\n"
                                                       "[ItemMenu] {Item(1)} (1)\r\n"
                                                       "\r\n"
                                                       "[MenuItem] {Item(2)} (2)\r\n"
                                                       "\r\n"));
}

TEST(OldVersion, TheFilesWrittenReplaceOnlyTheFileNamesExtension) {
  // Only the file name's extension changes: a dot in a folder name stays, and a name with no
  // extension gets one appended.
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
  // The project text written for a converted form holds one numbered entry and names that file as
  // the main form, titled Form.
  EXPECT_EQ(oldVersionProjectText(QStringLiteral("Old.ftq")), QStringLiteral("1\u2022Old.ftq\r\nMF##Form (Old.ftq)\r\n"));
}

}  // namespace
