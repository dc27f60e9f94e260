/*
 * Checks what the property grid shows for each kind of object. The rows are a leading Name row
 * followed by the kind's entry list, and MostrarValor reads each value from the control's proxy,
 * the window or the project records. It also covers several other behaviours. Showing the shown
 * object again leaves the grid as it is, and each row's marker brings up its own editor buttons
 * and choice list. The last row can be scrolled into view, and a picture of the panel is saved.
 */
#include <QComboBox>
#include <QScrollBar>

#include "grid_fixture.h"
#include "properties/property_entries.h"
#include "properties/value_display.h"
#include "support/screenshot.h"

namespace {
QStringList rowNames(const PropertyGridPanel& p) {
  QStringList out;
  for (int i = 0; i < p.rowCount(); ++i) out << p.rowName(i);
  return out;
}
// Puts Name first and then each entry's name. A kind with no entry list gets Name alone, the same
// as one whose list is empty.
QStringList expectedNames(const QString& kind) {
  QStringList out{QStringLiteral("Name")};
  for (const QString& e : kindEntries(kind).value_or(QStringList())) out << entryName(e);
  return out;
}
}  // namespace

TEST_F(GridTest, EveryKindShowsTheRowsOfItsListWithItsName) {
  // The toolbox and grid names differ only for the pop-up menu, which the toolbox calls PopUpMenu
  // and the grid PopupMenu.
  const struct {
    const char* toolboxKind;
    const char* gridKind;
    QPoint at;
  } kinds[] = {
      {"Button", "Button", {10, 10}},          {"TextBox", "TextBox", {10, 50}},
      {"RichTextBox", "RichTextBox", {200, 10}}, {"Label", "Label", {10, 90}},
      {"Image", "Image", {10, 130}},           {"CheckBox", "CheckBox", {10, 230}},
      {"OptionButton", "OptionButton", {10, 260}}, {"ListBox", "ListBox", {200, 130}},
      {"ComboBox", "ComboBox", {200, 260}},    {"HtmlViewer", "HtmlViewer", {350, 10}},
      {"Time", "Time", {350, 150}},            {"OpenDialog", "OpenDialog", {400, 150}},
      {"SaveDialog", "SaveDialog", {450, 150}}, {"FileStream", "FileStream", {350, 200}},
      {"WinSock", "WinSock", {400, 200}},      {"PopUpMenu", "PopupMenu", {450, 200}},
      {"TransparentFrame", "TransparentFrame", {350, 250}},
  };
  // At 9000 by 7000 twips (600 by about 466 pixels), every placement point in the table lies
  // inside the form.
  w->setSizeTwips(9000, 7000);
  for (const auto& k : kinds) {
    DesignControl* c = create(QLatin1String(k.toolboxKind), k.at);
    ASSERT_NE(c, nullptr) << k.toolboxKind;
    EXPECT_EQ(panel->tipoActual(), QLatin1String(k.gridKind));
    EXPECT_EQ(rowNames(*panel), expectedNames(QLatin1String(k.gridKind))) << k.gridKind;
    EXPECT_EQ(panel->rowText(0), c->tag());
    // The selector entry is the tag, three spaces and the grid kind in parentheses, for example
    // "Form1Btn1   (Button)".
    EXPECT_EQ(panel->Combo()->currentText(), c->tag() + "   (" + k.gridKind + ")");
    // Every row the data file lists is one the grid can read for that kind.
    for (int r = 1; r < panel->rowCount(); ++r)
      EXPECT_TRUE(MostrarValor(panel->shown(), panel->rowName(r)).has_value()) << k.gridKind << "." << panel->rowName(r).toStdString();
  }
  // A kind whose list holds no property shows its name row alone.
  w->ControlSel = w->control(ControlKind::FileStream, 1);
  w->NameObjet = "FileStream1";
  w->IndexObjet = 1;
  // This calls MostrarPropiedades directly, with the selection key and the control's tag, rather
  // than creating through the toolbox.
  MostrarPropiedades("FileStream1", w->ControlSel->tag());
  EXPECT_EQ(rowNames(*panel), QStringList{"Name"});
}

