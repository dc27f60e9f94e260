#include "workspace/project_open.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>

#include "code/procedures_bar.h"
#include "designer/design_window.h"
#include "designer/user_names.h"
#include "formfile/form_reader.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/message_text.h"
#include "platform/file_read.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/safe_save.h"
#include "project/project_file_text.h"
#include "project/grid_services.h"
#include "project/project_state.h"
#include "project/settings.h"
#include "properties/property_grid_panel.h"
#include "workspace/container_window.h"
#include "workspace/main_window.h"
#include "workspace/project_lifecycle.h"

namespace {
const QString kOpenFilter = QStringLiteral("Tarvelle Project (New Version)|*.tqp");

// Keeps the grid's geometry rows idle while the project changes under them.
class Busy {
 public:
  Busy() { project().Ocupado = 1; }
  ~Busy() { project().Ocupado = 0; }
};

// The Open dialog starts next time where this project lies. The settings file holds a value
// only as it stands in Windows-1252 on one line: a project of a name it cannot hold is
// remembered by its folder, where the dialog starts all the same, and one in a folder it
// cannot hold is not remembered, the dialog starting where it did before. Neither is worth
// a message in the middle of an open.
void rememberForOpenDialog(const QString& path) {
  for (const QString& value : {path, paths::folderOf(path)})
    if (!value.isEmpty() && IniFile::holds(value)) {
      EscribirIni(QStringLiteral("Paths"), QStringLiteral("OpenDlg"), value);
      return;
    }
}

// A form the reader just added: its path, list entry, place in the container and bar.
void placeReadForm(int formNumber, const QString& path) {
  ProjectState& s = project();
  FormRec& rec = s.FormRecs[formNumber];
  rec.FilePath = path;
  appendFormListEntry(formNumber, formsListText(rec));
  if (DesignWindow* window = s.FormUsers.value(formNumber).data())
    ContainerWindow::instance()->embedForm(window);
  if (ProceduresBar* bar = proceduresBar(formNumber)) bar->setCaption(rec.Name + QStringLiteral(" Procedures"));
}

// The bar of the form about to be read takes the width of the bars' strip, so the buttons
// the reader gives it wrap where they will stand.
void prepareBar(int formNumber) {
  ProceduresBar* bar = proceduresBar(formNumber);
  MainWindow* main = MainWindow::instance();
  if (bar && main) bar->resize(main->proceduresArea()->width(), bar->height());
}

// A save of the file that was broken off left its temporary files beside it; the files of
// a project saved together may then be of two ages, each whole.
void noteBrokenSave(const QString& path, ListedLines& problems) {
  for (const QString& leftover : saveLeftoversBeside(path))
    problems.add(path + QStringLiteral(": its last save was broken off; ") + QDir::toNativeSeparators(leftover) +
                 QStringLiteral(" lies beside it."));
}

// Reads every listed form file that exists; adds the problems met, one a line.
void readListedForms(const ProjectFileContents& contents, ListedLines& problems) {
  // The form each file already read became (0: none), so a file listed again is not read
  // again: its form is in the project already, or its problems were named once.
  QHash<QString, int> read;
  for (const QString& entry : contents.formFiles) {
    // A form that never had a file is listed without one: there is nothing to read.
    if (entry.isEmpty()) continue;
    QString path = paths::resolve(entry, CarpetaProyecto());
    if (!QFileInfo(path).isFile()) {
      problems.add(QStringLiteral("Error: File ' ") + path + QStringLiteral(" ' does not exist!"));
      continue;
    }
    if (const auto before = read.constFind(path); before != read.cend()) {
      if (const FormRec* rec = formRecord(*before))
        problems.add(path + QStringLiteral(": ") + rec->Name + QStringLiteral(" already exist!"));
      continue;
    }
    prepareBar(project().FormCount + 1);
    const formfile::FormReadResult result = LeerForm(path);
    read.insert(path, result.formNumber);
    noteBrokenSave(path, problems);
    if (result.formNumber > 0) placeReadForm(result.formNumber, path);
    // The new widgets' own setup requests (polish, layout) are delivered before the next
    // file, or every request would search a queue that grows with the project. This
    // reads no user input: no command can start in between.
    QCoreApplication::sendPostedEvents();
    problems.addAll(result.notes, path + QStringLiteral(": "));
  }
}

// Form 1 becomes the current form, shown in the container with its bar; the grid and the
// tools follow it.
void showFirstForm() {
  ProjectState& s = project();
  DesignWindow* first = s.FormUsers.value(1).data();
  setDesignWindowVisible(first, true);
  setProceduresBarVisible(1, true);
  s.FormActivo = first;
  ContainerWindow* container = ContainerWindow::instance();
  container->move(container->x(), 0);
  container->show();
  if (first) {
    container->showForm(*first);
    first->setFocus();
  }
  gridState().FormEnCombo.clear();
  gridState().ObjetoMostrado.clear();
  LlenarComboObjetos(1);
  if (MainWindow* main = MainWindow::instance()) {
    main->ListaFrms()->setCurrentRow(0);
    main->applyTransparentFrameRule();
    main->refreshLockMarks();
    main->refreshToolButtons();
  }
}
}  // namespace

