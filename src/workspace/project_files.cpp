#include "workspace/project_files.h"

#include "platform/dialogs.h"

namespace {
bool notAvailable() {
  Dialogs::instance().message(QStringLiteral("Saving and opening projects is not available in this build."),
                              Dialogs::Buttons::Ok, Dialogs::Icon::Information);
  return false;
}
}  // namespace

bool mnuSave_Click() { return notAvailable(); }
bool mnuSaveAs_Click() { return notAvailable(); }
bool GuardarProyecto(const QString&) { return notAvailable(); }
void mnuSaveForm_Click() { notAvailable(); }
void mnuSaveFormAs_Click() { notAvailable(); }
