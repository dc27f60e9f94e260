/*
 * Builds the dialog shared by both menu editors and enforces its rules for a two-level list.
 * Besides its text, each list item carries two data roles. One is the name the line was listed
 * under, which renames compares with the current name. The other is an outdent mark that decides
 * the level of an empty line when it is typed. Enter in a box goes through storeBoxes, which
 * checks the caption and the name before writing the line and moving on. A subclass's Ok calls
 * listStorable, which checks level order, captions, names and the code window. Signals are blocked
 * around changes made in code, so ListMenu_Click runs only where selectLine calls it.
 */
#include "menus/menu_list_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "designer/user_names.h"
#include "formfile/read_back.h"
#include "platform/dialogs.h"
#include "platform/screen_metrics.h"
#include "project/project_state.h"
#include "project/saved_text.h"

namespace {

// A line listed from the store keeps the name it had there, so Ok can tell a renamed line.
constexpr int kListedNameRole = Qt::UserRole;
// An empty line the user outdented stays first-level when typed, whatever stands above it.
constexpr int kOutdentedRole = Qt::UserRole + 1;

// The dialog's font, set in the constructor; child widgets inherit it.
QFont arial8() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8.25);
  return f;
}

// Geometry is in twips, converted by place. An arrow of SP_CustomBase means the button gets no
// icon.
struct ButtonDef {
  const char* caption;
  const char* tip;
  QStyle::StandardPixmap arrow;
  int left, top, width, height;
};

// The buttons by index; the first four show arrows.
const ButtonDef kButtons[] = {
    {"", "Menu", QStyle::SP_ArrowLeft, 120, 1560, 615, 315},
    {"", "SubMenu", QStyle::SP_ArrowRight, 735, 1560, 600, 315},
    {"", "Up", QStyle::SP_ArrowUp, 1335, 1560, 615, 315},
    {"", "Down", QStyle::SP_ArrowDown, 1950, 1560, 615, 315},
    {"Del Item", "", QStyle::SP_CustomBase, 2730, 1560, 855, 315},
    {"Del All", "", QStyle::SP_CustomBase, 3585, 1560, 855, 315},
    {"Insert", "", QStyle::SP_CustomBase, 4440, 1560, 855, 315},
    {"Ok", "", QStyle::SP_CustomBase, 4320, 5160, 1095, 315},
    {"Cancel", "", QStyle::SP_CustomBase, 3120, 5160, 1095, 315},
    {"Add", "", QStyle::SP_CustomBase, 4575, 360, 735, 1035},
    {"Example", "", QStyle::SP_CustomBase, 1920, 5160, 1095, 315},
};

}  // namespace

void MenuListEditor::place(QWidget* widget, int left, int top, int width, int height) {
  // Each value is converted on its own axis, so widths and heights scale the same way as
  // positions.
  widget->setGeometry(ScreenMetrics::twipsToPixelsX(left), ScreenMetrics::twipsToPixelsY(top),
                      ScreenMetrics::twipsToPixelsX(width), ScreenMetrics::twipsToPixelsY(height));
}

void MenuListEditor::tint(QPushButton* button, const QColor& color) {
  QPalette p = button->palette();
  p.setColor(QPalette::Button, color);
  button->setPalette(p);
}

