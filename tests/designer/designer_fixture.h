#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include "designer/clipboard_commands.h"
#include "designer/context_menu.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "designer/user_names.h"
#include "project/data_files.h"
#include "platform/cursor_service.h"
#include "project/grid_services.h"
#include "support/test_env.h"
#include "project/project_state.h"

// Records what the designer asks of the property grid.
struct RecordingGrid : GridServices {
  QStringList calls;
  void mostrarPropiedades(const QString& k, const QString& n) override { calls << "Mostrar " + k + " " + n; }
  void showGeometry(const QString& k, const QString& p) override { calls << "Geometry " + k + " " + p; }
  void limpiarGrilla() override { calls << "Limpiar"; }
  void llenarComboObjetos(int n) override { calls << "Llenar " + QString::number(n); }
  void ocultarEditores() override { calls << "Ocultar"; }
};

// Records the work the clipboard keys reach.
struct RecordingClipboard : ClipboardBackend {
  QStringList calls;
  void copy(DesignWindow&) override { calls << "copy"; }
  void remove(DesignWindow&) override { calls << "remove"; }
  void paste(DesignWindow&) override { calls << "paste"; }
};

// The offscreen platform cannot grab the mouse and says so on every drag; the window
// still receives the events the tests send to it.
inline QtMessageHandler gPreviousHandler = nullptr;
inline void quietGrabWarnings(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (msg.contains(QLatin1String("does not support grabbing")) || msg.contains(QLatin1String("support setParent")))
    return;
  if (gPreviousHandler) gPreviousHandler(type, context, msg);
  else fprintf(stderr, "%s\n", qPrintable(msg));
}

// A project with one form whose design window is shown, unlocked and current.
class DesignerTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    static const bool quiet = (gPreviousHandler = qInstallMessageHandler(quietGrabWarnings), true);
    (void)quiet;
    resetDesignHooks();
    CursorService::reset();
    GridServices::install(&grid);
    ClipboardBackend::install(&clipboard);
    DesignContextMenu::setRunner([this](QMenu&, const QPoint&) { ++menusShown; });
    w = addForm();
    w->m_bDesignMode = true;
  }
  void TearDown() override {
    for (auto& f : project().FormUsers) delete f.data();
    GridServices::install(nullptr);
    ClipboardBackend::install(nullptr);
    DesignContextMenu::setRunner({});
    resetDesignHooks();
    CursorService::reset();
    ProgramFolderTest::TearDown();
  }

  // A new form slot with its design window, as the workspace adds one.
  DesignWindow* addForm() {
    ProjectState& s = project();
    s.FormCount += 1;
    s.resizeForms(s.FormCount);
    DesignWindow* d = DesignWindow::create();
    d->move(200, 150);
    d->show();
    s.FormActivo = d;
    return d;
  }

  // Places a named object on form `form` (forms are added up to it): a control of the
  // kind `what`, or "Form" (the form's own name), "Menu", "MenuItem" or "PopupItem" (on a
  // popup menu of its own). The current window stays current.
  void placeNamed(int form, const QString& what, const QString& name) {
    DesignWindow* current = w;
    while (project().FormCount < form) addForm()->m_bDesignMode = true;
    w = project().FormUsers[form];
    if (what == "Form") {
      setFormName(form, name);
    } else if (what == "Menu" || what == "MenuItem") {
      QStringList lines = menuStoreLines(menuStore(form));
      lines << (what == "Menu" ? "&Title    (" : "...&Item    (") + name + ")";
      exchangeItemNames(formItemNames(form), {});
      fillMenuStore(menuStore(form), lines);
      exchangeItemNames({}, formItemNames(form));
    } else if (what == "PopupItem") {
      DesignControl* popup = create("PopUpMenu", {400, 300});
      PopupMenuData& items = popupStore(form, popup->index());
      fillPopupEntry(items, {"&Item    (" + name + ")"});
      exchangeItemNames({}, popupEntryNames(items));
    } else {
      create(what, {10, 200})->setTag(name);
    }
    w = current;
    project().FormActivo = current;
  }
  // The language knowledge a running program has loaded (the project's reserved words).
  static void loadDataFiles() {
    CargarAdd002();
    CargarAdd001();
    CargarAdd004();
    CargarAdd003();
    reserveLibraryNames();
  }

  QWidget* surface() const { return w->surface(); }
  QPoint origin() const { return surface()->mapToGlobal(QPoint(0, 0)); }
  // The surface's controls and handles from the bottom up: "h0".."h7" and the controls' names.
  QStringList surfaceStack() const {
    QStringList out;
    for (QObject* o : surface()->children()) {
      for (int i = 0; i < 8; ++i)
        if (o == w->handle(i)) out << "h" + QString::number(i);
      if (auto* c = qobject_cast<DesignControl*>(o); c && c->index() >= 1) out << c->tag();
    }
    return out;
  }

  static void send(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button,
                   Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPointF local = target->mapFromGlobal(QPointF(global));
    QMouseEvent e(type, local, QPointF(global), button, buttons, mods);
    QApplication::sendEvent(target, &e);
  }
  // A press on a widget at a point of the surface (pixels).
  void press(QWidget* target, QPoint surfacePx, Qt::MouseButton b = Qt::LeftButton) {
    send(target, QEvent::MouseButtonPress, origin() + surfacePx, b, b);
  }
  void pressSurface(QPoint surfacePx, Qt::MouseButton b = Qt::LeftButton) { press(surface(), surfacePx, b); }
  // Moves and releases go to the widget holding the mouse.
  void moveTo(QPoint surfacePx, Qt::MouseButtons held = Qt::LeftButton) {
    QWidget* g = QWidget::mouseGrabber();
    ASSERT_NE(g, nullptr);
    send(g, QEvent::MouseMove, origin() + surfacePx, Qt::NoButton, held);
  }
  void release(QPoint surfacePx, Qt::MouseButton b = Qt::LeftButton) {
    QWidget* g = QWidget::mouseGrabber();
    send(g ? g : surface(), QEvent::MouseButtonRelease, origin() + surfacePx, b, Qt::NoButton);
  }
  // A click with a kind chosen: press, release on the spot.
  DesignControl* create(const QString& kind, QPoint surfacePx) {
    w->Objeto = kind;
    pressSurface(surfacePx);
    release(surfacePx);
    return w->ControlSel;
  }
  void key(QWidget* target, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, qtKey, mods);
    QApplication::sendEvent(target, &e);
  }

  RecordingGrid grid;
  RecordingClipboard clipboard;
  int menusShown = 0;
  DesignWindow* w = nullptr;
};
