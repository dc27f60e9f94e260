#include "platform/safe_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <memory>
#include <vector>

namespace {
QString failure(const QString& path, const QString& reason) {
  return QStringLiteral("The file ") + QDir::toNativeSeparators(path) + QStringLiteral(" could not be saved: ") +
         reason;
}

QString samePathKey(const QString& path) {
  const QString abs = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_WIN
  return abs.toCaseFolded();
#else
  return abs;
#endif
}

// Opens, writes and flushes one staged file. QSaveFile keeps written data in a buffer,
// and its commit() replaces the target even when flushing that buffer failed (a full
// disk): the flush is checked here, before anything is committed.
std::unique_ptr<QSaveFile> stage(const QString& path, const QByteArray& bytes, QString* error) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    *error = failure(path, QStringLiteral("it is not a regular file."));
    return nullptr;
  }
  auto file = std::make_unique<QSaveFile>(path);
  if (!file->open(QIODevice::WriteOnly)) {
    *error = failure(path, file->errorString());
    return nullptr;
  }
  const bool written = writeAndFlush(*file, bytes) && file->size() == bytes.size();
  if (!written || file->error() != QFileDevice::NoError) {
    *error = failure(path, file->errorString());
    file->cancelWriting();
    return nullptr;
  }
  return file;
}
}  // namespace

bool writeAndFlush(QFileDevice& device, const QByteArray& bytes) {
  return device.write(bytes) == bytes.size() && device.flush();
}

void FileBatch::add(const QString& path, const QByteArray& bytes) { entries_.append({path, bytes}); }

bool FileBatch::commit(QString* error) {
  QString reason;
  QSet<QString> seen;
  for (const Entry& e : entries_) {
    if (e.path.isEmpty()) reason = QStringLiteral("A file to save has no name.");
    else if (seen.contains(samePathKey(e.path))) reason = failure(e.path, QStringLiteral("two files of one save have that name."));
    seen.insert(samePathKey(e.path));
    if (!reason.isEmpty()) break;
  }
  std::vector<std::unique_ptr<QSaveFile>> staged;
  for (const Entry& e : entries_) {
    if (!reason.isEmpty()) break;
    auto file = stage(e.path, e.bytes, &reason);
    if (file) staged.push_back(std::move(file));
  }
  if (reason.isEmpty()) {
    for (auto& file : staged) {
      if (!file->commit()) {
        reason = failure(file->fileName(), file->errorString());
        break;
      }
    }
  }
  for (auto& file : staged)
    if (file->isOpen()) file->cancelWriting();
  entries_.clear();
  if (error) *error = reason;
  return reason.isEmpty();
}

bool saveFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
  FileBatch batch;
  batch.add(path, bytes);
  return batch.commit(error);
}
