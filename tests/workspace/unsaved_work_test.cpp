/*
 * Tests that commands which discard the project, New and closing the main window, ask about
 * unsaved work only when the project is modified, and obey the answer. They also test which user
 * actions set the Modified flag. The fixture's dialogs object supplies queued answers, file paths
 * and fonts in order, and it records each message shown. SavedProjectTest builds and saves a
 * two-form project with five controls on Form1. runAfterSaves then saves again before each case
 * and checks Modified after the case's action, so all the cases share one project in sequence. The
 * helpers drive the interface with QTest mouse and key events, as a user would.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "code/code_editor.h"
#include "code/code_window.h"
#include "code/code_windows.h"
#include "code/declarations_window.h"
#include "designer/design_control.h"
#include "designer/proxy_properties.h"
#include "menus/menu_editor.h"
#include "menus/menu_editors.h"
#include "menus/popup_menu_editor.h"
#include "properties/items_editor.h"
#include "properties/property_grid_panel.h"
#include "workspace/project_files.h"
#include "workspace/project_lifecycle.h"
#include "workspace_fixture.h"

using Answer = Dialogs::Answer;

// Two clicks on the forms bar's first button add Form2 and Form3. The following steps then dirty
// event code, the main form, a menu store, the path, the icon and IniEvents.ini, so that New must
// reset each of them.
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
  // Answering No to the save question lets New proceed without opening any save dialog.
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
  // Two entries remain for one form, because records are indexed from 1 and FormRecs[1] is Form1.
  EXPECT_EQ(s().FormRecs.size(), 2);
  EXPECT_EQ(s().MenuStores.size(), 2);
  EXPECT_FALSE(QFile::exists(file(QStringLiteral("IniEvents.ini"))));
  // New leaves thirteen event entries, every one keyed on Form1 and empty, so Form2's Beep code is
  // gone.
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
  // Used as the suffix of each generated test name.
  const char* name;
  // Value given to Modified before the command runs.
  bool modified;
  // Reply queued for the save question; empty means no reply is queued and no question may be
  // asked.
  std::optional<Answer> answer;
  // Whether the command goes through or leaves the project as it was.
  bool proceeds;
};

class UnsavedWorkTest : public WorkspaceTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(UnsavedWorkTest, NewAsksAndObeys) {
  const QuestionCase c = GetParam();
  main->BtnBarMenu_Click(0);
  s().Modified = c.modified;
  if (c.answer) dialogs->pushAnswer(*c.answer);
  EXPECT_EQ(mnuNew_Click(), c.proceeds);
  // A New that proceeds leaves one form; a refused New keeps Form1 plus the form added just above.
  EXPECT_EQ(s().FormCount, c.proceeds ? 1 : 2);
  EXPECT_EQ(dialogs->messages().contains("Did you want save this project?"), c.answer.has_value());
}

TEST_P(UnsavedWorkTest, ExitAsksAndObeys) {
  const QuestionCase c = GetParam();
  main->show();
  s().Modified = c.modified;
  if (c.answer) dialogs->pushAnswer(*c.answer);
  // close() returns false when the close event is ignored, which is what Cancel or a save that did
  // not happen must produce.
  EXPECT_EQ(main->close(), c.proceeds);
  EXPECT_EQ(dialogs->messages().contains("Did you want save this project?"), c.answer.has_value());
  if (c.proceeds) {
    EXPECT_EQ(ContainerWindow::instance(false), nullptr);
    // Once the close has gone through, only the single leading record of FormRecs is left.
    EXPECT_EQ(s().FormRecs.size(), 1);
  } else {
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(s().FormCount, 1);
  }
}

// Each case's name becomes the test-name suffix, for example
// Answers/UnsavedWorkTest.NewAsksAndObeys/Cancel. In YesButSaveFails no file path is queued, so
// the save dialog that Yes opens is cancelled.
INSTANTIATE_TEST_SUITE_P(Answers, UnsavedWorkTest,
                         ::testing::Values(QuestionCase{"Unchanged", false, std::nullopt, true},
                                           QuestionCase{"No", true, Answer::No, true},
                                           QuestionCase{"Cancel", true, Answer::Cancel, false},
                                           QuestionCase{"YesButSaveFails", true, Answer::Yes, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Adding a form is a real change, so it alone sets Modified.
TEST_F(WorkspaceTest, ChangesMarkTheProjectModified) {
  EXPECT_FALSE(s().Modified);
  main->BtnBarMenu_Click(0);
  EXPECT_TRUE(s().Modified);
}

// Only a change marks the project: what a user does to look at it, select in it, or open
// and close its windows without changing anything leaves a saved project saved.
namespace {
class SavedProjectTest : public WorkspaceTest {
 protected:
  // Five controls go onto Form1 in design mode, Form2 is added, and Form1 is shown again. The save
  // then takes the three queued paths in order: the project, Form1 and Form2.
  void SetUp() override {
    WorkspaceTest::SetUp();
    main->show();
    folder = programFolder() + QStringLiteral("/proj");
    QDir().mkpath(folder);
    picture = folder + QStringLiteral("/pic.bmp");
    // An 8 by 8 bitmap is written so that the picture cases have a real file to choose.
    QImage(8, 8, QImage::Format_RGB32).save(picture, "BMP");
    form(1)->m_bDesignMode = true;
    create("Button", {60, 60});
    create("CheckBox", {60, 140});
    create("Time", {200, 40});
    create("ListBox", {200, 120});
    create("PopUpMenu", {300, 40});
    // Form2 is added only after the controls are created, so all five controls lie on Form1.
    main->BtnBarMenu_Click(0);
    showForm("Form1 ()");
    dialogs->push(in(QStringLiteral("Game")));
    dialogs->push(in(QStringLiteral("Form1")));
    dialogs->push(in(QStringLiteral("Form2")));
    ASSERT_TRUE(mnuSave_Click());
    ASSERT_FALSE(s().Modified);
  }

  QString in(const QString& name) const { return folder + QLatin1Char('/') + name; }
  DesignWindow* w() { return form(1); }
  // Objeto selects the kind to place, and a press and release at one point drops the control
  // there. The new control is the current selection, which is returned.
  DesignControl* create(const char* kind, QPoint at) {
    w()->Objeto = QLatin1String(kind);
    QTest::mousePress(w()->surface(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, at);
    return w()->ControlSel;
  }
  // The forms bar's Show on the entry of the list, clicked as the user does.
  void showForm(const QString& entry) {
    QListWidget* forms = list();
    // Entries are matched exactly, and after a save they carry the form's file name, as in "Form1
    // (Form1.ftq)".
    const auto found = forms->findItems(entry, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
    QTest::mouseClick(forms->viewport(), Qt::LeftButton, {}, forms->visualItemRect(found.first()).center());
    QTest::mouseClick(main->formsBar()->BtnBarMenu(1), Qt::LeftButton);
  }
  // A press on `target`, moves to the points given (relative to the press) and the
  // release; the moves and the release go to the widget that holds the mouse, as they do
  // on a screen.
  void drag(QWidget* target, QPoint at, const QList<QPoint>& path = {}) {
    // Path steps are offsets from the press point, not from each other. For example, {{40, 30},
    // {0, 0}} moves 40 right and 30 down, then back to the start. The release happens at the last
    // point, or at the press point when the path is empty.
    const QPoint global = target->mapToGlobal(at);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QPoint last = global;
    for (const QPoint& step : path) {
      last = global + step;
      // After the press, the widget that grabbed the mouse receives each event, with the point
      // mapped into its own coordinates.
      QWidget* g = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : target;
      QTest::mouseMove(g, g->mapFromGlobal(last));
    }
    QWidget* g = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : target;
    QTest::mouseRelease(g, Qt::LeftButton, {}, g->mapFromGlobal(last));
  }
  // A press and a release at (5, 5) with no moves in between.
  void click(QWidget* target) { drag(target, QPoint(5, 5)); }
  QWidget* handle(int i) { return w()->handle(i); }
  // The point of a 7-pixel handle that lies on the control's edge: the edge follows the
  // pointer from there.
  static QPoint onEdge() { return QPoint(4, 4); }

  PropertyGridPanel* grid() { return main->gridPanel(); }
  // The value edit box of the named row.
  QLineEdit* box(const char* row) { return grid()->valueBox(grid()->rowOf(QLatin1String(row))); }
  // Enter in a row, after typing `text` over its value when one is given.
  void enter(const char* row, const std::optional<QString>& text = std::nullopt) {
    // The row is selected first so that its value box is the one being edited. selectAll makes the
    // typed text replace the value rather than extend it.
    grid()->SeleccionarFila(grid()->rowOf(QLatin1String(row)));
    if (text) {
      box(row)->selectAll();
      QTest::keyClicks(box(row), *text);
    }
    QTest::keyClick(box(row), Qt::Key_Return);
  }
  // Picks `choice` from the row's list with the mouse.
  void choose(const char* row, const QString& choice) {
    grid()->SeleccionarFila(grid()->rowOf(QLatin1String(row)));
    // EditorArchivo opens the row's editor. List rows show their choices in ListBox, while the
    // Font and BmpHandle editors take the next queued dialog value.
    grid()->EditorArchivo();
    QListWidget* choices = grid()->ListBox();
    const auto found = choices->findItems(choice, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << choice.toStdString();
    QTest::mouseClick(choices->viewport(), Qt::LeftButton, {}, choices->visualItemRect(found.first()).center());
  }
  void editor(const char* row) {
    grid()->SeleccionarFila(grid()->rowOf(QLatin1String(row)));
    grid()->EditorArchivo();
  }
  void typeLine(MenuListEditor* e, const QString& caption, const QString& name) {
    QTest::keyClicks(e->Texto(0), caption);
    QTest::keyClicks(e->Texto(1), name);
    QTest::keyClick(e->Texto(1), Qt::Key_Return);
  }
  void menuOk() { QTest::mouseClick(menuEditor()->Command1(MenuListEditor::OkCmd), Qt::LeftButton); }
  void popupOk() { QTest::mouseClick(popupMenuEditor()->Command1(MenuListEditor::OkCmd), Qt::LeftButton); }
  // Selects the button, opens its code window with menu button 8, then presses one of the window's
  // buttons; the cases use index 0 as Ok and index 1 as Cancel.
  void codeWindowButton(int index) {
    click(button());
    QTest::mouseClick(main->BtnMenu(8), Qt::LeftButton);
    ASSERT_NE(codeWindow(), nullptr);
    QTest::mouseClick(codeWindow()->BtnFrm(index), Qt::LeftButton);
  }
  // An empty text means Ok is pressed with nothing typed into the add box.
  void itemsOk(const QString& typed) {
    click(listBox());
    editor("AddItems");
    ASSERT_NE(grid()->itemsEditor(), nullptr);
    QTest::keyClicks(grid()->itemsEditor()->TextAdd(), typed);
    grid()->itemsEditor()->Command1_Click(0);
  }

  // A menu edit makes the controls anew: they are looked up each time.
  DesignControl* button() { return w()->control(ControlKind::Button, 1); }
  DesignControl* check() { return w()->control(ControlKind::CheckBox, 1); }
  DesignControl* timer() { return w()->control(ControlKind::Time, 1); }
  DesignControl* listBox() { return w()->control(ControlKind::ListBox, 1); }
  DesignControl* popup() { return w()->control(ControlKind::PopUpMenu, 1); }

  // The proj directory under the program folder, where the project, the forms and the picture are
  // saved.
  QString folder;
  // Path of the 8 by 8 bitmap saved in SetUp.
  QString picture;
};

// prepare runs before the save, so its change becomes part of the saved state that act is compared
// against.
struct ActionCase {
  const char* name;
  std::function<void()> prepare;  // done before the save
  std::function<void()> act;
};

// Each case right after a save: the project is modified afterwards exactly when `modifies`.
void runAfterSaves(const QList<ActionCase>& cases, bool modifies) {
  // Cases run in order on the same project, so each case inherits every earlier one's controls and
  // edits. The save before each case clears Modified. A failed ASSERT returns from this function,
  // which skips the cases that remain.
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.prepare) c.prepare();
    ASSERT_TRUE(mnuSave_Click());
    ASSERT_FALSE(project().Modified);
    c.act();
    EXPECT_EQ(project().Modified, modifies);
  }
}
}  // namespace

// The fault as a user meets it: a click on a control right after a save, then New.
TEST_F(SavedProjectTest, AClickAfterASaveLeavesNewWithoutAQuestion) {
  // Selecting a control only, then New, must proceed without any question.
  click(button());
  ASSERT_EQ(w()->ControlSel, button());
  EXPECT_TRUE(mnuNew_Click());
  EXPECT_EQ(dialogs->messages(), QStringList{});
}

TEST_F(SavedProjectTest, WhatChangesNothingLeavesTheProjectSaved) {
  const QList<ActionCase> cases = {
      {"a click on a control", {}, [&] { click(button()); }},
      {"a click on a check box", {}, [&] { click(check()); }},
      {"a click on a control placed between two pixels", [&] { button()->setLeft(button()->left() + 7); },
       [&] { click(button()); }},
      {"a drag back to where it began", {}, [&] { drag(button(), {5, 5}, {{40, 30}, {0, 0}}); }},
      {"a size handle dragged back",
       [&] { click(button()); },
       [&] {
         click(button());
         // The prepare click selected the button before the save. Handle 4 is dragged 30 by 20 and
         // then back to where it began.
         drag(handle(4), onEdge(), {{30, 20}, {0, 0}});
       }},
      {"a timer's size handle (its size is fixed)", {},
       [&] {
         click(timer());
         // The handle is not brought back, yet nothing may change because the timer's size cannot
         // change.
         drag(handle(4), onEdge(), {{30, 20}});
       }},
      {"a click on the empty form", {}, [&] { click(w()->surface()); }},
      {"the other form shown and this one again", {},
       [&] {
         // After the save, the list entries carry the file names given to the save dialogs.
         showForm("Form2 (Form2.ftq)");
         showForm("Form1 (Form1.ftq)");
       }},
      {"the object selector on a control and on the form", {},
       [&] {
         // Combo entries take the form of the name, three spaces, and the kind in parentheses.
         grid()->SeleccionarObjetoCombo(timer()->tag() + "   (Time)");
         grid()->SeleccionarObjetoCombo("Form1   (Form)");
       }},
      {"Enter on a control's Left as it is", {},
       [&] {
         click(button());
         enter("Left");
       }},
      {"Enter on the same Left typed anew", {},
       [&] {
         click(button());
         // The box's current text is typed over itself.
         enter("Left", box("Left")->text());
       }},
      {"a row's own choice picked again", {},
       [&] {
         click(button());
         choose("Enabled", "True");
       }},
      {"a row's own choice typed again", {},
       [&] {
         click(button());
         // The current choice is typed in lower case and must still count as unchanged.
         enter("Cursor", "crdefault");
       }},
      {"a refused interval", {},
       [&] {
         click(timer());
         // "x" is refused as an interval, so the value stays as it was.
         enter("Interval", "x");
       }},
      {"the same font chosen again", {},
       [&] {
         click(button());
         // The queued font is the button's current one, so the Font editor receives the same font
         // back.
         dialogs->push(*proxyFont(button()));
         editor("Font");
       }},
      {"the same picture chosen again",
       [&] {
         // prepare sets this picture before the save, so choosing it again in act is no change.
         click(button());
         dialogs->push(picture);
         editor("BmpHandle");
       },
       [&] {
         click(button());
         dialogs->push(picture);
         editor("BmpHandle");
       }},
      {"the default application icon chosen again", {}, [&] { grid()->Command2_Click(1); }},
      {"a code window closed with Cancel", {}, [&] { codeWindowButton(1); }},
      {"a code window's Ok on its text as it was", {}, [&] { codeWindowButton(0); }},
      {"the declarations window's Ok on its text as it was", {},
       [&] {
         // Menu button 11 opens the declarations window, whose first button is its Ok.
         QTest::mouseClick(main->BtnMenu(11), Qt::LeftButton);
         ASSERT_NE(declarationsWindow(), nullptr);
         QTest::mouseClick(declarationsWindow()->Command1(0), Qt::LeftButton);
       }},
      {"the menu editor's Ok on the list it opened with",
       [&] {
         // prepare saves a menu with one line, so the editor in act opens on a list that is not
         // empty.
         showMenuEditor(false);
         typeLine(menuEditor(), "&File", "mnuFile");
         menuOk();
       },
       [&] {
         showMenuEditor(false);
         menuOk();
       }},
      {"the menu editor's Cancel", {},
       [&] {
         showMenuEditor(false);
         typeLine(menuEditor(), "&Edit", "mnuEdit");
         QTest::mouseClick(menuEditor()->Command1(MenuListEditor::CancelCmd), Qt::LeftButton);
       }},
      {"the popup menu editor's Ok on the list it opened with",
       [&] {
         // The popup control is selected so that the popup menu editor edits its menu.
         click(popup());
         showPopupMenuEditor();
         typeLine(popupMenuEditor(), "&Copy", "ppmCopy");
         popupOk();
       },
       [&] {
         click(popup());
         showPopupMenuEditor();
         popupOk();
       }},
      {"the items editor's Ok on the items it opened with", [&] { itemsOk("red"); }, [&] { itemsOk(""); }},
      {"Align to grid with every control on it", {},
       [&] { QTest::mouseClick(main->BtnMenu(6), Qt::LeftButton); }},
      {"Bring to front on the control in front", {},
       [&] {
         // The popup is the last control created, and Bring to front on it must be no change.
         click(popup());
         main->mnuFrente_Click();
       }},
      {"Send to back on the control at the back", {},
       [&] {
         // The button is the first control created, and Send to back on it must be no change.
         click(button());
         main->mnuFondo_Click();
       }},
  };
  runAfterSaves(cases, false);
  // Every queued font and picture was consumed, so each of those cases really reached its editor.
  EXPECT_EQ(dialogs->pendingAnswers(), 0);
}

TEST_F(SavedProjectTest, RealChangesStillMarkTheProject) {
  const QList<ActionCase> cases = {
      {"a drag that moves a control", {}, [&] { drag(button(), {5, 5}, {{40, 30}}); }},
      {"a size handle dragged", {},
       [&] {
         click(button());
         // The handle is not dragged back, so the control's size changes.
         drag(handle(4), onEdge(), {{30, 20}});
       }},
      {"a timer dragged", {}, [&] { drag(timer(), {5, 5}, {{20, 0}}); }},
      {"a new Left", {},
       [&] {
         click(button());
         enter("Left", "11");
       }},
      {"another choice", {},
       [&] {
         click(button());
         choose("Enabled", "False");
       }},
      {"Default on a button of a form that had two (as a file can)",
       [&] {
         // Both buttons are marked Default before the save, a state the editor itself does not
         // create but a loaded file can hold.
         DesignControl* second = create("Button", {60, 240});
         setProxyFlag(button(), ProxyFlag::Default, true);
         setProxyFlag(second, ProxyFlag::Default, true);
       },
       [&] {
         click(button());
         choose("Default", "True");
         // Choosing Default on the first button must clear the flag on the second, looked up as
         // button 2.
         EXPECT_EQ(proxyFlag(w()->control(ControlKind::Button, 2), ProxyFlag::Default), false);
       }},
      {"another font", {},
       [&] {
         click(button());
         // Toggling bold makes the queued font differ from the current one.
         QFont font = *proxyFont(button());
         font.setBold(!font.bold());
         dialogs->push(font);
         editor("Font");
       }},
      {"a picture", {},
       [&] {
         click(button());
         dialogs->push(picture);
         editor("BmpHandle");
       }},
      {"code typed and kept with Ok", {},
       [&] {
         click(button());
         QTest::mouseClick(main->BtnMenu(8), Qt::LeftButton);
         // The typed code is kept by the window's Ok button, index 0.
         QTest::keyClicks(codeWindow()->Editor(), "Beep");
         QTest::mouseClick(codeWindow()->BtnFrm(0), Qt::LeftButton);
       }},
      {"a menu line added", {},
       [&] {
         showMenuEditor(false);
         typeLine(menuEditor(), "&File", "mnuFile");
         menuOk();
       }},
      {"a popup menu line added", {},
       [&] {
         click(popup());
         showPopupMenuEditor();
         typeLine(popupMenuEditor(), "&Copy", "ppmCopy");
         popupOk();
       }},
      {"an item added", {}, [&] { itemsOk("red"); }},
      {"Align to grid moving a control", [&] { drag(button(), {5, 5}, {{3, 4}}); },
       [&] { QTest::mouseClick(main->BtnMenu(6), Qt::LeftButton); }},
      {"Bring to front on a control behind another", {},
       [&] {
         // The button was created first and lies behind the later controls, so bringing it to
         // front is a change.
         click(button());
         main->mnuFrente_Click();
       }},
  };
  // Each of these cases must leave Modified set.
  runAfterSaves(cases, true);
}
