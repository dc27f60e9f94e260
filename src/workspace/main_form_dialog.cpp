/*
 * A non-modal dialog, one at a time, for choosing the project's main form from a copy of the main
 * window's forms list. showDialog builds it once and reuses it; the QPointer slot clears itself
 * when WA_DeleteOnClose deletes the closed dialog. Form_Load refills the copy whenever the forms
 * list's model changes and selects the entry equal to project().MainForm. List1_Click copies the
 * current entry into the text box, and Ok stores that text as MainForm, marking the project
 * modified only when it changes.
 */
#include "workspace/main_form_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "workspace/main_window.h"
#include "project/project_state.h"

namespace {
// Reads null again after the dialog closes and deletes itself, so the next showDialog builds a new
// one.
QPointer<MainFormDialog>& slot() {
  static QPointer<MainFormDialog> s;
  return s;
}
}  // namespace

MainFormDialog::MainFormDialog(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Main Form"));
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Select Main Form"), this), 0, 0, 1, 3);
  list_ = new QListWidget(this);
  list_->setFixedSize(305, 172);  // 4575 x 2580 twips
  grid->addWidget(list_, 1, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Main Form Selected"), this), 2, 0, 1, 3);
  text_ = new QLineEdit(this);
  grid->addWidget(text_, 3, 0, 1, 3);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  ok_->setDefault(true);
  grid->addWidget(cancel_, 4, 1);
  grid->addWidget(ok_, 4, 2);
  grid->setColumnStretch(0, 1);
  // The text follows the current entry, whether a click or a key moved it.
  connect(list_, &QListWidget::currentRowChanged, this, &MainFormDialog::List1_Click);
  connect(ok_, &QPushButton::clicked, this, &MainFormDialog::Command1_Click);
  connect(cancel_, &QPushButton::clicked, this, &MainFormDialog::Command2_Click);
  // Fixed only after the layout is filled, so sizeHint covers every widget.
  setFixedSize(sizeHint());
  // Left open while forms are added, removed or renamed, or another project comes, it
  // offers the forms there are, never one that has gone.
  if (MainWindow* main = MainWindow::instance()) {
    QAbstractItemModel* forms = main->ListaFrms()->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
      connect(forms, signal, this, &MainFormDialog::Form_Load);
    connect(forms, &QAbstractItemModel::dataChanged, this, &MainFormDialog::Form_Load);
    connect(forms, &QAbstractItemModel::modelReset, this, &MainFormDialog::Form_Load);
  }
}

MainFormDialog* MainFormDialog::current() { return slot().data(); }

MainFormDialog* MainFormDialog::showDialog(QWidget* parent) {
  if (!slot()) {
    slot() = new MainFormDialog(parent);
    // Filled here only on creation; after that the model signals keep it current.
    slot()->Form_Load();
  }
  slot()->setModal(false);
  slot()->show();
  slot()->raise();
  return slot().data();
}

void MainFormDialog::Form_Load() {
  list_->clear();
  const QString mainForm = project().MainForm;
  if (MainWindow* main = MainWindow::instance()) {
    QListWidget* forms = main->ListaFrms();
    for (int i = 0; i < forms->count(); ++i) {
      list_->addItem(forms->item(i)->text());
      // The comparison is exact and case-sensitive.
      if (forms->item(i)->text() == mainForm) {
        list_->setCurrentRow(list_->count() - 1);
        // Called explicitly as well as through currentRowChanged, so the box follows even when the
        // row did not change.
        List1_Click();
      }
    }
  }
  // Finally shows MainForm itself, even when no entry matches it.
  text_->setText(mainForm);
}

void MainFormDialog::List1_Click() {
  if (QListWidgetItem* item = list_->currentItem()) text_->setText(item->text());
}

void MainFormDialog::Command1_Click() {
  // Any typed text is accepted, not only a list entry; an unchanged value does not mark the
  // project modified.
  if (project().MainForm != text_->text()) {
    project().MainForm = text_->text();
    markModified();
  }
  close();
}

// Cancel closes without storing anything.
void MainFormDialog::Command2_Click() { close(); }
