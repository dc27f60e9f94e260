/*
 * Checks how a press on the design surface, with a kind chosen in Objeto, creates a control: its
 * tag, keys and index, its place and size in twips, its tab order, empty event entries and the
 * record fields its kind starts with. Further tests cover clicks that create nothing, reuse of a
 * freed index, names already taken, kinds with no room left, popup stores kept per form and
 * presses that land on an image.
 */
#include <functional>

#include "designer/design_array.h"
#include "designer_fixture.h"

namespace {
// One row per creatable kind: the Objeto value, the tag and selection key expected, the key its
// event code is filed under, its size in twips, whether it takes a tab index, and checks on its
// own record.
struct KindCase {
  const char* objeto;
  const char* tag;
  const char* key;
  const char* eventKey;
  int width, height;  // twips
  bool tabOrder;
  std::function<void(FormRec&)> check;
};

// Each case checks the first control of its kind, stored at index 1 as IndexObjet 1 shows.
ControlRec& rec(QList<ControlRec>& list) { return list[1]; }

// The event key differs from the selection key for two kinds, Image filing its events as Images1
// and PopUpMenu as PopUpMnu1, and the frame's tag and key carry no number.
const KindCase kCases[] = {
    {"Button", "Form1Btn1", "Button1", "Button1", 1335, 375, true,
     [](FormRec& r) {
       EXPECT_EQ(rec(r.Buttons).BmpFile, "(None)");
       EXPECT_EQ(rec(r.Buttons).Title, "(None)");
       EXPECT_EQ(rec(r.Buttons).Enabled, 1);
       EXPECT_EQ(rec(r.Buttons).Visible, 1);
     }},
    {"TextBox", "Form1Text1", "TextBox1", "TextBox1", 2535, 315, true,
     [](FormRec& r) { EXPECT_EQ(rec(r.TextBoxes).Enabled, 1); }},
    {"RichTextBox", "Form1RichText1", "RichTextBox1", "RichTextBox1", 3615, 1575, true,
     [](FormRec& r) { EXPECT_EQ(rec(r.RichTextBoxes).Visible, 1); }},
    {"Label", "Form1Label1", "Label1", "Label1", 2415, 255, false,
     [](FormRec& r) { EXPECT_EQ(rec(r.Labels).Enabled, 1); }},
    {"Image", "Form1Image1", "Image1", "Images1", 1335, 1215, false,
     [](FormRec& r) {
       EXPECT_EQ(rec(r.Images).BmpFile, "(None)");
       EXPECT_EQ(rec(r.Images).IcoHandle, "(None)");
       EXPECT_EQ(rec(r.Images).Title, "(None)");
     }},
    {"CheckBox", "Form1Check1", "CheckBox1", "CheckBox1", 2175, 255, true,
     [](FormRec& r) { EXPECT_EQ(rec(r.CheckBoxes).Enabled, 1); }},
    {"OptionButton", "Form1OptionBtn1", "OptionButton1", "OptionButton1", 2295, 375, true,
     [](FormRec& r) { EXPECT_EQ(rec(r.OptionButtons).Visible, 1); }},
    {"ListBox", "Form1List1", "ListBox1", "ListBox1", 1575, 1815, true,
     [](FormRec& r) { EXPECT_EQ(rec(r.ListBoxes).Visible, 1); }},
    {"ComboBox", "Form1Combo1", "ComboBox1", "ComboBox1", 1935, 315, true,
     [](FormRec& r) { EXPECT_EQ(rec(r.ComboBoxes).Enabled, 1); }},
    {"HtmlViewer", "Form1Html1", "HtmlViewer1", "HtmlViewer1", 3615, 1575, false,
     [](FormRec& r) { EXPECT_EQ(r.HtmlViewers[1].Navigate, "(None)"); }},
    {"Time", "Form1Time1", "Time1", "Time1", 530, 530, false,
     [](FormRec& r) { EXPECT_EQ(rec(r.Timers), ControlRec{}); }},
    {"OpenDialog", "Form1OpenDlg1", "OpenDialog1", "OpenDialog1", 530, 530, false,
     [](FormRec& r) {
       // An open dialog's record equals a default ControlRec except for its filter.
       ControlRec expected;
       expected.Filter = "All Files|*.*";
       EXPECT_EQ(rec(r.OpenDialogs), expected);
     }},
    {"SaveDialog", "Form1SaveDlg1", "SaveDialog1", "SaveDialog1", 530, 530, false,
     [](FormRec& r) { EXPECT_EQ(rec(r.SaveDialogs).Filter, "All Files|*.*"); }},
    {"FileStream", "Form1FileStr1", "FileStream1", "FileStream1", 530, 530, false, [](FormRec&) {}},
    {"WinSock", "Form1Sock1", "WinSock1", "WinSock1", 530, 530, false,
     [](FormRec& r) {
       EXPECT_EQ(r.WinSocks[1].Family, "AF_INET ");
       EXPECT_EQ(r.WinSocks[1].Protocol, "IPPROTO_IP");
       EXPECT_EQ(r.WinSocks[1].Type, "SOCK_STREAM");
       EXPECT_EQ(r.WinSocks[1].WMessage, "0");
     }},
    {"PopUpMenu", "Form1pMenu1", "PopupMenu1", "PopUpMnu1", 530, 530, false,
     [](FormRec& r) {
       EXPECT_EQ(r.PopupMenus[1].Alignment, 0);
       EXPECT_EQ(r.PopupMenus[1].AutoPopup, 1);
       EXPECT_EQ(r.PopupMenus[1].Parent, "Form1");
       // Creating a popup menu also puts one item into form 1's popup store for index 1.
       EXPECT_EQ(popupStore(1, 1).Items.size(), 1);
     }},
    {"TransparentFrame", "Form1TrnspFrm", "TransparentFrame", "TransparentFrame1", 530, 530, false,
     [](FormRec& r) {
       const TransparentFrameRec& t = r.TransparentFrame;
       EXPECT_EQ(t.Align, 5);
       EXPECT_EQ(t.Transparency, 60);
       EXPECT_EQ(t.Width, 105);
       EXPECT_EQ(t.Height, 105);
       EXPECT_EQ(t.Cursor, 0);
     }},
};
}  // namespace

