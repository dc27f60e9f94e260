#include "designer/source_names.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/user_names.h"
#include "platform/message_text.h"
#include "project/data_files.h"
#include "project/event_vocabulary.h"
#include "project/project_state.h"
#include "project/reserved_names.h"

namespace {
using K = ControlKind;

SourceObject controlObject(int form, const QString& formName, K kind, const QString& name, int ordinal) {
  SourceObject o;
  o.name = name;
  o.declared = baseOf(name);
  if (declaredAsArray(kind) && name.contains(QLatin1Char('('))) {
    o.group = QStringLiteral("c%1|%2|").arg(form).arg(int(kind)) + o.declared.toCaseFolded();
    o.subscript = subscriptOf(name, name.indexOf(QLatin1Char('(')));
  }
  o.element = kind != K::PopUpMenu;
  if (kind == K::PopUpMenu) o.procedures = name;
  else if (events::hasControlProcedures(kind)) o.procedures = procedureBase(name, ordinal);
  o.holder = controlHolder(formName, kind, name);
  return o;
}

SourceObject itemObject(const QString& formName, const QString& name, const char* what, const QString& group) {
  SourceObject o;
  o.name = name;
  o.declared = baseOf(name);
  if (!group.isEmpty() && name.contains(QLatin1Char('('))) {
    o.group = group + o.declared.toCaseFolded();
    o.subscript = subscriptOf(name, name.indexOf(QLatin1Char('(')));
  }
  o.holder = formName + QStringLiteral("'s ") + QLatin1String(what) + QLatin1Char(' ') + name;
  return o;
}

// The editor line a menu record was filled from: its key ends in the line's number.
int lineOfKey(const QString& key) {
  const qsizetype word = stripTrailingDigits(key).size();
  return word < key.size() ? key.mid(word).toInt() : -1;
}

// `candidateRow`: the editor line being named when the store is a draft, else -1.
void addMenuBar(QList<SourceObject>& out, int form, const QString& formName, const MenuStore& store,
                int candidateRow) {
  const QString tops = QStringLiteral("t%1|").arg(form);
  for (qsizetype k = 1; k < store.MenuTops.size(); ++k) {
    if (store.MenuTops[k].Name.isEmpty()) continue;
    out << itemObject(formName, store.MenuTops[k].Name, "menu", tops);
    out.last().changed = candidateRow >= 0 && lineOfKey(store.MenuTops[k].MenuKey) == candidateRow;
  }
  const QString items = QStringLiteral("i%1|").arg(form);
  for (qsizetype m = 0; m < store.MenuItems.size(); ++m) {
    const QString& name = store.MenuItems[m].Name;
    if (name.isEmpty()) continue;
    SourceObject o = itemObject(formName, name, "menu item", items);
    o.procedures = procedureBase(name, int(m));
    o.changed = candidateRow >= 0 && lineOfKey(store.MenuItems[m].ItemKey) == candidateRow;
    out << o;
  }
}

void addPopupItem(QList<SourceObject>& out, const QString& formName, const QString& name, bool candidate) {
  if (name.isEmpty()) return;
  SourceObject o = itemObject(formName, name, "popup item", QString());
  o.procedures = name;
  o.element = false;
  o.changed = candidate;
  out << o;
}

// The items in the order of the editor's lines: each item's line, then its sub-items'.
void addPopupItems(QList<SourceObject>& out, const QString& formName, const PopupMenuData& popup,
                   int candidateRow) {
  int line = 0;
  for (qsizetype k = 0; k < popup.Items.size(); ++k) {
    const PopupItemRec& item = popup.Items[k];
    if (k > 0) addPopupItem(out, formName, item.Name, line++ == candidateRow);
    for (qsizetype s = 1; s < item.SubItems.size(); ++s)
      addPopupItem(out, formName, item.SubItems[s].Name, line++ == candidateRow);
  }
}

void addControls(QList<SourceObject>& out, int form, const QString& formName, const DesignWindow& window,
                 const SourceDraft& draft) {
  std::array<int, kControlKindCount> counters{};
  for (DesignControl* c : window.controls()) {
    // The generator leaves hidden controls out, and file streams have no procedures.
    if (c->isHidden()) continue;
    const K kind = c->kind();
    const int ordinal = events::hasControlProcedures(kind) ? ++counters[int(kind)] : 0;
    const QString name = draft.renamed.value(c, c->tag());
    if (name.isEmpty()) continue;
    SourceObject o = controlObject(form, formName, kind, name, ordinal);
    o.changed = draft.renamed.contains(c);
    out << o;
    if (kind != K::PopUpMenu) continue;
    const auto& stores = project().PopupMenuStores;
    if (draft.popup && draft.popupForm == form && draft.popupIndex == c->index())
      addPopupItems(out, formName, *draft.popup, draft.candidateRow);
    else if (form < stores.size() && c->index() < stores[form].size())
      addPopupItems(out, formName, stores[form][c->index()], -1);
  }
}

bool liveForm(int f) {
  const FormRec* rec = formRecord(f);
  return rec && rec->Removed != 1;
}

QString formNameOf(int f, const SourceDraft& draft) {
  const FormRec* rec = formRecord(f);
  return rec ? draft.renamed.value(rec, rec->Name) : QString();
}

// The objects indexed by the keys the rules compare, all folded for case. Each key keeps
// its objects in list order, and a declared name also the first element of each array
// that shares it, so that an object's first clash takes a few steps however many objects
// share its name: Compile asks it of every object.
class ClashIndex {
 public:
  explicit ClashIndex(const QList<SourceObject>& objects) : o_(objects) {
    QSet<QString> arrays;
    for (qsizetype i = 0; i < o_.size(); ++i) {
      const SourceObject& a = o_[i];
      const QString declared = a.declared.toCaseFolded();
      names_[a.name.toCaseFolded()] << i;
      declared_[declared] << i;
      if (!a.procedures.isEmpty()) procedures_[a.procedures.toCaseFolded()] << i;
      if (!a.group.isEmpty()) elements_[elementKey(a)] << i;
      // An object outside any array is a declaration of its own.
      const bool newArray = !a.group.isEmpty() && !arrays.contains(a.group);
      if (newArray) arrays.insert(a.group);
      if (a.group.isEmpty() || newArray) declarations_[declared] << i;
    }
  }

