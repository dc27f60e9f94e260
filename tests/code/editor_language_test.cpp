/*
 * Tests the editor's language support. It covers the keyword list read from Add003.tq and the
 * definition registered under the name Tarvelle. It checks the colours the lexer gives to
 * keywords, comments, strings and operators. It also covers CodeEditor's line ends, code page,
 * current word and line-number margin. keywordListText and textFields parse the file,
 * RegisterLanguage builds the definition that registeredLanguage returns, and setLanguage attaches
 * it to an editor by name.
 */
#include "code/editor_language.h"
#include "project/text_fields.h"
#include "code_fixture.h"

using EditorLanguageTest = CodeTest;

// Only the last line with text counts, and only its last comma field, which is split at each
// slash. The keywords are joined with newlines and wrapped in a leading and a trailing newline.
// "A//B" keeps an empty keyword, a quoted field keeps its commas, and an empty or missing file
// gives a single newline.
TEST_F(EditorLanguageTest, KeywordsAreTheLastFieldOfAdd003SplitAtSlashes) {
  struct Case { QByteArray file; const char* keywords; };
  const Case cases[] = {
      {"If/Then/Else/End", "\nIf\nThen\nElse\nEnd\n"},
      {"A/B\r\nC/D\r\n", "\nC\nD\n"},
      {"A,B/C", "\nB\nC\n"},
      {"A//B", "\nA\n\nB\n"},
      {"\"a,b/c\"", "\na,b\nc\n"},
      {"A/ B", "\nA\n B\n"},
      {"", "\n"},
  };
  for (const Case& c : cases) {
    writeFile("Add003.tq", c.file);
    EXPECT_EQ(keywordListText(), c.keywords) << c.file.constData();
  }
  QFile::remove(file("Add003.tq"));
  EXPECT_EQ(keywordListText(), "\n");
  // textFields drops the blanks around a field and keeps what a quoted field holds. It ignores
  // text after the closing quote and treats a line break as a field separator.
  EXPECT_EQ(textFields("  \"x, y\" z , w\r\nv"), (QStringList{"x, y", "w", "v"}));
}

TEST_F(EditorLanguageTest, TheDefinitionIsRegisteredOnceUnderItsName) {
  writeFile("Add003.tq", "Dim/As");
  // Registration runs twice to show that repeating it does not disturb the lookup below.
  RegisterLanguage(nullptr);
  RegisterLanguage(nullptr);
  const LanguageDefinition* d = registeredLanguage("Tarvelle");
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->caseSensitive);
  EXPECT_EQ(d->keywords, "\nDim\nAs\n");
  EXPECT_EQ(d->operators, "=\n>\n++\n--\n<\n/\n*\n+\n-\n");
  EXPECT_EQ(d->stringDelimiters.toLatin1(), QByteArray("\x22\x0A\x27\x29\x2E\x28\x24\x23\x25"));
  EXPECT_EQ(d->singleLineComment, "'");
  EXPECT_EQ(d->scopeStart + d->scopeEnd, "()");
  EXPECT_EQ(d->escapeChar + d->terminatorChar, "\\'");
  EXPECT_EQ(registeredLanguage("Other"), nullptr);
}

TEST_F(EditorLanguageTest, KeywordsCommentsStringsAndOperatorsAreColoured) {
  CodeEditor ed;
  ASSERT_TRUE(ed.setLanguage("Tarvelle"));
  // Lower-case "dim" is coloured as a keyword because the definition is not case sensitive; the
  // same word inside quotes on the second line is coloured as a string.
  ed.setText("dim Total As Integer ' sum\r\nIf s = \"dim\" Then Sub2 x\r\n");
  ed.recolor();
  struct Case { int line, col, style; };
  const Case cases[] = {
      {0, 0, LanguageLexer::Keyword},  {0, 2, LanguageLexer::Keyword},  {0, 4, LanguageLexer::Default},
      {0, 10, LanguageLexer::Keyword}, {0, 13, LanguageLexer::Keyword}, {0, 21, LanguageLexer::Comment},
      {0, 25, LanguageLexer::Comment}, {1, 0, LanguageLexer::Keyword},  {1, 5, LanguageLexer::Operator},
      {1, 8, LanguageLexer::String},   {1, 13, LanguageLexer::Keyword}, {1, 18, LanguageLexer::Default},
  };
  for (const Case& c : cases) EXPECT_EQ(ed.styleAt(c.line, c.col), c.style) << c.line << ":" << c.col;
  EXPECT_EQ(ed.languageLexer()->color(LanguageLexer::Keyword), QColor(0, 0, 0xCA));
  EXPECT_FALSE(ed.setLanguage("Missing"));
}

