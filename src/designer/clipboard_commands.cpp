#include "designer/clipboard_commands.h"

#include <QSet>

#include "designer/control_defaults.h"
#include "designer/control_snapshot.h"
#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_hooks.h"
#include "designer/design_window.h"
#include "designer/proxy_sheet.h"
#include "designer/source_names.h"
#include "designer/user_names.h"
#include "project/reserved_names.h"
#include "platform/dialogs.h"
#include "project/grid_services.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;
constexpr qint16 kCtrl = 2;
constexpr qint16 kKeyC = 67, kKeyV = 86, kKeyX = 88, kKeyDelete = 46;

ClipboardBackend gDefault;
ClipboardBackend* gBackend = nullptr;

// Copy, cut and paste need unlocked controls.
bool unlocked(DesignWindow& window) {
  if (window.m_bDesignMode) return true;
  Dialogs::instance().message(QStringLiteral("Need to Unblock controls before copy/cut/paste"));
  return false;
}

bool propertiesPanelShown() {
  const auto& panel = designHooks().propertiesPanelVisible;
  return !panel || panel();
}

// ---- names ----

// The first free user name of the pasted control: the form's name, the paste prefix and
// the index, or the next number that no object of the project uses.
QString pasteUserName(int formNumber, const QString& formName, K kind, int index) {
  const QString base = formName + pastePrefix(kind);
  for (qint64 n = index;; ++n) {
    const QString name = base + QString::number(n);
    if (newControlNameFree(formNumber, kind, name)) return name;
  }
}

// Every menu and popup item name of the project, folded for case.
QSet<QString> itemNamesInUse() {
  QSet<QString> names;
  const ProjectState& s = project();
  for (int f = 0; f < s.MenuStores.size() || f < s.PopupMenuStores.size(); ++f)
    for (const QString& name : formItemNames(f)) names.insert(name.toCaseFolded());
  return names;
}

// A name like `name` that no item and no object uses and that the popup editor would take:
// its trailing number counts on, past any control's event key ("Label" + 2 is Label2's).
QString freeItemName(const QString& name, QSet<QString>& taken) {
  if (name.isEmpty()) return name;
  const QString free = nextFreeName(name, [&taken](const QString& c) {
    return taken.contains(c.toCaseFolded()) || userNameInUse(c) || !reservedNameOwner(c).isEmpty() ||
           nameFault(c, NameSort::PopupItem) != NameFault::None;
  });
  taken.insert(free.toCaseFolded());
  return free;
}

// The copied popup menu's items under new names: the item names are the objects of the
// generated program and the keys of their code, so none may be shared.
PopupMenuData renamedItems(PopupMenuData items) {
  QSet<QString> taken = itemNamesInUse();
  for (PopupItemRec& item : items.Items) {
    item.Name = freeItemName(item.Name, taken);
    for (PopupSubItemRec& sub : item.SubItems) sub.Name = freeItemName(sub.Name, taken);
  }
  return items;
}

// ---- delete ----

// Every code entry of the control goes, with its buttons on the procedures bar; a popup
// menu's items go with it.
void removeCode(int formNumber, const DesignControl& control) {
  const auto& dropButton = designHooks().removeProceduresButton;
  const auto drop = [&](const QString& key, const QString& tag, const QString& itemName) {
    project().EventCode.removeWithPrefix(eventCodeKey(formNumber, key, QStringLiteral(".")));
    if (dropButton) dropButton(formNumber, tag, itemName);
  };
  drop(control.eventKey(), control.eventKey(), {});
  if (control.kind() == K::PopUpMenu) {
    PopupMenuData& items = popupStore(formNumber, control.index());
    const QStringList names = popupEntryNames(items);
    for (const QString& name : names) drop(name, QStringLiteral("Item"), name);
    items = PopupMenuData{};
    exchangeItemNames(names, {});
  }
}

void deleteControl(DesignWindow& window, DesignControl& control) {
  const int formNumber = window.number();
  removeCode(formNumber, control);
  // The deleted control's own picture, so no later picture shares its handle.
  if (FormRec* rec = formRecord(formNumber); rec && (control.kind() == K::Button || control.kind() == K::Image))
    if (QList<ControlRec>* list = controlRecs(*rec, control.kind()); list && control.index() < list->size())
      (*list)[control.index()].BmpFile.clear();
  if (control.kind() == K::TransparentFrame) {
    const DesignHooks& h = designHooks();
    if (h.setTransparentFrameToolEnabled) h.setTransparentFrameToolEnabled(true);
    if (h.setCopyPasteEnabled) h.setCopyPasteEnabled(true);
  }
  QuitarDelCombo(control.tag());
  popupParentsGone({control.tag()});
  // The keys keep working on the window once the control is gone.
  if (control.hasFocus()) window.setFocus();
  control.hide();
  window.designArray(control.kind()).unload(control.index());
  markModified();
}

// ---- paste ----

