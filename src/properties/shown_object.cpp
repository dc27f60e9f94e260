/*
 * Finds the records of a ShownObject and builds ShownObjects from a key or from the design
 * window's current selection. Each record getter starts from the form's record through formRecord
 * and then takes the element for the object's index. Every getter returns nullptr when the form or
 * the element is missing, so callers test a single pointer. selectedObject copies the window's
 * selection once, and sameObject and exists later compare or check that captured state.
 */
#include "properties/shown_object.h"

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "project/project_state.h"

namespace {
template <typename T>
T* elementOf(QList<T>& list, int index) {
  // Both ends are checked, so -1 and an index equal to the list's size both give nullptr.
  return index >= 0 && index < list.size() ? &list[index] : nullptr;
}
}  // namespace

bool ShownObject::sameObject(const ShownObject& o) const {
  // Forms match on window, form number and their empty kind alone. A control also needs the same
  // index and the same proxy pointer.
  return window == o.window && form == o.form && controlKind == o.controlKind &&
         (isForm() || (index == o.index && control == o.control));
}

bool ShownObject::exists() const {
  const FormRec* rec = formRec();
  // A form record with Removed equal to 1 counts as gone. A control also needs its proxy, and the
  // QPointer becomes null once that proxy is destroyed.
  return window && rec && rec->Removed != 1 && (isForm() || control);
}

FormRec* ShownObject::formRec() const { return formRecord(form); }

ControlRec* ShownObject::controlRec(ControlKind listKind) const {
  FormRec* rec = formRec();
  if (!rec) return nullptr;
  QList<ControlRec>* list = controlRecs(*rec, listKind);
  return list ? elementOf(*list, index) : nullptr;
}

PopupMenuProps* ShownObject::popupRec() const {
  FormRec* rec = formRec();
  return rec ? elementOf(rec->PopupMenus, index) : nullptr;
}

WinSockRec* ShownObject::winSockRec() const {
  FormRec* rec = formRec();
  return rec ? elementOf(rec->WinSocks, index) : nullptr;
}

HtmlViewerRec* ShownObject::htmlRec() const {
  FormRec* rec = formRec();
  return rec ? elementOf(rec->HtmlViewers, index) : nullptr;
}

TransparentFrameRec* ShownObject::frameRec() const {
  FormRec* rec = formRec();
  // The frame record is a member of the form record, so it is returned whenever the form's record
  // exists, whatever the object's kind.
  return rec ? &rec->TransparentFrame : nullptr;
}

QString gridKindName(const QString& keyOrKind) {
  // Digits are dropped first, so "Form2" matches "Form" in any case and "Images3" is looked up as
  // "Images". A word that is no known key comes back without its digits.
  const QString word = removeDigits(keyOrKind);
  if (word.compare(QLatin1String("Form"), Qt::CaseInsensitive) == 0) return QStringLiteral("Form");
  if (auto k = kindFromSelectionKey(word)) return QLatin1String(kindInfo(*k).keyWord);
  return word;
}

ShownObject selectedObject(DesignWindow* window, const QString& kind) {
  ShownObject o;
  o.window = window;
  o.kind = kind;
  if (!window) return o;
  o.form = window->number();
  // A form selection ignores the window's selected control, so index stays 0 and control stays
  // null.
  if (kind == QLatin1String("Form")) {
    o.selectionKey = QStringLiteral("Form");
    return o;
  }
  o.controlKind = kindFromSelectionKey(kind);
  o.index = window->IndexObjet;
  o.selectionKey = window->NameObjet;
  o.control = window->ControlSel;
  // The window's selected proxy is kept only when it has the shown kind. Otherwise the proxy at
  // IndexObjet of that kind is fetched, and that one may be null.
  if (o.controlKind && (!o.control || o.control->kind() != *o.controlKind))
    o.control = window->control(*o.controlKind, o.index);
  return o;
}
