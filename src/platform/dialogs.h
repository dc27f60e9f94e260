#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

// Every message box and common dialog goes through this service, so tests can script
// the answers and nothing modal ever opens in a test.
class Dialogs {
 public:
  enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
  enum class Icon { None, Information, Question, Warning, Critical };
  enum class Answer { Ok, Cancel, Yes, No };

  virtual ~Dialogs() = default;

  // `title` empty: the application title "Tarvelle".
  virtual Answer message(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                         const QString& title = {}) = 0;
  // Filters in the "Description|*.ext|Other|*.a;*.b" form. nullopt: cancelled.
  virtual std::optional<QString> openFile(const QString& title, const QString& initialPath,
                                          const QString& filter) = 0;
  virtual std::optional<QString> saveFile(const QString& title, const QString& initialPath,
                                          const QString& filter) = 0;
  virtual std::optional<QColor> color(const QColor& initial) = 0;
  virtual std::optional<QFont> font(const QFont& initial) = 0;
  virtual std::optional<QString> folder(const QString& title, const QString& initialFolder) = 0;

  static Dialogs& instance();
  // Takes ownership; nullptr restores the Qt implementation.
  static void install(std::unique_ptr<Dialogs> dialogs);
  // The parent of the dialogs the Qt implementation opens.
  static void setParentWindow(QWidget* parent);
  // The window a dialog opens over: the active one when there is one (a modeless editor,
  // say), so that closing the dialog hands the keyboard back to it; else the parent window.
  static QWidget* ownerWindow();

  // "Icon Files|*.ico" -> "Icon Files (*.ico)" entries joined by ";;"; "*.*" is "*"
  // on hosts where file names need no extension.
  static QString toQtFilter(const QString& filter);
};

// How many lines a message lists before it counts the rest, so a long list still leaves
// the box's buttons on the screen.
inline constexpr qsizetype kListedLinesShown = 20;

// `lines` one a line (CR LF) for a message, at most `shown` of them and the rest counted.
QString listedLines(const QStringList& lines, qsizetype shown = kListedLinesShown);

// The lines of a message gathered one by one: the first `shown` are kept, each on one line
// (shownValue: a name or path quoted from a file can neither split its line nor hide part
// of itself), and the others only counted, so a list of millions costs what its shown lines do.
class ListedLines {
 public:
  explicit ListedLines(qsizetype shown = kListedLinesShown) : shown_(shown) {}
  void add(const QString& line);
  // Lines counted past those kept, without their texts.
  void addUnlisted(qsizetype count) { unlisted_ += count; }
  bool isEmpty() const { return lines_.isEmpty() && unlisted_ == 0; }
  // The kept lines one a line (CR LF), then "... and N more." for the ones counted.
  QString text() const;

 private:
  qsizetype shown_;
  QStringList lines_;
  qsizetype unlisted_ = 0;
};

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

// The desktop implementation.
class QMessageBox;
class QtDialogs : public Dialogs {
 public:
  // The box `message` shows. Its text is shown as the characters it holds: a message
  // often quotes what the user typed, which may look like markup.
  static std::unique_ptr<QMessageBox> messageBox(const QString& text, Buttons buttons, Icon icon,
                                                 const QString& title);
  Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
  std::optional<QString> openFile(const QString& title, const QString& initialPath, const QString& filter) override;
  std::optional<QString> saveFile(const QString& title, const QString& initialPath, const QString& filter) override;
  std::optional<QColor> color(const QColor& initial) override;
  std::optional<QFont> font(const QFont& initial) override;
  std::optional<QString> folder(const QString& title, const QString& initialFolder) override;
};
