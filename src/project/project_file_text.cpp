#include "project/project_file_text.h"

#include <algorithm>

#include "project/data_files.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// The text between the first `open` and the first `close`; from the line's start when
// `open` is missing; nullopt when `close` is missing or stands before `open`.
std::optional<QString> cut(const QString& line, QChar open, QChar close) {
  const qsizetype end = line.indexOf(close);
  if (end < 0) return std::nullopt;
  const qsizetype start = line.indexOf(open);
  if (start < 0) return line.left(end);
  if (end < start) return std::nullopt;
  return line.mid(start + 1, end - start - 1);
}

bool isNonZeroNumber(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok && v != 0.0;
}

bool needsName(const QString& line) {
  if (line.isEmpty() || line.startsWith(QLatin1String("[DeclarePbl]"))) return false;
  return std::any_of(line.begin(), line.end(), [](QChar c) { return c != u' '; });
}

// The working values the conversion carries from line to line.
struct Conversion {
  QString kind;  // of the last line whose kind could be cut
  int items = 0;

  QString nameFor(const QString& line) {
    if (const auto k = cut(line, u'[', u']')) kind = *k;
    QString number = cut(line, u'(', u')').value_or(QStringLiteral("0"));
    if (!isNonZeroNumber(number)) number = QStringLiteral("1");
    const QString lower = kind.toLower();
    if (lower == QLatin1String("form") || lower == QLatin1String("transparentframe")) return kind;
    if (lower == QLatin1String("menuitem") || lower == QLatin1String("itemmenu"))
      return QStringLiteral("Item(") + QString::number(items++) + QLatin1Char(')');
    if (lower == QLatin1String("image") || lower == QLatin1String("images") || lower == QLatin1String("filestream"))
      return kind + number;
    return kind + QLatin1Char('(') + number + QLatin1Char(')');
  }

  QString convert(const QString& line) {
    const QString inserted = QStringLiteral(" {") + nameFor(line) + QStringLiteral("} ");
    const qsizetype close = line.indexOf(u']');
    if (close < 0) return inserted + line;
    return line.left(close + 1) + inserted + line.mid(close + 1);
  }
};

// A control character no text file holds: a picture or another binary file has them.
bool isBinary(QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n'; }

// A form file's record line, which the form reader also takes after leading blanks.
bool isRecordLine(QStringView line) {
  for (QChar c : line)
    if (c != u' ') return c == u'[';
  return false;
}
}  // namespace

ProjectFileContents parseProjectFile(const QString& text) {
  ProjectFileContents out;
  out.isProject = std::none_of(text.begin(), text.end(), isBinary);
  for (const QString& line : text.split(QStringLiteral("\r\n"))) {
    if (line.isEmpty()) continue;
    if (line.startsWith(QLatin1String("MF##"))) {
      out.mainForm = line.mid(4);
      continue;
    }
    if (isRecordLine(line)) out.isProject = false;
    const qsizetype mark = line.indexOf(datamarks::LineMark);
    out.formFiles << (mark < 0 ? line : line.mid(mark + 1));
  }
  return out;
}

QString convertOldVersionText(const QString& oldText) {
  Conversion conversion;
  QString out;
  out.reserve(oldText.size() + oldText.size() / 4 + 2);
  for (const QString& line : oldText.split(kCrLf)) {
    out += needsName(line) ? conversion.convert(line) : line;
    out += kCrLf;
  }
  return out;
}

OldVersionTargets oldVersionTargets(const QString& oldPath) {
  const qsizetype nameStart = std::max(oldPath.lastIndexOf(u'/'), oldPath.lastIndexOf(u'\\')) + 1;
  const qsizetype dot = oldPath.lastIndexOf(u'.');
  const QString base = dot >= nameStart ? oldPath.left(dot) : oldPath;
  return {base + QStringLiteral(".ftq"), base + QStringLiteral(".tqp")};
}

QString oldVersionProjectText(const QString& formFileName) {
  return QStringLiteral("1") + datamarks::LineMark + formFileName + kCrLf + QStringLiteral("MF##Form (") + formFileName +
         QLatin1Char(')') + kCrLf;
}
