/*
 * Turns values, characters and line lists into message text. shownValue, shownCharacter and
 * shownPath write invisible or confusable characters as U+ codes. ListedLines keeps at most shown
 * ordinary lines, sorted by their order, and only counts the rest; always-shown lines are kept on
 * top of that limit.
 */
#include "platform/message_text.h"

#include <QDir>
#include <algorithm>

#include "platform/cp1252.h"

namespace {
bool seen(char32_t c) { return QChar::isPrint(c) && !QChar::isSpace(c); }

// A mark would sit on whatever stands before it in the message.
bool isMark(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

// At least four hex digits, made upper case: a line feed gives "U+000A".
QString codeOf(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }
}  // namespace

void ListedLines::add(qsizetype order, const QString& line, bool alwaysShown) {
  // upper_bound puts the line after every kept line of the same order, so lines of equal order
  // stay in the order they were added.
  const auto at = std::upper_bound(kept_.cbegin(), kept_.cend(), order,
                                   [](qsizetype o, const Line& l) { return o < l.order; });
  const qsizetype index = at - kept_.cbegin();
  // When the limit is reached, one line is counted either way: the newcomer replaces the last
  // listed line only when it sorts before it, and that line becomes the counted one. With shown 0,
  // every ordinary line is only counted.
  if (!alwaysShown && listed_ == shown_) {
    // Full: the line takes the place of the last listed one when it stands before it.
    const auto last = std::find_if(kept_.crbegin(), kept_.crend(), [](const Line& l) { return !l.alwaysShown; });
    ++unlisted_;
    // kept_.crend() - last - 1 is the forward index of the last listed line.
    if (last == kept_.crend() || index > kept_.crend() - last - 1) return;
    kept_.removeAt(kept_.crend() - last - 1);
    --listed_;
  }
  kept_.insert(index, Line{order, shownValue(line), alwaysShown});
  if (!alwaysShown) ++listed_;
}

void ListedLines::addAll(const ListedLines& other, const QString& prefix) {
  // The lines are re-added at kLast, so they follow everything already here in their own order and
  // fall under this list's limit.
  for (const Line& l : other.kept_) add(kLast, prefix + l.text, l.alwaysShown);
  addUnlisted(other.unlisted_);
}

QStringList ListedLines::lines() const {
  QStringList out;
  out.reserve(kept_.size());
  for (const Line& l : kept_) out << l.text;
  return out;
}

QString ListedLines::text() const {
  QString text = lines().join(QStringLiteral("\r\n"));
  if (unlisted_ == 0) return text;
  if (!text.isEmpty()) text += QStringLiteral("\r\n");
  // Example: 25 lines with the default of 20 give 20 lines, then "... and 5 more.".
  return text + QStringLiteral("... and ") + QString::number(unlisted_) + QStringLiteral(" more.");
}

QString listedLines(const QStringList& lines, qsizetype shown) {
  ListedLines listed(shown);
  for (const QString& line : lines) listed.add(line);
  return listed.text();
}

QString shownCharacter(char32_t c) { return seen(c) && !isMark(c) ? QString::fromUcs4(&c, 1) : codeOf(c); }

QString shownCharacters(const QList<char32_t>& characters) {
  QStringList shown;
  for (const char32_t c : characters) shown << shownCharacter(c);
  return shown.join(QStringLiteral(", "));
}

QString shownValue(const QString& value) {
  QString shown;
  for (const char32_t c : value.toUcs4())
    shown += c == U' ' || seen(c) ? QString::fromUcs4(&c, 1) : QLatin1Char('<') + codeOf(c) + QLatin1Char('>');
  return shown;
}

QString shownPath(const QString& path) { return shownValue(QDir::toNativeSeparators(path)); }

QString outsideWindows1252(const QString& text) {
  const QList<char32_t> lacking = cp1252::lacking(text);
  if (lacking.isEmpty()) return {};
  return QStringLiteral("characters outside Windows-1252 (") + shownCharacters(lacking) + QLatin1Char(')');
}
