/*
 * Reads and rewrites a small settings file as a list of lines. readLines loads the whole file as
 * Windows-1252 with line ends unified. read walks the lines, tracking whether it is inside the
 * wanted section. write checks that the value and names can be stored, edits the line list, and
 * hands the re-encoded text to saveFileWhole. isSection, isKey and unstorable are rules that both
 * sides share, so what write stores is what read finds.
 */
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

#include "platform/cp1252.h"
#include "platform/message_text.h"
#include "platform/safe_save.h"

namespace {
// A file above 4 MiB is treated as unreadable: read falls back and write leaves it alone.
constexpr qint64 kMaxIniBytes = 4 * 1024 * 1024;

// The file's lines; an empty list for a missing file, nullopt for one that exists but
// cannot be read whole (not a regular file, too large, no access).
std::optional<QStringList> readLines(const QString& path) {
  const QFileInfo info(path);
  // A missing file reads as empty so that write can create it; an unreadable one returns nullopt,
  // because treating it as empty would make write replace it and lose its other keys.
  if (!info.exists()) return QStringList();
  if (!info.isFile() || info.size() > kMaxIniBytes) return std::nullopt;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.read(kMaxIniBytes + 1);
  if (bytes.size() > kMaxIniBytes || f.error() != QFileDevice::NoError) return std::nullopt;
  QString text = cp1252::decode(bytes);
  // CR LF is replaced first and a lone CR after it, so a CR LF pair becomes one break instead of
  // two.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = text.split(QLatin1Char('\n'));
  // A final line end leaves an empty last piece; it is dropped so each rewrite does not add one
  // more blank line.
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
  // Only the first '=' splits the line, so a value may hold '='; the key part is trimmed and
  // compared without regard to case.
  if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return false;
  if (value) *value = line.mid(eq + 1).trimmed();
  return true;
}

bool holdsLineBreak(const QString& text) {
  return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QChar(0));
}

// Why a text cannot stand on its own line of the file unchanged, or "".
QString unstorable(const QString& text) {
  if (holdsLineBreak(text)) return QStringLiteral("it holds a line break");
  if (!cp1252::holds(text)) return QStringLiteral("it holds characters that Windows-1252 lacks");
  return {};
}

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

bool IniFile::holds(const QString& value) { return unstorable(value).isEmpty(); }

QString IniFile::read(const QString& section, const QString& key, const QString& fallback) const {
  const auto lines = readLines(path_);
  if (!lines) return fallback;
  bool inSection = false;
  for (const QString& line : *lines) {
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

bool IniFile::write(const QString& section, const QString& key, const QString& value, QString* error) const {
  const QString file = shownPath(path_);
  const QString where = QStringLiteral(" in ") + file + QStringLiteral(": ");
  if (const QString why = unstorable(value); !why.isEmpty())
    return fail(error, QStringLiteral("The value \"") + shownValue(value) + QStringLiteral("\" cannot be stored") + where +
                           why + QStringLiteral(", so this choice is not remembered for next time."));
  // A ']' in the section would end its name early on read and an '=' in the key would split it
  // there, so such names are refused, as are blank keys.
  const bool badName = section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')) ||
                       !unstorable(section).isEmpty() || !unstorable(key).isEmpty() || key.trimmed().isEmpty();
  if (badName)
    return fail(error, QStringLiteral("The setting [") + section + QStringLiteral("] ") + key +
                           QStringLiteral(" cannot be stored") + where + QStringLiteral("its name is not valid."));
  const auto read = readLines(path_);
  if (!read)
    return fail(error, QStringLiteral("The settings file ") + file +
                           QStringLiteral(" cannot be read, so it is left as it is, and this choice is not remembered "
                                          "for next time."));
  QStringList lines = *read;
  const QString entry = key + QLatin1Char('=') + value;
  int sectionStart = -1;
  int insertAt = -1;
  bool done = false;
  // The scan stops at the next section after ours or at the key's line. insertAt trails the last
  // non-blank line of our section, so a new key goes after its last entry and ahead of any blank
  // lines before the next section.
  for (int i = 0; i < lines.size() && !done; ++i) {
    QString name;
    if (isSection(lines[i], &name)) {
      if (sectionStart >= 0) break;  // past our section
      if (name.compare(section, Qt::CaseInsensitive) == 0) sectionStart = i, insertAt = i + 1;
      continue;
    }
    if (sectionStart < 0) continue;
    // Only the first line holding the key in the section is rewritten; later duplicates stay, and
    // read also returns the first.
    if (isKey(lines[i], key, nullptr)) {
      lines[i] = lines[i].left(lines[i].indexOf(QLatin1Char('=')) + 1) + value;  // the key keeps its spelling
      done = true;
    } else if (!lines[i].trimmed().isEmpty()) {
      insertAt = i + 1;
    }
  }
  if (!done) {
    if (sectionStart < 0) {
      // A missing section is added at the end of the file, together with its entry.
      lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    } else {
      lines.insert(insertAt, entry);
    }
  }
  QByteArray bytes;
  // Every line, unchanged ones too, is re-encoded with CR LF, so a file that used LF or CR alone
  // comes back with CR LF throughout.
  for (const QString& line : lines) bytes += cp1252::encode(line) + "\r\n";
  QString why;
  if (!saveFileWhole(path_, bytes, &why))
    return fail(error, why + QStringLiteral("\nThis choice is not remembered for next time."));
  return true;
}
