/*
 * Keeps at most one code window, one declarations window and one objects examiner, each in a
 * QPointer that Qt nulls when the window is deleted. The first request creates a window and later
 * ones reuse it. The code and declarations windows also clear their pointer on their unloaded
 * signal. The show functions reparent a window to its owner and bring it forward, centring it the
 * first time. keepOwnedWindows hands windows on before their owner closes, and unloadNow deletes
 * at once.
 */
#include "code/code_windows.h"

#include <QLineEdit>
#include <QScreen>
#include <QPointer>

#include "code/code_editor.h"
#include "code/code_window.h"
#include "code/declarations_window.h"
#include "code/editor_language.h"
#include "code/objects_examiner.h"
#include "code/window_parts.h"
#include "designer/design_window.h"
#include "project/project_state.h"

namespace {
QPointer<CodeWindow> gCode;
QPointer<DeclarationsWindow> gDeclarations;
QPointer<ObjectsExaminer> gExaminer;

// The top-level window the design form being edited sits in (the main window).
QWidget* designOwner() {
  // With no active design form the code window is created with no owner.
  DesignWindow* w = project().FormActivo.data();
  return w ? w->window() : nullptr;
}

void bringForward(QWidget* w) {
  // A window shown for the first time opens over the middle of its owner.
  if (!w->isVisible() && !w->testAttribute(Qt::WA_Moved)) {
    const QWidget* owner = w->parentWidget();
    const QRect area = owner ? owner->frameGeometry() : w->screen()->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
  }
  w->show();
  w->raise();
  w->activateWindow();
}

// A window shown for `owner`: owned by it (kept above it), or free.
void setOwner(QWidget* w, QWidget* owner) {
  // Qt hides a widget on setParent, so the call is made only when the owner actually changes.
  if (w->parentWidget() != owner) w->setParent(owner, ownedWindowFlags());
}

CodeWindow* loadCodeWindow() {
  if (!gCode) {
    gCode = new CodeWindow(designOwner());
    // Clearing the pointer on unloaded means the next call builds a fresh window.
    QObject::connect(gCode, &CodeWindow::unloaded, [] { gCode = nullptr; });
  }
  return gCode;
}

DeclarationsWindow* loadDeclarations(QWidget* owner) {
  if (!gDeclarations) {
    gDeclarations = new DeclarationsWindow(owner);
    QObject::connect(gDeclarations, &DeclarationsWindow::unloaded, [] { gDeclarations = nullptr; });
  }
  return gDeclarations;
}

// Deletes at once: the window is hidden and its pointer gone before anything else runs.
template <typename W>
void unloadNow(QPointer<W>& w) {
  if (W* window = w.data()) {
    // The pointer is cleared before the delete so that code run during destruction finds the
    // window gone.
    w = nullptr;
    window->hide();
    delete window;
  }
}
}  // namespace

void RegisterLanguage(QsciScintilla*) { registerLanguageDefinition(buildLanguageDefinition()); }

QsciScintilla* EditorPublic() { return loadDeclarations(nullptr)->EditorPublic(); }
QsciScintilla* Editor() { return loadCodeWindow()->Editor(); }

void showCodeWindow() {
  CodeWindow* w = loadCodeWindow();
  bringForward(w);
  w->Editor()->setFocus();
}

void showDeclarationsWindow(QWidget* owner) {
  DeclarationsWindow* w = loadDeclarations(owner);
  setOwner(w, owner);
  bringForward(w);
  w->EditorPublic()->setFocus();
}

void showObjectsExaminer(QWidget* owner) {
  if (!gExaminer) {
    gExaminer = new ObjectsExaminer(owner);
    gExaminer->setWindowFlags(ownedWindowFlags());
  }
  setOwner(gExaminer, owner);
  bringForward(gExaminer);
}

void searchObjectsExaminer(const QString& text, QWidget* owner) {
  showObjectsExaminer(owner);
  gExaminer->Text1()->setText(text);
}

CodeWindow* codeWindow() { return gCode.data(); }
DeclarationsWindow* declarationsWindow() { return gDeclarations.data(); }
ObjectsExaminer* objectsExaminer() { return gExaminer.data(); }

bool storeOpenCode() {
  // Both stores run even when the first fails, so each window deals with its own text.
  const bool code = !gCode || gCode->storeChanges();
  const bool declarations = !gDeclarations || gDeclarations->storeChanges();
  return code && declarations;
}

void keepOwnedWindows(QWidget* leaving) {
  for (QWidget* w : {static_cast<QWidget*>(gDeclarations.data()), static_cast<QWidget*>(gExaminer.data())}) {
    if (!w || w->parentWidget() != leaving) continue;
    const bool shown = w->isVisible();
    const QPoint at = w->pos();
    // Reparenting hides the window and can move it, so its position and visibility are restored
    // afterwards.
    setOwner(w, leaving->parentWidget());
    w->move(at);
    if (shown) w->show();
  }
}

void unloadCodeWindow() { unloadNow(gCode); }
void unloadDeclarationsWindow() { unloadNow(gDeclarations); }
void unloadObjectsExaminer() { unloadNow(gExaminer); }

bool storeAndUnloadCodeWindow() {
  if (gCode && !gCode->storeChanges()) return false;
  unloadCodeWindow();
  return true;
}
