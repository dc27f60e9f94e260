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

// The first entry that sorts after `entry` (after or with it, when `orEqual` is false),
// without regard to case. The entries are in order, so halving finds it: the selector of
// a busy form lists thousands.
int PropertyGridPanel::firstAfter(const QString& entry, bool orEqual) const {
  int low = 0, high = combo_->count();
  while (low < high) {
    const int mid = low + (high - low) / 2;
    const int c = QString::compare(combo_->itemText(mid), entry, Qt::CaseInsensitive);
    if (c < 0 || (orEqual && c == 0)) low = mid + 1;
    else high = mid;
  }
  return low;
}

// The list keeps its entries in alphabetical order, whatever order they come in.
int PropertyGridPanel::insertSorted(const QString& entry) {
  const int i = firstAfter(entry, true);
  combo_->insertItem(i, entry);
  return i;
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
    // A control without area shows only by its handles.
    window->selectObject(c, c->showsNoArea());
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
  int found = firstAfter(entry, false);
  if (found >= combo_->count() || combo_->itemText(found).compare(entry, Qt::CaseInsensitive) != 0)
    found = insertSorted(entry);
  combo_->setCurrentIndex(found);
  g.SincronizandoCombo = 0;
}
