#include "designer/design_window.h"
#include "designer/proxy_properties.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "designer/clipboard_commands.h"
#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_hooks.h"
#include "designer/selection_handles.h"
#include "designer/user_names.h"
#include "platform/cursor_service.h"
#include "platform/dialogs.h"
#include "platform/screen_metrics.h"
#include "project/grid_services.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;

int px(double twips) { return ScreenMetrics::twipsToPixelsX(twips); }

// The events of the form itself, each with an entry from the start.
const QStringList kFormEvents = {".OnTimer",     ".OnClick",     ".OnClose",   ".OnHint",     ".OnPaint",
                                  ".OnResize",    ".OnShow",      ".OnKeyDown", ".OnKeyPress", ".OnKeyUp",
                                  ".OnMouseDown", ".OnMouseMove", ".OnMouseUp"};

// The dots: every 10 pixels over a fixed area, whatever the window's size.
constexpr int kGridStep = 10;
constexpr int kGridRight = 1020;
constexpr int kGridBottom = 760;

void callShowGeometry(const QString& key) {
  for (const char* p : {"height", "left", "top", "width"}) ShowGeometry(key, QLatin1String(p));
}
}  // namespace

// The client area below the form's menu bar: grid dots, and the presses on empty space.
class DesignSurface : public QWidget {
 public:
  explicit DesignSurface(DesignWindow* window) : QWidget(window), window_(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    if (!window_->gridDots_) return;
    QList<QPoint> dots;
    dots.reserve((kGridRight / kGridStep + 1) * (kGridBottom / kGridStep + 1));
    for (int x = 0; x <= kGridRight; x += kGridStep)
      for (int y = 0; y <= kGridBottom; y += kGridStep) dots.append(QPoint(x, y));
    p.setPen(Qt::black);
    p.drawPoints(dots.constData(), int(dots.size()));
  }
  void mousePressEvent(QMouseEvent* e) override {
    CursorService::track(e->globalPosition().toPoint());
    const int f = ScreenMetrics::twipsPerPixelX();
    const int before = window_->dragState();
    pressStartedDrag_ = false;
    // A press on the empty form moves the keyboard to the window itself (F5, the clipboard keys).
    window_->setFocus(Qt::MouseFocusReason);
    window_->Form_MouseDown(DesignWindow::vbButtons(e->buttons() | e->button()), DesignWindow::vbShift(e->modifiers()),
                            e->position().x() * f, e->position().y() * f);
    pressStartedDrag_ = window_->dragState() != before;
    e->accept();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    CursorService::track(e->globalPosition().toPoint());
    if (window_->dragState() != 0) window_->Form_MouseMove();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    CursorService::track(e->globalPosition().toPoint());
    window_->Form_MouseUp(DesignWindow::vbButtons(e->button()));
    // A press that created and dragged a control is no click on the empty form.
    if (!pressStartedDrag_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
      window_->Form_Click();
    pressStartedDrag_ = false;
  }

 private:
  DesignWindow* window_;
  bool pressStartedDrag_ = false;
};

// ---------------------------------------------------------------------------------------

DesignWindow* DesignWindow::create(QWidget* parent) {
  auto* w = new DesignWindow(parent);
  ProjectState& s = project();
  const int n = std::max<int>(1, s.FormCount);
  growTo(s.FormUsers, n);
  s.FormUsers[n] = w;
  w->Form_Load();
  return w;
}

DesignWindow::DesignWindow(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::ClickFocus);
  // Moves without a button reach the window too: they tell a drag that its release was lost.
  setMouseTracking(true);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  mnuBar_ = menuBar_->addMenu(QStringLiteral("mnuBar"));
  items_.append(mnuBar_->addAction(QString()));
  connect(items_[0], &QAction::triggered, this, [this] { ItemMnuBar_Click(0); });
  menuBar_->hide();
  layout->addWidget(menuBar_);
  surface_ = new DesignSurface(this);
  QPalette pal = surface_->palette();
  // The same colour a form shows when its Color is set to the default again or read back.
  pal.setColor(QPalette::Window, qColorOf(formBackColor(this)));
  surface_->setPalette(pal);
  layout->addWidget(surface_, 1);

