#include "designer/user_names.h"

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "project/reserved_names.h"
#include "project/project_state.h"

namespace {
// An array element's name also holds its part before "(" under a key no name can be, so
// a new name can tell cheaply whether an array's base or procedures might take it.
QString arrayBaseKey(const QString& name) {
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
  release();
  CiNameSet& names = project().UserNames;
  holdName(names, name);
  name_ = name;
  generation_ = names.generation();
}

void UserNameClaim::release() {
  CiNameSet& names = project().UserNames;
  if (generation_ != 0 && generation_ == names.generation()) releaseName(names, name_);
  generation_ = 0;
  name_.clear();
}

bool arrayBaseInUse(const QString& base) { return project().UserNames.contains(QLatin1Char('(') + base); }

bool userNameInUse(const QString& name) { return userNameHolders(name) > 0; }

int userNameHolders(const QString& name) {
  return project().UserNames.count(name) + (programObjectName(name) ? 1 : 0);
}

QString freeUserName(const QString& formName, ControlKind kind, int index,
                     const std::function<bool(const QString&)>& taken) {
  QString name = userName(formName, kind, index);
  if (!taken(name)) return name;
  const QString base = formName + QLatin1String(kindInfo(kind).prefix);
  // The frame's name has no number of its own: its alternatives start at 2.
  qint64 n = kind == ControlKind::TransparentFrame ? 2 : qint64(index) + 1;
  for (;; ++n) {
    name = base + QString::number(n);
    if (!taken(name)) return name;
  }
}

void setFormName(int formNumber, const QString& name) {
  FormRec* rec = formRecord(formNumber);
  if (!rec) return;
  rec->Name = name;
  const ProjectState& s = project();
  if (formNumber < s.FormUsers.size())
    if (DesignWindow* w = s.FormUsers[formNumber]) w->holdFormName(name);
}

void rebuildUserNames() {
  ProjectState& s = project();
  s.UserNames.clear();
  for (int f = 1; f < s.FormRecs.size() && f < s.FormUsers.size(); ++f) {
    DesignWindow* w = s.FormUsers[f];
    if (!w) continue;
    w->holdFormName(s.FormRecs[f].Name);
    for (DesignControl* c : w->controls()) c->setTag(c->tag());
    exchangeItemNames({}, formItemNames(f));
  }
}

QStringList formItemNames(int formNumber) {
  const ProjectState& s = project();
  QStringList names;
  if (formNumber >= 0 && formNumber < s.MenuStores.size()) names = menuStoreNames(s.MenuStores[formNumber]);
  if (formNumber >= 0 && formNumber < s.PopupMenuStores.size())
    for (const PopupMenuData& popup : s.PopupMenuStores[formNumber]) names << popupEntryNames(popup);
  return names;
}

void exchangeItemNames(const QStringList& released, const QStringList& held) {
  CiNameSet& names = project().UserNames;
  for (const QString& name : released) releaseName(names, name);
  for (const QString& name : held) holdName(names, name);
}

QString nextFreeName(const QString& name, const std::function<bool(const QString&)>& taken) {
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
  for (int n = formNumber;; ++n) {
    const QString name = QStringLiteral("Form") + QString::number(n);
    if (newFormNameFree(formNumber, name)) return name;
  }
}

QString notObjectNameMessage(const QString& name) {
  QString message = QStringLiteral("'") + name +
                    QStringLiteral("' is not a valid name: use letters, digits and _, starting with a letter");
  if (name.contains(QLatin1Char('(')))
    message += QStringLiteral("; where arrays are allowed, an element ends in its number, 0 to ") +
               QString::number(kMaxSubscript) + QStringLiteral(", in parentheses");
  return message + QLatin1Char('.');
}
