#include "platform/save_lock.h"

#include <QCoreApplication>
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
#include <optional>

#include "platform/message_text.h"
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
// A save lasts seconds: a lock no program holds is left behind once it is this old, whatever
// process has the id it names; and so is the lock of a program on another machine, whose
// process cannot be looked at from here.
constexpr qint64 kLongestSaveMs = 5 * 60 * 1000;
// How often a save looks again at a lock another program holds.
constexpr qint64 kLookAgainMs = 50;
// A lock holds a process id, a program, a host and two ids of the machine: a file longer
// than this is no lock.
constexpr qint64 kLongestLock = 1024;
// The lock is level 0; clearing one left behind takes turns by a lock of the level below,
// and clearing one of those left behind by one more. The deepest is removed without turns.
constexpr int kDeepestTurn = 2;

QString turnName(const QString& name) { return name + QStringLiteral(".rmlock"); }

// What a save keeps under the name of a level: in the words of its messages.
struct Role {
  QLatin1String title;    // "its save's lock file <name> names no program"
  QLatin1String purpose;  // "which keeps <purpose> under that name"
  QLatin1String leftBy;   // "<name> is a lock file ... <leftBy>, and it cannot be removed"
};

const Role& roleOf(int level) {
  static const Role lock{QLatin1String("its save's lock file"), QLatin1String("its lock file"),
                         QLatin1String("left by a save that did not finish")};
  static const Role turn{QLatin1String("the lock for taking over its save's lock file"),
                         QLatin1String("a lock for taking over its lock file"),
                         QLatin1String("left by a save that did not finish taking over a lock file")};
  return level == 0 ? lock : turn;
}

// A dangling link takes a name too.
bool present(const QFileInfo& info) { return info.exists() || info.isSymLink(); }

QString kindOfNonFile(const QFileInfo& info) {
  if (info.isSymLink()) return QStringLiteral("a link");
  if (info.isDir()) return QStringLiteral("a folder");
  if (info.exists() && !info.isFile()) return QStringLiteral("not a regular file");
  return {};
}

