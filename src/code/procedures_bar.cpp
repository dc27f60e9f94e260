/*
 * Builds and runs one form's procedures bar: a frame holding a bold caption, a strip of buttons
 * and a close box. Object buttons live in btncodigo_ with the hidden template at index 0, their
 * twip places in places_, and their lookup index in byObject_ and keyOf_, which fileButton and
 * unfileButton keep in step. A button click selects the object and fills entries_ with the events
 * that have code. popup shows entries_, and ProssItem_Click records the chosen event and opens the
 * code window.
 */
#include "code/procedures_bar.h"

#include <algorithm>

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "code/code_icons.h"
#include "code/code_windows.h"
#include "code/popup_menus.h"
#include "code/window_parts.h"
#include "designer/design_window.h"
#include "platform/screen_metrics.h"
#include "project/event_vocabulary.h"
#include "project/grid_services.h"
#include "project/project_state.h"
#include "project/settings.h"

namespace {
// The designed places in twips of the declarations button and of the template; every object button
// starts as a copy of the template rectangle, 375 twips wide.
const QRect kDeclareTwips(120, 45, 375, 315);
const QRect kTemplateTwips(500, 45, 375, 315);
constexpr int kDesignedHeight = 405;  // twips: room for one row
constexpr int kRowGap = 10;           // twips between rows
constexpr int kWrapMargin = 500;      // twips kept free at the right
const QString kDeclarations = QStringLiteral("Public Declarations");

QRect toPixels(const QRect& t) { return twipsRect(t); }

// Any tag containing "form" in any case counts, so "Form3" and "form" both map to the one form key
// in objectKey.
bool isFormTag(const QString& tag) { return tag.contains(QLatin1String("form"), Qt::CaseInsensitive); }

// The number a tag carries after its array name (Images3 gives 3); -1 when none.
int numberAfter(const QString& tag, qsizetype skip) {
  // Digits are read from `skip` onward and anything after them is ignored; with no digits the
  // substring is empty, toInt fails and the result is -1.
  qsizetype end = skip;
  while (end < tag.size() && tag[end].isDigit()) ++end;
  bool ok = false;
  const int n = tag.mid(skip, end - skip).toInt(&ok);
  return ok ? n : -1;
}
}  // namespace

ProceduresBar::ProceduresBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  // The bar starts one designed row high; AddButtons adds height for each wrapped row.
  setFixedHeight(ScreenMetrics::twipsToPixelsY(kDesignedHeight));
  caption_ = new QLabel(this);
  // A bold font, not a style sheet: a style sheet gives each bar a style of its own.
  QFont bold = caption_->font();
  bold.setBold(true);
  caption_->setFont(bold);
  area_ = new QWidget(this);
  close_ = new QToolButton(this);
  close_->setText(QStringLiteral("\u00D7"));
  close_->setAutoRaise(true);
  close_->setToolTip(tr("Hide"));
  // The close box only hides the bar; its buttons and their places stay.
  connect(close_, &QToolButton::clicked, this, &QWidget::hide);

  declare_ = new QPushButton(area_);
  declare_->setIcon(codeIcon(kDeclarations));
  declare_->setToolTip(kDeclarations);
  declare_->setGeometry(toPixels(kDeclareTwips));
  connect(declare_, &QPushButton::clicked, this, &ProceduresBar::btnCDeclare_Click);

  auto* templ = new QPushButton(area_);
  templ->setIcon(codeIcon(QStringLiteral("Object")));
  templ->setGeometry(toPixels(kTemplateTwips));
  // The template never shows: AddButtons copies its icon, and its place at index 0 gives the first
  // row's top.
  templ->hide();
  btncodigo_.append(templ);
  places_.insert(0, kTemplateTwips);
  setCaption(QStringLiteral("Procedures..."));
}

QString ProceduresBar::caption() const { return caption_->text(); }

void ProceduresBar::setCaption(const QString& caption) {
  caption_->setText(caption);
  setWindowTitle(caption);
  caption_->resize(caption_->sizeHint());
  // The layout code is reused without a real event; a null event skips the base handler.
  resizeEvent(nullptr);
}

