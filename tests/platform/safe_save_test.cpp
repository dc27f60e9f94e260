#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/safe_save.h"
#include "support/test_env.h"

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

QByteArray thisHost() { return QSysInfo::machineHostName().toUtf8(); }

// A lock file as QLockFile writes it, by default with this machine's ids.
QByteArray qtLock(qint64 pid, const QByteArray& program, const QByteArray& host,
                  const QByteArray& machineId = QSysInfo::machineUniqueId(),
                  const QByteArray& bootId = QSysInfo::bootUniqueId()) {
  return QByteArray::number(pid) + "\n" + program + "\n" + host + "\n" + machineId + "\n" + bootId + "\n";
}

// The file name of the program this process runs, as a lock names it.
QByteArray thisProgram() { return QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).fileName().toUtf8(); }

// Of a program that is not running on this machine.
QByteArray deadProgramsLock() { return qtLock(std::numeric_limits<int>::max(), "tarvelle", thisHost()); }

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
  EXPECT_EQ(error, "The file " + QDir::toNativeSeparators(path("missing/c.ftq")) + " could not be saved: its folder " +
                       QDir::toNativeSeparators(path("missing")) + " does not exist.");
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
    for (const QString& name : leftovers()) staged << (name.endsWith("-lock") ? name : name + "=" + read(name));
  };
  QString error;
  EXPECT_FALSE(batch.commit(&error));
  staged.sort();
  EXPECT_EQ(staged, (QStringList{"a.ftq.tarvelle-lock", "a.ftq.tarvelle-new=new a", "a.ftq.tarvelle-old=old a",
                                 "a.ftq=old a", "b.ftq.tarvelle-lock", "b.ftq.tarvelle-new=new b",
                                 "b.ftq.tarvelle-old=old b", "b.ftq=old b", "c.tqp.tarvelle-lock",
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

// A save killed part-way leaves its temporary files under one name per target and kind.
// Each target is whole throughout: its old or its new contents. The next save clears what
// holds nothing more than the targets; the old contents of a file renamed before the kill
// may be all that is left of them, so it names their copy and stops until that is moved.
TEST_F(SafeSaveTest, ASaveKilledPartWayLeavesOneSetOfTemporaryFilesThatTheNextSaveClears) {
  const QStringList targets = {"a.ftq", "b.ftq", "c.tqp"};
  const auto fill = [&](FileBatch& batch, const QByteArray& age) {
    for (const QString& t : targets) batch.add(path(t), age + " " + t.toUtf8());
  };
  QStringList allowed = targets;
  for (const QString& t : targets) allowed << t + ".tarvelle-new" << t + ".tarvelle-old";
  for (int killedAt = 1; killedAt <= 3; ++killedAt) {
    write("a.ftq", "0 a.ftq");
    write("b.ftq", "0 b.ftq");
    FailingRenames batch({});
    batch.killedAt = killedAt;
    fill(batch, "1");
    QString error;
    EXPECT_THROW(batch.commit(&error), Killed);
    for (const QString& name : leftovers()) EXPECT_TRUE(allowed.contains(name)) << name.toStdString();
    for (const QString& t : targets) {
      const QByteArray held = read(t);
      EXPECT_TRUE(held == "(missing)" || held.endsWith(" " + t.toUtf8())) << held.toStdString();
    }
    QStringList moved;  // the copies of contents no target holds any more
    for (const QString& t : {QString("a.ftq"), QString("b.ftq")})
      if (read(t) != read(t + ".tarvelle-old")) moved << t + ".tarvelle-old";
    EXPECT_EQ(moved.size(), killedAt - 1);
    FileBatch next;
    fill(next, "next");
    EXPECT_EQ(next.commit(&error), moved.isEmpty()) << killedAt;
    for (const QString& copy : moved) {
      EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path(copy)) + " holds what it held before")) << error.toStdString();
      EXPECT_EQ(read(copy), "0 " + copy.left(5).toUtf8());
      ASSERT_TRUE(QFile::remove(path(copy)));
    }
    FileBatch last;
    fill(last, "last");
    ASSERT_TRUE(last.commit(&error)) << error.toStdString();
    EXPECT_EQ(leftovers(), targets);
    for (const QString& t : targets) EXPECT_EQ(read(t), "last " + t.toUtf8());
    for (const QString& t : targets) QFile::remove(path(t));
  }
}

struct Leftover {
  const char* name;
  const char* target;  // nullptr: the target is not there
  const char* kept;    // nullptr: no kept-aside copy
  bool staged;
  bool saves;
  const char* named;  // what the refusal names
};

class LeftoverTest : public SafeSaveTest, public ::testing::WithParamInterface<Leftover> {};

