#pragma once
#include <QPointer>
#include <QString>
#include <optional>

#include "project/control_kinds.h"
#include "project/project_records.h"

class DesignControl;
class DesignWindow;

// The object whose properties the grid shows: a form or one of its controls, taken from
// the design window's selection when it is shown. Everything the grid reads or applies
// goes to this object, whatever the design window selects later.
struct ShownObject {
  QPointer<DesignWindow> window;
  int form = 0;                      // form number
  QString kind;                      // "Form", "Button", "Image", "PopupMenu" ...
  std::optional<ControlKind> controlKind;  // nullopt for the form
  int index = 0;                     // index in the kind's design array
  QString selectionKey;              // "Form", "Button3", "TransparentFrame" ...
  QPointer<DesignControl> control;   // null for the form

  bool isForm() const { return !controlKind.has_value(); }
  bool isKind(ControlKind k) const { return controlKind == k; }
  bool sameObject(const ShownObject& other) const;
  // The window, the form's record and (for a control) the proxy still exist; an object
  // that has gone takes no edits, so no record of a deleted control is written.
  bool exists() const;

  // Records; nullptr when the form or the element does not exist.
  FormRec* formRec() const;
  ControlRec* controlRec(ControlKind listKind) const;
  PopupMenuProps* popupRec() const;
  WinSockRec* winSockRec() const;
  HtmlViewerRec* htmlRec() const;
  TransparentFrameRec* frameRec() const;
};

// The grid's kind name of a key or kind text: digits removed, a design array name turned
// into its kind name ("Images3" -> "Image", "PopUpMnu2" -> "PopupMenu").
QString gridKindName(const QString& keyOrKind);

// The object that the design window has selected now, shown under `kind`.
ShownObject selectedObject(DesignWindow* window, const QString& kind);
