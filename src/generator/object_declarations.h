#pragma once
#include <QHash>
#include <QString>

#include "project/control_kinds.h"

class DesignWindow;
struct FormRec;
struct FormWalk;
struct Generation;

// The declaration block of form i (its form, popup menus and items, controls and menu
// bar), an empty line, then its resource lines.
void DeclararObjetos(Generation& g, const FormWalk& walk);

// The picture resources of one kind on one form: each picture file (compared without
// regard to case) belongs to the lowest-index placed control that shows it.
class PictureResources {
 public:
  PictureResources(const DesignWindow& window, const FormRec& rec, ControlKind kind);
  // The index whose resource control `index` uses; 0 when it shows no picture.
  int owner(int index) const;
  // Whether `index` is the control that declares the resource of its file.
  bool declares(int index) const { return index > 0 && owner(index) == index; }

 private:
  const FormRec& rec_;
  ControlKind kind_;
  QHash<QString, int> first_;
};

// The picture file of a button or an image record; empty for "(None)" or no record.
QString pictureFile(const FormRec& rec, ControlKind kind, int index);
