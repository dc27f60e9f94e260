/*
 * Tests the events vocabulary. It covers which event codes each control kind offers and which one
 * a new procedure opens on, the names and shown signatures behind each code, and the recognition
 * of kinds from procedure-bar tags and code-window selections. It also checks the key strings
 * built for procedures and remembered events. Codes are multiples of 10, and most lookups return a
 * pointer or an optional that is empty when nothing matches.
 */
#include <gtest/gtest.h>

#include "project/event_vocabulary.h"

using namespace events;

namespace {
// Dereferences byCode's result unchecked, so every code passed in must be in the table.
QStringList names(const QList<int>& codes) {
  QStringList out;
  for (int c : codes) out << QLatin1String(byCode(c)->name);
  return out;
}
}  // namespace

TEST(EventVocabulary, EveryKindOffersItsEventsAndOpensOnItsFirstChoice) {
  struct Case { const char* kind; const char* codes; const char* opening; bool always; };
  // codesText ends each code with #. Kind lookup ignores case, and "images" is accepted as a
  // spelling of the Image kind.
  const Case cases[] = {
      {"Form", "10#20#30#40#50#60#70#80#90#130#140#150#", "OnShow", false},
      {"button", "10#40#50#60#70#80#90#", "OnClick", false},
      {"TextBox", "120#40#50#60#", "OnChange", false},
      {"richtextbox", "120#40#50#60#70#80#90#", "OnChange", false},
      {"label", "10#110#70#80#90#", "OnClick", false},
      {"Image", "10#110#70#80#90#", "OnClick", false},
      {"images", "10#110#70#80#90#", "OnClick", false},
      {"listbox", "10#110#100#", "OnClick", false},
      {"ComboBox", "120#", "OnChange", false},
      {"optionbutton", "10#", "OnClick", false},
      {"checkbox", "10#", "OnClick", false},
      {"menu", "10#", "OnClick", false},
      {"Time", "160#", "OnTimer", true},
      {"PopupMenu", "170#", "OnPopUp", true},
  };
  for (const Case& c : cases) {
    const auto k = kindEvents(c.kind);
    ASSERT_TRUE(k.has_value()) << c.kind;
    EXPECT_EQ(codesText(k->codes), c.codes) << c.kind;
    EXPECT_STREQ(byCode(k->opening)->name, c.opening) << c.kind;
    EXPECT_EQ(k->alwaysOpening, c.always) << c.kind;
  }
  // Kinds with no events, a plural "labels", a truncated "butto" and the empty string all give no
  // value.
  for (const char* none : {"htmlviewer", "opendialog", "savedialog", "filestream", "transparentframe", "winsock",
                           "labels", "butto", ""})
    EXPECT_FALSE(kindEvents(none).has_value()) << none;
  // shownTexts joins the shown signature of each code, each one followed by #.
  EXPECT_EQ(shownTexts(kindEvents("textbox")->codes),
            "OnChange#OnKeyDown (Key As Word, Shift As Integer)#OnKeyPress (Key As Byte)#"
            "OnKeyUp (Key As Word, Shift As Integer)#");
  // Image offers the same list as label, and WinSock offers none.
  EXPECT_EQ(controlEvents(ControlKind::Image), kindEvents("label")->codes);
  EXPECT_TRUE(controlEvents(ControlKind::WinSock).isEmpty());
}

TEST(EventVocabulary, CodesNamesAndShownTexts) {
  ASSERT_EQ(allEvents().size(), 17);
  // There are 17 events with codes 10 to 170 in order, so index i holds code (i + 1) * 10.
  for (int i = 0; i < allEvents().size(); ++i) EXPECT_EQ(allEvents()[i].code, (i + 1) * 10);
  EXPECT_EQ(suffixOf(70), ".OnMouseDown");
  EXPECT_STREQ(byCode(70)->shown,
               "OnMouseDown (Btn As Integer, X  As Integer, Y  As Integer, Shift  As Integer)");
  EXPECT_STREQ(byCode(50)->shown, "OnKeyPress (Key As Byte)");
  // byName is case sensitive, so "onclick" is not found.
  EXPECT_EQ(byName("onclick"), nullptr);
  EXPECT_EQ(byName("OnPopUp")->code, 170);
  // kPopupItemCode has no procedure suffix.
  EXPECT_EQ(suffixOf(kPopupItemCode), "");
  EXPECT_EQ(formEvents().size(), 12);
  // The fifth form event is 50, the fifth code in Form's list above.
  EXPECT_EQ(formEvents()[4], 50);
}

