/*
 * Tests the procedures bar: a strip with one button per form object that has event code, plus a
 * declarations button. Each button carries a tag naming its object and a tooltip with the user's
 * name for it. For menu items, which all share the tag Item, the tooltip holds the menu name, and
 * findButton looks buttons up by these. Buttons are added through AddButtons, AgregarABarra,
 * PopBoockMarck and PopBoockMarck1, and removed by removeButton, DelBoockMarck or unloadButtons. A
 * click offers popupEntries for the events with code, and ProssItem_Click opens the chosen one in
 * the code window. Layout is checked in twips: buttons sit side by side and wrap into rows that
 * raise the bar's top edge.
 */
#include <QPushButton>
#include <functional>

#include "code/declarations_window.h"
#include "code/procedures_bar.h"
#include "code/procedures_entries.h"
#include "code_fixture.h"
#include "platform/screen_metrics.h"

using ProceduresBarTest = CodeTest;

namespace {
// Gathers the twip rectangles of the buttons still present, skipping freed indices where btncodigo
// returns null.
QList<QRect> places(const ProceduresBar& bar) {
  QList<QRect> out;
  for (int i = 1; i <= bar.ubound(); ++i)
    if (bar.btncodigo(i)) out << bar.buttonTwips(i);
  return out;
}
}  // namespace

// With a strip 3000 twips wide, the button whose Left would be 2750 (>= 3000 - 500) begins a
// second row; the bar grows upward by what the row needs.
TEST_F(ProceduresBarTest, ButtonsTouchAndWrapOntoRowsThatGrowTheBarUpward) {
  QWidget host;
  host.resize(800, 400);
  ProceduresBar bar(&host);
  bar.setGeometry(0, 300, 600, bar.height());
  const int strip = bar.width() - bar.widthTwips() / 15;  // caption and close box
  // Resizing to that overhead plus 200 pixels leaves 3000 twips for buttons, at 15 twips per
  // pixel.
  bar.resize(strip + 3000 / 15, bar.height());
  ASSERT_EQ(bar.widthTwips(), 3000);
  const int bottom = bar.geometry().bottom();
  const int height = bar.height();
  // Each button is 375 twips wide and touches the next, so the Lefts run 500, 875 and on to 2375.
  // The seventh would start at 2750, past 3000 - 500, so it opens row 2 at Top 370, 325 twips
  // below row 1. The thirteenth opens row 3 at 695.
  for (int i = 1; i <= 13; ++i) bar.AddButtons(QString("Button%1").arg(i), QString("Form1Btn%1").arg(i));
  const QList<QRect> p = places(bar);
  EXPECT_EQ(p[0], QRect(500, 45, 375, 315));
  EXPECT_EQ(p[1].topLeft(), QPoint(875, 45));
  EXPECT_EQ(p[5].topLeft(), QPoint(2375, 45));
  EXPECT_EQ(p[6].topLeft(), QPoint(500, 370));
  EXPECT_EQ(p[7].topLeft(), QPoint(875, 370));
  EXPECT_EQ(p[12].topLeft(), QPoint(500, 695));
  // RowStart holds the index of the first button in the last row, here 13.
  EXPECT_EQ(bar.RowStart(), 13);
  // The two extra rows add two button heights while the bottom edge stays put, so the bar grows
  // upward.
  EXPECT_EQ(bar.height(), height + 2 * ScreenMetrics::twipsToPixelsY(315));
  EXPECT_EQ(bar.geometry().bottom(), bottom);

  // Removing a button closes the gap in its row; the index stays free.
  bar.removeButton(2);
  EXPECT_EQ(bar.btncodigo(2), nullptr);
  // With button 2 gone, button 3 moves to 875 and button 5 to 1625, each 375 twips left of where
  // it was.
  EXPECT_EQ(bar.buttonTwips(3).topLeft(), QPoint(875, 45));
  EXPECT_EQ(bar.buttonTwips(5).topLeft(), QPoint(1625, 45));
  bar.AddButtons("Label1", "Form1Label1");
  // The new button gets index 14; the freed index 2 is not reused.
  EXPECT_EQ(bar.ubound(), 14);
}

