/*
 * Builds the forms section: a row of four tool buttons above the forms list, with each button
 * click turned into buttonClicked(index) and each list click or change of current row turned into
 * listClicked. Button indexes follow the tip order (0 add, 1 show, 2 remove, 3 main form), not
 * their left-to-right order on screen. Each entry carries its form number in Qt::UserRole, which
 * selectedFormNumber reads.
 */
#include "workspace/forms_bar.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "workspace/tool_icons.h"
#include "workspace/toolboxes.h"

FormsBar::FormsBar(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  // The tip text also picks each button's icon through toolIcon.
  static const char* const kTips[] = {"Add New form", "Show selected form", "Remove selected Form",
                                      "Select Main Form"};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QToolButton(this);
    button->setToolTip(QString::fromLatin1(kTips[i]));
    button->setIcon(toolIcon(button->toolTip()));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(toolboxButtonSize());
    button->setAutoRaise(true);
    // `i` is captured by value, so each button reports its own index.
    connect(button, &QToolButton::clicked, this, [this, i] { emit buttonClicked(i); });
    buttons_.append(button);
  }
  // Left to right: show, remove, add, main form.
  for (int i : {1, 2, 0, 3}) row->addWidget(buttons_[i]);
  row->addStretch(1);
  // Index 2 is the remove button, which starts disabled.
  buttons_[2]->setEnabled(false);
  column->addLayout(row);
  list_ = new QListWidget(this);
  column->addWidget(list_, 1);
  connect(list_, &QListWidget::itemClicked, this, &FormsBar::listClicked);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1, as when the list is cleared, is not reported.
    if (row >= 0) emit listClicked();
  });
}

QString FormsBar::selectedText() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? QString() : selected.first()->text();
}

int FormsBar::selectedFormNumber() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // An entry without an integer in UserRole also gives 0.
  return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}
