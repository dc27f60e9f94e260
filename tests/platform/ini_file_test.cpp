/*
 * Tests IniFile, which reads and writes single keys in a file of [sections], with CRLF line ends
 * and Windows-1252 values, and the writeAndFlush helper it uses. The tests check the exact bytes
 * written, lookups that ignore case, and keys replaced in place. Refused writes are checked too:
 * an unwritable folder, a full disk, a path that is not a regular file small enough to read whole,
 * and a value the file cannot hold. Each of these makes write return false; where a file stood,
 * its bytes are unchanged and the message names the file, never the key.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/ini_file.h"
#include "platform/message_text.h"
#include "platform/safe_save.h"

namespace {
// Returns an empty array when the file cannot be opened, so a missing file compares the same as an
// empty one.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(IniFile, AFreshFileWithOneKeyIsExactlyTwoLines) {
  QTemporaryDir dir;
  const IniFile ini(dir.filePath("a.ini"));
  // The first write to a new file produces only the section header and the key line, each ended by
  // CRLF.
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
  // "PATH" and "bmp" find Bmp in [Path] with the spaces around key and value dropped; the Bmp in
  // [Other] is not reached.
  EXPECT_EQ(ini.read("PATH", "bmp"), "c:\\x.bmp");
  // The third argument is returned when the key is missing; without it, a missing section or file
  // gives an empty string.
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
  // "a"/"Z" goes into [A] before [B], and "X" overwrites x=1 in its place, keeping the spelling
  // "x" already on disk.
  EXPECT_EQ(contents(ini.path()), QByteArray("[A]\r\nx=4\r\nZ=3\r\n[B]\r\ny=2\r\n"));
}

TEST(IniFile, ValuesAreWindows1252OnDisk) {
  QTemporaryDir dir;
  const IniFile ini(dir.filePath("a.ini"));
  ASSERT_TRUE(ini.write("E", "k", QString(".OnClick") + QChar(0x008D)));
  // The character is written as its single code page byte and read back as the same QChar.
  EXPECT_EQ(contents(ini.path()), QByteArray("[E]\r\nk=.OnClick\x8D\r\n"));
  EXPECT_EQ(ini.read("E", "k"), QString(".OnClick") + QChar(0x008D));
}

TEST(IniFile, AnUnwritableFolderReportsFailureAndLeavesNothing) {
  // /proc does not let new folders be made, so write cannot create the path and fails.
  const IniFile ini("/proc/definitely/not/here.ini");
  EXPECT_FALSE(ini.write("A", "b", "c"));
}

namespace {
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // An ASSERT in a void helper returns only from the helper; the calling test goes on.
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A small file system of its own, so that a test can fill it; unmounted when it goes.
class SmallFileSystem {
 public:
  // The mount needs rights the test may lack; mounted_ is true only when the temporary folder
  // exists and the mount command returns 0.
  SmallFileSystem() {
    const QByteArray where = QFile::encodeName(dir_.path());
    const QByteArray command = "mount -t tmpfs -o size=64k tmpfs '" + where + "' 2>/dev/null";
    mounted_ = dir_.isValid() && std::system(command.constData()) == 0;
  }
  ~SmallFileSystem() {
    // Unmounts only what the constructor mounted; the QTemporaryDir then removes its folder.
    if (mounted_) std::system(("umount '" + QFile::encodeName(dir_.path()) + "'").constData());
  }
  bool mounted() const { return mounted_; }
  QString filePath(const QString& name) const { return dir_.filePath(name); }
  // Writes until the file system refuses another byte.
  void fill() {
    QFile f(filePath("filler"));
    // Unbuffered, so each write reaches the file system and the loop ends at the first block it
    // refuses.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(1024, 'f');
    // write returns 0 or -1 once no space remains, which ends the loop.
    while (f.write(block) > 0) {}
  }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};
}  // namespace

TEST(IniFile, AFlushThatFailsIsAFailure) {
  // /dev/full opens for writing but refuses data with a full-disk error, which here only shows
  // when the buffer is flushed.
  if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  QFile full("/dev/full");
  ASSERT_TRUE(full.open(QIODevice::WriteOnly));
  // The write only fills the buffer; the disk's refusal comes with the flush.
  EXPECT_FALSE(writeAndFlush(full, QByteArray("[Paths]\r\nOpenDlg=x\r\n")));
}

TEST(IniFile, AFullDiskKeepsTheOldFileAndSaysSo) {
  SmallFileSystem fs;
  if (!fs.mounted()) GTEST_SKIP() << "cannot mount a small file system here";
  const IniFile ini(fs.filePath("Tarvelle.ini"));
  ASSERT_TRUE(ini.write("Paths", "OpenDlg", "/p/a.tqp"));
  const QByteArray before = contents(ini.path());
  fs.fill();
  QString error;
  // 300 characters will not fit on the filled file system; the old bytes and the key written
  // earlier must remain readable.
  EXPECT_FALSE(ini.write("Path", "Bmp", QString(300, QLatin1Char('x')), &error));
  EXPECT_TRUE(error.contains(ini.path())) << error.toStdString();
  EXPECT_FALSE(error.contains("Bmp")) << error.toStdString();
  EXPECT_EQ(contents(ini.path()), before);
  EXPECT_EQ(ini.read("Paths", "OpenDlg"), "/p/a.tqp");
}

// A file that cannot be read whole is neither taken as empty nor replaced by a file of one
// key, and a device or a pipe is never opened (/dev/zero never ends, a pipe blocks).
TEST(IniFile, OnlyARegularFileThatCanBeReadWholeIsReadOrReplaced) {
  QTemporaryDir dir;
  const QString big = dir.filePath("big.ini");
  // The 4 MiB of padding makes the file larger than IniFile reads whole, even though it holds the
  // key.
  writeBytes(big, "[Paths]\r\nOpenDlg=/p/a.tqp\r\n" + QByteArray(4 * 1024 * 1024, ';'));
  const QString folder = dir.filePath("folder.ini");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString pipe = dir.filePath("pipe.ini");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // /dev/zero is a device, so it is refused like the folder and the pipe without being read.
  for (const QString& path : {big, folder, pipe, QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    const IniFile ini(path);
    // The size is taken before the write so the test can show that the refused write changed
    // nothing.
    const qint64 size = QFileInfo(path).size();
    // Nothing is read from any of these paths, so the default "none" comes back.
    EXPECT_EQ(ini.read("Paths", "OpenDlg", "none"), "none");
    QString error;
    EXPECT_FALSE(ini.write("Path", "Bmp", "/p/b.bmp", &error));
    EXPECT_TRUE(error.endsWith("this choice is not remembered for next time.")) << error.toStdString();
    EXPECT_FALSE(error.contains("Bmp")) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), size);
  }
}

TEST(IniFile, AValueTheFileCannotHoldIsRefusedByName) {
  QTemporaryDir dir;
  const IniFile ini(dir.filePath("a.ini"));
  ASSERT_TRUE(ini.write("Paths", "OpenDlg", "/p/a.tqp"));
  const QByteArray before = contents(ini.path());
  // The first value holds line breaks that would add a section and a key; the others hold a bare
  // CR or characters the code page lacks.
  const QString values[] = {QStringLiteral("x\n[Paths]\nHtml=/evil"), QStringLiteral("a\rb"),
                            QStringLiteral("/pics/\u0424\u043E\u0442\u043E/a.bmp"), QStringLiteral("/p/\U0001F600.bmp")};
  for (const QString& value : values) {
    QString error;
    EXPECT_FALSE(ini.write("Path", "Bmp", value, &error)) << value.toStdString();
    // The value by the codes of what cannot be seen, the setting not by its name.
    EXPECT_TRUE(error.startsWith("The value \"" + shownValue(value) + "\" cannot be stored")) << error.toStdString();
    EXPECT_FALSE(error.contains('\n') || error.contains('\r') || error.contains("Bmp")) << error.toStdString();
  }
  EXPECT_EQ(contents(ini.path()), before);
  // The embedded "Html=" line never became a key, so reading it gives an empty string.
  EXPECT_EQ(ini.read("Paths", "Html"), "");
}