MenuListEditor::MenuListEditor(const QString& title, DesignWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), window_(&window) {
  setWindowTitle(title);
  setFont(arial8());
  setFixedSize(ScreenMetrics::twipsToPixelsX(5430), ScreenMetrics::twipsToPixelsY(5640));
  const char* labels[] = {"Caption", "Name"};
  for (int i = 0; i < 2; ++i) {
    label1_[i] = new QLabel(QString::fromLatin1(labels[i]), this);
    place(label1_[i], 120, 120 + 720 * i, 1815, 255);
    texto_[i] = new QLineEdit(this);
    place(texto_[i], 120, 360 + 720 * i, 4335, 315);
    // Enter in either box is passed on as key 13, the same route the Add button takes with index
    // 0.
    connect(texto_[i], &QLineEdit::returnPressed, this, [this, i] { Texto_KeyPress(i, 13); });
  }
  for (int i = 0; i < int(std::size(kButtons)); ++i) {
    const ButtonDef& d = kButtons[i];
    auto* b = new QPushButton(QString::fromLatin1(d.caption), this);
    if (d.arrow != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(d.arrow));
    b->setToolTip(QString::fromLatin1(d.tip));
    // Enter in a box stores the line; it must never press a button as well.
    b->setAutoDefault(false);
    b->setDefault(false);
    place(b, d.left, d.top, d.width, d.height);
    // Each button reports its index in kButtons, so the table's order must match the Command enum
    // for Command1_Click to dispatch correctly.
    connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    command1_.append(b);
  }
  tint(command1_[ExampleCmd], QColor(255, 192, 192));
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  place(list_, 120, 1920, 5175, 3000);
  // Fires on user clicks. Changes made in code block signals and call ListMenu_Click through
  // selectLine instead.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { ListMenu_Click(); });

  QWidget* order[] = {texto_[0], texto_[1], command1_[AddCmd], command1_[0], command1_[1], command1_[2],
                      command1_[3], command1_[4], command1_[5], command1_[6], list_, command1_[OkCmd],
                      command1_[CancelCmd], command1_[ExampleCmd]};
  // Chains each widget to the next, giving the tab order of the array.
  for (int i = 1; i < int(std::size(order)); ++i) setTabOrder(order[i - 1], order[i]);
}

QString MenuListEditor::line(int row) const {
  const QListWidgetItem* item = list_->item(row);
  return item ? item->text() : QString();
}

void MenuListEditor::setLine(int row, const QString& text) {
  // A row outside the list is ignored, just as line returns an empty string for it.
  if (QListWidgetItem* item = list_->item(row)) item->setText(text);
}

void MenuListEditor::insertLine(int row, const QString& text) {
  // Blocking stops an insertion from firing currentRowChanged and reshowing the boxes. Restoring
  // the previous state keeps an outer block in force.
  const bool blocked = list_->blockSignals(true);
  list_->insertItem(row, text);
  list_->blockSignals(blocked);
}

void MenuListEditor::swapLines(int a, int b) {
  QListWidgetItem* first = list_->item(a);
  QListWidgetItem* second = list_->item(b);
  if (!first || !second) return;
  const QString text = first->text();
  first->setText(second->text());
  second->setText(text);
  // The roles travel with the text, so a moved line keeps its listed name and outdent mark;
  // otherwise renames would compare the wrong names.
  for (int role : {kListedNameRole, kOutdentedRole}) {
    const QVariant value = first->data(role);
    first->setData(role, second->data(role));
    second->setData(role, value);
  }
}

// A line listed under name A that now splits to name B yields the pair {A, B}. Added lines have no
// listed name and are skipped.
QList<ItemRename> MenuListEditor::renames() const {
  QList<ItemRename> out;
  for (int i = 0; i < list_->count(); ++i) {
    const QString from = list_->item(i)->data(kListedNameRole).toString();
    const QString to = menuline::split(line(i)).name;
    if (!from.isEmpty() && !to.isEmpty() && from != to) out.append({from, to});
  }
  return out;
}

QStringList MenuListEditor::lines() const {
  QStringList out;
  for (int i = 0; i < list_->count(); ++i) out << line(i);
  return out;
}

int MenuListEditor::selectedLine() const { return list_->currentRow(); }

void MenuListEditor::selectLine(int row) {
  const bool blocked = list_->blockSignals(true);
  list_->setCurrentRow(row);
  if (row < 0) list_->clearSelection();
  list_->blockSignals(blocked);
  // Called directly because signals were blocked. For -1 the boxes keep what they show.
  if (row >= 0) ListMenu_Click();
}

void MenuListEditor::listLines(const QStringList& lines) {
  // listed_ keeps the lines as first listed, for hasUnstoredEdits to compare against.
  listed_ = lines;
  const bool blocked = list_->blockSignals(true);
  list_->clear();
  for (const QString& text : lines) {
    auto* item = new QListWidgetItem(text, list_);
    // Only lines listed here get a listed name; lines added later have none.
    item->setData(kListedNameRole, menuline::split(text).name);
  }
  list_->blockSignals(blocked);
  selectLine(lines.isEmpty() ? -1 : 0);
}

