// Project open: the question about unsaved work, and a project file that cannot be read.
#include "workspace/old_version.h"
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
}  // namespace
