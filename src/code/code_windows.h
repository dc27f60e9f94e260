#pragma once

#include <QString>

class QsciScintilla;
class QWidget;

// The code window, the public-declarations window and the objects examiner as the rest of
// the program reaches them. Placeholders until the code windows are built: they show
// nothing and load nothing.

// Registers the editor language (keywords of Add003.tq) with an editor.
void RegisterLanguage(QsciScintilla* editor);
// The editors of the declarations window and of the code window; touching one loads its
// window hidden. nullptr while the windows do not exist.
QsciScintilla* EditorPublic();
QsciScintilla* Editor();

// Shows the code window on the selection of FormActivo.
void showCodeWindow();
// Shows the declarations window / the objects examiner owned by `owner` and focused.
void showDeclarationsWindow(QWidget* owner);
void showObjectsExaminer(QWidget* owner);
// Shows the examiner (no owner) and writes `text` into its search box.
void searchObjectsExaminer(const QString& text);

// Unloading a window that is not loaded does nothing.
void unloadCodeWindow();
void unloadDeclarationsWindow();
void unloadObjectsExaminer();
