#include "platform/ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include "platform/cp1252.h"

namespace {
constexpr qint64 kMaxIniBytes = 4 * 1024 * 1024;

QStringList readLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxIniBytes) return {};
  QString text = cp1252::decode(f.readAll());
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

bool isSection(const QString& line, QString* name) {
  const QString t = line.trimmed();
  if (!t.startsWith(QLatin1Char('[')) || !t.contains(QLatin1Char(']'))) return false;
  *name = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
  return true;
}

bool isKey(const QString& line, const QString& key, QString* value) {
  const int eq = line.indexOf(QLatin1Char('='));
  if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return false;
  if (value) *value = line.mid(eq + 1).trimmed();
  return true;
}
}  // namespace

QString IniFile::read(const QString& section, const QString& key, const QString& fallback) const {
  bool inSection = false;
  for (const QString& line : readLines(path_)) {
    QString name;
    if (isSection(line, &name)) {
      inSection = name.compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    QString value;
    if (inSection && isKey(line, key, &value)) return value;
  }
  return fallback;
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) const {
  QStringList lines = readLines(path_);
  const QString entry = key + QLatin1Char('=') + value;
  int sectionStart = -1;
  int insertAt = -1;
  bool done = false;
  for (int i = 0; i < lines.size() && !done; ++i) {
    QString name;
    if (isSection(lines[i], &name)) {
      if (sectionStart >= 0) break;  // past our section
      if (name.compare(section, Qt::CaseInsensitive) == 0) sectionStart = i, insertAt = i + 1;
      continue;
    }
    if (sectionStart < 0) continue;
    if (isKey(lines[i], key, nullptr)) {
      lines[i] = lines[i].left(lines[i].indexOf(QLatin1Char('=')) + 1) + value;  // the key keeps its spelling
      done = true;
    } else if (!lines[i].trimmed().isEmpty()) {
      insertAt = i + 1;
    }
  }
  if (!done) {
    if (sectionStart < 0) {
      lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    } else {
      lines.insert(insertAt, entry);
    }
  }
  QSaveFile out(path_);
  if (!out.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes;
  for (const QString& line : lines) bytes += cp1252::encode(line) + "\r\n";
  return out.write(bytes) == bytes.size() && out.commit();
}