QRect ProceduresBar::areaRect() const {
  // The strip begins 6 pixels past the caption's width and stops 2 pixels before the close box,
  // clamped at 0 width when the bar is too narrow.
  const int left = caption_->sizeHint().width() + 6;
  const int closeWidth = close_->sizeHint().width();
  return QRect(left, 0, std::max(0, width() - left - closeWidth - 2), height());
}

void ProceduresBar::resizeEvent(QResizeEvent* event) {
  if (event) QFrame::resizeEvent(event);
  const QRect area = areaRect();
  // The caption is centred in the first designed row, not the current height, so it stays at the
  // top as rows are added.
  caption_->move(4, (ScreenMetrics::twipsToPixelsY(kDesignedHeight) - caption_->height()) / 2);
  area_->setGeometry(area);
  close_->move(width() - close_->sizeHint().width() - 2, 1);
}

// Pixel width times twips per pixel; for example, a 600-pixel strip at 15 twips per pixel gives
// 9000 twips.
int ProceduresBar::widthTwips() const { return areaRect().width() * ScreenMetrics::twipsPerPixelX(); }

QPushButton* ProceduresBar::btncodigo(int index) const {
  // Removed buttons leave null QPointers, so a hole gives nullptr just as an out-of-range index
  // does.
  return index >= 0 && index < btncodigo_.size() ? btncodigo_[index].data() : nullptr;
}

QString ProceduresBar::tagOf(const QPushButton* button) {
  return button ? button->property("Tag").toString() : QString();
}

QRect ProceduresBar::buttonTwips(int index) const { return btncodigo(index) ? places_.value(index) : QRect(); }

void ProceduresBar::placeButton(int index) {
  if (QPushButton* b = btncodigo(index)) b->setGeometry(toPixels(places_.value(index)));
}

QPushButton* ProceduresBar::AddButtons(const QString& tag, const QString& toolTip) {
  // The list only grows, apart from unloadButtons, so each new button gets a fresh index and holes
  // are never reused.
  const int n = ubound() + 1;
  auto* button = new QPushButton(area_);
  button->setIcon(btncodigo_[0]->icon());
  button->setToolTip(toolTip);
  button->setProperty("Tag", tag);
  // BarIndex lets eventFilter map a watched button back to its slot.
  button->setProperty("BarIndex", n);
  btncodigo_.append(button);
  fileButton(n);
  // Only menu-item buttons are watched, because only their key depends on the tool tip.
  if (tag == QLatin1String("Item")) button->installEventFilter(this);
  connect(button, &QPushButton::clicked, this, [this, n] { btncodigo_Click(n); });

  // The button before it is the last one still standing (removals leave holes).
  int prev = n - 1;
  while (prev > 0 && !btncodigo(prev)) --prev;
  const QRect before = places_.value(prev);
  QRect place = kTemplateTwips;
  // Each later button starts where the previous surviving one ends. For example, a first button at
  // 500 with width 375 puts the second at 875.
  if (n > 1) place.moveLeft(before.x() + before.width());
  // Wrapping starts once the left edge comes within 500 twips of the strip's right edge; rowStart_
  // then holds the first index of the newest row.
  if (place.x() >= widthTwips() - kWrapMargin) rowStart_ = n;
  if (rowStart_ != 0) {
    if (n == rowStart_) {
      // A new row: the bar grows upward by one row, its bottom edge stays.
      const int grow = ScreenMetrics::twipsToPixelsY(kTemplateTwips.height());
      ++rows_;
      setFixedHeight(height() + grow);
      // The bar moves itself up only when no parent layout places it, so its bottom edge stays
      // put.
      if (!parentWidget() || !parentWidget()->layout()) move(x(), y() - grow);
      // The new row sits below the previous button with a 10-twip gap; for example, top 45 and
      // height 315 give a new top of 370.
      place.moveTop(before.y() + before.height() + kRowGap);
      place.moveLeft(kTemplateTwips.x());
    } else if (n > rowStart_) {
      int first = rowStart_;
      while (first < n && !btncodigo(first)) ++first;
      // Later buttons on the row take the top of that row's first surviving button.
      place.moveTop(first < n ? places_.value(first).y() : before.y());
    }
  }
  places_.insert(n, place);
  placeButton(n);
  button->show();
  return button;
}

