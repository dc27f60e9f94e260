/*
 * Finds, before compiling, the project values that the source would hold in a form it cannot
 * express. sourceProblems starts from the name clashes and then, for each live form with a record,
 * adds picture and icon paths that quotablePath rejects and WinSock fields that are neither a
 * number nor a constant the grid offers. Each problem is one line naming the form and the object.
 * sourceProblemsMessage wraps the list in the text Compile shows.
 */
#include "generator/source_check.h"

#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "generator/object_declarations.h"
#include "generator/procedure_walk.h"
#include "platform/message_text.h"
#include "platform/paths.h"
#include "project/project_state.h"
#include "project/settings.h"

namespace {
using K = ControlKind;

QString pathProblem(const QString& who, const QString& what, const QString& stored) {
  // An empty path raises no problem. A stored path is resolved against the project folder before
  // it is checked.
  if (stored.isEmpty() || quotablePath(paths::resolve(stored, CarpetaProyecto()))) return {};
  return who + QStringLiteral(": its ") + what + QStringLiteral(" path holds a quote, a line break or another control character, which the ") +
         QStringLiteral("source cannot quote (") + shownValue(stored) + QLatin1Char(')');
}

void checkPictures(QStringList& problems, const FormWalk& walk) {
  const FormRec& rec = *walk.rec;
  // The default icon has no path to check.
  if (rec.IcoHandle != QLatin1String("(Default)"))
    if (QString p = pathProblem(QStringLiteral("the form ") + rec.Name, QStringLiteral("icon"), rec.IcoHandle);
        !p.isEmpty())
      problems << p;
  // Without a window there are no design arrays, so only the form's icon is checked.
  if (!walk.window) return;
  for (const K kind : {K::Button, K::Image})
    for (const DesignControl* c : walk.window->designArray(kind).elements()) {
      // The object is named by its form, the kind's word and its tag.
      const QString who = rec.Name + QStringLiteral("'s ") + QLatin1String(kindInfo(kind).objeto) + QLatin1Char(' ') +
                          c->tag();
      if (QString p = pathProblem(who, QStringLiteral("picture"), pictureFile(rec, kind, c->index())); !p.isEmpty())
        problems << p;
    }
}

// The socket's values are written as code, as they stand: its message a number, the
// others the constants the grid offers.
void checkSockets(QStringList& problems, const FormWalk& walk) {
  for (const WalkedControl& w : walk.controls) {
    // A socket whose index has no record is skipped.
    if (w.kind != K::WinSock || w.index >= walk.rec->WinSocks.size()) continue;
    const WinSockRec& r = walk.rec->WinSocks[w.index];
    const QString who = walk.rec->Name + QStringLiteral("'s WinSock ") + w.tag + QStringLiteral(": its ");
    // An empty value passes; only a non-empty one must be a number or an offered constant.
    if (!r.WMessage.isEmpty() && !numberText(r.WMessage))
      problems << who + QStringLiteral("WMessage is not a number (") + shownValue(r.WMessage) + QLatin1Char(')');
    for (const auto& [field, value] : {std::pair{"Family", &r.Family}, std::pair{"Protocol", &r.Protocol},
                                       std::pair{"Type", &r.Type}})
      if (!value->isEmpty() && !offeredChoice(QStringLiteral("WinSock"), QLatin1String(field), *value))
        problems << who + QLatin1String(field) + QStringLiteral(" is not one of the constants the grid offers (") +
                        shownValue(*value) + QLatin1Char(')');
  }
}
}  // namespace

QStringList sourceProblems() {
  const QList<FormWalk> walks = walkLiveForms();
  QStringList problems = sourceNameClashes();
  for (const FormWalk& walk : walks) {
    if (!walk.rec) continue;
    checkPictures(problems, walk);
    checkSockets(problems, walk);
  }
  return problems;
}

QString sourceProblemsMessage(const QStringList& problems) {
  return QStringLiteral("The program was not compiled, and no source was written:\r\n\r\n") + listedLines(problems) +
         QStringLiteral("\r\n\r\nEach name must be one that the generated program declares once and that RapidQ and "
                        "the program do not use themselves. Change these and compile again.");
}