  // The arrays in the order the window lists its controls.
  for (K kind : {K::PopUpMenu, K::HtmlViewer, K::Button, K::ComboBox, K::OptionButton, K::CheckBox, K::TextBox,
                 K::ListBox, K::RichTextBox, K::OpenDialog, K::Time, K::SaveDialog, K::FileStream,
                 K::TransparentFrame, K::WinSock, K::Label, K::Image})
    arrays_[static_cast<int>(kind)] = std::make_unique<DesignArray>(kind, this, surface_);

  handles_[0] = new SelectionHandle(0, this, surface_);
  numero_ = new QLabel(surface_);
  numero_->setObjectName(QStringLiteral("Numero"));
  numero_->setAutoFillBackground(true);
  QPalette np = numero_->palette();
  np.setColor(QPalette::Window, QColor(255, 192, 192));
  numero_->setPalette(np);
  numero_->resize(px(615), px(375));
  numero_->hide();
}

DesignWindow::~DesignWindow() {
  if (dragState_ != 0) {
    releaseMouse();
    CursorService::confine(std::nullopt);
  }
  delete band_.data();
}

void DesignWindow::deleteControls() {
  // Newest first: each comes off the end of the surface's list of children. The list is
  // copied and then cleared, not handed over: clearing the shared list takes a new block,
  // and that request has the allocator merge the blocks just freed while they are still
  // in cache rather than all forms' at once later; a close of fifty forms was measured
  // about a tenth faster so.
  const QList<QPointer<DesignControl>> controls = order_;
  for (auto it = controls.crbegin(); it != controls.crend(); ++it) delete it->data();
  order_.clear();
}

int DesignWindow::number() const { return numero_->text().toInt(); }

void DesignWindow::registerControl(DesignControl* control) {
  // Unloaded controls leave empty places (a menu edit rebuilds them all); they go once the
  // list has doubled, so the list stays in step with the form at a constant cost per load.
  if (order_.size() >= orderCompactAt_) {
    order_.removeIf([](const QPointer<DesignControl>& c) { return c.isNull(); });
    orderCompactAt_ = std::max<qsizetype>(64, 2 * order_.size());
  }
  order_.append(control);
}

void DesignWindow::forgetControl(const DesignControl* control) {
  order_.removeIf([control](const QPointer<DesignControl>& c) { return c == control; });
}

DesignArray& DesignWindow::designArray(ControlKind kind) const { return *arrays_[static_cast<int>(kind)]; }
DesignControl* DesignWindow::control(ControlKind kind, int index) const { return designArray(kind).at(index); }
int DesignWindow::ubound(ControlKind kind) const { return designArray(kind).ubound(); }
QWidget* DesignWindow::surface() const { return surface_; }

QList<DesignControl*> DesignWindow::controls() const {
  QList<DesignControl*> out;
  for (const auto& c : order_)
    if (c && c->index() >= 1) out.append(c);
  return out;
}

DesignControl* DesignWindow::controlByKey(const QString& key) const {
  const auto matches = [&key](const DesignControl* c) {
    return c && c->index() >= 1 && c->selectionKey().compare(key, Qt::CaseInsensitive) == 0;
  };
  const std::optional<ControlKind> kind = kindFromSelectionKey(key);
  if (!kind) return nullptr;
  // Every key but the frame's names one element of one array: the grid asks on each
  // release, and a walk over the controls would grow with the form.
  if (*kind != ControlKind::TransparentFrame) {
    bool ok = false;
    const int index = key.mid(stripTrailingDigits(key).size()).toInt(&ok);
    DesignControl* c = ok ? control(*kind, index) : nullptr;
    return matches(c) ? c : nullptr;
  }
  for (DesignControl* c : controls())
    if (matches(c)) return c;
  return nullptr;
}

int DesignWindow::controlCount() const {
  int n = 2 + int(items_.size());  // Numero, mnuBar, the menu items
  for (const auto& a : arrays_) n += 1 + int(a->elements().size());
  for (auto* h : handles_)
    if (h) ++n;
  return n;
}

QString DesignWindow::fullFormReason() const {
  if (controls().size() < kMaxFormControls) return {};
  const FormRec* rec = formRecord(number());
  return (rec ? rec->Name : QStringLiteral("The form")) + QLatin1Char(' ') + holdsMostControlsText() + QLatin1Char('.');
}

