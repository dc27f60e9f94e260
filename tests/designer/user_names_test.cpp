#include "designer/design_array.h"
#include "designer/user_names.h"
#include "designer_fixture.h"

namespace {
// Which of the names are in use, as "name=0|1".
QStringList inUse(const QStringList& names) {
  QStringList out;
  for (const QString& n : names) out << n + "=" + QString::number(userNameInUse(n));
  return out;
}
}  // namespace

TEST_F(DesignerTest, NamesInUseFollowRenamesDeletesAndForms) {
  DesignControl* b1 = create("Button", {10, 10});
  DesignControl* b2 = create("Button", {10, 60});
  EXPECT_EQ(inUse({"FORM1", "form1btn1", "Form1Btn2", "Form1Btn3"}),
            QStringList({"FORM1=1", "form1btn1=1", "Form1Btn2=1", "Form1Btn3=0"}));

  // Renames, as the grid makes them, free the old names.
  b1->setTag("Ok");
  setFormName(1, "Main");
  EXPECT_EQ(project().FormRecs[1].Name, "Main");
  EXPECT_EQ(inUse({"Form1", "MAIN", "Form1Btn1", "ok"}), QStringList({"Form1=0", "MAIN=1", "Form1Btn1=0", "ok=1"}));

  // Two holders of one name: it stays taken until both have let go.
  b2->setTag("OK");
  w->designArray(ControlKind::Button).unload(1);
  EXPECT_TRUE(userNameInUse("Ok"));
  w->designArray(ControlKind::Button).unload(2);
  EXPECT_FALSE(userNameInUse("Ok"));

  // A removed form takes its own name and its controls' names with it.
  DesignWindow* first = w;
  w = addForm();
  w->m_bDesignMode = true;
  EXPECT_EQ(create("Label", {10, 10})->tag(), "Form2Label1");
  EXPECT_EQ(inUse({"Form2", "Form2Label1"}), QStringList({"Form2=1", "Form2Label1=1"}));
  delete w;
  w = first;
  EXPECT_EQ(inUse({"Form2", "Form2Label1", "Main"}), QStringList({"Form2=0", "Form2Label1=0", "Main=1"}));
  // A freed name is given again.
  EXPECT_EQ(create("Button", {10, 10})->tag(), "MainBtn1");
  EXPECT_EQ(create("Button", {10, 60})->tag(), "MainBtn2");
}

TEST_F(DesignerTest, AWindowOfAnEarlierProjectFreesNoNameOfTheNextOne) {
  create("Button", {10, 10});
  DesignWindow* old = w;
  resetProject();
  EXPECT_EQ(inUse({"Form1", "Form1Btn1"}), QStringList({"Form1=0", "Form1Btn1=0"}));
  w = addForm();
  w->m_bDesignMode = true;
  EXPECT_EQ(create("Button", {10, 10})->tag(), "Form1Btn1");
  delete old;
  EXPECT_EQ(inUse({"Form1", "Form1Btn1"}), QStringList({"Form1=1", "Form1Btn1=1"}));
}

TEST_F(DesignerTest, RebuildingTakesNamesWrittenStraightIntoTheRecords) {
  create("Button", {10, 10});
  project().FormRecs[1].Name = "Read";
  fillMenuStore(menuStore(1), {"&File    (mnuFile)", "...&Open    (mnuOpen)"});
  fillPopupEntry(popupStore(1, 1), {"&Copy    (ppmCopy)", "...&Deep    (ppmDeep)"});
  rebuildUserNames();
  EXPECT_EQ(inUse({"Form1", "READ", "Form1Btn1", "mnuFile", "mnuOpen", "ppmCopy", "ppmDeep"}),
            QStringList({"Form1=0", "READ=1", "Form1Btn1=1", "mnuFile=1", "mnuOpen=1", "ppmCopy=1", "ppmDeep=1"}));
  // The holders are those of the rebuilt set: letting go frees the names.
  w->designArray(ControlKind::Button).unload(1);
  setFormName(1, "Other");
  EXPECT_EQ(inUse({"Read", "Form1Btn1", "Other"}), QStringList({"Read=0", "Form1Btn1=0", "Other=1"}));
}

// A new control's or form's name passes over names the generated source already uses:
// an array's base, another object's procedure.
TEST_F(DesignerTest, NewNamesPassOverNamesTheSourceUses) {
  create("Label", {10, 100})->setTag("Form1Btn1(1)");  // declares Form1Btn1
  EXPECT_EQ(create("Button", {10, 10})->tag(), "Form1Btn2");
  create("Label", {10, 140})->setTag("Form2_OnShow");  // a form Form2's procedure
  addForm();
  EXPECT_EQ(project().FormRecs[2].Name, "Form3");
}
