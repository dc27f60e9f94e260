/*
 * Assembles the program's main window: its menus, the toolbar, the main toolbox, the document
 * area, the procedures-bars strip and the right-hand properties/forms panel. It also fills the
 * designer, compile and grid hook tables with lambdas, so code elsewhere can call back into this
 * window. The constructor ends by arming a 100 ms one-shot timer, and its tick runs the real
 * start-up once, behind a splash window. A close asks to save, unloads everything and sets
 * closing_, so the destructor does not unload a second time. The shared project() state and the
 * current design window drive which toolbar and toolbox buttons are enabled or pressed.
 */
#include "workspace/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "code/code_window.h"
#include "code/code_windows.h"
#include "code/procedures_bar.h"
#include "code/procedures_entries.h"
#include "designer/context_menu.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "formfile/read_back.h"
#include "generator/compile_project.h"
#include "menus/design_menu_bar.h"
#include "menus/menu_editors.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "properties/grid_hooks.h"
#include "properties/property_grid_panel.h"
#include "workspace/container_window.h"
#include "project/control_kinds.h"
#include "project/data_files.h"
#include "workspace/forms_bar.h"
#include "workspace/old_version.h"
#include "workspace/project_files.h"
#include "workspace/project_open.h"
#include "workspace/project_lifecycle.h"
#include "project/project_state.h"
#include "project/saved_text.h"
#include "project/settings.h"
#include "workspace/splash_window.h"
#include "workspace/toolboxes.h"

namespace {
// The constructor sets this and the destructor clears it. Until then, instance() returns null and
// HabilitarBotones does nothing.
MainWindow* gMainWindow = nullptr;
// Status messages stay visible for 6000 ms, that is 6 seconds.
constexpr int kStatusMilliseconds = 6000;

// Builds the dark title strips that sit above the Properties grid and the Forms bar.
QLabel* panelCaption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("background: #3a5277; color: white; font-weight: bold; padding: 3px;"));
  return label;
}
}  // namespace

MainWindow* MainWindow::instance() { return gMainWindow; }

DesignWindow* formActivo() { return project().FormActivo.data(); }

// This goes through instance(), so it is safe to call before the window exists or after it is
// gone.
void HabilitarBotones(bool flag) {
  if (MainWindow* main = MainWindow::instance()) main->setButtonsEnabled(flag);
}

MainWindow::MainWindow() {
  // This is set first because MDIForm_Load, at the end of the constructor, calls HabilitarBotones,
  // which only reaches this window through gMainWindow.
  gMainWindow = this;
  setObjectName(QStringLiteral("MDIForm1"));
  buildMenus();
  buildToolbars();
  buildPanels();
  installDesignHooks();
  installGridHooks();
  // The editors refuse a text the form file would not give back, as the save does.
  setSavedTextTest(formfile::unsavedPartOf);
  // The timer must exist before MDIForm_Load starts it. Being single-shot with a 100 ms interval,
  // it fires once after the constructor has returned and the event loop is running.
  time_ = new QTimer(this);
  time_->setSingleShot(true);
  time_->setInterval(100);
  connect(time_, &QTimer::timeout, this, &MainWindow::Time_Timer);
  MDIForm_Load();
}

MainWindow::~MainWindow() {
  // closeEvent sets closing_ after its own unload. When the window is destroyed without a close
  // event, the unload runs here instead.
  if (!closing_) MDIForm_Unload();
  // The hook lambdas capture this window, so they are cleared before it goes away; the
  // procedures-bar factory is reset to an empty function.
  resetDesignHooks();
  resetGridHooks();
  setProceduresBarFactory({});
  // The pointer is cleared only if it still points at this window, so another window that has
  // taken its place is kept.
  if (gMainWindow == this) gMainWindow = nullptr;
}

QString MainWindow::untitledCaption() const {
  // The caption is "Tarvelle" followed by four spaces and the untitled project path.
  return QStringLiteral("Tarvelle    ") + untitledProjectPath();
}

QListWidget* MainWindow::ListaFrms() const { return formsBar_->ListaFrms(); }