TEST_F(ProceduresBarTest, OneButtonPerObjectWhateverAddsIt) {
  // FrmBarra returns the same bar for a form on every call.
  ProceduresBar* bar = FrmBarra(1);
  ASSERT_EQ(bar, FrmBarra(1));
  PopBoockMarck(1, "Button3", "Form1Btn3");
  // A second add for the same tag updates the tooltip and adds no button.
  PopBoockMarck(1, "Button3", "Renamed");
  AgregarABarra("", "Renamed", "Button3", 1);
  AgregarABarra("", "Form1", "Form1", 1);
  PopBoockMarck(1, "Form1", "Form1");
  AgregarABarra("", "Form1pMenu2", "PopupMnu2", 1);
  // Tags are matched without regard to case, so PopUpMnu2 reaches the PopupMnu2 button.
  PopBoockMarck(1, "PopUpMnu2", "Form1pMenu2");
  PopBoockMarck1("mnuFile", 1);
  // Menu items share the tag Item and are told apart by menu name, so this adds no second mnuFile
  // button.
  PopBoockMarck(1, "Item", "Form1", "mnuFile");
  PopBoockMarck1("mnuEdit", 1);
  QStringList tags;
  for (int i = 1; i <= bar->ubound(); ++i)
    if (QPushButton* b = bar->btncodigo(i)) tags << ProceduresBar::tagOf(b) + "/" + b->toolTip();
  EXPECT_EQ(tags, (QStringList{"Button3/Renamed", "Form1/Form1", "PopupMnu2/Form1pMenu2", "Item/mnuFile",
                               "Item/mnuEdit"}));
}

// Each object's button is found through every change of the bar: removed buttons are gone,
// re-added ones found at their new place, a menu item under its new name once renamed.
TEST_F(ProceduresBarTest, EachObjectsButtonIsFoundThroughAddsRemovesRenamesAndReAdds) {
  ProceduresBar bar;
  // The buttons get indices 1 to 6 in the order of this list.
  for (const auto& [tag, tip] : {std::pair{"Button3", "Form1Btn3"}, {"Form1", "Form1"}, {"Item", "mnuFile"},
                                 {"Item", "mnuEdit"}, {"Images2", "Form1Image2"}, {"PopupMnu1", "Form1pMenu1"}})
    bar.AddButtons(tag, tip);
  // Each step changes the bar, then checks findButton by tag and, for menu items, by menu name; -1
  // means not found.
  struct Step { const char* what; std::function<void()> change; QList<std::pair<QStringList, int>> found; };
  // Control tags must match whole, while Form, form1 and Form7 all find the form's button, and a
  // lone Item finds nothing. Re-added buttons get fresh indices, and a second button for one
  // object is found only after the first is removed. After unloadButtons the numbering starts
  // again at 1.
  const Step steps[] = {
      {"as added", [] {},
       {{{"Button3"}, 1}, {{"BUTTON3"}, 1}, {{"Form"}, 2}, {{"form1"}, 2}, {{"Form7"}, 2}, {{"Item", "mnuFile"}, 3},
        {{"Item", "mnuEdit"}, 4}, {{"Item", "mnuOpen"}, -1}, {{"Images2"}, 5}, {{"images2"}, 5}, {{"PopUpMnu1"}, 6},
        {{"Button"}, -1}, {{"Button33"}, -1}, {{"Images"}, -1}, {{"Item"}, -1}}},
      {"the button's control removed", [&] { bar.removeButton(1); },
       {{{"Button3"}, -1}, {{"Form1"}, 2}, {{"Item", "mnuFile"}, 3}, {{"Images2"}, 5}}},
      {"added again", [&] { bar.AddButtons("Button3", "Form1Btn3"); }, {{{"Button3"}, 7}, {{"Images2"}, 5}}},
      {"a control renamed", [&] { bar.setButtonTip("Button3", "Renamed"); }, {{{"Button3"}, 7}}},
      {"the form renamed", [&] { bar.setButtonTip("Form1", "Main"); }, {{{"Form1"}, 2}}},
      {"a menu item renamed", [&] { bar.btncodigo(3)->setToolTip("mnuOpen"); },
       {{{"Item", "mnuFile"}, -1}, {{"Item", "mnuOpen"}, 3}, {{"Item", "mnuEdit"}, 4}}},
      {"an item named as another was", [&] { bar.btncodigo(4)->setToolTip("mnuFile"); },
       {{{"Item", "mnuEdit"}, -1}, {{"Item", "mnuFile"}, 4}, {{"Item", "mnuOpen"}, 3}}},
      {"the form's button removed and added again", [&] { bar.removeButton(2); bar.AddButtons("Form1", "Main"); },
       {{{"Form"}, 8}, {{"Item", "mnuOpen"}, 3}}},
      {"a second button for one object", [&] { bar.AddButtons("images2", "Form1Image2"); }, {{{"Images2"}, 5}}},
      {"the first of the two removed", [&] { bar.removeButton(5); }, {{{"Images2"}, 9}}},
      {"every button unloaded", [&] { bar.unloadButtons(); },
       {{{"Button3"}, -1}, {{"Form1"}, -1}, {{"Item", "mnuOpen"}, -1}, {{"Images2"}, -1}}},
      {"other objects in the places the unloaded ones had",
       [&] {
         for (int i = 1; i <= 9; ++i) bar.AddButtons(QString("Label%1").arg(i), QString("Form1Label%1").arg(i));
       },
       {{{"Label7"}, 7}, {{"Button3"}, -1}, {{"Form1"}, -1}, {{"Item", "mnuOpen"}, -1}, {{"Images2"}, -1}}},
  };
  // The steps run in order, and each one depends on the bar left by the steps before it.
  for (const Step& step : steps) {
    step.change();
    for (const auto& [asked, index] : step.found)
      EXPECT_EQ(bar.findButton(asked.value(0), asked.value(1)), index) << step.what << ": " << asked.join(' ').toStdString();
  }
}