// The prefixes keep the sorts apart: "Form2" gives "f", an "Item" with tip "mnuOpen" gives
// "imnuOpen", and "Button3" gives "obutton3".
QString ProceduresBar::objectKey(const QString& tag, const QString& toolTip) {
  if (isFormTag(tag)) return QStringLiteral("f");
  if (tag == QLatin1String("Item")) return QLatin1Char('i') + toolTip;
  return QLatin1Char('o') + tag.toCaseFolded();
}

void ProceduresBar::fileButton(int index) {
  const QPushButton* b = btncodigo(index);
  if (!b) return;
  const QString key = objectKey(tagOf(b), b->toolTip());
  QList<int>& indexes = byObject_[key];
  // lower_bound keeps each object's index list ascending, so findButton returns the lowest
  // surviving button.
  indexes.insert(std::lower_bound(indexes.begin(), indexes.end(), index) - indexes.begin(), index);
  keyOf_.insert(index, key);
}

void ProceduresBar::unfileButton(int index) {
  const auto filed = keyOf_.constFind(index);
  if (filed == keyOf_.cend()) return;
  // keyOf_ and byObject_ change together, so a filed index's key is present in byObject_.
  const auto indexes = byObject_.find(*filed);
  indexes->removeOne(index);
  // An emptied list is erased, so a later lookup of that key misses at once.
  if (indexes->isEmpty()) byObject_.erase(indexes);
  keyOf_.erase(filed);
}

bool ProceduresBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTipChange) {
    const int index = watched->property("BarIndex").toInt();
    // This check ignores a watched object whose BarIndex no longer names it. Otherwise the button
    // is refiled, so its key follows the new tool tip.
    if (btncodigo(index) == watched) {
      unfileButton(index);
      fileButton(index);
    }
  }
  return QFrame::eventFilter(watched, event);
}

int ProceduresBar::findButton(const QString& tag, const QString& toolTip) const {
  const auto found = byObject_.constFind(objectKey(tag, toolTip));
  if (found == byObject_.cend()) return -1;
  for (int i : *found)
    if (btncodigo(i)) return i;
  return -1;
}

void ProceduresBar::removeButton(int index) {
  QPushButton* b = btncodigo(index);
  // The template, holes and the -1 of a failed findButton are all ignored, so
  // removeButton(findButton(...)) does nothing when nothing is found.
  if (index < 1 || !b) return;
  int freedLeft = places_.value(index).x();
  unfileButton(index);
  delete b;
  places_.remove(index);
  for (int j = index + 1; j <= ubound(); ++j) {
    if (!btncodigo(j)) continue;
    QRect& place = places_[j];
    const int kept = place.x();
    // Only left edges shift: each later surviving button takes the previous one's x. For example,
    // buttons at 500, 875 and 1250 lose the one at 875, and the last one moves to 875. Tops stay,
    // so rows are not rewrapped.
    place.moveLeft(freedLeft);
    freedLeft = kept;
    placeButton(j);
  }
}

void ProceduresBar::setButtonTip(const QString& tag, const QString& tip) {
  // The lookup uses the tag alone, so every form tag finds the single form button.
  const int i = findButton(tag);
  if (i >= 0) btncodigo(i)->setToolTip(tip);
}

void ProceduresBar::unloadButtons() {
  // Slots from 1 up are deleted and the list is cut back to the template; only the template's
  // place is kept.
  for (int i = 1; i < btncodigo_.size(); ++i) delete btncodigo_[i].data();
  btncodigo_.resize(1);
  byObject_.clear();
  keyOf_.clear();
  const QRect templ = places_.value(0);
  places_.clear();
  places_.insert(0, templ);
}

// ---------------------------------------------------------------------------------------

void ProceduresBar::popup() {
  // The menu lives on the stack, and each action captures its entry index for ProssItem_Click.
  QMenu menu(this);
  for (int i = 0; i < entries_.size(); ++i)
    connect(menu.addAction(entries_[i]), &QAction::triggered, this, [this, i] { ProssItem_Click(i); });
  runPopup(menu, QCursor::pos());
}

