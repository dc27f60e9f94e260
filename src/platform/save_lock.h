#pragma once
#include <QString>

class QLockFile;

// The lock a save holds beside its target while it clears and writes the files there.
// QLockFile takes over the lock of a program that died on this machine, and one older
// than its stale time; a save also takes over a lock that names no program, as a save
// killed between making its lock file and writing into it leaves, once it is a few
// seconds old. Whatever else stands under the lock's name is no save under way: it is
// named and said what it is, so that the user can move it, and never taken for another
// program's save.
//
// Takes `lock` within `waitMs`; empty when it is held, else why not, to follow "could not
// be saved: ", with `busy` set when another program is saving.
QString takeSaveLock(QLockFile& lock, int waitMs, bool* busy);

// Whether anything stands under the name `path`: a dangling link takes the name too.
bool namePresent(const QString& path);

// The name under which QLockFile, and a save with it, takes turns to remove the stale lock
// `lockName`: the longest name a save puts beside its target.
QString takeOverName(const QString& lockName);

// Why `path`, a name a save uses beside its target, cannot be used while what is there is
// no regular file (a folder, a link, a pipe): it names it, says what it is and what to do.
// `purpose` says what the save keeps under that name ("its lock file"). Empty for a regular
// file or nothing.
QString notAFileInTheWay(const QString& path, const QString& purpose);