TEST_F(ProceduresBarTest, AnObjectKeepsItsButtonWhileAnyOfItsEventsHasCode) {
  struct Case { const char* tag; const char* coded; bool keeps; };
  const Case cases[] = {
      {"Button3", "Form1.Button3.OnKeyDown", true},
      {"Button3", "Form1.Button3.OnDblClick", false},  // not a button event
      {"RichTextBox1", "Form1.RichTextBox1.OnMouseDown", true},
      {"TextBox1", "Form1.TextBox1.OnMouseDown", false},
      {"OptionButton1", "Form1.OptionButton1.OnKeyDown", false},
      {"Form1", "Form1.OnKeyPress", true},
      {"Images2", "Form1.Images2.OnDblClick", true},
      {"PopUpMnu3", "Form1.PopUpMnu3.OnPopUp", false},  // a popup has no list: the button goes at once
  };
  // A single blank counts as event code. DelBoockMarck keeps the button only when an event checked
  // for that kind of object has code; for example, OnMouseDown counts for a rich text box but not
  // for a text box.
  for (const Case& c : cases) {
    project().EventCode.clear();
    project().EventCode.set(c.coded, " ");
    ProceduresBar* bar = FrmBarra(1);
    // Unloading first means each case starts with only the button that PopBoockMarck adds.
    bar->unloadButtons();
    PopBoockMarck(1, c.tag, "x");
    DelBoockMarck(1, c.tag);
    EXPECT_EQ(bar->findButton(c.tag) >= 1, c.keeps) << c.tag;
  }
  // An empty code string counts as no code, so the menu item's button is removed.
  project().EventCode.set("Form1.mnuFile.OnClick", "");
  PopBoockMarck1("mnuFile", 1);
  DelBoockMarck(1, "Item", "mnuFile");
  EXPECT_EQ(FrmBarra(1)->findButton("Item", "mnuFile"), -1);
}

TEST_F(ProceduresBarTest, AButtonOffersTheEventsWithCodeAndOpensTheChosenOne) {
  DesignControl* b = create("Button", {20, 20});
  create("Label", {20, 100});
  b->setTag("Form1OnClick");  // a user name that contains an event's name
  project().EventCode.set("Form1.Button1.OnKeyDown", "Beep");
  project().EventCode.set("Form1.Button1.OnMouseUp", "x = 1");
  ProceduresBar* bar = FrmBarra(1);
  PopBoockMarck(1, "Button1", "Form1OnClick");
  grid.calls.clear();
  QTest::mouseClick(bar->btncodigo(1), Qt::LeftButton);
  // The entries are built from the user name in the tooltip; the event name inside that user name
  // is not mistaken for an event with code.
  EXPECT_EQ(bar->popupEntries(), (QStringList{"Form1OnClick.OnKeyDown", "Form1OnClick.OnMouseUp"}));
  ASSERT_EQ(popups.size(), 1);
  // The click also selects the control on the form and shows it in the property grid.
  EXPECT_EQ(w->ControlSel, b);
  EXPECT_EQ(w->IndexObjet, 1);
  EXPECT_TRUE(grid.calls.contains("Mostrar Button1 Form1OnClick"));
  // Opening an entry records the event and its index, as read back by LeerIniEvents, and opens the
  // code window on that event's code, titled with the user name.
  bar->ProssItem_Click(0);
  EXPECT_EQ(LeerIniEvents("Events", "Form1.Button1"), ".OnKeyDown");
  EXPECT_EQ(LeerIniEvents("EventsIndex", "Form1.Button1"), "40");
  CodeWindow* cw = codeWindow();
  ASSERT_NE(cw, nullptr);
  EXPECT_EQ(w->NameObjet, "Button1");
  EXPECT_EQ(cw->CurrentEvent(), ".OnKeyDown");
  EXPECT_EQ(cw->Editor()->text(), "Beep");
  EXPECT_EQ(cw->windowTitle(), "Form1OnClick");
}

