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
