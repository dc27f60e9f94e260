#pragma once
#include <QList>
#include <QPointer>

#include "project/control_kinds.h"

class DesignControl;
class DesignWindow;
class QWidget;

// The controls of one kind on a design window. Element 0 is a hidden template that is
// never shown or moved; loading element n makes a hidden copy of the template's size,
// font and colours. Indexes are kept for life; unloading leaves a hole.
class DesignArray {
 public:
  DesignArray(ControlKind kind, DesignWindow* window, QWidget* surface);

  ControlKind kind() const { return kind_; }
  // The highest loaded index (0 when only the template is loaded).
  int ubound() const;
  // Element n, nullptr when not loaded.
  DesignControl* at(int index) const;
  DesignControl* templ() const { return at(0); }
  // Loads element n (1..32767) as a hidden copy of the template; nullptr when n is out of
  // range or already loaded.
  DesignControl* load(int index);
  // Removes element n (not the template).
  bool unload(int index);
  // Loaded elements 1..ubound in index order.
  QList<DesignControl*> elements() const;

 private:
  ControlKind kind_;
  DesignWindow* window_;
  QWidget* surface_;
  QList<QPointer<DesignControl>> items_;
};
