// Text typed into an open code window or declarations window and not yet stored with Ok
// belongs to the project: every command that saves, compiles or leaves the project takes it.
// A code window whose control was deleted stores nothing.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "code/code_editor.h"
#include "code/code_window.h"
#include "code/code_windows.h"
#include "code/declarations_window.h"
#include "code/objects_examiner.h"
#include "code/procedures_bar.h"
#include "designer/design_control.h"
#include "menus/menu_editor.h"
#include "menus/menu_editors.h"
#include "properties/property_grid_panel.h"
#include "workspace/main_menus.h"
#include "workspace_fixture.h"

using Answer = Dialogs::Answer;

namespace {
const QString kQuestion = QStringLiteral("Did you want save this project?");
const QString kNoObject = QStringLiteral("The object of this code is no longer on its form; the code was not stored.");

class OpenCodeTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    main->show();
    w()->m_bDesignMode = true;
    folder = programFolder() + QStringLiteral("/proj");
    QDir().mkpath(folder);
  }

  DesignWindow* w() { return form(1); }
  QString in(const QString& name) const { return folder + QLatin1Char('/') + name; }
  static QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  DesignControl* create(const QString& kind, QPoint at) {
    w()->Objeto = kind;
    QTest::mousePress(w()->surface(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, at);
    return w()->ControlSel;
  }
  void select(DesignControl* c) {
    QTest::mousePress(c, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, c->geometry().topLeft() + QPoint(5, 5));
  }
  // The toolbar's Code button on the selected control, and text typed at the editor's end.
  CodeWindow* typeCode(DesignControl* c, const char* text) {
    select(c);
    QTest::mouseClick(main->BtnMenu(8), Qt::LeftButton);
    CodeWindow* cw = codeWindow();
    if (!cw) return nullptr;
    cw->Editor()->setCursorPosition(cw->Editor()->lines(), 0);
    QTest::keyClicks(cw->Editor(), text);
    return cw;
  }
  // A menu item added in the menu editor, whose Ok makes the form's controls anew; then
  // back in the event loop, as the user is.
  void menuEdit() {
    showMenuEditor(false);
    MenuEditor* editor = menuEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor->Texto(0), "&Go" + QString::number(++menuItems));
    QTest::keyClicks(editor->Texto(1), "mnuGo" + QString::number(menuItems));
    QTest::keyClick(editor->Texto(1), Qt::Key_Return);
    QTest::mouseClick(editor->Command1(MenuListEditor::OkCmd), Qt::LeftButton);
    QTest::qWait(0);
  }
  QStringList barTags() {
    QStringList tags;
    ProceduresBar* bar = proceduresBar(1);
    for (int i = 1; i <= bar->ubound(); ++i)
      if (QPushButton* b = bar->btncodigo(i)) tags << ProceduresBar::tagOf(b);
    return tags;
  }

  QString folder;
  int menuItems = 0;
};

// ---------------------------------------------------------------------------------------
// Every command that saves, compiles or leaves the project.

struct CommandCase {
  const char* name;
  QAction* MainMenus::*action;
  bool asks;  // the project is left: the question comes, answered Yes
};

