/*
 * Keeps one procedures-bar button per object that has code. Each entry point resolves form N's bar
 * through FrmBarra, then either updates the found button's tool tip or appends a new button. Bars
 * are made on first use into project().FrmBarras, which grows to fit the form number, unless an
 * installed factory supplies them.
 */
#include "code/procedures_entries.h"

#include <QPushButton>

#include "code/procedures_bar.h"
#include "project/event_vocabulary.h"
#include "project/project_state.h"

namespace {
std::function<ProceduresBar*(int)>& factory() {
  static std::function<ProceduresBar*(int)> f;
  return f;
}

// The button of an object: found, its tool tip follows the display name; else a new one.
void addOrRename(ProceduresBar* bar, const QString& tag, const QString& toolTip) {
  // A null bar, from a form number below 1 or from the factory, means nothing is done.
  if (!bar) return;
  const int found = bar->findButton(tag, toolTip);
  if (found >= 0) {
    QPushButton* b = bar->btncodigo(found);
    // The tip is set only when it differs; the found button keeps its index and place.
    if (b->toolTip() != toolTip) b->setToolTip(toolTip);
    return;
  }
  bar->AddButtons(tag, toolTip);
}
}  // namespace

void setProceduresBarFactory(std::function<ProceduresBar*(int)> f) { factory() = std::move(f); }

ProceduresBar* FrmBarra(int formNumber) {
  // Form numbers start at 1; slot 0 of FrmBarras is never filled.
  if (formNumber < 1) return nullptr;
  if (factory()) return factory()(formNumber);
  ProjectState& s = project();
  if (s.FrmBarras.size() <= formNumber) s.FrmBarras.resize(formNumber + 1);
  if (!s.FrmBarras[formNumber]) {
    auto* bar = new ProceduresBar;
    bar->hide();
    s.FrmBarras[formNumber] = bar;
  }
  return s.FrmBarras[formNumber].data();
}

void PopBoockMarck(int formNumber, const QString& tag, const QString& caption, const QString& menuItemName) {
  // When a menu-item name is given it becomes the "Item" button's tool tip and the caption is not
  // used.
  if (menuItemName.isEmpty()) addOrRename(FrmBarra(formNumber), tag, caption);
  else addOrRename(FrmBarra(formNumber), QStringLiteral("Item"), menuItemName);
}

void PopBoockMarck1(const QString& itemName, int formNumber) {
  addOrRename(FrmBarra(formNumber), QStringLiteral("Item"), itemName);
}

void AgregarABarra(const QString& item, const QString& toolTip, const QString& tag, int formNumber) {
  addOrRename(FrmBarra(formNumber), item.isEmpty() ? tag : QStringLiteral("Item"), toolTip);
}

bool objectHasCode(int formNumber, const QString& tag, const QString& itemName) {
  const events::TagKind kind = events::kindOfTag(tag);
  const bool item = tag == QLatin1String("Item");
  for (int code : kind.codes) {
    const QString suffix = events::suffixOf(code);
    QString key;
    if (kind.object == events::TagObject::Form) key = events::formEventKey(formNumber, suffix);
    else key = events::objectEventKey(formNumber, item ? itemName : tag, suffix);
    if (!project().EventCode.value(key).isEmpty()) return true;
  }
  return false;
}

void DelBoockMarck(int formNumber, const QString& tag, const QString& itemName) {
  // The button stays while any event of the object still has code.
  if (!objectHasCode(formNumber, tag, itemName)) removeProceduresButton(formNumber, tag, itemName);
}

void removeProceduresButton(int formNumber, const QString& tag, const QString& itemName) {
  if (ProceduresBar* bar = FrmBarra(formNumber)) bar->removeButton(bar->findButton(tag, itemName));
}
