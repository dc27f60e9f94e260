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
// target, since their names are fixed; the next save of that target clears them.
class FileBatch {
 public:
  virtual ~FileBatch() = default;
  void add(const QString& path, const QByteArray& bytes);
  // Writes the batch; false with a message for the user when it could not be kept.
  bool commit(QString* error);
  // After a failed commit: the files that hold their new contents all the same, because
  // their old contents could not be put back. Empty when every old file stayed.
  const QStringList& replacedAnyway() const { return replacedAnyway_; }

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
};

// One file through a batch of one.
bool saveFileWhole(const QString& path, const QByteArray& bytes, QString* error);

// Writes every byte and flushes; false as soon as the device refuses any of it. A write
// that only filled a buffer proves nothing: on a full disk the bytes fail at the flush.
// A write the system took only in part is carried on, so a refusal comes with its reason.
bool writeAndFlush(QFileDevice& device, const QByteArray& bytes);
