#include "project/reserved_names.h"

#include <QRegularExpression>

#include "project/data_files.h"

bool programObjectName(const QString& name) {
  if (name.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) return true;
  static const QLatin1StringView kMenuBar("MenuBar");
  if (!name.startsWith(kMenuBar, Qt::CaseInsensitive)) return false;
  for (QChar c : QStringView(name).mid(kMenuBar.size()))
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

namespace {
// Names the generated program gives its own objects, resources, variables and procedures,
// whatever their number: the shared font, the menu bars, the web pages' loop variables,
// the icons and pictures of $Resource, and the transparent frames' openers.
bool generatorName(const QString& name) {
  static const QRegularExpression own(
      QRegularExpression::anchoredPattern(
          QStringLiteral("i|xpFl|axp|Default_Icon|TrnspAbrFrm[0-9]*|Form[0-9]+_Icon|Frm[0-9]+(Btn|Image)[0-9]+_Bmp")),
      QRegularExpression::CaseInsensitiveOption);
  return programObjectName(name) || own.match(name).hasMatch();
}
}  // namespace

QString reservedNameOwner(const QString& name) {
  if (name.isEmpty()) return {};
  const auto word = dataFiles().ReservedWords.constFind(name.toCaseFolded());
  if (word != dataFiles().ReservedWords.constEnd()) return *word;
  if (generatorName(name)) return QStringLiteral("by the generated program");
  return {};
}

bool isObjectName(const QString& name, bool element) {
  // Anchored on the whole text: "$" alone would also match before a final line feed.
  static const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*(?:\\(([0-9]+)\\))?")));
  const QRegularExpressionMatch match = pattern.match(name);
  if (!match.hasMatch()) return false;
  if (!match.hasCaptured(1)) return true;
  // The generated program dimensions the array up to its largest subscript.
  bool ok = false;
  const int subscript = match.capturedView(1).toInt(&ok);
  return element && ok && subscript <= kMaxSubscript;
}
