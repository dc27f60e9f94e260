#include "code/code_windows.h"

#include <QString>

void RegisterLanguage(QsciScintilla*) {}
QsciScintilla* EditorPublic() { return nullptr; }
QsciScintilla* Editor() { return nullptr; }
void showCodeWindow() {}
void showDeclarationsWindow(QWidget*) {}
void showObjectsExaminer(QWidget*) {}
void searchObjectsExaminer(const QString&) {}
void unloadCodeWindow() {}
void unloadDeclarationsWindow() {}
void unloadObjectsExaminer() {}
