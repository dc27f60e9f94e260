#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

class QFileDevice;

// Files written whole or not at all. A batch stages every file of one save in a
// temporary file beside its target, checks every write and flushes it, and only when all
// of them are complete replaces the targets; until then the old files stay as they were.
// A target that exists and is no regular file (a device, a pipe, a folder) is refused:
// replacing it would destroy what is there.
class FileBatch {
 public:
  void add(const QString& path, const QByteArray& bytes);
  // Writes the batch; false with a message for the user when nothing could be kept.
  bool commit(QString* error);

 private:
  struct Entry {
    QString path;
    QByteArray bytes;
  };
  QList<Entry> entries_;
};

// One file through a batch of one.
bool saveFileWhole(const QString& path, const QByteArray& bytes, QString* error);

// Writes every byte and flushes; false as soon as the device refuses any of it. A write
// that only filled a buffer proves nothing: on a full disk the bytes fail at the flush.
bool writeAndFlush(QFileDevice& device, const QByteArray& bytes);
