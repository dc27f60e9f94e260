#pragma once
#include <QString>

// What the rest of the program asks of the property grid. The grid panel implements
// these; until a panel is installed they do nothing, so the designer and the workspace
// also run on their own (tests, start-up before the panel exists).
struct GridState {
  QString ObjetoMostrado;     // the object the grid shows
  QString FormEnCombo;        // the form whose objects the selector lists
  qint16 SincronizandoCombo = 0;
};
GridState& gridState();

void MostrarPropiedades(const QString& keyOrKind, const QString& objectName);
void ShowGeometry(const QString& selectionKey, const QString& property);
void LimpiarGrilla();
void LlenarComboObjetos(int formNumber);
void OcultarEditores();
// A deleted control leaves the object selector: its entry (whole user name, any case).
void QuitarDelCombo(const QString& userName);

// The panel that serves the calls above.
class GridServices {
 public:
  virtual ~GridServices() = default;
  virtual void mostrarPropiedades(const QString& keyOrKind, const QString& objectName) = 0;
  virtual void showGeometry(const QString& selectionKey, const QString& property) = 0;
  virtual void limpiarGrilla() = 0;
  virtual void llenarComboObjetos(int formNumber) = 0;
  virtual void ocultarEditores() = 0;
  virtual void quitarDelCombo(const QString& /*userName*/) {}

  // Not owned; nullptr uninstalls.
  static void install(GridServices* services);
  static GridServices* installed();
};
