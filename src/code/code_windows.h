#pragma once

#include <QString>

class CodeWindow;
class DeclarationsWindow;
class ObjectsExaminer;
class QsciScintilla;
class QWidget;

// The code window, the public-declarations window and the objects examiner as the rest of
// the program reaches them. Each has one instance at most, created when it is shown and
// deleted when it closes.

// Registers the editor language (keywords of Add003.tq) under its name; the editor
// argument is not needed (every editor selects the language by name).
void RegisterLanguage(QsciScintilla* editor);
// The editors of the declarations window and of the code window; touching one loads its
// window hidden.
QsciScintilla* EditorPublic();
QsciScintilla* Editor();

// Shows the code window on the selection of FormActivo (and PendingEvent, PendingObject);
// brings it to the front, unchanged, when it is open.
void showCodeWindow();
// Shows the declarations window / the objects examiner owned by `owner` and focused.
void showDeclarationsWindow(QWidget* owner);
void showObjectsExaminer(QWidget* owner);
// Shows the examiner (no owner) and writes `text` into its search box.
void searchObjectsExaminer(const QString& text, QWidget* owner = nullptr);

// The open windows, nullptr when closed.
CodeWindow* codeWindow();
DeclarationsWindow* declarationsWindow();
ObjectsExaminer* objectsExaminer();

// The open code window and declarations window store their text, as their Ok would,
// when it changed since they opened or last stored it; they stay open. The commands that
// save, compile or leave the project run this first. False when either refused its text,
// after telling the user: a command that would close the window must not go on.
bool storeOpenCode();

// The open code window stores its text and closes; false, the window left open, when it
// refused its text.
bool storeAndUnloadCodeWindow();

// The declarations window and the examiner shown for `leaving` pass to its owner, as they
// stand, so a window closing does not take their unsaved text with it.
void keepOwnedWindows(QWidget* leaving);
// Unloading a window that is not loaded does nothing.
void unloadCodeWindow();
void unloadDeclarationsWindow();
void unloadObjectsExaminer();