  // The first object other than i that would make the source declare or define something
  // twice with it, by the first rule it breaks; -1 when there is none.
  qsizetype firstClash(qsizetype i) const {
    const SourceObject& a = o_[i];
    if (const qsizetype j = firstOther(names_, a.name, i); j >= 0) return j;
    if (const qsizetype j = declarationClash(i); j >= 0) return j;
    if (!a.procedures.isEmpty()) {
      if (const qsizetype j = firstOther(procedures_, a.procedures, i); j >= 0) return j;
      // Its procedures' names declared as objects.
      for (const events::EventInfo& e : events::allEvents()) {
        const QString procedure = a.procedures + QLatin1Char('_') + QLatin1String(e.name);
        if (const qsizetype j = firstOther(declared_, procedure, i); j >= 0) return j;
      }
    }
    // Its declaration one of another object's procedures.
    const qsizetype cut = a.declared.lastIndexOf(QLatin1Char('_'));
    if (cut > 0 && isEventName(a.declared.mid(cut + 1))) return firstOther(procedures_, a.declared.left(cut), i);
    return -1;
  }

 private:
  using Buckets = QHash<QString, QList<qsizetype>>;

  static QString elementKey(const SourceObject& a) { return a.group + QLatin1Char('#') + QString::number(a.subscript); }

  // The first object of the key's bucket that is not i: at most the second one looked at.
  static qsizetype firstOther(const Buckets& buckets, const QString& key, qsizetype i) {
    const auto bucket = buckets.constFind(key.toCaseFolded());
    if (bucket == buckets.cend()) return -1;
    for (qsizetype j : *bucket)
      if (j != i) return j;
    return -1;
  }

