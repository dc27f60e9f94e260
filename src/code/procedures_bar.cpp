#include "code/procedures_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

ProceduresBar::ProceduresBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  setFixedHeight(27);  // 405 twips
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 1, 2, 1);
  row->setSpacing(4);
  caption_ = new QLabel(this);
  caption_->setStyleSheet(QStringLiteral("font-weight: bold;"));
  row->addWidget(caption_);
  buttons_ = new QHBoxLayout;
  buttons_->setSpacing(2);
  row->addLayout(buttons_);
  row->addStretch(1);
  auto* close = new QToolButton(this);
  close->setText(QStringLiteral("\u00D7"));
  close->setAutoRaise(true);
  close->setToolTip(tr("Hide"));
  connect(close, &QToolButton::clicked, this, &QWidget::hide);
  row->addWidget(close);

  auto* templ = new QPushButton(this);
  templ->hide();
  btncodigo_.append(templ);
}

QString ProceduresBar::caption() const { return caption_->text(); }

void ProceduresBar::setCaption(const QString& caption) {
  caption_->setText(caption);
  setWindowTitle(caption);
}

QPushButton* ProceduresBar::btncodigo(int index) const {
  return index >= 0 && index < btncodigo_.size() ? btncodigo_[index].data() : nullptr;
}

QPushButton* ProceduresBar::loadButton(int index, const QString& text, const QString& tag) {
  if (index < 1) return nullptr;
  if (btncodigo_.size() <= index) btncodigo_.resize(index + 1);
  if (btncodigo_[index]) return nullptr;
  auto* button = new QPushButton(text, this);
  button->setProperty("Tag", tag.isEmpty() ? text : tag);
  buttons_->addWidget(button);
  btncodigo_[index] = button;
  return button;
}

void ProceduresBar::unloadButtons() {
  for (int i = 1; i < btncodigo_.size(); ++i) delete btncodigo_[i].data();
  btncodigo_.resize(1);
}

void ProceduresBar::unloadButton(const QString& tag) {
  for (int i = 1; i < btncodigo_.size(); ++i) {
    QPushButton* button = btncodigo_[i].data();
    if (!button || button->property("Tag").toString().compare(tag, Qt::CaseInsensitive) != 0) continue;
    delete button;
    while (btncodigo_.size() > 1 && !btncodigo_.last()) btncodigo_.removeLast();
    return;
  }
}

void ProceduresBar::setButtonTip(const QString& tag, const QString& tip) {
  for (int i = 0; i < btncodigo_.size(); ++i) {
    QPushButton* button = btncodigo_[i].data();
    if (button && button->property("Tag").toString().compare(tag, Qt::CaseInsensitive) == 0) {
      button->setToolTip(tip);
      return;
    }
  }
}
