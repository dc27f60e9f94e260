// The main window's menu commands and the forms bar.
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QToolButton>

#include "code/code_windows.h"
#include "code/procedures_bar.h"
#include "designer/context_menu.h"
#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/user_names.h"
#include "generator/compile_project.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "project/grid_services.h"
#include "properties/items_editor.h"
#include "properties/property_grid_panel.h"
#include "workspace/container_window.h"
#include "workspace/forms_bar.h"
#include "workspace/main_form_dialog.h"
#include "workspace/main_window.h"
#include "workspace/project_lifecycle.h"
#include "project/project_state.h"
#include "workspace/toolboxes.h"

namespace {
int activeNumber() {
  DesignWindow* w = formActivo();
  return w ? w->number() : 0;
}

FormRec* activeRecord() { return formRecord(activeNumber()); }

// The key code and shift state of Ctrl+C, Ctrl+X and Ctrl+V, as the design surface passes them.
constexpr qint16 kCtrl = 2;
}  // namespace

// ---- menu-open handlers ----

void MainWindow::mnuFile_Click() {
  const FormRec* rec = activeRecord();
  for (QAction* a : {menus_.mnuSave, menus_.mnuSaveForm, menus_.mnuSaveFormAs}) a->setEnabled(rec != nullptr);
  if (!rec) return;
  menus_.mnuSave->setText(QStringLiteral("&Save Project"));
  menus_.mnuSaveForm->setText(QStringLiteral("Sa&ve ") + rec->Name);
  menus_.mnuSaveFormAs->setText(QStringLiteral("Sav&e ") + rec->Name + QStringLiteral(" As..."));
}

void MainWindow::mnuView_Click() {
  menus_.mnuPropiedades->setChecked(!picture1_->isHidden());
  if (const int n = activeNumber()) menus_.mnuBckMk->setChecked(!proceduresBar(n)->isHidden());
  menus_.mnuObjectBar->setChecked(objectBar_ && !objectBar_->isHidden());
  refreshLockMarks();
}

void MainWindow::mnuProject_Click() {
  if (const FormRec* rec = activeRecord())
    menus_.mnuRemove->setText(QStringLiteral("Remove ") + rec->Name + QStringLiteral(" from project"));
}

// ---- Edit ----

void MainWindow::mnuCopy_Click() {
  qint16 key = 67, shift = kCtrl;
  if (DesignWindow* w = formActivo()) w->CopyObject(key, shift);
}

void MainWindow::mnuCut_Click() {
  qint16 key = 88, shift = kCtrl;
  if (DesignWindow* w = formActivo()) w->DeletObject(key, shift);
}

void MainWindow::mnuPaste_Click() {
  qint16 key = 86, shift = kCtrl;
  if (DesignWindow* w = formActivo()) w->PasteObject(key, shift);
}

void MainWindow::mnuFrente_Click() {
  DesignWindow* w = formActivo();
  if (w && w->ControlSel && w->bringToFront(w->ControlSel.data())) markModified();
}

void MainWindow::mnuFondo_Click() {
  DesignWindow* w = formActivo();
  if (w && w->ControlSel && w->sendToBack(w->ControlSel.data())) markModified();
}

void MainWindow::mnuGrid_Click() {
  if (DesignWindow* w = formActivo()) w->aligngrid();
}

void MainWindow::mnuBloquear_Click() {
  ProjectState& s = project();
  s.OptionValueByCode = 0;
  s.CheckValueByCode = 0;
  DesignWindow* w = formActivo();
  if (!w) return;
  w->m_bDesignMode = !w->m_bDesignMode;
  refreshLockMarks();
  if (!w->m_bDesignMode) w->DragEnd();
}

// ---- View ----

void MainWindow::mnuCode_Click() { showCodeWindow(); }

void MainWindow::mnuBckMk_Click() {
  const int n = activeNumber();
  if (!n) return;
  ProceduresBar* bar = proceduresBar(n);
  bar->setVisible(bar->isHidden());
  menus_.mnuBckMk->setChecked(!bar->isHidden());
}

void MainWindow::mnuObjectBar_Click() {
  if (objectBar_ && !objectBar_->isHidden()) {
    delete objectBar_.data();
  } else {
    placeObjectBar();
  }
  menus_.mnuObjectBar->setChecked(objectBar_ && !objectBar_->isHidden());
}

void MainWindow::mnuExaminer_Click() { showObjectsExaminer(this); }

void MainWindow::mnuPropiedades_Click() {
  picture1_->setVisible(picture1_->isHidden());
  menus_.mnuPropiedades->setChecked(!picture1_->isHidden());
}

void MainWindow::mnuDeclare_Click() { showDeclarationsWindow(this); }

// ---- Project ----

void MainWindow::mnuAddFrm_Click() { BtnBarMenu_Click(0); }
void MainWindow::mnuMainForm_Click() { MainFormDialog::showDialog(this); }
// The menu names the current form, so it removes that one, not the entry clicked last.
void MainWindow::mnuRemove_Click() {
  if (const int n = activeNumber()) {
    QListWidget* list = ListaFrms();
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->data(Qt::UserRole).toInt() == n) list->setCurrentRow(i);
  }
  BtnBarMenu_Click(2);
}
void MainWindow::mnuIconApp_Click() { grid_->Command2_Click(0); }

