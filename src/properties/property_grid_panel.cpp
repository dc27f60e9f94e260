#include "properties/property_grid_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <limits>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "platform/dialogs.h"
#include "platform/message_text.h"
#include "platform/screen_metrics.h"
#include "properties/grid_numbers.h"
#include "properties/items_editor.h"
#include "properties/property_entries.h"
#include "properties/value_apply.h"
#include "properties/value_display.h"
#include "project/project_state.h"

namespace {
// Row geometry in pixels: cells 22 high standing 21 apart, so neighbouring borders
// coincide; the value cell overlaps the name cell by one pixel.
constexpr int kRowStep = 21;
constexpr int kCellHeight = 22;
constexpr int kNameWidth = 81;
constexpr int kButtonWidth = 19;
// The choice list: 250 twips a choice up to seven, 70 twips a choice from eight on (it
// scrolls then); the True/False list holds two.
constexpr int kChoiceTwips = 250;
constexpr int kLongChoiceTwips = 70;
constexpr int kLongListFrom = 8;

const char* kNameStyle = "QLabel { background: #ffffff; color: #000000; border: 1px solid #a0a0a0; padding-left: 3px; }";
const char* kSelectedStyle = "QLabel { background: #000080; color: #ffffff; border: 1px solid #a0a0a0; padding-left: 3px; }";
const char* kValueStyle =
    "QLineEdit { background: #ffffff; border: 1px solid #a0a0a0; padding-left: 2px; }"
    "QLineEdit:read-only { color: #404040; }";
const char* kRefusedStyle = "QLineEdit { background: #ffe4e4; color: #b00000; border: 1px solid #c04040; padding-left: 2px; }";
// Properties of a value box: what its field takes while a typed text is refused, and the
// value shown before the typing began.
const char* kRefusal = "refusal";
const char* kStartText = "startText";

QFont arial(double points, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QToolButton* toolButton(const QString& text, QWidget* parent, bool bold = false) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setFont(arial(9, bold));
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

bool isOneOf(const QString& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return false;
}
}  // namespace

PropertyGridPanel::PropertyGridPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Picture1"));
  buildPanel();
  buildAppIconGroup();
  resize(214, 340);
  GridServices::install(this);
}

PropertyGridPanel::~PropertyGridPanel() {
  if (GridServices::installed() == this) GridServices::install(nullptr);
  // The rows die with the panel; their focus loss must not apply anything then.
  ++llenando_;
  base_->removeEventFilter(this);
  boton2_->removeEventFilter(this);
  for (const Row& r : rows_) {
    r.label->removeEventFilter(this);
    r.text->removeEventFilter(this);
  }
  if (itemsEditor_) delete itemsEditor_.data();
}

void PropertyGridPanel::buildPanel() {
  setAutoFillBackground(true);
  command1_ = toolButton(QStringLiteral("\u00D7"), this);
  command1_->setToolTip(QStringLiteral("Close"));
  command1_->setAutoRaise(true);
  connect(command1_, &QToolButton::clicked, this, [this] {
    if (isSignalConnected(QMetaMethod::fromSignal(&PropertyGridPanel::closeRequested))) emit closeRequested();
    else hide();
  });

  combo_ = new QComboBox(this);
  combo_->setObjectName(QStringLiteral("Combo"));
  combo_->setEditable(false);
  combo_->setFont(arial(9));
  connect(combo_, &QComboBox::activated, this, [this](int i) { SeleccionarObjetoCombo(combo_->itemText(i)); });

  base_ = new QWidget(this);
  base_->setObjectName(QStringLiteral("base"));
  base_->setAutoFillBackground(true);
  QPalette pal = base_->palette();
  pal.setColor(QPalette::Window, QColor(0xf4, 0xf4, 0xf4));
  base_->setPalette(pal);
  base_->installEventFilter(this);

  vscroll_ = new QScrollBar(Qt::Vertical, base_);
  vscroll_->setObjectName(QStringLiteral("VScroll1"));
  vscroll_->setSingleStep(1);
  vscroll_->setPageStep(5);
  vscroll_->hide();
  connect(vscroll_, &QScrollBar::valueChanged, this, [this] {
    ocultarEditores();
    layoutRows();
  });

  boton1_ = toolButton(QStringLiteral("..."), base_, true);
  boton2_ = toolButton(QStringLiteral("\u25BE"), base_);
  boton3_ = toolButton(QStringLiteral("\u00D7"), base_);
  boton3_->setToolTip(QStringLiteral("Reset"));
  connect(boton1_, &QToolButton::clicked, this, &PropertyGridPanel::EditorArchivo);
  connect(boton2_, &QToolButton::clicked, this, &PropertyGridPanel::EditorArchivo);
  connect(boton3_, &QToolButton::clicked, this, &PropertyGridPanel::Boton3_Click);
  boton2_->installEventFilter(this);

  listBox_ = new QListWidget(base_);
  listBox_->setObjectName(QStringLiteral("ListBox"));
  listBox_->setFont(arial(9));
  listBox_->setUniformItemSizes(true);
  listBox_->installEventFilter(this);
  connect(listBox_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListBox_Click(listBox_->row(item)); });
  for (QWidget* w : {static_cast<QWidget*>(boton1_), static_cast<QWidget*>(boton2_), static_cast<QWidget*>(boton3_),
                     static_cast<QWidget*>(listBox_)})
    w->hide();

  setRowCount(1);
  rows_[0].label->hide();
  rows_[0].text->hide();
}

