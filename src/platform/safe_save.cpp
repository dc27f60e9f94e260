#include "platform/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/message_text.h"
#include "platform/save_lock.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
namespace fs = std::filesystem;

QString failure(const QString& path, const QString& reason) {
  return QStringLiteral("The file ") + shownPath(path) + QStringLiteral(" could not be saved: ") + reason;
}

QString samePathKey(const QString& path) {
  const QString abs = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_WIN
  return abs.toCaseFolded();
#else
  return abs;
#endif
}

fs::path fsPath(const QString& path) {
#ifdef Q_OS_WIN
  return fs::path(path.toStdWString());
#else
  return fs::path(QFile::encodeName(path).toStdString());
#endif
}

QString reasonOf(const std::error_code& ec) { return QString::fromLocal8Bit(ec.message()); }

// A link is followed to the file it names, so the link stays a link and that file gets
// the new contents.
QString followLinks(const QString& path) {
  QFileInfo info(path);
  for (int hops = 0; info.isSymLink() && hops < 32; ++hops) info = QFileInfo(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

// The names beside a target that a save uses while it runs: the new contents until they
// take the target's name, a second name of the old contents until the save is whole, and
// the lock that keeps another program's save of the target out meanwhile. One of each per
// target, so a save broken off leaves at most one of each behind (see clearLeftovers).
const QLatin1String kStagedSuffix(".tarvelle-new");
const QLatin1String kKeptSuffix(".tarvelle-old");
const QLatin1String kLockSuffix(".tarvelle-lock");
QString stagedName(const QString& target) { return target + kStagedSuffix; }
QString keptName(const QString& target) { return target + kKeptSuffix; }
QString lockName(const QString& target) { return target + kLockSuffix; }

// A file of such a name would be cleared, or taken for a lock, by the save of the file it
// seems to belong to.
bool isLeftoverName(const QString& path) {
  for (const QLatin1String suffix : {kStagedSuffix, kKeptSuffix, kLockSuffix})
    if (path.endsWith(suffix, Qt::CaseInsensitive)) return true;
  return false;
}

// Whether removing `copy` loses nothing `target` does not hold: the same file under a second
// name, or the same bytes.
bool holdsNothingMore(const QString& copy, const QString& target) {
  std::error_code ec;
  if (fs::equivalent(fsPath(copy), fsPath(target), ec)) return true;
  QFile a(copy), b(target);
  if (!QFileInfo(copy).isFile() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return false;
  if (a.size() != b.size()) return false;
  constexpr qint64 kChunk = 1 << 16;
  while (!a.atEnd())
    if (a.read(kChunk) != b.read(kChunk)) return false;
  return true;
}

QString inTheWay(const QString& target, const QString& leftover) {
  return failure(target, shownPath(leftover) + QStringLiteral(" is in the way of its save and cannot be removed") +
                             (QFileInfo(leftover).isDir() ? QStringLiteral(" (it is a folder)") : QString()) +
                             QStringLiteral("; remove or rename it, then save again."));
}

// What a save broken off (the program killed, or a rename that could not be undone) left
// beside `target`. Every file reaches a target's name whole, by one rename of a file written
// and synced in full, so a target that is there is whole. Its staged file never took its
// name: the contents of a save that did not finish, which the save now under way writes
// afresh. Its kept-aside file holds what the target held before a save that replaced it:
// gone with nothing lost when the target holds it still (the kill came before the rename);
// otherwise it may be the only copy of that file's last contents, perhaps one a message
// pointed to, so it stays and the save is refused, naming it. A save keeps aside only
// regular files: a folder or a link of that name is the user's, and the refusal says so.
// Empty when the save may go on.
QString clearLeftovers(const QString& target) {
  const QString staged = stagedName(target);
  if (namePresent(staged) && !QFile::remove(staged)) return inTheWay(target, staged);
  const QString kept = keptName(target);
  if (!namePresent(kept)) return {};
  if (const QString why = notAFileInTheWay(kept, QStringLiteral("a copy of the old contents")); !why.isEmpty())
    return failure(target, why);
  if (!QFileInfo(target).isFile() || !holdsNothingMore(kept, target))
    return failure(target, shownPath(kept) +
                               QStringLiteral(" holds what it held before a save that did not finish, and may be the only copy of "
                                              "that; move it away or delete it, then save again."));
  if (!QFile::remove(kept)) return inTheWay(target, kept);
  return {};
}

bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
  return _commit(file.handle()) == 0;
#else
  return ::fsync(file.handle()) == 0;
#endif
}

// A second name of the old file, which keeps its contents once the target is replaced: a
// hard link where the file system has them, else a copy.
QString keepAside(const QString& target, QString* why) {
  const QString name = keptName(target);
  std::error_code ec;
  fs::create_hard_link(fsPath(target), fsPath(name), ec);
  if (ec) fs::copy_file(fsPath(target), fsPath(name), fs::copy_options::none, ec);
  if (!ec) return name;
  *why = reasonOf(ec);
  return {};
}

// The superuser may write any file, whatever its mode; a file whose mode lets no one write
// it was made read-only on purpose all the same, and a save would replace it by a rename.
bool writable(const QFileInfo& info) {
  constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return info.isWritable() && (info.permissions() & anyWrite);
}

// Why `path` cannot take new contents; empty when it can. A file that is not there yet can.
QString refusal(const QString& path) {
  if (path.isEmpty()) return QStringLiteral("A file to save has no name.");
  if (isLeftoverName(path)) return failure(path, QStringLiteral("that name is kept for the temporary files of a save."));
  if (const QString tooLong = saveNameRefusal(path); !tooLong.isEmpty()) return failure(path, QStringLiteral("it ") + tooLong);
  const QFileInfo info(path);
  if (!info.dir().exists())
    return failure(path, QStringLiteral("its folder ") + shownPath(info.absolutePath()) +
                             QStringLiteral(" does not exist."));
  if (!info.exists()) return {};
  if (!info.isFile()) return failure(path, QStringLiteral("it is not a regular file."));
  if (!writable(info)) return failure(path, QStringLiteral("it is read-only."));
  return {};
}
}  // namespace

struct FileBatch::Staged {
  QString target;
  QString temp;       // the new contents, complete on the disk; empty once renamed
  QString keptAside;  // the old contents; empty when the target is new or got them back
};

namespace {
// Writes the new contents under a temporary name beside the target and, when `keepOld`,
// keeps the old file's contents under another; the target itself is not touched.
bool stage(const QString& path, const QByteArray& bytes, bool keepOld, QString& temp, QString& keptAside,
           QString* error) {
  const QFileInfo info(path);
  QString why;
  // Unbuffered: each write reaches the system, whose refusal then comes with its reason.
  QFile file(stagedName(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
    *error = failure(path, file.errorString());
    return false;
  }
  temp = file.fileName();
  if (info.exists()) file.setPermissions(info.permissions());
  if (!writeAndFlush(file, bytes) || file.size() != bytes.size()) why = writeRefusal(file);
  else if (!syncToDisk(file)) why = qt_error_string(errno);
  file.close();
  if (why.isEmpty() && keepOld && info.exists()) {
    keptAside = keepAside(path, &why);
    if (keptAside.isEmpty()) why = QStringLiteral("its old contents could not be kept aside: ") + why;
  }
  if (why.isEmpty()) return true;
  *error = failure(path, why);
  return false;
}
}  // namespace

bool writeAndFlush(QFileDevice& device, const QByteArray& bytes) {
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += n;
  }
  return device.flush();
}

QString writeRefusal(const QFileDevice& device) {
  return device.error() == QFileDevice::ResourceError ? QStringLiteral("the disk is full") : device.errorString();
}

void FileBatch::add(const QString& path, const QByteArray& bytes) { entries_.append({path, bytes}); }

bool FileBatch::replaceFile(const QString& from, const QString& to, QString* why) {
  std::error_code ec;
  fs::rename(fsPath(from), fsPath(to), ec);
  if (ec) *why = reasonOf(ec);
  return !ec;
}

// Nothing but renames stands between the first and the last, so a failure part-way
// leaves as little as possible to put back.
bool FileBatch::renameAll(QList<Staged>& staged, QString* error) {
  qsizetype done = 0;
  for (QString why; done < staged.size(); ++done) {
    Staged& s = staged[done];
    if (!replaceFile(s.temp, s.target, &why)) {
      *error = failure(s.target, why);
      break;
    }
    s.temp.clear();
  }
  if (done == staged.size()) return true;
  QStringList kept;
  while (done-- > 0) {
    Staged& s = staged[done];
    QString why;
    const bool back = s.keptAside.isEmpty() ? QFile::remove(s.target) : replaceFile(s.keptAside, s.target, &why);
    if (back) {
      s.keptAside.clear();
      continue;
    }
    replacedAnyway_.prepend(s.target);
    kept.prepend(shownPath(s.target) + (s.keptAside.isEmpty() ? QString()
                                                              : QStringLiteral(" (its old contents are in ") +
                                                                    shownPath(s.keptAside) + QLatin1Char(')')));
    s.keptAside.clear();  // it is the only copy of the old contents now: it stays
  }
  if (!kept.isEmpty())
    *error += QStringLiteral("\r\nThese files could not get their old contents back and hold the new ones: ") +
              kept.join(QStringLiteral(", ")) + QStringLiteral(".\r\nEach such copy stays where it is named; a save of its file is refused until you "
                             "have moved it away or deleted it.");
  return false;
}

namespace {
// The locks of a batch's targets, taken in one order by every program so that two saves of
// overlapping files cannot each hold one the other waits for.
class SaveLocks {
 public:
  // Empty when every lock is held; else why not, with `busy` set when another program holds one.
  QString take(QStringList targets, int waitMs, bool* busy) {
    std::sort(targets.begin(), targets.end(), [](const QString& a, const QString& b) { return samePathKey(a) < samePathKey(b); });
    for (const QString& target : std::as_const(targets)) {
      auto lock = std::make_unique<QLockFile>(lockName(target));
      if (const QString why = takeSaveLock(*lock, waitMs, busy); !why.isEmpty()) return failure(target, why);
      locks_.push_back(std::move(lock));
    }
    return {};
  }

 private:
  std::vector<std::unique_ptr<QLockFile>> locks_;
};
}  // namespace

bool FileBatch::commit(QString* error) {
  QString reason;
  replacedAnyway_.clear();
  savedElsewhere_ = false;
  QSet<QString> seen;
  QList<Staged> staged;
  QStringList targets;
  for (const Entry& e : std::as_const(entries_)) {
    const QString target = followLinks(e.path);
    reason = refusal(target);
    if (reason.isEmpty() && seen.contains(samePathKey(target)))
      reason = failure(e.path, QStringLiteral("two files of one save have that name."));
    seen.insert(samePathKey(target));
    if (!reason.isEmpty()) break;
    staged.append({target, {}, {}});
    targets << target;
  }
  SaveLocks locks;
  if (reason.isEmpty()) reason = locks.take(targets, lockWaitMs_, &savedElsewhere_);
  // Every file in the way is named at once, so that one look beside the files clears them all.
  if (reason.isEmpty()) {
    QStringList blocked;
    for (const QString& target : std::as_const(targets))
      if (const QString why = clearLeftovers(target); !why.isEmpty()) blocked << why;
    reason = blocked.join(QStringLiteral("\r\n"));
  }
  // Only files renamed before a failing one are put back: the last one's old contents are
  // never needed, and a save of one file keeps no copy.
  for (qsizetype i = 0; reason.isEmpty() && i < staged.size(); ++i)
    stage(staged[i].target, entries_[i].bytes, i + 1 < staged.size(), staged[i].temp, staged[i].keptAside, &reason);
  if (reason.isEmpty()) renameAll(staged, &reason);
  for (const Staged& s : std::as_const(staged)) {
    if (!s.temp.isEmpty()) QFile::remove(s.temp);
    if (!s.keptAside.isEmpty()) QFile::remove(s.keptAside);
  }
  entries_.clear();
  if (error) *error = reason;
  return reason.isEmpty();
}

QString saveNameRefusal(const QString& path) {
  const QString name = QFileInfo(followLinks(path)).fileName();
  const QString longest = longestLockName(lockName(name));
#ifdef Q_OS_WIN
  const qsizetype size = name.size(), extra = longest.size() - size;
  const QLatin1String units("characters");
#else
  const qsizetype size = QFile::encodeName(name).size(), extra = QFile::encodeName(longest).size() - size;
  const QLatin1String units("bytes");
#endif
  // Most file systems take names of at most 255 bytes (Windows: UTF-16 units); the longest
  // of a save's names is one it takes turns by to clear a lock left behind.
  const qsizetype most = 255 - extra;
  if (size <= most) return {};
  return QStringLiteral("has a name too long to have its save's temporary files beside it (%1 %2; at most %3). Choose a "
                        "shorter name.")
      .arg(size)
      .arg(units)
      .arg(most);
}

QStringList saveLeftoversBeside(const QString& target) {
  QStringList found;
  for (const QString& name : {stagedName(target), keptName(target)})
    if (namePresent(name)) found << name;
  return found;
}

bool saveFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
  FileBatch batch;
  batch.add(path, bytes);
  return batch.commit(error);
}