// ---------------------------------------------------------------------------------------
// Building the window.

void MainWindow::buildMenus() {
  // Keeps the menu bar inside the window rather than in a platform-wide menu bar.
  menuBar()->setNativeMenuBar(false);
  menus_.build(menuBar(), this);
  MainMenus& m = menus_;
  // These three handlers run each time their menu is about to open, before its items are shown.
  connect(m.mnuFile, &QMenu::aboutToShow, this, &MainWindow::mnuFile_Click);
  connect(m.mnuView, &QMenu::aboutToShow, this, &MainWindow::mnuView_Click);
  connect(m.mnuProject, &QMenu::aboutToShow, this, &MainWindow::mnuProject_Click);
  // The lock marks show the current window's own state whenever a menu that carries one opens.
  connect(m.mnuEdit, &QMenu::aboutToShow, this, &MainWindow::refreshLockMarks);
  connect(&DesignContextMenu::instance(), &QMenu::aboutToShow, this, &MainWindow::refreshLockMarks);
  // Each pair maps a menu action to the member handler its triggered signal runs; the loop below
  // connects all of them.
  const QList<std::pair<QAction*, void (MainWindow::*)()>> commands = {
      {m.mnuCopy, &MainWindow::mnuCopy_Click},           {m.mnuCut, &MainWindow::mnuCut_Click},
      {m.mnuPaste, &MainWindow::mnuPaste_Click},         {m.mnuFont, &MainWindow::mnuFrente_Click},
      {m.mnuBack, &MainWindow::mnuFondo_Click},          {m.mnuGrid, &MainWindow::mnuGrid_Click},
      {m.mnuBloquear, &MainWindow::mnuBloquear_Click},   {m.mnuCode, &MainWindow::mnuCode_Click},
      {m.mnuBckMk, &MainWindow::mnuBckMk_Click},         {m.mnuObjectBar, &MainWindow::mnuObjectBar_Click},
      {m.mnuExaminer, &MainWindow::mnuExaminer_Click},   {m.mnuPropiedades, &MainWindow::mnuPropiedades_Click},
      {m.mnuDeclare, &MainWindow::mnuDeclare_Click},     {m.mnuAddFrm, &MainWindow::mnuAddFrm_Click},
      {m.mnuMainForm, &MainWindow::mnuMainForm_Click},   {m.mnuRemove, &MainWindow::mnuRemove_Click},
      {m.mnuIconApp, &MainWindow::mnuIconApp_Click},     {m.mnuCompile, &MainWindow::mnuCompile_Click},
      {m.mnuIReg, &MainWindow::mnuIReg_Click},           {m.mnuTQHelp, &MainWindow::mnuTQHelp_Click},
      {m.mnuExit, &MainWindow::mnuExit_Click}};
  for (const auto& [action, handler] : commands) connect(action, &QAction::triggered, this, handler);
  // These handlers are called without an object, so the lambdas capture nothing.
  connect(m.mnuNew, &QAction::triggered, this, [] { mnuNew_Click(); });
  connect(m.mnuOpen, &QAction::triggered, this, [] { mnuOpen_Click(); });
  connect(m.mnuOpenOldVersion, &QAction::triggered, this, [] { mnuOpenOldVersion_Click(); });
  connect(m.mnuSave, &QAction::triggered, this, [] { mnuSave_Click(); });
  connect(m.mnuSaveAs, &QAction::triggered, this, [] { mnuSaveAs_Click(); });
  connect(m.mnuSaveForm, &QAction::triggered, this, [] { mnuSaveForm_Click(); });
  connect(m.mnuSaveFormAs, &QAction::triggered, this, [] { mnuSaveFormAs_Click(); });
  // Capturing i by value gives each Objects item its own position. For example, the third item,
  // "Clipboard", calls mnuItemObj_Click(2).
  for (int i = 0; i < m.mnuItemObj.size(); ++i)
    connect(m.mnuItemObj[i], &QAction::triggered, this, [this, i] { mnuItemObj_Click(i); });
}

