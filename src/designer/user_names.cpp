/*
 * Keeps the project's set of user names (UserNames) in step with forms, controls and menu items,
 * and answers whether a name is taken, what free name to offer instead and what a refused name is
 * told. A UserNameClaim holds one name and lets go of it only while the set's generation is the
 * one it held it in. exchangeItemNames moves menu item names in bulk, and rebuildUserNames refills
 * the whole set from the live design windows. Each array element's name also adds a "(" base key,
 * so that one lookup tells whether a base is used. The free-name searches take a `taken` test, and
 * TakenNumbers remembers runs of taken numbers across searches.
 */
#include "designer/user_names.h"

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "platform/message_text.h"
#include "project/reserved_names.h"
#include "project/project_state.h"

namespace {
// An array element's name also holds its part before "(" under a key no name can be, so
// a new name can tell cheaply whether an array's base or procedures might take it.
QString arrayBaseKey(const QString& name) {
  // Example: "Btn(3)" gives "(Btn", and "Btn" gives an empty string, which means no base key is
  // held or released.
  const qsizetype paren = name.indexOf(QLatin1Char('('));
  return paren < 0 ? QString() : QLatin1Char('(') + name.left(paren);
}

void holdName(CiNameSet& names, const QString& name) {
  names.add(name);
  const QString base = arrayBaseKey(name);
  if (!base.isEmpty()) names.add(base);
}

void releaseName(CiNameSet& names, const QString& name) {
  names.remove(name);
  const QString base = arrayBaseKey(name);
  if (!base.isEmpty()) names.remove(base);
}
}  // namespace

void UserNameClaim::hold(const QString& name) {
  // Releasing first makes a second hold replace the earlier name rather than leave it in the set.
  release();
  CiNameSet& names = project().UserNames;
  holdName(names, name);
  name_ = name;
  // The generation is read after adding, and release compares against this value.
  generation_ = names.generation();
}

void UserNameClaim::release() {
  CiNameSet& names = project().UserNames;
  // A claim with generation 0 holds nothing; a claim from another generation of the set removes
  // nothing, so it cannot take away a name that someone now holds.
  if (generation_ != 0 && generation_ == names.generation()) releaseName(names, name_);
  generation_ = 0;
  name_.clear();
}

// This looks up the "(" key that holdName adds beside each element's name.
bool arrayBaseInUse(const QString& base) { return project().UserNames.contains(QLatin1Char('(') + base); }

bool userNameInUse(const QString& name) { return userNameHolders(name) > 0; }

int userNameHolders(const QString& name) {
  // The holders counted in the set, plus one when the generated program declares an object of that
  // name itself.
  return project().UserNames.count(name) + (programObjectName(name) ? 1 : 0);
}

qint64 TakenNumbers::firstFree(const QString& base, qint64 from, const std::function<bool(const QString&)>& taken) {
  // The table is keyed by the case-folded base, so "Btn" and "BTN" share their skips.
  QHash<qint64, qint64>& skips = skips_[base.toCaseFolded()];
  QList<qint64> passed;
  qint64 n = from;
  for (;;) {
    if (const auto skip = skips.constFind(n); skip != skips.cend()) {
      passed << n;
      // The jump trusts the earlier finding without testing again. Example: from 2 with 2, 3 and 4
      // taken, the first search stores 2, 3 and 4 leading to 5; a later search from 3 goes
      // straight to testing 5.
      n = *skip;
    } else if (taken(base + QString::number(n))) {
      passed << n++;
    } else {
      break;
    }
  }
  // Every number passed leads straight here next time.
  for (qint64 p : passed) skips.insert(p, n);
  return n;
}

QString freeUserName(const QString& formName, ControlKind kind, int index,
                     const std::function<bool(const QString&)>& taken, TakenNumbers* numbers) {
  // The rule's own name is tried first; only if it is taken does a numbered search begin.
  const QString name = userName(formName, kind, index);
  if (!taken(name)) return name;
  const QString base = formName + QLatin1String(kindInfo(kind).prefix);
  // A caller that passes no table gets this one, which lasts for this call only.
  TakenNumbers once;
  // The frame's name has no number of its own: its alternatives start at 2.
  const qint64 from = kind == ControlKind::TransparentFrame ? 2 : qint64(index) + 1;
  return base + QString::number((numbers ? *numbers : once).firstFree(base, from, taken));
}

void setFormName(int formNumber, const QString& name) {
  FormRec* rec = formRecord(formNumber);
  // An unknown form number changes nothing.
  if (!rec) return;
  rec->Name = name;
  const ProjectState& s = project();
  // Without a window in that slot, only the record takes the name.
  if (formNumber < s.FormUsers.size())
    if (DesignWindow* w = s.FormUsers[formNumber]) w->holdFormName(name);
}

void rebuildUserNames() {
  ProjectState& s = project();
  s.UserNames.clear();
  // Slot 0 is skipped, and the loop stops at the shorter of the two lists.
  for (int f = 1; f < s.FormRecs.size() && f < s.FormUsers.size(); ++f) {
    DesignWindow* w = s.FormUsers[f];
    if (!w) continue;
    w->holdFormName(s.FormRecs[f].Name);
    // Giving each control its own tag again makes its claim hold the name in the emptied set.
    for (DesignControl* c : w->controls()) c->setTag(c->tag());
    exchangeItemNames({}, formItemNames(f));
  }
}