void PropertyGridPanel::buildAppIconGroup() {
  label2_ = new QLabel(QStringLiteral("Select Application Icon... (766 bytes)"), this);
  label2_->setFont(arial(8, true));
  image1_ = new QLabel(this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setAlignment(Qt::AlignCenter);
  text1_ = new QLineEdit(QStringLiteral("(Default)"), this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setFont(arial(8));
  command2_[1] = toolButton(QStringLiteral("\u00D7"), this);
  command2_[1]->setToolTip(QStringLiteral("Default icon"));
  command2_[0] = toolButton(QStringLiteral("..."), this, true);
  command2_[0]->setToolTip(QStringLiteral("Select Application Icon..."));
  connect(command2_[0], &QToolButton::clicked, this, [this] { Command2_Click(0); });
  connect(command2_[1], &QToolButton::clicked, this, [this] { Command2_Click(1); });
  showAppIcon();
}

void PropertyGridPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int w = width();
  const int h = height();
  command1_->setGeometry(w - 22, 3, 18, 17);
  combo_->setGeometry(8, 22, w - 16, 24);
  const int groupTop = h - 46;
  base_->setGeometry(8, 50, w - 14, std::max(kCellHeight, groupTop - 56));
  label2_->setGeometry(8, groupTop, w - 16, 17);
  image1_->setGeometry(6, groupTop + 18, 26, 24);
  command2_[0]->setGeometry(w - 33, groupTop + 18, 25, 22);
  command2_[1]->setGeometry(w - 58, groupTop + 18, 25, 22);
  text1_->setGeometry(34, groupTop + 19, w - 94, 20);
  vscroll_->setGeometry(base_->width() - 17, 0, 17, base_->height());
  updateScrollRange();
  layoutRows();
}

// ---------------------------------------------------------------- rows

QLabel* PropertyGridPanel::nameCell(int row) const { return row >= 0 && row < rows_.size() ? rows_[row].label : nullptr; }
QLineEdit* PropertyGridPanel::valueBox(int row) const { return row >= 0 && row < rows_.size() ? rows_[row].text : nullptr; }
QString PropertyGridPanel::rowName(int row) const { return nameCell(row) ? nameCell(row)->text() : QString(); }
QString PropertyGridPanel::rowText(int row) const { return valueBox(row) ? valueBox(row)->text() : QString(); }

int PropertyGridPanel::rowOf(const QString& name) const {
  for (int i = 0; i < rows_.size(); ++i)
    if (rows_[i].label->text().compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int PropertyGridPanel::rowIndexOf(QObject* widget) const {
  for (int i = 0; i < rows_.size(); ++i)
    if (rows_[i].label == widget || rows_[i].text == widget) return i;
  return -1;
}

void PropertyGridPanel::setRowCount(int count) {
  while (rows_.size() > count) {
    Row r = rows_.takeLast();
    delete r.label;
    delete r.text;
  }
  while (rows_.size() < count) {
    Row r;
    r.label = new QLabel(base_);
    r.label->setFont(arial(9));
    r.label->setStyleSheet(QLatin1String(kNameStyle));
    r.label->installEventFilter(this);
    r.text = new QLineEdit(base_);
    r.text->setFont(arial(9));
    r.text->setStyleSheet(QLatin1String(kValueStyle));
    // A long text is taken whole, never cut at the box's default 32767 characters.
    r.text->setMaxLength(std::numeric_limits<int>::max());
    r.text->installEventFilter(this);
    QLineEdit* box = r.text;
    connect(box, &QLineEdit::textChanged, this, [this, box] { Text_Change(rowIndexOf(box)); });
    // Tab goes down the rows; rows made after the panel's other boxes would come after them.
    if (!rows_.isEmpty()) setTabOrder(rows_.last().text, box);
    rows_.append(r);
    r.label->show();
    r.text->show();
  }
  vscroll_->raise();
}

int PropertyGridPanel::visibleRows() const { return std::max(1, (base_->height() - 1) / kRowStep); }

void PropertyGridPanel::updateScrollRange() {
  const int max = std::max(0, int(rows_.size()) - visibleRows());
  vscroll_->setRange(0, max);
  vscroll_->setVisible(max > 0);
}

void PropertyGridPanel::layoutRows() {
  const int valueWidth = base_->width() - kNameWidth + 1 - (vscroll_->isVisible() ? vscroll_->width() : 0);
  const int offset = vscroll_->value();
  for (int i = 0; i < rows_.size(); ++i) {
    const int y = (i - offset) * kRowStep;
    rows_[i].label->setGeometry(0, y, kNameWidth, kCellHeight);
    rows_[i].text->setGeometry(kNameWidth - 1, y, valueWidth, kCellHeight);
  }
  if (boton1_->isVisible() || boton2_->isVisible() || boton3_->isVisible()) placeEditors();
}

void PropertyGridPanel::writeRow(int row, const QString& text) {
  QLineEdit* box = valueBox(row);
  if (!box) return;
  ++llenando_;
  box->setText(text);
  box->setCursorPosition(0);
  // The value a refused text falls back to.
  box->setProperty(kStartText, text);
  markRefusal(row, {});
  --llenando_;
}

void PropertyGridPanel::paintNameCell(int row, bool selected) {
  QLabel* l = nameCell(row);
  const QLatin1String style(selected ? kSelectedStyle : kNameStyle);
  // Setting a style sheet parses and polishes again even when it is the same one, and
  // every control placed repaints every row.
  if (l && l->styleSheet() != style) l->setStyleSheet(style);
}

// ---------------------------------------------------------------- selection and editors

bool PropertyGridPanel::editorHasFocus() const {
  for (const QWidget* w : {static_cast<QWidget*>(boton1_), static_cast<QWidget*>(boton2_),
                           static_cast<QWidget*>(boton3_), static_cast<QWidget*>(listBox_)})
    if (w->hasFocus()) return true;
  return false;
}

// An editor about to be hidden must not hand the focus down the chain: the box that took
// it would select its own row.
void PropertyGridPanel::keepFocusInRow(int row) {
  if (QLineEdit* box = valueBox(row); box && editorHasFocus()) box->setFocus(Qt::OtherFocusReason);
}

void PropertyGridPanel::ocultarEditores() {
  keepFocusInRow(filaActual_);
  boton1_->hide();
  boton2_->hide();
  boton3_->hide();
  listBox_->hide();
  for (int i = 0; i < rows_.size(); ++i) paintNameCell(i, false);
}

void PropertyGridPanel::SeleccionarFila(int row, bool takeFocus) {
  if (row < 0 || row >= rows_.size() || selecting_) return;
  const QScopedValueRollback<bool> once(selecting_, true);
  if (row != refusedRow_) refusedRow_ = -1;
  filaActual_ = row;
  keepFocusInRow(row);
  boton1_->hide();
  boton2_->hide();
  boton3_->hide();
  listBox_->hide();
  rows_[0].label->show();
  rows_[0].text->show();
  // A row left while its editor's button held the focus keeps no selection: only the row
  // in use shows its value taken.
  if (QLineEdit* left = valueBox(filaAnterior_); left && filaAnterior_ != row) left->deselect();
  paintNameCell(filaAnterior_, false);
  paintNameCell(row, true);
  if (takeFocus) rows_[row].text->setFocus();
  filaAnterior_ = row;
  MostrarEditor();
  if (takeFocus) {
    if (boton1_->isVisible()) boton1_->setFocus();
    else if (boton2_->isVisible()) boton2_->setFocus();
  }
}

ItemsEditor* PropertyGridPanel::itemsEditor() const { return itemsEditor_.data(); }

void PropertyGridPanel::placeEditors() {
  QLineEdit* box = valueBox(filaActual_);
  if (!box) return;
  const QRect cell = box->geometry();
  const int right = cell.right() + 1;
  boton1_->setGeometry(right - kButtonWidth - 1, cell.top() + 1, kButtonWidth, kCellHeight - 2);
  boton2_->setGeometry(right - kButtonWidth - 1, cell.top() + 1, kButtonWidth, kCellHeight - 2);
  boton3_->setGeometry(right - 2 * kButtonWidth - 1, cell.top() + 1, kButtonWidth, kCellHeight - 2);
  placeChoiceList(cell);
  for (QWidget* w : {static_cast<QWidget*>(boton3_), static_cast<QWidget*>(boton1_), static_cast<QWidget*>(boton2_),
                     static_cast<QWidget*>(listBox_)})
    w->raise();
}

// Below the row when it fits there, else above it, else on the larger side and scrolling.
// The frame comes on top of the rows' height.
void PropertyGridPanel::placeChoiceList(const QRect& cell) {
  const int count = listBox_->count();
  listBox_->ensurePolished();
  const int rows = count >= kLongListFrom ? ScreenMetrics::twipsToPixelsY(kLongChoiceTwips * count)
                                          : std::max(1, count) * fitShortChoiceRows();
  const int wanted = rows + 2 * listBox_->frameWidth();
  const int below = base_->height() - (cell.bottom() + 1);
  const int above = cell.top();
  const bool down = wanted <= below || below >= above;
  const int height = std::min(wanted, std::max(down ? below : above, kCellHeight));
  listBox_->setGeometry(cell.left(), down ? cell.bottom() + 1 : cell.top() - height, cell.width(), height);
}

// A short list gives each choice a row of its own height, the row's font permitting; the
// height of one row.
int PropertyGridPanel::fitShortChoiceRows() {
  const int least = ScreenMetrics::twipsToPixelsY(kChoiceTwips);
  const int count = listBox_->count();
  if (count == 0 || count >= kLongListFrom) return least;
  QList<QSize> natural;
  for (int i = 0; i < count; ++i) {
    QListWidgetItem* item = listBox_->item(i);
    const QSize hint = item->sizeHint();
    item->setSizeHint(QSize());
    natural << listBox_->sizeHintForIndex(listBox_->indexFromItem(item));
    item->setSizeHint(hint);
  }
  int row = least;
  for (const QSize& s : natural) row = std::max(row, s.height());
  for (int i = 0; i < count; ++i) listBox_->item(i)->setSizeHint(QSize(natural[i].width(), row));
  return row;
}

bool PropertyGridPanel::isChoiceRow(int row) const {
  if (row < 1 || row - 1 >= propEntries_.size()) return false;
  const int code = TipoPropiedad(propEntries_[row - 1]);
  return code == marker::TrueFalse || code == marker::Choice;
}

// What a row's choice list offers; a popup menu's parent is one of the form's objects
// that can show it.
QStringList PropertyGridPanel::rowChoices(int row) const {
  if (!isChoiceRow(row)) return {};
  const QString& entry = propEntries_[row - 1];
  if (TipoPropiedad(entry) == marker::TrueFalse) return {QStringLiteral("False"), QStringLiteral("True")};
  if (rowName(row).compare(QLatin1String("Parent"), Qt::CaseInsensitive) != 0) return entryChoices(entry);
  QStringList names;
  for (int i = 0; i < combo_->count(); ++i) {
    const QString entryText = combo_->itemText(i);
    if (!isOneOf(entryKind(entryText), {"time", "htmlviewer", "opendialog", "savedialog", "filestream", "winsock",
                                        "popupmenu", "transparentframe"}))
      names << entryObjectName(entryText);
  }
  return names;
}

void PropertyGridPanel::MostrarEditor() {
  listBox_->clear();
  if (filaActual_ == 0 || filaActual_ - 1 >= propEntries_.size()) return;
  const QString& entry = propEntries_[filaActual_ - 1];
  const QString name = rowName(filaActual_);
  placeEditors();
  switch (TipoPropiedad(entry)) {
    case marker::TrueFalse:
      listBox_->addItems(rowChoices(filaActual_));
      boton2_->show();
      break;
    case marker::Bitmap:
    case marker::Icon:
      boton1_->show();
      boton3_->show();
      break;
    case marker::Font:
    case marker::Folder:
    case marker::Items:
      boton1_->show();
      break;
    case marker::Color:
    case marker::ColorNoStart:
      boton2_->show();
      break;
    case marker::Choice:
      listBox_->addItems(rowChoices(filaActual_));
      boton2_->show();
      break;
    case marker::AnyFile:
    case marker::HtmlFile:
      boton1_->show();
      if (name.compare(QLatin1String("Navigate"), Qt::CaseInsensitive) == 0) boton3_->show();
      break;
    default:
      break;
  }
  placeEditors();
}

void PropertyGridPanel::ListBox_Click(int position) {
  keepFocusInRow(filaActual_);
  listBox_->hide();
  if (position < 0 || position >= listBox_->count()) return;
  ElegirDeLista(listBox_->item(position)->text(), position);
}

void PropertyGridPanel::ElegirDeLista(const QString& value, int position) {
  if (!valueBox(filaActual_)) return;
  valueBox(filaActual_)->setText(value);
  if (llenando_) return;
  AplicarLista(shown_, rowName(filaActual_), value, position);
}

// ---------------------------------------------------------------- events

bool PropertyGridPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listBox_ && event->type() == QEvent::KeyPress) {
    // Enter and Space apply the highlighted choice, Escape closes the list; the arrows
    // move the highlight as in any list.
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        ListBox_Click(listBox_->currentRow());
        return true;
      case Qt::Key_Escape:
        keepFocusInRow(filaActual_);
        listBox_->hide();
        return true;
      default:
        return QWidget::eventFilter(watched, event);
    }
  }
  if (watched == boton2_) {
    if (event->type() == QEvent::KeyPress && choiceButtonKey(static_cast<QKeyEvent*>(event))) return true;
    if (event->type() == QEvent::FocusOut) choiceButtonLeft();
    return QWidget::eventFilter(watched, event);
  }
  if (watched == base_) {
    if (event->type() == QEvent::MouseButtonPress) ocultarEditores();
    if (event->type() == QEvent::Wheel && vscroll_->isVisible()) {
      const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
      vscroll_->setValue(vscroll_->value() - steps);
      return true;
    }
    return QWidget::eventFilter(watched, event);
  }
  const int row = rowIndexOf(watched);
  if (row < 0) return QWidget::eventFilter(watched, event);
  const bool isBox = watched == rows_[row].text;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      if (!isBox) {
        SeleccionarFila(row);
        // A click on the name takes the whole value as a click into the box does.
        rows_[row].text->selectAll();
        // The press ends here: passed on to the rows' area it would hide the editors again.
        return true;
      }
      // A click that brings a row into use, or comes back to a value just refused, takes
      // the whole value, so what is typed next replaces it; a click into the box already
      // in use places the caret.
      const bool takesValue = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                              (row != filaActual_ || clickFocusedRow_ == row ||
                               (refusedRow_ == row && !rows_[row].text->isModified()));
      clickFocusedRow_ = -1;
      refusedRow_ = -1;
      // Also the selected row: its highlight and editor may have gone meanwhile.
      if (!llenando_) SeleccionarFila(row, false);
      // A click starts new typing: a text refused later falls back to the value shown now.
      if (!llenando_ && rows_[row].text->property(kRefusal).toString().isEmpty())
        rows_[row].text->setProperty(kStartText, rows_[row].text->text());
      if (takesValue) {
        rows_[row].text->setFocus(Qt::MouseFocusReason);
        rows_[row].text->selectAll();
        // Passed on, the press would put the caret under the pointer instead.
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      // The focus comes before the press that brought it.
      if (isBox) clickFocusedRow_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason ? row : -1;
      if (isBox && !llenando_ && row != filaActual_) SeleccionarFila(row, false);
      break;
    case QEvent::FocusOut:
      if (isBox) commitRow(row, true);
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (isBox && (key == Qt::Key_Return || key == Qt::Key_Enter)) commitRow(row, false);
      break;
    }
    case QEvent::Wheel:
      if (vscroll_->isVisible()) {
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        vscroll_->setValue(vscroll_->value() - steps);
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

bool PropertyGridPanel::isGeometryRow(int row) const {
  return row > 0 && isOneOf(rowName(row), {"Height", "Width", "Left", "Top"});
}

// A control's geometry and a typed choice wait for Enter or for the box to be left; the
// form's position and every other row apply at each change.
bool PropertyGridPanel::waitsForCommit(int row) const {
  if (isChoiceRow(row)) return true;
  return isGeometryRow(row) && !(shown_.isForm() && isOneOf(rowName(row), {"Left", "Top"}));
}

void PropertyGridPanel::Text_Change(int row) {
  if (llenando_ || row <= 0 || waitsForCommit(row)) return;
  applyRow(row);
}

// Enter, or the box left. The name is committed here; a refused text goes as a whole and
// the row shows what is stored again, as it does after every commit ("12abc" shows 12).
void PropertyGridPanel::commitRow(int row, bool focusLoss) {
  QLineEdit* box = valueBox(row);
  if (llenando_ || !box) return;
  const bool refused = !box->property(kRefusal).toString().isEmpty();
  // Leaving a box the user did not type into applies nothing: a shown size such as
  // 66.66666 would otherwise move the control by a fraction of a twip.
  if (focusLoss && !box->isModified() && !refused) return;
  if (row == 0) {
    commitRename();
    return;
  }
  if (waitsForCommit(row) ? !applyRow(row) : refused) refuseRow(row);
  else refreshRow(row);
}

bool PropertyGridPanel::applyRow(int row) {
  if (isChoiceRow(row)) return applyTypedChoice(row);
  QString takes;
  const bool applied = AplicarTexto(shown_, rowName(row), rowText(row), &takes);
  markRefusal(row, applied ? QString() : takes);
  if (applied && rowName(row).compare(QLatin1String("icon(app)"), Qt::CaseInsensitive) == 0) showAppIcon();
  return applied;
}

// A typed text that names one of the row's choices, in any letter case, is that choice
// as if picked from the list; any other text is refused.
bool PropertyGridPanel::applyTypedChoice(int row) {
  const QStringList choices = rowChoices(row);
  const QString typed = rowText(row).trimmed();
  for (int i = 0; i < choices.size(); ++i) {
    if (choices[i].compare(typed, Qt::CaseInsensitive) != 0) continue;
    markRefusal(row, {});
    AplicarLista(shown_, rowName(row), choices[i], i);
    return true;
  }
  constexpr int kListedChoices = 8;
  markRefusal(row, choices.size() <= kListedChoices
                       ? QStringLiteral("one of its choices: ") + choices.join(QStringLiteral(", "))
                       : QStringLiteral("one of the choices of its list"));
  return false;
}

// While a typed text is refused the row says so in its colour and tip; nothing is stored.
void PropertyGridPanel::markRefusal(int row, const QString& takes) {
  QLineEdit* box = valueBox(row);
  if (!box || box->property(kRefusal).toString() == takes) return;
  box->setProperty(kRefusal, takes);
  box->setStyleSheet(QLatin1String(takes.isEmpty() ? kValueStyle : kRefusedStyle));
  box->setToolTip(takes.isEmpty() ? QString() : rowName(row) + QStringLiteral(" takes ") + takes + QLatin1Char('.'));
}

// The whole typed text goes: the keystrokes applied on the way are undone by applying the
// text the row had before, the row shows the stored value, and the user hears why.
void PropertyGridPanel::refuseRow(int row) {
  QLineEdit* box = valueBox(row);
  const QString typed = box->text();
  const QString takes = box->property(kRefusal).toString();
  if (!waitsForCommit(row)) AplicarTexto(shown_, rowName(row), box->property(kStartText).toString());
  refreshRow(row);
  markRefusal(row, {});
  refusedRow_ = row;
  const QString name = rowName(row);
  const QString kept = rowText(row).isEmpty() ? QStringLiteral("empty") : shownValue(rowText(row));
  Dialogs::instance().message(QLatin1Char('\'') + shownValue(typed) + QStringLiteral("' is not a valid ") + name +
                                  QStringLiteral(": it takes ") + takes + QStringLiteral(". ") + name +
                                  QStringLiteral(" stays ") + kept + QLatin1Char('.'),
                              Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
}

// After a click on a choice row's name its drop-down button has the keys, as the row's
// editor. Typed letters pick the first choice that begins with them, as a list's keyboard
// search does; Enter applies the pick as it applies a text typed into the box, and Escape
// takes it back.
bool PropertyGridPanel::choiceButtonKey(QKeyEvent* event) {
  const int row = filaActual_;
  QLineEdit* box = valueBox(row);
  if (llenando_ || !box || !isChoiceRow(row)) return false;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    if (pickRow_ != row || !box->isModified()) return false;
    endChoiceSearch();
    if (key == Qt::Key_Escape) refreshRow(row);
    else commitRow(row, false);
    box->selectAll();
    return true;
  }
  // A blank presses the button, and a key with Ctrl or Alt is a command.
  const QString text = event->text();
  if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
  for (const QChar c : text)
    if (!c.isPrint() || c.isSpace()) return false;
  pickTypedChoice(row, text);
  return true;
}

// The keys add up while they come quickly; after a pause a new search begins. Keys that
// begin no choice are shown as they are, so Enter refuses them with the reason.
void PropertyGridPanel::pickTypedChoice(int row, const QString& typed) {
  if (pickRow_ != row || !searchTime_.isValid() || searchTime_.elapsed() > QApplication::keyboardInputInterval())
    searchText_.clear();
  searchTime_.start();
  pickRow_ = row;
  searchText_ += typed;
  QString shown = searchText_;
  for (const QString& choice : rowChoices(row)) {
    if (!choice.startsWith(searchText_, Qt::CaseInsensitive)) continue;
    shown = choice;
    break;
  }
  QLineEdit* box = valueBox(row);
  box->setText(shown);
  box->setModified(true);
  box->selectAll();
}

// A pick left behind is applied, as a text typed into a box is when the box is left; the
// open list and the row's own box keep it instead, to be chosen or applied there.
void PropertyGridPanel::choiceButtonLeft() {
  const int row = pickRow_;
  QLineEdit* box = valueBox(row);
  const QWidget* to = QApplication::focusWidget();
  if (box && box->isModified() && (to == listBox_ || to == box)) return;
  endChoiceSearch();
  if (box && box->isModified()) commitRow(row, true);
}

void PropertyGridPanel::endChoiceSearch() {
  pickRow_ = -1;
  searchText_.clear();
}

void PropertyGridPanel::refreshRow(int row) {
  if (const auto shown = MostrarValor(shown_, rowName(row))) writeRow(row, *shown);
}

void PropertyGridPanel::commitRename() {
  if (rows_.isEmpty() || rowName(0).isEmpty()) return;
  const QString newName = rowText(0);
  const QString current = MostrarValor(shown_, QStringLiteral("name")).value_or(QString());
  if (newName == current) return;
  if (const auto refusal = renameRefusal(shown_, newName)) {
    writeRow(0, current);
    refusedRow_ = 0;
    Dialogs::instance().message(*refusal, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    return;
  }
  const auto oldName = renameObject(shown_, newName);
  if (!oldName) return;
  const int i = combo_->findText(comboEntry(*oldName, tipoActual_), Qt::MatchFixedString | Qt::MatchCaseSensitive);
  GridState& g = gridState();
  g.SincronizandoCombo = 1;
  if (i >= 0) {
    combo_->removeItem(i);
    insertSorted(comboEntry(newName, tipoActual_));
    combo_->setCurrentIndex(combo_->findText(comboEntry(newName, tipoActual_), Qt::MatchFixedString | Qt::MatchCaseSensitive));
  }
  g.SincronizandoCombo = 0;
  if (shown_.isForm() && g.FormEnCombo == *oldName) g.FormEnCombo = newName;
  nombreActual_ = newName;
  g.ObjetoMostrado = newName;
}

// ---------------------------------------------------------------- showing an object

void PropertyGridPanel::mostrarPropiedades(const QString& keyOrKind, const QString& objectName) {
  tipoActual_ = gridKindName(keyOrKind);
  nombreActual_ = objectName;
  const ShownObject target = selectedObject(project().FormActivo, tipoActual_);
  GridState& g = gridState();
  if (!g.ObjetoMostrado.isEmpty() && target.sameObject(shown_)) return;

  ProjectState& p = project();
  const qint16 wasBusy = p.Ocupado;
  ++llenando_;
  p.Ocupado = 1;
  shown_ = target;
  ocultarEditores();
  endChoiceSearch();
  filaActual_ = 0;
  filaAnterior_ = 0;
  SyncComboObjetos();
  for (const Row& r : rows_) {
    r.label->clear();
    r.text->clear();
  }
  propEntries_ = kindEntries(tipoActual_).value_or(QStringList());
  setRowCount(int(propEntries_.size()) + 1);
  updateScrollRange();
  layoutRows();
  LlenarGrilla();
  g.ObjetoMostrado = nombreActual_;
  --llenando_;
  p.Ocupado = wasBusy;
}

void PropertyGridPanel::LlenarGrilla() {
  rows_[0].label->show();
  rows_[0].text->show();
  rows_[0].label->setText(QStringLiteral("Name"));
  writeRow(0, nombreActual_);
  rows_[0].text->setReadOnly(false);
  for (int e = 0; e < propEntries_.size(); ++e) {
    const QString name = entryName(propEntries_[e]);
    rows_[e + 1].label->setText(name);
    writeRow(e + 1, MostrarValor(shown_, name).value_or(QString()));
    // A picture or icon row changes only through its editor and the reset button: a
    // typed name would reach the generator as a resource file.
    const int code = TipoPropiedad(propEntries_[e]);
    rows_[e + 1].text->setReadOnly(code == marker::Bitmap || code == marker::Icon);
  }
}

void PropertyGridPanel::limpiarGrilla() {
  ++llenando_;
  ocultarEditores();
  endChoiceSearch();
  combo_->clear();
  gridState().FormEnCombo.clear();
  for (const Row& r : rows_) {
    r.label->clear();
    r.text->clear();
  }
  shown_ = ShownObject{};
  --llenando_;
}

// ---------------------------------------------------------------- geometry rows

void PropertyGridPanel::showGeometry(const QString& key, const QString& property) {
  for (const char* skipped : {"FileStream", "OpenDialog", "SaveDialog", "Time", "Pop"})
    if (key.contains(QLatin1String(skipped))) return;
  ProjectState& p = project();
  if (p.Ocupado) return;
  DesignWindow* window = p.FormActivo;
  if (!window) return;
  const QString prop = property.toLower();
  const bool across = prop == QLatin1String("left") || prop == QLatin1String("width");
  const double perPixel = across ? ScreenMetrics::twipsPerPixelX() : ScreenMetrics::twipsPerPixelY();
  FormRec* rec = formRecord(window->number());

  std::optional<QString> text;
  if (key == QLatin1String("Form")) {
    if (prop == QLatin1String("height") || prop == QLatin1String("width")) {
      const double px = (prop == QLatin1String("width") ? window->widthTwips() : window->heightTwips()) / perPixel;
      text = gridnum::singleText(px);
      // The form's size reaches its record whatever the grid shows; a new size is a change
      // of the project that must not be lost without a question.
      if (rec) {
        qint16& field = prop == QLatin1String("width") ? rec->Width : rec->Height;
        if (const auto v = gridnum::toInt16(*text); v && *v != field) {
          field = *v;
          markModified();
        }
      }
    } else if (rec && (prop == QLatin1String("left") || prop == QLatin1String("top"))) {
      text = QString::number(prop == QLatin1String("left") ? rec->Left : rec->Top);
    }
  } else if (key == QLatin1String("TransparentFrame")) {
    if (rec) {
      const TransparentFrameRec& f = rec->TransparentFrame;
      if (prop == QLatin1String("left")) text = QString::number(f.Left);
      else if (prop == QLatin1String("top")) text = QString::number(f.Top);
      else if (prop == QLatin1String("width")) text = QString::number(f.Width);
      else if (prop == QLatin1String("height")) text = QString::number(f.Height);
    }
  } else if (const DesignControl* c = window->controlByKey(key)) {
    if (prop == QLatin1String("left")) text = gridnum::singleText(c->left() / perPixel);
    else if (prop == QLatin1String("top")) text = gridnum::singleText(c->top() / perPixel);
    else if (prop == QLatin1String("width")) text = gridnum::singleText(c->widthTwips() / perPixel);
    else if (prop == QLatin1String("height")) text = gridnum::singleText(c->heightTwips() / perPixel);
  }
  if (!text) return;
  // Only the rows of the object whose geometry changed follow it.
  if (shown_.window != window || shown_.selectionKey != key) return;
  const int row = rowOf(property);
  if (row <= 0) return;
  writeRow(row, *text);
}
