#include "code/code_window.h"

#include <QComboBox>
#include <QMenuBar>
#include <QToolButton>

#include "code/function_panel.h"

#include "code/code_editor.h"
#include "code/completion_list.h"
#include "code/procedures_entries.h"
#include "code/window_parts.h"
#include "designer/design_control.h"
#include "designer/design_window.h"
#include "project/data_files.h"
#include "project/event_vocabulary.h"
#include "project/project_state.h"
#include "project/saved_text.h"
#include "project/settings.h"

CodeWindow::CodeWindow(QWidget* parent) : QWidget(parent, ownedWindowFlags()) {
  setObjectName(QStringLiteral("FormCodigo"));
  buildFrame();
  setupFrame();
  openObject();
  // With no event chosen the text would have no procedure to go to: nothing is typed or loaded.
  const bool noEvent = currentEvent_.isEmpty();
  editor_->setReadOnly(noEvent);
  btnMenu_[0]->setEnabled(!noEvent);
  Form_Resize();
}

QString CodeWindow::keyFor(const QString& suffix) const {
  if (!popupItem_.isEmpty()) return popupItem_ + suffix;
  if (!menuItemName_.isEmpty()) return events::objectEventKey(form_, menuItemName_, suffix);
  if (isForm_) return events::formEventKey(form_, suffix);
  return events::objectEventKey(form_, objectKey_, suffix);
}

// The object's name now: a rename while the window is open is what the bar shows.
QString CodeWindow::barCaption() const {
  if (control_) return control_->tag();
  if (isForm_)
    if (const FormRec* rec = formRecord(form_)) return rec->Name;
  return windowTitle();
}

QString CodeWindow::barTag() const {
  if (!menuItemName_.isEmpty()) return QStringLiteral("Item");
  return isForm_ ? events::formPrefix(form_) : objectKey_;
}

void CodeWindow::openObject() {
  ProjectState& s = project();
  window_ = s.FormActivo;
  DesignWindow* w = window_.data();
  if (!w) return;
  form_ = w->number();
  selectedName_ = w->NameObjet;
  setWindowTitle(selectedName_);
  const events::RecognisedKind r = events::recogniseKind(selectedName_, !w->menuBarWidget()->isHidden(),
                                                         menuStore(form_).MenuItems, dataFiles().PropDefLines);
  if (!r.menuItem.isEmpty()) {
    menuItemName_ = r.menuItem;
    ShowObjectEvents(QStringLiteral("menu"));
    w->ControlSel = nullptr;
    return;
  }
  if (!selectedName_.contains(QLatin1String("Form"))) {
    DesignControl* c = w->ControlSel.data();
    setWindowTitle(c ? c->tag() : s.PendingObject);
    // The object's key is fixed now: its texts go there whatever is selected later.
    if (DesignControl* opened = openedControl(*w)) watchControl(opened);
    else if (const auto kind = kindFromSelectionKey(selectedName_)) objectKey_ = eventKey(*kind, w->IndexObjet);
    if (r.accepted && !objectKey_.isEmpty()) ShowObjectEvents(r.kind);
    return;
  }
  isForm_ = true;
  if (const FormRec* rec = formRecord(form_)) setWindowTitle(rec->Name);
  ShowObjectEvents(QStringLiteral("Form"));
  w->ControlSel = nullptr;
}

// The selected control when it is the one the selection names, else the one its kind and index name.
DesignControl* CodeWindow::openedControl(DesignWindow& w) const {
  DesignControl* c = w.ControlSel.data();
  if (c && c->selectionKey().compare(selectedName_, Qt::CaseInsensitive) == 0) return c;
  const auto kind = kindFromSelectionKey(selectedName_);
  return kind ? w.control(*kind, w.IndexObjet) : nullptr;
}

void CodeWindow::watchControl(DesignControl* control) {
  control_ = control;
  controlKind_ = control->kind();
  controlIndex_ = control->index();
  objectKey_ = control->eventKey();
  // A deletion is final once the program is back in its event loop; a menu edit takes the
  // controls down and makes them anew within one call, and says so when done.
  connect(control, &QObject::destroyed, this, [this] {
    lossPending_ = true;
    QMetaObject::invokeMethod(this, [this] { lossPending_ = false; }, Qt::QueuedConnection);
  });
  connect(window_, &DesignWindow::controlsRebuilt, this, &CodeWindow::findRebuiltControl, Qt::UniqueConnection);
}

