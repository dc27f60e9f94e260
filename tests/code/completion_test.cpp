#include <QListWidget>
#include <QToolButton>

#include "code/completion_words.h"
#include "code_fixture.h"

// Typing in the code window's editor opens, narrows and fills in from the completion list.
class CompletionTest : public CodeTest {
 protected:
  void SetUp() override {
    CodeTest::SetUp();
    button = create("Button", {20, 20});
    image = create("Image", {20, 140});
    w->NameObjet = "Form";
    w->show();
    cw = open();
    ed = cw->Editor();
    list = cw->completion();
  }
  void type(const QString& text) { QTest::keyClicks(ed, text); }
  void key(Qt::Key k) { QTest::keyClick(ed, k); }

  DesignControl* button = nullptr;
  DesignControl* image = nullptr;
  CodeWindow* cw = nullptr;
  CodeEditor* ed = nullptr;
  CompletionList* list = nullptr;
};

TEST_F(CompletionTest, AsOnADimLineOpensTheTypesAndSpaceTakesTheRestOfTheEntry) {
  type("Dim n As ");
  ASSERT_TRUE(list->isShown());
  EXPECT_EQ(list->entries(), (QStringList{"Integer", "Long", "QForm", "Single", "String"}));
  EXPECT_EQ(list->selectedEntry(), "Integer");
  EXPECT_EQ(QApplication::focusWidget() == ed || !ed->isActiveWindow(), true);
  type("s");
  EXPECT_EQ(list->selectedEntry(), "Single");
  type("tr");
  EXPECT_EQ(list->selectedEntry(), "String");
  key(Qt::Key_Space);
  EXPECT_FALSE(list->isShown());
  EXPECT_EQ(ed->text(), "Dim n As string ") << "only the part not typed goes in";
  int line = 0, col = 0;
  ed->getCursorPosition(&line, &col);
  EXPECT_EQ(col, 16);

  // Not on a line that does not begin with Dim, nor on a comment line.
  ed->setText("");
  type("x As ");
  EXPECT_FALSE(list->isShown());
  ed->setText("");
  type("' Dim y As ");
  EXPECT_FALSE(list->isShown());
}

TEST_F(CompletionTest, ANameAndADotListTheMembersAndEnterInsertsWithoutBreakingTheLine) {
  type("Form1.");
  ASSERT_TRUE(list->isShown());
  EXPECT_EQ(list->entries(), (QStringList{"Caption", "Center", "Close", "Show"}));
  type("Cl");
  EXPECT_EQ(list->selectedEntry(), "Close");
  type("z");
  EXPECT_EQ(list->selectedEntry(), "") << "nothing begins with clz";
  key(Qt::Key_Backspace);
  EXPECT_EQ(list->selectedEntry(), "Close");
  key(Qt::Key_Return);
  EXPECT_FALSE(list->isShown());
  EXPECT_EQ(ed->text(), "Form1.Close");

  // A control's members; an image's come under "image".
  ed->setText("");
  type("x = Form1Image1.");
  EXPECT_EQ(list->entries(), (QStringList{"Picture", "Stretch"}));
  key(Qt::Key_Up);
  EXPECT_FALSE(list->isShown());

  // A dot typed right after a blank opens nothing.
  ed->setText("");
  type("Form1Btn1 .");
  EXPECT_FALSE(list->isShown());
}

