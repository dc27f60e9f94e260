#include <QAbstractItemView>
#include <QApplication>
#include <functional>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>

#include "code/function_panel.h"
#include "code/procedures_bar.h"
#include "code/procedures_entries.h"
#include "code_fixture.h"
#include "platform/screen_metrics.h"

using CodeWindowTest = CodeTest;

namespace {
// Types characters a keyboard layout may have beyond ASCII.
void typeText(QWidget* w, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
}  // namespace

TEST_F(CodeWindowTest, OpensOnEveryKindOfObjectWithItsEventsAndFirstEvent) {
  struct Case { const char* kind; QPoint at; const char* caption; int count; const char* selected; const char* key; };
  const Case cases[] = {
      {"Button", {20, 20}, "Form1Btn1", 7, "Sub Form1Btn1_OnClick", "Form1.Button1.OnClick"},
      {"TextBox", {20, 60}, "Form1Text1", 4, "Sub Form1Text1_OnChange", "Form1.TextBox1.OnChange"},
      {"RichTextBox", {200, 20}, "Form1RichText1", 7, "Sub Form1RichText1_OnChange", "Form1.RichTextBox1.OnChange"},
      {"Label", {20, 100}, "Form1Label1", 5, "Sub Form1Label1_OnClick", "Form1.Label1.OnClick"},
      {"Image", {20, 140}, "Form1Image1", 5, "Sub Form1Image1_OnClick", "Form1.Images1.OnClick"},
      {"ListBox", {300, 150}, "Form1List1", 3, "Sub Form1List1_OnClick", "Form1.ListBox1.OnClick"},
      {"ComboBox", {20, 240}, "Form1Combo1", 1, "Sub Form1Combo1_OnChange", "Form1.ComboBox1.OnChange"},
      {"OptionButton", {20, 270}, "Form1OptionBtn1", 1, "Sub Form1OptionBtn1_OnClick", "Form1.OptionButton1.OnClick"},
      {"CheckBox", {20, 300}, "Form1Check1", 1, "Sub Form1Check1_OnClick", "Form1.CheckBox1.OnClick"},
      {"Time", {300, 20}, "Form1Time1", 1, "Sub Form1Time1_OnTimer", "Form1.Time1.OnTimer"},
      {"PopUpMenu", {340, 20}, "Form1pMenu1", 1, "Sub Form1pMenu1_OnPopUp", "Form1.PopUpMnu1.OnPopUp"},
      {"HtmlViewer", {380, 250}, "Form1Html1", 0, "", ""},
      {"WinSock", {380, 20}, "Form1Sock1", 0, "", ""},
  };
  for (const Case& c : cases) {
    DesignControl* control = create(c.kind, c.at);
    ASSERT_NE(control, nullptr) << c.kind;
    if (*c.key) project().EventCode.set(c.key, QString("text of ") + c.key);
    // A remembered event is ignored by the single-event kinds.
    EscribirIniEvents("Events", "Form1." + control->eventKey(), ".OnClose");
    CodeWindow* cw = open();
    ASSERT_NE(cw, nullptr);
    EXPECT_EQ(cw->windowTitle(), c.caption) << c.kind;
    EXPECT_EQ(cw->Events()->count(), c.count) << c.kind;
    EXPECT_EQ(cw->Events()->currentText(), c.selected) << c.kind;
    EXPECT_EQ(cw->Editor()->text(), *c.key ? QString("text of ") + c.key : QString()) << c.kind;
    cw->BtnFrm_Click(1);
    EXPECT_EQ(codeWindow(), nullptr);
  }
}

TEST_F(CodeWindowTest, TheFormOpensOnOnShowAndItsListNamesItsProcedures) {
  w->NameObjet = "Form";
  CodeWindow* cw = open();
  EXPECT_EQ(cw->windowTitle(), "Form1");
  ASSERT_EQ(cw->Events()->count(), 12);
  EXPECT_EQ(cw->Events()->itemText(4), "Sub Form1_OnKeyPress (Key As Byte)");
  EXPECT_EQ(cw->Events()->itemText(6),
            "Sub Form1_OnMouseDown (Btn As Integer, X  As Integer, Y  As Integer, Shift  As Integer)");
  EXPECT_EQ(cw->Events()->currentText(), "Sub Form1_OnShow");
  EXPECT_EQ(cw->CurrentEvent(), ".OnShow");
  EXPECT_EQ(LeerIniEvents("EventsIndex", "Form1"), "11");
  EXPECT_EQ(cw->EventListText().count('#'), 12);
}

TEST_F(CodeWindowTest, SwitchingStoresTheTextAndOkRemembersTheEvent) {
  DesignControl* b = create("Button", {20, 20});
  project().EventCode.set("Form1.Button1.OnKeyDown", "Beep\r\nBeep");
  CodeWindow* cw = open();
  cw->Editor()->setText("ShowMessage \"a\"\r\nEnd");
  cw->Events()->setCurrentIndex(1);
  cw->Events_Click(1);
  EXPECT_EQ(code("Form1.Button1.OnClick"), "ShowMessage \"a\"\r\nEnd");
  EXPECT_EQ(cw->Editor()->text(), "Beep\r\nBeep");
  EXPECT_EQ(cw->CurrentEvent(), ".OnKeyDown");
  // Typed line breaks are CR LF.
  cw->Editor()->setCursorPosition(1, 4);
  QTest::keyClick(cw->Editor(), Qt::Key_Return);
  QTest::keyClicks(cw->Editor(), "x");
  cw->BtnFrm_Click(0);
  EXPECT_EQ(code("form1.button1.onkeydown"), "Beep\r\nBeep\r\nx");
  EXPECT_EQ(LeerIniEvents("Events", "Form1.Button1"), ".OnKeyDown");
  EXPECT_EQ(LeerIniEvents("EventsIndex", "Form1.Button1"), "1");
  ASSERT_EQ(codeWindow(), nullptr);

  select(b);
  cw = open();
  EXPECT_EQ(cw->Events()->currentText(), "Sub Form1Btn1_OnKeyDown (Key As Word, Shift As Integer)");
  // Cancel after a switch: the first text stays stored, the second's edits are lost.
  cw->Editor()->setText("changed");
  cw->Events_Click(0);
  cw->Editor()->setText("lost");
  cw->BtnFrm_Click(1);
  EXPECT_EQ(code("Form1.Button1.OnKeyDown"), "changed");
  EXPECT_EQ(code("Form1.Button1.OnClick"), "ShowMessage \"a\"\r\nEnd");
}

// The window keeps the object it opened on: a later selection does not move its code.
TEST_F(CodeWindowTest, TheObjectIsFixedWhenTheWindowOpens) {
  DesignControl* button = create("Button", {20, 20});
  DesignControl* label = create("Label", {20, 100});
  select(button);
  CodeWindow* cw = open();
  select(label);
  ASSERT_EQ(w->NameObjet, "Label1");
  EXPECT_EQ(open(), cw) << "showing it again brings the same window forward";
  EXPECT_EQ(cw->windowTitle(), "Form1Btn1");
  cw->Editor()->setText("Beep");
  cw->BtnFrm_Click(0);
  EXPECT_EQ(code("Form1.Button1.OnClick"), "Beep");
  EXPECT_EQ(code("Form1.Label1.OnClick"), "");
  EXPECT_GE(FrmBarra(1)->findButton("Button1"), 1);
}

TEST_F(CodeWindowTest, MenuAndPopupItemsHaveOneOnClick) {
  MenuStore& store = menuStore(1);
  store.MenuItems.append(MenuItemRec{"&File", 0, "", "mnuFile"});
  w->setMenuVisible(true);
  w->NameObjet = "mnuFile";
  CodeWindow* cw = open();
  EXPECT_EQ(entries(cw), QStringList{"Sub mnuFile_OnClick"});
  EXPECT_EQ(cw->MenuItemName(), "mnuFile");
  cw->Editor()->setText("Close");
  cw->BtnFrm_Click(0);
  EXPECT_EQ(code("Form1.mnuFile.OnClick"), "Close");
  EXPECT_EQ(LeerIniEvents("Events", "Form1.mnuFile"), ".OnClick");
  ProceduresBar* bar = FrmBarra(1);
  const int item = bar->findButton("Item", "mnuFile");
  ASSERT_GE(item, 1);
  EXPECT_EQ(ProceduresBar::tagOf(bar->btncodigo(item)), "Item");

  // The popup-menu editor hands over the item by PendingEvent.
  project().EventCode.set("Form1.ppmCopy.OnClick", "Copy");
  w->NameObjet = "Form";
  project().PendingEvent = "Form1.ppmCopy";
  cw = open();
  EXPECT_EQ(cw->windowTitle(), "ppmCopy");
  EXPECT_EQ(entries(cw), QStringList{"Sub ppmCopy_OnClick"});
  EXPECT_EQ(cw->Editor()->text(), "Copy");
  EXPECT_TRUE(project().PendingEvent.isEmpty());
  cw->Events_Click(0);
  EXPECT_EQ(cw->Editor()->text(), "Copy");
  cw->Editor()->setText("");
  cw->BtnFrm_Click(0);
  EXPECT_FALSE(project().EventCode.contains("Form1.ppmCopy.OnClick"));
}

TEST_F(CodeWindowTest, AnEmptyOkRemovesTheButtonWhenNoEventOfTheObjectHasCode) {
  create("Image", {20, 140});
  CodeWindow* cw = open();
  cw->Editor()->setText("x = 1");
  cw->BtnFrm_Click(0);
  ProceduresBar* bar = FrmBarra(1);
  ASSERT_GE(bar->findButton("Images1"), 1);
  EXPECT_EQ(bar->btncodigo(bar->findButton("Images1"))->toolTip(), "Form1Image1");
  cw = open();
  cw->Editor()->setText("");
  cw->BtnFrm_Click(0);
  EXPECT_TRUE(project().EventCode.contains("Form1.Images1.OnClick"));
  EXPECT_EQ(bar->findButton("Images1"), -1);
}

TEST_F(CodeWindowTest, APendingEventFromTheBarIsOpenedAndConsumed) {
  create("Label", {20, 100});
  EscribirIniEvents("Events", "Form1.Label1", ".OnDblClick");
  project().PendingEvent = "OnMouseUp";
  CodeWindow* cw = open();
  EXPECT_EQ(cw->CurrentEvent(), ".OnMouseUp");
  EXPECT_TRUE(cw->Events()->currentText().endsWith("_OnMouseUp (Btn As Integer, X  As Integer, Y  As Integer, "
                                                    "Shift  As Integer)"));
  EXPECT_TRUE(project().PendingEvent.isEmpty());
  cw->BtnFrm_Click(1);
  cw = open();
  EXPECT_EQ(cw->CurrentEvent(), ".OnDblClick");
}

TEST_F(CodeWindowTest, SaveCodeAsksOncePerOpeningAndConfirmsAReplace) {
  create("Button", {20, 20});
  const QString first = file("first.bas");
  const QString second = file("second.bas");
  writeFile("second.bas", "old");
  CodeWindow* cw = open();
  cw->Editor()->setText(QStringLiteral("Dim \u00E9 As Integer"));
  dialogs->pushCancel();
  cw->BtnMenu_Click(1);
  EXPECT_FALSE(QFile::exists(first));
  dialogs->push(first);
  cw->BtnMenu_Click(1);
  EXPECT_EQ(readFile("first.bas"), QByteArray("Dim \xE9 As Integer"));
  cw->Editor()->setText("again");
  cw->BtnMenu_Click(1);
  EXPECT_EQ(readFile("first.bas"), "again") << "a later save of the same opening writes there";
  cw->BtnFrm_Click(1);

  cw = open();
  cw->Editor()->setText("other");
  dialogs->push(second);
  dialogs->pushAnswer(Dialogs::Answer::No);
  cw->BtnMenu_Click(1);
  EXPECT_EQ(readFile("second.bas"), "old");
  EXPECT_EQ(readFile("first.bas"), "again");
  dialogs->push(second);
  dialogs->pushAnswer(Dialogs::Answer::Yes);
  cw->BtnMenu_Click(1);
  EXPECT_EQ(readFile("second.bas"), "other");

  // Open Code replaces the text with the file's, line ends made CR LF.
  writeFile("in.bas", "a\nb");
  dialogs->push(file("in.bas"));
  cw->BtnMenu_Click(0);
  EXPECT_EQ(cw->Editor()->text(), "a\r\nb");
}

TEST_F(CodeWindowTest, TheFunctionPanelFollowsTheRememberedSettingAndItsButtons) {
  w->NameObjet = "Form";
  EscribirIniEvents("Load", "LstFnc", "2");
  CodeWindow* cw = open();
  cw->resize(600, 500);
  EXPECT_TRUE(cw->WndFunc()->isHidden());
  EXPECT_TRUE(cw->WndEdit()->isHidden());
  EXPECT_TRUE(cw->BtnMenu(9)->isEnabled());
  EXPECT_EQ(cw->Editor()->width(), cw->width());
  // Below the toolbar strip the editor keeps 1000 twips free at the bottom.
  EXPECT_EQ(cw->Editor()->geometry().bottom() + 1,
            cw->height() - ScreenMetrics::twipsToPixelsY(1000) + ScreenMetrics::twipsToPixelsY(450));
  cw->BtnMenu_Click(9);
  EXPECT_FALSE(cw->WndFunc()->isHidden());
  EXPECT_FALSE(cw->BtnMenu(9)->isEnabled());
  EXPECT_EQ(cw->Editor()->width(), cw->width() - ScreenMetrics::twipsToPixelsX(3400));
  EXPECT_GT(cw->WndFunc()->x(), cw->Editor()->geometry().right());
  emit cw->WndFunc()->closeClicked();
  EXPECT_TRUE(cw->WndFunc()->isHidden());
  EXPECT_TRUE(cw->BtnMenu(9)->isEnabled());
  // Ok remembers the panel; Cancel does not.
  cw->BtnMenu_Click(9);
  cw->BtnFrm_Click(0);
  EXPECT_EQ(LeerIniEvents("Load", "LstFnc"), "1");
  EscribirIniEvents("Load", "LstFnc", "3");
  cw = open();
  EXPECT_TRUE(cw->WndFunc()->isHidden());
}

TEST_F(CodeWindowTest, UndoAndRedoButtonsFollowTheHistory) {
  w->NameObjet = "Form";
  CodeWindow* cw = open();
  EXPECT_FALSE(cw->BtnMenu(5)->isEnabled());
  EXPECT_FALSE(cw->BtnMenu(6)->isEnabled());
  QTest::keyClicks(cw->Editor(), "ab");
  EXPECT_TRUE(cw->BtnMenu(5)->isEnabled());
  for (int i = 0; i < 5 && cw->BtnMenu(5)->isEnabled(); ++i) cw->BtnMenu_Click(5);
  EXPECT_FALSE(cw->BtnMenu(5)->isEnabled());
  EXPECT_TRUE(cw->BtnMenu(6)->isEnabled());
  EXPECT_EQ(cw->Editor()->text(), "");
  for (int i = 0; i < 5 && cw->BtnMenu(6)->isEnabled(); ++i) cw->BtnMenu_Click(6);
  EXPECT_FALSE(cw->BtnMenu(6)->isEnabled());
  EXPECT_EQ(cw->Editor()->text(), "ab");
  // The context menu runs the toolbar's actions.
  QTest::mousePress(cw->Editor()->viewport(), Qt::RightButton);
  ASSERT_FALSE(popups.isEmpty());
  EXPECT_EQ(popups.last().first(), "UnDo");
  EXPECT_EQ(popups.last().size(), 10);
  cw->mnu_Click(0);
  EXPECT_EQ(cw->Editor()->text(), "");
}

// Code typed in one event and left by a switch to another shows its object on the bar,
// whether the window then closes by Ok on the empty event or by Cancel.
TEST_F(CodeWindowTest, CodeLeftByASwitchPutsTheObjectOnTheBar) {
  for (int closeBy : {1, 0}) {
    project().EventCode.clear();
    FrmBarra(1)->unloadButtons();
    DesignControl* b = w->controls().isEmpty() ? create("Button", {20, 20}) : w->controls().first();
    select(b);
    CodeWindow* cw = open();
    ASSERT_EQ(cw->CurrentEvent(), ".OnClick");
    QTest::keyClicks(cw->Editor(), "Beep");
    QTest::keyClick(cw->Events(), Qt::Key_Down);
    ASSERT_EQ(cw->CurrentEvent(), ".OnKeyDown");
    QTest::mouseClick(cw->BtnFrm(closeBy), Qt::LeftButton);
    EXPECT_EQ(code("Form1.Button1.OnClick"), "Beep");
    EXPECT_GE(FrmBarra(1)->findButton("Button1"), 1) << "closed by " << closeBy;
  }
}

// Save Code writes Windows-1252: characters it lacks are not lost without a word.
TEST_F(CodeWindowTest, SaveCodeSaysWhenCharactersBecomeQuestionMarks) {
  create("Button", {20, 20});
  CodeWindow* cw = open();
  typeText(cw->Editor(), QStringLiteral("s = \"\u00E9\""));
  dialogs->push(file("latin.bas"));
  QTest::mouseClick(cw->BtnMenu(1), Qt::LeftButton);
  EXPECT_EQ(readFile("latin.bas"), QByteArray("s = \"\xE9\""));
  EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join('\n').toStdString();

  typeText(cw->Editor(), QStringLiteral(" ' \u041F\u0440\u0438"));
  QTest::mouseClick(cw->BtnMenu(1), Qt::LeftButton);
  EXPECT_EQ(readFile("latin.bas"), QByteArray("s = \"\xE9\" ' ???"));
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages().first().contains("Windows-1252"));
}