  // The elements of one array share their declaration, not their element: the first other
  // declaration of the name, or an element of i's own array under i's number.
  qsizetype declarationClash(qsizetype i) const {
    const SourceObject& a = o_[i];
    qsizetype first = -1;
    if (const auto d = declarations_.constFind(a.declared.toCaseFolded()); d != declarations_.cend())
      for (qsizetype j : *d)
        if (j != i && (a.group.isEmpty() || o_[j].group != a.group)) {
          first = j;
          break;
        }
    if (a.group.isEmpty()) return first;
    const qsizetype element = firstOther(elements_, elementKey(a), i);
    return first < 0 || (element >= 0 && element < first) ? element : first;
  }

  static bool isEventName(const QString& word) {
    for (const events::EventInfo& e : events::allEvents())
      if (word.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) return true;
    return false;
  }

  const QList<SourceObject>& o_;
  // declarations_: per declared name, each object outside an array and each array's first
  // element; elements_: per array and number, the elements written with that number.
  Buckets names_, declared_, procedures_, declarations_, elements_;
};

// Whether a new name could clash beyond the names held as typed and the reserved words:
// through an array's base, a number that an array's procedures add, or "_" and an event.
bool mayClashBeyondName(const QString& name) {
  if (name.contains(QLatin1Char('(')) || name.contains(QLatin1Char('_'))) return true;
  if (arrayBaseInUse(name)) return true;
  for (qsizetype end = name.size(); end > 0 && name[end - 1].isDigit(); --end)
    if (arrayBaseInUse(name.left(end - 1))) return true;
  for (const events::EventInfo& e : events::allEvents()) {
    const QString procedure = name + QLatin1Char('_') + QLatin1String(e.name);
    if (userNameInUse(procedure) || arrayBaseInUse(procedure)) return true;
  }
  return false;
}
}  // namespace

QString controlWords(ControlKind kind) {
  switch (kind) {
    case K::PopUpMenu: return QStringLiteral("popup menu");
    case K::TransparentFrame: return QStringLiteral("transparent frame");
    default: return QLatin1String(kindInfo(kind).objeto);
  }
}

QString controlHolder(const QString& formName, ControlKind kind, const QString& name) {
  return formName + QStringLiteral("'s ") + controlWords(kind) + QLatin1Char(' ') + name;
}

bool declaredAsArray(ControlKind kind) {
  switch (kind) {
    case K::Image: case K::FileStream: case K::TransparentFrame: case K::PopUpMenu: return false;
    default: return true;
  }
}

QString baseOf(const QString& name) {
  const qsizetype paren = name.indexOf(QLatin1Char('('));
  return paren < 0 ? name : name.left(paren);
}

int subscriptOf(const QString& name, qsizetype paren) {
  if (paren < 0) return -1;
  const qsizetype close = name.indexOf(QLatin1Char(')'), paren + 1);
  bool ok = false;
  const int n = name.mid(paren + 1, close < 0 ? -1 : close - paren - 1).trimmed().toInt(&ok);
  return ok && n >= 0 ? n : -1;
}

QString procedureBase(const QString& name, int number) {
  return name.contains(QLatin1Char('(')) ? baseOf(name) + QString::number(number) : name;
}

QList<SourceObject> sourceObjects(const SourceDraft& draft) {
  QList<SourceObject> out;
  const ProjectState& s = project();
  for (int f = 1; f <= s.FormCount; ++f) {
    if (!liveForm(f)) continue;
    const FormRec* rec = formRecord(f);
    const QString formName = formNameOf(f, draft);
    SourceObject form;
    form.name = form.declared = form.procedures = formName;
    form.holder = QStringLiteral("the form ") + formName;
    form.element = false;
    form.changed = draft.renamed.contains(rec);
    out << form;
    const DesignWindow* window = f < s.FormUsers.size() ? s.FormUsers[f].data() : nullptr;
    if (!window) continue;
    addControls(out, f, formName, *window, draft);
    if (draft.menus && draft.menuForm == f) addMenuBar(out, f, formName, *draft.menus, draft.candidateRow);
    else if (f < s.MenuStores.size()) addMenuBar(out, f, formName, s.MenuStores[f], -1);
  }
  for (SourceObject o : draft.added) {
    o.changed = true;
    out << o;
  }
  return out;
}

