#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "project/grid_services.h"
#include "properties/items_editor.h"
#include "properties/shown_object.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QToolButton;

// The properties panel: the object selector, one row per property of the shown object
// (a name cell and a value box), the row editors, and the application-icon group. It
// serves the grid's global entry points while it exists.
class PropertyGridPanel : public QWidget, public GridServices {
  Q_OBJECT
 public:
  explicit PropertyGridPanel(QWidget* parent = nullptr);
  ~PropertyGridPanel() override;

  // ---- GridServices ----
  void mostrarPropiedades(const QString& keyOrKind, const QString& objectName) override;
  void showGeometry(const QString& selectionKey, const QString& property) override;
  void limpiarGrilla() override;
  void llenarComboObjetos(int formNumber) override;
  void ocultarEditores() override;
  void quitarDelCombo(const QString& userName) override;

  // ---- rows ----
  int rowCount() const { return int(rows_.size()); }
  QLabel* nameCell(int row) const;
  QLineEdit* valueBox(int row) const;
  QString rowName(int row) const;
  QString rowText(int row) const;
  // The first row whose name matches (any case), -1 if none.
  int rowOf(const QString& name) const;
  const QStringList& propEntries() const { return propEntries_; }
  const ShownObject& shown() const { return shown_; }
  const QString& tipoActual() const { return tipoActual_; }
  const QString& nombreActual() const { return nombreActual_; }
  bool llenando() const { return llenando_ != 0; }

  // ---- selection and editors ----
  void SeleccionarFila(int row, bool takeFocus = true);
  int filaActual() const { return filaActual_; }
  QToolButton* Boton1() const { return boton1_; }
  QToolButton* Boton2() const { return boton2_; }
  QToolButton* Boton3() const { return boton3_; }
  QListWidget* ListBox() const { return listBox_; }
  QScrollBar* VScroll1() const { return vscroll_; }
  // The editor behind Boton1 and Boton2.
  void EditorArchivo();
  // The reset button.
  void Boton3_Click();
  // A click on entry `position` of the choice list.
  void ListBox_Click(int position);
  // Writes a chosen value into the selected row and applies it.
  void ElegirDeLista(const QString& value, int position);
  ItemsEditor* itemsEditor() const;

  // ---- object selector ----
  QComboBox* Combo() const { return combo_; }
  void SeleccionarObjetoCombo(const QString& entry);
  // "name   (Kind)" and back; an entry is split at its last "   (".
  static QString comboEntry(const QString& name, const QString& kind);
  static QString entryObjectName(const QString& entry);
  static QString entryKind(const QString& entry);

  // ---- application icon group (the project's one IconApp) ----
  QLineEdit* Text1() const { return text1_; }
  QLabel* Image1() const { return image1_; }
  // 0 chooses an icon file, any other index goes back to the default icon.
  void Command2_Click(int index);
  // Shows the project's stored icon (new and opened projects).
  void showAppIcon();

 signals:
  // The close button; when nothing is connected the panel hides itself.
  void closeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Row {
    QLabel* label = nullptr;
    QLineEdit* text = nullptr;
  };
  void buildPanel();
  void buildAppIconGroup();
  void setRowCount(int count);
  void layoutRows();
  void updateScrollRange();
  int visibleRows() const;
  void paintNameCell(int row, bool selected);
  void MostrarEditor();
  bool isChoiceRow(int row) const;
  QStringList rowChoices(int row) const;
  void placeEditors();
  void placeChoiceList(const QRect& cell);
  int fitShortChoiceRows();
  bool editorHasFocus() const;
  void keepFocusInRow(int row);
  int rowIndexOf(QObject* widget) const;
  void writeRow(int row, const QString& text);
  void LlenarGrilla();
  void SyncComboObjetos();
  // Inserts in order and returns the entry's position.
  int insertSorted(const QString& entry);
  int firstAfter(const QString& entry, bool orEqual) const;

  // Value boxes: the change, Enter and focus-loss handling.
  void Text_Change(int row);
  // Enter, or the box left (`focusLoss`).
  void commitRow(int row, bool focusLoss);
  bool waitsForCommit(int row) const;
  // False when the text was refused (the row is then marked).
  bool applyRow(int row);
  bool applyTypedChoice(int row);
  void markRefusal(int row, const QString& takes);
  void refuseRow(int row);
  void commitRename();
  void refreshRow(int row);
  bool isGeometryRow(int row) const;
  // The keys a choice row's drop-down button gets after a click on the row's name.
  bool choiceButtonKey(QKeyEvent* event);
  void pickTypedChoice(int row, const QString& typed);
  void choiceButtonLeft();
  void endChoiceSearch();

  // Value editors.
  void choiceListEditor();
  void fileEditor(int code);
  // Tells why a chosen file cannot be used: `holder` takes only `takes`.
  void refuseFile(const QString& file, const QString& holder, const QString& takes);
  void bitmapSteps(const QString& file);
  void fontEditor();
  void colorEditor(bool fromRowValue);
  void folderEditor();
  void itemsEditorFor();

  QComboBox* combo_ = nullptr;
  QToolButton* command1_ = nullptr;
  QWidget* base_ = nullptr;
  QList<Row> rows_;
  QScrollBar* vscroll_ = nullptr;
  QToolButton* boton1_ = nullptr;
  QToolButton* boton2_ = nullptr;
  QToolButton* boton3_ = nullptr;
  QListWidget* listBox_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* image1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QToolButton* command2_[2] = {nullptr, nullptr};
  QPointer<ItemsEditor> itemsEditor_;

  bool selecting_ = false;
  // The row whose box the mouse just gave the focus to, until that press arrives.
  int clickFocusedRow_ = -1;
  // The row whose typed value was refused, while it stays selected and untyped into.
  int refusedRow_ = -1;
  // The choice row whose box shows a choice picked by keys typed on its button, not yet
  // applied; the keys typed so far, and when the last one came.
  int pickRow_ = -1;
  QString searchText_;
  QElapsedTimer searchTime_;
  int filaActual_ = 0;
  int filaAnterior_ = 0;
  int llenando_ = 0;
  QStringList propEntries_;
  QString tipoActual_;
  QString nombreActual_;
  ShownObject shown_;
};