// A save clears only what holds nothing the target lacks: its staged file, and a kept-aside
// copy of the very contents the target holds. A copy of other contents stays, and so does
// the target, until the user has moved the copy away.
TEST_P(LeftoverTest, ASaveClearsOnlyLeftoversThatHoldNothingMore) {
  const Leftover& c = GetParam();
  if (c.target) write("a.ftq", c.target);
  if (c.kept) write("a.ftq.tarvelle-old", c.kept);
  if (c.staged) write("a.ftq.tarvelle-new", "unfinished");
  QString error;
  EXPECT_EQ(saveFileWhole(path("a.ftq"), "new", &error), c.saves) << error.toStdString();
  if (c.saves) {
    EXPECT_EQ(leftovers(), QStringList{"a.ftq"});
    EXPECT_EQ(read("a.ftq"), "new");
    return;
  }
  EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path(c.named)))) << error.toStdString();
  EXPECT_EQ(read("a.ftq"), c.target ? QByteArray(c.target) : QByteArray("(missing)"));
  EXPECT_EQ(read("a.ftq.tarvelle-old"), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftoverTest,
    ::testing::Values(Leftover{"stagedOnly", "old", nullptr, true, true, ""},
                      Leftover{"keptSameBytes", "old", "old", true, true, ""},
                      Leftover{"keptOtherBytes", "new contents", "old", true, false, "a.ftq.tarvelle-old"},
                      Leftover{"keptWithoutTarget", nullptr, "only copy", false, false, "a.ftq.tarvelle-old"}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy kept aside by a hard link is the target itself until the rename: the same file.
TEST_F(SafeSaveTest, AKeptAsideLinkToTheTargetIsCleared) {
  write("a.ftq", "old");
  ASSERT_EQ(::link(path("a.ftq").toLocal8Bit().constData(), path("a.ftq.tarvelle-old").toLocal8Bit().constData()), 0);
  QString error;
  ASSERT_TRUE(saveFileWhole(path("a.ftq"), "new", &error)) << error.toStdString();
  EXPECT_EQ(leftovers(), QStringList{"a.ftq"});
}

// The message that names a copy as the only one of a file's old contents is kept to: the
// save after it, the user's natural answer, leaves the copy where the message said.
TEST_F(SafeSaveTest, ACopyTheFailureNamedOutlivesTheNextSave) {
  write("a.ftq", "old a");
  write("b.ftq", "old b");
  FailingRenames batch({2, 3});  // b cannot take its name, and a cannot get its old contents back
  batch.add(path("a.ftq"), "new a");
  batch.add(path("b.ftq"), "new b");
  QString error;
  ASSERT_FALSE(batch.commit(&error));
  ASSERT_TRUE(error.contains("its old contents are in " + QDir::toNativeSeparators(path("a.ftq.tarvelle-old"))))
      << error.toStdString();
  FileBatch again;
  again.add(path("a.ftq"), "newer a");
  again.add(path("b.ftq"), "newer b");
  EXPECT_FALSE(again.commit(&error));
  EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path("a.ftq.tarvelle-old")))) << error.toStdString();
  EXPECT_EQ(read("a.ftq.tarvelle-old"), "old a");
  EXPECT_EQ(read("a.ftq"), "new a");
  EXPECT_EQ(read("b.ftq"), "old b");
}

// An entry of a leftover's name that cannot be removed blocks the save of its file, and the
// message says which.
TEST_F(SafeSaveTest, ALeftoverThatCannotBeRemovedIsNamed) {
  write("Form2.ftq", "old");
  ASSERT_TRUE(QDir(dir.path()).mkdir("Form2.ftq.tarvelle-new"));
  QString error;
  EXPECT_FALSE(saveFileWhole(path("Form2.ftq"), "new", &error));
  EXPECT_EQ(error, "The file " + QDir::toNativeSeparators(path("Form2.ftq")) + " could not be saved: " +
                       QDir::toNativeSeparators(path("Form2.ftq.tarvelle-new")) +
                       " is in the way of its save and cannot be removed (it is a folder); remove or rename it, "
                       "then save again.");
  EXPECT_EQ(read("Form2.ftq"), "old");
}

// Another program saving one of the files: the batch waits a moment, then writes nothing and
// says so. A lock left by a program that died is taken over.
TEST_F(SafeSaveTest, ASaveOfFilesAnotherProgramIsSavingWritesNothing) {
  write("a.ftq", "old a");
  write("p.tqp", "old p");
  QLockFile other(path("p.tqp.tarvelle-lock"));
  ASSERT_TRUE(other.tryLock(0));
  FileBatch batch;
  batch.setLockWait(50);
  batch.add(path("a.ftq"), "new a");
  batch.add(path("p.tqp"), "new p");
  QString error;
  EXPECT_FALSE(batch.commit(&error));
  EXPECT_TRUE(batch.savedElsewhere());
  EXPECT_EQ(error, "The file " + QDir::toNativeSeparators(path("p.tqp")) +
                       " could not be saved: another program is saving it now (it holds " +
                       QDir::toNativeSeparators(path("p.tqp.tarvelle-lock")) + ").");
  EXPECT_EQ(read("a.ftq"), "old a");
  EXPECT_EQ(read("p.tqp"), "old p");
  other.unlock();

  // The lock of a program that is no longer running, on this machine.
  write("p.tqp.tarvelle-lock", deadProgramsLock());
  FileBatch after;
  after.setLockWait(50);
  after.add(path("p.tqp"), "new p");
  ASSERT_TRUE(after.commit(&error)) << error.toStdString();
  EXPECT_FALSE(after.savedElsewhere());
  EXPECT_EQ(read("p.tqp"), "new p");
  EXPECT_EQ(leftovers(), (QStringList{"a.ftq", "p.tqp"}));
}

