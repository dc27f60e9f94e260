#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTest>

#include "designer/designer_fixture.h"
#include "support/typing.h"
#include "properties/grid_hooks.h"
#include "properties/property_grid_panel.h"
#include "project/data_files.h"

// A design window with the shipped property lists and a properties panel that serves
// the grid's entry points.
class GridTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    CargarAdd004();
    resetGridHooks();
    gridState() = GridState{};
    project().FormRecs[1].Name = QStringLiteral("Form1");
    panel = new PropertyGridPanel;
    panel->resize(214, 520);
    panel->show();
    showForm();
  }
  void TearDown() override {
    delete panel;
    resetGridHooks();
    gridState() = GridState{};
    DesignerTest::TearDown();
  }

  void showForm() {
    w->NameObjet = QStringLiteral("Form");
    w->ControlSel = nullptr;
    MostrarPropiedades(QStringLiteral("Form"), project().FormRecs[w->number()].Name);
  }
  int row(const QString& name) const {
    const int r = panel->rowOf(name);
    EXPECT_GE(r, 0) << name.toStdString();
    return r;
  }
  QString value(const QString& name) const { return panel->rowText(row(name)); }
  QLineEdit* box(const QString& name) const { return panel->valueBox(row(name)); }
  // Types into a row as a user does: click into its box, then the keys.
  void type(const QString& name, const QString& text) {
    activate();
    QLineEdit* b = box(name);
    QTest::mouseClick(b, Qt::LeftButton);
    b->selectAll();
    typeKeys(b, text);
  }
  // Focus moves only inside the active window.
  void activate() {
    QCoreApplication::processEvents();
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
  }
  void enter(const QString& name) { QTest::keyClick(box(name), Qt::Key_Return); }
  // Selects a row by its name cell and picks `choice` from its list.
  void choose(const QString& name, const QString& choice) {
    panel->SeleccionarFila(row(name));
    const auto items = panel->ListBox()->findItems(choice, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << choice.toStdString();
    panel->ListBox_Click(panel->ListBox()->row(items[0]));
  }
  FormRec& rec() { return project().FormRecs[1]; }

  PropertyGridPanel* panel = nullptr;
};
