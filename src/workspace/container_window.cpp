/*
 * Keeps one container sub-window in the main window's MDI area, whose own QMdiArea holds a framed
 * design window per form with only the current one shown. instance() creates it on demand and,
 * through Form_Load, starts the project's first form. AbreForms and MostrarFormSeleccionado decide
 * which design window and procedures bar are visible, through project().FormActivo, which they
 * share with the rest of the program. Sizes travel from a design window to its frame
 * (fitDesignFrame) and from the frame to the container (followForm, Form_Resize), the last step
 * gated by FrmActResize. The free functions give frames, visibility and per-form procedures bars,
 * which are created on demand in project().FrmBarras.
 */
#include "workspace/container_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QToolButton>

#include "code/procedures_bar.h"
#include "designer/design_window.h"
#include "designer/user_names.h"
#include "platform/screen_metrics.h"
#include "project/grid_services.h"
#include "workspace/forms_bar.h"
#include "workspace/main_window.h"
#include "workspace/project_lifecycle.h"
#include "project/project_state.h"

namespace {
// Placement, in twips.
constexpr int kEmbeddedWidth = 6000;
constexpr int kEmbeddedHeight = 5100;
// Added once to the width and once to the height when the container fits itself around the design
// frame.
constexpr int kFitMargin = 500;
// How close to the container's edges a design window makes the container follow it.
constexpr int kNearHeight = 650;
constexpr int kNearWidth = 350;

// A QPointer, so the slot reads null by itself once the container has been deleted; instance() and
// unload() test it.
QPointer<ContainerWindow>& containerSlot() {
  static QPointer<ContainerWindow> slot;
  return slot;
}

// Records the window's size in pixels in its form record, at position 0, 0.
void recordGeometry(DesignWindow* window) {
  FormRec* found = formRecord(window->number());
  if (!found) return;
  FormRec& rec = *found;
  rec.Height = static_cast<qint16>(ScreenMetrics::twipsToPixelsY(window->heightTwips()));
  rec.Width = static_cast<qint16>(ScreenMetrics::twipsToPixelsX(window->widthTwips()));
  // Zero because embedForm always places the frame at the container's top-left corner.
  rec.Left = 0;
  rec.Top = 0;
}
// What a sub-window's frame takes around its client area.
QMargins decorationOf(const QMdiSubWindow* frame) {
  QMargins m = frame->contentsMargins();
  if (frame->layout()) m += frame->layout()->contentsMargins();
  return m;
}

// Sizes a sub-window so that its client area is `client`.
void fitFrameTo(QMdiSubWindow* frame, QSize client) {
  // grownBy adds the margins to the client size: a 400x340 client with margins 4, 30, 4, 4 asks
  // for a 408x374 frame.
  frame->resize(client.grownBy(decorationOf(frame)));
  if (frame->widget() && frame->widget()->size() != client) {
    // The frame's own idea of its decoration was off: correct by what came out.
    frame->resize(frame->size() + client - frame->widget()->size());
  }
}
}  // namespace

ContainerWindow::ContainerWindow() {
  // Deletion on close only happens once unloading_ is set, because closeEvent ignores every other
  // close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Tarvelle - Version ") + QStringLiteral(TARVELLE_VERSION));
  setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  forms_ = new QMdiArea(this);
  forms_->setBackground(Qt::white);
  forms_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  forms_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidget(forms_);
}

ContainerWindow* ContainerWindow::instance(bool create) {
  QPointer<ContainerWindow>& slot = containerSlot();
  // An existing container is returned as is; with `create` false a missing one gives null.
  if (slot || !create) return slot.data();
  MainWindow* main = MainWindow::instance();
  auto* container = new ContainerWindow;
  // Set before Form_Load, so any instance() call made while the first form is added returns this
  // container instead of building a second.
  slot = container;
  if (main) main->mdiArea()->addSubWindow(container);
  container->Form_Load();
  return container;
}

void ContainerWindow::unload() {
  QPointer<ContainerWindow>& slot = containerSlot();
  if (!slot) return;
  ContainerWindow* container = slot.data();
  // Set first so that closeEvent lets the close through instead of only hiding.
  container->unloading_ = true;
  // Cleared before teardown, so instance(false) already returns null and instance(true) would
  // build a fresh container.
  slot = nullptr;
  container->hide();
  // Deletion is deferred to the event loop, so the loop below can still walk the sub-windows.
  container->deleteLater();
  // The design windows still inside it belong to their slots until they are unloaded;
  // take them out so they do not go with the container.
  for (QMdiSubWindow* sub : container->forms_->subWindowList()) {
    if (auto* w = qobject_cast<DesignWindow*>(sub->widget())) {
      sub->setWidget(nullptr);
      w->setParent(nullptr);
      w->hide();
    }
  }
}

void ContainerWindow::Form_Load() {
  project().FormCount = 0;
  AddFirstForm();
  LlenarComboObjetos(1);
}