class UnstoredCodeTest : public OpenCodeTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(UnstoredCodeTest, TheCommandTakesTheTextOfTheOpenWindows) {
  const CommandCase c = GetParam();
  create("Button", {20, 20});
  setProjectPath(in(QStringLiteral("demo.tqp")));
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));
  s().Modified = false;
  ASSERT_NE(typeCode(w()->control(ControlKind::Button, 1), "Beep"), nullptr);
  QTest::mouseClick(main->BtnMenu(11), Qt::LeftButton);
  ASSERT_NE(declarationsWindow(), nullptr);
  QTest::keyClicks(declarationsWindow()->EditorPublic(), "Dim n");
  // Yes to the question; the dialogs of Open are cancelled.
  if (c.asks) dialogs->pushAnswer(Answer::Yes);
  if (c.action == &MainMenus::mnuSaveAs) dialogs->push(in(QStringLiteral("demo")));

  (main->menus().*c.action)->trigger();

  const QByteArray saved = bytes(in(QStringLiteral("Form1.ftq")));
  EXPECT_TRUE(saved.contains("Beep")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("Dim n")) << saved.toStdString();
  EXPECT_EQ(dialogs->messages().count(kQuestion), c.asks ? 1 : 0);
  if (c.asks) return;
  // Stored once, under the control's key, and the windows stay open on it.
  EXPECT_EQ(s().EventCode.value(QStringLiteral("Form1.Button1.OnClick")), "Beep");
  EXPECT_EQ(s().FormRecs[1].PublicDeclarations, "Dim n");
  EXPECT_EQ(barTags(), QStringList{"Button1"});
  ASSERT_NE(codeWindow(), nullptr);
  EXPECT_FALSE(codeWindow()->Editor()->isModified());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnstoredCodeTest,
    ::testing::Values(CommandCase{"Save", &MainMenus::mnuSave, false}, CommandCase{"SaveAs", &MainMenus::mnuSaveAs, false},
                      CommandCase{"SaveForm", &MainMenus::mnuSaveForm, false},
                      CommandCase{"CompileAndRun", &MainMenus::mnuCompile, false},
                      CommandCase{"New", &MainMenus::mnuNew, true}, CommandCase{"Open", &MainMenus::mnuOpen, true},
                      CommandCase{"OpenOldVersion", &MainMenus::mnuOpenOldVersion, true},
                      CommandCase{"Exit", &MainMenus::mnuExit, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving the project after No takes the windows with it: they would edit forms that are gone.
TEST_F(OpenCodeTest, TheWindowsGoWithTheProject) {
  DesignControl* button = create("Button", {20, 20});
  typeCode(button, "Beep");
  QTest::mouseClick(main->BtnMenu(11), Qt::LeftButton);
  dialogs->pushAnswer(Answer::No);
  QTest::mouseClick(main->BtnMenu(0), Qt::LeftButton);  // New
  EXPECT_EQ(dialogs->messages(), QStringList{kQuestion});
  EXPECT_EQ(codeWindow(), nullptr);
  EXPECT_EQ(declarationsWindow(), nullptr);
  EXPECT_TRUE(s().EventCode.value(QStringLiteral("Form1.Button1.OnClick")).isEmpty());
}

// A text the code window refuses (the form file would cut it short) keeps every command
// that would take the window away: it stays open on its text, and the project stays.
TEST_F(OpenCodeTest, ATextTheWindowRefusesKeepsTheProjectFromGoing) {
  DesignControl* button = create("Button", {20, 20});
  CodeWindow* cw = typeCode(button, "Print \"a>Click b\"");
  ASSERT_NE(cw, nullptr);
  s().Modified = false;
  dialogs->calls.clear();
  QTest::mouseClick(main->BtnMenu(0), Qt::LeftButton);  // New
  main->menus().mnuExit->trigger();
  ASSERT_EQ(dialogs->messages().size(), 2);
  EXPECT_FALSE(dialogs->messages().contains(kQuestion));
  EXPECT_EQ(codeWindow(), cw);
  EXPECT_TRUE(cw->Editor()->text().endsWith("Print \"a>Click b\""));
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(w()->control(ControlKind::Button, 1), button);
}

// A command that saves or compiles while the code window holds a text it refuses says so
// once, and goes on with the text stored before, as a save does.
TEST_F(OpenCodeTest, ASaveOrACompileTellsOnceOfARefusedText) {
  DesignControl* button = create("Button", {20, 20});
  setProjectPath(in(QStringLiteral("demo.tqp")));
  s().FormRecs[1].FilePath = in(QStringLiteral("Form1.ftq"));
  CodeWindow* cw = typeCode(button, "Print \"a>Click b\"");
  ASSERT_NE(cw, nullptr);
  ASSERT_TRUE(QFile(programFolder() + QStringLiteral("/Rc.exe")).open(QIODevice::WriteOnly));
  for (QAction* MainMenus::*command : {&MainMenus::mnuSave, &MainMenus::mnuSaveForm, &MainMenus::mnuCompile}) {
    dialogs->calls.clear();
    launcher->starts.clear();
    (main->menus().*command)->trigger();
    ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(" | ").toStdString();
    EXPECT_TRUE(dialogs->messages()[0].contains("cannot be kept as typed")) << dialogs->messages()[0].toStdString();
    EXPECT_EQ(launcher->starts.size(), command == &MainMenus::mnuCompile ? 1 : 0);
    EXPECT_TRUE(QFile::exists(in(QStringLiteral("Form1.ftq"))));
    EXPECT_EQ(codeWindow(), cw);
    EXPECT_TRUE(cw->Editor()->isModified());
  }
}

// A rename in the grid while the window is open: the window's caption, the Sub lines of its
// event list and the bar's button take the new name; the code stays under the object's key.
TEST_F(OpenCodeTest, ARenameWhileTheWindowIsOpenNamesTheWindowAndTheBarButtonAnew) {
  DesignControl* button = create("Button", {20, 20});
  DesignControl* label = create("Label", {20, 80});
  struct Case { DesignControl* control; const char* tag; const char* name; const char* base; const char* key; };
  for (const Case& c : {Case{button, "Button1", "OkButton", "OkButton", "Form1.Button1.OnClick"},
                        Case{label, "Label1", "Lbl(3)", "Lbl3", "Form1.Label1.OnClick"},
                        Case{nullptr, "Form1", "Main", "Main", "Form1.OnShow"}}) {
    SCOPED_TRACE(c.name);
    if (c.control) {
      select(c.control);
    } else {
      QTest::mousePress(w()->surface(), Qt::LeftButton, {}, {200, 150});
      QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, {200, 150});
    }
    QTest::mouseClick(main->BtnMenu(8), Qt::LeftButton);
    CodeWindow* cw = codeWindow();
    ASSERT_NE(cw, nullptr);
    QTest::keyClicks(cw->Editor(), "Beep");
    PropertyGridPanel* grid = main->gridPanel();
    QLineEdit* box = grid->valueBox(grid->rowOf(QStringLiteral("Name")));
    ASSERT_NE(box, nullptr);
    box->setText(QLatin1String(c.name));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(c.control ? c.control->tag() : s().FormRecs[1].Name, c.name);
    EXPECT_EQ(cw->windowTitle(), c.name);
    const QString sub = QStringLiteral("Sub ") + QLatin1String(c.base) + QLatin1Char('_');
    ASSERT_GT(cw->Events()->count(), 0);
    for (int i = 0; i < cw->Events()->count(); ++i)
      EXPECT_TRUE(cw->Events()->itemText(i).startsWith(sub)) << cw->Events()->itemText(i).toStdString();
    QTest::mouseClick(cw->BtnFrm(0), Qt::LeftButton);
    EXPECT_EQ(s().EventCode.value(QLatin1String(c.key)), "Beep");
    ProceduresBar* bar = proceduresBar(1);
    const int found = bar->findButton(QLatin1String(c.tag));
    ASSERT_GE(found, 1) << c.tag;
    EXPECT_EQ(bar->btncodigo(found)->toolTip(), c.name);
  }
}

// ---------------------------------------------------------------------------------------
// A deleted control.

TEST_F(OpenCodeTest, ADeletedControlsWindowRefusesOkAndStoresNothing) {
  DesignControl* first = create("Button", {20, 20});
  CodeWindow* cw = typeCode(first, "Beep");
  ASSERT_NE(cw, nullptr);
  select(first);
  QTest::keyClick(w(), Qt::Key_Delete);
  QTest::qWait(0);  // back in the event loop, as the user is
  ASSERT_EQ(w()->control(ControlKind::Button, 1), nullptr);
  // A new button takes the index and the name of the deleted one.
  DesignControl* second = create("Button", {20, 20});
  ASSERT_EQ(second->index(), 1);
  s().Modified = false;
  const auto nothingStored = [&] {
    EXPECT_TRUE(s().EventCode.value(QStringLiteral("Form1.Button1.OnClick")).isEmpty());
    EXPECT_TRUE(s().EventCode.value(QStringLiteral("Form1.Button1.OnKeyDown")).isEmpty());
    EXPECT_TRUE(barTags().isEmpty());
  };

  QTest::mouseClick(cw->BtnFrm(0), Qt::LeftButton);
  EXPECT_EQ(dialogs->messages(), QStringList{kNoObject});
  EXPECT_EQ(codeWindow(), cw) << "the text stays to be copied";
  EXPECT_EQ(cw->Editor()->text(), "Beep");
  EXPECT_FALSE(s().Modified);
  nothingStored();

  // Nor does a switch of event store it, nor a save, nor Ok after a menu edit.
  QTest::keyClick(cw->Events(), Qt::Key_Down);
  EXPECT_EQ(cw->Events()->currentIndex(), 0);
  QTest::keyClicks(cw->Editor(), "x");
  main->menus().mnuSave->trigger();
  menuEdit();
  QTest::mouseClick(cw->BtnFrm(0), Qt::LeftButton);
  EXPECT_EQ(dialogs->messages(), QStringList(4, kNoObject));
  nothingStored();
}

TEST_F(OpenCodeTest, AMenuEditRebuildsTheControlsButDeletesNone) {
  DesignControl* first = create("Button", {20, 20});
  CodeWindow* cw = typeCode(first, "Beep");
  const QPointer<DesignControl> before = first;
  menuEdit();
  ASSERT_TRUE(before.isNull()) << "the controls were made anew";

  QTest::mouseClick(cw->BtnFrm(0), Qt::LeftButton);
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(codeWindow(), nullptr);
  EXPECT_EQ(s().EventCode.value(QStringLiteral("Form1.Button1.OnClick")), "Beep");
  EXPECT_EQ(barTags(), QStringList{"Button1"});
}
}  // namespace

