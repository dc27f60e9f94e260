#pragma once
#include <QList>
#include <QPointer>

#include "project/control_kinds.h"

class DesignControl;
class DesignWindow;
class QWidget;

// The controls of one kind on a design window. Element 0 is a hidden template that is
// never shown or moved; loading element n makes a hidden copy of the template's size,
// font and colours. Indexes are kept for life; unloading leaves a hole. The template is
// made when it is first asked for: a form has an array of every kind and most kinds
// never hold a control, and until then a control takes the size the template would have
// and the font and colours it would pass on, those of the surface.
class DesignArray {
 public:
  DesignArray(ControlKind kind, DesignWindow* window, QWidget* surface);

  ControlKind kind() const { return kind_; }
  // The highest loaded index (0 when only the template is loaded).
  int ubound() const;
  // Element n, nullptr when not loaded.
  DesignControl* at(int index) const;
  DesignControl* templ() const;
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
  // Element 0 is null until the template is made.
  mutable QList<QPointer<DesignControl>> items_;
  mutable bool templateMade_ = false;
};
