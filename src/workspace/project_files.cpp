#include "workspace/project_files.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <functional>

#include "code/code_windows.h"
#include "designer/design_window.h"
#include "formfile/form_writer.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/message_text.h"
#include "platform/paths.h"
#include "platform/safe_save.h"
#include "project/grid_services.h"
#include "project/project_state.h"
#include "project/settings.h"
#include "properties/property_grid_panel.h"
#include "workspace/container_window.h"
#include "workspace/main_window.h"

namespace {
const QString kProjectFilter = QStringLiteral("Tarvelle Project|*.tqp|All Files|*.*");
const QString kFormFilter = QStringLiteral("Form (*.ftq)|*.ftq|All Files|*.*");
const QChar kEntrySeparator(0x2022);  // the byte 0x95

bool isLive(int n) { return project().FormRecs[n].Removed != 1; }

QList<int> liveForms() {
  QList<int> forms;
  const ProjectState& s = project();
  for (int n = 1; n <= s.FormCount && n < s.FormRecs.size(); ++n)
    if (isLive(n)) forms << n;
  return forms;
}

bool sameFolder(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
  return paths::folderOf(a).compare(paths::folderOf(b), Qt::CaseInsensitive) == 0;
#else
  return paths::folderOf(a) == paths::folderOf(b);
#endif
}

QString projectEntry(const QString& formPath) {
  if (formPath.isEmpty()) return {};
  return sameFolder(formPath, project().ArchivoProyecto) ? paths::fileName(formPath) : formPath;
}

// What in a form's entry the project file would not give back, worded to follow "holds":
// a line break would end the entry's line there (the next open would find two entries
// naming no file), and a character outside Windows-1252 would come back as "?" (the next
// open would look for a file of another name). Either way the form would be left out.
QString unlistablePart(const QString& entry) {
  if (entry.contains(QStringLiteral("\r\n"))) return QStringLiteral("a line break");
  return outsideWindows1252(entry);
}

// The names in forms' entries that the project file could not give back as they are, and
// whether a folder's or a file's own name is at fault: the remedy differs.
struct Unlistable {
  QStringList lines;
  bool folder = false;
  bool file = false;
};

// Each name in a form's entry that the project file could not give back, told apart: an
// entry in another folder is a full path, and a file of a plain name can lie in a folder
// whose name is at fault.
void noteUnlistable(const QString& form, const QString& entry, Unlistable& refused) {
  const auto note = [&](const QString& what, const QString& path, bool& atFault) {
    const QString part = unlistablePart(paths::fileName(path));
    if (part.isEmpty()) return;
    refused.lines << form + QStringLiteral(": ") + what + path + QStringLiteral(", holds ") + part +
                         QStringLiteral(", which the project file cannot hold.");
    atFault = true;
  };
  for (const QString& folder : paths::foldersOf(entry))
    note(QStringLiteral("the name of its file's folder, "), folder, refused.folder);
  note(QStringLiteral("its file's name, "), entry, refused.file);
}

QString composeProjectFile(Unlistable* refused = nullptr) {
  const ProjectState& s = project();
  QString text;
  for (int n : liveForms()) {
    const FormRec& rec = s.FormRecs[n];
    const QString entry = projectEntry(rec.FilePath);
    if (refused) noteUnlistable(rec.Name, entry, *refused);
    text += QString::number(n) + kEntrySeparator + entry + QStringLiteral("\r\n");
  }
  return text + QStringLiteral("MF##") + s.MainForm + QStringLiteral("\r\n");
}

// "The File <path>" and a line break, where a question or a refusal about a chosen file
// begins; the path is shown so that a line break in it cannot pass for the message's own.
QString theFile(const QString& path) { return QStringLiteral("The File ") + shownValue(path) + QStringLiteral("\r\n"); }

Dialogs::Answer ask(const QString& text) {
  return Dialogs::instance().message(text, Dialogs::Buttons::YesNo, Dialogs::Icon::Warning, QStringLiteral("Tarvelle"));
}

// A save dialog until a name is taken: the extension added, and the replace question
// asked about the name that will be written, each time a chosen file exists. No shows
// the dialog again, offering `offerAgain` (empty: the name just chosen), and so does a
// name `refusal` gives a reason against, after showing it.
std::optional<QString> askSavePath(const QString& title, const QString& offer, const QString& filter,
                                   const QString& extension, const QString& question, const QString& offerAgain,
                                   const std::function<QString(const QString&)>& refusal = {}) {
  QString initial = offer;
  for (;;) {
    const auto chosen = Dialogs::instance().saveFile(title, initial, filter);
    if (!chosen) return std::nullopt;
    QString path = *chosen;
    if (path.right(4).toLower() != extension) path += extension;
    initial = offerAgain.isEmpty() ? path : offerAgain;
    if (const QString why = refusal ? refusal(path) : QString(); !why.isEmpty()) {
      Dialogs::instance().message(why, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
      continue;
    }
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) return path;
    if (ask(theFile(path) + question) == Dialogs::Answer::Yes) return path;
  }
}

void setCaption(const QString& caption) {
  if (MainWindow* main = MainWindow::instance()) main->setWindowTitle(caption);
}

QString caption() {
  MainWindow* main = MainWindow::instance();
  return main ? main->windowTitle() : QString();
}

void storePicturesRelative(const QString& fromFolder);

// The project's name goes on into the names of its generated source and program, which the
// compiler, a Windows-1252 program, is given: a character it cannot hold would name no file.
// A name too long to have a save's temporary files beside it could never be saved.
QString projectFileRefusal(const QString& path) {
  if (const QString tooLong = saveNameRefusal(path); !tooLong.isEmpty()) return theFile(path) + tooLong;
  const QString part = outsideWindows1252(paths::fileName(path));
  if (part.isEmpty()) return {};
  return theFile(path) + QStringLiteral("holds ") + part + QStringLiteral(", which the compiler cannot be given. Choose another name.");
}

// The project's save dialog; on a chosen file the caption and paths name it.
bool runProjectDialog() {
  const auto path = askSavePath(QString(), project().ArchivoProyecto, kProjectFilter, QStringLiteral(".tqp"),
                                QStringLiteral("already exist. Replace it?"), QString(), projectFileRefusal);
  if (!path) return false;
  setCaption(QStringLiteral("Tarvelle   - ") + *path);
  const QString oldFolder = CarpetaProyecto();
  setProjectPath(*path);
  storePicturesRelative(oldFolder);
  return true;
}

void showFailure(const FileBatch& batch, const QString& error) {
  const bool untouched = batch.replacedAnyway().isEmpty();
  Dialogs::instance().message(
      (batch.savedElsewhere() ? QStringLiteral("The project is being saved by another program.\r\n") : QString()) + error +
          (untouched ? QStringLiteral("\r\nNothing was saved; the files stay as they were.")
                     : QStringLiteral("\r\nThe project stays unsaved.")) +
          (batch.savedElsewhere() ? QStringLiteral("\r\nSave again once that program is done.") : QString()),
      Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
}

void showWarnings(const QStringList& warnings) {
  if (warnings.isEmpty()) return;
  Dialogs::instance().message(
      QStringLiteral("Saved. Some values cannot be stored as they stand:\r\n") + listedLines(warnings),
      Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
}

// Only form N's design window is shown, so the user sees which form a dialog names.
void showOnly(int n) {
  const ProjectState& s = project();
  for (int i = 1; i < s.FormUsers.size(); ++i)
    if (DesignWindow* w = s.FormUsers[i].data()) setDesignWindowVisible(w, i == n);
}

// Back to the current form's design window and procedures bar.
void showCurrentForm() {
  DesignWindow* active = project().FormActivo.data();
  if (!active) return;
  showOnly(active->number());
  setProceduresBarVisible(active->number(), true);
}

// Adds the form files and the project file to a batch; false when a form cannot be
// composed.
bool stageForms(const QList<int>& forms, FileBatch& batch, QStringList& warnings, QString* error) {
  for (int n : forms) {
    const auto bytes = formfile::formFileBytes(n, error, &warnings);
    if (!bytes) return false;
    batch.add(project().FormRecs[n].FilePath, *bytes);
  }
  return true;
}

// The application icon's box shows the icon as stored: a save may just have made its path
// relative, or made it name its file from the project's new folder.
void showStoredAppIcon() {
  if (MainWindow* main = MainWindow::instance()) main->gridPanel()->showAppIcon();
}

QString refusedProjectMessage(const Unlistable& refused) {
  const QString remedy = refused.file && refused.folder ? QStringLiteral("of another name or in another folder")
                         : refused.folder               ? QStringLiteral("in another folder")
                                                        : QStringLiteral("of another name");
  return QStringLiteral("The project file was not written: it could not name these as they are.\r\n") +
         listedLines(refused.lines) + QStringLiteral("\r\nSave Form As gives a form a file ") + remedy +
         QLatin1Char('.');
}

bool writeBatch(const QList<int>& forms, const QString* projectPath, QStringList& warnings) {
  storePicturesRelative(CarpetaProyecto());
  showStoredAppIcon();
  FileBatch batch;
  QString error;
  bool ok = stageForms(forms, batch, warnings, &error);
  if (ok && projectPath) {
    Unlistable refused;
    const QString text = composeProjectFile(&refused);
    ok = refused.lines.isEmpty();
    if (ok) batch.add(*projectPath, cp1252::encode(text));
    else error = refusedProjectMessage(refused);
  }
  ok = ok && batch.commit(&error);
  if (!ok) showFailure(batch, error);
  return ok;
}

int currentFormNumber() {
  DesignWindow* active = project().FormActivo.data();
  return active && formRecord(active->number()) ? active->number() : 0;
}

// Pictures and icons lying inside the project folder are stored relative to it, so the
// folder can be copied or moved with them: also one chosen while the project was untitled
// or before the project was saved into the folder that holds it. When the project file
// moves away from `fromFolder`, a path stored relative to that folder is made to name the
// same file again from the new one (relative where it lies inside it, else in full).
// "(Default)" names the program's own icon, not a file.
void storePicturesRelative(const QString& fromFolder) {
  const bool moved = fromFolder != CarpetaProyecto();
  const auto rebase = [&](QString& stored) {
    if (stored.isEmpty() || stored == QLatin1String("(Default)")) return;
    if (paths::isAbsolute(stored)) {
      stored = RutaRelativa(stored);
      return;
    }
    const QString file = paths::resolve(stored, fromFolder);
    if (moved && QFileInfo(file).isFile()) stored = RutaRelativa(file);
  };
  for (FormRec& rec : project().FormRecs) {
    rebase(rec.IcoHandle);
    rebase(rec.IconApp);
    for (ControlRec& c : rec.Buttons) rebase(c.BmpFile);
    for (ControlRec& c : rec.Images) {
      rebase(c.BmpFile);
      rebase(c.IcoHandle);
    }
  }
}

// Runs a save with the project's paths, caption and pictures put back when it did not happen.
bool keepingPathsOnFailure(const std::function<bool()>& save) {
  const QString oldPath = project().ArchivoProyecto;
  const QString oldCaption = caption();
  const QList<FormRec> oldRecords = project().FormRecs;
  if (save()) return true;
  setProjectPath(oldPath);
  setCaption(oldCaption);
  project().FormRecs = oldRecords;
  showStoredAppIcon();
  return false;
}
}  // namespace

QString projectFileText() { return composeProjectFile(); }

void ActualizarListaFrms(const QString& oldName, const QString& oldPath, const QString& newName,
                         const QString& newPath) {
  MainWindow* main = MainWindow::instance();
  if (!main) return;
  const QString oldEntry = oldName + QStringLiteral(" (") + paths::fileName(oldPath) + QLatin1Char(')');
  QListWidget* list = main->ListaFrms();
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text() == oldEntry) {
      list->item(i)->setText(newName + QStringLiteral(" (") + paths::fileName(newPath) + QLatin1Char(')'));
      return;
    }
  }
}

