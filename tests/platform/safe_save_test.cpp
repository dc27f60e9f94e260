#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/safe_save.h"

namespace {
class SafeSaveTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  void write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray read(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
  QStringList leftovers() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
  QTemporaryDir dir;
};

bool isCharDevice(const char* path) {
  struct stat st{};
  return stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

// Writes beyond `bytes` fail as on a full disk, until the guard goes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};
}  // namespace

TEST_F(SafeSaveTest, BatchReplacesEveryFileOrNone) {
  write("a.ftq", "old a");
  write("b.tqp", "old b");
  QString error;
  FileBatch batch;
  batch.add(path("a.ftq"), "new a");
  batch.add(path("b.tqp"), "new b");
  ASSERT_TRUE(batch.commit(&error)) << error.toStdString();
  EXPECT_EQ(read("a.ftq"), "new a");
  EXPECT_EQ(read("b.tqp"), "new b");

  // The second file cannot be written: the first keeps its old contents too.
  FileBatch failing;
  failing.add(path("a.ftq"), "newer a");
  failing.add(path("missing/c.ftq"), "c");
  EXPECT_FALSE(failing.commit(&error));
  EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path("missing/c.ftq")))) << error.toStdString();
  EXPECT_EQ(read("a.ftq"), "new a");
  EXPECT_EQ(leftovers(), (QStringList{"a.ftq", "b.tqp"}));
}

TEST_F(SafeSaveTest, TargetsThatCannotBeReplacedAreRefused) {
  write("a.ftq", "old");
  write("file", "x");
  ASSERT_TRUE(QFile::link("/dev/full", path("device.tqp")));
  const QStringList refused = {path("."), "/dev/full", path("device.tqp"), path("file/under.ftq"), QString()};
  for (const QString& target : refused) {
    QString error;
    FileBatch batch;
    batch.add(path("a.ftq"), "new");
    batch.add(target, "bytes");
    EXPECT_FALSE(batch.commit(&error)) << target.toStdString();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read("a.ftq"), "old") << target.toStdString();
  }
  EXPECT_TRUE(isCharDevice("/dev/full"));

  QString error;
  FileBatch twice;
  twice.add(path("a.ftq"), "one");
  twice.add(path("./a.ftq"), "two");
  EXPECT_FALSE(twice.commit(&error));
  EXPECT_EQ(read("a.ftq"), "old");
}

// A disk that fills up while the file is written: the data is held in the write buffer
// (small files) or written at once (large ones); either way the old file stays.
TEST_F(SafeSaveTest, DiskFullHalfWayLeavesTheOldFile) {
  write("p.tqp", "old project");
  for (const qsizetype size : {qsizetype(8 * 1024), qsizetype(256 * 1024)}) {
    QString error;
    bool saved = true;
    {
      FileSizeLimit limit(1024);
      saved = saveFileWhole(path("p.tqp"), QByteArray(size, 'x'), &error);
    }
    EXPECT_FALSE(saved) << size;
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read("p.tqp"), "old project");
    EXPECT_EQ(leftovers(), QStringList{"p.tqp"});
  }
}