void ContainerWindow::closeEvent(QCloseEvent* event) {
  if (!unloading_) {
    // The close box only hides the container; its forms stay as they are.
    event->ignore();
    hide();
    return;
  }
  QMdiSubWindow::closeEvent(event);
}

void ContainerWindow::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, so size() already holds the new size when Form_Resize reads it.
  QMdiSubWindow::resizeEvent(event);
  Form_Resize();
}

void ContainerWindow::setSizeTwips(int width, int height) {
  resize(ScreenMetrics::twipsToPixelsX(width), ScreenMetrics::twipsToPixelsY(height));
}

void ContainerWindow::Form_Resize() {
  DesignWindow* active = project().FormActivo.data();
  // FrmActResize is 1 only while a design window's resize or showForm asks the container to
  // follow.
  if (!active || FrmActResize != 1) return;
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  QWidget* frame = designFrame(active);
  if (frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
  // The client area grows to the design window's frame plus the margin each way. The
  // frame's decoration comes from its margins: a hidden container's client area has not
  // followed its last resize yet.
  const QMargins m = decorationOf(this);
  // With decoration 4 left, 4 right, 30 top, 4 bottom and a margin of 33 px, a 400x300 frame asks
  // for 441x367.
  const QSize wanted = frame->size() + QSize(m.left() + m.right(), m.top() + m.bottom()) +
                       QSize(ScreenMetrics::twipsToPixelsX(kFitMargin), ScreenMetrics::twipsToPixelsY(kFitMargin));
  if (wanted != size()) resize(wanted);
}

void ContainerWindow::followForm(DesignWindow& window) {
  if (&window != project().FormActivo.data()) return;
  // A maximised or minimised frame is sized by the container, not the other way round.
  QWidget* frame = designFrame(&window);
  if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
  // The frame is fitted first so the edge test below reads its new size.
  fitDesignFrame(&window);
  // Only a window close to the container's edge, or beyond it, makes the container follow.
  const QSize client = size().shrunkBy(decorationOf(this));
  // With a 500 px high client and kNearHeight at 43 px, a frame 457 px high or taller makes the
  // container grow.
  if (frame->height() >= client.height() - ScreenMetrics::twipsToPixelsY(kNearHeight) ||
      frame->width() >= client.width() - ScreenMetrics::twipsToPixelsX(kNearWidth))
    Form_Resize();
}

void ContainerWindow::showForm(DesignWindow& window) {
  // The old value is restored afterwards, so showing a form does not leave following switched on.
  const int was = FrmActResize;
  FrmActResize = 1;
  followForm(window);
  FrmActResize = was;
}

QWidget* designFrame(DesignWindow* window) {
  if (!window) return nullptr;
  // Once embedded, the window's parent is its QMdiSubWindow; before that the window is its own
  // frame.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sub;
  return window;
}

void fitDesignFrame(DesignWindow* window) {
  auto* frame = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
  // Only a frame that actually holds this window as its widget is resized.
  if (frame && frame->widget() == window) fitFrameTo(frame, window->size());
}

void setDesignWindowVisible(DesignWindow* window, bool visible) {
  if (!window) return;
  QWidget* frame = designFrame(window);
  window->setVisible(visible);
  // The frame is toggled separately only when the window is embedded; otherwise the two are the
  // same widget.
  if (frame != window) frame->setVisible(visible);
}

DesignWindow* formUser(int formNumber) {
  ProjectState& s = project();
  // Slot 0 is never a form; numbers outside the slots give null.
  if (formNumber < 1 || formNumber >= s.FormUsers.size()) return nullptr;
  // When the slot is empty, DesignWindow::create is called and the slot is read again afterwards,
  // so the result can still be null.
  if (!s.FormUsers[formNumber]) DesignWindow::create(nullptr);
  return s.FormUsers[formNumber].data();
}

ProceduresBar* proceduresBar(int formNumber) {
  ProjectState& s = project();
  if (formNumber < 1) return nullptr;
  // Grows the list so that index formNumber exists; the new entries start null.
  if (s.FrmBarras.size() <= formNumber) s.FrmBarras.resize(formNumber + 1);
  if (!s.FrmBarras[formNumber]) {
    MainWindow* main = MainWindow::instance();
    auto* bar = new ProceduresBar(main ? main->proceduresArea() : nullptr);
    bar->hide();
    // The bar joins the procedures area's layout only when that area has one.
    if (main && main->proceduresArea()->layout()) main->proceduresArea()->layout()->addWidget(bar);
    s.FrmBarras[formNumber] = bar;
  }
  return s.FrmBarras[formNumber].data();
}

void setProceduresBarVisible(int formNumber, bool visible) {
  ProjectState& s = project();
  if (!visible) {
    // Hiding never creates a bar: numbers out of range or with an empty slot are ignored.
    if (formNumber >= 1 && formNumber < s.FrmBarras.size() && s.FrmBarras[formNumber])
      s.FrmBarras[formNumber]->hide();
    return;
  }
  if (ProceduresBar* bar = proceduresBar(formNumber)) bar->show();
}

void ContainerWindow::placeProceduresBar(int formNumber) {
  ProceduresBar* bar = proceduresBar(formNumber);
  if (!bar) return;
  const FormRec* rec = formRecord(formNumber);
  // Without a record the caption falls back to the number: form 3 gives "Form3 Procedures".
  bar->setCaption((rec ? rec->Name : QStringLiteral("Form") + QString::number(formNumber)) + QStringLiteral(" Procedures"));
  bar->show();
}

void ContainerWindow::AbreForms(DesignWindow* frmUser) {
  ProjectState& s = project();
  // Ocupado stays 1 for the whole switch and goes back to 0 at the end.
  s.Ocupado = 1;
  setWindowState(Qt::WindowNoState);
  if (DesignWindow* current = s.FormActivo.data()) {
    setDesignWindowVisible(current, false);
    setProceduresBarVisible(current->number(), false);
  }
  s.FormActivo = frmUser;
  if (frmUser) {
    // At 15 twips per pixel, 6000x5100 twips is 400x340 px.
    frmUser->setSizeTwips(kEmbeddedWidth, kEmbeddedHeight);
    embedForm(frmUser);
    frmUser->NameObjet = QStringLiteral("Form");
    setDesignWindowVisible(frmUser, true);
  }
  const int count = s.FormCount;
  if (count >= 1 && count < s.FormRecs.size()) {
    // The name the window gave its record: the first free FormN.
    const QString name = s.FormRecs[count].Name;
    if (MainWindow* main = MainWindow::instance()) {
      QListWidget* list = main->ListaFrms();
      // The last list entry is relabelled as the new form's entry, e.g. "Form2" becomes "Form2
      // ()", and selected.
      if (list->count() > 0) {
        QListWidgetItem* last = list->item(list->count() - 1);
        last->setText(name + QStringLiteral(" ()"));
        list->setCurrentItem(last);
        last->setSelected(true);
      }
    }
  }
  show();
  // The bar is placed for FormCount, the number of the form just added.
  placeProceduresBar(count);
  if (frmUser) {
    recordGeometry(frmUser);
    LlenarComboObjetos(frmUser->number());
  }
  if (MainWindow* main = MainWindow::instance()) {
    main->applyCopyPasteRule();
    main->refreshLockMarks();
    main->refreshToolButtons();
  }
  s.Ocupado = 0;
}

void ContainerWindow::embedForm(DesignWindow* window) {
  window->hide();
  // The size is taken before embedding, so the frame is fitted to the window's own size.
  const QSize size = window->size();
  QMdiSubWindow* frame = forms_->addSubWindow(window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  // Closing a design frame must not delete it: the design window stays in its slot.
  frame->setAttribute(Qt::WA_DeleteOnClose, false);
  fitFrameTo(frame, size);
  frame->move(0, 0);
  // Left hidden; setDesignWindowVisible shows the one that becomes current.
  frame->hide();
}

void MostrarFormSeleccionado() {
  ProjectState& s = project();
  MainWindow* main = MainWindow::instance();
  ContainerWindow* container = ContainerWindow::instance(false);
  // The container stays hidden unless a matching form is found below.
  if (container) container->hide();
  if (DesignWindow* current = s.FormActivo.data()) {
    setDesignWindowVisible(current, false);
    setProceduresBarVisible(current->number(), false);
  }
  s.FormActivo = nullptr;
  // Both sides are lowercased, so the match ignores case; an empty selection matches nothing and
  // leaves no current form.
  const QString entry = main ? main->formsBar()->selectedText().toLower() : QString();
  for (int i = 1; i < s.FormUsers.size() && i < s.FormRecs.size(); ++i) {
    // Removed forms keep their slots but are skipped, so their visibility is left alone.
    if (s.FormRecs[i].Removed == 1) continue;
    DesignWindow* window = s.FormUsers[i].data();
    const bool match = !entry.isEmpty() && formsListText(s.FormRecs[i]).toLower() == entry;
    setDesignWindowVisible(window, match);
    setProceduresBarVisible(i, match);
    // When several entries match, every one is shown and the last becomes current.
    if (match && window) s.FormActivo = window;
  }
  DesignWindow* active = s.FormActivo.data();
  if (!active) return;
  if (main) {
    main->applyTransparentFrameRule();
    main->applyCopyPasteRule();
  }
  if (container) {
    // Keeps its x but returns to the top of the main window's area.
    container->move(container->x(), 0);
    container->show();
    // The form shown may be larger than the one the container last followed.
    container->showForm(*active);
  }
  LlenarComboObjetos(active->number());
  if (main) {
    main->refreshLockMarks();
    main->refreshToolButtons();
  }
}