TEST_F(GridTest, ValuesComeFromTheProxyTheWindowAndTheRecords) {
  // 9000 by 6000 twips gives the Width 600 and Height 400 rows below. Left and Top come from the
  // record unchanged, and Cursor 2 reads as crArrow.
  w->setSizeTwips(9000, 6000);
  rec().Left = 12;
  rec().Top = 34;
  rec().Cursor = 2;
  // Clearing ObjetoMostrado makes the next show refill the rows; otherwise the grid skips an
  // object it already shows.
  gridState().ObjetoMostrado.clear();
  showForm();
  const struct {
    const char* row;
    const char* text;
  } form[] = {{"Name", "Form1"},   {"BorderStyle", "bsSizeable"}, {"Left", "12"}, {"Top", "34"},
              {"Width", "600"},    {"Height", "400"},             {"Cursor", "crArrow"}, {"Visible", "True"},
              {"Center", "False"}, {"WindowState", "wsNormal"},   {"Icon(App)", "(Default)"}};
  for (const auto& f : form) EXPECT_EQ(value(f.row), QLatin1String(f.text)) << f.row;

  DesignControl* b = create("Button", {20, 20});
  // Each twip value is divided by 15: 300 gives Left 20, 150 gives Top 10, 100 gives Width
  // 6.666667 and 375 gives Height 25.
  b->moveTwips(300, 150, 100, 375);
  gridState().ObjetoMostrado.clear();
  MostrarPropiedades("Button1", b->tag());
  const struct {
    const char* row;
    const char* text;
  } button[] = {{"Caption", "Form1Btn1"}, {"Left", "20"},          {"Top", "10"},       {"Width", "6.666667"},
                {"Height", "25"},         {"BmpHandle", "(None)"}, {"Cancel", "False"}, {"Default", "False"},
                {"Enabled", "True"},      {"TabOrder", "0"},       {"Cursor", "crDefault"}, {"FontColor", "0"}};
  for (const auto& r : button) EXPECT_EQ(value(r.row), QLatin1String(r.text)) << r.row;
  EXPECT_LT(value("Color").toLongLong(), 0) << "a system colour shows as a negative number";
  EXPECT_EQ(MostrarValor(panel->shown(), "AutoSize"), std::nullopt) << "a button has no AutoSize to show";

  DesignControl* frame = create("TransparentFrame", {300, 200});
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(value("Align"), "alClient");
  EXPECT_EQ(value("Transparency"), "60");
  EXPECT_EQ(value("Width"), "105");
  create("RichTextBox", {200, 300});
  // Index 9 is past the ScrollBars choices, so the row must come out empty rather than fail.
  rec().RichTextBoxes[1].ScrollBars = 9;
  gridState().ObjetoMostrado.clear();
  MostrarPropiedades("RichTextBox1", w->ControlSel->tag());
  EXPECT_EQ(value("ScrollBars"), "") << "an index beyond the choices shows nothing";
  EXPECT_EQ(value("WordWrap"), "False");
}

TEST_F(GridTest, TheSameObjectIsNotRefilledAndAnotherOneClearsTheSelection) {
  DesignControl* b1 = create("Button", {10, 10});
  // Selecting the Cancel row shows its second button. The checks after the repeated show prove
  // that button stays up, so nothing was refilled.
  panel->SeleccionarFila(row("Cancel"));
  EXPECT_TRUE(panel->Boton2()->isVisible());
  panel->valueBox(row("Caption"))->setText("x");  // applied: caption follows
  EXPECT_EQ(b1->caption(), "x");
  MostrarPropiedades("Button1", b1->tag());  // nothing happens for the shown object
  EXPECT_TRUE(panel->Boton2()->isVisible());
  // A second button under the first's name is still another object.
  DesignControl* b2 = create("Button", {10, 80});
  // The second button takes the first one's tag. The grid must still treat it as a new object: it
  // refills, hides the editor and goes back to row 0.
  b2->setTag(b1->tag());
  w->ControlSel = b2;
  w->IndexObjet = 2;
  w->NameObjet = "Button2";
  MostrarPropiedades("Button2", b2->tag());
  EXPECT_EQ(panel->shown().control, b2);
  EXPECT_FALSE(panel->Boton2()->isVisible());
  EXPECT_EQ(panel->filaActual(), 0);
  EXPECT_EQ(value("Caption"), "Form1Btn2");
}