void CodeWindow::findRebuiltControl() {
  if (control_ || !lossPending_ || !window_) return;
  lossPending_ = false;
  if (DesignControl* c = window_->control(controlKind_, controlIndex_)) watchControl(c);
}

void CodeWindow::ShowObjectEvents(const QString& kind) {
  ProjectState& s = project();
  if (s.PendingEvent.contains(QLatin1Char('.'))) {
    filling_ = true;
    popupItem_ = s.PendingEvent;
    const QString caption = popupItem_.section(QLatin1Char('.'), 1);
    setWindowTitle(caption);
    currentEvent_ = QStringLiteral(".OnClick");
    editor_->setStoredText(s.EventCode.value(keyFor(currentEvent_)));
    events_->addItem(QStringLiteral("Sub ") + caption + QStringLiteral("_OnClick"), events::kPopupItemCode);
    events_->setCurrentIndex(0);
    s.PendingEvent.clear();
    filling_ = false;
    return;
  }
  const auto list = events::kindEvents(kind);
  QString suffix;
  if (!s.PendingEvent.isEmpty()) {
    suffix = QLatin1Char('.') + s.PendingEvent;
    s.PendingEvent.clear();
  } else if (menuItemName_.isEmpty() && list && !list->alwaysOpening) {
    suffix = LeerIniEvents(events::kEventsSection,
                           isForm_ ? events::rememberedKey(form_) : events::rememberedKey(form_, objectKey_));
  }
  filling_ = true;
  const QList<int> codes = list ? list->codes : QList<int>{};
  if (list) {
    if (suffix.isEmpty() && isForm_) EscribirIniEvents(events::kEventsIndexSection, events::rememberedKey(form_), "11");
    bool offered = false;
    for (int code : codes) offered = offered || events::suffixOf(code) == suffix;
    // Nothing remembered, a single-event kind, or a remembered event the kind lacks.
    if (!offered || list->alwaysOpening) suffix = events::suffixOf(list->opening);
    currentEvent_ = suffix;
    editor_->setStoredText(s.EventCode.value(keyFor(suffix)));
  }
  eventListText_ = events::shownTexts(codes);
  for (int code : codes) {
    events_->addItem(subLine(code), code);
    if (events::suffixOf(code) == suffix) events_->setCurrentIndex(events_->count() - 1);
  }
  filling_ = false;
}

// An event's entry: the caption without its brackets, as the procedure's name begins.
QString CodeWindow::subLine(int code) const {
  const QString base = windowTitle().remove(QLatin1Char('(')).remove(QLatin1Char(')'));
  return QStringLiteral("Sub ") + base + QLatin1Char('_') + QLatin1String(events::byCode(code)->shown);
}

void CodeWindow::followObjectName() {
  // Menu and popup items are renamed in their editors, which close the window.
  if (!popupItem_.isEmpty() || !menuItemName_.isEmpty()) return;
  const QString name = barCaption();
  if (name == windowTitle()) return;
  setWindowTitle(name);
  for (int i = 0; i < events_->count(); ++i) events_->setItemText(i, subLine(events_->itemData(i).toInt()));
}

void CodeWindow::store(const QString& key, const QString& text, bool keepEmpty) {
  CiStringMap& code = project().EventCode;
  const std::optional<QString> before = code.get(key);
  code.remove(key);
  if (keepEmpty || !text.isEmpty()) code.add(key, text);
  if (before.value_or(QString()) != text) markModified();
}

// False, after saying so, when the window's object has gone and its text has nowhere to go.
bool CodeWindow::objectIsThere() {
  QString lost;
  // The form left the project: its number may name another form now.
  if (!window_ && form_ > 0) lost = QStringLiteral("The form of this code is no longer in the project");
  // The control was deleted: another one may have taken its index since.
  else if (controlIndex_ > 0 && !control_) lost = QStringLiteral("The object of this code is no longer on its form");
  if (lost.isEmpty()) return true;
  refuseStoring(this, lost + QStringLiteral("; the code was not stored."));
  return false;
}

