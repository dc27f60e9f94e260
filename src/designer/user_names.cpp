#include "designer/user_names.h"

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "project/project_state.h"

bool userNameInUse(const QString& name) {
  const ProjectState& s = project();
  for (int f = 1; f < s.FormRecs.size(); ++f) {
    const bool live = f < s.FormUsers.size() && s.FormUsers[f];
    if (!live) continue;
    if (s.FormRecs[f].Name.compare(name, Qt::CaseInsensitive) == 0) return true;
    for (DesignControl* c : s.FormUsers[f]->controls())
      if (c->tag().compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

QString freeUserName(const QString& formName, ControlKind kind, int index) {
  QString name = userName(formName, kind, index);
  if (!userNameInUse(name)) return name;
  const QString base = formName + QLatin1String(kindInfo(kind).prefix);
  // The frame's name has no number of its own: its alternatives start at 2.
  int n = kind == ControlKind::TransparentFrame ? 2 : index + 1;
  for (;; ++n) {
    name = base + QString::number(n);
    if (!userNameInUse(name)) return name;
  }
}

QString freeFormName(int formNumber) {
  for (int n = formNumber;; ++n) {
    const QString name = QStringLiteral("Form") + QString::number(n);
    if (!userNameInUse(name)) return name;
  }
}
