#include "workspace/project_lifecycle.h"

#include <QListWidget>

#include "code/code_windows.h"
#include "code/procedures_bar.h"
#include "designer/design_window.h"
#include "menus/menu_editor.h"
#include "menus/menu_editors.h"
#include "menus/popup_menu_editor.h"
#include "platform/dialogs.h"
#include "platform/screen_metrics.h"
#include "project/grid_services.h"
#include "properties/items_editor.h"
#include "properties/property_grid_panel.h"
#include "workspace/container_window.h"
#include "workspace/main_window.h"
#include "workspace/project_files.h"
#include "project/project_state.h"
#include "project/settings.h"

namespace {
constexpr int kMaxForms = 32767;

void appendListEntry(int formNumber) {
  appendFormListEntry(formNumber, QStringLiteral("Form") + QString::number(formNumber) + QStringLiteral(" ()"));
}
}  // namespace

void appendFormListEntry(int formNumber, const QString& text) {
  MainWindow* main = MainWindow::instance();
  if (!main) return;
  // The entry remembers its form, so a rename can find it whatever its text.
  auto* item = new QListWidgetItem(text);
  item->setData(Qt::UserRole, formNumber);
  main->ListaFrms()->addItem(item);
}

namespace {
// Edits in the modeless editors that Ok has not stored yet are stored first, as the code
// windows' texts are. An editor that refuses its list has said why and stays open; the
// command does not go on.
bool storeOpenEditors() {
  for (MenuListEditor* editor : {static_cast<MenuListEditor*>(menuEditor()), static_cast<MenuListEditor*>(popupMenuEditor())})
    if (editor && editor->hasUnstoredEdits() && !editor->storeEdits()) return false;
  MainWindow* main = MainWindow::instance();
  ItemsEditor* items = main ? main->gridPanel()->itemsEditor() : nullptr;
  if (items && items->hasUnstoredEdits()) items->Command1_Click(0);
  return true;
}

}  // namespace

void closeOpenEditors() {
  unloadMenuEditor();
  unloadPopupMenuEditor();
  MainWindow* main = MainWindow::instance();
  if (ItemsEditor* items = main ? main->gridPanel()->itemsEditor() : nullptr) items->close();
}

bool askToSaveProject() {
  // A text the windows refused would go with the project: the user mends it first.
  if (!storeOpenCode() || !storeOpenEditors()) return false;
  if (!project().Modified) return true;
  switch (Dialogs::instance().message(QStringLiteral("Did you want save this project?"), Dialogs::Buttons::YesNoCancel,
                                      Dialogs::Icon::Question, QStringLiteral("Tarvelle IDE"))) {
    case Dialogs::Answer::No: return true;
    case Dialogs::Answer::Yes: return mnuSave_Click();
    default: return false;
  }
}

bool mnuNew_Click() {
  if (!askToSaveProject()) return false;
  if (MainWindow* main = MainWindow::instance()) main->setWindowTitle(main->untitledCaption());
  NuevoProyecto();
  project().AccionProject = accion::New;
  project().Modified = false;
  return true;
}

void unloadDesignWindow(DesignWindow* window) {
  if (!window) return;
  window->Form_Unload();
  window->deleteControls();
  QWidget* frame = designFrame(window);
  if (frame != window) {
    frame->hide();
    delete frame;
  } else {
    delete window;
  }
}

void unloadAllForms() {
  ProjectState& s = project();
  const int last = std::max<int>(s.FormUsers.size(), s.FrmBarras.size()) - 1;
  for (int n = 1; n <= last; ++n) {
    if (n < s.FrmBarras.size() && s.FrmBarras[n]) {
      s.FrmBarras[n]->unloadButtons();
      delete s.FrmBarras[n].data();
    }
    if (n < s.FormUsers.size()) unloadDesignWindow(s.FormUsers[n].data());
  }
}

void closeProject() {
  ProjectState& s = project();
  // Every name goes with its project; the windows still to go let go of nothing.
  s.UserNames.clear();
  s.MenuStores = {MenuStore{}};
  s.PopupMenuStores = {{}};
  s.FormRecs = {FormRec{}};
  s.EventCode.clear();
  // Their texts were stored or declined before the project went; left open they would
  // edit forms that are gone.
  unloadCodeWindow();
  unloadDeclarationsWindow();
  closeOpenEditors();
  HabilitarBotones(false);
  if (DesignWindow* active = s.FormActivo.data()) active->selectObject(nullptr);
  if (MainWindow* main = MainWindow::instance()) main->ListaFrms()->clear();
  LimpiarGrilla();
  gridState().ObjetoMostrado.clear();
  if (ContainerWindow* container = ContainerWindow::instance(false)) container->hide();
  unloadAllForms();
  s.FormActivo = nullptr;
  s.FormCount = 0;
  s.resizeForms(0);
}

void NuevoProyecto() {
  MainWindow* main = MainWindow::instance();
  removeIniEvents();
  setUntitledPaths();
  closeProject();
  ContainerWindow::unload();
  ContainerWindow* container = ContainerWindow::instance();
  container->setSizeTwips(7000, 6000);
  container->show();
  HabilitarBotones(true);
  if (main) {
    main->gridPanel()->showAppIcon();
    main->refreshLockMarks();
    main->refreshToolButtons();
  }
}

void AddNewForm() {
  ProjectState& s = project();
  if (s.FormCount >= kMaxForms) return;
  s.resizeForms(s.FormCount + 1);
  s.FormCount = static_cast<qint16>(s.FormCount + 1);
  appendListEntry(s.FormCount);
  ContainerWindow* container = ContainerWindow::instance();
  container->hide();
  container->AbreForms(formUser(s.FormCount));
  markModified();
}

void AddFirstForm() {
  ProjectState& s = project();
  if (s.FormCount >= kMaxForms) return;
  // Without a container, creating it adds the first form through its load.
  ContainerWindow* container = ContainerWindow::instance(false);
  if (!container) {
    ContainerWindow::instance();
    return;
  }
  s.resizeForms(s.FormCount + 1);
  if (s.FormCount == 0) s.MainForm = QStringLiteral("Form1 ()");
  s.FormCount = static_cast<qint16>(s.FormCount + 1);
  appendListEntry(s.FormCount);
  container->AbreForms(formUser(s.FormCount));
}

void addFormCommand() {
  if (project().FormCount < 1) AddFirstForm();
  else AddNewForm();
}
