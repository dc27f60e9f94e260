/*
 * Checks the property grid's object selector and geometry rows against the design window of the
 * GridTest fixture. LlenarComboObjetos fills the combo from the form and its visible controls.
 * SeleccionarObjetoCombo makes a chosen entry the designer's selection, and LimpiarGrilla empties
 * the combo and the rows until the next fill. ShowGeometry refreshes one geometry row per call
 * from twip positions, and does nothing while the project is busy.
 */
#include <QComboBox>

#include "grid_fixture.h"

namespace {
// Collects the item texts in order, so a comparison checks both the entries and their order.
QStringList entries(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}
}  // namespace

TEST_F(GridTest, SelectorListsTheFormAndItsControlsAndSelectsTheChosenOne) {
  create("Button", {10, 10});
  create("Label", {10, 60});
  DesignControl* image = create("Image", {10, 100});
  create("Button", {200, 10});
  // The hidden second button must be left out. The expected list also puts the form first and the
  // controls after it in name order, not creation order.
  w->control(ControlKind::Button, 2)->hide();  // as a deleted control
  gridState().FormEnCombo.clear();
  LlenarComboObjetos(1);
  EXPECT_EQ(entries(panel->Combo()),
            QStringList({"Form1   (Form)", "Form1Btn1   (Button)", "Form1Image1   (Image)", "Form1Label1   (Label)"}));
  EXPECT_EQ(panel->tipoActual(), "Form");
  EXPECT_EQ(w->NameObjet, "Form");

  // A press and release on the first button leave it as the drag control, which selecting another
  // object from the combo must clear.
  press(w->control(ControlKind::Button, 1), {5, 5});
  release({5, 5});
  ASSERT_NE(w->dragControl(), nullptr);
  panel->SeleccionarObjetoCombo("Form1Image1   (Image)");
  EXPECT_EQ(w->dragControl(), nullptr) << "the clipboard keys must not act on the control dragged before";
  EXPECT_EQ(w->ControlSel, image);
  EXPECT_EQ(w->NameObjet, "Image1");
  EXPECT_EQ(w->IndexObjet, 1);
  EXPECT_EQ(panel->rowText(0), "Form1Image1");
  EXPECT_FALSE(w->handlesVisible());
  // Asking again for the listed form changes nothing.
  LlenarComboObjetos(1);
  EXPECT_EQ(panel->tipoActual(), "Image");
  // Clearing the grid empties the selector and the selection; the next request rebuilds it.
  panel->SeleccionarFila(panel->rowOf("Stretch"));
  LimpiarGrilla();
  EXPECT_EQ(panel->Combo()->count(), 0);
  EXPECT_EQ(panel->rowText(0), "");
  EXPECT_FALSE(panel->ListBox()->isVisible() || panel->Boton2()->isVisible());
  // After the clear, no name cell may keep the selected row's highlight colour.
  for (int r = 0; r < panel->rowCount(); ++r) EXPECT_FALSE(panel->nameCell(r)->styleSheet().contains("#000080")) << r;
  gridState().ObjetoMostrado.clear();
  LlenarComboObjetos(1);
  EXPECT_EQ(panel->Combo()->count(), 4);
  // A deleted control's entry goes, and no other.
  QuitarDelCombo("form1label1");
  EXPECT_EQ(entries(panel->Combo()), QStringList({"Form1   (Form)", "Form1Btn1   (Button)", "Form1Image1   (Image)"}));
}

TEST_F(GridTest, GeometryRowsFollowOnlyTheirOwnObject) {
  DesignControl* b = create("Button", {10, 10});
  // The rows show twips divided by 15: Left 1000 shows 66.66666 and Width 1500 shows 100.
  b->moveTwips(1000, 300, 1500, 450);
  for (const char* p : {"height", "left", "top", "width"}) ShowGeometry("Button1", p);
  EXPECT_EQ(value("Left"), "66.66666");
  EXPECT_EQ(value("Width"), "100");
  // The form's resize reaches its record, not the button's rows.
  w->setSizeTwips(6000, 4500);
  for (const char* p : {"height", "left", "top", "width"}) ShowGeometry("Form", p);
  EXPECT_EQ(value("Width"), "100");
  EXPECT_EQ(rec().Width, 400);
  EXPECT_EQ(rec().Height, 300);
  // Timers, dialogs and popups are skipped; nothing happens while the project is busy.
  project().Ocupado = 1;
  b->moveTwips(0, 0, 1500, 450);
  ShowGeometry("Button1", "left");
  EXPECT_EQ(value("Left"), "66.66666");
  project().Ocupado = 0;
  ShowGeometry("Button1", "left");
  EXPECT_EQ(value("Left"), "0");
}

TEST_F(GridTest, DraggingAControlUpdatesItsGeometryRows) {
  DesignControl* b = create("Button", {10, 10});
  EXPECT_EQ(panel->rowText(0), b->tag());
  const QString left = value("Left");
  press(b, {20, 20});
  moveTo({60, 80});
  release({60, 80});
  // A button created at 10 pixels sits at 150 twips, so a left other than 150 proves the drag
  // moved it.
  ASSERT_NE(b->left(), 150);
  EXPECT_NE(value("Left"), left);
  // After the drag, both rows equal the control's twip position divided by 15.
  EXPECT_EQ(value("Left"), QString::number(b->left() / 15));
  EXPECT_EQ(value("Top"), QString::number(b->top() / 15));
}