double DesignWindow::widthTwips() const { return double(width()) * ScreenMetrics::twipsPerPixelX(); }
double DesignWindow::heightTwips() const { return double(height()) * ScreenMetrics::twipsPerPixelY(); }
void DesignWindow::setSizeTwips(double w, double h) {
  const QSize target(ScreenMetrics::twipsToPixelsX(w), ScreenMetrics::twipsToPixelsY(h));
  // Inside a frame the frame grows by the same amount.
  designedSize_ = target;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->resize(sub->size() - size() + target);
  resize(target);
}

QSize DesignWindow::sizeHint() const { return designedSize_.isValid() ? designedSize_ : QWidget::sizeHint(); }

// ---------------------------------------------------------------------------------------
// Load, resize, close, click, keys.

void DesignWindow::Form_Load() {
  ProjectState& s = project();
  const int n = std::max<int>(1, s.FormCount);
  growTo(s.FormRecs, n);
  PintaPuntitos();
  const QString num = QString::number(n);
  numero_->setText(num);
  FormRec& rec = s.FormRecs[n];
  // Names are unique: a name some other form or control took is skipped.
  setFormName(n, freeFormName(n));
  setWindowTitle(rec.Name);
  setSizeTwips(6000, 5000);
  Tag = QString::number(controlCount());
  rec.FilePath.clear();
  rec.Visible = 1;
  rec.BorderStyle = 2;
  if (rec.IcoHandle.isEmpty()) rec.IcoHandle = QStringLiteral("(Default)");
  if (rec.IconApp.isEmpty()) rec.IconApp = QStringLiteral("(Default)");
  handles_[0]->raise();
  s.EventCode.addEmpty(QStringLiteral("Form") + num, kFormEvents);
  loaded_ = true;
}

QWidget* DesignWindow::frameWidget() const {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
  return const_cast<DesignWindow*>(this);
}
bool DesignWindow::frameMaximized() const { return frameWidget()->windowState() & Qt::WindowMaximized; }
bool DesignWindow::frameMinimized() const { return frameWidget()->windowState() & Qt::WindowMinimized; }

void DesignWindow::Form_Resize() { resizeHandling(true); }

void DesignWindow::resizeHandling(bool sizeChanged) {
  const DesignHooks& h = designHooks();
  if (h.setFrmActResize) h.setFrmActResize(1);
  if (!gridState().SincronizandoCombo) {
    WasMaximized = frameMaximized() ? 1 : 0;
    // Only a size taken in the normal state reaches the record, so a form saved while
    // maximised keeps its own size. As the state changes the window still has the size of
    // the state it leaves; the resize that follows brings the new one.
    if (sizeChanged && !frameMaximized() && !frameMinimized()) callShowGeometry(QStringLiteral("Form"));
  }
  // The container follows a new size only: the size seen at a change of state is stale.
  if (sizeChanged && h.fitContainer) h.fitContainer(*this);
  if (h.setFrmActResize) h.setFrmActResize(0);
}

void DesignWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Showing a window delivers a resize it already had; only a change of size is one.
  if (!loaded_ || event->size() == handledSize_) return;
  handledSize_ = event->size();
  Form_Resize();
}

namespace {
// Maximising, minimising and restoring; a frame's activation changes its state too.
bool sizeStateChanged(QEvent* event, const QWidget* widget) {
  if (event->type() != QEvent::WindowStateChange) return false;
  constexpr Qt::WindowStates kSizeStates = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
  const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  return (before & kSizeStates) != (widget->windowState() & kSizeStates);
}
}  // namespace

void DesignWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (loaded_ && sizeStateChanged(event, this)) resizeHandling(false);
  if (event->type() == QEvent::ParentChange)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->installEventFilter(this);
  if (event->type() == QEvent::WindowTitleChange) showCaptionOnFrame();
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget()) {
    if (loaded_ && sizeStateChanged(event, parentWidget())) resizeHandling(false);
    if (event->type() == QEvent::WindowTitleChange) showCaptionOnFrame();
  }
  return QWidget::eventFilter(watched, event);
}

void DesignWindow::showCaptionOnFrame() {
  // Qt reads "[*]" in a title as the place of a modified mark and leaves it out, where the
  // built program's form shows it; doubled, Qt shows it once. The frame, which would take
  // the caption as it is when embedding the window and stop following one it shows
  // otherwise, is given it at both.
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!frame) return;
  QString shown = windowTitle();
  shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  if (frame->windowTitle() != shown) frame->setWindowTitle(shown);
}

