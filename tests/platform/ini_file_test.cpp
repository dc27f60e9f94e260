#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ini_file.h"

namespace {
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(IniFile, AFreshFileWithOneKeyIsExactlyTwoLines) {
  QTemporaryDir dir;
  const IniFile ini(dir.filePath("a.ini"));
  ASSERT_TRUE(ini.write("Paths", "OpenDlg", "C:\\p\\a.tqp"));
  EXPECT_EQ(contents(ini.path()), QByteArray("[Paths]\r\nOpenDlg=C:\\p\\a.tqp\r\n"));
}

TEST(IniFile, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed) {
  QTemporaryDir dir;
  QFile f(dir.filePath("a.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Path]\r\n Bmp =  c:\\x.bmp  \r\n[Other]\r\nBmp=no\r\n");
  f.close();
  const IniFile ini(f.fileName());
  EXPECT_EQ(ini.read("PATH", "bmp"), "c:\\x.bmp");
  EXPECT_EQ(ini.read("path", "Icon", "dflt"), "dflt");
  EXPECT_EQ(ini.read("Missing", "Bmp"), "");
  EXPECT_EQ(IniFile(dir.filePath("none.ini")).read("Path", "Bmp"), "");
}

TEST(IniFile, WritesReplaceKeysInPlaceAndAddToTheRightSection) {
  QTemporaryDir dir;
  const IniFile ini(dir.filePath("a.ini"));
  ASSERT_TRUE(ini.write("A", "x", "1"));
  ASSERT_TRUE(ini.write("B", "y", "2"));
  ASSERT_TRUE(ini.write("a", "Z", "3"));
  ASSERT_TRUE(ini.write("A", "X", "4"));
  EXPECT_EQ(contents(ini.path()), QByteArray("[A]\r\nx=4\r\nZ=3\r\n[B]\r\ny=2\r\n"));
}

TEST(IniFile, ValuesAreWindows1252OnDisk) {
  QTemporaryDir dir;
  const IniFile ini(dir.filePath("a.ini"));
  ASSERT_TRUE(ini.write("E", "k", QString(".OnClick") + QChar(0x008D)));
  EXPECT_EQ(contents(ini.path()), QByteArray("[E]\r\nk=.OnClick\x8D\r\n"));
  EXPECT_EQ(ini.read("E", "k"), QString(".OnClick") + QChar(0x008D));
}

TEST(IniFile, AnUnwritableFolderReportsFailureAndLeavesNothing) {
  const IniFile ini("/proc/definitely/not/here.ini");
  EXPECT_FALSE(ini.write("A", "b", "c"));
}