TEST_F(DesignerTest, EveryKindIsCreatedByAClickWithItsNamesRecordEventsAndSize) {
  const char* events[] = {".OnTimer",   ".OnClick",     ".OnDblClick",  ".OnKeyDown", ".OnKeyPress", ".OnKeyUp",
                          ".OnMouseDown", ".OnMouseMove", ".OnMouseUp", ".OnEnter",   ".OnChange"};
  // y moves 8 pixels per kind so each press lands on its own point; at 15 twips a pixel, x 20
  // gives left 300 and y gives top y * 15.
  int y = 0;
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(c.objeto);
    const qint16 tabBefore = w->NextTabIndex;
    w->Objeto = c.objeto;
    pressSurface(QPoint(20, y));
    DesignControl* made = w->ControlSel;
    ASSERT_NE(made, nullptr);
    // The press both creates the control and starts dragging it (state 1); the release ends the
    // drag (state 0).
    EXPECT_EQ(w->dragState(), 1);
    EXPECT_EQ(w->dragControl(), made);
    release(QPoint(20, y));
    EXPECT_EQ(w->dragState(), 0);
    EXPECT_EQ(made->tag(), c.tag);
    EXPECT_EQ(w->NameObjet, c.key);
    EXPECT_EQ(w->IndexObjet, 1);
    EXPECT_EQ(made->index(), 1);
    EXPECT_EQ(made->eventKey(), c.eventKey);
    // Objeto is cleared after one creation, so the next click does not create again unless a kind
    // is chosen anew.
    EXPECT_TRUE(w->Objeto.isEmpty());
    EXPECT_EQ(made->left(), 300);
    EXPECT_EQ(made->top(), y * 15);
    EXPECT_EQ(made->widthTwips(), c.width);
    EXPECT_EQ(made->heightTwips(), c.height);
    EXPECT_EQ(w->NextTabIndex, tabBefore + (c.tabOrder ? 1 : 0));
    for (const char* e : events)
      EXPECT_EQ(project().EventCode.get(QStringLiteral("Form1.") + c.eventKey + e), QString()) << e;
    c.check(project().FormRecs[1]);
    EXPECT_TRUE(w->handlesVisible());
    y += 8;
  }
  EXPECT_EQ(w->controls().size(), 17);
}

