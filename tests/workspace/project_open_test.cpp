// Project open: the question about unsaved work, a project file that cannot be read, and
// where the Open dialog starts next.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "workspace/old_version.h"
#include "workspace/project_files.h"
#include "workspace/project_open.h"
#include "workspace_fixture.h"

namespace {
using Answer = Dialogs::Answer;

struct OpenQuestionCase {
  const char* name;
  bool modified;
  std::optional<Answer> answer;  // to "Did you want save this project?"
  bool dialogShown;
};

class OpenQuestionTest : public WorkspaceTest, public ::testing::WithParamInterface<OpenQuestionCase> {};

// Both open commands ask about unsaved work before anything else.
TEST_P(OpenQuestionTest, OpenAsksFirstAndObeys) {
  const OpenQuestionCase c = GetParam();
  for (void (*command)() : {&mnuOpen_Click, &mnuOpenOldVersion_Click}) {
    dialogs->calls.clear();
    s().Modified = c.modified;
    if (c.answer) dialogs->pushAnswer(*c.answer);
    if (c.dialogShown) dialogs->pushCancel();  // the open dialog
    command();
    EXPECT_EQ(dialogs->messages().contains("Did you want save this project?"), c.answer.has_value());
    bool shown = false;
    for (const auto& call : dialogs->calls) shown |= call.kind == QLatin1String("openFile");
    EXPECT_EQ(shown, c.dialogShown);
    EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
    EXPECT_EQ(dialogs->pendingAnswers(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenQuestionTest,
                         ::testing::Values(OpenQuestionCase{"unmodified", false, std::nullopt, true},
                                           OpenQuestionCase{"no", true, Answer::No, true},
                                           OpenQuestionCase{"cancel", true, Answer::Cancel, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkspaceTest, AProjectFileThatCannotBeReadLeavesTheWorkspaceAsItWas) {
  main->BtnBarMenu_Click(0);
  ASSERT_TRUE(shown(form(2)));
  s().Modified = false;
  const QString caption = main->windowTitle();
  const QString before = s().ArchivoProyecto;
  // A form file chosen by mistake: taken for a project, its next save would write the
  // project's lines over the form.
  const QByteArray formBytes = bytesOf("[Form](1) {Form1}  Left<0>Left   Top<0>Top\r\n[DeclarePbl] String<>String\r\n");
  writeFile(QStringLiteral("Form1.ftq"), formBytes);
  for (const QString& chosen : {file(QStringLiteral("Mistyped.tqp")), programFolder(), file(QStringLiteral("Form1.ftq"))}) {
    dialogs->calls.clear();
    dialogs->push(chosen);
    mnuOpen_Click();
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("Error: File ' ") + chosen + QStringLiteral(" ' ")));
    EXPECT_EQ(listTexts(), QStringList({"Form1 ()", "Form2 ()"}));
    EXPECT_EQ(s().FormCount, 2);
    EXPECT_TRUE(shown(form(2)));
    EXPECT_EQ(s().FormActivo.data(), form(2));
    EXPECT_EQ(main->windowTitle(), caption);
    EXPECT_EQ(s().ArchivoProyecto, before);
  }
  EXPECT_EQ(readFile(QStringLiteral("Form1.ftq")), formBytes);
}
// The Open dialog starts in the last project's folder, which the settings file keeps in
// Windows-1252: a project named outside it is remembered by its folder, and one in a folder
// named outside it is not remembered, the dialog starting where it did. Neither open says a
// word. Before, each showed a message naming an internal setting over the half-built window.
TEST_F(WorkspaceTest, AnOpenRemembersWhereTheOpenDialogStartsWithoutAWord) {
  const QString plain = file(QStringLiteral("plain"));
  dialogs->push(plain + QStringLiteral("/p"));
  dialogs->push(plain + QStringLiteral("/Form1"));
  ASSERT_TRUE(QDir().mkpath(plain));
  ASSERT_TRUE(mnuSave_Click());
  const QString other = file(QStringLiteral("other"));
  const QString documents = file(QStringLiteral("Документы"));
  const struct {
    QString project;
    QString dialogStartsIn;
  } cases[] = {
      {plain + QStringLiteral("/p.tqp"), plain},
      {other + QStringLiteral("/Проект.tqp"), other + QLatin1Char('/')},
      {documents + QStringLiteral("/p.tqp"), other + QLatin1Char('/')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.project.toStdString());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(c.project).path()));
    QFile::copy(plain + QStringLiteral("/p.tqp"), c.project);
    QFile::copy(plain + QStringLiteral("/Form1.ftq"), QFileInfo(c.project).path() + QStringLiteral("/Form1.ftq"));
    dialogs->calls.clear();
    ASSERT_TRUE(openProjectFile(c.project));
    EXPECT_EQ(dialogs->messages(), QStringList());
    dialogs->pushCancel();
    mnuOpen_Click();
    ASSERT_EQ(dialogs->calls.size(), 1);
    EXPECT_EQ(dialogs->calls[0].extra.section(QLatin1Char('|'), 0, 0), c.dialogStartsIn);
  }
}
}  // namespace
