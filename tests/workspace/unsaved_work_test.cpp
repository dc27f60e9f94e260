#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include "properties/property_grid_panel.h"
#include "workspace/project_lifecycle.h"
#include "workspace_fixture.h"

using Answer = Dialogs::Answer;

TEST_F(WorkspaceTest, NewResetsTheProjectToOneEmptyForm) {
  main->BtnBarMenu_Click(0);
  main->BtnBarMenu_Click(0);
  ASSERT_EQ(s().FormCount, 3);
  QPointer<DesignWindow> old2 = form(2);
  s().EventCode.set(QStringLiteral("Form2.OnClick"), QStringLiteral("Beep"));
  s().MainForm = QStringLiteral("Form3 ()");
  menuStore(2);
  setProjectPath(file(QStringLiteral("game.tqp")));
  s().FormRecs[1].IconApp = file(QStringLiteral("game.ico"));
  main->gridPanel()->showAppIcon();
  writeFile(QStringLiteral("IniEvents.ini"), "[x]\r\n");
  dialogs->pushAnswer(Answer::No);

  ASSERT_TRUE(mnuNew_Click());

  EXPECT_EQ(dialogs->messages(), QStringList{"Did you want save this project?"});
  EXPECT_EQ(dialogs->calls[0].buttons, Dialogs::Buttons::YesNoCancel);
  EXPECT_EQ(s().FormCount, 1);
  EXPECT_TRUE(old2.isNull());
  EXPECT_EQ(listTexts(), QStringList{"Form1 ()"});
  EXPECT_EQ(s().MainForm, "Form1 ()");
  EXPECT_EQ(s().AccionProject, accion::New);
  EXPECT_FALSE(s().Modified);
  EXPECT_EQ(s().ArchivoProyecto, untitledProjectPath());
  EXPECT_EQ(s().FormRecs.size(), 2);
  EXPECT_EQ(s().MenuStores.size(), 2);
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("IniEvents.ini"))));
  EXPECT_EQ(s().EventCode.size(), 13);
  for (const QString& key : s().EventCode.keys()) {
    EXPECT_TRUE(key.startsWith(QStringLiteral("Form1."))) << key.toStdString();
    EXPECT_TRUE(s().EventCode.value(key).isEmpty());
  }
  EXPECT_EQ(s().FormActivo.data(), form(1));
  EXPECT_TRUE(shown(form(1)));
  EXPECT_EQ(main->gridPanel()->Combo()->currentText(), "Form1   (Form)");
  EXPECT_EQ(main->gridPanel()->Text1()->text(), "(Default)");
  for (int i = 0; i < main->btnMenuCount(); ++i) EXPECT_TRUE(main->BtnMenu(i)->isEnabled()) << i;
  for (int i = 0; i < main->btnObjetCount(); ++i) EXPECT_TRUE(main->BtnObjet(i)->isEnabled()) << i;
  EXPECT_EQ(main->windowTitle(), main->untitledCaption());
}

// Every command that throws the project away asks first, and keeps it on Cancel or on a
// save that did not happen (here Yes meets a save dialog that is cancelled).
struct QuestionCase {
  const char* name;
  bool modified;
  std::optional<Answer> answer;
  bool proceeds;
};

class UnsavedWorkTest : public WorkspaceTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(UnsavedWorkTest, NewAsksAndObeys) {
  const QuestionCase c = GetParam();
  main->BtnBarMenu_Click(0);
  s().Modified = c.modified;
  if (c.answer) dialogs->pushAnswer(*c.answer);
  EXPECT_EQ(mnuNew_Click(), c.proceeds);
  EXPECT_EQ(s().FormCount, c.proceeds ? 1 : 2);
  EXPECT_EQ(dialogs->messages().contains("Did you want save this project?"), c.answer.has_value());
}

TEST_P(UnsavedWorkTest, ExitAsksAndObeys) {
  const QuestionCase c = GetParam();
  main->show();
  s().Modified = c.modified;
  if (c.answer) dialogs->pushAnswer(*c.answer);
  EXPECT_EQ(main->close(), c.proceeds);
  EXPECT_EQ(dialogs->messages().contains("Did you want save this project?"), c.answer.has_value());
  if (c.proceeds) {
    EXPECT_EQ(ContainerWindow::instance(false), nullptr);
    EXPECT_EQ(s().FormRecs.size(), 1);
  } else {
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(s().FormCount, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedWorkTest,
                         ::testing::Values(QuestionCase{"Unchanged", false, std::nullopt, true},
                                           QuestionCase{"No", true, Answer::No, true},
                                           QuestionCase{"Cancel", true, Answer::Cancel, false},
                                           QuestionCase{"YesButSaveFails", true, Answer::Yes, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkspaceTest, ChangesMarkTheProjectModified) {
  EXPECT_FALSE(s().Modified);
  main->BtnBarMenu_Click(0);
  EXPECT_TRUE(s().Modified);
}
