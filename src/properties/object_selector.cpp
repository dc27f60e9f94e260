// The object selector of the properties panel: lists the objects of one form and
// selects the chosen one on the design window.
#include <QComboBox>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "properties/property_grid_panel.h"
#include "project/project_state.h"

namespace {
const QString kEntryMark = QStringLiteral("   (");
}

QString PropertyGridPanel::comboEntry(const QString& name, const QString& kind) {
  return name + kEntryMark + kind + QLatin1Char(')');
}

QString PropertyGridPanel::entryObjectName(const QString& entry) {
  const qsizetype p = entry.lastIndexOf(kEntryMark);
  return p < 0 ? entry : entry.left(p);
}

QString PropertyGridPanel::entryKind(const QString& entry) {
  const qsizetype p = entry.lastIndexOf(kEntryMark);
  if (p < 0) return {};
  QString kind = entry.mid(p + kEntryMark.size());
  if (kind.endsWith(QLatin1Char(')'))) kind.chop(1);
  return kind;
}

// The list keeps its entries in alphabetical order, whatever order they come in.
void PropertyGridPanel::insertSorted(const QString& entry) {
  int i = 0;
  while (i < combo_->count() && QString::compare(combo_->itemText(i), entry, Qt::CaseInsensitive) <= 0) ++i;
  combo_->insertItem(i, entry);
}

void PropertyGridPanel::llenarComboObjetos(int formNumber) {
  ProjectState& p = project();
  GridState& g = gridState();
  if (formNumber < 1 || formNumber >= p.FormRecs.size()) return;
  const QString formName = p.FormRecs[formNumber].Name;
  if (formName == g.FormEnCombo && !g.FormEnCombo.isEmpty()) return;
  const qint16 wasBusy = p.Ocupado;
  p.Ocupado = 1;
  combo_->clear();
  const QString formEntry = comboEntry(formName, QStringLiteral("Form"));
  combo_->addItem(formEntry);
  g.FormEnCombo = formName;
  const DesignWindow* window = formNumber < p.FormUsers.size() ? p.FormUsers[formNumber].data() : nullptr;
  if (window) {
    for (const DesignControl* c : window->controls()) {
      if (c->isHidden()) continue;
      insertSorted(comboEntry(c->tag(), QLatin1String(kindInfo(c->kind()).keyWord)));
    }
  }
  combo_->setCurrentIndex(combo_->findText(formEntry, Qt::MatchFixedString | Qt::MatchCaseSensitive));
  SeleccionarObjetoCombo(formEntry);
  MostrarPropiedades(QStringLiteral("Form"), formName);
  p.Ocupado = wasBusy;
}

void PropertyGridPanel::SeleccionarObjetoCombo(const QString& entry) {
  if (gridState().SincronizandoCombo) return;
  DesignWindow* window = project().FormActivo;
  if (!window) return;
  const QString name = entryObjectName(entry);
  const QString kind = entryKind(entry);
  // The handles go, and with them the control the clipboard keys would act on.
  if (kind == QLatin1String("Form")) {
    window->selectObject(nullptr);
    const int n = window->number();
    if (const FormRec* rec = formRecord(n)) MostrarPropiedades(QStringLiteral("Form"), rec->Name);
    return;
  }
  for (DesignControl* c : window->controls()) {
    if (c->tag() != name || QLatin1String(kindInfo(c->kind()).keyWord) != kind) continue;
    window->selectObject(c);
    MostrarPropiedades(kind, c->tag());
    return;
  }
  window->ShowHandles(false);
}

void PropertyGridPanel::quitarDelCombo(const QString& userName) {
  for (int i = 0; i < combo_->count(); ++i) {
    if (entryObjectName(combo_->itemText(i)).compare(userName, Qt::CaseInsensitive) != 0) continue;
    GridState& g = gridState();
    g.SincronizandoCombo = 1;
    combo_->removeItem(i);
    g.SincronizandoCombo = 0;
    return;
  }
}

void PropertyGridPanel::SyncComboObjetos() {
  GridState& g = gridState();
  g.SincronizandoCombo = 1;
  const QString entry = comboEntry(nombreActual_, tipoActual_);
  int found = -1;
  for (int i = 0; i < combo_->count() && found < 0; ++i)
    if (combo_->itemText(i).compare(entry, Qt::CaseInsensitive) == 0) found = i;
  if (found < 0) {
    insertSorted(entry);
    found = combo_->findText(entry, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  }
  combo_->setCurrentIndex(found);
  g.SincronizandoCombo = 0;
}