void MainWindow::buildToolbars() {
  auto* toolbar = addToolBar(QStringLiteral("BtnMenu"));
  toolbar->setObjectName(QStringLiteral("BtnMenu"));
  toolbar->setMovable(false);
  // The list gets 13 slots so that indices 0 to 12 match the cases of BtnMenu_Click. Slots that no
  // definition fills stay null, so every loop over the list checks for null.
  btnMenu_.resize(13);
  for (const ToolDef& def : toolbarButtons()) {
    // Separators go before the buttons with indices 3, 6, 8 and 10, wherever those come in
    // toolbarButtons() order.
    if (def.index == 3 || def.index == 6 || def.index == 8 || def.index == 10) toolbar->addSeparator();
    QToolButton* button = makeToolButton(def, toolbarButtonSize(def.index), toolbar);
    connect(button, &QToolButton::clicked, this, [this, i = def.index] { BtnMenu_Click(i); });
    // The button is stored at its definition's index, not at its position in the loop.
    btnMenu_[def.index] = button;
    toolbar->addWidget(button);
  }
  addToolBarBreak();
  auto* toolbox = addToolBar(QStringLiteral("BtnObjet"));
  toolbox->setObjectName(QStringLiteral("BtnObjet"));
  toolbox->setMovable(false);
  // The toolbox gets 20 slots, addressed by definition index; BtnObjet(i) returns null for a slot
  // that was never filled.
  btnObjet_.resize(20);
  for (const ToolDef& def : mainToolboxButtons()) {
    // Separators go before tools 8, 17 and 11, in whatever order mainToolboxButtons() lists them.
    if (def.index == 8 || def.index == 17 || def.index == 11) toolbox->addSeparator();
    QToolButton* button = makeToolButton(def, toolboxButtonSize(), toolbox);
    connect(button, &QToolButton::clicked, this, [this, i = def.index] { BtnObjet_Click(i); });
    // The kinds and the pointer stay pressed while they are the armed tool.
    button->setCheckable(*def.kind || def.index == 17);
    btnObjet_[def.index] = button;
    toolbox->addWidget(button);
  }
}

void MainWindow::buildPanels() {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);

  auto* left = new QVBoxLayout;
  left->setSpacing(0);
  mdi_ = new QMdiArea(central);
  mdi_->setBackground(QColor(128, 128, 128));
  // The event filter watches this viewport's resizes to keep the floating toolbox inside it.
  mdi_->viewport()->installEventFilter(this);
  // A stretch of 1 gives the document area all the spare height above the procedures-bars strip.
  left->addWidget(mdi_, 1);
  barsArea_ = new QWidget(central);
  auto* bars = new QVBoxLayout(barsArea_);
  bars->setContentsMargins(3, 0, 0, 0);
  bars->setSpacing(0);
  left->addWidget(barsArea_);
  row->addLayout(left, 1);

  picture1_ = new QWidget(central);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  // The right-hand panel keeps a fixed width of 270 pixels.
  picture1_->setFixedWidth(270);
  auto* panel = new QVBoxLayout(picture1_);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->setSpacing(2);
  panel->addWidget(panelCaption(QStringLiteral(" Properties"), picture1_));
  gridHost_ = new QWidget(picture1_);
  gridHost_->setObjectName(QStringLiteral("gridHost"));
  auto* host = new QVBoxLayout(gridHost_);
  host->setContentsMargins(0, 0, 0, 0);
  grid_ = new PropertyGridPanel(gridHost_);
  host->addWidget(grid_);
  // The grid's close box closes the whole right-hand panel, as View > Properties does.
  connect(grid_, &PropertyGridPanel::closeRequested, this, [this] {
    // The call is made only while the panel is shown, so a close request from a hidden grid does
    // nothing.
    if (!picture1_->isHidden()) mnuPropiedades_Click();
  });
  panel->addWidget(gridHost_, 1);
  panel->addWidget(panelCaption(QStringLiteral(" Forms"), picture1_));
  formsBar_ = new FormsBar(picture1_);
  formsBar_->setFixedHeight(150);
  panel->addWidget(formsBar_);
  connect(formsBar_, &FormsBar::buttonClicked, this, &MainWindow::BtnBarMenu_Click);
  // Clicking the forms list enables the forms bar's button 2.
  connect(formsBar_, &FormsBar::listClicked, this, [this] { formsBar_->BtnBarMenu(2)->setEnabled(true); });
  // The panel stays hidden until InicioDiferido shows it at the end of start-up.
  picture1_->hide();
  row->addWidget(picture1_);
  setCentralWidget(central);
  // The status line keeps its row whether it speaks or not: one that came and went would
  // move the panels above it, and a click aimed at a row would land on another.
  setStatusBar(new QStatusBar(this));
}

