#pragma once
#include <QString>

class QLockFile;

// The lock a save holds beside its target while it clears and writes the files there.
// A save judges what stands under the lock's name itself, and under the name of the lock
// it takes turns by to clear a lock left behind, before QLockFile does: it removes only
// what it can read and knows as a save's lock that no program holds any more (an empty
// file a few seconds old, as a save killed between making the file and writing into it
// leaves, or a lock left behind: its program is gone, it names the saving process itself,
// or it is older than any save lasts; of another machine, that age alone). Anything else
// there (a user's file, one that cannot be read, a folder) is kept and named, with what it
// is and what to do, and never taken for another program's save. Once it has the lock, a
// save also clears the turn files a save killed while taking over a lock left beside it.
//
// Takes `lock` within `waitMs`; empty when it is held, else why not, to follow "could not
// be saved: ", with `busy` set when another program is saving.
QString takeSaveLock(QLockFile& lock, int waitMs, bool* busy);

// Whether anything stands under the name `path`: a dangling link takes the name too.
bool namePresent(const QString& path);

// The longest name a save may put beside its target while it takes its lock `lockName`:
// that of the lock it takes turns by to clear the turn file of a save killed while it
// cleared a lock.
QString longestLockName(const QString& lockName);

// Why `path`, a name a save uses beside its target, cannot be used while what is there is
// no regular file (a folder, a link, a pipe): it names it, says what it is and what to do.
// `purpose` says what the save keeps under that name ("its lock file"). Empty for a regular
// file or nothing.
QString notAFileInTheWay(const QString& path, const QString& purpose);
