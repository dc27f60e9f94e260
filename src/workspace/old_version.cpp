#include "workspace/old_version.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/file_read.h"
#include "platform/paths.h"
#include "project/data_files.h"
#include "project/settings.h"
#include "workspace/project_lifecycle.h"
#include "workspace/project_open.h"

namespace {
const QString kOldFilter = QStringLiteral("Tarvelle Project (Old Version)|*.ptq|All Files|*.*");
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

bool sameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  return fa.exists() && fb.exists() ? fa.canonicalFilePath() == fb.canonicalFilePath() : fa.absoluteFilePath() == fb.absoluteFilePath();
}

// A file of the given name is replaced only when the user says so.
bool mayReplace(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return Dialogs::instance().message(QStringLiteral("The File ") + path + kCrLf + QStringLiteral("already exist. Replace it?"),
                                     Dialogs::Buttons::YesNo, Dialogs::Icon::Question) == Dialogs::Answer::Yes;
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush() || !f.commit()) {
    *error = QStringLiteral("The file ") + path + QStringLiteral(" could not be written: ") + f.errorString();
    return false;
  }
  return true;
}
}  // namespace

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

bool ConvertOldVersion(const QString& oldPath) {
  Dialogs& dialogs = Dialogs::instance();
  QString error;
  const auto bytes = readWholeFile(oldPath, kMaxTextFileBytes, &error);
  if (!bytes) {
    dialogs.message(error + QStringLiteral("\r\nNothing was converted."), Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
    return false;
  }
  const OldVersionTargets targets = oldVersionTargets(oldPath);
  for (const QString& target : {targets.formFile, targets.projectFile}) {
    if (sameFile(target, oldPath)) {
      dialogs.message(QStringLiteral("The old project ") + oldPath +
                          QStringLiteral(" has the name of the file its conversion writes; it is left as it is."),
                      Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
      return false;
    }
    if (!mayReplace(target)) return false;
  }
  const QByteArray formBytes = cp1252::encode(convertOldVersionText(cp1252::decode(*bytes)));
  const QByteArray projectBytes = cp1252::encode(oldVersionProjectText(paths::fileName(targets.formFile)));
  if (!writeWhole(targets.formFile, formBytes, &error) || !writeWhole(targets.projectFile, projectBytes, &error)) {
    dialogs.message(error, Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
    return false;
  }
  return openProjectFile(targets.projectFile);
}

void mnuOpenOldVersion_Click() {
  if (!askToSaveProject()) return;
  const auto path =
      Dialogs::instance().openFile(QString(), LeerIni(QStringLiteral("Paths"), QStringLiteral("OpenDlg")), kOldFilter);
  if (!path || path->isEmpty()) return;
  ConvertOldVersion(*path);
}