// Two programs saving the same files over and over: every save is whole or writes nothing,
// and says which. A save that reports nothing written has none of its files on the disk,
// and at the end the files all come from one save.
TEST_F(SafeSaveTest, TwoProgramsSavingAtOnceNeverMixTheirFiles) {
  const QStringList targets = {"a.ftq", "b.ftq", "p.tqp"};
  // The number of saves that said nothing was written while some of their files were.
  const auto saveRounds = [&](const QByteArray& who) {
    int untrue = 0;
    for (int round = 0; round < 40; ++round) {
      const QByteArray tag = who + QByteArray::number(round);
      FileBatch batch;
      for (const QString& t : targets) batch.add(path(t), tag);
      QString error;
      if (batch.commit(&error) || !batch.replacedAnyway().isEmpty()) continue;
      for (const QString& t : targets) untrue += read(t) == tag;
    }
    return untrue;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(std::min(saveRounds("child"), 100));
  EXPECT_EQ(saveRounds("parent"), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const QByteArray first = read(targets.first());
  for (const QString& t : targets) EXPECT_EQ(read(t), first) << t.toStdString();
  EXPECT_EQ(leftovers(), targets);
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

namespace {
// A path as the messages show it: a line break in a name by its code.
QString native(const QString& path) {
  return QDir::toNativeSeparators(path).replace(QLatin1Char('\n'), QStringLiteral("<U+000A>"));
}

QString savedFailure(const QString& target, const QString& reason) {
  return "The file " + native(target) + " could not be saved: " + reason;
}

bool ageFile(const QString& path, int seconds) {
  QFile file(path);
  return file.open(QIODevice::ReadWrite) &&
         file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

const char* const kLock = ".tarvelle-lock";
const char* const kTurn = ".tarvelle-lock.rmlock";
const char* const kDeepestTurn = ".tarvelle-lock.rmlock.rmlock";
const char* const kLockUse = "its lock file";
const char* const kTurnUse = "a lock for taking over its lock file";
}  // namespace

struct InTheWay {
  const char* name;
  const char* suffix;  // the save's name it takes
  const char* kind;    // what the refusal says it is
  const char* use;     // what the refusal says the save keeps under that name
  std::function<bool(const QString&)> make;
  std::function<bool(const QString&)> remove;
  QStringList deadLocksBeside = {};  // suffixes of a killed save's locks, which lead the save to the name
  QString target = "a.ftq";
};

void PrintTo(const InTheWay& c, std::ostream* os) { *os << c.name; }

class InTheWayTest : public SafeSaveTest, public ::testing::WithParamInterface<InTheWay> {};

// What no save makes under one of its names (a folder, a link, a pipe, a user's file,
// however old) is nobody's save under way, and waiting or saving again does not move it.
// The save names it, says what it is, keeps it as it is and writes nothing; once the user
// has moved it, the save goes through, and takes over the locks a killed save left.
TEST_P(InTheWayTest, ANameOfTheSaveTakenByWhatNoSaveMakesIsNamedAndKept) {
  const InTheWay& c = GetParam();
  write(c.target, "old");
  for (const QString& suffix : c.deadLocksBeside) write(c.target + suffix, deadProgramsLock());
  const QString obstacle = path(c.target + c.suffix);
  ASSERT_TRUE(c.make(obstacle));
  const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
  // A pipe is never read: that would wait for a writer.
  const auto contents = [&] { return QFileInfo(obstacle).isFile() ? read(c.target + c.suffix) : QByteArray(); };
  const QByteArray kept = contents();
  FileBatch batch;
  batch.add(path(c.target), "new");
  QString error;
  EXPECT_FALSE(batch.commit(&error));
  EXPECT_FALSE(batch.savedElsewhere());
  EXPECT_EQ(error, savedFailure(path(c.target), native(obstacle) + " is in the way of its save, which keeps " + c.use +
                                                    " under that name: it is " + c.kind +
                                                    ". Move or remove it, then save again."));
  EXPECT_EQ(read(c.target), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
  EXPECT_EQ(contents(), kept);
  ASSERT_TRUE(c.remove(obstacle));
  ASSERT_TRUE(saveFileWhole(path(c.target), "new", &error)) << error.toStdString();
  EXPECT_EQ(read(c.target), "new");
  EXPECT_EQ(leftovers(), QStringList{c.target});
}

namespace {
bool makeFolder(const QString& p) { return QDir().mkdir(p); }
bool removeFolder(const QString& p) { return QDir().rmdir(p); }
bool makeDanglingLink(const QString& p) { return QFile::link(p + ".gone", p); }
bool makePipe(const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }
bool removeEntry(const QString& p) { return QFile::remove(p); }
// A user's file of `bytes` under the name, made `ageSeconds` ago.
std::function<bool(const QString&)> makeFileOf(const QByteArray& bytes, int ageSeconds) {
  return [=](const QString& p) {
    QFile f(p);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && (f.close(), ageFile(p, ageSeconds));
  };
}
// A user's notes, older than any wait for a save, that happen to take the name.
const auto makeNotes = makeFileOf("my notes\n", 10 * 60);
bool makeReadOnlyNotes(const QString& p) { return makeNotes(p) && QFile::setPermissions(p, QFile::ReadOwner); }
// A file whose first line could be a process id, yet which holds no save's lock.
const auto makeNumbers = makeFileOf("1\n2\n", 10 * 60);
// Numbered lists, whose first line could be a process id.
const QByteArray kShoppingList = "12\nmilk\nbread\neggs\ntea\n";
const QByteArray kToDoList = "4000000\ntodo\n\n";
const char* const kNotALock = "a file whose contents are not a save's lock";
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, InTheWayTest,
    ::testing::Values(InTheWay{"lockFolder", kLock, "a folder", kLockUse, makeFolder, removeFolder},
                      InTheWay{"lockLink", kLock, "a link", kLockUse, makeDanglingLink, removeEntry},
                      InTheWay{"lockPipe", kLock, "not a regular file", kLockUse, makePipe, removeEntry},
                      InTheWay{"lockNotes", kLock, kNotALock, kLockUse, makeNotes, removeEntry},
                      InTheWay{"lockReadOnlyNotes", kLock, kNotALock, kLockUse, makeReadOnlyNotes, removeEntry},
                      InTheWay{"lockNumbers", kLock, kNotALock, kLockUse, makeNumbers, removeEntry},
                      InTheWay{"lockList", kLock, kNotALock, kLockUse, makeFileOf(kShoppingList, 10 * 60), removeEntry},
                      InTheWay{"lockListJustMade", kLock, kNotALock, kLockUse, makeFileOf(kShoppingList, 0),
                               removeEntry},
                      InTheWay{"lockToDo", kLock, kNotALock, kLockUse, makeFileOf(kToDoList, 0), removeEntry},
                      InTheWay{"turnList", kTurn, kNotALock, kTurnUse, makeFileOf(kShoppingList, 10 * 60), removeEntry,
                               {kLock}},
                      InTheWay{"turnFolder", kTurn, "a folder", kTurnUse, makeFolder, removeFolder, {kLock}},
                      InTheWay{"turnNotes", kTurn, kNotALock, kTurnUse, makeNotes, removeEntry, {kLock}},
                      InTheWay{"deepestTurnNotes", kDeepestTurn, kNotALock, kTurnUse, makeNotes, removeEntry,
                               {kLock, kTurn}},
                      InTheWay{"keptFolder", ".tarvelle-old", "a folder", "a copy of the old contents", makeFolder,
                               removeFolder},
                      InTheWay{"keptLink", ".tarvelle-old", "a link", "a copy of the old contents", makeDanglingLink,
                               removeEntry},
                      InTheWay{"lineFeedInName", kLock, "a folder", kLockUse, makeFolder, removeFolder, {}, "a\nb.ftq"}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Outcome { Saves, Busy, NamesNoProgram, Kept };

// What a refusal calls the file of each name.
const char* const kLockTitle = "its save's lock file";
const char* const kTurnTitle = "the lock for taking over its save's lock file";

struct LeftLock {
  const char* name;
  const char* suffix;  // where the file stands; beside a killed save's lock where it is a turn
  QByteArray contents;
  int ageSeconds;
  int waitMs;  // negative: the commit's own wait
  Outcome outcome;
  const char* title = kLockTitle;
  // In place of `contents`: a lock naming another process that runs, as this program.
  std::optional<QByteArray> liveProgram = {};
};

void PrintTo(const LeftLock& c, std::ostream* os) { *os << c.name; }

// Another process of this program that lives on and holds no lock, as when the id of a
// killed save is given to another start of the program, or to any long-lived process.
class LiveProcess {
 public:
  LiveProcess() : pid_(fork()) {
    if (pid_ == 0)
      for (;;) ::pause();
  }
  ~LiveProcess() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_;
};

class LeftLockTest : public SafeSaveTest, public ::testing::WithParamInterface<LeftLock> {
 protected:
  static void SetUpTestSuite() { live = new LiveProcess; }
  static void TearDownTestSuite() { delete live; }
  static inline LiveProcess* live = nullptr;
};

// Why a save gives up on the lock `left` of such a case.
QString leftLockReason(const LeftLock& c, const QString& left, pid_t live) {
  switch (c.outcome) {
    case Outcome::Busy:
      return "another program is saving it now (it holds " + native(left) + ").";
    case Outcome::NamesNoProgram:
      return QString(c.title) + " " + native(left) +
             " names no program: a save stopped as it began leaves it so. A save takes it over once it is 2 seconds "
             "old; save again in a moment.";
    case Outcome::Kept:
      return QString(c.title) + " " + native(left) + " is held by no program, yet the process it names (id " +
             QString::number(live) +
             ") still runs, so it is kept for now. A save takes it over once it is 5 minutes old: save again in 4 "
             "minutes.";
    case Outcome::Saves:
      break;
  }
  return {};
}

// A save killed while it held its lock, or while it took turns to clear a lock left behind,
// leaves the file it held: empty when the kill came between making it and writing into it,
// else naming its program. Once no program holds it (its process gone, or this very one, as
// in a sandbox where every start has the same process id; empty and a few seconds old, well
// within the wait of a commit) a save clears it. One of another machine,
// whose process cannot be looked at from here, is a save under way until it is older than
// any save lasts, whatever process of this machine has its id. A save that gives up before
// says why; it says another program is saving only while one holds the file. A lock no
// program holds that names another process that runs is kept only as long as a save may
// last, and the refusal says when a save takes it over; one whose process now runs another
// program is taken over.
TEST_P(LeftLockTest, ALockLeftBehindIsClearedOnceNoProgramHoldsIt) {
  const LeftLock& c = GetParam();
  ASSERT_GT(live->pid(), 0);
  write("a.ftq", "old");
  if (QString(c.suffix) != kLock) write(QString("a.ftq") + kLock, deadProgramsLock());
  const QString left = path(QString("a.ftq") + c.suffix);
  const QByteArray contents = c.liveProgram ? qtLock(live->pid(), *c.liveProgram, thisHost()) : c.contents;
  write(QString("a.ftq") + c.suffix, contents);
  if (c.ageSeconds) ASSERT_TRUE(ageFile(left, c.ageSeconds));
  FileBatch batch;
  if (c.waitMs >= 0) batch.setLockWait(c.waitMs);
  batch.add(path("a.ftq"), "new");
  QString error;
  EXPECT_EQ(batch.commit(&error), c.outcome == Outcome::Saves) << error.toStdString();
  EXPECT_EQ(batch.savedElsewhere(), c.outcome == Outcome::Busy);
  if (c.outcome == Outcome::Saves) {
    EXPECT_EQ(read("a.ftq"), "new");
    EXPECT_EQ(leftovers(), QStringList{"a.ftq"});
    return;
  }
  EXPECT_EQ(error, savedFailure(path("a.ftq"), leftLockReason(c, left, live->pid())));
  EXPECT_EQ(read("a.ftq"), "old");
  EXPECT_EQ(read(QString("a.ftq") + c.suffix), contents);
}

namespace {
// Of a process id no process of this machine has: a lock judged as this machine's would be
// taken over.
QByteArray otherMachinesLock() {
  return qtLock(std::numeric_limits<int>::max(), "tarvelle", "another-host", "0123456789abcdef0123456789abcdef",
                "01234567-89AB-CDEF-0123-456789ABCDEF");
}
// This very process, as a save killed in a sandbox leaves it for the next start, which has
// the same process id: the lock names the saving process itself.
QByteArray thisProcesssLock() { return qtLock(::getpid(), thisProgram(), thisHost()); }
// Where the system has no ids of the machine and its boot.
QByteArray deadLockWithoutIds() { return qtLock(std::numeric_limits<int>::max(), "tarvelle", thisHost(), "", ""); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftLockTest,
    ::testing::Values(LeftLock{"lockDead", kLock, deadProgramsLock(), 0, 0, Outcome::Saves},
                      LeftLock{"lockEmptyOld", kLock, "", 10, 0, Outcome::Saves},
                      LeftLock{"lockEmptyFresh", kLock, "", 0, -1, Outcome::Saves},
                      LeftLock{"lockEmptyFreshShortWait", kLock, "", 0, 50, Outcome::NamesNoProgram},
                      LeftLock{"lockOfThisProcess", kLock, thisProcesssLock(), 0, 0, Outcome::Saves},
                      LeftLock{"lockWithoutIds", kLock, deadLockWithoutIds(), 0, 0, Outcome::Saves},
                      LeftLock{"turnOfThisProcess", kTurn, thisProcesssLock(), 0, 0, Outcome::Saves},
                      LeftLock{"lockOfAnotherMachine", kLock, otherMachinesLock(), 0, 50, Outcome::Busy},
                      LeftLock{"lockOfAnotherMachineOld", kLock, otherMachinesLock(), 10 * 60, 0, Outcome::Saves},
                      LeftLock{"turnDead", kTurn, deadProgramsLock(), 0, 0, Outcome::Saves},
                      LeftLock{"turnEmptyOld", kTurn, "", 10, 0, Outcome::Saves},
                      LeftLock{"turnEmptyFresh", kTurn, "", 0, -1, Outcome::Saves},
                      LeftLock{"turnEmptyFreshShortWait", kTurn, "", 0, 50, Outcome::NamesNoProgram, kTurnTitle},
                      LeftLock{"turnOfAnotherMachine", kTurn, otherMachinesLock(), 0, 50, Outcome::Busy},
                      LeftLock{"lockOfALiveProcess", kLock, {}, 60, 50, Outcome::Kept, kLockTitle, thisProgram()},
                      LeftLock{"lockOfALiveProcessOld", kLock, {}, 10 * 60, 0, Outcome::Saves, kLockTitle,
                               thisProgram()},
                      LeftLock{"lockOfALiveProcessOfAnotherProgram", kLock, {}, 60, 0, Outcome::Saves, kLockTitle,
                               QByteArray("another-program")},
                      LeftLock{"turnOfALiveProcess", kTurn, {}, 60, 50, Outcome::Kept, kTurnTitle, thisProgram()},
                      LeftLock{"turnOfALiveProcessOld", kTurn, {}, 10 * 60, 0, Outcome::Saves, kTurnTitle,
                               thisProgram()}),
    [](const auto& info) { return std::string(info.param.name); });

// The lock a killed save leaves is read as a lock in the very form QLockFile writes it,
// whether of a process that has ended or of this one.
TEST_F(SafeSaveTest, ALockQLockFileWroteIsTakenOverOnceLeftBehind) {
  const auto writtenBy = [&](bool child) {
    const QString name = path("probe.lock");
    if (!child) {
      QLockFile probe(name);
      return probe.tryLock(0) ? read("probe.lock") : QByteArray();
    }
    const pid_t pid = fork();
    if (pid == 0) {
      QLockFile probe(name);
      _exit(probe.tryLock(0) ? 0 : 1);  // killed: the file stays, and nothing holds it any more
    }
    ::waitpid(pid, nullptr, 0);
    const QByteArray bytes = read("probe.lock");
    QFile::remove(name);
    return bytes;
  };
  for (const bool child : {true, false}) {
    write("a.ftq", "old");
    write(QString("a.ftq") + kLock, writtenBy(child));
    ASSERT_TRUE(read(QString("a.ftq") + kLock).endsWith('\n'));
    QString error;
    FileBatch batch;
    batch.setLockWait(0);
    batch.add(path("a.ftq"), "new");
    ASSERT_TRUE(batch.commit(&error)) << error.toStdString();
    EXPECT_EQ(leftovers(), QStringList{"a.ftq"}) << child;
  }
}

struct TurnsBeside {
  const char* name;
  QList<std::pair<const char*, QByteArray>> files;  // suffixes, and what each holds
  QStringList stay;                                 // of those, the suffixes a save leaves
  bool held = false;                                // a program holds the first
};

void PrintTo(const TurnsBeside& c, std::ostream* os) { *os << c.name; }

class TurnsBesideTest : public SafeSaveTest, public ::testing::WithParamInterface<TurnsBeside> {};

// A save killed while it took over a lock left behind, after it removed that lock and before
// its turn, leaves the turn's file beside a free lock. The next save clears it as it takes
// the lock, and leaves only what it would not take over: a user's file, a turn a program
// holds.
TEST_P(TurnsBesideTest, ASaveClearsTheTurnsAKilledSaveLeftBesideAFreeLock) {
  const TurnsBeside& c = GetParam();
  write("a.ftq", "old");
  for (const auto& [suffix, bytes] : c.files) write(QString("a.ftq") + suffix, bytes);
  int fd = -1;
  if (c.held) {
    fd = ::open(QFile::encodeName(path(QString("a.ftq") + c.files.first().first)).constData(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  }
  QString error;
  EXPECT_TRUE(saveFileWhole(path("a.ftq"), "new", &error)) << error.toStdString();
  if (fd >= 0) ::close(fd);
  EXPECT_EQ(read("a.ftq"), "new");
  QStringList expected{"a.ftq"};
  for (const QString& suffix : c.stay) expected << "a.ftq" + suffix;
  expected.sort();
  EXPECT_EQ(leftovers(), expected);
  for (const auto& [suffix, bytes] : c.files)
    if (c.stay.contains(suffix)) EXPECT_EQ(read(QString("a.ftq") + suffix), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnsBesideTest,
    ::testing::Values(TurnsBeside{"turn", {{kTurn, deadProgramsLock()}}, {}},
                      TurnsBeside{"deepestTurn", {{kDeepestTurn, deadProgramsLock()}}, {}},
                      TurnsBeside{"bothTurns", {{kTurn, deadProgramsLock()}, {kDeepestTurn, deadProgramsLock()}}, {}},
                      TurnsBeside{"turnOfThisProcess", {{kTurn, thisProcesssLock()}}, {}},
                      TurnsBeside{"usersFile", {{kTurn, kShoppingList}}, {kTurn}},
                      TurnsBeside{"heldTurn", {{kTurn, deadProgramsLock()}}, {kTurn}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A program that holds an empty lock file, as QLockFile does from the moment it makes it, is
// saving: its lock stays, however old. Once it lets go, the file is taken over. The same
// holds for the lock a save takes turns by to clear a lock left behind.
TEST_F(SafeSaveTest, AnEmptyLockIsTakenOverOnlyWhenNoProgramHoldsIt) {
  for (const char* suffix : {kLock, kTurn}) {
    write("a.ftq", "old");
    if (QString(suffix) != kLock) write(QString("a.ftq") + kLock, deadProgramsLock());
    const QString held = path(QString("a.ftq") + suffix);
    write(QString("a.ftq") + suffix, "");
    ASSERT_TRUE(ageFile(held, 10));
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    FileBatch batch;
    batch.setLockWait(100);
    batch.add(path("a.ftq"), "new");
    QString error;
    EXPECT_FALSE(batch.commit(&error));
    EXPECT_TRUE(batch.savedElsewhere()) << error.toStdString();
    EXPECT_EQ(error, savedFailure(path("a.ftq"), "another program is saving it now (it holds " + native(held) + ")."));
    EXPECT_TRUE(QFileInfo::exists(held));
    ::close(fd);
    FileBatch after;
    after.setLockWait(0);
    after.add(path("a.ftq"), "new");
    ASSERT_TRUE(after.commit(&error)) << error.toStdString();
    EXPECT_EQ(read("a.ftq"), "new");
    EXPECT_EQ(leftovers(), QStringList{"a.ftq"}) << suffix;
  }
}

struct ForeignLock {
  const char* name;
  bool sticky;       // the folder lets only a file's owner remove it
  int mode;          // of the lock file
  int ageSeconds;
  const char* told;  // nullptr: saved; else the refusal's reason, %1 the file it names, %2 the system's reason
  int why;           // that reason's error number
  QByteArray lock = deadProgramsLock();
  std::optional<QByteArray> turn = {};  // the contents of a lock a save takes turns by, where there is one
};

void PrintTo(const ForeignLock& c, std::ostream* os) { *os << c.name; }

class ForeignLockTest : public SafeSaveTest, public ::testing::WithParamInterface<ForeignLock> {};

// The lock of another user's save that was killed, in a folder both users write: this user
// cannot open it to take it over the usual way. It is removed by name where the folder
// allows; where it does not, the refusal says whose it is and what to do. Whatever this user
// cannot read, or cannot read as a lock, is kept however old, and named.
TEST_P(ForeignLockTest, AnotherUsersLockIsTakenOverOrNamedWithItsOwner) {
  const ForeignLock& c = GetParam();
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as another user";
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther));
  const QString shared = path("shared");
  ASSERT_TRUE(QDir().mkdir(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), c.sticky ? 01777 : 0777), 0);
  const QString target = shared + "/a.ftq";
  const QString lock = target + kLock;
  const QString turn = target + kTurn;
  write("shared/a.ftq.tarvelle-lock", c.lock);
  ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), c.mode), 0);
  if (c.ageSeconds) ASSERT_TRUE(ageFile(lock, c.ageSeconds));
  if (c.turn) write("shared/a.ftq.tarvelle-lock.rmlock", *c.turn);
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(report[0]);
    if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) _exit(2);
    FileBatch batch;
    batch.setLockWait(100);
    batch.add(target, "new");
    QString error;
    const QByteArray saved = batch.commit(&error) ? "saved" : batch.savedElsewhere() ? "busy" : "refused";
    const QByteArray told = saved + "\n" + error.toUtf8();
    _exit(::write(report[1], told.constData(), told.size()) == told.size() ? 0 : 3);
  }
  ::close(report[1]);
  QByteArray told;
  char buffer[4096];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) told.append(buffer, n);
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  if (!c.told) {
    EXPECT_EQ(told, "saved\n");
    EXPECT_EQ(read("shared/a.ftq"), "new");
    EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"a.ftq"});
    return;
  }
  QString reason = QString(c.told).arg(native(c.turn ? turn : lock));
  if (c.why) reason = reason.arg(qt_error_string(c.why));
  EXPECT_EQ(QString::fromUtf8(told), "refused\n" + savedFailure(target, reason));
  EXPECT_EQ(read("shared/a.ftq"), "(missing)");
  EXPECT_EQ(read("shared/a.ftq.tarvelle-lock"), c.lock);
  if (c.turn) EXPECT_EQ(read("shared/a.ftq.tarvelle-lock.rmlock"), *c.turn);
}

namespace {
const char* const kCannotBeRead =
    "%1 is a file of another user (root) that cannot be read (%2), so whether a save holds it cannot be told, and it "
    "is kept; if none does, move or remove it, then save again.";
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignLockTest,
    ::testing::Values(ForeignLock{"stickyFolder", true, 0644, 0,
                                  "%1 is a lock file of another user (root) left by a save that did not finish, and it "
                                  "cannot be removed: %2. Move or remove it (its owner or an administrator can), then "
                                  "save again.",
                                  EPERM},
                      ForeignLock{"sharedFolder", false, 0644, 0, nullptr, 0},
                      ForeignLock{"unreadable", false, 0600, 0, kCannotBeRead, EACCES},
                      ForeignLock{"unreadableAndOld", false, 0600, 10 * 60, kCannotBeRead, EACCES},
                      ForeignLock{"stickyNotes", true, 0644, 10 * 60,
                                  "%1 is in the way of its save, which keeps its lock file under that name: it is a "
                                  "file of another user (root) whose contents are not a save's lock. Move or remove "
                                  "it, then save again.",
                                  0, "my notes\n"},
                      ForeignLock{"stickyTurn", true, 0644, 0,
                                  "%1 is a lock file of another user (root) left by a save that did not finish taking "
                                  "over a lock file, and it cannot be removed: %2. Move or remove it (its owner or an "
                                  "administrator can), then save again.",
                                  EPERM, deadProgramsLock(), deadProgramsLock()},
                      ForeignLock{"sharedTurn", false, 0644, 0, nullptr, 0, deadProgramsLock(), deadProgramsLock()}),
    [](const auto& info) { return std::string(info.param.name); });

// A save puts files of its target's name and a suffix beside it, the longest while it clears
// the lock a save killed while taking over a lock left, and a file system takes names of at
// most 255 bytes. A name that leaves no room for them is refused before anything is
// written, saying why; one at the limit saves, and clears such locks.
TEST_F(SafeSaveTest, ANameTooLongForTheSavesFilesIsRefusedSayingWhy) {
  struct Case {
    QString name;
    int bytes;
  };
  const QString e = QString::fromUtf8("\xc3\xa9");  // two bytes in the file system's encoding
  const QList<Case> cases = {{QString(223, 'a') + ".ftq", 227}, {e.repeated(111) + "a.ftq", 227},
                             {QString(224, 'a') + ".ftq", 228}, {e.repeated(112) + ".ftq", 228},
                             {QString(230, 'a') + ".ftq", 234}, {QString(238, 'a') + ".ftq", 242}};
  for (const Case& c : cases) {
    const QString target = path(c.name);
    ASSERT_EQ(QFile::encodeName(c.name).size(), c.bytes);
    // The locks of a save killed while it took over another's, where their names fit.
    QStringList left;
    for (const char* suffix : {kLock, kTurn})
      if (c.bytes + qsizetype(strlen(suffix)) <= 255) left << c.name + suffix;
    for (const QString& name : left) write(name, deadProgramsLock());
    const QString tooLong = saveNameRefusal(target);
    QString error;
    const bool saved = saveFileWhole(target, "new", &error);
    if (c.bytes <= 227) {
      EXPECT_TRUE(tooLong.isEmpty()) << tooLong.toStdString();
      EXPECT_TRUE(saved) << error.toStdString();
      EXPECT_EQ(read(c.name), "new");
      EXPECT_EQ(leftovers(), QStringList{c.name});
    } else {
      const QString reason = QString("has a name too long to have its save's temporary files beside it (%1 bytes; at "
                                     "most 227). Choose a shorter name.")
                                 .arg(c.bytes);
      EXPECT_EQ(tooLong, reason);
      EXPECT_FALSE(saved);
      EXPECT_EQ(error, savedFailure(target, "it " + reason));
      left.sort();
      EXPECT_EQ(leftovers(), left);
    }
    for (const QString& name : leftovers()) QFile::remove(path(name));
  }
}

// The lock cannot be made: the system's reason is given, not only that it failed.
TEST_F(SafeSaveTest, ALockThatCannotBeMadeIsRefusedWithTheSystemsReason) {
  write("a.ftq", "old");
  QString error;
  bool saved = true;
  FileBatch batch;
  batch.add(path("a.ftq"), "new");
  {
    FileSizeLimit limit(0);
    saved = batch.commit(&error);
  }
  EXPECT_FALSE(saved);
  EXPECT_FALSE(batch.savedElsewhere());
  EXPECT_EQ(error, savedFailure(path("a.ftq"), "its save's lock file " + native(path("a.ftq.tarvelle-lock")) +
                                                   " cannot be made: " + qt_error_string(EFBIG) + "."));
  EXPECT_EQ(read("a.ftq"), "old");
  EXPECT_EQ(leftovers(), QStringList{"a.ftq"});
}

// A write the system refuses: a full disk is said in the user's words, any other refusal
// with the system's reason.
TEST_F(SafeSaveTest, AWriteRefusalSaysWhy) {
  if (!isCharDevice("/dev/full")) GTEST_SKIP() << "needs /dev/full";
  QFile full("/dev/full");
  ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  EXPECT_FALSE(writeAndFlush(full, "bytes"));
  EXPECT_EQ(writeRefusal(full), "the disk is full");

  QFile limited(path("limited"));
  ASSERT_TRUE(limited.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  FileSizeLimit limit(0);
  EXPECT_FALSE(writeAndFlush(limited, "bytes"));
  EXPECT_EQ(writeRefusal(limited), qt_error_string(EFBIG));
}