bool openProjectFile(const QString& path) {
  QString error;
  const auto bytes = readWholeFile(path, kMaxTextFileBytes, &error);
  if (!bytes) {
    Dialogs::instance().message(error + QStringLiteral("\r\nThe open project stays as it is."), Dialogs::Buttons::Ok,
                                Dialogs::Icon::Critical);
    return false;
  }
  const QString text = cp1252::decode(*bytes);
  const ProjectFileContents contents = parseProjectFile(text);
  // Taken for a project, a form file or a picture would get the project's lines over it at
  // the next save.
  if (!contents.isProject) {
    Dialogs::instance().message(QStringLiteral("Error: File ' ") + path +
                                    QStringLiteral(" ' is not a project file.\r\nThe open project stays as it is."),
                                Dialogs::Buttons::Ok, Dialogs::Icon::Critical);
    return false;
  }

  ProjectState& s = project();
  Busy busy;
  s.AccionProject = accion::Open;
  ContainerWindow::instance();
  closeProject();
  setProjectPath(path);
  if (MainWindow* main = MainWindow::instance()) main->setWindowTitle(QStringLiteral("Tarvelle    ") + path);
  rememberForOpenDialog(path);

  ListedLines problems;
  noteBrokenSave(path, problems);
  readListedForms(contents, problems);
  // The reader writes the menus straight into their stores.
  rebuildUserNames();
  // Without its own line the main form of the project open before would stay.
  if (contents.mainForm) s.MainForm = *contents.mainForm;
  else if (const FormRec* first = formRecord(1)) s.MainForm = formsListText(*first);
  if (s.FormCount == 0) AddFirstForm();
  else showFirstForm();
  HabilitarBotones(true);
  if (MainWindow* main = MainWindow::instance()) main->gridPanel()->showAppIcon();
  s.Modified = false;
  if (!problems.isEmpty()) Dialogs::instance().message(problems.text());
  return true;
}

std::optional<QString> askProjectToOpen(const QString& filter) {
  if (!askToSaveProject()) return std::nullopt;
  // The dialog starts in the last project's folder with no file named: the last project
  // is of another kind than an old-version file.
  const QString last = LeerIni(QStringLiteral("Paths"), QStringLiteral("OpenDlg"));
  const QString folder = last.isEmpty() || QFileInfo(last).isDir() ? last : QFileInfo(last).absolutePath();
  const auto path = Dialogs::instance().openFile(QString(), folder, filter);
  if (!path || path->isEmpty()) return std::nullopt;
  return path;
}

void mnuOpen_Click() {
  if (const auto path = askProjectToOpen(kOpenFilter)) openProjectFile(*path);
}