// A file from the future, after a clock was set back, ages all the same, as QLockFile has it.
qint64 ageMs(const QFileInfo& info) {
  return std::abs(info.lastModified().msecsTo(QDateTime::currentDateTime()));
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

// The five lines QLockFile writes: the process id, the program's file name, the host, the
// machine's id and the id of the boot the process started in (each id empty where the
// system has none).
struct LockLines {
  qint64 pid = 0;
  QByteArray program, host, machineId, bootId;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdChar(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-'; }

// Only what reads as such lines whole is a save's lock; anything else under its name is
// someone's file, such as a numbered list. A process id is written with no sign, blank or
// leading zero, which the number parser would let through.
std::optional<LockLines> lockLines(const QByteArray& bytes) {
  if (!bytes.endsWith('\n') || bytes.size() > kLongestLock) return std::nullopt;
  const QList<QByteArray> lines = bytes.chopped(1).split('\n');
  if (lines.size() != 5) return std::nullopt;
  const QByteArray& digits = lines[0];
  if (digits.startsWith('0') || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
  bool fits = false;
  const qint64 pid = digits.toLongLong(&fits);
  if (!fits) return std::nullopt;
  for (const QByteArray& id : {lines[3], lines[4]})
    if (!std::all_of(id.begin(), id.end(), isIdChar)) return std::nullopt;
  return LockLines{pid, lines[1], lines[2], lines[3], lines[4]};
}

// The file name of the program `pid` runs, where the system tells it.
QByteArray programOf(qint64 pid) {
#ifdef Q_OS_LINUX
  // A program whose file was replaced since it started runs all the same.
  QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
  if (target.endsWith(QLatin1String(" (deleted)"))) target.chop(10);
  return QFile::encodeName(QFileInfo(target).fileName());
#else
  Q_UNUSED(pid);
  return {};
#endif
}

bool processRuns(qint64 pid) {
#ifdef Q_OS_WIN
  if (pid > std::numeric_limits<DWORD>::max()) return false;
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
  if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool runs = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return runs;
#else
  if (pid > std::numeric_limits<pid_t>::max()) return false;
  return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
#endif
}

// Whether the program a lock of this machine names is gone: its process ended, its id
// was since given to another program, or it ran before the machine last started.
bool holderGone(const LockLines& lock) {
  if (!lock.bootId.isEmpty() && lock.machineId == QSysInfo::machineUniqueId() && lock.bootId != QSysInfo::bootUniqueId())
    return true;
  if (!processRuns(lock.pid)) return true;
  const QByteArray running = programOf(lock.pid);
  return !running.isEmpty() && !lock.program.isEmpty() && running != lock.program;
}

// A file's contents as a save judges them, and whether a program holds the file as
// QLockFile holds its lock, from the moment it makes it. Where the system cannot tell (no
// such locks on Windows, nor on some network disks), a lock naming a running program is
// taken as held.
struct Contents {
  QString error;  // why it could not be read; empty when it was
  bool read() const { return error.isEmpty(); }
  bool held = false;
  bool holdKnown = false;
  QByteArray bytes;
};

Contents contentsOf(const QString& path) {
  Contents c;
#ifdef Q_OS_WIN
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    c.error = file.errorString();
    return c;
  }
  c.bytes = file.read(kLongestLock + 1);
  if (file.error() != QFileDevice::NoError) c.error = file.errorString();
#else
  // Without blocking: what is here may have become a pipe since it was looked at.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    c.error = qt_error_string(errno);
    return c;
  }
  const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
  c.held = !free && errno == EWOULDBLOCK;
  c.holdKnown = free || c.held;
  char buffer[kLongestLock + 1];
  qint64 got = 0;
  while (got < qint64(sizeof buffer)) {
    const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
    if (n == 0) break;
    if (n > 0) got += n;
    else if (errno != EINTR) {
      c.error = qt_error_string(errno);
      break;
    }
  }
  ::close(fd);
  c.bytes = QByteArray(buffer, got);
#endif
  return c;
}

// What a save found under the name of a lock of some level.
enum class Found {
  Mine,        // nothing: the lock is taken
  Gone,        // nothing (any more): look again at once
  Unmade,      // nothing, and yet no lock can be made there
  Held,        // a program holds it: a save under way, or one taking over a lock
  Beginning,   // empty and only a moment old: a save beginning, or one killed a moment ago
  Kept,        // held by none, yet naming another process that runs: kept until it is old
  Unreadable,  // this user cannot tell whose it is
  Abandoned,   // left by a save that did not finish: to clear
  Refused,     // in the way for good: a folder, a user's file, a lock that cannot be removed
};

struct Standing {
  Found found = Found::Gone;
  QString name;  // what stands there
  int level = 0;
  QString told;  // for Refused, the refusal; for Unreadable, the system's reason
  qint64 pid = 0;    // for Kept, the process it names
  qint64 ageMs = 0;  // for Kept, how old it is
};

QString inTheWay(const QString& path, const QString& purpose, const QString& kind) {
  return shownPath(path) + QStringLiteral(" is in the way of its save, which keeps ") + purpose +
         QStringLiteral(" under that name: it is ") + kind + QStringLiteral(". Move or remove it, then save again.");
}

Standing judge(const QString& name, int level) {
  const QFileInfo info(name);
  if (!present(info)) return {Found::Gone, name, level};
  const Role& role = roleOf(level);
  if (const QString kind = kindOfNonFile(info); !kind.isEmpty())
    return {Found::Refused, name, level, inTheWay(name, role.purpose, kind)};
  const qint64 age = ageMs(info);
  const Contents c = contentsOf(name);
  if (!c.read()) return {namePresent(name) ? Found::Unreadable : Found::Gone, name, level, c.error};
  if (c.held) return {Found::Held, name, level};
  if (c.bytes.isEmpty()) return {age >= kTakeOverAgeMs ? Found::Abandoned : Found::Beginning, name, level};
  const std::optional<LockLines> lock = lockLines(c.bytes);
  if (!lock)
    return {Found::Refused, name, level,
            inTheWay(name, role.purpose, QStringLiteral("a file") + ofAnotherUser(name) +
                                             QStringLiteral(" whose contents are not a save's lock"))};
  // A process id alone never keeps a lock: in a sandbox each start of the program has the
  // same one, and outside one it may be given to a process that lives for days.
  const bool here = lock->host.isEmpty() || lock->host == QSysInfo::machineHostName().toUtf8();
  const bool gone = age > kLongestSaveMs ||
                    (here && (lock->pid == QCoreApplication::applicationPid() || holderGone(*lock)));
  if (gone) return {Found::Abandoned, name, level};
  if (here && c.holdKnown) return {Found::Kept, name, level, {}, lock->pid, age};
  return {Found::Held, name, level};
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
  return QStringLiteral("its save's lock file ") + shownPath(name) +
         (why.isEmpty() ? QStringLiteral(" cannot be made in its folder.")
                        : QStringLiteral(" cannot be made: ") + why + QLatin1Char('.'));
}

// Removes, as QLockFile does, the file of `path` unless a program holds it the way
// QLockFile holds its lock; it needs no right to write the file, only to remove it from
// its folder, as for another user's lock in a folder both write.
Standing removeUnlessHeld(const QString& path, int level) {
#ifndef Q_OS_WIN
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    return {Found::Held, path, level};
  }
#endif
  QFile file(path);
  Standing result{Found::Gone, path, level};
  if (!file.remove() && namePresent(path)) {
    const QString owner = ofAnotherUser(path);
    result = {Found::Refused, path, level,
              shownPath(path) + QStringLiteral(" is a lock file") + owner + QLatin1Char(' ') + roleOf(level).leftBy +
                  QStringLiteral(", and it cannot be removed: ") + file.errorString() +
                  QStringLiteral(". Move or remove it") +
                  (owner.isEmpty() ? QString() : QStringLiteral(" (its owner or an administrator can)")) +
                  QStringLiteral(", then save again.")};
  }
#ifndef Q_OS_WIN
  if (fd >= 0) ::close(fd);
#endif
  return result;
}

Standing clear(const QString& path, int level);

// What stands under `path` once it is cleared where it was left behind.
Standing clearedIfLeftBehind(const QString& path, int level) {
  const Standing stands = judge(path, level);
  return stands.found == Found::Abandoned ? clear(path, level) : stands;
}

// Clears `path`, judged left behind. Removers take turns through the lock of the level
// below, judged first as this one is, and look again once it is theirs: between two looks
// another one may have cleared it and a program made a new one, which must stay. The
// turn's own lock is made with no stale time, so that QLockFile never judges by age alone
// what stands under its name.
Standing clear(const QString& path, int level) {
  if (level == kDeepestTurn) return removeUnlessHeld(path, level);
  const QString turnPath = turnName(path);
  if (const Standing turnStands = clearedIfLeftBehind(turnPath, level + 1); turnStands.found != Found::Gone)
    return turnStands;
  QLockFile turn(turnPath);
  turn.setStaleLockTime(0);
  if (!turn.tryLock(0)) {
    if (turn.error() == QLockFile::LockFailedError) return {Found::Gone, turnPath, level + 1};
    const QString cause = whyCannotMake(turnPath);
    return {Found::Refused, turnPath, level + 1,
            QStringLiteral("its save's lock file ") + shownPath(path) +
                QStringLiteral(", left by a save that did not finish, cannot be taken over: ") + shownPath(turnPath) +
                QStringLiteral(" cannot be made") + (cause.isEmpty() ? QString() : QStringLiteral(": ") + cause) +
                QLatin1Char('.')};
  }
  const Standing now = judge(path, level);
  return now.found == Found::Abandoned ? removeUnlessHeld(path, level) : now;
}

// A save killed while it took over a lock left behind, after it removed that lock and before
// its turn, leaves the turn's file, which no later save looks at while the lock is free. The
// save that takes the lock clears it then, as it would to take over the lock; a user's file
// there is in nobody's way and stays.
void clearTurnsLeftBehind(const QString& lockName) {
  QString path = lockName;
  for (int level = 1; level <= kDeepestTurn; ++level) {
    path = turnName(path);
    clearedIfLeftBehind(path, level);
  }
}

// One try at the lock. What stands under its name is judged before QLockFile tries, which
// is made with no stale time for the same reason as the turns' locks.
Standing tryOnce(QLockFile& lock) {
  const QString name = lock.fileName();
  if (const Standing stands = clearedIfLeftBehind(name, 0); stands.found != Found::Gone) return stands;
  if (lock.tryLock(0)) {
    clearTurnsLeftBehind(name);
    return {Found::Mine, name};
  }
  if (lock.error() == QLockFile::LockFailedError) return {Found::Gone, name};  // made a moment ago: look at it
  if (const QString cause = whyCannotMake(name); !cause.isEmpty()) return {Found::Refused, name, 0, cannotMake(name, cause)};
  return {Found::Unmade, name};
}

// Why the lock is not had when the wait is over.
QString verdict(const Standing& stands, bool* busy) {
  const QString& name = stands.name;
  switch (stands.found) {
    case Found::Unmade:
      return cannotMake(name, {});
    case Found::Beginning:
      return roleOf(stands.level).title + QLatin1Char(' ') + shownPath(name) +
             QStringLiteral(" names no program: a save stopped as it began leaves it so. A save takes it over once "
                            "it is ") +
             QString::number(kTakeOverAgeMs / 1000) + QStringLiteral(" seconds old; save again in a moment.");
    case Found::Kept: {
      const qint64 minutesLeft = std::max<qint64>(1, (kLongestSaveMs - stands.ageMs + 59999) / 60000);
      return roleOf(stands.level).title + QLatin1Char(' ') + shownPath(name) +
             QStringLiteral(" is held by no program, yet the process it names (id %1) still runs, so it is kept for "
                            "now. A save takes it over once it is %2 minutes old: save again in %3 %4.")
                 .arg(stands.pid)
                 .arg(kLongestSaveMs / 60000)
                 .arg(minutesLeft)
                 .arg(minutesLeft == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"));
    }
    case Found::Unreadable:
      return shownPath(name) + QStringLiteral(" is a file") + ofAnotherUser(name) +
             QStringLiteral(" that cannot be read (") + stands.told +
             QStringLiteral("), so whether a save holds it cannot be told, and it is kept; if none does, move or remove "
                            "it, then save again.");
    default:
      *busy = true;
      return QStringLiteral("another program is saving it now (it holds ") + shownPath(name) + QStringLiteral(").");
  }
}
}  // namespace

bool namePresent(const QString& path) { return present(QFileInfo(path)); }

QString longestLockName(const QString& lockName) {
  QString name = lockName;
  for (int level = 0; level < kDeepestTurn; ++level) name = turnName(name);
  return name;
}

QString notAFileInTheWay(const QString& path, const QString& purpose) {
  const QString kind = kindOfNonFile(QFileInfo(path));
  return kind.isEmpty() ? QString() : inTheWay(path, purpose, kind);
}

QString takeSaveLock(QLockFile& lock, int waitMs, bool* busy) {
  *busy = false;
  lock.setStaleLockTime(0);
  const QDeadlineTimer deadline(waitMs);
  for (bool lastTry = false;;) {
    const Standing stands = tryOnce(lock);
    if (stands.found == Found::Mine) return {};
    if (stands.found == Found::Refused) return stands.told;
    // A name just freed is tried once more, however short the wait.
    if (deadline.hasExpired()) {
      if (stands.found != Found::Gone || lastTry) return verdict(stands, busy);
      lastTry = true;
    } else if (stands.found != Found::Gone) {
      const qint64 left = deadline.remainingTime();  // negative when the wait has no end
      QThread::msleep(left < 0 ? kLookAgainMs : std::min(kLookAgainMs, left));
    }
  }
}
