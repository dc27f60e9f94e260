/*
 * Holds one process-wide test in a function-local static; unsavedPart forwards to it, and while
 * none is installed every text is kept.
 */
#include "project/saved_text.h"

namespace {
SavedTextTest& installed() {
  static SavedTextTest test;
  return test;
}
}  // namespace

void setSavedTextTest(SavedTextTest test) { installed() = std::move(test); }

QString unsavedPart(const SavedValue& value, const QString& text) {
  return installed() ? installed()(value, text) : QString();
}

QString unsavedTextMessage(const QString& what, const QString& part) {
  return what + QStringLiteral(" cannot be kept as typed: it holds ") + part + QLatin1Char('.');
}