namespace {
// QFileInfo's own comparison takes any two missing files for one (both have no canonical path).
bool sameFile(const QString& a, const QString& b) {
  const QFileInfo x(a), y(b);
  if (x.exists() && y.exists()) return x.canonicalFilePath() == y.canonicalFilePath();
#ifdef Q_OS_WIN
  const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
  const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
  return QDir::cleanPath(x.absoluteFilePath()).compare(QDir::cleanPath(y.absoluteFilePath()), cs) == 0;
}

// Two forms of one project in one file: the next save keeps only the last one written.
// A name the project file could not hold is refused as well, and one too long to be saved.
QString formFileRefusal(const QString& path, int formNumber) {
  if (const QString tooLong = saveNameRefusal(path); !tooLong.isEmpty()) return theFile(path) + tooLong;
  // An untitled project's folder is not chosen yet: a form saved beside the project file
  // will be listed by its bare name, as the first Save lists it.
  const QString entry = isUntitled() ? paths::fileName(path) : projectEntry(path);
  if (const QString part = unlistablePart(entry); !part.isEmpty())
    return theFile(path) + QStringLiteral("holds ") + part + QStringLiteral(", which the project file cannot hold. ") +
           (unlistablePart(paths::fileName(path)).isEmpty() ? QStringLiteral("Choose another folder.")
                                                             : QStringLiteral("Choose another name."));
  const ProjectState& s = project();
  for (int n : liveForms()) {
    const QString& used = s.FormRecs[n].FilePath;
    if (n != formNumber && !used.isEmpty() && sameFile(used, path))
      return theFile(path) + QStringLiteral("is the file of ") + s.FormRecs[n].Name +
             QStringLiteral(" in this project. Choose another name.");
  }
  return {};
}
}  // namespace

