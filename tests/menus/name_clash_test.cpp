#include "designer/name_clash_cases.h"
#include "menus_fixture.h"

namespace {
class MenuNameClash : public MenusTest, public ::testing::WithParamInterface<NameClash> {};
}  // namespace

TEST_P(MenuNameClash, IsRefusedByTheMenuEditorAndThePopupEditor) {
  const NameClash& c = GetParam();
  loadDataFiles();
  for (const NamedObject& o : c.standing) placeNamed(o.form, o.what, o.name);

  MenuEditor* ed = openMenuEditor();
  ASSERT_NE(ed, nullptr);
  // A new line below what the store lists.
  if (!ed->lines().isEmpty()) clickLine(ed, int(ed->lines().size()) - 1);
  const QStringList before = ed->lines();
  type(ed, "&New", c.name);
  EXPECT_EQ(dialogs->messages(), QStringList{inUseMessage(c)});
  EXPECT_EQ(ed->lines(), before);
  click(ed, MenuListEditor::CancelCmd);

  // A popup item is named after the name itself: it has no array form to clash with.
  if (QString(c.name).contains('(')) return;
  dialogs->calls.clear();
  create("PopUpMenu", {300, 100});
  PopupMenuEditor* popup = openPopupEditor();
  ASSERT_NE(popup, nullptr);
  type(popup, "&New", c.name);
  EXPECT_EQ(dialogs->messages(), QStringList{inUseMessage(c)});
  EXPECT_EQ(boxes(popup), (QStringList{"&New", c.name}));
}

INSTANTIATE_TEST_SUITE_P(Table, MenuNameClash, ::testing::ValuesIn(nameClashes()), nameClashCaseName);

// An Example's names, like a new control's, pass over names the source already uses.
TEST_F(MenusTest, ExampleNamesPassOverNamesTheSourceUses) {
  placeNamed(1, "Label", "Form1mnuFile(1)");       // declares Form1mnuFile
  placeNamed(1, "Label", "Form1mnuNew_OnClick");   // Form1mnuNew's procedure
  MenuEditor* ed = openMenuEditor();
  click(ed, MenuListEditor::ExampleCmd);
  QStringList names;
  for (const QString& line : ed->lines()) names << menuline::split(line).name;
  EXPECT_EQ(names.mid(0, 3), (QStringList{"Form1mnuFile2", "Form1mnuNew2", "Form1mnuOpen"}));
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(dialogs->messages(), QStringList{});
}
