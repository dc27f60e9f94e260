#pragma once
#include <QList>
#include <QStringList>
#include <QVariant>

#include "platform/dialogs.h"

// Dialogs that answer from a script and record what was asked; for tests. A call with
// no scripted answer is recorded and answered with Cancel (or nullopt), never blocks.
class ScriptedDialogs : public Dialogs {
 public:
  struct Call {
    QString kind;   // "message", "openFile", "saveFile", "color", "font", "folder"
    QString text;   // the message text or the dialog title
    QString extra;  // the initial path or the filter
    Buttons buttons = Buttons::Ok;
  };

  // Answers are taken in order; a QVariant holding Answer, QString, QColor or QFont;
  // an invalid QVariant means "cancelled".
  void push(QVariant answer) { answers_.append(std::move(answer)); }
  void pushAnswer(Answer a) { answers_.append(QVariant::fromValue(static_cast<int>(a))); }
  void pushCancel() { answers_.append(QVariant()); }

  QList<Call> calls;
  QStringList messages() const;
  int pendingAnswers() const { return static_cast<int>(answers_.size()); }

  Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
  std::optional<QString> openFile(const QString& title, const QString& initialPath, const QString& filter) override;
  std::optional<QString> saveFile(const QString& title, const QString& initialPath, const QString& filter) override;
  std::optional<QColor> color(const QColor& initial) override;
  std::optional<QFont> font(const QFont& initial) override;
  std::optional<QString> folder(const QString& title, const QString& initialFolder) override;

 private:
  QVariant take();
  QList<QVariant> answers_;
};
