/*
 * Tests the loaders CargarAdd001, CargarAdd002 and CargarAdd004. Each reads a .tq file that the
 * ProgramFolderTest fixture writes into its folder, and fills the shared DataFiles structure read
 * through dataFiles(). The tests also cover cutField and reserveLibraryNames, which records, case
 * folded, which owner claims each reserved word. Loaders run in the order each test needs, and
 * clearDataFiles empties the structure between loads.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "support/test_env.h"
#include "project/data_files.h"

// Fixtures spell the separator bytes: < = 0x8D (opens a text), > = 0x8E (closes it),
// | = 0x8C (closes a brace name), ` = 0x8F (a comma), # = 0x95 (a line break).
namespace {
// Takes the text by value so the caller's array is untouched. Each placeholder becomes one byte,
// so lengths stay the same.
QByteArray fixture(QByteArray text) {
  text.replace('<', '\x8D').replace('>', '\x8E').replace('|', '\x8C').replace('`', '\x8F').replace('#', '\x95');
  return text;
}
// Help texts turn each # (0x95) into this CRLF pair.
const QString kCrLf = "\r\n";
}  // namespace

using DataFilesTest = ProgramFolderTest;

TEST_F(DataFilesTest, Add001SectionsAndMarkers) {
  writeFile("Add001.tq", fixture(
      "form/button//label\r\n"
      "[font]<name>\r\n"
      "[FONT]<other>\r\n"
      "[caption]\r\n"            // no text: keeps the previous entry's text
      "**etq**\r\n"
      "{showmessage|<text>\r\n"
      "{broken<noendmark\r\n"
      "**tq**\r\n"
      "{Left|<one#two`three>\r\n"
      "x **etq** {comp|<inC>"));
  CargarAdd001();
  const DataFiles& d = dataFiles();
  // The split on '/' keeps the empty name between the two slashes.
  EXPECT_EQ(d.ListaObjetos, (QStringList{"form", "button", "", "label"}));
  // [FONT] folds to the existing key font, which keeps its first text "name". Its text "other"
  // still becomes the text that [caption] inherits, so only two keys exist.
  EXPECT_EQ(d.MemberLists.value("font"), "name");
  EXPECT_EQ(d.MemberLists.value("caption"), "other");
  EXPECT_EQ(d.MemberLists.size(), 2);
  // {broken<noendmark lacks the | that closes a name, so it is dropped. The second completion
  // entry is comp, from the last line.
  EXPECT_EQ(d.CompletionLists.value("showmessage"), "text");
  EXPECT_EQ(d.CompletionLists.size(), 2);
  // Topic names fold to lower case: {Left is stored as left. Inside the text, # gives CRLF and `
  // gives a comma.
  EXPECT_EQ(d.HelpTopics.value("left"), "one" + kCrLf + "two,three");
  EXPECT_EQ(d.CompletionLists.value("comp"), "inC") << "an **etq** line in the help section is read as a completion entry";
  // Add001 alone leaves ListColFunc with one empty entry.
  EXPECT_EQ(d.ListColFunc, QStringList{""});
}

TEST_F(DataFilesTest, Add001TqMarkerInSectionAStartsHelpTopics) {
  // **tq** directly after the object list switches straight to help topics, so no member list is
  // read.
  writeFile("Add001.tq", fixture("a/b\r\n**tq**\r\n{h|<x>\r\n"));
  CargarAdd001();
  EXPECT_EQ(dataFiles().HelpTopics.value("h"), "x");
  EXPECT_TRUE(dataFiles().MemberLists.isEmpty());
}

TEST_F(DataFilesTest, Add002FunctionsAndHelpTexts) {
  writeFile("Add002.tq", fixture("\"x\",\"a*b\"\r\n\"c*d\"\r\n[LEFT$]<takes#chars`count>\r\n\r\n[MID$]<mid>\r\n[broken\r\n"));
  CargarAdd002();
  // Add002 loads first. Its function names come before the single empty entry that Add001 alone
  // also leaves.
  CargarAdd001();
  const DataFiles& d = dataFiles();
  EXPECT_EQ(d.ListColFunc, (QStringList{"LEFT$", "MID$", "MID$", ""}));
  ASSERT_EQ(d.HelpTexts.size(), 3);
  EXPECT_EQ(d.HelpTexts[0], "takes" + kCrLf + "chars,count");
  EXPECT_EQ(d.HelpTexts[2], "mid");
}

TEST_F(DataFilesTest, Add004PropertyListsAndDefLines) {
  writeFile("Add004.tq", fixture("[button]<a#b>\r\n[Form]<c>"));
  CargarAdd004();
  const DataFiles& d = dataFiles();
  // Lookups ignore case, so BUTTON finds [button]. In property lists # becomes a bullet (U+2022),
  // not CRLF.
  EXPECT_EQ(d.PropLists.value("BUTTON"), QString("a") + QChar(0x2022) + "b");
  EXPECT_EQ(d.PropLists.value("form"), "c");
  // Two lines give three def lines, the last one empty.
  ASSERT_EQ(d.PropDefLines.size(), 3);
  EXPECT_TRUE(d.PropDefLines.last().isEmpty());

  writeFile("Add004.tq", fixture("[x]<y>\r\n"));
  // d still refers to the shared structure, so the checks below see the reload. One entry now
  // still yields three def lines, with entries 1 and 2 empty.
  clearDataFiles();
  CargarAdd004();
  EXPECT_EQ(d.PropDefLines.size(), 3);
  EXPECT_TRUE(d.PropDefLines[1].isEmpty() && d.PropDefLines[2].isEmpty());
}

TEST_F(DataFilesTest, MissingAndHostileFilesLeaveEmptyResults) {
  QFile::remove(file("Add001.tq"));
  QFile::remove(file("Add002.tq"));
  QFile::remove(file("Add004.tq"));
  CargarAdd002();
  CargarAdd001();
  CargarAdd004();
  EXPECT_EQ(dataFiles().ListColFunc, QStringList{""});
  // Even with no Add004 file there are two def lines.
  EXPECT_EQ(dataFiles().PropDefLines.size(), 2);
  EXPECT_TRUE(dataFiles().PropLists.isEmpty());

  // Marks in the wrong order, stray bytes and no line ends at all: nothing to load, no crash.
  clearDataFiles();
  QByteArray junk;
  // Marks in the wrong order are repeated 5000 times with no line ending.
  for (int i = 0; i < 5000; ++i) junk += fixture("]>[<|#`{\x00\xff");
  writeFile("Add001.tq", junk);
  writeFile("Add004.tq", junk);
  CargarAdd001();
  CargarAdd004();
  EXPECT_TRUE(dataFiles().MemberLists.isEmpty());
}

TEST(CutField, OpeningMarkOptionalClosingMarkRequired) {
  EXPECT_EQ(cutField("[Font]", '[', ']'), "Font");
  EXPECT_EQ(cutField("Font]", '[', ']'), "Font");
  EXPECT_EQ(cutField("[]", '[', ']'), "");
  // With no closing mark there is no field. A closing mark that comes before the opening one gives
  // none either.
  EXPECT_FALSE(cutField("[Font", '[', ']').has_value());
  EXPECT_FALSE(cutField("]x[", '[', ']').has_value());
}

// The library every generated program includes declares names of its own: a user's
// object of such a name would be declared twice. Names inside its blocks are the
// block's own and stay free.
TEST_F(DataFilesTest, TheLibrarysProgramWideNamesAreReserved) {
  // The data file already lists AF_INET, so it has an owner before the library is scanned.
  writeFile("Add004.tq", fixture("[WinSock]<Family\x9E" "AF_INET\x8B" "AF_UNIX>"));
  writeFile("Tarvelle1.lib",
            "' CONST InAComment = 1\r\n"
            "$IFNDEF LIB_GUARD\r\n"
            "$DEFINE LIB_GUARD\r\n"
            "CONST AF_INET = 2\r\n"
            "  const Lib_Flag = &H10\r\n"
            "DECLARE FUNCTION Lib_Find LIB \"user32\" ALIAS \"FindWindowA\" (Name AS STRING) AS LONG\r\n"
            "Declare Sub Lib_Beep Lib \"kernel32\" Alias \"Beep\" (F AS LONG, D AS LONG)\r\n"
            "DIM Lib_Count AS LONG\r\n"
            "TYPE QLibPanel EXTENDS QPANEL\r\n"
            "  Handle2 AS LONG\r\n"
            "  SUB Apply\r\n"
            "    DIM InMethod AS LONG\r\n"
            "  END SUB\r\n"
            "  CONST InType = 1\r\n"
            "END TYPE\r\n"
            "SUB Lib_Start (Count AS LONG)\r\n"
            "  DIM InSub AS LONG\r\n"
            "END SUB\r\n"
            "FUNCTION Lib_Twice (N AS LONG) AS LONG\r\n"
            "  CONST InFunction = 2\r\n"
            "END FUNCTION\r\n"
            "$ENDIF\r\n");
  CargarAdd004();
  // Runs after CargarAdd004. AF_INET, named by both the data file and the library, keeps the owner
  // the data file gave it.
  reserveLibraryNames();
  // The stored keys are case folded, so the lookup folds too: lib_flag matches the indented "const
  // Lib_Flag".
  const auto owner = [](const char* name) { return dataFiles().ReservedWords.value(QString(name).toCaseFolded()); };
  for (const char* name : {"LIB_GUARD", "lib_flag", "Lib_Find", "Lib_Beep", "Lib_Count", "QLibPanel", "Lib_Start",
                           "Lib_Twice"})
    EXPECT_EQ(owner(name), QString("by the library Tarvelle1.lib")) << name;
  EXPECT_EQ(owner("AF_INET"), QString("as a RapidQ constant")) << "a data file's word keeps its owner";
  // Names in comments, type members, methods, sub and function bodies and parameter lists,
  // including DECLARE parameters such as Name, get no owner.
  for (const char* name : {"InAComment", "Handle2", "Apply", "InMethod", "InType", "InSub", "Count", "InFunction", "Name"})
    EXPECT_EQ(owner(name), QString()) << name;
}

// The library shipped with the program: its functions and constants, and its guard.
TEST_F(DataFilesTest, TheShippedLibrarysNamesAreReserved) {
  // No library file is written in this test, yet these names are reserved under Tarvelle1.lib.
  reserveLibraryNames();
  for (const char* name : {"Trv_GetAncestor", "Trv_SetLayeredWindowAttributes", "Trv_GA_ROOT", "TARVELLE1_LIB",
                           "IPPROTO_RAW"})
    EXPECT_EQ(dataFiles().ReservedWords.value(QString(name).toCaseFolded()), QString("by the library Tarvelle1.lib"))
        << name;
}