// The code window, the declarations window and the examiner belong to the main window: a
// click on the design form must not bury them, or the next Code on another control
// raises the buried window of the first one. Window managers keep dialogs above their owner.
TEST_F(OpenCodeTest, TheEditingWindowsStayAboveTheMainWindow) {
  const struct {
    int button;
    std::function<QWidget*()> window;
  } cases[] = {{8, [] { return static_cast<QWidget*>(codeWindow()); }},
               {11, [] { return static_cast<QWidget*>(declarationsWindow()); }},
               {12, [] { return static_cast<QWidget*>(objectsExaminer()); }},
               // An entry of the Objects menu opens the examiner on that kind.
               {-1, [] { return static_cast<QWidget*>(objectsExaminer()); }}};
  for (const auto& c : cases) {
    if (c.button < 0) main->menus().mnuItemObj.value(0)->trigger();
    else QTest::mouseClick(main->BtnMenu(c.button), Qt::LeftButton);
    QWidget* window = c.window();
    ASSERT_NE(window, nullptr) << c.button;
    EXPECT_EQ(window->windowType(), Qt::Dialog) << c.button;
    ASSERT_NE(window->windowHandle(), nullptr) << c.button;
    EXPECT_EQ(window->windowHandle()->transientParent(), main->windowHandle()) << c.button;
  }
}