void MainWindow::showStatusMessage(const QString& text) { statusBar()->showMessage(text, kStatusMilliseconds); }

void MainWindow::installDesignHooks() {
  DesignHooks& h = designHooks();
  // These lambdas hold a raw this, which is why the destructor resets designHooks.
  h.compile = [this] { mnuCompile_Click(); };
  compileHooks().saveProject = [] { saveStoredProject(); };
  // compileHooks is not reset in the destructor, so this hook keeps a QPointer; a status text that
  // arrives after the window is gone is dropped.
  compileHooks().showStatus = [self = QPointer<MainWindow>(this)](const QString& text) {
    if (self) self->showStatusMessage(text);
  };
  h.setCopyPasteEnabled = [this](bool on) { setCopyPasteEnabled(on); };
  h.setTransparentFrameToolEnabled = [this](bool on) { setTransparentFrameToolsEnabled(on); };
  h.toolChanged = [this] { refreshToolButtons(); };
  // If ContainerWindow::instance(false) returns null, this hook and fitContainer do nothing.
  h.setFrmActResize = [](int value) {
    if (ContainerWindow* c = ContainerWindow::instance(false)) c->FrmActResize = value;
  };
  h.fitContainer = [](DesignWindow& window) {
    if (ContainerWindow* c = ContainerWindow::instance(false)) c->followForm(window);
  };
  h.propertiesPanelVisible = [this] { return !picture1_->isHidden(); };
  h.showCode = [this] { mnuCode_Click(); };
  h.addProceduresButton = [](const QString& item, const QString& tip, const QString& tag, int form) {
    AgregarABarra(item, tip, tag, form);
  };
  h.addMenuItemButton = [](const QString& name, int form) { PopBoockMarck1(name, form); };
  h.buildMenuBar = [](DesignWindow& window) { ArmarMenuForm(window); };
  h.closeCode = [] { return storeAndUnloadCodeWindow(); };
  h.removeProceduresButton = [](int form, const QString& tag, const QString& itemName) {
    removeProceduresButton(form, tag, itemName);
  };
  // The destructor replaces this factory with an empty one.
  setProceduresBarFactory([](int form) { return proceduresBar(form); });
  h.properties = [this] { mnuPropiedades_Click(); };
  h.publicDeclarations = [this] { mnuDeclare_Click(); };
  h.copy = [this] { mnuCopy_Click(); };
  h.cut = [this] { mnuCut_Click(); };
  h.paste = [this] { mnuPaste_Click(); };
  h.bringToFront = [this] { mnuFrente_Click(); };
  h.sendBack = [this] { mnuFondo_Click(); };
  h.alignGrid = [this] { mnuGrid_Click(); };
  h.lock = [this] { mnuBloquear_Click(); };
}

void MainWindow::installGridHooks() {
  GridHooks& h = gridHooks();
  // Each list item carries its form number under Qt::UserRole, and every item whose number matches
  // gets the new text.
  h.formListEntryChanged = [this](int formNumber, const QString& entry) {
    QListWidget* list = ListaFrms();
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->data(Qt::UserRole).toInt() == formNumber) list->item(i)->setText(entry);
  };
  h.setProceduresCaption = [](int formNumber, const QString& caption) {
    if (ProceduresBar* bar = proceduresBar(formNumber)) bar->setCaption(caption);
  };
  // The procedures-bar button keyed by eventKey takes the new name as its tip, and the code
  // window, if it is open, follows the renamed object.
  h.objectRenamed = [](int formNumber, const QString& eventKey, const QString& name) {
    if (ProceduresBar* bar = proceduresBar(formNumber)) bar->setButtonTip(eventKey, name);
    if (CodeWindow* code = codeWindow()) code->followObjectName();
  };
  h.showPopupMenuEditor = [] { showPopupMenuEditor(); };
}

