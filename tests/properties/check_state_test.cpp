// A click on a check box or option button of a design window selects it and leaves its
// check mark alone: the grid, the form file and the generated source agree on it.
#include "grid_fixture.h"
#include "formfile/form_writer.h"

TEST_F(GridTest, ADesignClickLeavesTheCheckMarkTheGridTheFileAndTheSourceRead) {
  struct Case {
    const char* kind;
    QList<ControlRec> FormRec::*records;
    bool checked;
  };
  const Case cases[] = {{"CheckBox", &FormRec::CheckBoxes, true},
                        {"CheckBox", &FormRec::CheckBoxes, false},
                        {"OptionButton", &FormRec::OptionButtons, true}};
  int y = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.checked ? " checked" : " unchecked"));
    DesignControl* control = create(c.kind, {10, y});
    y += 50;
    ASSERT_NE(control, nullptr);
    const int index = control->index();
    if (c.checked) choose("Checked", "True");
    showForm();
    // A real click: the press selects the control and the release ends its drag.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(w->ControlSel, control);
    EXPECT_EQ(control->value(), c.checked);
    EXPECT_EQ((rec().*c.records)[index].Checked, c.checked ? 1 : 0);
    gridState().ObjetoMostrado.clear();
    MostrarPropiedades(control->selectionKey(), control->tag());
    EXPECT_EQ(value("Checked"), c.checked ? "True" : "False");
    const auto file = formfile::composeForm(1, formfile::Mode::FormFile);
    ASSERT_TRUE(file.has_value());
    const QString line = file->text.section(QLatin1Char('{') + control->tag() + QLatin1Char('}'), 1).section('\r', 0, 0);
    EXPECT_TRUE(line.contains(c.checked ? "Checked<1>Checked" : "Checked<0>Checked")) << line.toStdString();
  }
}