bool GuardarFormComo(int formNumber) {
  FormRec* rec = formRecord(formNumber);
  if (!rec) return false;
  showOnly(formNumber);
  const QString offer = paths::join(CarpetaProyecto(), rec->Name);
  const auto path = askSavePath(QStringLiteral("Save Form"), offer, kFormFilter, QStringLiteral(".ftq"),
                                QStringLiteral("already exists. Replace it?"), offer,
                                [formNumber](const QString& p) { return formFileRefusal(p, formNumber); });
  if (!path) return false;
  rec->FilePath = *path;
  return true;
}

bool GuardarProyecto(const QString& path) {
  ProjectState& s = project();
  const QList<int> forms = liveForms();
  QHash<int, QString> oldPaths;
  for (int n : forms) oldPaths[n] = s.FormRecs[n].FilePath;
  const auto putBack = [&] {
    for (int n : forms) s.FormRecs[n].FilePath = oldPaths[n];
    showCurrentForm();
  };
  for (int n : forms) {
    if (s.FormRecs[n].FilePath.isEmpty() && !GuardarFormComo(n)) {
      putBack();
      return false;
    }
  }
  QStringList warnings;
  if (!writeBatch(forms, &path, warnings)) {
    putBack();
    return false;
  }
  for (int n : forms) ActualizarListaFrms(s.FormRecs[n].Name, oldPaths[n], s.FormRecs[n].Name, s.FormRecs[n].FilePath);
  showCurrentForm();
  if (const int current = currentFormNumber()) {
    // The grid shows the form, so the keys and handles must act on the form as well.
    s.FormActivo->selectObject(nullptr);
    MostrarPropiedades(QStringLiteral("Form"), s.FormRecs[current].Name);
  }
  showWarnings(warnings);
  return true;
}

