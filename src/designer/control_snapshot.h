#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

#include "project/control_kinds.h"
#include "project/menu_store.h"
#include "project/project_records.h"

class DesignControl;

// What Copy keeps of a control: its kind, where it was, its look and its records, by
// value. Nothing in it points at the control, so a paste after the original was changed
// or deleted builds what was copied.
struct ControlSnapshot {
  ControlKind kind = ControlKind::Button;
  int index = 0;
  QString selectionKey;
  // The proxy's live properties by name, in the order they are set again.
  QList<std::pair<QString, QVariant>> properties;
  // The records of its kind that it had (only the one of its kind is used).
  ControlRec record;
  HtmlViewerRec htmlViewer;
  PopupMenuProps popupMenu;
  PopupMenuData popupItems;
};

// The snapshot of a control of form N (its records are read from that form).
ControlSnapshot takeSnapshot(const DesignControl& control, int formNumber);

// A paste builds these kinds only: a socket and the transparent frame are not pasted.
bool isPastable(ControlKind kind);
// The user-name prefix of a pasted control: the creation prefix, but for three kinds
// whose whole kind word is used.
QString pastePrefix(ControlKind kind);
// The record fields a paste takes over, written into record n of form N (the record
// already holds the defaults of a new control).
void writeCopiedRecord(const ControlSnapshot& snapshot, FormRec& rec, int n);
// The proxy properties of the snapshot set on a new control.
void applyProperties(const ControlSnapshot& snapshot, DesignControl& control);
// The stored picture path a pasted control shows: a button's or an image's own; empty
// for the kinds that have no picture.
QString pictureOf(const ControlSnapshot& snapshot);