// True, after saying so, when the form file would not give the text back as the code of
// the event with that suffix: it is not stored.
bool CodeWindow::refusesCode(const QString& suffix, const QString& text) {
  if (suffix.isEmpty()) return false;
  SavedValue value;
  value.shown = suffix.mid(1);
  if (!popupItem_.isEmpty()) value.line = SavedValue::Line::PopupItemCode;
  else if (!menuItemName_.isEmpty()) value.line = SavedValue::Line::MenuItemCode;
  else if (!isForm_) value.line = SavedValue::Line::Control;
  if (const auto kind = kindFromDesignArray(stripTrailingDigits(objectKey_))) value.kind = *kind;
  const QString part = unsavedPart(value, text);
  if (part.isEmpty()) return false;
  refuseStoring(this, unsavedTextMessage(QStringLiteral("The code of ") + windowTitle() + QLatin1Char('_') + value.shown,
                                         part));
  return true;
}

int CodeWindow::eventIndex(const QString& suffix) const {
  for (int i = 0; i < events_->count(); ++i) {
    const int code = events_->itemData(i).toInt();
    if (code == events::kPopupItemCode || events::suffixOf(code) == suffix) return i;
  }
  return -1;
}

void CodeWindow::Events_Click(int index) {
  if (filling_ || index < 0 || index >= events_->count()) return;
  if (!objectIsThere()) {
    events_->setCurrentIndex(eventIndex(currentEvent_));
    return;
  }
  const QString text = editor_->text();
  if (refusesCode(currentEvent_, text)) {
    events_->setCurrentIndex(eventIndex(currentEvent_));
    return;
  }
  store(keyFor(currentEvent_), text, true);
  // Code left behind by a switch is on the bar at once: a Cancel later does not take it back.
  if (!text.isEmpty() && popupItem_.isEmpty() && form_ > 0) PopBoockMarck(form_, barTag(), barCaption(), menuItemName_);
  const int code = events_->itemData(index).toInt();
  const QString suffix = code == events::kPopupItemCode ? QStringLiteral(".OnClick") : events::suffixOf(code);
  editor_->setStoredText(project().EventCode.value(keyFor(suffix)));
  currentEvent_ = suffix;
  // The open list belonged to the text just put away.
  completion_->HideIntellisense();
  // The choice made, the keys that follow go into the procedure, not to another event.
  editor_->setFocus(Qt::OtherFocusReason);
}

void CodeWindow::BtnFrm_Click(int index) {
  if (index == 0 && !storeText()) return;
  if (index == 0 || index == 1) unload();
}

bool CodeWindow::storeChanges() {
  if (editor_->isModified()) storeText();
  // Only a refused text stays modified.
  return !editor_->isModified();
}

bool CodeWindow::storeText() {
  const bool there = objectIsThere();
  const QString text = editor_->text();
  // A refused text stays modified, so the store before a save or a close refuses it again.
  if (there && refusesCode(currentEvent_, text)) return false;
  editor_->setModified(false);
  if (!there) return false;
  if (events_->count() > 0 && events_->itemData(0).toInt() == events::kPopupItemCode)
    store(keyFor(QStringLiteral(".OnClick")), text, false);
  else if (!menuItemName_.isEmpty()) okForMenuItem(text);
  else if (form_ > 0) okForObject(text);
  return true;
}

void CodeWindow::okForMenuItem(const QString& text) {
  store(keyFor(QStringLiteral(".OnClick")), text, true);
  if (!text.isEmpty()) PopBoockMarck(form_, barTag(), barCaption(), menuItemName_);
  const QString key = events::rememberedKey(form_, menuItemName_);
  EscribirIniEvents(events::kEventsSection, key, QStringLiteral(".OnClick"));
  EscribirIniEvents(events::kEventsIndexSection, key, QString::number(std::max(0, events_->currentIndex())));
}

void CodeWindow::okForObject(const QString& text) {
  if (!currentEvent_.isEmpty()) {
    const QString key = isForm_ ? events::rememberedKey(form_) : events::rememberedKey(form_, objectKey_);
    EscribirIniEvents(events::kEventsSection, key, currentEvent_);
    store(keyFor(currentEvent_), text, true);
    EscribirIniEvents(events::kEventsIndexSection, key, QString::number(std::max(0, events_->currentIndex())));
  }
  EscribirIniEvents(QStringLiteral("Load"), QStringLiteral("LstFnc"),
                    panel_->isHidden() ? QStringLiteral("2") : QStringLiteral("1"));
  // Another event of the object may hold code though the one shown at Ok is empty.
  if (!text.isEmpty() || objectHasCode(form_, barTag())) PopBoockMarck(form_, barTag(), barCaption());
  else DelBoockMarck(form_, barTag());
}