// The find box selects what it finds and says when a text is not there.
TEST_F(CodeWindowTest, FindSelectsTheTextOrSaysItIsNotThere) {
  create("Button", {20, 20});
  CodeWindow* cw = open();
  cw->Editor()->setText("Sub A\r\nEnd Sub");
  QTest::mouseClick(cw->BtnMenu(7), Qt::LeftButton);
  auto* find = cw->findChild<QDialog*>();
  ASSERT_NE(find, nullptr);
  QLineEdit* box = find->findChild<QLineEdit*>();
  QPushButton* next = find->findChild<QPushButton*>();
  QTest::keyClicks(box, "end");
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(cw->Editor()->selectedText(), "End");
  EXPECT_TRUE(dialogs->messages().isEmpty());
  box->clear();
  QTest::keyClicks(box, "zzz");
  QTest::mouseClick(next, Qt::LeftButton);
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages().first().contains("zzz"));
}

// Open Code says a file is missing only when it is; one that is there but cannot be read
// is named as such, and the code stays.
TEST_F(CodeWindowTest, OpenCodeNamesWhyAFileWasNotRead) {
  create("Button", {20, 20});
  CodeWindow* cw = open();
  cw->Editor()->setText("kept");
  QDir(programFolder()).mkdir("folder.bas");
  for (const char* name : {"missing.bas", "folder.bas"}) {
    dialogs->push(file(name));
    QTest::mouseClick(cw->BtnMenu(0), Qt::LeftButton);
  }
  ASSERT_EQ(dialogs->messages().size(), 2);
  EXPECT_TRUE(dialogs->messages()[0].contains("does not exist"));
  EXPECT_FALSE(dialogs->messages()[1].contains("does not exist"));
  EXPECT_TRUE(dialogs->messages()[1].contains("folder.bas"));
  EXPECT_EQ(cw->Editor()->text(), "kept");
}