QStringList formItemNames(int formNumber) {
  const ProjectState& s = project();
  QStringList names;
  // A form number out of range of either store adds nothing from that store.
  if (formNumber >= 0 && formNumber < s.MenuStores.size()) names = menuStoreNames(s.MenuStores[formNumber]);
  if (formNumber >= 0 && formNumber < s.PopupMenuStores.size())
    for (const PopupMenuData& popup : s.PopupMenuStores[formNumber]) names << popupEntryNames(popup);
  return names;
}

void exchangeItemNames(const QStringList& released, const QStringList& held) {
  CiNameSet& names = project().UserNames;
  // Releasing before holding makes a name that appears in both lists end with the same number of
  // holders.
  for (const QString& name : released) releaseName(names, name);
  for (const QString& name : held) holdName(names, name);
}

QString nextFreeName(const QString& name, const std::function<bool(const QString&)>& taken) {
  // Example: "Btn12" gives base "Btn" and number 12, so "Btn13" is tried first; for "Btn", the
  // empty tail fails to parse, n becomes 1 and "Btn2" is tried first.
  const QString base = stripTrailingDigits(name);
  bool ok = false;
  qint64 n = name.mid(base.size()).toLongLong(&ok);
  if (!ok) n = 1;
  for (;;) {
    const QString candidate = base + QString::number(++n);
    if (!taken(candidate)) return candidate;
  }
}

QString nameInUseMessage(const QString& name, const QString& owner) {
  return QStringLiteral("The name '") + name + QStringLiteral("' is already in use") +
         (owner.isEmpty() ? QString() : QLatin1Char(' ') + owner) + QLatin1Char('.');
}

QString freeFormName(int formNumber) {
  // The search starts at the slot's own number: slot 3 tries "Form3", then "Form4", and so on.
  for (int n = formNumber;; ++n) {
    const QString name = QStringLiteral("Form") + QString::number(n);
    if (newFormNameFree(formNumber, name)) return name;
  }
}

QString notObjectNameMessage(const QString& name) {
  QString message = QStringLiteral("'") + shownValue(name) +
                    QStringLiteral("' is not a valid name: use letters, digits and _, starting with a letter");
  // The array rule is added only when the name looks like it was meant as an element.
  if (name.contains(QLatin1Char('(')))
    message += QStringLiteral("; where arrays are allowed, an element ends in its number, 0 to ") +
               QString::number(kMaxSubscript) + QStringLiteral(", in parentheses");
  return message + QLatin1Char('.');
}

NameSort nameSortOf(ControlKind kind) { return kind == ControlKind::PopUpMenu ? NameSort::PopupMenu : NameSort::Control; }

NameFault nameFault(const QString& name, NameSort sort) {
  if (name.isEmpty()) return NameFault::Empty;
  if (name.size() > kMaxNameLength) return NameFault::TooLong;
  // Only controls' and menu-bar items' names may be array elements.
  const bool element = sort == NameSort::Control || sort == NameSort::MenuBarItem;
  if (!isObjectName(name, element)) return NameFault::NotIdentifier;
  const bool item = sort == NameSort::MenuBarItem || sort == NameSort::PopupItem;
  // Only item names are checked against the controls' event keys.
  if (item && controlOfEventKey(name)) return NameFault::ControlEventKey;
  return NameFault::None;
}

namespace {
QString eventKeyMessage(const QString& name, int formNumber) {
  const auto keyed = controlOfEventKey(name);
  // A name that is no control's event key gets an empty message.
  if (!keyed) return {};
  const FormRec* rec = formRecord(formNumber);
  const QString formName = rec ? rec->Name : QStringLiteral("its form");
  // A slot out of range, or one with no window, gives a null window.
  const DesignWindow* window = project().FormUsers.value(formNumber).data();
  const DesignControl* c = window ? window->control(keyed->kind, keyed->index) : nullptr;
  const QString start = QStringLiteral("The name '") + name + QStringLiteral("' is where ");
  const QString end = QStringLiteral(": an item of that name would share them.");
  // When the control exists, it is named; otherwise the message names the kind and the index that
  // would take the key.
  if (c) return start + controlHolder(formName, c->kind(), c->tag()) + QStringLiteral(" keeps its event procedures") + end;
  return start + formName + QStringLiteral("'s ") + controlWords(keyed->kind) + QStringLiteral(" at index ") +
         QString::number(keyed->index) + QStringLiteral(" will keep its event procedures") + end;
}
}  // namespace

QString nameFaultMessage(NameFault fault, const QString& name, int formNumber) {
  switch (fault) {
    case NameFault::None: break;
    case NameFault::Empty: return QStringLiteral("A name cannot be empty.");
    case NameFault::TooLong:
      // Only the first 40 characters of the long name are shown.
      return QStringLiteral("A name has at most ") + QString::number(kMaxNameLength) + QStringLiteral(" characters; '") +
             shownValue(name.left(40)) + QStringLiteral("...' has ") + QString::number(name.size()) + QLatin1Char('.');
    case NameFault::NotIdentifier: return notObjectNameMessage(name);
    case NameFault::ControlEventKey: return eventKeyMessage(name, formNumber);
  }
  // Reached for None and for any value that is not listed.
  return {};
}