void MainWindow::mnuItemObj_Click(int index) {
  if (index >= 0 && index < menus_.mnuItemObj.size()) searchObjectsExaminer(menus_.mnuItemObj[index]->text(), this);
}

// ---- Execute, About, Help ----

void MainWindow::mnuCompile_Click() {
  // Stored once, before the source's check reads the code: the compile's save does not
  // store them again, or a refused text would be told of twice.
  storeOpenCode();
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  // The command reads the path after its save, which can name an untitled project.
  CompilarProyecto(project().ArchivoCom);
  QApplication::restoreOverrideCursor();
}

void MainWindow::mnuIReg_Click() {
  Dialogs::instance().message(QStringLiteral("Tarvelle\nVersion ") + QStringLiteral(TARVELLE_VERSION) +
                                  QStringLiteral("\n\nA form designer and project environment for RapidQ."),
                              Dialogs::Buttons::Ok, Dialogs::Icon::Information, QStringLiteral("About Tarvelle"));
}

void MainWindow::mnuTQHelp_Click() { showHelpFile(); }

// ---- forms bar ----

namespace {
// Takes form i out of the project: its slot and record stay, marked removed.
void removeForm(int i) {
  ProjectState& s = project();
  if (i < s.FormUsers.size() && s.FormUsers[i] && s.FormUsers[i] == s.FormActivo) s.FormActivo = nullptr;
  QStringList gone = {s.FormRecs[i].Name};
  if (i < s.FormUsers.size() && s.FormUsers[i])
    for (const DesignControl* c : s.FormUsers[i]->controls()) gone << c->tag();
  removeFormRecord(i);
  popupParentsGone(gone);
  // The form's menus stay in its slot, but their names are free for the forms that remain.
  exchangeItemNames(formItemNames(i), {});
  if (i < s.FormUsers.size()) unloadDesignWindow(s.FormUsers[i].data());
  if (i < s.FrmBarras.size() && s.FrmBarras[i]) {
    s.FrmBarras[i]->unloadButtons();
    delete s.FrmBarras[i].data();
  }
}

// The project has no form left: the next form starts again at number 1 from nothing.
void forgetAllForms() {
  ProjectState& s = project();
  ContainerWindow::unload();
  LimpiarGrilla();
  gridState().ObjetoMostrado.clear();
  s.FormCount = 0;
  s.FormRecs = {FormRec{}};
  s.MenuStores = {MenuStore{}};
  s.PopupMenuStores = {{}};
  s.EventCode.clear();
  s.resizeForms(0);
}

QString firstLiveFormText() {
  const FormRec* first = formRecord(firstLiveForm());
  return first ? formsListText(*first) : QStringLiteral("Form1 ()");
}
}  // namespace

void MainWindow::BtnBarMenu_Click(int index) {
  ProjectState& s = project();
  switch (index) {
    case 0:
      LimpiarGrilla();
      gridState().ObjetoMostrado.clear();
      addFormCommand();
      applyTransparentFrameRule();
      break;
    case 1: MostrarFormSeleccionado(); break;
    case 2: {
      // The entry stands for its own form: two entries that read alike are two forms.
      const int number = formsBar_->selectedFormNumber();
      if (formsBar_->selectedText().isEmpty() || number < 1 || number >= s.FormRecs.size() ||
          s.FormRecs[number].Removed == 1)
        return;
      const QString name = s.FormRecs[number].Name;
      if (Dialogs::instance().message(QStringLiteral("Delete ") + name + QStringLiteral("?"), Dialogs::Buttons::YesNo,
                                      Dialogs::Icon::Critical) != Dialogs::Answer::Yes)
        return;
      removeForm(number);
      // The generated program must start with a form that is still in the project. The
      // main form is known by its name: its text may predate the form's file. Settled
      // before the entry goes, so whatever follows the list sees the new main form.
      if (mainFormIs(name)) s.MainForm = firstLiveFormText();
      delete formsBar_->ListaFrms()->selectedItems().value(0);
      formsBar_->ListaFrms()->clearSelection();
      markModified();
      // The grid and the selector let go of the removed form.
      LimpiarGrilla();
      gridState().ObjetoMostrado.clear();
      if (ContainerWindow* c = ContainerWindow::instance(false)) c->hide();
      if (ListaFrms()->count() == 0) {
        forgetAllForms();
        ListaFrms()->clear();
      } else if (DesignWindow* active = formActivo()) {
        setDesignWindowVisible(active, true);
        setProceduresBarVisible(active->number(), true);
        if (ContainerWindow* c = ContainerWindow::instance(false)) {
          c->move(c->x(), 0);
          c->show();
        }
        LlenarComboObjetos(active->number());
      }
      break;
    }
    case 3: MainFormDialog::showDialog(this); break;
    default: break;
  }
}
