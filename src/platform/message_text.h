#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <limits>

// How a message puts what it tells into words: values quoted so that nothing in them hides,
// and lists that stay short enough for a message box. Apart from the dialogs, so that a
// reader of files can word its notes without a window.

// How many lines a message lists before it counts the rest, so a long list still leaves
// the box's buttons on the screen.
inline constexpr qsizetype kListedLinesShown = 20;

// The lines of a message gathered one by one, each in its place by an order (a line's
// number in a file, say), those of one order in the order added. The first `shown` are
// kept, each on one line (shownValue: a name or path quoted from a file can neither split
// its line nor hide part of itself), and the others only counted, so a list of millions
// costs what its shown lines do. A line added as always shown is kept besides those.
class ListedLines {
 public:
  struct Line {
    qsizetype order = 0;
    QString text;  // as shown
    bool alwaysShown = false;
  };
  // The order of a line added after every other.
  static constexpr qsizetype kLast = std::numeric_limits<qsizetype>::max();

  explicit ListedLines(qsizetype shown = kListedLinesShown) : shown_(shown) {}
  void add(const QString& line) { add(kLast, line); }
  void add(qsizetype order, const QString& line, bool alwaysShown = false);
  // Lines counted past those kept, without their texts.
  void addUnlisted(qsizetype count) { unlisted_ += count; }
  // Every line of `other`, each after `prefix`, at the end and in its order.
  void addAll(const ListedLines& other, const QString& prefix = {});

  const QList<Line>& kept() const { return kept_; }
  QStringList lines() const;
  qsizetype unlisted() const { return unlisted_; }
  qsizetype size() const { return kept_.size() + unlisted_; }
  bool isEmpty() const { return size() == 0; }
  // The kept lines one a line (CR LF), then "... and N more." for the ones counted.
  QString text() const;

 private:
  qsizetype shown_;
  qsizetype listed_ = 0;  // kept lines not always shown
  QList<Line> kept_;
  qsizetype unlisted_ = 0;
};

// `lines` one a line (CR LF) for a message, at most `shown` of them and the rest counted.
QString listedLines(const QStringList& lines, qsizetype shown = kListedLinesShown);

// A character as a message shows it alone: itself when it can be seen, else its code
// ("U+00A0"), for a blank, a control or format character, or a mark that would sit on
// whatever stands before it.
QString shownCharacter(char32_t c);
// Such characters joined by ", ".
QString shownCharacters(const QList<char32_t>& characters);
// A value as a message quotes it: a character that cannot be seen, or could pass for a
// plain blank (a line break, a tab, a no-break space, a zero-width one), is written as its
// code, "<U+000A>", so what is wrong with a refused value shows.
QString shownValue(const QString& value);
// A path as a message quotes it: in the system's separators, and shown as shownValue shows
// a value, so that a line break in a file's name cannot split the message.
QString shownPath(const QString& path);

// What of `text` the files' code page cannot hold, worded to follow "holds":
// "characters outside Windows-1252 (Д, ж)"; empty when it holds it all.
QString outsideWindows1252(const QString& text);
