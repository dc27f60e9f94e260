#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>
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

// The program stopping where it stands: nothing after it runs, the batch's own clearing up
// neither.
struct Killed {};

// A batch whose renames fail at the calls numbered in `failing` (1 is the first), or whose
// program is killed at the call numbered `killedAt`.
class FailingRenames : public FileBatch {
 public:
  explicit FailingRenames(QList<int> failing) : failing_(std::move(failing)) {}
  std::function<void()> beforeFirst;
  int killedAt = 0;

 protected:
  bool replaceFile(const QString& from, const QString& to, QString* why) override {
    if (++calls_ == 1 && beforeFirst) beforeFirst();
    if (calls_ == killedAt) throw Killed{};
    if (failing_.contains(calls_)) {
      *why = QStringLiteral("injected");
      return false;
    }
    return FileBatch::replaceFile(from, to, why);
  }

 private:
  QList<int> failing_;
  int calls_ = 0;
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

  // A link stays a link, the file it names gets the contents, and keeps its permissions.
  ASSERT_TRUE(QFile::link(path("b.tqp"), path("link.tqp")));
  ASSERT_TRUE(QFile::setPermissions(path("b.tqp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  ASSERT_TRUE(saveFileWhole(path("link.tqp"), "through the link", &error)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(path("link.tqp")).isSymLink());
  EXPECT_EQ(read("b.tqp"), "through the link");
  EXPECT_EQ(QFile::permissions(path("b.tqp")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                   QFile::WriteUser | QFile::ReadGroup);
}

struct RenameFailure {
  const char* name;
  QList<int> failing;  // rename calls that fail; after the three renames come the put-backs
  QByteArray a, b;     // a's and b's contents afterwards
  QStringList replacedAnyway;
};

class RenameFailureTest : public SafeSaveTest, public ::testing::WithParamInterface<RenameFailure> {};

// The renames come only once every new file is complete and every old one kept; a rename
// that fails puts back each file replaced before it, or names those it cannot put back.
TEST_P(RenameFailureTest, FilesAlreadyReplacedGetTheirOldContentsBack) {
  const RenameFailure& c = GetParam();
  write("a.ftq", "old a");
  write("b.ftq", "old b");
  FailingRenames batch(c.failing);
  batch.add(path("a.ftq"), "new a");
  batch.add(path("b.ftq"), "new b");
  batch.add(path("c.tqp"), "new c");
  QStringList staged;
  batch.beforeFirst = [&] {
    for (const QString& name : leftovers()) staged << name + "=" + read(name);
  };
  QString error;
  EXPECT_FALSE(batch.commit(&error));
  staged.sort();
  EXPECT_EQ(staged, (QStringList{"a.ftq.tarvelle-new=new a", "a.ftq.tarvelle-old=old a", "a.ftq=old a",
                                 "b.ftq.tarvelle-new=new b", "b.ftq.tarvelle-old=old b", "b.ftq=old b",
                                 "c.tqp.tarvelle-new=new c"}));
  EXPECT_TRUE(error.contains(QStringLiteral("injected"))) << error.toStdString();
  EXPECT_EQ(read("a.ftq"), c.a);
  EXPECT_EQ(read("b.ftq"), c.b);
  EXPECT_EQ(read("c.tqp"), "(missing)");
  QStringList replaced;
  for (const QString& name : c.replacedAnyway) {
    replaced << path(name);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path(name)) + " (its old contents are in ")) << error.toStdString();
  }
  EXPECT_EQ(batch.replacedAnyway(), replaced);
  // Only a file that could not be put back keeps its old contents beside it.
  QStringList kept = leftovers();
  kept.removeAll("a.ftq");
  kept.removeAll("b.ftq");
  ASSERT_EQ(kept.size(), c.replacedAnyway.size()) << kept.join(' ').toStdString();
  for (const QString& name : kept) EXPECT_EQ(read(name), "old " + name.left(1).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Cases, RenameFailureTest,
                         ::testing::Values(RenameFailure{"second", {2}, "old a", "old b", {}},
                                           RenameFailure{"third", {3}, "old a", "old b", {}},
                                           RenameFailure{"thirdAndPutBack", {3, 4}, "old a", "new b", {"b.ftq"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeSaveTest, TargetsThatCannotBeReplacedAreRefused) {
  write("a.ftq", "old");
  write("file", "x");
  ASSERT_TRUE(QFile::link("/dev/full", path("device.tqp")));
  // A name like a save's own temporary files: the save of the file it belongs to would clear it.
  const QStringList refused = {path("."), "/dev/full", path("device.tqp"), path("file/under.ftq"), QString(),
                               path("a.ftq.tarvelle-old")};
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

// A file made read-only in a folder that is not: its name could be taken by a rename, also
// for the superuser, whom the system lets write any file. The save stops before it writes
// anything, names the file, and every file stays as it was.
TEST_F(SafeSaveTest, AReadOnlyTargetStopsTheBatchBeforeAnythingIsWritten) {
  for (const bool readOnlyFirst : {true, false}) {
    write("a.ftq", "old a");
    write("ro.tqp", "old ro");
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path("ro.tqp"), readOnly));
    FileBatch batch;
    if (readOnlyFirst) batch.add(path("ro.tqp"), "new ro");
    batch.add(path("a.ftq"), "new a");
    if (!readOnlyFirst) batch.add(path("ro.tqp"), "new ro");
    QString error;
    EXPECT_FALSE(batch.commit(&error)) << readOnlyFirst;
    EXPECT_EQ(error, "The file " + QDir::toNativeSeparators(path("ro.tqp")) + " could not be saved: it is read-only.");
    EXPECT_EQ(read("ro.tqp"), "old ro");
    EXPECT_EQ(read("a.ftq"), "old a");
    EXPECT_EQ(QFile::permissions(path("ro.tqp")) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), readOnly);
    EXPECT_EQ(leftovers(), (QStringList{"a.ftq", "ro.tqp"}));
    ASSERT_TRUE(QFile::setPermissions(path("ro.tqp"), readOnly | QFile::WriteOwner));
  }
}

// A save killed part-way leaves its temporary files under one name per target and kind,
// so kills cannot pile them up, and the next save of each target clears them. Each target
// is whole throughout: its old or its new contents.
TEST_F(SafeSaveTest, ASaveKilledPartWayLeavesOneSetOfTemporaryFilesThatTheNextSaveClears) {
  const QStringList targets = {"a.ftq", "b.ftq", "c.tqp"};
  const auto fill = [&](FileBatch& batch, const QByteArray& age) {
    for (const QString& t : targets) batch.add(path(t), age + " " + t.toUtf8());
  };
  write("a.ftq", "0 a.ftq");
  write("b.ftq", "0 b.ftq");
  QStringList allowed = targets;
  for (const QString& t : targets) allowed << t + ".tarvelle-new" << t + ".tarvelle-old";
  int age = 0;
  for (int round = 0; round < 3; ++round) {
    for (int killedAt = 1; killedAt <= 3; ++killedAt) {
      FailingRenames batch({});
      batch.killedAt = killedAt;
      fill(batch, QByteArray::number(++age));
      QString error;
      EXPECT_THROW(batch.commit(&error), Killed);
      for (const QString& name : leftovers()) EXPECT_TRUE(allowed.contains(name)) << name.toStdString();
      for (const QString& t : targets) {
        const QByteArray held = read(t);
        EXPECT_TRUE(held == "(missing)" || held.endsWith(" " + t.toUtf8())) << held.toStdString();
      }
    }
  }
  QString error;
  FileBatch next;
  fill(next, "next");
  ASSERT_TRUE(next.commit(&error)) << error.toStdString();
  EXPECT_EQ(leftovers(), targets);
  for (const QString& t : targets) EXPECT_EQ(read(t), "next " + t.toUtf8());

  // A kept-aside file whose target is gone may be the only copy of what the target held:
  // a save of that target leaves it; the unfinished new contents beside it go.
  ASSERT_TRUE(QFile::remove(path("a.ftq")));
  write("a.ftq.tarvelle-old", "only copy");
  write("a.ftq.tarvelle-new", "unfinished");
  ASSERT_TRUE(saveFileWhole(path("a.ftq"), "new a", &error)) << error.toStdString();
  EXPECT_EQ(read("a.ftq"), "new a");
  EXPECT_EQ(read("a.ftq.tarvelle-old"), "only copy");
  EXPECT_EQ(leftovers(), (QStringList{"a.ftq", "a.ftq.tarvelle-old", "b.ftq", "c.tqp"}));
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
    // The system's reason, not an unknown error.
    EXPECT_TRUE(error.endsWith(qt_error_string(EFBIG))) << error.toStdString();
    EXPECT_EQ(read("p.tqp"), "old project");
    EXPECT_EQ(leftovers(), QStringList{"p.tqp"});
  }
}
