#pragma once
#include <QString>
#include <functional>

// What the grid asks of windows it does not own. The main window fills these in; a hook
// left empty does nothing, so the grid also works on its own (tests).
struct GridHooks {
  // A form was renamed: its forms-list entry (name, " (", file name, ")") is now `entry`.
  std::function<void(int formNumber, const QString& entry)> formListEntryChanged;
  // The caption of form N's procedures bar.
  std::function<void(int formNumber, const QString& caption)> setProceduresCaption;
  // The object of form N with that event key ("Form" for the form itself) is now called
  // `name`: its procedures-bar button and an open code window follow.
  std::function<void(int formNumber, const QString& eventKey, const QString& name)> objectRenamed;
  // Shows the popup-menu editor on the design window's selection.
  std::function<void()> showPopupMenuEditor;
};

GridHooks& gridHooks();
void resetGridHooks();