namespace {
// A control of `kind` not made yet on form N: the last of its kind on the window.
SourceObject newControlObject(int formNumber, ControlKind kind, const QString& name) {
  int ordinal = 0;
  const ProjectState& s = project();
  const DesignWindow* window = formNumber < s.FormUsers.size() ? s.FormUsers[formNumber].data() : nullptr;
  if (window && events::hasControlProcedures(kind))
    for (const DesignControl* c : window->controls())
      if (c->kind() == kind && !c->isHidden()) ++ordinal;
  return controlObject(formNumber, formNameOf(formNumber, {}), kind, name, ordinal + 1);
}
}  // namespace

QString nameClash(const QList<SourceObject>& objects, const QString& name) {
  const ClashIndex index(objects);
  const QString key = name.toCaseFolded();
  const auto named = [&](const SourceObject& o) { return o.name.toCaseFolded() == key; };
  const bool changedOnly = std::any_of(objects.begin(), objects.end(),
                                       [&](const SourceObject& o) { return o.changed && named(o); });
  for (qsizetype i = 0; i < objects.size(); ++i) {
    if (!named(objects[i]) || (changedOnly && !objects[i].changed)) continue;
    const QString owner = reservedNameOwner(objects[i].declared);
    if (!owner.isEmpty()) return owner;
    if (const qsizetype other = index.firstClash(i); other >= 0) return QStringLiteral("by ") + objects[other].holder;
  }
  return {};
}

bool newControlNameFree(int formNumber, ControlKind kind, const QString& name) {
  if (userNameInUse(name) || !reservedNameOwner(baseOf(name)).isEmpty()) return false;
  if (!mayClashBeyondName(name)) return true;
  SourceDraft draft;
  draft.added << newControlObject(formNumber, kind, name);
  return nameClash(sourceObjects(draft), name).isEmpty();
}

bool newFormNameFree(int formNumber, const QString& name) {
  if (userNameInUse(name) || !reservedNameOwner(name).isEmpty()) return false;
  if (!mayClashBeyondName(name)) return true;
  SourceDraft draft;
  if (const FormRec* rec = formRecord(formNumber)) draft.renamed.insert(rec, name);
  return nameClash(sourceObjects(draft), name).isEmpty();
}

QStringList sourceNameClashes() {
  const QList<SourceObject> objects = sourceObjects();
  const ClashIndex index(objects);
  QStringList lines;
  QList<qsizetype> clashOf(objects.size(), -1);
  const QString tail = QStringLiteral(": the name is already in use ");
  for (qsizetype i = 0; i < objects.size(); ++i) {
    const SourceObject& a = objects[i];
    if (!isObjectName(a.name, a.element)) {
      lines << shownValue(a.holder) + QStringLiteral(": not a name the program can declare");
      continue;
    }
    const QString owner = reservedNameOwner(a.declared);
    if (!owner.isEmpty()) {
      lines << a.holder + tail + owner;
      continue;
    }
    // One line per object, its first clash; a pair whose first clashes are each other
    // is one line.
    const qsizetype j = clashOf[i] = index.firstClash(i);
    if (j < 0 || (j < i && clashOf[j] == i)) continue;
    lines << a.holder + tail + QStringLiteral("by ") + objects[j].holder;
  }
  return lines;
}

bool quotablePath(const QString& path) {
  // Besides a quote and a line end, no control character: an end-of-file mark (0x1A) or a
  // NUL cuts the source short for the compiler that reads it.
  for (QChar c : path)
    if (c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return true;
}

namespace {
// The text within the blanks around it; only blanks, which a source line takes as they
// are: a line break or any other character there would be code too.
QString unpadded(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first] == QLatin1Char(' ')) ++first;
  while (end > first && text[end - 1] == QLatin1Char(' ')) --end;
  return text.sliced(first, end - first);
}
}  // namespace

bool numberText(const QString& text) {
  static const QRegularExpression number(
      QRegularExpression::anchoredPattern(QStringLiteral("[-+]?[0-9]+|&[Hh][0-9A-Fa-f]+")));
  return number.match(unpadded(text)).hasMatch();
}

bool offeredChoice(const QString& kind, const QString& property, const QString& text) {
  return propertyChoices(kind, property).contains(unpadded(text), Qt::CaseInsensitive);
}