TEST_F(DesignerTest, TextsGoWhereTheKindShowsThem) {
  // The tag is shown where the kind shows text: a button's caption, a list's only item, a combo's
  // text and item, a viewer's text; an image gets no caption.
  EXPECT_EQ(create("Button", {10, 10})->caption(), "Form1Btn1");
  EXPECT_EQ(create("ListBox", {10, 60})->items(), QStringList{"Form1List1"});
  DesignControl* combo = create("ComboBox", {200, 10});
  EXPECT_EQ(combo->text(), "Form1Combo1");
  EXPECT_EQ(combo->items(), QStringList{"Form1Combo1"});
  EXPECT_EQ(create("HtmlViewer", {10, 200})->text(), "Form1Html1");
  EXPECT_EQ(create("Image", {200, 100})->caption(), QString());
}

TEST_F(DesignerTest, TabOrdersSkipKindsWithoutOne) {
  create("Button", {10, 10});
  // The label and the timer take no tab index, so the second button gets 1 right after the first
  // button's 0.
  create("Label", {10, 50});
  create("Time", {10, 100});
  create("Button", {200, 10});
  auto& buttons = project().FormRecs[1].Buttons;
  EXPECT_EQ(buttons[1].TabOrder, 0);
  EXPECT_EQ(buttons[2].TabOrder, 1);
  EXPECT_EQ(w->control(ControlKind::Button, 2)->tag(), "Form1Btn2");
  // At 32767, the largest qint16, the next button takes 32767 and the counter stays there instead
  // of wrapping.
  w->NextTabIndex = 32767;
  create("Button", {200, 100});
  EXPECT_EQ(buttons[3].TabOrder, 32767);
  EXPECT_EQ(w->NextTabIndex, 32767);
}

TEST_F(DesignerTest, AClickWithoutAKindDeselectsAndKeepsTheChoice) {
  create("Button", {10, 10});
  // None of these values creates a control, so the click hides the grid's selection and shows the
  // form, and Objeto keeps the value it had.
  for (const QString& objeto : {QString(), QStringLiteral("Form"), QStringLiteral("PopupMenu")}) {
    w->Objeto = objeto;
    grid.calls.clear();
    pressSurface({300, 200});
    release({300, 200});
    EXPECT_EQ(grid.calls, (QStringList{"Ocultar", "Mostrar Form Form1"}));
    EXPECT_EQ(w->NameObjet, "Form");
    EXPECT_EQ(w->ControlSel, nullptr);
    EXPECT_EQ(w->dragControl(), nullptr);
    EXPECT_FALSE(w->handlesVisible());
    EXPECT_EQ(w->Objeto, objeto);
  }
  EXPECT_EQ(w->controls().size(), 1);
}

TEST_F(DesignerTest, ALockedWindowOrARightClickCreatesNothing) {
  // With design mode off a chosen kind creates nothing, and the grid is still told to hide.
  w->m_bDesignMode = false;
  w->Objeto = "Button";
  pressSurface({10, 10});
  release({10, 10});
  EXPECT_TRUE(w->controls().isEmpty());
  EXPECT_TRUE(grid.calls.contains("Ocultar"));
  w->m_bDesignMode = true;
  // A right press opens the context menu once and creates nothing; Objeto stays Button.
  pressSurface({10, 10}, Qt::RightButton);
  release({10, 10}, Qt::RightButton);
  EXPECT_TRUE(w->controls().isEmpty());
  EXPECT_EQ(menusShown, 1);
  EXPECT_EQ(w->NameObjet, "Form");
  EXPECT_EQ(w->Objeto, "Button");
}

TEST_F(DesignerTest, AControlAtAFreedIndexStartsFresh) {
  create("Button", {10, 10});
  create("Button", {10, 60});
  project().FormRecs[1].Buttons[2].Title = "old";
  project().EventCode.set("Form1.Button2.OnClick", "Print 1");
  project().EventCode.set("Form1.Button2.OnShow", "Print 2");
  // Unloading frees index 2, so the next button takes it back with a fresh record and event code:
  // the old title and OnClick text go, and OnShow, not among a new button's events, is removed.
  w->designArray(ControlKind::Button).unload(2);
  create("Button", {10, 60});
  EXPECT_EQ(w->IndexObjet, 2);
  EXPECT_EQ(project().FormRecs[1].Buttons[2].Title, "(None)");
  EXPECT_EQ(project().EventCode.get("Form1.Button2.OnClick"), QString());
  EXPECT_FALSE(project().EventCode.contains("Form1.Button2.OnShow"));
  EXPECT_EQ(project().EventCode.get("Form1.Button1.OnClick"), QString());
}

