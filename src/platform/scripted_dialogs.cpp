/*
 * Each dialog call appends a Call record, then takes the next queued answer from the front. An
 * invalid or missing answer yields nullopt, or a default Answer for message, so a test never
 * blocks. Tests read calls and messages to check what was asked and in which order.
 */
#include "platform/scripted_dialogs.h"

// An empty queue gives the same invalid QVariant as a pushed cancel, so running out of answers
// reads as a cancel.
QVariant ScriptedDialogs::take() { return answers_.isEmpty() ? QVariant() : answers_.takeFirst(); }

// Collects only the texts of message calls, in the order they were made.
QStringList ScriptedDialogs::messages() const {
  QStringList out;
  for (const Call& c : calls)
    if (c.kind == QLatin1String("message")) out << c.text;
  return out;
}

Dialogs::Answer ScriptedDialogs::message(const QString& text, Buttons buttons, Icon, const QString&) {
  // The call is recorded before the answer is taken, so it is logged even with no answer queued.
  // The icon and title are not kept.
  calls.append({QStringLiteral("message"), text, {}, buttons});
  const QVariant a = take();
  // With no answer, an Ok-only box gives Ok and any other buttons give Cancel.
  if (!a.isValid()) return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  return static_cast<Answer>(a.toInt());
}

std::optional<QString> ScriptedDialogs::openFile(const QString& title, const QString& initialPath, const QString& filter) {
  // extra joins the initial path and the filter with "|", e.g. "forms|*.frm".
  calls.append({QStringLiteral("openFile"), title, initialPath + QLatin1Char('|') + filter});
  const QVariant a = take();
  if (!a.isValid()) return std::nullopt;
  return a.toString();
}

std::optional<QString> ScriptedDialogs::saveFile(const QString& title, const QString& initialPath, const QString& filter) {
  calls.append({QStringLiteral("saveFile"), title, initialPath + QLatin1Char('|') + filter});
  const QVariant a = take();
  if (!a.isValid()) return std::nullopt;
  return a.toString();
}

std::optional<QColor> ScriptedDialogs::color(const QColor& initial) {
  // The colour is recorded by its name, e.g. "#ff0000".
  calls.append({QStringLiteral("color"), initial.name(), {}});
  const QVariant a = take();
  if (!a.isValid()) return std::nullopt;
  return a.value<QColor>();
}

std::optional<QFont> ScriptedDialogs::font(const QFont& initial) {
  calls.append({QStringLiteral("font"), initial.family(), {}});
  const QVariant a = take();
  if (!a.isValid()) return std::nullopt;
  return a.value<QFont>();
}

std::optional<QString> ScriptedDialogs::folder(const QString& title, const QString& initialFolder) {
  calls.append({QStringLiteral("folder"), title, initialFolder});
  const QVariant a = take();
  if (!a.isValid()) return std::nullopt;
  return a.toString();
}