void MenuListEditor::ListMenu_Click() {
  const int i = selectedLine();
  if (i < 0) return;
  const menuline::Parts parts = menuline::split(line(i));
  texto_[1]->setText(parts.name);
  // A caption that begins with dots of its own shows the blank before them: typed back
  // without it, the caption would be refused.
  texto_[0]->setText(menuline::keptCaption(parts.caption));
  // Keeps an empty line at the end, so there is always a row to type a new line into.
  if (!line(list_->count() - 1).isEmpty()) insertLine(list_->count(), QString());
}

void MenuListEditor::storeBoxes() {
  const int i = selectedLine();
  // With nothing selected, the typed text is dropped and the first line is selected and shown,
  // created empty if the list has none.
  if (i < 0) {
    texto_[0]->clear();
    texto_[1]->clear();
    if (list_->count() == 0) insertLine(0, QString());
    selectLine(0);
    return;
  }
  const QString current = line(i);
  // An empty line just below a second-level line is typed at that level too, unless outdented.
  const bool outdented = list_->item(i)->data(kOutdentedRole).toBool();
  // Example: an empty line just below "...&New" is typed as second-level unless the left arrow
  // marked it outdented.
  const bool sub = current.startsWith(menuline::Prefix) ||
                   (current.isEmpty() && !outdented && i > 0 && line(i - 1).startsWith(menuline::Prefix));
  if (refuseCaption(sub, texto_[0]->text())) {
    texto_[0]->setFocus();
    texto_[0]->selectAll();
    return;
  }
  const QString typed = menuline::join(sub, texto_[0]->text(), texto_[1]->text());
  // The name is checked with the line as it would be stored, including its level and caption.
  if (refuseTakenName(i, texto_[1]->text(), typed)) {
    texto_[1]->setFocus();
    texto_[1]->selectAll();
    return;
  }
  setLine(i, typed);
  // Once typed, the line's own text tells its level, so the outdent mark is dropped.
  list_->item(i)->setData(kOutdentedRole, QVariant());
  texto_[0]->clear();
  texto_[1]->clear();
  // Typing into the last line appends a fresh empty one before moving to it.
  if (i == list_->count() - 1) insertLine(i + 1, QString());
  selectLine(i + 1);
}

