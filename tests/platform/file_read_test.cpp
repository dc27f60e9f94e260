// Files are read whole only when they are regular files of a sane size.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file_read.h"

// The ten-byte file is read with a limit of 10 but refused with a limit of 9, so a file exactly at
// the limit is read.
TEST(FileRead, OnlyARegularFileOfSaneSizeIsRead) {
  QTemporaryDir dir;
  const QString small = dir.filePath(QStringLiteral("small.txt"));
  const QString fifo = dir.filePath(QStringLiteral("pipe"));
  QFile f(small);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("0123456789");
  f.close();
  // mkfifo makes a named pipe, which exists but is no regular file.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

  QString error;
  EXPECT_EQ(readWholeFile(small, 10, &error), QByteArray("0123456789"));
  const QList<std::pair<QString, QString>> refused = {{small, " ' is too large to be read."},
                                                       {dir.path(), " ' is no file."},
                                                       {fifo, " ' is no file."},
                                                       {dir.filePath(QStringLiteral("none")), " ' does not exist!"}};
  for (const auto& [path, why] : refused) {
    EXPECT_EQ(readWholeFile(path, 9, &error), std::nullopt) << path.toStdString();
    // Each refusal gives nullopt and the message "Error: File ' " followed by the path and the
    // reason.
    EXPECT_EQ(error, QStringLiteral("Error: File ' ") + path + why);
  }
}