// ---------------------------------------------------------------------------------------
// Start-up.

void MainWindow::MDIForm_Load() {
  setWindowTitle(untitledCaption());
  QApplication::setApplicationName(QStringLiteral("Tarvelle"));
  // The buttons stay off until the deferred start-up turns them on at its end.
  HabilitarBotones(false);
  // Starting the timer defers the heavy start-up until after construction.
  time_->start();
  project().AccionProject = accion::App;
  // The main form starts as "Form1 ()" until the user picks another.
  project().MainForm = QStringLiteral("Form1 ()");
}

void MainWindow::Time_Timer() { InicioDiferido(); }

void MainWindow::progress(const QString& text) {
  // splash_ is a QPointer, so once the splash window has been closed and deleted, only the signal
  // is emitted.
  if (splash_) splash_->setProgress(text);
  emit startupProgress(text);
}

void MainWindow::InicioDiferido() {
  // The timer is stopped in case this runs while it is still pending. The startupDone_ check makes
  // every call after the first return at once.
  time_->stop();
  if (startupDone_) return;
  ProjectState& s = project();
  // No form counts as active while the start-up runs.
  s.FormActivo = nullptr;
  splash_ = new SplashWindow;
  // With this attribute, the close below deletes the splash window, and splash_ then becomes null.
  splash_->setAttribute(Qt::WA_DeleteOnClose);
  FormOnTop(splash_, true);
  progress(QStringLiteral("Wait...  1%"));
  removeIniEvents();
  setUntitledPaths();
  progress(QStringLiteral("Wait...  10%"));
  RegisterLanguage(EditorPublic());
  RegisterLanguage(Editor());
  progress(QStringLiteral("Wait...  50%"));
  CargarAdd002();
  CargarAdd001();
  CargarAdd004();
  CargarAdd003();
  reserveLibraryNames();
  progress(QStringLiteral("Wait...  70%"));
  unloadCodeWindow();
  unloadDeclarationsWindow();
  progress(QStringLiteral("Wait...  80%"));
  placeObjectBar();
  progress(QStringLiteral("Wait...  100%"));
  ContainerWindow* container = ContainerWindow::instance();
  // The container window starts 7000 by 6000 twips at the top-left of the document area.
  container->setSizeTwips(7000, 6000);
  container->move(0, 0);
  container->show();
  picture1_->show();
  HabilitarBotones(true);
  FormOnTop(splash_, false);
  splash_->close();
  // The flag is cleared after all loading steps, so start-up alone does not leave the project
  // marked as changed.
  s.Modified = false;
  startupDone_ = true;
  refreshLockMarks();
  refreshToolButtons();
  // formActivo() is read again here because the start-up may have set an active form.
  if (DesignWindow* active = formActivo()) active->setFocus();
}

// ---------------------------------------------------------------------------------------
// Shut-down.

void MainWindow::mnuExit_Click() { close(); }

// The close goes ahead only when askToSaveProject returns true.
bool MainWindow::MDIForm_QueryUnload() { return askToSaveProject(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!MDIForm_QueryUnload()) {
    // Ignoring the event keeps the window open, and nothing is unloaded.
    event->ignore();
    return;
  }
  MDIForm_Unload();
  // This flag tells the destructor that unloading is already done.
  closing_ = true;
  event->accept();
}

void MainWindow::MDIForm_Unload() {
  // Stopping the timer keeps a deferred start-up that has not run yet from running during or after
  // the unload.
  time_->stop();
  closeOpenEditors();
  unloadCodeWindow();
  // Both QPointers are null if their windows are already gone, so only live ones are deleted.
  if (splash_) delete splash_.data();
  ContainerWindow::unload();
  unloadDeclarationsWindow();
  unloadObjectsExaminer();
  if (objectBar_) delete objectBar_.data();
  // The form records are reset to a single default record, not to an empty list.
  project().FormRecs = {FormRec{}};
  unloadAllForms();
  project().FormActivo = nullptr;
}