bool MenuListEditor::refuseCaption(bool sub, const QString& caption) {
  QString why;
  // The list marks the second level with the prefix: a caption of its own that began with
  // it would be taken for a level mark, and the line for an item of the line above.
  if (caption.startsWith(menuline::Prefix))
    why = QStringLiteral("A caption cannot begin with \"") + menuline::Prefix +
          QStringLiteral("\": the list marks a second-level line with it, so \"") + caption +
          QStringLiteral("\" would lose its dots and become an item of the line above. Write the caption without them.");
  else if (const QString part = formfile::unsavedCaption(captionOf(sub), caption); !part.isEmpty())
    why = unsavedTextMessage(QStringLiteral("The caption \"") + caption + QLatin1Char('"'), part);
  // why stays empty only when both checks passed.
  if (why.isEmpty()) return false;
  Dialogs::instance().message(why, Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
  return true;
}

// Other rows are compared case-insensitively first. Then, for example, a project count of 2
// against 1 in the edited store means another object holds the name.
bool MenuListEditor::nameTaken(const QString& name, int row) const {
  if (name.isEmpty()) return false;
  for (int r = 0; r < list_->count(); ++r)
    if (r != row && menuline::split(line(r)).name.compare(name, Qt::CaseInsensitive) == 0) return true;
  // The edited store's own names are given up at Ok: only holders beyond them count.
  const QStringList own = storedNames();
  const auto ownHolders = std::count_if(own.begin(), own.end(), [&name](const QString& n) {
    return n.compare(name, Qt::CaseInsensitive) == 0;
  });
  return userNameHolders(name) > ownHolders;
}

std::optional<QString> MenuListEditor::nameOwner(const QString& name, int row, const QString& rowLine) const {
  if (name.isEmpty()) return std::nullopt;
  // The store as Ok would leave it, with the row bearing the name.
  QStringList all = lines();
  // A row outside the list stands for a line appended at the end, as appendExample asks for with
  // -1.
  if (row < 0 || row >= all.size()) {
    row = int(all.size());
    all << rowLine;
  }
  all[row] = rowLine;
  SourceDraft draft;
  draft.candidateRow = row;
  draftStore(draft, all);
  // An owner found in the drafted sources is named. If only nameTaken finds the name held, the
  // owner comes back empty: taken, but with no one to name.
  const QString owner = nameClash(sourceObjects(draft), name);
  if (!owner.isEmpty()) return owner;
  if (nameTaken(name, row)) return QString();
  return std::nullopt;
}

bool MenuListEditor::refuseTakenName(int row, const QString& name, const QString& rowLine) {
  const QListWidgetItem* item = list_->item(row);
  // A line that still has its listed name passes without checks, so Ok never refuses names the
  // store already held.
  if (item && item->data(kListedNameRole).toString() == name) return false;
  // An empty name skips the fault check, and nameOwner then returns nullopt, so a line may have no
  // name.
  if (!name.isEmpty() && refuseFaultyName(name)) return true;
  const auto owner = nameOwner(name, row, rowLine);
  if (!owner) return false;
  Dialogs::instance().message(nameInUseMessage(name, *owner), Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
  return true;
}

bool MenuListEditor::refuseFaultyName(const QString& name) {
  // The name is the item's object in the generated program and the key of its code.
  const NameFault fault = nameFault(name, nameSort());
  if (fault == NameFault::None) return false;
  Dialogs::instance().message(nameFaultMessage(fault, name, window_ ? window_->number() : 0), Dialogs::Buttons::Ok,
                              Dialogs::Icon::Warning);
  return true;
}

// A caption is checked where it is typed, for its line's level; the arrows may have moved
// the line to the other level since, where the form file keeps it in another way.
bool MenuListEditor::listCaptionsKept() {
  for (int r = 0; r < list_->count(); ++r) {
    // Blank lines carry no caption to check.
    if (menuline::isBlank(line(r))) continue;
    const menuline::Parts p = menuline::split(line(r));
    if (refuseCaption(p.sub, p.caption)) {
      selectLine(r);
      return false;
    }
  }
  return true;
}

bool MenuListEditor::listNamesFree() {
  for (int r = 0; r < list_->count(); ++r)
    if (refuseTakenName(r, menuline::split(line(r)).name, line(r))) {
      selectLine(r);
      return false;
    }
  return true;
}

namespace {
// The lines as Ok reads them: blank lines at the end add nothing.
QStringList withoutTrailingBlanks(QStringList lines) {
  while (!lines.isEmpty() && menuline::isBlank(lines.last())) lines.removeLast();
  return lines;
}
}  // namespace

bool MenuListEditor::hasUnstoredEdits() const {
  // Trailing blanks are ignored, so the empty line ListMenu_Click appends is not an edit. For
  // example, listed {"A"} and now {"A", ""} compare equal.
  return withoutTrailingBlanks(lines()) != withoutTrailingBlanks(listed_);
}

bool MenuListEditor::storeEdits() {
  // The result is preset to Rejected, so an Ok that refuses and returns without accept reads as
  // false.
  setResult(QDialog::Rejected);
  Ok();
  return result() == QDialog::Accepted;
}

bool MenuListEditor::listStorable() {
  for (int r = 0; r < list_->count(); ++r) {
    const QString text = line(r);
    if (menuline::isBlank(text)) continue;
    if (!menuline::split(text).sub) break;
    Dialogs::instance().message(QStringLiteral("Line ") + QString::number(r + 1) + QStringLiteral(", \"") + text +
                                    QStringLiteral("\", stands above the first title: no title holds it.\r\n"
                                                   "Put a title above it, or make it a title with the left arrow."),
                                Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
    selectLine(r);
    return false;
  }
  if (!listCaptionsKept() || !listNamesFree()) return false;
  // Renamed items take their code along, so the code window lets go of it first; a text it
  // refuses keeps the list open rather than going with the window.
  const DesignHooks& h = designHooks();
  // A missing closeCode hook counts as the code window letting go.
  return renames().isEmpty() || !h.closeCode || h.closeCode();
}

void MenuListEditor::Texto_KeyPress(int index, int keyAscii) {
  if (keyAscii == 13) storeBoxes();
  // Only the caption box, and Add through index 0, send the focus back to the caption box. Enter
  // in the name box leaves the focus where storeBoxes put it.
  if (index == 0) texto_[0]->setFocus();
}

void MenuListEditor::Command1_Click(int index) {
  const int i = selectedLine();
  const int n = list_->count();
  // With no selection i is -1, and line gives an empty string for it.
  const QString current = line(i);
  switch (index) {
    case MenuCmd:
      if (i < 0) break;
      if (current.startsWith(menuline::Prefix)) setLine(i, current.mid(menuline::Prefix.size()));
      // The mark is set even on a line without the prefix, so an empty line below a second-level
      // line can still be typed as first-level.
      list_->item(i)->setData(kOutdentedRole, true);
      break;
    case SubMenuCmd:
      // The prefix is added only once; a line that already has it is left as it is.
      if (i >= 0 && !current.startsWith(menuline::Prefix)) setLine(i, menuline::Prefix + current);
      break;
    case UpCmd:
      if (i <= 0) break;
      swapLines(i, i - 1);
      selectLine(i - 1);
      break;
    case DownCmd:
      if (i < 0 || i >= n - 1) break;
      swapLines(i, i + 1);
      selectLine(i + 1);
      break;
    case DelItemCmd: {
      if (i < 0) break;
      const bool blocked = list_->blockSignals(true);
      delete list_->takeItem(i);
      list_->blockSignals(blocked);
      // The same index now holds the following line. Deleting the last line selects none.
      selectLine(i < list_->count() ? i : -1);
      break;
    }
    case DelAllCmd: {
      const bool blocked = list_->blockSignals(true);
      // The boxes keep their text. The next Enter goes through storeBoxes' no-selection path,
      // which recreates a first line.
      list_->clear();
      list_->blockSignals(blocked);
      break;
    }
    case InsertCmd:
      if (i < 0) break;
      // The empty line goes above the selected one and is selected.
      insertLine(i, QString());
      selectLine(i);
      break;
    case OkCmd: Ok(); break;
    case CancelCmd: Cancel(); break;
    case AddCmd: Texto_KeyPress(0, 13); break;
    case ExampleCmd: Example(); break;
    default: break;
  }
}

void MenuListEditor::Cancel() {
  reject();
  focusTarget();
}

void MenuListEditor::focusTarget() {
  // window_ becomes null when the design window is destroyed.
  if (!window_) return;
  window_->activateWindow();
  window_->setFocus();
}

void MenuListEditor::appendExample(std::span<const ExampleLine> example) {
  const FormRec* rec = window_ ? formRecord(window_->number()) : nullptr;
  const QString formName = rec ? rec->Name : QString();
  const bool blocked = list_->blockSignals(true);
  QListWidgetItem* current = list_->currentItem();
  // Walks backward so removals don't shift rows still to visit. A removed current item is
  // forgotten so it is never reselected.
  for (int r = list_->count() - 1; r >= 0; --r) {
    if (!line(r).trimmed().isEmpty()) continue;
    if (list_->item(r) == current) current = nullptr;
    delete list_->takeItem(r);
  }
  // An example name in use gives way to the next free one, as a new control's name does.
  for (const ExampleLine& l : example) {
    // Example: {"&File    (", "mnuFile)"} on a form named Form1 gives "&File    (Form1mnuFile)".
    const QString text = QString::fromLatin1(l.before) + formName + QString::fromLatin1(l.after);
    const menuline::Parts p = menuline::split(text);
    const auto taken = [this, &p](const QString& name) {
      return nameOwner(name, -1, menuline::join(p.sub, p.caption, name)).has_value();
    };
    // Each example line joins the list at once, so later example names are checked against earlier
    // ones too.
    list_->addItem(taken(p.name) ? menuline::join(p.sub, p.caption, nextFreeName(p.name, taken)) : text);
  }
  list_->addItem(QString());
  // Restores the earlier current line, or none. Signals are still blocked, so the boxes don't
  // change.
  if (current) list_->setCurrentItem(current);
  else list_->setCurrentRow(-1);
  list_->blockSignals(blocked);
}
