#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "project/control_kinds.h"
#include "project/menu_store.h"
#include "project/ci_map.h"
#include "project/project_records.h"

class DesignWindow;
class ProceduresBar;

// What the main window's last project command was; decides whether closing asks to save.
namespace accion {
inline const QString App = QStringLiteral("app");
inline const QString New = QStringLiteral("new");
inline const QString Open = QStringLiteral("open");
inline const QString Save = QStringLiteral("save");
}  // namespace accion

// The open project: everything indexed by form number 1..FormCount (element 0 unused).
struct ProjectState {
  QList<FormRec> FormRecs{FormRec{}};
  QList<QPointer<DesignWindow>> FormUsers = QList<QPointer<DesignWindow>>(1);
  QList<QPointer<ProceduresBar>> FrmBarras = QList<QPointer<ProceduresBar>>(1);
  // Per form: the menu bar and the popup-menu items (entry n = popup index n).
  QList<MenuStore> MenuStores{MenuStore{}};
  QList<QList<PopupMenuData>> PopupMenuStores{{}};
  qint16 FormCount = 0;
  QPointer<DesignWindow> FormActivo;
  QString MainForm = QStringLiteral("Form1 ()");
  QString ArchivoProyecto;
  QString ArchivoCom;
  QString ArchivoExe;
  QString AccionProject;
  qint16 Ocupado = 0;
  qint16 OptionValueByCode = 0;
  qint16 CheckValueByCode = 0;
  CiStringMap EventCode;
  // The hand-over to the code window: an event name ("OnKeyDown") picked in the
  // procedures bar, or "Form" & N & "." & item name of a popup-menu item; the code window
  // empties it when it fills its event list. PendingObject is the display name picked.
  QString PendingEvent;
  QString PendingObject;
  // The user names in use: the name of every form with a design window and the Tag of
  // every control on one. Those windows and controls hold their names here themselves.
  CiNameSet UserNames;
  // Set by every change to the project, cleared by New, Open and a successful save.
  bool Modified = false;

  // The lists grown to 0..count, keeping their elements.
  void resizeForms(int count);
};

ProjectState& project();
// A fresh state with the untitled paths, as at start-up (tests use it between cases).
void resetProject();
void markModified();

// The untitled project path and its derived paths (program folder & "UnTitle.*").
QString untitledProjectPath();
bool isUntitled();
void setUntitledPaths();
// Sets ArchivoProyecto and derives ArchivoCom and ArchivoExe from it.
void setProjectPath(const QString& path);
// `path` with its last three characters replaced by `ext` (three characters).
QString replaceExtension(const QString& path, const QString& ext);

// The project's form-list text of a form: Name, " (", file name of FilePath, ")".
QString formsListText(const FormRec& rec);
// Whether MainForm names the form called `formName`: the name is MainForm's text before
// " (", letter case ignored. MainForm keeps the list text as it was when the main form
// was chosen, so its part in parentheses may be out of date.
bool mainFormIs(const QString& formName);
// 1 when a live form of the project already has the list text name " (" file name of
// `path` ")" (letter case ignored); else 0. The caller says name " already exist!" in the
// one message of its command, so a file listing one form many times is one message.
int FormYaExiste(const QString& name, const QString& path);

// "Form" & N & "." & objName & eventName; nullopt when the form has no design window
// or the key is missing.
std::optional<QString> GetEventCode(int formIndex, const QString& objName, const QString& eventName);
QString eventCodeKey(int formNumber, const QString& objName, const QString& eventName);

// The record of form N; nullptr outside 1..the last slot.
FormRec* formRecord(int formNumber);
// The number of the first form still in the project; 0 when there is none.
int firstLiveForm();
// The record that carries the project's application icon: the first form still in the
// project; nullptr when there is none.
FormRec* appIconRecord();
// Marks form N removed (its slot and record stay). The application icon it carried as
// the first form moves on to the form that is first now.
void removeFormRecord(int formNumber);
// The popup menus that popped up on one of these objects, now gone (a deleted or cut
// control, a removed form), pop up on their own form.
void popupParentsGone(const QStringList& goneNames);

// The record list of a kind that keeps ControlRec elements; nullptr for the others.
QList<ControlRec>* controlRecs(FormRec& rec, ControlKind kind);
// The popup-menu items of form N, grown so that `popupIndex` exists.
PopupMenuData& popupStore(int formNumber, int popupIndex);
MenuStore& menuStore(int formNumber);