// ---------------------------------------------------------------------------------------
// Buttons.

void MainWindow::setButtonsEnabled(bool enabled) {
  for (QToolButton* b : btnMenu_)
    if (b) b->setEnabled(enabled);
  for (QToolButton* b : btnObjet_)
    if (b) b->setEnabled(enabled);
  // Even with every button on, the frame tool stays off for a form that has its frame.
  if (enabled) {
    applyTransparentFrameRule();
    applyCopyPasteRule();
  }
}

void MainWindow::setTransparentFrameToolsEnabled(bool on) {
  // Main toolbox tool 15 and floating toolbox tool 12 are switched together; a toolbox that does
  // not exist is skipped.
  if (BtnObjet(15)) BtnObjet(15)->setEnabled(on);
  if (objectBar_ && objectBar_->BtnObjet(12)) objectBar_->BtnObjet(12)->setEnabled(on);
}

// A form holds at most one transparent frame: both toolboxes' frame tools say whether the
// current form can take one.
void MainWindow::applyTransparentFrameRule() {
  // With no active form, both tools keep their state. A form whose ubound for TransparentFrame is
  // 1 or more turns them off.
  if (DesignWindow* active = formActivo()) setTransparentFrameToolsEnabled(active->ubound(ControlKind::TransparentFrame) < 1);
}

// The frame is neither copied nor pasted; from here the presses and releases on the form
// switch the two buttons by what they select.
void MainWindow::applyCopyPasteRule() {
  DesignWindow* active = formActivo();
  // Unlike the frame rule, having no active form turns Copy and Paste on.
  setCopyPasteEnabled(!active || active->ubound(ControlKind::TransparentFrame) < 1);
}

void MainWindow::setCopyPasteEnabled(bool on) {
  // Buttons 4 and 5 are the ones BtnMenu_Click sends to CopyObject and PasteObject.
  for (int i : {4, 5})
    if (BtnMenu(i)) BtnMenu(i)->setEnabled(on);
}

// Both toolboxes show the kind the current window will create at the next click, or the
// pointer when none is armed.
void MainWindow::refreshToolButtons() {
  const DesignWindow* active = formActivo();
  // An Objeto that kindFromObjeto does not accept counts as nothing armed, so the pointer is shown
  // pressed.
  const QString armed = active && kindFromObjeto(active->Objeto) ? active->Objeto : QString();
  const auto show = [&armed](QToolButton* button, const QString& kind, bool pointer) {
    // Only checkable buttons change. The pointer is pressed when nothing is armed, and any other
    // button is pressed when its kind equals the armed kind.
    if (button && button->isCheckable()) button->setChecked(pointer ? armed.isEmpty() : kind == armed);
  };
  for (const ToolDef& def : mainToolboxButtons())
    show(BtnObjet(def.index), QString::fromLatin1(def.kind), def.index == 17);
  if (objectBar_)
    for (const ToolDef& def : objectBarButtons())
      show(objectBar_->BtnObjet(def.index), objectBarKind(def), def.index == 10);
}

void MainWindow::refreshLockMarks() {
  DesignWindow* active = formActivo();
  // With no active form, both marks keep their last state.
  if (!active) return;
  menus_.mnuBloquear->setChecked(!active->m_bDesignMode);
  // setCheckable is set before each setChecked, because setChecked has no effect on an action that
  // is not checkable.
  DesignContextMenu::instance().popBloquear->setCheckable(true);
  DesignContextMenu::instance().popBloquear->setChecked(!active->m_bDesignMode);
}

ObjectBar* MainWindow::objectBar(bool create) {
  // The bar is built only on a create request while none exists. Because objectBar_ is a QPointer,
  // a bar that has been deleted is built anew the next time one is requested.
  if (!objectBar_ && create) {
    objectBar_ = new ObjectBar;
    objectBar_->hide();
    mdi_->addSubWindow(objectBar_);
    // The bar is hidden again after it is added, so it stays hidden until placeObjectBar shows it.
    objectBar_->hide();
    // Its size is known only once it has its frame in the document area.
    objectBar_->setFixedSize(objectBar_->sizeHint());
    // A new bar takes its frame tool state and its pressed tool from the current form.
    applyTransparentFrameRule();
    refreshToolButtons();
  }
  return objectBar_.data();
}

