/*
 * Builds the main window's menu bar with its File, Edit, View, Project, Objects, Execute, About
 * and Help menus, and keeps each created menu and action in a MainMenus field. The main window
 * connects those fields to its handlers once build returns, so build must run before any of them
 * is read. The Objects menu is filled from a fixed list of captions, and its actions are kept in
 * that list's order in mnuItemObj.
 */
#include "workspace/main_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
// QMenu::addAction creates the action with the menu as its parent, so each action built here is
// owned and deleted by its menu.
QAction* item(QMenu* menu, const QString& caption) { return menu->addAction(caption); }
}  // namespace

// Only the actions are made checkable here; their check states are set elsewhere.
void MainMenus::build(QMenuBar* bar, QObject*) {
  mnuFile = bar->addMenu(QStringLiteral("&File"));
  mnuNew = item(mnuFile, QStringLiteral("&New Project"));
  mnuOpen = item(mnuFile, QStringLiteral("&Open Project"));
  mnuOpenOldVersion = item(mnuFile, QStringLiteral("Open Project Old &Version"));
  mnuSave = item(mnuFile, QStringLiteral("&Save Project"));
  mnuSaveAs = item(mnuFile, QStringLiteral("Save Project &As..."));
  mnuFile->addSeparator();
  mnuSaveForm = item(mnuFile, QStringLiteral("Sa&ve Form"));
  mnuSaveFormAs = item(mnuFile, QStringLiteral("Sav&e Form As..."));
  mnuFile->addSeparator();
  mnuExit = item(mnuFile, QStringLiteral("&Exit"));

  mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
  mnuCopy = item(mnuEdit, QStringLiteral("&Copy"));
  mnuCut = item(mnuEdit, QStringLiteral("C&ut"));
  mnuPaste = item(mnuEdit, QStringLiteral("&Paste"));
  mnuEdit->addSeparator();
  // This field is named mnuFont, but its caption is "&Bring to front".
  mnuFont = item(mnuEdit, QStringLiteral("&Bring to front"));
  mnuBack = item(mnuEdit, QStringLiteral("&Stay back"));
  mnuEdit->addSeparator();
  mnuGrid = item(mnuEdit, QStringLiteral("&Align to grid"));
  mnuEdit->addSeparator();
  mnuBloquear = item(mnuEdit, QStringLiteral("&Lock  Objects"));
  // Lock is the only checkable item in the Edit menu.
  mnuBloquear->setCheckable(true);

  mnuView = bar->addMenu(QStringLiteral("&View"));
  mnuCode = item(mnuView, QStringLiteral("&Code"));
  mnuBckMk = item(mnuView, QStringLiteral("&Events Bar"));
  mnuObjectBar = item(mnuView, QStringLiteral("Object &Bar"));
  mnuExaminer = item(mnuView, QStringLiteral("&Objects Examiner"));
  mnuPropiedades = item(mnuView, QStringLiteral("&Properties"));
  mnuDeclare = item(mnuView, QStringLiteral("Public &Declarations"));
  // Events Bar, Object Bar and Properties can show a check mark; Code, Objects Examiner and Public
  // Declarations cannot.
  for (QAction* a : {mnuBckMk, mnuObjectBar, mnuPropiedades}) a->setCheckable(true);

  mnuProject = bar->addMenu(QStringLiteral("&Project"));
  mnuAddFrm = item(mnuProject, QStringLiteral("&Add New Form"));
  mnuMainForm = item(mnuProject, QStringLiteral("&Select Main Form"));
  mnuProject->addSeparator();
  mnuRemove = item(mnuProject, QStringLiteral("&Remove "));
  mnuProject->addSeparator();
  mnuIconApp = item(mnuProject, QStringLiteral("Select Application Icon..."));

  mnuObjects = bar->addMenu(QStringLiteral("&Objects"));
  // There are 22 captions, and their order fixes the index each Objects item reports. For example,
  // "Label" sits at position 9, so its action is mnuItemObj[9].
  static const char* const kObjects[] = {
      "Application", "Button", "CheckBox", "Clipboard", "Combobox", "FileStream", "Font", "HtmlViewer",
      "Image", "Label", "ListBox", "Menu", "OpenDialog", "OptionButton", "PopUpMenu", "RichTextBox",
      "SaveDialog", "Screen", "TextBox", "Time", "TransparentFrame", "WinSock"};
  // Appending in loop order keeps mnuItemObj index i matched to kObjects[i].
  for (const char* caption : kObjects) mnuItemObj.append(item(mnuObjects, QString::fromLatin1(caption)));

  mnuExecute = bar->addMenu(QStringLiteral("&Execute"));
  mnuCompile = item(mnuExecute, QStringLiteral("&Compile and Run"));
  mnuReg = bar->addMenu(QStringLiteral("&About"));
  mnuIReg = item(mnuReg, QStringLiteral("&About"));
  mnuHelp = bar->addMenu(QStringLiteral("&Help"));
  mnuTQHelp = item(mnuHelp, QStringLiteral("&Tarvelle Help"));
}
