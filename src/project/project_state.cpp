/*
 * Holds the one project state behind a function-local static, together with the operations on it.
 * These cover paths derived from the project file, form-list texts, form records and their
 * removal, event-code lookup, and the per-form menu and popup stores. Every per-form list is
 * indexed by form number, with slot 0 unused. resizeForms grows those lists together, while
 * menuStore and popupStore grow their own list on demand.
 */
#include "project/project_state.h"

#include <QStringBuilder>

#include "platform/paths.h"
#include "platform/program_folder.h"

namespace {
ProjectState& state() {
  static ProjectState s;
  return s;
}
}  // namespace

ProjectState& project() { return state(); }

void ProjectState::resizeForms(int count) {
  // Slot 0 is unused, so forms 1..count need count + 1 elements.
  const int n = count + 1;
  FormRecs.resize(n);
  FormUsers.resize(n);
  FrmBarras.resize(n);
  MenuStores.resize(n);
  PopupMenuStores.resize(n);
}

void resetProject() {
  // The fresh state leaves the three paths empty, so they are set right after.
  state() = ProjectState{};
  setUntitledPaths();
}

void markModified() { state().Modified = true; }

QString untitledProjectPath() { return ProgramFolder::writableFile(QStringLiteral("UnTitle.tqp")); }

// A plain, case-sensitive comparison with the untitled path.
bool isUntitled() { return state().ArchivoProyecto == untitledProjectPath(); }

void setUntitledPaths() {
  ProjectState& s = state();
  s.ArchivoProyecto = untitledProjectPath();
  s.ArchivoCom = ProgramFolder::writableFile(QStringLiteral("UnTitle.com"));
  s.ArchivoExe = ProgramFolder::writableFile(QStringLiteral("UnTitle.exe"));
}

QString replaceExtension(const QString& path, const QString& ext) {
  // Assumes a three-character extension: "dir/App.tqp" with "exe" gives "dir/App.exe"; a path
  // shorter than three characters is replaced whole.
  return path.left(std::max<qsizetype>(0, path.size() - 3)) + ext;
}

void setProjectPath(const QString& path) {
  ProjectState& s = state();
  s.ArchivoProyecto = path;
  s.ArchivoCom = replaceExtension(path, QStringLiteral("com"));
  s.ArchivoExe = replaceExtension(path, QStringLiteral("exe"));
}

QString formsListText(const FormRec& rec) {
  return rec.Name + QStringLiteral(" (") + paths::fileName(rec.FilePath) + QLatin1Char(')');
}

bool mainFormIs(const QString& formName) {
  const QString& mainForm = state().MainForm;
  const qsizetype cut = mainForm.indexOf(QLatin1String(" ("));
  // MainForm "Form2 (old.ftq)" matches "form2"; a MainForm without " (" matches no name.
  return cut >= 0 && QStringView(mainForm).left(cut).compare(formName, Qt::CaseInsensitive) == 0;
}

int FormYaExiste(const QString& name, const QString& path) {
  const QString entry = name + QStringLiteral(" (") + paths::fileName(path) + QLatin1Char(')');
  const ProjectState& s = state();
  // Both bounds apply, since FormCount and the record list can differ; removed forms never match.
  for (int n = 1; n <= s.FormCount && n < s.FormRecs.size(); ++n) {
    if (s.FormRecs[n].Removed == 1 || formsListText(s.FormRecs[n]).compare(entry, Qt::CaseInsensitive) != 0) continue;
    return 1;
  }
  return 0;
}

QString eventCodeKey(int formNumber, const QString& objName, const QString& eventName) {
  // No separator is inserted between object and event, so objName "Button3" with eventName
  // ".OnClick" gives "Form1.Button3.OnClick".
  return QStringView(u"Form") % QString::number(formNumber) % QLatin1Char('.') % objName % eventName;
}

std::optional<QString> GetEventCode(int formIndex, const QString& objName, const QString& eventName) {
  const ProjectState& s = state();
  // A form whose design window is gone gives nullopt, even when its key is stored.
  if (formIndex < 1 || formIndex >= s.FormUsers.size() || s.FormUsers[formIndex].isNull()) return std::nullopt;
  return s.EventCode.get(eventCodeKey(formIndex, objName, eventName));
}

FormRec* formRecord(int formNumber) {
  ProjectState& s = state();
  return formNumber >= 1 && formNumber < s.FormRecs.size() ? &s.FormRecs[formNumber] : nullptr;
}

int firstLiveForm() {
  const ProjectState& s = state();
  for (int i = 1; i <= s.FormCount && i < s.FormRecs.size(); ++i)
    if (s.FormRecs[i].Removed != 1) return i;
  return 0;
}

FormRec* appIconRecord() { return formRecord(firstLiveForm()); }

void removeFormRecord(int formNumber) {
  FormRec* gone = formRecord(formNumber);
  if (!gone || gone->Removed == 1) return;
  // This must be checked before marking, because once the form is marked, firstLiveForm no longer
  // sees it.
  const bool carriesIcon = firstLiveForm() == formNumber;
  gone->Removed = 1;
  // The new first live form inherits the icon; when the removed form was not first, nothing moves.
  if (FormRec* first = appIconRecord(); first && carriesIcon) first->IconApp = gone->IconApp;
}

void popupParentsGone(const QStringList& goneNames) {
  ProjectState& s = state();
  for (int n = 1; n < s.FormRecs.size(); ++n) {
    FormRec& rec = s.FormRecs[n];
    if (rec.Removed == 1) continue;
    for (PopupMenuProps& popup : rec.PopupMenus)
      if (!popup.Parent.isEmpty() && goneNames.contains(popup.Parent, Qt::CaseInsensitive)) popup.Parent = rec.Name;
  }
}

QList<ControlRec>* controlRecs(FormRec& rec, ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return &rec.Buttons;
    case ControlKind::TextBox: return &rec.TextBoxes;
    case ControlKind::RichTextBox: return &rec.RichTextBoxes;
    case ControlKind::Label: return &rec.Labels;
    case ControlKind::Image: return &rec.Images;
    case ControlKind::CheckBox: return &rec.CheckBoxes;
    case ControlKind::OptionButton: return &rec.OptionButtons;
    case ControlKind::ListBox: return &rec.ListBoxes;
    case ControlKind::ComboBox: return &rec.ComboBoxes;
    case ControlKind::Time: return &rec.Timers;
    case ControlKind::OpenDialog: return &rec.OpenDialogs;
    case ControlKind::SaveDialog: return &rec.SaveDialogs;
    // Kinds whose records are not ControlRec lists get nullptr.
    default: return nullptr;
  }
}

PopupMenuData& popupStore(int formNumber, int popupIndex) {
  ProjectState& s = state();
  // Both the outer list and the form's list grow to reach the indexes; a later growing call may
  // move elements, so the reference is not kept across calls.
  if (s.PopupMenuStores.size() <= formNumber) s.PopupMenuStores.resize(formNumber + 1);
  QList<PopupMenuData>& list = s.PopupMenuStores[formNumber];
  growTo(list, popupIndex);
  return list[popupIndex];
}

MenuStore& menuStore(int formNumber) {
  ProjectState& s = state();
  // Grown on demand like popupStore, so any form number from 0 up yields a store.
  if (s.MenuStores.size() <= formNumber) s.MenuStores.resize(formNumber + 1);
  return s.MenuStores[formNumber];
}
