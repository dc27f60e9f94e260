/*
 * A side panel that lists function names from Add002.tq on two tabs and, on a third, searches them
 * by name or by help text. The lists and search boxes sit in parallel arrays indexed 0..2: index 1
 * is on the first tab, 0 on the second and 2 (the results) on the Search tab. Selecting a row
 * looks the name up in ListColFunc and shows the help text at the same index in help_. A
 * double-click or Enter writes the name into editor_ through writeName. The name search only finds
 * what LoadFunctionList has put into lists 1 and 0.
 */
#include "code/function_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "code/code_editor.h"
#include "code/code_icons.h"
#include "code/sorted_list.h"
#include "code/window_parts.h"
#include "project/text_fields.h"
#include "platform/screen_metrics.h"
#include "project/data_files.h"

namespace {
// Stands alone in the search results when nothing matched; no function has a blank in its name.
const QString kNotFound = QStringLiteral("Not Found");

// The names of a "*"-joined field: the text before the first "*" and empty pieces skipped.
QStringList starPieces(const QString& field) {
  // E.g. "x*abs**int" splits into x, abs, "" and int and yields abs and int; an empty field yields
  // no names.
  QStringList pieces = field.split(QLatin1Char('*'));
  pieces.removeFirst();
  pieces.removeAll(QString());
  return pieces;
}
}  // namespace

FunctionPanel::FunctionPanel(CodeEditor* editor, QPlainTextEdit* help, QWidget* parent)
    : QWidget(parent), editor_(editor), help_(help) {
  setObjectName(QStringLiteral("WndFunc"));
  title_ = new QLabel(QStringLiteral(" Functions..."), this);
  title_->setGeometry(twipsRect(120, 0, 3240, 255));
  close_ = new QToolButton(this);
  close_->setIcon(codeIcon(QStringLiteral("Close")));
  close_->setAutoRaise(true);
  close_->setGeometry(twipsRect(3120, 25, 220, 210));
  connect(close_, &QToolButton::clicked, this, &FunctionPanel::closeClicked);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("TabOrder"));
  tabs_->setGeometry(twipsRect(120, 360, 3255, 5895));
  // Three captions in a narrow panel.
  QFont small = tabs_->tabBar()->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  tabs_->tabBar()->setFont(small);
  tabs_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));

  for (int i = 0; i < 3; ++i) {
    lists_[i] = new QListWidget;
    lists_[i]->setSelectionMode(QAbstractItemView::SingleSelection);
    boxes_[i] = new QLineEdit;
    // A cleared list reports row -1, which is ignored.
    connect(lists_[i], &QListWidget::currentRowChanged, this, [this, i](int row) {
      if (row >= 0) ListFunc_Click(i);
    });
    connect(lists_[i], &QListWidget::itemDoubleClicked, this, [this, i] { ListFunc_DblClick(i); });
    connect(boxes_[i], &QLineEdit::textChanged, this, [this, i] { EditSearch_Change(i); });
    // Enter is passed as key code 13, the only code EditSearch_KeyPress acts on.
    connect(boxes_[i], &QLineEdit::returnPressed, this, [this, i] { EditSearch_KeyPress(i, 13); });
  }
  // List 1 is added first, so the first tab shows lists_[1] and the second shows lists_[0]; tab
  // index and list index differ.
  for (const auto& [list, caption] : {std::pair{1, "TQ Functions"}, std::pair{0, "+ Functions"}}) {
    auto* page = new QWidget;
    auto* col = new QVBoxLayout(page);
    col->addWidget(boxes_[list]);
    col->addWidget(lists_[list], 1);
    tabs_->addTab(page, QLatin1String(caption));
  }
  auto* page = new QWidget;
  auto* col = new QVBoxLayout(page);
  combo_ = new QComboBox;
  // btnSearch_Click reads the choice by index: 0 searches names, 1 help texts, 2 both.
  combo_->addItems({QStringLiteral("Funcions Name"), QStringLiteral("Descriptions Functions"), QStringLiteral("All")});
  search_ = new QPushButton(QStringLiteral("Search"));
  connect(search_, &QPushButton::clicked, this, &FunctionPanel::btnSearch_Click);
  auto* row = new QHBoxLayout;
  row->addWidget(boxes_[2], 1);
  row->addWidget(search_);
  col->addWidget(combo_);
  col->addLayout(row);
  col->addWidget(lists_[2], 1);
  tabs_->addTab(page, QStringLiteral("Search"));
}

// Any index outside 0..2 gives nullptr.
QListWidget* FunctionPanel::ListFunc(int index) const { return index >= 0 && index < 3 ? lists_[index] : nullptr; }
QLineEdit* FunctionPanel::EditSearch(int index) const { return index >= 0 && index < 3 ? boxes_[index] : nullptr; }