TEST_F(ProceduresBarTest, TheFormsImageAndMenuItemButtons) {
  create("Image", {20, 140});
  project().EventCode.set("Form1.OnKeyPress", "k");
  project().EventCode.set("Form1.Images1.OnDblClick", "d");
  project().EventCode.set("Form1.mnuFile.OnClick", "c");
  menuStore(1).MenuItems.append(MenuItemRec{"&File", 0, "", "mnuFile"});
  w->setMenuVisible(true);
  ProceduresBar* bar = FrmBarra(1);
  AgregarABarra("", "Form1", "Form1", 1);
  AgregarABarra("", "Form1Image1", "Images1", 1);
  PopBoockMarck1("mnuFile", 1);

  // The form's button selects no control, and opening its event sets NameObjet to Form.
  bar->btncodigo_Click(1);
  EXPECT_EQ(bar->popupEntries(), QStringList{"Form1.OnKeyPress"});
  EXPECT_EQ(w->ControlSel, nullptr);
  bar->ProssItem_Click(0);
  EXPECT_EQ(LeerIniEvents("EventsIndex", "Form1"), "50");
  EXPECT_EQ(codeWindow()->CurrentEvent(), ".OnKeyPress");
  EXPECT_EQ(w->NameObjet, "Form");
  // The code window is closed after each button so that the next one opens it afresh.
  unloadCodeWindow();

  // The image's tag is Images1, but its NameObjet is Image1, while the saved event key is
  // Form1.Images1.
  bar->btncodigo_Click(2);
  EXPECT_EQ(w->IndexObjet, 1);
  bar->ProssItem_Click(0);
  EXPECT_EQ(w->NameObjet, "Image1");
  EXPECT_EQ(LeerIniEvents("Events", "Form1.Images1"), ".OnDblClick");
  EXPECT_EQ(codeWindow()->Editor()->text(), "d");
  unloadCodeWindow();

  // A menu item's popup lists its event under the menu name, and the code window's procedure list
  // shows the matching Sub.
  bar->btncodigo_Click(3);
  EXPECT_EQ(bar->popupEntries(), QStringList{"mnuFile.OnClick"});
  bar->ProssItem_Click(0);
  EXPECT_EQ(w->NameObjet, "mnuFile");
  EXPECT_EQ(LeerIniEvents("Events", "Form1.mnuFile"), ".OnClick");
  EXPECT_EQ(codeWindow()->Editor()->text(), "c");
  EXPECT_EQ(entries(codeWindow()), QStringList{"Sub mnuFile_OnClick"});
}

TEST_F(ProceduresBarTest, NoCodeNoPopupAndTheDeclarationsButtonOpensTheWindow) {
  create("Button", {20, 20});
  ProceduresBar* bar = FrmBarra(1);
  AgregarABarra("", "Form1Btn1", "Button1", 1);
  // With no event code, the click offers no entries and shows no popup.
  bar->btncodigo_Click(1);
  EXPECT_TRUE(bar->popupEntries().isEmpty());
  EXPECT_TRUE(popups.isEmpty());
  // The declarations button offers a single entry, which opens the declarations window for form 1
  // without opening a code window.
  QTest::mouseClick(bar->btnCDeclare(), Qt::LeftButton);
  ASSERT_EQ(popups, QList<QStringList>{QStringList{"Public Declarations"}});
  bar->ProssItem_Click(0);
  ASSERT_NE(declarationsWindow(), nullptr);
  EXPECT_EQ(declarationsWindow()->formNumber(), 1);
  EXPECT_EQ(codeWindow(), nullptr);
}

// A bar button selects its object for the grid; the Delete key then acts on that object,
// never on the control the handles stood around before.
TEST_F(ProceduresBarTest, AButtonMovesTheSelectionSoDeleteSparesTheControlSelectedBefore) {
  ClipboardBackend::install(nullptr);  // the real delete
  create("Button", {20, 20});
  DesignControl* second = create("Button", {20, 100});
  // Creating the second button moves the handles to it.
  ASSERT_EQ(w->handleTarget(), second);
  project().EventCode.set("Form1.Button1.OnClick", "x = 1");
  ProceduresBar* bar = FrmBarra(1);
  AgregarABarra("", "Form1Btn1", "Button1", 1);
  // The bar click makes Button1 the grid's selection.
  QTest::mouseClick(bar->btncodigo(1), Qt::LeftButton);
  EXPECT_EQ(w->ControlSel, w->control(ControlKind::Button, 1));
  key(w, Qt::Key_Delete);
  EXPECT_NE(w->control(ControlKind::Button, 2), nullptr) << "the grid showed Button1, not this one";
}