TEST_F(CompletionTest, ANameAndAnUnderscoreListItsProcedures) {
  type("Sub Form1Btn1_");
  ASSERT_TRUE(list->isShown());
  EXPECT_EQ(list->entries(), (QStringList{"OnClick", "OnKeyDown"}));
  EXPECT_EQ(list->selectedEntry(), "OnClick");
  type("OnK");
  EXPECT_EQ(list->TypedWord, "OnK");
  EXPECT_EQ(list->selectedEntry(), "OnKeyDown");
  key(Qt::Key_Return);
  EXPECT_EQ(ed->text(), "Sub Form1Btn1_OnKeyDown");

  // A double-click writes the whole entry in place of the letters typed of it.
  ed->setText("");
  type("Sub Form1Image1_On");
  EXPECT_EQ(list->entries(), (QStringList{"OnClick", "OnDblClick"}));
  const QPoint at = list->list()->visualItemRect(list->list()->item(1)).center();
  QTest::mouseClick(list->list()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->list()->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(ed->text(), "Sub Form1Image1_OnDblClick");
  EXPECT_FALSE(list->isShown());
}

TEST_F(CompletionTest, WordListsFollowTheProject) {
  struct Case { const char* word; const char* line; const char* current; CompletionSource source; std::optional<QString> text; };
  const QString members = QString("Caption") + QChar(0x2022) + "Click" + QChar(0x2022) + "Enabled";
  const QString screen = QString("Width") + QChar(0x2022) + "Height";
  const Case cases[] = {
      {"as", "  DIMENSION x As", "", CompletionSource::CodeWindow, dataFiles().MemberLists.value("as")},
      {"as", "Public x As", "", CompletionSource::CodeWindow, std::nullopt},
      {"AS", "Dim x AS", "", CompletionSource::CodeWindow, QString()},  // read as a name, which names nothing
      {"form1btn1", "x = Form1Btn1.", "", CompletionSource::CodeWindow, members},
      {"Form1Btn1", "x = 1 ' Form1Btn1.", "", CompletionSource::CodeWindow, members},
      {"Form1Btn1", "  ' Form1Btn1.", "", CompletionSource::CodeWindow, std::nullopt},
      {"screen", "Screen.", "", CompletionSource::CodeWindow, screen},
      {"screen", "Screen.", "", CompletionSource::Declarations, QString()},
      {"nothing", "nothing.", "", CompletionSource::CodeWindow, QString()},
      {"_", "Form1Image1_", "Form1Image1_", CompletionSource::CodeWindow,
       QString("OnClick") + QChar(0x2022) + "OnDblClick"},
      {"_", "Form1Label9_", "Form1Label9_", CompletionSource::CodeWindow, QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(completionText(c.word, c.line, c.current, c.source), c.text) << c.word << " / " << c.line;
  // A removed form and its controls name nothing.
  project().FormRecs[1].Removed = 1;
  EXPECT_EQ(completionText("Form1Btn1", "", "", CompletionSource::CodeWindow), QString());
  EXPECT_EQ(completionText("Form1", "", "", CompletionSource::CodeWindow), QString());
}

TEST_F(CompletionTest, MenusAreNamedOnlyWhileTheirMenuBarShows) {
  MenuStore& store = menuStore(1);
  store.MenuTops.append(MenuTopRec{"&File", "", 0, "mnuFileTop"});
  store.MenuItems.append(MenuItemRec{"&Open", 1, "", "mnuOpen"});
  dataFiles().MemberLists.set("menu", "Caption");
  dataFiles().MemberLists.set("item(menu)", "Checked");
  EXPECT_EQ(completionText("mnuopen", "", "", CompletionSource::CodeWindow), QString());
  w->setMenuVisible(true);
  EXPECT_EQ(completionText("mnuopen", "", "", CompletionSource::CodeWindow), QString("Checked"));
  EXPECT_EQ(completionText("MNUFILETOP", "", "", CompletionSource::CodeWindow), QString("Caption"));
}

// An entry clicked in the list and taken by a key makes the word that entry, whatever was
// typed of it: nothing after the dot, or letters another entry begins with.
TEST_F(CompletionTest, AClickedEntryTakenByAKeyBecomesTheWord) {
  struct Case { const char* typed; const char* entry; Qt::Key key; const char* text; };
  const Case cases[] = {
      {"Form1.", "Close", Qt::Key_Return, "Form1.Close"},
      {"Form1.Ca", "Show", Qt::Key_Space, "Form1.Show"},
      {"Form1.Cl", "Close", Qt::Key_Return, "Form1.Close"},
  };
  QListWidget* lw = cw->findChild<QListWidget*>("lstIntellisense");
  for (const Case& c : cases) {
    ed->setText("");
    type(c.typed);
    ASSERT_TRUE(list->isShown()) << c.typed;
    const auto found = lw->findItems(c.entry, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(found.first()).center());
    QTest::keyClick(lw, c.key);
    EXPECT_EQ(ed->text(), c.text) << c.typed << " " << c.entry;
    EXPECT_FALSE(list->isShown());
  }
}

// What was typed for one list does not cut the entries of the next.
TEST_F(CompletionTest, AListOpenedAfterAnotherTakesItsEntryWhole) {
  type("Form1.Cl");
  key(Qt::Key_Return);
  ASSERT_EQ(ed->text(), "Form1.Close");
  key(Qt::Key_End);
  ed->SendScintilla(QsciScintillaBase::SCI_NEWLINE);
  type("Dim n As ");
  ASSERT_TRUE(list->isShown());
  key(Qt::Key_Return);
  EXPECT_EQ(ed->text(), "Form1.Close\r\nDim n As Integer");
}

// The list open over a text closes when another event's text or a file's takes its place.
TEST_F(CompletionTest, ReplacingTheTextClosesTheList) {
  type("Form1.");
  ASSERT_TRUE(list->isShown());
  QComboBox* events = cw->Events();
  QTest::keyClick(events, events->currentIndex() + 1 < events->count() ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_EQ(cw->Editor()->text(), "");
  EXPECT_FALSE(list->isShown());
  key(Qt::Key_Return);
  EXPECT_EQ(ed->text(), "\r\n");

  type("Form1.");
  ASSERT_TRUE(list->isShown());
  writeFile("in.bas", "x");
  dialogs->push(file("in.bas"));
  QTest::mouseClick(cw->BtnMenu(0), Qt::LeftButton);
  ASSERT_EQ(ed->text(), "x");
  EXPECT_FALSE(list->isShown());
}

// Enter takes an entry only while something of it is left to type; with the whole entry
// typed it is the user's line break. Escape closes the list and types nothing.
TEST_F(CompletionTest, EnterAfterTheWholeEntryBreaksTheLineAndEscapeOnlyCloses) {
  type("Dim s As String");
  ASSERT_TRUE(list->isShown());
  ASSERT_EQ(list->selectedEntry(), "String");
  key(Qt::Key_Return);
  EXPECT_FALSE(list->isShown());
  type("s = 1");
  EXPECT_EQ(ed->text(), "Dim s As String\r\ns = 1");

  ed->setText("");
  type("Form1.Cl");
  ASSERT_TRUE(list->isShown());
  key(Qt::Key_Escape);
  EXPECT_FALSE(list->isShown());
  EXPECT_EQ(ed->text(), "Form1.Cl");
  key(Qt::Key_Return);
  EXPECT_EQ(ed->text(), "Form1.Cl\r\n") << "the list closed, Enter is a line break";

  // Escape with the list focused closes it as well, and the editor types on.
  ed->setText("");
  type("Form1.");
  ASSERT_TRUE(list->isShown());
  QTest::keyClick(list->list(), Qt::Key_Escape);
  EXPECT_FALSE(list->isShown());
  EXPECT_EQ(ed->text(), "Form1.");
}
