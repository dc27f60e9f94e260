#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QFileDevice;

// Files written whole or not at all. A batch stages every file of one save in a
// temporary file beside its target ("name.tarvelle-new"), checks every write and puts it
// on the disk, and keeps a second name of every file it will replace ("name.tarvelle-old").
// Only then do the staged files take their targets' names, one rename after the other with
// nothing in between; when one of those renames fails, the files already replaced get their
// old contents back, so a batch is whole or leaves every old file. A target that exists and
// is no regular file (a device, a pipe, a folder), or whose mode lets no one write it, is
// refused before anything is written: replacing it would destroy what is there.
//
// A process killed between two renames can still leave files of two ages: each file is
// whole, the batch is not. It leaves its temporary files too, at most one of each kind per
// target, since their names are fixed. The next save of that target clears those that hold
// nothing the target lacks (the staged file, a kept-aside copy of what the target still
// holds); a kept-aside copy of contents the target no longer holds may be the only one, so
// that save is refused, naming the copy, until the user has moved it away.
//
// Two programs saving one file at once would meet on those names: a batch holds a lock
// beside each of its targets ("name.tarvelle-lock") from before it clears or writes anything
// until it is done, and a batch that cannot have every lock within a moment writes nothing.
// A lock left by a save that did not finish is taken over; what else holds a lock's name is
// named in the refusal, never taken for another program's save (see save_lock.h).
class FileBatch {
 public:
  virtual ~FileBatch() = default;
  void add(const QString& path, const QByteArray& bytes);
  // Writes the batch; false with a message for the user when it could not be kept.
  bool commit(QString* error);
  // After a failed commit: the files that hold their new contents all the same, because
  // their old contents could not be put back. Empty when every old file stayed.
  const QStringList& replacedAnyway() const { return replacedAnyway_; }
  // After a failed commit: another program was saving one of the files, and nothing was written.
  bool savedElsewhere() const { return savedElsewhere_; }
  // How long a commit waits for another program's save of the same files to end.
  void setLockWait(int milliseconds) { lockWaitMs_ = milliseconds; }

 protected:
  // Gives the file `from` the name `to`, replacing a file of that name in one step.
  virtual bool replaceFile(const QString& from, const QString& to, QString* why);

 private:
  struct Entry {
    QString path;
    QByteArray bytes;
  };
  struct Staged;
  bool renameAll(QList<Staged>& staged, QString* error);
  QList<Entry> entries_;
  QStringList replacedAnyway_;
  bool savedElsewhere_ = false;
  int lockWaitMs_ = 3000;
};

// The files a save of `target` left beside it when it did not finish (its staged new
// contents, its kept-aside old ones); empty when there are none.
QStringList saveLeftoversBeside(const QString& target);

// Why the file `path` cannot be saved, to follow "The file <path>" in a message, when its
// name leaves no room in its folder for the names of its save's files beside it (its name
// and a suffix, within a file system's limit on one name); empty when it does.
QString saveNameRefusal(const QString& path);

// One file through a batch of one.
bool saveFileWhole(const QString& path, const QByteArray& bytes, QString* error);

// Writes every byte and flushes; false as soon as the device refuses any of it. A write
// that only filled a buffer proves nothing: on a full disk the bytes fail at the flush.
// A write the system took only in part is carried on, so a refusal comes with its reason.
bool writeAndFlush(QFileDevice& device, const QByteArray& bytes);

// Why `device` refused a write, in the user's words: a full disk says so.
QString writeRefusal(const QFileDevice& device);
