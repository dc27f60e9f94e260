#include "designer/name_clash_cases.h"
#include "grid_fixture.h"

namespace {
class GridNameClash : public GridTest, public ::testing::WithParamInterface<NameClash> {};
}  // namespace

TEST_P(GridNameClash, IsRefusedWithTheMessage) {
  const NameClash& c = GetParam();
  loadDataFiles();
  for (const NamedObject& o : c.standing) placeNamed(o.form, o.what, o.name);
  DesignControl* b = create("Button", {10, 10});
  const QString before = b->tag();
  type("Name", c.name);
  enter("Name");
  EXPECT_EQ(b->tag(), before);
  EXPECT_EQ(panel->rowText(0), before);
  EXPECT_EQ(dialogs->messages(), QStringList{inUseMessage(c)});
}

INSTANTIATE_TEST_SUITE_P(Table, GridNameClash, ::testing::ValuesIn(nameClashes()), nameClashCaseName);

// Clashes that hang on the renamed object's own kind and place.
TEST_F(GridTest, ArrayElementsClashByTheirProceduresAndByTheDeclarationOfTheirKind) {
  // Button Btn(5), first of its kind, names its procedures Btn1_...: as a plain Btn1 does.
  DesignControl* first = create("Button", {10, 10});
  create("Button", {10, 60})->setTag("Btn1");
  panel->SeleccionarObjetoCombo(first->tag() + "   (Button)");
  type("Name", "Btn(5)");
  enter("Name");
  EXPECT_EQ(first->tag(), "Form1Btn1");
  // An Image is declared one by one, not as an array: two Pic elements are two Dim Pic.
  create("Image", {200, 10})->setTag("Pic(2)");
  DesignControl* image = create("Image", {200, 100});
  type("Name", "Pic(1)");
  enter("Name");
  EXPECT_EQ(image->tag(), "Form1Image2");
  EXPECT_EQ(dialogs->messages(), (QStringList{"The name 'Btn(5)' is already in use by Form1's Button Btn1.",
                                              "The name 'Pic(1)' is already in use by Form1's Image Pic(2)."}));
  // Elements of one array share their declaration; another number of the array is free.
  type("Name", "Pic3");
  enter("Name");
  EXPECT_EQ(image->tag(), "Pic3");
  // The third button's element names its procedures Btn3_...: no clash with Btn1.
  DesignControl* third = create("Button", {10, 110});
  type("Name", "Btn(2)");
  enter("Name");
  EXPECT_EQ(third->tag(), "Btn(2)");
  EXPECT_EQ(dialogs->messages().size(), 2);
}
