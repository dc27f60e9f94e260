#pragma once
#include <QList>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// The main window's menu tree, items named as the commands that use them.
struct MainMenus {
  QMenu* mnuFile = nullptr;
  QAction* mnuNew = nullptr;
  QAction* mnuOpen = nullptr;
  QAction* mnuOpenOldVersion = nullptr;
  QAction* mnuSave = nullptr;
  QAction* mnuSaveAs = nullptr;
  QAction* mnuSaveForm = nullptr;
  QAction* mnuSaveFormAs = nullptr;
  QAction* mnuExit = nullptr;

  QMenu* mnuEdit = nullptr;
  QAction* mnuCopy = nullptr;
  QAction* mnuCut = nullptr;
  QAction* mnuPaste = nullptr;
  QAction* mnuFont = nullptr;  // "&Bring to front"
  QAction* mnuBack = nullptr;
  QAction* mnuGrid = nullptr;
  QAction* mnuBloquear = nullptr;

  QMenu* mnuView = nullptr;
  QAction* mnuCode = nullptr;
  QAction* mnuBckMk = nullptr;
  QAction* mnuObjectBar = nullptr;
  QAction* mnuExaminer = nullptr;
  QAction* mnuPropiedades = nullptr;
  QAction* mnuDeclare = nullptr;

  QMenu* mnuProject = nullptr;
  QAction* mnuAddFrm = nullptr;
  QAction* mnuMainForm = nullptr;
  QAction* mnuRemove = nullptr;
  QAction* mnuIconApp = nullptr;

  QMenu* mnuObjects = nullptr;
  QList<QAction*> mnuItemObj;

  QMenu* mnuExecute = nullptr;
  QAction* mnuCompile = nullptr;
  QMenu* mnuReg = nullptr;
  QAction* mnuIReg = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuTQHelp = nullptr;

  // Builds the tree into `bar`; the actions are children of `owner`.
  void build(QMenuBar* bar, QObject* owner);
};