bool DesignWindow::Form_QueryUnload(int unloadMode) { return unloadMode == 0; }

void DesignWindow::closeEvent(QCloseEvent* event) {
  if (!unloading_ && Form_QueryUnload(0)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void DesignWindow::Form_Unload() {
  gridDots_ = false;
  cancelDrag();
}

void DesignWindow::unload() {
  unloading_ = true;
  Form_Unload();
  close();
  deleteLater();
}

void DesignWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  cancelDrag();
}

void DesignWindow::Form_Click() { ShowHandles(false); }

void DesignWindow::Form_KeyDown(qint16 keyCode, qint16 shift) {
  if (keyCode == 116) {
    if (designHooks().compile) designHooks().compile();
    return;
  }
  routeClipboardKeys(*this, keyCode, shift);
}

void DesignWindow::keyPressEvent(QKeyEvent* event) { Form_KeyDown(vbKeyCode(*event), vbShift(event->modifiers())); }

void DesignWindow::controlKeyDown(DesignControl* control, qint16 keyCode, qint16 shift) {
  if (control && control->kind() == K::TransparentFrame) routeTransparentFrameKeys(*this, keyCode, shift);
  else routeClipboardKeys(*this, keyCode, shift);
}

void DesignWindow::CutObject(qint16 index) { ::CutObject(*this, index); }
void DesignWindow::DeletObject(qint16& index, qint16& shift) { ::DeletObject(*this, index, shift); }
void DesignWindow::CopyObject(qint16& index, qint16& shift) { ::CopyObject(*this, index, shift); }
void DesignWindow::PasteObject(qint16& index, qint16& shift) { ::PasteObject(*this, index, shift); }

void DesignWindow::ShowMessage(const QString& msg) { Dialogs::instance().message(msg); }

qint16 DesignWindow::vbKeyCode(const QKeyEvent& event) {
  const int k = event.key();
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return static_cast<qint16>(k);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<qint16>(112 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

qint16 DesignWindow::vbShift(Qt::KeyboardModifiers m) {
  return static_cast<qint16>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                             (m & Qt::AltModifier ? 4 : 0));
}

qint16 DesignWindow::vbButtons(Qt::MouseButtons b) {
  return static_cast<qint16>((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
                             (b & Qt::MiddleButton ? 4 : 0));
}

// ---------------------------------------------------------------------------------------
// The form's first menu.

QList<QAction*> DesignWindow::ItemMnuBar() const { return items_; }

QAction* DesignWindow::loadMenuItem(int index) {
  if (index < 0) return nullptr;
  if (index < items_.size()) return items_[index];
  while (items_.size() <= index) {
    const int k = int(items_.size());
    QAction* a = mnuBar_->addAction(QString());
    connect(a, &QAction::triggered, this, [this, k] { ItemMnuBar_Click(k); });
    items_.append(a);
  }
  return items_.last();
}

void DesignWindow::clearMenu() {
  while (items_.size() > 1) delete items_.takeLast();
  items_[0]->setText(QString());
  items_[0]->setData(QVariant());
  items_[0]->setSeparator(false);
  items_[0]->setVisible(true);
  mnuBar_->setTitle(QString());
  for (QAction* a : menuBar_->actions())
    if (a != mnuBar_->menuAction()) {
      if (QMenu* later = a->menu()) delete later;
      else delete a;
    }
  setMenuVisible(false);
}

void DesignWindow::setMenuVisible(bool visible) { menuBar_->setVisible(visible); }

void DesignWindow::ItemMnuBar_Click(int index) {
  const QVariant position = index >= 0 && index < items_.size() ? items_[index]->data() : QVariant();
  MenuItem_Click(position.isValid() ? position.toInt() : index);
}

void DesignWindow::MenuItem_Click(int position) {
  // The item of this window's own menu, looked up in its own form's store.
  const MenuStore& store = menuStore(number());
  if (position < 0 || position >= store.MenuItems.size()) return;
  NameObjet = store.MenuItems[position].Name;
  // A menu item is now the selection: no handles, and nothing for Delete or Copy to take.
  retargetOrHide(nullptr, false);
  if (designHooks().showCode) designHooks().showCode();
}
