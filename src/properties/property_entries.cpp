/*
 * Reads property-list entries, each a name followed by a marker character that tells how the grid
 * edits the property. charOf maps a marker code to its character. findMarker tries the markers in
 * a fixed order, and both the name length and the property kind come from its first hit.
 */
#include "properties/property_entries.h"

#include <array>

#include "platform/cp1252.h"
#include "project/data_files.h"

namespace marker {
QChar charOf(int code) {
  if (code == Choice) return cp1252::charOf(0x9E);
  // The codes TrueFalse through Folder map onto consecutive characters, counted from 0x97 by their
  // distance from TrueFalse.
  if (code >= TrueFalse && code <= Folder) return cp1252::charOf(static_cast<unsigned char>(code - TrueFalse + 0x97));
  if (code == Items) return cp1252::charOf(0x9F);
  if (code == AnyFile) return cp1252::charOf(0xA1);
  if (code == HtmlFile) return cp1252::charOf(0xA2);
  return QChar();
}
}  // namespace marker

namespace {
constexpr std::array<int, 11> kSearchOrder = {marker::Choice,   marker::TrueFalse, marker::Bitmap,
                                              marker::Icon,     marker::Font,      marker::Color,
                                              marker::ColorNoStart, marker::Folder, marker::Items,
                                              marker::AnyFile,  marker::HtmlFile};

struct Found {
  int length = 0;
  int code = 0;
};

Found findMarker(const QString& entry) {
  for (int code : kSearchOrder) {
    const qsizetype p = entry.indexOf(marker::charOf(code));
    // Requiring p > 0 ignores a marker in first place, so a name needs at least one character. The
    // search order, not the position, decides which marker wins.
    if (p > 0) return {int(p), code};
  }
  return {};
}
}  // namespace

int LargoNombre(const QString& entry) { return findMarker(entry).length; }
int TipoPropiedad(const QString& entry) { return findMarker(entry).code; }

QString entryName(const QString& entry) {
  const int n = LargoNombre(entry);
  return n < 1 ? entry : entry.left(n);
}

QStringList splitEntries(const QString& listText) {
  QStringList out = listText.split(datamarks::LineMark);
  // Empty pieces left by doubled or trailing LineMarks are dropped.
  out.removeAll(QString());
  return out;
}

std::optional<QStringList> kindEntries(const QString& kind) {
  // nullopt means the data files have no list for that kind, which differs from an empty list.
  const auto text = dataFiles().PropLists.get(kind.toUpper());
  if (!text) return std::nullopt;
  return splitEntries(*text);
}

QString choiceName(const QString& kindKey, const QString& property, int value) {
  // A negative value gives an empty name.
  return value >= 0 ? propertyChoices(kindKey, property).value(value) : QString();
}

QString NombreCursor(int value) { return choiceName(QStringLiteral("FORM"), QStringLiteral("cursor"), value); }
QString NombreAlignmentPopup(int value) {
  return choiceName(QStringLiteral("POPUPMENU"), QStringLiteral("alignment"), value);
}
QString NombreBorderStyle(const QString& kind, int value) {
  return choiceName(kind, QStringLiteral("borderstyle"), value);
}
