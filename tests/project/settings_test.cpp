/*
 * Checks the ini helpers, the project folder and relative paths, and ShortPath, using files in the
 * test program folder. It also checks how a refused setting is reported through the dialogs stub.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "support/test_env.h"
#include "project/project_state.h"
#include "project/settings.h"

using SettingsTest = ProgramFolderTest;

TEST_F(SettingsTest, TarvelleIniReadsTrimmedAndCut) {
  // A missing key reads as empty, and section and key match in any case. Read values are trimmed
  // and cut to 285 characters, and the file uses CRLF line ends.
  EXPECT_EQ(LeerIni("Paths", "OpenDlg"), "");
  EXPECT_TRUE(EscribirIni("Path", "Bmp", "  /p/a.bmp  "));
  EXPECT_EQ(LeerIni("path", "BMP"), "/p/a.bmp");
  EXPECT_TRUE(EscribirIni("Path", "All", QString(300, 'x')));
  EXPECT_EQ(LeerIni("Path", "All").size(), 285);
  EXPECT_EQ(readFile("Tarvelle.ini").left(7), QByteArray("[Path]\r"));
}

TEST_F(SettingsTest, IniEventsKeepsTrailingBlanksThroughTheEndMarker) {
  // IniEvents writes each value followed by byte 0x8D, so trailing blanks survive reading back; an
  // empty or missing value reads as empty.
  EXPECT_TRUE(EscribirIniEvents("Events", "Form1", ".OnClick"));
  EXPECT_EQ(readFile("IniEvents.ini"), QByteArray("[Events]\r\nForm1=.OnClick\x8D\r\n"));
  EXPECT_EQ(LeerIniEvents("Events", "Form1"), ".OnClick");
  EscribirIniEvents("Events", "Form2", "");
  EXPECT_EQ(LeerIniEvents("Events", "Form2"), "");
  EscribirIniEvents("Events", "Form3", "a  ");
  EXPECT_EQ(LeerIniEvents("Events", "Form3"), "a  ");
  EXPECT_EQ(LeerIniEvents("Events", "Missing"), "");
  removeIniEvents();
  EXPECT_FALSE(QFile::exists(iniEventsFilePath()));
}

TEST_F(SettingsTest, ProjectFolderAndRelativePaths) {
  // While untitled, the project folder is the program folder with a trailing slash, and paths stay
  // as given.
  EXPECT_EQ(CarpetaProyecto(), QDir(programFolder()).path() + "/");
  EXPECT_EQ(RutaRelativa("/anything/x.bmp"), "/anything/x.bmp");  // untitled: unchanged

  // Only a path that starts with the project folder, /work/Demo/, loses it; Demo2 and a deeper
  // /work/Demo keep the full path.
  setProjectPath("/work/Demo/Demo.tqp");
  EXPECT_EQ(CarpetaProyecto(), "/work/Demo/");
  struct Case { const char* in; const char* out; };
  for (const Case c : {Case{"/work/Demo/Pics/Logo.bmp", "Pics/Logo.bmp"},
                       Case{"/other/Pics/Logo.bmp", "/other/Pics/Logo.bmp"},
                       Case{"/work/Demo2/Logo.bmp", "/work/Demo2/Logo.bmp"},
                       // only a leading folder counts, not one found further in
                       Case{"/x/work/Demo/Logo.bmp", "/x/work/Demo/Logo.bmp"}}) {
    EXPECT_EQ(RutaRelativa(c.in), c.out) << c.in;
  }
}

TEST_F(SettingsTest, ShortPathIsThePathWhenItExists) {
  writeFile("Rc.exe", "MZ");
  EXPECT_EQ(ShortPath(file("Rc.exe")), file("Rc.exe"));
  EXPECT_EQ(ShortPath(file("nope.exe")), "");
}

TEST_F(SettingsTest, ASettingThatWasNotSavedIsReported) {
  ASSERT_TRUE(EscribirIni("Paths", "OpenDlg", "/p/a.tqp"));
  // A value holding line breaks, or a character the file can't store, is refused and reported with
  // the newline shown as <U+000A>. The earlier setting stays.
  EXPECT_FALSE(EscribirIni("Path", "Bmp", "/p/x\n[Paths]\nOpenDlg=/evil"));
  EXPECT_FALSE(EscribirIniEvents("Events", "Form1", QString::fromUtf8("\u65E5")));
  ASSERT_EQ(dialogs->messages().size(), 2);
  EXPECT_TRUE(dialogs->messages()[0].contains("/p/x<U+000A>[Paths]")) << dialogs->messages()[0].toStdString();
  EXPECT_EQ(LeerIni("Paths", "OpenDlg"), "/p/a.tqp");
}
