/*
 * A fixed-size tool dialog edits the items of one list box or combo box as lines of text. openFor
 * binds a ShownObject and loads its record's items with LineMarks turned into line feeds. Ok turns
 * them back, asks the saved-text test, and stores the items. For a list box it also refills the
 * design proxy, and it marks the project modified only on a real change.
 */
#include "properties/items_editor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "designer/design_control.h"
#include "platform/dialogs.h"
#include "project/data_files.h"
#include "project/project_state.h"
#include "project/saved_text.h"

namespace {
QFont arial8() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8.25);
  return f;
}
}  // namespace

ItemsEditor::ItemsEditor(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("AddItems"));
  setFixedSize(315, 270);
  setFont(arial8());
  label1_ = new QLabel(QStringLiteral("Insert items"), this);
  label1_->setGeometry(8, 8, 129, 17);
  textAdd_ = new QPlainTextEdit(this);
  textAdd_->setGeometry(8, 24, 297, 201);
  textAdd_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textAdd_->setLineWrapMode(QPlainTextEdit::NoWrap);
  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  ok_->setGeometry(240, 240, 65, 25);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setGeometry(168, 240, 65, 25);
  setTabOrder(textAdd_, ok_);
  setTabOrder(ok_, cancel_);
  // Ok and Cancel share one handler, told apart by index 0 and 1.
  connect(ok_, &QPushButton::clicked, this, [this] { Command1_Click(0); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Command1_Click(1); });
}

QString ItemsEditor::itemsToText(const QString& items) {
  QString t = items;
  return t.replace(datamarks::LineMark, QLatin1Char('\n'));
}

QString ItemsEditor::textToItems(const QString& text) {
  QString t = text;
  // CR LF is folded first, so a pasted CR LF becomes one LineMark instead of leaving a CR inside
  // an item.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t.replace(QLatin1Char('\n'), datamarks::LineMark);
}

ControlRec* ItemsEditor::record() const {
  // Any kind other than a list box is looked up as a combo box record, and the result may be null.
  return target_.controlRec(target_.isKind(ControlKind::ListBox) ? ControlKind::ListBox : ControlKind::ComboBox);
}

void ItemsEditor::openFor(const ShownObject& object) {
  target_ = object;
  const ControlRec* rec = record();
  textAdd_->setPlainText(rec ? itemsToText(rec->Items) : QString());
}

bool ItemsEditor::hasUnstoredEdits() const {
  const ControlRec* rec = target_.exists() ? record() : nullptr;
  return rec && textToItems(textAdd_->toPlainText()) != rec->Items;
}

void ItemsEditor::Command1_Click(int index) {
  // A control deleted meanwhile keeps nothing: its index may already be another's.
  if (index == 0 && target_.exists()) {
    const QString items = textToItems(textAdd_->toPlainText());
    // The test is asked for a Control line of the control's kind under the AddItems row, with
    // ListBox used when the kind is unknown.
    const SavedValue value{SavedValue::Line::Control, target_.controlKind.value_or(ControlKind::ListBox),
                           QStringLiteral("AddItems")};
    if (const QString part = unsavedPart(value, items); !part.isEmpty()) {
      const QString name = target_.control ? target_.control->tag() : target_.kind;
      Dialogs::instance().message(unsavedTextMessage(QStringLiteral("The item list of ") + name, part),
                                  Dialogs::Buttons::Ok, Dialogs::Icon::Warning);
      textAdd_->setFocus();
      // The window stays open with the text intact so that it can be corrected.
      return;
    }
    // Ok on the items the control has already is no change.
    const bool changed = hasUnstoredEdits();
    if (ControlRec* rec = record()) rec->Items = items;
    if (target_.isKind(ControlKind::ListBox) && target_.control) {
      target_.control->clearItems();
      // An empty text only clears the list, since splitting it would add one empty item.
      if (!items.isEmpty())
        for (const QString& item : items.split(datamarks::LineMark)) target_.control->addItem(item);
    }
    if (changed) markModified();
  }
  close();
}
