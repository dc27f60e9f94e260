#include "platform/save_lock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/safe_save.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {
// A save writes its program into its lock file right after making it: a lock that names
// none this long after was left by a save killed in between. Well within the wait of a
// commit, so that the save after such a kill takes the lock over rather than give up.
constexpr qint64 kTakeOverAgeMs = 2000;
// How often a save looks again at a lock another program holds.
constexpr qint64 kLookAgainMs = 50;

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString kindOfNonFile(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return QStringLiteral("a link");
  if (info.isDir()) return QStringLiteral("a folder");
  if (info.exists() && !info.isFile()) return QStringLiteral("not a regular file");
  return {};
}

// A file from the future, after a clock was set back, ages all the same, as QLockFile has it.
qint64 ageMs(const QString& path) {
  return std::abs(QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()));
}

bool programRuns(qint64 pid) {
#ifdef Q_OS_WIN
  if (pid <= 0 || pid > std::numeric_limits<DWORD>::max()) return false;
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
  if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool runs = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return runs;
#else
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
  return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
#endif
}

// " of another user (name)" for a file that is not this user's; empty where the system
// does not tell.
QString ofAnotherUser(const QString& path) {
#ifdef Q_OS_WIN
  Q_UNUSED(path);
  return {};
#else
  const QFileInfo info(path);
  if (!info.exists() || info.ownerId() == ::geteuid()) return {};
  const QString owner = info.owner().isEmpty() ? QString::number(info.ownerId()) : info.owner();
  return QStringLiteral(" of another user (") + owner + QLatin1Char(')');
#endif
}

// What a try at a lock found under its name.
enum class Found {
  Mine,        // nothing: the lock is taken
  Gone,        // nothing any more: another holder let it go, or it was taken over
  NotAFile,    // no save's lock at all
  Unmade,      // nothing, and yet no file can be made there
  Held,        // the lock of a program that is saving
  Nameless,    // it names no program yet: a save only beginning, or one killed a moment ago
  Unreadable,  // this user cannot tell whose it is
  Abandoned,   // left by a save that did not finish: to take over
};

Found look(const QLockFile& lock) {
  const QString name = lock.fileName();
  if (!namePresent(name)) return Found::Gone;
  if (!kindOfNonFile(name).isEmpty()) return Found::NotAFile;
  const qint64 age = ageMs(name);
  if (QFile file(name); !file.open(QIODevice::ReadOnly))
    return !namePresent(name) ? Found::Gone : age > lock.staleLockTime() ? Found::Abandoned : Found::Unreadable;
  qint64 pid = 0;
  QString host, program;
  if (!lock.getLockInfo(&pid, &host, &program)) return age >= kTakeOverAgeMs ? Found::Abandoned : Found::Nameless;
  const bool here = host.isEmpty() || host == QSysInfo::machineHostName();
  return (here ? !programRuns(pid) : age > lock.staleLockTime()) ? Found::Abandoned : Found::Held;
}

// QLockFile keeps the system's reason to itself when it cannot make its file: making a
// file of that name as it does tells it. Empty when that works after all.
QString whyCannotMake(const QString& name) {
  QFile probe(name);
  if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
    return namePresent(name) ? QString() : probe.errorString();
  const QByteArray someBytes("0\n");
  const QString why = probe.write(someBytes) == someBytes.size() ? QString() : writeRefusal(probe);
  probe.remove();
  return why;
}

QString cannotMake(const QString& name, const QString& why) {
  return QStringLiteral("its save's lock file ") + native(name) +
         (why.isEmpty() ? QStringLiteral(" cannot be made in its folder.")
                        : QStringLiteral(" cannot be made: ") + why + QLatin1Char('.'));
}

QString cannotRemove(const QString& name, const QString& why) {
  const QString owner = ofAnotherUser(name);
  return native(name) + QStringLiteral(" is a lock file") + owner +
         QStringLiteral(" left by a save that did not finish, and it cannot be removed: ") + why +
         QStringLiteral(". Move or remove it") +
         (owner.isEmpty() ? QString() : QStringLiteral(" (its owner or an administrator can)")) +
         QStringLiteral(", then save again.");
}

enum class TakeOver { Done, NotNow, Refused };

// Removes, as QLockFile does, the file of `path` unless a program holds it the way
// QLockFile holds its lock; it needs no right to write the file, only to remove it from
// its folder, as for another user's lock in a folder both write.
TakeOver removeUnlessHeld(const QString& path, QString* why) {
#ifndef Q_OS_WIN
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    return TakeOver::NotNow;
  }
#endif
  QFile file(path);
  const bool removed = file.remove();
  if (!removed) *why = cannotRemove(path, file.errorString());
#ifndef Q_OS_WIN
  if (fd >= 0) ::close(fd);