TEST(EventVocabulary, ProceduresBarTagsFindTheirKindByTheFirstWordThatOccurs) {
  struct Case { const char* tag; TagObject object; std::optional<ControlKind> kind; const char* events; };
  // Form1 and Item name the form and a menu item. Images3 maps to the Image kind, while PopupMnu3
  // and WinSock1 give no object and no codes.
  const Case cases[] = {
      {"Form1", TagObject::Form, std::nullopt,
       "OnClick,OnClose,OnHint,OnKeyDown,OnKeyPress,OnKeyUp,OnMouseDown,OnMouseMove,OnMouseUp,OnPaint,OnResize,OnShow"},
      {"Item", TagObject::MenuItem, std::nullopt, "OnClick"},
      {"Time1", TagObject::Control, ControlKind::Time, "OnTimer"},
      {"OptionButton2", TagObject::Control, ControlKind::OptionButton, "OnClick"},
      {"RichTextBox1", TagObject::Control, ControlKind::RichTextBox,
       "OnChange,OnKeyDown,OnKeyPress,OnKeyUp,OnMouseDown,OnMouseMove,OnMouseUp"},
      {"TextBox4", TagObject::Control, ControlKind::TextBox, "OnChange,OnKeyDown,OnKeyPress,OnKeyUp"},
      {"Images3", TagObject::Control, ControlKind::Image, "OnClick,OnDblClick,OnMouseDown,OnMouseMove,OnMouseUp"},
      {"ListBox1", TagObject::Control, ControlKind::ListBox, "OnClick,OnDblClick,OnEnter"},
      {"PopupMnu3", TagObject::None, std::nullopt, ""},
      {"WinSock1", TagObject::None, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const TagKind k = kindOfTag(c.tag);
    EXPECT_EQ(k.object, c.object) << c.tag;
    EXPECT_EQ(k.kind, c.kind) << c.tag;
    EXPECT_EQ(names(k.codes).join(','), c.events) << c.tag;
  }
}

TEST(EventVocabulary, TheCodeWindowRecognisesMenuItemsFormsAndKindsWithAHeader) {
  // Index 0 is empty. HtmlViewer has no header here and is rejected.
  const QStringList defs = {"", "[Form]\x8d...", "[Button]x]y", "[Label]", "Image]", "[image]", "[PopupMenu]"};
  QList<MenuItemRec> items(2);
  items[1].Name = "mnuFile";
  struct Case { const char* selected; bool menuShown; const char* kind; bool accepted; const char* item; };
  const Case cases[] = {
      {"mnuFile", true, "menu", true, "mnuFile"},
      {"mnuFile", false, "mnuFile", false, ""},
      {"Form", true, "Form", true, ""},
      {"Button3", false, "Button", true, ""},
      {"Label12", false, "Label", true, ""},
      {"Image3", false, "Image", true, ""},
      {"PopupMenu2", false, "PopupMenu", true, ""},
      {"HtmlViewer1", false, "HtmlViewer", false, ""},
      {"form", false, "form", true, ""},  // "form" in lower case is only a kind name
  };
  for (const Case& c : cases) {
    const RecognisedKind r = recogniseKind(c.selected, c.menuShown, items, defs);
    EXPECT_EQ(r.kind, c.kind) << c.selected;
    EXPECT_EQ(r.accepted, c.accepted) << c.selected;
    EXPECT_EQ(r.menuItem, c.item) << c.selected;
  }
}

TEST(EventVocabulary, KeysOfProceduresAndRememberedEvents) {
  // The suffix carries its own leading dot, and the form number is used as given.
  EXPECT_EQ(formEventKey(1, ".OnShow"), "Form1.OnShow");
  EXPECT_EQ(objectEventKey(2, "Images1", ".OnDblClick"), "Form2.Images1.OnDblClick");
  // The popup's object name is spelled PopUpMnu, followed by its number.
  EXPECT_EQ(popupOnPopUpKey(1, 2), "Form1.PopUpMnu2.OnPopUp");
  // With no object name the key is the form alone.
  EXPECT_EQ(rememberedKey(12), "Form12");
  EXPECT_EQ(rememberedKey(1, "Button3"), "Form1.Button3");
}