TEST_F(DesignerTest, CreationSkipsUserNamesInUse) {
  // Renaming the first button to Form1Btn2 takes that name, so the next button skips to Form1Btn3
  // while its index is still 2.
  create("Button", {10, 10})->setTag("Form1Btn2");
  EXPECT_EQ(create("Button", {10, 60})->tag(), "Form1Btn3");
  EXPECT_EQ(w->IndexObjet, 2);
}

// A kind that cannot be placed changes nothing and is disarmed, so the next clicks act as
// plain clicks: an image can be selected again.
TEST_F(DesignerTest, NoIndexLeftOrASecondFrameChangesNothing) {
  int toolChanges = 0;
  designHooks().toolChanged = [&] { ++toolChanges; };
  // Loading the label array up to index 32767 leaves no index for a new label: the click creates
  // nothing, clears Objeto and notifies the tool change once.
  w->designArray(ControlKind::Label).load(32767);
  w->Objeto = "Label";
  pressSurface({10, 10});
  release({10, 10});
  EXPECT_EQ(w->Objeto, "");
  EXPECT_EQ(toolChanges, 1);
  EXPECT_EQ(w->ubound(ControlKind::Label), 32767);
  EXPECT_TRUE(project().FormRecs[1].Labels.isEmpty());

  bool toolEnabled = true;
  designHooks().setTransparentFrameToolEnabled = [&](bool e) { toolEnabled = e; };
  // A form holds one transparent frame: once placed its tool is disabled, and a second attempt
  // keeps the first frame, its record and the event keys as they were.
  DesignControl* frame = create("TransparentFrame", {100, 100});
  EXPECT_FALSE(toolEnabled);
  project().FormRecs[1].TransparentFrame.Transparency = 20;
  const QString eventsBefore = project().EventCode.keys().join(',');
  w->Objeto = "TransparentFrame";
  pressSurface({200, 200});
  release({200, 200});
  EXPECT_EQ(w->designArray(ControlKind::TransparentFrame).elements(), QList<DesignControl*>{frame});
  EXPECT_EQ(project().FormRecs[1].TransparentFrame.Transparency, 20);
  EXPECT_EQ(w->Objeto, "");
  EXPECT_EQ(project().EventCode.keys().join(','), eventsBefore);
  // After the refused frame Objeto is empty, so pressing the image selects it instead of creating.
  DesignControl* image = create("Image", {300, 10});
  w->Objeto = "TransparentFrame";
  pressSurface({200, 200});
  release({200, 200});
  press(image, {310, 20});
  release({310, 20});
  EXPECT_EQ(w->ControlSel, image);
  EXPECT_EQ(w->NameObjet, "Image1");
}

TEST_F(DesignerTest, PopupMenusKeepTheirItemsPerForm) {
  DesignWindow* first = w;
  // Form 2's popup store gets one more item before form 1 makes its popup menu, showing that the
  // stores are kept apart by form number.
  w = addForm();
  w->m_bDesignMode = true;
  popupStore(2, 1).Items.append(PopupItemRec{{}, "ppmOpen", "Open", 0});
  w = first;
  project().FormActivo = first;
  create("PopUpMenu", {10, 10});
  EXPECT_EQ(popupStore(1, 1).Items.size(), 1);
  EXPECT_EQ(popupStore(2, 1).Items.size(), 2);
  EXPECT_EQ(project().FormRecs[2].PopupMenus.size(), 0);
}

TEST_F(DesignerTest, APressOnAnImageCreatesOnlyForARealKind) {
  DesignControl* image = create("Image", {100, 100});
  w->ShowHandles(false);
  // The pointer tool leaves "Form": the image is selected.
  w->Objeto = "Form";
  press(image, {110, 120});
  release({110, 120});
  EXPECT_EQ(w->NameObjet, "Image1");
  EXPECT_EQ(w->ControlSel, image);
  // With a kind chosen, the press creates at the point and drags the new control.
  w->Objeto = "Time";
  press(image, {110, 120});
  DesignControl* timer = w->ControlSel;
  ASSERT_NE(timer, image);
  EXPECT_EQ(w->dragControl(), timer);
  moveTo({150, 170});
  release({150, 170});
  // The timer lands where the drag ends, 150 and 170 pixels times 15, and keeps its 530 twips,
  // while the image keeps its place and size.
  EXPECT_EQ(timer->left(), 150 * 15);
  EXPECT_EQ(timer->top(), 170 * 15);
  EXPECT_EQ(timer->widthTwips(), 530);
  EXPECT_EQ(image->left(), 1500);
  EXPECT_EQ(image->widthTwips(), 1335);
}