#endif
  return removed ? TakeOver::Done : TakeOver::Refused;
}

// Removes a lock left by a save that did not finish. Removers take turns through the lock
// QLockFile uses for that and look again once it is theirs: between two looks another one
// may have removed the lock and a program made a new one, which must stay. QLockFile's
// removal holds the file as its holder does, so it never removes a lock a program holds;
// a file this user cannot write is removed the same way by name.
TakeOver takeOver(QLockFile& lock, QString* why) {
  const QString name = lock.fileName();
  QLockFile turn(takeOverName(name));
  if (!turn.tryLock(0)) {
    if (turn.error() == QLockFile::LockFailedError) return TakeOver::NotNow;
    const QString cause = whyCannotMake(turn.fileName());
    *why = QStringLiteral("its save's lock file ") + native(name) +
           QStringLiteral(", left by a save that did not finish, cannot be taken over: ") + native(turn.fileName()) +
           QStringLiteral(" cannot be made") + (cause.isEmpty() ? QString() : QStringLiteral(": ") + cause) +
           QLatin1Char('.');
    return TakeOver::Refused;
  }
  if (look(lock) != Found::Abandoned) return TakeOver::NotNow;
  if (lock.removeStaleLockFile() || !namePresent(name)) return TakeOver::Done;
  return removeUnlessHeld(name, why);
}

// What no save made that stands in the way of the lock, or of taking over the one there.
// QLockFile reads what it finds under either name, and a pipe there would keep it waiting.
QString notAFileOfLock(const QString& name) {
  if (!namePresent(name)) return {};
  QString why = notAFileInTheWay(name, QStringLiteral("its lock file"));
  if (why.isEmpty())
    why = notAFileInTheWay(takeOverName(name), QStringLiteral("the lock for taking over its lock file"));
  return why;
}

// One try at the lock; `why` is set when what stands in its way will not go.
Found tryOnce(QLockFile& lock, QString* why) {
  const QString name = lock.fileName();
  if (*why = notAFileOfLock(name); !why->isEmpty()) return Found::NotAFile;
  if (lock.tryLock(0)) return Found::Mine;
  if (lock.error() != QLockFile::LockFailedError) {
    if (const QString cause = whyCannotMake(name); !cause.isEmpty()) *why = cannotMake(name, cause);
    return Found::Unmade;
  }
  const Found found = look(lock);
  if (found == Found::NotAFile) return Found::Gone;  // the next try says what it is
  if (found != Found::Abandoned) return found;
  return takeOver(lock, why) == TakeOver::Done ? Found::Gone : found;
}

// Why the lock is not had when the wait is over.
QString verdict(Found found, const QString& name, bool* busy) {
  if (found == Found::Unmade) return cannotMake(name, {});
  if (found == Found::Nameless)
    return QStringLiteral("its save's lock file ") + native(name) +
           QStringLiteral(" names no program: a save stopped as it began leaves it so. A save takes it over once it is ") +
           QString::number(kTakeOverAgeMs / 1000) + QStringLiteral(" seconds old; save again in a moment.");
  if (QFile file(name); found == Found::Unreadable && !file.open(QIODevice::ReadOnly))
    return native(name) + QStringLiteral(" is a lock file") + ofAnotherUser(name) +
           QStringLiteral(" that cannot be read (") + file.errorString() +
           QStringLiteral("), so whether a save still holds it cannot be told; if none does, move or remove it, then "
                          "save again.");
  *busy = true;
  return QStringLiteral("another program is saving it now (it holds ") + native(name) + QStringLiteral(").");
}
}  // namespace

bool namePresent(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

QString takeOverName(const QString& lockName) { return lockName + QStringLiteral(".rmlock"); }

QString notAFileInTheWay(const QString& path, const QString& purpose) {
  const QString kind = kindOfNonFile(path);
  if (kind.isEmpty()) return {};
  return native(path) + QStringLiteral(" is in the way of its save, which keeps ") + purpose +
         QStringLiteral(" under that name: it is ") + kind + QStringLiteral(". Move or remove it, then save again.");
}

QString takeSaveLock(QLockFile& lock, int waitMs, bool* busy) {
  *busy = false;
  const QDeadlineTimer deadline(waitMs);
  for (bool lastTry = false;;) {
    QString why;
    const Found found = tryOnce(lock, &why);
    if (found == Found::Mine || !why.isEmpty()) return why;
    // A name just freed is tried once more, however short the wait.
    if (deadline.hasExpired()) {
      if (found != Found::Gone || lastTry) return verdict(found, lock.fileName(), busy);
      lastTry = true;
    } else if (found != Found::Gone) {
      const qint64 left = deadline.remainingTime();  // negative when the wait has no end
      QThread::msleep(left < 0 ? kLookAgainMs : std::min(kLookAgainMs, left));
    }
  }
}
