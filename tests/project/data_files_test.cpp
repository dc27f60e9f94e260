#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "support/test_env.h"
#include "project/data_files.h"

// Fixtures spell the separator bytes: < = 0x8D (opens a text), > = 0x8E (closes it),
// | = 0x8C (closes a brace name), ` = 0x8F (a comma), # = 0x95 (a line break).
namespace {
QByteArray fixture(QByteArray text) {
  text.replace('<', '\x8D').replace('>', '\x8E').replace('|', '\x8C').replace('`', '\x8F').replace('#', '\x95');
  return text;
}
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
  EXPECT_EQ(d.ListaObjetos, (QStringList{"form", "button", "", "label"}));
  EXPECT_EQ(d.MemberLists.value("font"), "name");
  EXPECT_EQ(d.MemberLists.value("caption"), "other");
  EXPECT_EQ(d.MemberLists.size(), 2);
  EXPECT_EQ(d.CompletionLists.value("showmessage"), "text");
  EXPECT_EQ(d.CompletionLists.size(), 2);
  EXPECT_EQ(d.HelpTopics.value("left"), "one" + kCrLf + "two,three");
  EXPECT_EQ(d.CompletionLists.value("comp"), "inC") << "an **etq** line in the help section is read as a completion entry";
  EXPECT_EQ(d.ListColFunc, QStringList{""});
}

TEST_F(DataFilesTest, Add001TqMarkerInSectionAStartsHelpTopics) {
  writeFile("Add001.tq", fixture("a/b\r\n**tq**\r\n{h|<x>\r\n"));
  CargarAdd001();
  EXPECT_EQ(dataFiles().HelpTopics.value("h"), "x");
  EXPECT_TRUE(dataFiles().MemberLists.isEmpty());
}

TEST_F(DataFilesTest, Add002FunctionsAndHelpTexts) {
  writeFile("Add002.tq", fixture("\"x\",\"a*b\"\r\n\"c*d\"\r\n[LEFT$]<takes#chars`count>\r\n\r\n[MID$]<mid>\r\n[broken\r\n"));
  CargarAdd002();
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
  EXPECT_EQ(d.PropLists.value("BUTTON"), QString("a") + QChar(0x2022) + "b");
  EXPECT_EQ(d.PropLists.value("form"), "c");
  ASSERT_EQ(d.PropDefLines.size(), 3);
  EXPECT_TRUE(d.PropDefLines.last().isEmpty());

  writeFile("Add004.tq", fixture("[x]<y>\r\n"));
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
  EXPECT_EQ(dataFiles().PropDefLines.size(), 2);
  EXPECT_TRUE(dataFiles().PropLists.isEmpty());

  // Marks in the wrong order, stray bytes and no line ends at all: nothing to load, no crash.
  clearDataFiles();
  QByteArray junk;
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
  EXPECT_FALSE(cutField("[Font", '[', ']').has_value());
  EXPECT_FALSE(cutField("]x[", '[', ']').has_value());
}