void FunctionPanel::setTabHeight(int height) {
  // The height is given in twips; zero or less is ignored, and the width is kept.
  if (height > 0) tabs_->resize(tabs_->width(), ScreenMetrics::twipsToPixelsY(height));
}

void FunctionPanel::LoadFunctionList() {
  // fields.value gives an empty field when the file has fewer fields, so a short file leaves a
  // list empty.
  const QStringList fields = dataFileFields(QStringLiteral("Add002.tq"));
  for (const QString& name : starPieces(fields.value(1))) addSorted(lists_[1], name);
  // Selecting row 0 of the first tab shows that function's help through ListFunc_Click.
  if (lists_[1]->count() > 0) lists_[1]->setCurrentRow(0);
  for (const QString& name : starPieces(fields.value(2))) addSorted(lists_[0], name);
}

void FunctionPanel::ListFunc_Click(int index) {
  const QListWidgetItem* item = lists_[index]->currentItem();
  if (!item) return;
  const QString s = item->text();
  const DataFiles& d = dataFiles();
  for (qsizetype i = 0; i < d.ListColFunc.size(); ++i) {
    // Matching is case-insensitive, and the help is read at the same index in HelpTexts, which
    // runs parallel to ListColFunc.
    if (d.ListColFunc[i].toUpper() != s.toUpper()) continue;
    // Shows the name in upper case, a CRLF, then the help; a name with no help text at its index
    // clears the pane.
    if (i < d.HelpTexts.size()) help_->setPlainText(s.toUpper() + QStringLiteral("\r\n") + d.HelpTexts[i]);
    else help_->clear();
    return;
  }
  // A name that is not in ListColFunc clears the pane.
  help_->clear();
}

void FunctionPanel::writeName(const QString& name, const QString& after) {
  editor_->putSelectedText(name + after);
  const CodeEditor::Range r = editor_->selectionRange(true);
  // The caret goes name.size() columns past the start column that selectionRange(true) reports, so
  // text written after the name ends up behind the caret.
  editor_->setCaret(r.startLine, r.startColumn + int(name.size()));
  editor_->setFocus();
}

void FunctionPanel::ListFunc_DblClick(int index) {
  const QListWidgetItem* item = lists_[index]->currentItem();
  // The Not Found entry is ignored only in the results list. A double-click writes a trailing
  // blank, while Enter writes none.
  if (item && !(index == 2 && item->text() == kNotFound)) writeName(item->text(), QStringLiteral(" "));
}

void FunctionPanel::EditSearch_Change(int index) {
  // The search box does not select as you type; its search waits for Enter or the button.
  if (index == 2) return;
  selectFirstStartingWith(lists_[index], boxes_[index]->text());
}

void FunctionPanel::EditSearch_KeyPress(int index, int keyAscii) {
  if (keyAscii != 13) return;
  if (index == 2) {
    btnSearch_Click();
    return;
  }
  // A tab with nothing chosen writes nothing.
  if (const QListWidgetItem* item = lists_[index]->currentItem()) writeName(item->text(), QString());
}

void FunctionPanel::btnSearch_Click() {
  const QString t = boxes_[2]->text();
  // Empty search text leaves the previous results in place.
  if (t.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QListWidget* results = lists_[2];
  QPalette pal = results->palette();
  // Resets the text colour, since an earlier empty result turned it red.
  pal.setColor(QPalette::Text, Qt::black);
  results->setPalette(pal);
  results->clear();
  const int mode = combo_->currentIndex();
  if (mode == 0 || mode == 2) SearchFunctionNames(t);
  if (mode == 1 || mode == 2) SearchDescriptions(t);
  // Not Found is then the only entry, drawn in red.
  if (results->count() == 0) {
    results->addItem(kNotFound);
    pal.setColor(QPalette::Text, QColor(255, 0, 0));
    results->setPalette(pal);
  }
  QApplication::restoreOverrideCursor();
}

bool FunctionPanel::IsInResultList(const QString& name) const {
  for (int i = 0; i < lists_[2]->count(); ++i)
    if (lists_[2]->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void FunctionPanel::addResult(const QString& name) {
  // A name found twice, e.g. by name and by description in mode 2, is listed once.
  if (!IsInResultList(name)) addSorted(lists_[2], name);
}

void FunctionPanel::SearchFunctionNames(const QString& t) {
  // The first tab's list is searched first, then the second tab's.
  for (int list : {1, 0})
    for (int i = 0; i < lists_[list]->count(); ++i) {
      const QString name = lists_[list]->item(i)->text();
      if (name.contains(t, Qt::CaseInsensitive)) addResult(name);
    }
}

void FunctionPanel::SearchDescriptions(const QString& t) {
  const DataFiles& d = dataFiles();
  for (qsizetype i = 0; i < d.HelpTexts.size(); ++i)
    if (d.HelpTexts[i].contains(t, Qt::CaseInsensitive) && i < d.ListColFunc.size()) addResult(d.ListColFunc[i]);
}
