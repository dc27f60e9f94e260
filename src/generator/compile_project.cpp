#include "generator/compile_project.h"

#include "platform/dialogs.h"

void CompilarProyecto(QString&) {
  // Say so rather than let Compile and Run look as if it had run.
  Dialogs::instance().message(QStringLiteral("Compile and Run is not available in this build."),
                              Dialogs::Buttons::Ok, Dialogs::Icon::Information);
}