// Help in the editor's menu opens the help file or says why it cannot, as the main menu's does.
TEST_F(CodeWindowTest, HelpInTheEditorsMenuSaysWhenThereIsNoHelpFile) {
  create("Button", {20, 20});
  CodeWindow* cw = open();
  QAction* help = nullptr;
  for (QAction* a : cw->pop()->actions())
    if (a->text() == "Help") help = a;
  ASSERT_NE(help, nullptr);
  help->trigger();
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages().first().contains("Tarvelle.chm"));
  EXPECT_TRUE(shell->opened.isEmpty());
  writeFile("Tarvelle.chm", "help");
  help->trigger();
  EXPECT_EQ(shell->opened, QStringList{file("Tarvelle.chm")});
  EXPECT_EQ(dialogs->messages().size(), 1);
}

// A kind without events has no procedure for a text: its editor takes no typing and no
// file, so nothing is typed that Ok would then lose.
TEST_F(CodeWindowTest, WithoutAnEventTheEditorTakesNoText) {
  struct Case { const char* kind; QPoint at; bool takesText; };
  const Case cases[] = {{"HtmlViewer", {380, 250}, false}, {"WinSock", {380, 20}, false}, {"Button", {20, 20}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    create(c.kind, c.at);
    CodeWindow* cw = open();
    QTest::keyClicks(cw->Editor(), "Beep");
    EXPECT_EQ(cw->Editor()->text(), c.takesText ? "Beep" : "");
    EXPECT_EQ(cw->BtnMenu(0)->isEnabled(), c.takesText);
    QTest::mouseClick(cw->BtnFrm(1), Qt::LeftButton);
  }
}

// Open Code is one step of the editor's history: Undo brings back the text it replaced.
TEST_F(CodeWindowTest, UndoTakesBackOpenCodeInOneStep) {
  w->NameObjet = "Form";
  CodeWindow* cw = open();
  QTest::keyClicks(cw->Editor(), "mine");
  writeFile("in.bas", "a\nb");
  dialogs->push(file("in.bas"));
  QTest::mouseClick(cw->BtnMenu(0), Qt::LeftButton);
  EXPECT_EQ(cw->Editor()->text(), "a\r\nb");
  QTest::mouseClick(cw->BtnMenu(5), Qt::LeftButton);
  EXPECT_EQ(cw->Editor()->text(), "mine");
  QTest::mouseClick(cw->BtnMenu(6), Qt::LeftButton);
  EXPECT_EQ(cw->Editor()->text(), "a\r\nb");
}

// A choice in the event list, by the mouse or by the keys, hands the focus to the editor:
// what is typed next goes into the procedure chosen, not to another event.
TEST_F(CodeWindowTest, AChosenEventHandsTheKeysToTheEditor) {
  create("Button", {20, 20});
  CodeWindow* cw = open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(cw));
  QComboBox* list = cw->Events();
  QAbstractItemView* popup = list->view();
  const auto openList = [&] {
    QTest::mouseClick(list, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    // The list ignores a release that comes as quickly as the second click of a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  };
  struct Case { const char* how; std::function<void()> choose; int chosen; };
  const Case cases[] = {
      {"a click on an entry of the open list", [&] {
         openList();
         const QRect entry = popup->visualRect(list->model()->index(2, 0));
         QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, entry.center());
       }, 2},
      {"Down and Enter in the open list", [&] {
         openList();
         QTest::keyClick(popup, Qt::Key_Down);
         QTest::keyClick(popup, Qt::Key_Return);
       }, 3},
      {"Down on the closed list", [&] {
         openList();
         QTest::keyClick(popup, Qt::Key_Escape);
         ASSERT_EQ(QApplication::focusWidget(), list);
         QTest::keyClick(list, Qt::Key_Down);
       }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.choose();
    ASSERT_FALSE(popup->isVisible());
    ASSERT_EQ(list->currentIndex(), c.chosen);
    const QString suffix = cw->CurrentEvent();
    EXPECT_EQ(QApplication::focusWidget(), cw->Editor());
    // In the list, the S would pick the next "Sub" entry.
    QTest::keyClicks(QApplication::focusWidget(), "Sum = 1");
    EXPECT_EQ(list->currentIndex(), c.chosen);
    EXPECT_EQ(cw->CurrentEvent(), suffix);
    EXPECT_EQ(cw->Editor()->text(), "Sum = 1");
  }
}

// Code the form file would cut short (the closing tag of the field it is kept in, followed
// by a blank) is refused at Ok, with a message naming the procedure: nothing is stored and
// the window stays on the text. The tag is the field's in the file: a timer's and a popup
// menu's code go under Click, a form's OnHint under Hint, an item's under Click.
TEST_F(CodeWindowTest, CodeTheFormFileWouldCutShortIsRefusedAtOk) {
  DesignControl* button = create("Button", {20, 20});
  DesignControl* timer = create("Time", {300, 20});
  menuStore(1).MenuItems.append(MenuItemRec{"&File", 0, "", "mnuFile"});
  w->setMenuVisible(true);
  const auto onControl = [this](DesignControl* c) { return [this, c] { select(c); }; };
  const auto onForm = [this](const char* event) {
    return [this, event] {
      w->NameObjet = "Form";
      project().PendingEvent = event;
    };
  };
  struct Case {
    std::function<void()> openOn;
    const char* key;
    const char* code;
    const char* refusedAs;  // the procedure the message names; "" when the code is stored
  };
  const Case cases[] = {
      {onControl(button), "Form1.Button1.OnClick", "Print \"Go>Click here\"", "Form1Btn1_OnClick"},
      {onControl(button), "Form1.Button1.OnClick", "Print \"Go>KeyDown here\"", ""},
      {onControl(button), "Form1.Button1.OnClick", "Print \"Go>Clicks\"", ""},
      {onControl(timer), "Form1.Time1.OnTimer", "Print \"a>click b\"", "Form1Time1_OnTimer"},
      {onForm("OnHint"), "Form1.OnHint", "Print \"a>Hint b\"", "Form1_OnHint"},
      {onForm("OnHint"), "Form1.OnHint", "Print \"a>Click b\"", ""},
      {[this] { w->NameObjet = "mnuFile"; }, "Form1.mnuFile.OnClick", "a = \">Click \"", "mnuFile_OnClick"},
      {[this] {
         w->NameObjet = "Form";
         project().PendingEvent = "Form1.ppmCopy";
       },
       "Form1.ppmCopy.OnClick", "a = \">Click \"", "ppmCopy_OnClick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.code);
    project().EventCode.remove(c.key);
    c.openOn();
    CodeWindow* cw = open();
    ASSERT_NE(cw, nullptr);
    cw->Editor()->setText(c.code);
    dialogs->calls.clear();
    QTest::mouseClick(cw->BtnFrm(0), Qt::LeftButton);
    if (!*c.refusedAs) {
      EXPECT_EQ(dialogs->messages(), QStringList{});
      EXPECT_EQ(code(c.key), c.code);
      continue;
    }
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith(QStringLiteral("The code of ") + c.refusedAs +
                                                  " cannot be kept as typed: it holds \">"))
        << dialogs->messages()[0].toStdString();
    EXPECT_EQ(code(c.key), "");
    ASSERT_EQ(codeWindow(), cw) << "the window stays open on the text";
    EXPECT_EQ(cw->Editor()->text(), c.code);
    cw->BtnFrm_Click(1);
  }
}

// A switch to another event stores the text as Ok does, and refuses it the same way: the
// list stays on the event whose text it is.
TEST_F(CodeWindowTest, ASwitchOfEventRefusesCodeTheFormFileWouldCutShort) {
  create("Button", {20, 20});
  CodeWindow* cw = open();
  ASSERT_EQ(cw->CurrentEvent(), ".OnClick");
  cw->Editor()->setText("Print \"Go>Click here\"");
  cw->Events()->setCurrentIndex(1);
  cw->Events_Click(1);
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(cw->CurrentEvent(), ".OnClick");
  EXPECT_EQ(cw->Events()->currentIndex(), 0);
  EXPECT_EQ(cw->Editor()->text(), "Print \"Go>Click here\"");
  EXPECT_EQ(code("Form1.Button1.OnClick"), "");
}

// Code with characters Windows-1252 lacks would come back from the form file with "?" in
// their place: Ok and a switch of event refuse it as they refuse code the file would cut
// short, naming the characters. Code of the code page's own characters is stored.
TEST_F(CodeWindowTest, CodeWithCharactersTheCodePageLacksIsRefused) {
  create("Button", {20, 20});
  const QString typed = QStringLiteral("ShowMessage \"\u2192 done \u2713\"");
  const QString refusal = QStringLiteral("The code of Form1Btn1_OnClick cannot be kept as typed: it holds characters "
                                         "outside Windows-1252 (\u2192, \u2713), which the form file would save as \"?\".");
  const QString kept = QStringLiteral("ShowMessage \"Pr\u00EAt: 5 \u20AC \u2014 fa\u00E7ade\"");
  CodeWindow* cw = open();
  cw->Editor()->setText(typed);
  QTest::mouseClick(cw->BtnFrm(0), Qt::LeftButton);
  EXPECT_EQ(dialogs->messages(), QStringList{refusal});
  EXPECT_EQ(code("Form1.Button1.OnClick"), "");
  ASSERT_EQ(codeWindow(), cw);

  dialogs->calls.clear();
  cw->Events()->setCurrentIndex(1);
  cw->Events_Click(1);
  EXPECT_EQ(dialogs->messages(), QStringList{refusal});
  EXPECT_EQ(cw->CurrentEvent(), ".OnClick");
  EXPECT_EQ(cw->Editor()->text(), typed);

  dialogs->calls.clear();
  cw->Editor()->setText(kept);
  QTest::mouseClick(cw->BtnFrm(0), Qt::LeftButton);
  EXPECT_EQ(dialogs->messages(), QStringList{});
  EXPECT_EQ(code("Form1.Button1.OnClick"), kept);
}