void pasteSnapshot(DesignWindow& window, const ControlSnapshot& clip) {
  DesignArray& array = window.designArray(clip.kind);
  const int n = array.ubound() + 1;
  const int formNumber = window.number();
  FormRec* rec = formRecord(formNumber);
  if (!rec) return;
  if (n > kMaxControlIndex) {
    Dialogs::instance().message(QStringLiteral("Cannot paste: ") + rec->Name + QStringLiteral(" has no free index for another ") +
                                QLatin1String(kindInfo(clip.kind).keyWord) + QLatin1Char('.'));
    return;
  }
  if (const QString full = window.fullFormReason(); !full.isEmpty()) {
    Dialogs::instance().message(QStringLiteral("Cannot paste: ") + full);
    return;
  }
  window.ShowHandles(false);
  window.NewControlName = pasteUserName(formNumber, rec->Name, clip.kind, n);
  writeRecord(*rec, formNumber, clip.kind, n, window.NextTabIndex);
  writeCopiedRecord(clip, *rec, n);
  if (clip.kind == K::PopUpMenu) {
    PopupMenuData& items = popupStore(formNumber, n);
    items = renamedItems(clip.popupItems);
    exchangeItemNames({}, popupEntryNames(items));
  }
  resetEventEntries(formNumber, eventKey(clip.kind, n));

  DesignControl* c = array.load(n);
  if (!c) return;
  c->moveTwips(0, 0, c->widthTwips(), c->heightTwips());
  applyProperties(clip, *c);
  c->setTag(window.NewControlName);
  c->show();
  if (const QString picture = pictureOf(clip); !picture.isEmpty() && picture != QLatin1String("(None)"))
    setProxySheetValue(*c, QStringLiteral("Picture"), picture);
  window.NameObjet = c->selectionKey();
  window.IndexObjet = static_cast<qint16>(n);
  window.ControlSel = c;
  markModified();

  // Settled as a drag that ends where it began: the handles stand around the new control.
  window.BeginDrag(c);
  window.cancelDrag();
  window.setFocus();
  MostrarPropiedades(window.NameObjet, c->tag());
}

// What Delete takes: the control the handles stand around, or, on a locked window, where
// no handles show, the selected control.
DesignControl* deleteTarget(DesignWindow& window) {
  if (DesignControl* c = window.handleTarget()) return c;
  DesignControl* selected = window.ControlSel;
  if (window.m_bDesignMode || !selected || selected->designWindow() != &window) return nullptr;
  return selected->selectionKey() == window.NameObjet ? selected : nullptr;
}
}  // namespace

void ClipboardBackend::copy(DesignWindow& window) {
  DesignControl* target = window.handleTarget();
  window.clip = target ? std::make_shared<const ControlSnapshot>(takeSnapshot(*target, window.number())) : nullptr;
}

void ClipboardBackend::remove(DesignWindow& window) {
  DesignControl* target = deleteTarget(window);
  if (window.dragState() != 0) window.cancelDrag();
  window.ShowHandles(false);
  if (target) deleteControl(window, *target);
  window.NameObjet = QStringLiteral("Form");
  if (const FormRec* rec = formRecord(window.number()); rec && propertiesPanelShown())
    MostrarPropiedades(QStringLiteral("Form"), rec->Name);
}

void ClipboardBackend::paste(DesignWindow& window) {
  // The snapshot stays alive through the paste whatever the window's clipboard does.
  const std::shared_ptr<const ControlSnapshot> clip = window.clip;
  if (!clip || !isPastable(clip->kind)) {
    window.ShowHandles(false);
    return;
  }
  pasteSnapshot(window, *clip);
}

void ClipboardBackend::install(ClipboardBackend* backend) { gBackend = backend; }
ClipboardBackend& ClipboardBackend::installed() { return gBackend ? *gBackend : gDefault; }

void PasteObject(DesignWindow& window, qint16& index, qint16& shift) {
  if (index != kKeyV || shift != kCtrl || !unlocked(window)) return;
  ClipboardBackend::installed().paste(window);
}

void DeletObject(DesignWindow& window, qint16& index, qint16& shift) {
  if (index != kKeyX || shift != kCtrl || !unlocked(window)) return;
  // Cut keeps what it removes.
  ClipboardBackend::installed().copy(window);
  CutObject(window, kKeyDelete);
}

void CopyObject(DesignWindow& window, qint16& index, qint16& shift) {
  if (index != kKeyC || shift != kCtrl || !unlocked(window)) return;
  ClipboardBackend::installed().copy(window);
}

void CutObject(DesignWindow& window, qint16 index) {
  if (index != kKeyDelete) return;
  ClipboardBackend::installed().remove(window);
}

void routeClipboardKeys(DesignWindow& window, qint16 keyCode, qint16 shift) {
  PasteObject(window, keyCode, shift);
  DeletObject(window, keyCode, shift);
  CopyObject(window, keyCode, shift);
  CutObject(window, keyCode);
}

void routeTransparentFrameKeys(DesignWindow& window, qint16 keyCode, qint16 shift) {
  DeletObject(window, keyCode, shift);
  CutObject(window, keyCode);
}