void MainWindow::placeObjectBar() {
  ObjectBar* bar = objectBar(true);
  const int margin = ScreenMetrics::twipsToPixelsX(100);
  // std::max keeps the left edge at 0 when the viewport is narrower than the bar plus the margin.
  bar->move(std::max(0, mdi_->viewport()->width() - bar->width() - margin), 0);
  bar->show();
  bar->raise();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The floating toolbox never leaves the document area when the window or panel changes size.
  if (watched == mdi_->viewport() && event->type() == QEvent::Resize && objectBar_) {
    const int margin = ScreenMetrics::twipsToPixelsX(100);
    const int right = mdi_->viewport()->width() - objectBar_->width() - margin;
    // The bar is only pulled left, and its y never changes. For example, with a 800 px viewport, a
    // 200 px bar and a 7 px margin, the limit is 593, so a bar at x 650 moves to 593 while one at
    // 100 stays put.
    if (objectBar_->x() > right) objectBar_->move(std::max(0, right), objectBar_->y());
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::BtnMenu_Click(int index) {
  DesignWindow* w = formActivo();
  // The shift value of 2 and the key codes below are passed on to the active window's delete, copy
  // and paste commands; without an active window, those three cases do nothing.
  qint16 shift = 2;
  qint16 key = 0;
  switch (index) {
    case 0: mnuNew_Click(); break;
    case 1: mnuOpen_Click(); break;
    case 2: mnuSave_Click(); break;
    case 3: key = 88; if (w) w->DeletObject(key, shift); break;
    case 4: key = 67; if (w) w->CopyObject(key, shift); break;
    case 5: key = 86; if (w) w->PasteObject(key, shift); break;
    case 6: mnuGrid_Click(); break;
    case 7: mnuBloquear_Click(); break;
    case 8: mnuCode_Click(); break;
    case 9: mnuPropiedades_Click(); break;
    case 10: mnuCompile_Click(); break;
    case 11: mnuDeclare_Click(); break;
    case 12: mnuExaminer_Click(); break;
    default: break;
  }
  // The active form is read again, since the command may have changed it, and then given back the
  // focus.
  if (DesignWindow* current = formActivo()) current->setFocus();
}

void MainWindow::BtnObjet_Click(int index) {
  ProjectState& s = project();
  // Every toolbox click puts the active form in design mode, so the lock marks refreshed below
  // show unchecked.
  if (DesignWindow* w = formActivo()) w->m_bDesignMode = true;
  const QList<ToolDef>& defs = mainToolboxButtons();
  const auto def = std::find_if(defs.begin(), defs.end(), [index](const ToolDef& t) { return t.index == index; });
  // An index with no definition returns before the refreshes.
  if (def == defs.end()) return;
  // A tool with a kind arms it on the active window and clears AccionProject.
  if (*def->kind) {
    if (DesignWindow* w = formActivo()) w->Objeto = QString::fromLatin1(def->kind);
    s.AccionProject.clear();
  } else if (index == 8) {
    if (DesignWindow* w = formActivo()) w->selectObject(nullptr);
    showMenuEditor(true);
  } else if (index == 9) {
    if (DesignWindow* w = formActivo()) w->selectObject(nullptr);
    addFormCommand();
    // The active form is read again after addFormCommand, so "Form" goes to the form that is
    // active now.
    if (DesignWindow* w = formActivo()) w->Objeto = QStringLiteral("Form");
    s.AccionProject.clear();
    // The frame tools are refreshed for whichever form is active after the new form was added.
    applyTransparentFrameRule();
  } else if (index == 17) {
    if (DesignWindow* w = formActivo()) {
      w->selectObject(nullptr);
      w->Objeto = QStringLiteral("Form");
    }
  }
  refreshLockMarks();
  refreshToolButtons();
}