// Each case gives the expected visibility of the three editor buttons, the expected choice list
// items, and a check that the selected row's name cell carries the highlight colour.
TEST_F(GridTest, RowSelectionShowsTheEditorOfItsMarker) {
  create("Button", {10, 10});
  const struct {
    const char* row;
    bool b1, b2, b3;
    QStringList list;
  } cases[] = {
      {"Cancel", false, true, false, {"False", "True"}},
      {"BmpHandle", true, false, true, {}},
      {"Font", true, false, false, {}},
      {"Color", false, true, false, {}},
      {"Caption", false, false, false, {}},
  };
  for (const auto& c : cases) {
    panel->SeleccionarFila(row(c.row));
    EXPECT_EQ(panel->Boton1()->isVisible(), c.b1) << c.row;
    EXPECT_EQ(panel->Boton2()->isVisible(), c.b2) << c.row;
    EXPECT_EQ(panel->Boton3()->isVisible(), c.b3) << c.row;
    QStringList items;
    for (int i = 0; i < panel->ListBox()->count(); ++i) items << panel->ListBox()->item(i)->text();
    EXPECT_EQ(items, c.list) << c.row;
    EXPECT_EQ(panel->nameCell(row(c.row))->styleSheet().contains("#000080"), true) << c.row;
  }
  // Caption was selected last, so Cancel's highlight must have been removed.
  EXPECT_FALSE(panel->nameCell(row("Cancel"))->styleSheet().contains("#000080"));
  // The choice list opens on the row's value and a second press closes it.
  panel->SeleccionarFila(row("Cancel"));
  // EditorArchivo toggles the choice list. It opens with the row's current value selected and
  // closes on the second call.
  panel->EditorArchivo();
  EXPECT_TRUE(panel->ListBox()->isVisible());
  EXPECT_EQ(panel->ListBox()->currentItem()->text(), "False");
  panel->EditorArchivo();
  EXPECT_FALSE(panel->ListBox()->isVisible());
  // A row text that no entry equals opens the list with none selected.
  box("Cancel")->setText("maybe");
  panel->EditorArchivo();
  EXPECT_EQ(panel->ListBox()->currentItem(), nullptr);
  // Closing the list again leaves it shut for the Parent selection below.
  panel->EditorArchivo();
  // The Parent list names the form and the visible controls, not the icon kinds.
  create("Time", {300, 10});
  create("PopUpMenu", {350, 10});
  // The Time and PopUpMenu controls are left out of the Parent choices, which hold only the form
  // and the button.
  panel->SeleccionarFila(row("Parent"));
  QStringList parents;
  for (int i = 0; i < panel->ListBox()->count(); ++i) parents << panel->ListBox()->item(i)->text();
  EXPECT_EQ(parents, QStringList({"Form1", "Form1Btn1"}));
}

TEST_F(GridTest, EveryRowCanBeScrolledIntoView) {
  // A 200-pixel-high panel is too short for a Label's rows, so the vertical scroll bar must
  // appear.
  panel->resize(214, 200);
  create("Label", {10, 10});
  QScrollBar* bar = panel->VScroll1();
  ASSERT_TRUE(bar->isVisible());
  bar->setValue(bar->maximum());
  const QWidget* base = panel->nameCell(0)->parentWidget();
  // At the bar's maximum, the last row must lie wholly inside the visible base widget.
  const QRect last = panel->nameCell(panel->rowCount() - 1)->geometry();
  EXPECT_LE(last.bottom(), base->height());
  EXPECT_GE(last.top(), 0);
}

TEST_F(GridTest, PictureOfThePanel) {
  create("Button", {10, 10});
  panel->SeleccionarFila(row("Cursor"));
  // The Cursor row's choice list is opened so that the picture shows it.
  panel->EditorArchivo();
  EXPECT_TRUE(saveScreenshot(panel, screenshotPath(QStringLiteral("property_grid.png"))));
}