void ProceduresBar::btncodigo_Click(int index) {
  QPushButton* button = btncodigo(index);
  if (!button) return;
  clickedTag_ = tagOf(button);
  clickedIndex_ = index;
  // entries_ is cleared before the active-form check, so with no active form no stale entries
  // remain and no popup shows.
  entries_.clear();
  DesignWindow* w = project().FormActivo.data();
  if (!w) return;
  const int n = w->number();
  const events::TagKind kind = events::kindOfTag(clickedTag_);
  // The handles hide, and the keys act on the object the grid is about to show.
  if (kind.object == events::TagObject::Form) {
    w->selectObject(nullptr);
    if (const FormRec* rec = formRecord(n)) MostrarPropiedades(QStringLiteral("Form"), rec->Name);
  } else if (kind.object == events::TagObject::MenuItem) {
    w->selectObject(nullptr);
  } else {
    // The control number is read after the kind's design-array name. When the kind is unknown or
    // there are no digits, m is -1 and the currently selected control is kept.
    const int m = kind.kind ? numberAfter(clickedTag_, qsizetype(strlen(kindInfo(*kind.kind).designArray))) : -1;
    DesignControl* c = m >= 0 ? w->control(*kind.kind, m) : nullptr;
    w->selectObject(c ? c : w->ControlSel.data());
  }
  // Controls only: the properties are shown for whichever control the step above left selected.
  if (!clickedTag_.contains(QLatin1String("Form")) && !clickedTag_.contains(QLatin1String("Item")) && w->ControlSel)
    MostrarPropiedades(clickedTag_, w->ControlSel->tag());

  const QString tip = button->toolTip();
  // One entry per event of the object's kind that has code. ProssItem_Click later splits the
  // caption at dots into the object name and the event.
  for (int code : kind.codes) {
    const QString suffix = events::suffixOf(code);
    QString key;
    if (isFormTag(clickedTag_)) key = events::formEventKey(n, suffix);
    else if (clickedTag_ == QLatin1String("Item")) key = events::objectEventKey(n, tip, suffix);
    else key = events::objectEventKey(n, clickedTag_, suffix);
    // The code key depends on the object: the form by number, a menu item by its tool tip, any
    // other object by its tag.
    if (!project().EventCode.value(key).isEmpty()) entries_ << tip + suffix;
  }
  if (!entries_.isEmpty()) popup();
}

void ProceduresBar::btnCDeclare_Click() {
  // A single entry that ProssItem_Click recognises by its first element.
  entries_ = QStringList{kDeclarations};
  popup();
}

void ProceduresBar::ProssItem_Click(int index) {
  if (index < 0 || index >= entries_.size()) return;
  // This is checked on entry 0 whatever index was chosen, because a declarations popup holds only
  // that one entry.
  if (entries_[0] == kDeclarations) {
    showDeclarationsWindow(window());
    return;
  }
  DesignWindow* w = project().FormActivo.data();
  if (!w) return;
  const int n = w->number();
  const QString cap = entries_[index];
  const QString objectName = cap.section(QLatin1Char('.'), 0, 0);
  QString key;
  if (clickedTag_.contains(QLatin1String("Form"))) key = events::rememberedKey(n);
  else if (clickedTag_ != QLatin1String("Item")) key = events::rememberedKey(n, clickedTag_);
  else key = events::rememberedKey(n, objectName);
  // The event is the last part: an object name may itself contain an event's name.
  const events::EventInfo* event = events::byName(cap.section(QLatin1Char('.'), -1));
  if (!event) return;
  // The chosen event is stored in the events ini under the object's remembered key, by code and by
  // suffix, and kept in PendingEvent, all before the code window is shown.
  EscribirIniEvents(events::kEventsIndexSection, key, QString::number(event->code));
  EscribirIniEvents(events::kEventsSection, key, events::suffixOf(event->code));
  project().PendingEvent = QLatin1String(event->name);

  if (clickedTag_ == QLatin1String("Item")) w->NameObjet = objectName;
  else if (clickedTag_.contains(QLatin1String("Images"))) w->NameObjet = QString(clickedTag_).replace(QLatin1String("Images"), QLatin1String("Image"));
  else if (clickedTag_.contains(QLatin1String("Form"))) w->NameObjet = QStringLiteral("Form");
  else w->NameObjet = clickedTag_;
  // The clicked button may have been removed meanwhile; PendingObject is set only when it still
  // exists.
  if (QPushButton* b = btncodigo(clickedIndex_)) project().PendingObject = b->toolTip();
  showCodeWindow();
}
