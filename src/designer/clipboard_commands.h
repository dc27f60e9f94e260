#pragma once
#include <QtGlobal>

class DesignWindow;

// The four key commands of a design window's control clipboard. Each acts only on its
// own key and returns at once on any other:
//   PasteObject  Ctrl+V (86, shift 2)   CopyObject Ctrl+C (67, shift 2)
//   DeletObject  Ctrl+X (88, shift 2): copy, then delete   CutObject Delete (46)
// While the window's controls are locked, Ctrl+V/X/C show a message instead.
void PasteObject(DesignWindow& window, qint16& index, qint16& shift);
void DeletObject(DesignWindow& window, qint16& index, qint16& shift);
void CopyObject(DesignWindow& window, qint16& index, qint16& shift);
void CutObject(DesignWindow& window, qint16 index);

// The key routing of the design surface: paste, cut, copy, delete, in that order.
void routeClipboardKeys(DesignWindow& window, qint16 keyCode, qint16 shift);
// The transparent frame's keys: cut and delete only.
void routeTransparentFrameKeys(DesignWindow& window, qint16 keyCode, qint16 shift);

// The work behind the keys, on the control the window's handles stand around. The default
// is the design window's own clipboard; tests of the key routing replace it.
class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  // Takes a snapshot of the control into the window's clipboard (none: the clipboard
  // empties).
  virtual void copy(DesignWindow& window);
  // Deletes the control: its proxy, its code, its procedures-bar button and its entry in
  // the object selector go; the form becomes the selection.
  virtual void remove(DesignWindow& window);
  // Builds a new control of the copied kind from the window's clipboard at the top-left
  // corner, with the next free index, a fresh user name and record, no code, and selects it.
  virtual void paste(DesignWindow& window);

  // Not owned; nullptr restores the default.
  static void install(ClipboardBackend* backend);
  static ClipboardBackend& installed();
};
