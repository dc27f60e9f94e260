/*
 * Forwards the program's property-grid calls to whichever GridServices panel is installed, and
 * does nothing while none is. The grid's shared state is one function-local static, created on
 * first use.
 */
#include "project/grid_services.h"

namespace {
GridServices* gServices = nullptr;
}

GridState& gridState() {
  static GridState s;
  return s;
}

// Only the pointer is kept, not owned; installing nullptr turns every forwarded call back into a
// no-op.
void GridServices::install(GridServices* services) { gServices = services; }
GridServices* GridServices::installed() { return gServices; }

void MostrarPropiedades(const QString& keyOrKind, const QString& objectName) {
  if (gServices) gServices->mostrarPropiedades(keyOrKind, objectName);
}
void ShowGeometry(const QString& selectionKey, const QString& property) {
  if (gServices) gServices->showGeometry(selectionKey, property);
}
void LimpiarGrilla() {
  if (gServices) gServices->limpiarGrilla();
}
void LlenarComboObjetos(int formNumber) {
  if (gServices) gServices->llenarComboObjetos(formNumber);
}
void OcultarEditores() {
  if (gServices) gServices->ocultarEditores();
}
void QuitarDelCombo(const QString& userName) {
  if (gServices) gServices->quitarDelCombo(userName);
}