bool mnuSave_Click() {
  storeOpenCode();
  return saveStoredProject();
}

bool saveStoredProject() {
  const bool saved = keepingPathsOnFailure([] {
    if (isUntitled() && !runProjectDialog()) return false;
    return GuardarProyecto(project().ArchivoProyecto);
  });
  if (!saved) return false;
  project().AccionProject = accion::Save;
  project().Modified = false;
  return true;
}

namespace {
// Save Project As puts the project file in the new folder but writes each form to its own
// file: forms whose files lie in the old project's folder stay there, and from now on both
// projects write them. The user hears which.
void tellFormsStayShared(const QString& oldProjectPath) {
  const ProjectState& s = project();
  const QString oldFolder = paths::folderOf(oldProjectPath);
  if (sameFolder(oldProjectPath, s.ArchivoProyecto)) return;
  QStringList shared;
  for (int n : liveForms())
    if (paths::isInside(s.FormRecs[n].FilePath, oldFolder))
      shared << s.FormRecs[n].Name + QStringLiteral(": ") + s.FormRecs[n].FilePath;
  if (shared.isEmpty()) return;
  Dialogs::instance().message(
      QStringLiteral("Saved. These forms keep their files in the folder of the project ") + oldProjectPath +
          QStringLiteral("; both projects now use them, and a save of either one writes them:\r\n") +
          listedLines(shared) + QStringLiteral("\r\nSave Form As gives a form a file of its own."),
      Dialogs::Buttons::Ok, Dialogs::Icon::Information);
}
}  // namespace

bool mnuSaveAs_Click() {
  storeOpenCode();
  const QString oldProjectPath = project().ArchivoProyecto;
  const bool wasUntitled = isUntitled();
  const bool saved = keepingPathsOnFailure([] { return runProjectDialog() && GuardarProyecto(project().ArchivoProyecto); });
  if (!saved) return false;
  project().Modified = false;
  if (!wasUntitled) tellFormsStayShared(oldProjectPath);
  return true;
}

namespace {
// Save Form writes the current form to its file (asking for one when it has none), Save
// Form As to a new file and the project file with it.
bool saveCurrentForm(bool saveAs) {
  storeOpenCode();
  const int n = currentFormNumber();
  if (!n) return false;
  FormRec& rec = project().FormRecs[n];
  const QString oldPath = rec.FilePath;
  if ((saveAs || rec.FilePath.isEmpty()) && !GuardarFormComo(n)) return false;
  QStringList warnings;
  const QString projectPath = project().ArchivoProyecto;
  if (!writeBatch({n}, saveAs ? &projectPath : nullptr, warnings)) {
    rec.FilePath = oldPath;
    return false;
  }
  ActualizarListaFrms(rec.Name, saveAs ? oldPath : QString(), rec.Name, rec.FilePath);
  showWarnings(warnings);
  return true;
}
}  // namespace

bool mnuSaveForm_Click() { return saveCurrentForm(false); }
bool mnuSaveFormAs_Click() { return saveCurrentForm(true); }
