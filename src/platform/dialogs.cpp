/*
 * Holds the process-wide Dialogs service and its Qt implementation. instance() creates the Qt one
 * on first use unless install() already put another in place. Each QtDialogs call opens its dialog
 * over ownerWindow() and turns Qt's way of reporting a cancel (an empty string, an invalid color,
 * ok left false) into nullopt. toQtFilter translates the program's pipe-separated filter text into
 * Qt's form for the two file dialogs.
 */
#include "platform/dialogs.h"

#include <QRegularExpression>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

namespace {
std::unique_ptr<Dialogs> gDialogs;
QPointer<QWidget> gParent;

QString titleOr(const QString& title) { return title.isEmpty() ? QStringLiteral("Tarvelle") : title; }
}  // namespace

Dialogs& Dialogs::instance() {
  // Lazy, so a test that installs its own service before the first call never creates the Qt one;
  // installing nullptr makes the next call create it again.
  if (!gDialogs) gDialogs = std::make_unique<QtDialogs>();
  return *gDialogs;
}

void Dialogs::install(std::unique_ptr<Dialogs> dialogs) { gDialogs = std::move(dialogs); }
void Dialogs::setParentWindow(QWidget* parent) { gParent = parent; }

QWidget* Dialogs::ownerWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  // gParent is a QPointer, so a parent window that has been destroyed gives nullptr here instead
  // of a dangling pointer.
  return gParent;
}

QString Dialogs::toQtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  // Parts come in description and pattern pairs, and a trailing description without patterns is
  // dropped. Example: "Form (*.ftq)|*.ftq|All|*.*" gives "Form (*.ftq)" and, off Windows, "All
  // (*)", joined as "Form (*.ftq);;All (*)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
#ifndef Q_OS_WIN
    // "*.*" means every file on Windows; elsewhere it would hide the files without a dot.
    for (QString& p : patterns)
      if (p.trimmed() == QLatin1String("*.*")) p = QStringLiteral("*");
#endif
    // Qt takes the patterns from the last parentheses of the text, which it also shows:
    // a description that already names its patterns ("Form (*.ftq)") keeps one copy.
    // Words in parentheses ("(Old Version)") are part of the description.
    static const QRegularExpression namedPatterns(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    QString description = parts[i];
    // The pattern also removes the blanks around the group, so the rebuilt text has exactly one
    // space before its parentheses.
    description.remove(namedPatterns);
    out << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out.join(QStringLiteral(";;"));
}

std::unique_ptr<QMessageBox> QtDialogs::messageBox(const QString& text, Buttons buttons, Icon icon,
                                                   const QString& title) {
  QMessageBox::StandardButtons std;
  switch (buttons) {
    case Buttons::Ok: std = QMessageBox::Ok; break;
    case Buttons::OkCancel: std = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: std = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: std = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
  }
  QMessageBox::Icon qicon = QMessageBox::NoIcon;
  switch (icon) {
    case Icon::None: break;
    case Icon::Information: qicon = QMessageBox::Information; break;
    case Icon::Question: qicon = QMessageBox::Question; break;
    case Icon::Warning: qicon = QMessageBox::Warning; break;
    case Icon::Critical: qicon = QMessageBox::Critical; break;
  }
  // The owner is looked up when the box is built, not when it is shown.
  auto box = std::make_unique<QMessageBox>(qicon, titleOr(title), text, std, ownerWindow());
  box->setTextFormat(Qt::PlainText);
  return box;
}

Dialogs::Answer QtDialogs::message(const QString& text, Buttons buttons, Icon icon, const QString& title) {
  // exec runs the box modally; any result other than Ok, Yes or No, Cancel included, is reported
  // as Cancel.
  switch (messageBox(text, buttons, icon, title)->exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

std::optional<QString> QtDialogs::openFile(const QString& title, const QString& initialPath, const QString& filter) {
  const QString f = QFileDialog::getOpenFileName(ownerWindow(), titleOr(title), initialPath, toQtFilter(filter));
  // An empty name is how the Qt dialog reports a cancel.
  if (f.isEmpty()) return std::nullopt;
  return f;
}

std::optional<QString> QtDialogs::saveFile(const QString& title, const QString& initialPath, const QString& filter) {
  // The program asks its own "Replace it?" question.
  const QString f = QFileDialog::getSaveFileName(ownerWindow(), titleOr(title), initialPath, toQtFilter(filter), nullptr,
                                                 QFileDialog::DontConfirmOverwrite);
  if (f.isEmpty()) return std::nullopt;
  return f;
}

std::optional<QColor> QtDialogs::color(const QColor& initial) {
  const QColor c = QColorDialog::getColor(initial, ownerWindow());
  // QColorDialog returns an invalid color when the user cancels.
  if (!c.isValid()) return std::nullopt;
  return c;
}

std::optional<QFont> QtDialogs::font(const QFont& initial) {
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, initial, ownerWindow());
  // Only ok tells a cancel apart, since getFont returns a font either way.
  if (!ok) return std::nullopt;
  return f;
}

std::optional<QString> QtDialogs::folder(const QString& title, const QString& initialFolder) {
  const QString d = QFileDialog::getExistingDirectory(ownerWindow(), titleOr(title), initialFolder);
  if (d.isEmpty()) return std::nullopt;
  return d;
}
