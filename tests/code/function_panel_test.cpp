/*
 * Tests the code window's function panel and the objects examiner. The fixture writes an Add002.tq
 * catalogue and loads it with CargarAdd002 and CargarAdd001, then opens a code window on the form.
 * The catalogue's first line names the functions of tab 1, its second line those of tab 0, and its
 * bracketed entries hold the help text. Each tab has a search box (EditSearch) and a list
 * (ListFunc). Selecting a name fills the code window's EditHelp, and a double click or Enter
 * writes the name into the editor. The examiner tests drive its type list, member list and search
 * box, and check the help key that memberHelpKey builds.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QComboBox>
#include <QToolButton>

#include "code/function_panel.h"
#include "code/objects_examiner.h"
#include "code_fixture.h"

namespace {
// Collects a list's item texts in row order so that whole lists can be compared.
QStringList texts(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}
}  // namespace

class FunctionPanelTest : public CodeTest {
 protected:
  void SetUp() override {
    CodeTest::SetUp();
    // Help entries take the form [KEY]<syntax#text>, and a backtick in the text is shown as a
    // comma. HIDDEN appears in neither name line, so only a help search can find it.
    writeFile("Add002.tq", dataBytes("\"catalogue\",\"*Len*chr*Abs\"\r\n"
                                     "\"Math*Sqr**Len*Round\"\r\n"
                                     "[ABS]<ABS(x)#The absolute value>\r\n"
                                     "[CHR]<CHR(n)#A character`from a code>\r\n"
                                     "[LEN]<LEN(s)#The length>\r\n"
                                     "[SQR]<SQR(x)#The square root`of a length>\r\n"
                                     "[HIDDEN]<mentions LEN too>\r\n"));
    clearDataFiles();
    CargarAdd002();
    CargarAdd001();
    w->NameObjet = "Form";
    // The panel belongs to the code window, so it is taken from cw after open().
    cw = open();
    panel = cw->WndFunc();
  }
  CodeWindow* cw = nullptr;
  FunctionPanel* panel = nullptr;
};

TEST_F(FunctionPanelTest, TabsListTheCatalogueSortedAndShowHelp) {
  EXPECT_EQ(panel->TabOrder()->tabText(0), "TQ Functions");
  // Names are sorted without regard to case, and the empty field between the two stars on the Math
  // line is dropped.
  EXPECT_EQ(texts(panel->ListFunc(1)), (QStringList{"Abs", "chr", "Len"}));
  EXPECT_EQ(texts(panel->ListFunc(0)), (QStringList{"Len", "Round", "Sqr"}));
  // Only tab 1 starts with a row selected, so its help is shown at once.
  EXPECT_EQ(panel->ListFunc(1)->currentRow(), 0);
  EXPECT_EQ(panel->ListFunc(0)->currentRow(), -1);
  // The help shows the key, the syntax before '#' and the text after it, one per line.
  EXPECT_EQ(cw->EditHelp()->toPlainText(), "ABS\nABS(x)\nThe absolute value");
  panel->EditSearch(1)->setText("CH");
  EXPECT_EQ(panel->ListFunc(1)->currentItem()->text(), "chr");
  EXPECT_EQ(cw->EditHelp()->toPlainText(), "CHR\nCHR(n)\nA character,from a code");
  panel->EditSearch(1)->setText("chx");
  EXPECT_EQ(panel->ListFunc(1)->currentItem()->text(), "chr") << "a text that begins no entry keeps the selection";
  // Search here is a prefix match that ignores case: "ro" selects Round.
  panel->EditSearch(0)->setText("ro");
  EXPECT_EQ(panel->ListFunc(0)->currentItem()->text(), "Round");
  EXPECT_EQ(cw->EditHelp()->toPlainText(), "") << "a name the catalogue lacks empties the help";
}

TEST_F(FunctionPanelTest, SearchByNameByHelpOrBoth) {
  // mode is the ComboSearch index: 0 searches names, 1 searches help texts and 2 searches both.
  // red marks the Not Found result.
  struct Case { int mode; const char* text; QStringList found; bool red; };
  const Case cases[] = {
      {0, "LEN", {"Len"}, false},
      {1, "length", {"LEN", "SQR"}, false},
      {2, "len", {"HIDDEN", "Len", "SQR"}, false},
      {0, "zzz", {"Not Found"}, true},
      {0, "r", {"chr", "Round", "Sqr"}, false},
  };
  // A name search matches substrings across both tabs: "r" finds chr from tab 1 and Round and Sqr
  // from tab 0. Help matches are listed by their upper-case entry keys.
  for (const Case& c : cases) {
    panel->ComboSearch()->setCurrentIndex(c.mode);
    panel->EditSearch(2)->setText(c.text);
    // 13 is the Enter key code; it runs the search just as the button does.
    panel->EditSearch_KeyPress(2, 13);
    EXPECT_EQ(texts(panel->ListFunc(2)), c.found) << c.text;
    EXPECT_EQ(panel->ListFunc(2)->palette().color(QPalette::Text) == QColor(255, 0, 0), c.red) << c.text;
  }
  // An empty search box leaves the previous results in place.
  panel->EditSearch(2)->setText("");
  panel->btnSearch_Click();
  EXPECT_EQ(texts(panel->ListFunc(2)), (QStringList{"chr", "Round", "Sqr"}));
  // Closing the code window saves the last search mode used, 0, under Search/Whr.
  cw->BtnFrm_Click(1);
  EXPECT_EQ(LeerIniEvents("Search", "Whr"), "0");
}

TEST_F(FunctionPanelTest, ADoubleClickOrEnterWritesTheNameAtTheCaret) {
  CodeEditor* ed = cw->Editor();
  ed->setText("x = ");
  ed->setCursorPosition(0, 4);
  panel->EditSearch(1)->setText("le");
  QListWidgetItem* len = panel->ListFunc(1)->currentItem();
  emit panel->ListFunc(1)->itemDoubleClicked(len);
  EXPECT_EQ(ed->text(), "x = Len ");
  int line = 0, col = 0;
  ed->getCursorPosition(&line, &col);
  // The caret stops after the name, before the blank that the double click appends: col 7 in "x =
  // Len ".
  EXPECT_EQ(col, 7);
  ed->setText("x = ");
  ed->setCursorPosition(0, 4);
  // Enter in the search box writes the selected name without the trailing blank.
  QTest::keyClick(panel->EditSearch(1), Qt::Key_Return);
  EXPECT_EQ(ed->text(), "x = Len");
  QTest::keyClick(panel->EditSearch(0), Qt::Key_Return);
  EXPECT_EQ(ed->text(), "x = Len") << "nothing chosen on + Functions: nothing written";
}

// "Not Found" stands for an empty result; it is no name to write into the code.
TEST_F(FunctionPanelTest, ADoubleClickOnNotFoundWritesNothing) {
  // The panel is shown first when needed, so the mouse events below reach a visible list.
  if (!panel->isVisible()) QTest::mouseClick(cw->BtnMenu(9), Qt::LeftButton);
  panel->TabOrder()->setCurrentIndex(2);
  QListWidget* results = panel->ListFunc(2);
  for (const auto& [search, written] : {std::pair{"zzz", ""}, std::pair{"sqr", "Sqr "}}) {
    cw->Editor()->setText("");
    panel->EditSearch(2)->clear();
    QTest::keyClicks(panel->EditSearch(2), search);
    QTest::keyClick(panel->EditSearch(2), Qt::Key_Return);
    ASSERT_EQ(results->count(), 1) << search;
    const QPoint at = results->visualItemRect(results->item(0)).center();
    // A single click selects the only row, then the double click acts on it: nothing for Not
    // Found, "Sqr " for a real match.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(cw->Editor()->text(), written) << search;
  }
}

using ObjectsExaminerTest = CodeTest;

TEST_F(ObjectsExaminerTest, TypesMembersAndHelp) {
  showObjectsExaminer(nullptr);
  ObjectsExaminer* x = objectsExaminer();
  ASSERT_NE(x, nullptr);
  // The types are listed sorted, with the first one selected.
  EXPECT_EQ(texts(x->Lista()), (QStringList{"Button", "FileStream", "Font", "Form", "WinSock"}));
  EXPECT_EQ(x->Lista()->currentItem()->text(), "Button");
  EXPECT_EQ(texts(x->ListaPro()), (QStringList{"Caption", "Click", "Enabled"}));
  EXPECT_EQ(x->Editor()->toPlainText(), "A button.");
  x->ListaPro()->setCurrentRow(0);
  EXPECT_EQ(x->Editor()->toPlainText(), "Caption text.");
  x->ListaPro()->setCurrentRow(1);
  EXPECT_EQ(x->Editor()->toPlainText(), "") << "a member without help empties the box";

  // searchObjectsExaminer reuses the open examiner and selects the first type that begins with the
  // text.
  searchObjectsExaminer("fo");
  EXPECT_EQ(objectsExaminer(), x);
  EXPECT_EQ(x->Lista()->currentItem()->text(), "Font");
  EXPECT_EQ(x->Editor()->toPlainText(), "A font.");
  x->ListaPro()->setCurrentRow(0);
  EXPECT_EQ(x->Editor()->toPlainText(), "Font colour.");
  // Text1 searches the same way and ignores case; text that begins no type keeps the current
  // selection.
  x->Text1()->setText("FILE");
  EXPECT_EQ(x->Lista()->currentItem()->text(), "FileStream");
  x->ListaPro()->setCurrentRow(0);
  EXPECT_EQ(x->Editor()->toPlainText(), "Closes the file.");
  // Selecting a type shows the type's own help until a member is picked.
  x->Text1()->setText("Form");
  EXPECT_EQ(x->Editor()->toPlainText(), "The form.");
  x->Text1()->setText("nothing");
  EXPECT_EQ(x->Lista()->currentItem()->text(), "Form");

  struct Case { const char* type; const char* member; const char* key; };
  const Case cases[] = {
      {"winsock", "close", "closewinsock"}, {"popupmenu", "alignment", "alignmentpop"},
      {"clipboard", "close", "closeclip"},  {"filestream", "open", "openfile"},
      {"filestream", "size", "sizefile"},   {"font", "color", "colorfont"},
      {"richtextbox", "line", "linerich"},  {"clipboard", "text", "textclip"},
      {"button", "color", "color"},         {"popupmenu", "parent", "parent"},
  };
  // The key is the member name, with a short suffix only for some type and member pairs. popupmenu
  // alignment gets pop but popupmenu parent does not, and button color stays color.
  for (const Case& c : cases) EXPECT_EQ(ObjectsExaminer::memberHelpKey(c.type, c.member), c.key) << c.type;
}

// A click on a tab puts the caret in that tab's box, the first click of the run too, so
// what is typed next searches instead of going into the code.
TEST_F(FunctionPanelTest, AClickOnATabPutsTheCaretInItsBox) {
  if (!panel->isVisible()) QTest::mouseClick(cw->BtnMenu(9), Qt::LeftButton);
  // Focus starts in the editor, so a tab click that failed to move it would send the typed letters
  // into the code.
  cw->Editor()->setFocus();
  QTabBar* bar = panel->TabOrder()->tabBar();
  for (int tab : {2, 1}) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    // Tab 2 uses search box 2, while tab 1 uses search box 0.
    QLineEdit* box = panel->EditSearch(tab == 2 ? 2 : 0);
    EXPECT_EQ(cw->focusWidget(), box) << tab;
    QTest::keyClicks(cw->focusWidget(), "zz");
    EXPECT_EQ(box->text(), "zz") << tab;
  }
  // The editor stays empty, which shows that neither typed pair reached the code.
  EXPECT_EQ(cw->Editor()->text(), "");
}