TEST_F(EditorLanguageTest, TheEditorKeepsWindowsLineEndsAndTheCodePage) {
  CodeEditor ed;
  // setStoredText turns the bare \n into \r\n, and Return later inserts \r\n as well.
  ed.setStoredText("a\nb\r\nc");
  EXPECT_EQ(ed.text(), "a\r\nb\r\nc");
  ed.setCursorPosition(2, 1);
  QTest::keyClick(&ed, Qt::Key_Return);
  EXPECT_EQ(ed.text(), "a\r\nb\r\nc\r\n");
  // On save, é becomes byte E9 and € becomes 80. The CJK character is absent from Windows-1252 and
  // becomes '?'.
  ed.setText(QStringLiteral("\u00E9\u20AC\u4E00"));
  ASSERT_TRUE(ed.saveFile(file("out.bas")));
  EXPECT_EQ(readFile("out.bas"), QByteArray("\xE9\x80?"));
  // Saving into a folder that does not exist fails, and a failed load leaves the buffer unchanged.
  EXPECT_FALSE(ed.saveFile(file("missing/dir/out.bas")));
  EXPECT_FALSE(ed.loadFile(file("nothing.bas")));
  EXPECT_EQ(ed.text(), QStringLiteral("\u00E9\u20AC\u4E00"));
}

TEST_F(EditorLanguageTest, CurrentWordAroundTheCaret) {
  CodeEditor ed;
  struct Case { const char* text; int col; const char* word; };
  const Case cases[] = {
      {"x = Form1.", 10, "."},   {"MsgBox(Form1.)", 13, ".)"}, {"a.'", 2, ".'"},
      {"a.\"", 2, ".\""},        {"Dim x As ", 9, ""},         {"Form1Btn1_", 10, "Form1Btn1_"},
      {"Form1Btn1_OnK", 13, "Form1Btn1_OnK"}, {"abc def", 5, "def"},
  };
  for (const Case& c : cases) {
    ed.setText(c.text);
    ed.setCursorPosition(0, c.col);
    EXPECT_EQ(ed.currentWord(), c.word) << c.text;
  }
}

// The line-number margin has room for the last line's number however many lines there are.
TEST_F(EditorLanguageTest, TheLineNumberMarginWidensWithTheLines) {
  CodeEditor ed;
  auto textWidth = [&](const char* digits) {
    return int(ed.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_LINENUMBER, digits));
  };
  // The margin starts wide enough for five digits, even for a one-line text.
  const int small = ed.marginWidth(0);
  EXPECT_GE(small, textWidth("00000"));
  for (const auto& [lines, wider] : {std::pair{10000, "000000"}, std::pair{100000, "0000000"}}) {
    // lines - 1 copies of "x\r\n" leave an empty last line, giving exactly lines lines. 10000
    // lines must fit six digits, one more than the number itself has.
    ed.setText(QString(QStringLiteral("x\r\n")).repeated(lines - 1));
    ASSERT_EQ(ed.lines(), lines);
    EXPECT_GE(ed.marginWidth(0), textWidth(wider)) << lines;
  }
  ed.setText(QStringLiteral("x"));
  EXPECT_EQ(ed.marginWidth(0), small) << "narrow again for a short text";
}
