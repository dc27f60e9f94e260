#include "designer/clipboard_commands.h"

#include "designer/design_window.h"
#include "platform/dialogs.h"

namespace {
constexpr qint16 kCtrl = 2;
constexpr qint16 kKeyC = 67, kKeyV = 86, kKeyX = 88, kKeyDelete = 46;

ClipboardBackend gDefault;
ClipboardBackend* gBackend = nullptr;

// Copy, cut and paste need unlocked controls.
bool unlocked(DesignWindow& window) {
  if (window.m_bDesignMode) return true;
  Dialogs::instance().message(QStringLiteral("Need to Unblock controls before copy/cut/paste"));
  return false;
}
}  // namespace

// The clipboard itself (what is copied, deleted and pasted) comes with the control
// clipboard; until then the keys are routed here and do nothing.
void ClipboardBackend::copy(DesignWindow&) {}
void ClipboardBackend::remove(DesignWindow&) {}
void ClipboardBackend::paste(DesignWindow&) {}

void ClipboardBackend::install(ClipboardBackend* backend) { gBackend = backend; }
ClipboardBackend& ClipboardBackend::installed() { return gBackend ? *gBackend : gDefault; }

void PasteObject(DesignWindow& window, qint16& index, qint16& shift) {
  if (index != kKeyV || shift != kCtrl || !unlocked(window)) return;
  ClipboardBackend::installed().paste(window);
}

void DeletObject(DesignWindow& window, qint16& index, qint16& shift) {
  if (index != kKeyX || shift != kCtrl || !unlocked(window)) return;
  // Cut keeps what it removes.
  ClipboardBackend::installed().copy(window);
  CutObject(window, kKeyDelete);
}

void CopyObject(DesignWindow& window, qint16& index, qint16& shift) {
  if (index != kKeyC || shift != kCtrl || !unlocked(window)) return;
  ClipboardBackend::installed().copy(window);
}

void CutObject(DesignWindow& window, qint16 index) {
  if (index != kKeyDelete) return;
  ClipboardBackend::installed().remove(window);
}

void routeClipboardKeys(DesignWindow& window, qint16 keyCode, qint16 shift) {
  PasteObject(window, keyCode, shift);
  DeletObject(window, keyCode, shift);
  CopyObject(window, keyCode, shift);
  CutObject(window, keyCode);
}

void routeTransparentFrameKeys(DesignWindow& window, qint16 keyCode, qint16 shift) {
  DeletObject(window, keyCode, shift);
  CutObject(window, keyCode);
}
