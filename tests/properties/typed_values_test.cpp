// What the grid makes of a typed text in a number row and in a choice row: a value the
// row can hold, or a refusal that changes nothing and says why.
#include <functional>

#include "grid_fixture.h"
#include "designer/proxy_properties.h"

namespace {
struct Typed {
  const char* object;  // a selection key
  const char* row;
  QString typed;
  bool leave;      // committed by leaving the box rather than by Enter
  QString shown;   // the row afterwards
  std::function<QString(const FormRec&)> stored;
  bool refused;
};
}  // namespace

class TypedValuesTest : public GridTest {
 protected:
  void showObject(const char* key) {
    if (QLatin1String(key) == QLatin1String("Form")) return showForm();
    DesignControl* c = w->controlByKey(key);
    ASSERT_NE(c, nullptr) << key;
    panel->SeleccionarObjetoCombo(c->tag() + "   (" + gridKindName(key) + ")");
  }
  void check(const Typed& c) {
    SCOPED_TRACE(std::string(c.row) + " '" + c.typed.toStdString() + "'");
    showObject(c.object);
    dialogs->calls.clear();
    type(c.row, c.typed);
    if (c.leave) box("Name")->setFocus();
    else enter(c.row);
    EXPECT_EQ(value(c.row), c.shown);
    EXPECT_EQ(c.stored(rec()), c.shown);
    EXPECT_TRUE(box(c.row)->toolTip().isEmpty()) << "no refusal is left on the row";
    ASSERT_EQ(dialogs->messages().size(), c.refused ? 1 : 0);
    if (c.refused) EXPECT_TRUE(dialogs->messages()[0].contains("'" + c.typed + "'"));
  }
};

// A number row reads a number leniently but refuses, whole, a text without one: the
// record keeps the value from before the typing.
TEST_F(TypedValuesTest, ANumberRowRefusesATextWithoutANumber) {
  create("Time", {300, 10});
  create("TransparentFrame", {350, 10});
  create("ListBox", {10, 150});
  DesignControl* b = create("Button", {10, 10});
  type("Color", "255");
  type("TabOrder", "4");
  type("FontColor", "255");
  const auto color = [b](const FormRec&) { return QString::number(proxyColor(b, ProxyColor::Back).value_or(-1)); };
  const auto interval = [](const FormRec& r) { return QString::number(r.Timers[1].Interval); };
  const auto tabOrder = [](const FormRec& r) { return QString::number(r.Buttons[1].TabOrder); };
  const Typed cases[] = {
      {"Button1", "Color", "clYellow", false, "255", color, true},
      {"Button1", "TabOrder", "x", true, "4", tabOrder, true},
      {"Button1", "FontColor", "red", false, "255",
       [](const FormRec& r) { return QString::number(r.Buttons[1].FontColor); }, true},
      {"Time1", "Interval", "fast", false, "0", interval, true},
      {"ListBox1", "Columns", "two", false, "0", [](const FormRec& r) { return QString::number(r.ListBoxes[1].Columns); },
       true},
      {"TransparentFrame", "TranspColor", "none", false, "0",
       [](const FormRec& r) { return QString::number(r.TransparentFrame.TranspColor); }, true},
      // What the rows read still holds: hexadecimal, blanks, a number before other text, an emptied box.
      {"Button1", "Color", "&HFF0000", false, "16711680", color, false},
      {"Time1", "Interval", " 250 ", false, "250", interval, false},
      {"Time1", "Interval", "  ", true, "0", interval, false},  // an emptied box is 0
      {"Button1", "TabOrder", "12abc", false, "12", tabOrder, false},
  };
  for (const Typed& c : cases) check(c);
}

// A typed text that names a choice of the row, in any letter case, is that choice;
// any other text is refused with a message and the row shows what is stored.
TEST_F(TypedValuesTest, AChoiceRowTakesATypedChoiceAndRefusesAnythingElse) {
  LlenarComboObjetos(1);
  DesignControl* checkBox = create("CheckBox", {10, 100});
  create("PopUpMenu", {300, 10});
  create("Button", {10, 10});
  const QString buttonName = w->controlByKey("Button1")->tag();
  const auto visible = [](const FormRec& r) { return r.Buttons[1].Visible == 1 ? QString("True") : QString("False"); };
  const auto cursor = [](const FormRec& r) { return r.Buttons[1].Cursor == 21 ? QString("crHandPoint") : QString::number(r.Buttons[1].Cursor); };
  const Typed cases[] = {
      {"Button1", "Visible", "false", false, "False", visible, false},
      {"Button1", "Visible", "TRUE", true, "True", visible, false},
      {"Button1", "Visible", "yes", false, "True", visible, true},
      {"Button1", "Cursor", "CRHANDPOINT", false, "crHandPoint", cursor, false},
      {"Button1", "Cursor", "hand", true, "crHandPoint", cursor, true},
      {"CheckBox1", "Checked", "true", false, "True",
       [checkBox](const FormRec& r) {
         return checkBox->value() && r.CheckBoxes[1].Checked == 1 ? QString("True") : QString("False");
       },
       false},
      {"PopupMenu1", "Parent", buttonName.toLower(), false, buttonName,
       [](const FormRec& r) { return r.PopupMenus[1].Parent; }, false},
      {"PopupMenu1", "Parent", "Nobody", false, buttonName,
       [](const FormRec& r) { return r.PopupMenus[1].Parent; }, true},
  };
  for (const Typed& c : cases) check(c);
}

// A text the form file would not give back as the row's value (its closing tag followed by
// a blank ends the value early) is refused whole, as a number row refuses a text without a
// number. The tag is the field's in the file: the same text in a row kept under another
// tag is taken.
TEST_F(TypedValuesTest, ATextRowRefusesWhatTheFormFileWouldNotGiveBack) {
  create("OpenDialog", {300, 10});
  DesignControl* b = create("Button", {10, 10});
  type("Caption", "Ok");
  const auto caption = [b](const FormRec&) { return b->caption(); };
  const auto formCaption = [this](const FormRec&) { return w->windowTitle(); };
  const auto title = [](const FormRec& r) { return r.OpenDialogs[1].Title; };
  const auto filter = [](const FormRec& r) { return r.OpenDialogs[1].Filter; };
  const Typed cases[] = {
      {"Button1", "Caption", "a>String   Left<300>Left Click<MsgBox>Click z", false, "Ok", caption, true},
      {"Button1", "Caption", "a >STRING b", true, "Ok", caption, true},
      {"Button1", "Caption", "a >Stringent, b>Click c", false, "a >Stringent, b>Click c", caption, false},
      {"Form", "Caption", "Sales>String 2024", false, "Form1", formCaption, true},
      {"OpenDialog1", "Filter", "Text>Tip x|*.txt", false, "All Files|*.*", filter, true},
      {"OpenDialog1", "Title", "Text>Tip x", false, "Text>Tip x", title, false},
  };
  for (const Typed& c : cases) check(c);

  // The message names the row and what in the text the file would take otherwise.
  dialogs->calls.clear();
  type("Filter", "Text>Tip x");
  enter("Filter");
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith("'Text>Tip x' is not a valid Filter: it takes a text without "
                                                "\">Tip\" followed by a blank, which the form file reads as the end "
                                                "of the value."))
      << dialogs->messages()[0].toStdString();

  // A row that was empty says so: it stays empty.
  showForm();
  dialogs->calls.clear();
  type("Hint", "a>Tip b");
  enter("Hint");
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].endsWith(". Hint stays empty.")) << dialogs->messages()[0].toStdString();
  EXPECT_EQ(value("Hint"), "");
}

// A text with characters Windows-1252 lacks would come back from the form file with "?"
// in their place: it is refused whole, and the message names the row and the characters.
// Every character of the code page, the euro sign and accented letters among them, is taken.
TEST_F(TypedValuesTest, ATextRowRefusesCharactersTheCodePageLacks) {
  DesignControl* b = create("Button", {10, 10});
  type("Caption", "Next");
  const auto caption = [b](const FormRec&) { return b->caption(); };
  const auto formCaption = [this](const FormRec&) { return w->windowTitle(); };
  const auto hint = [b](const FormRec&) { return b->toolTip(); };
  const QString accented = QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e \u20AC5 \u2014 \u0160\u0152\u2122");
  const Typed cases[] = {
      {"Button1", "Caption", QStringLiteral("Next \u2192 \u4E2D\u6587"), false, "Next", caption, true},
      {"Button1", "Hint", QStringLiteral("\u4E2D"), true, "", hint, true},
      {"Form", "Caption", QStringLiteral("Sales \u2192 2024"), false, "Form1", formCaption, true},
      {"Button1", "Caption", accented, false, accented, caption, false},
      {"Button1", "Hint", accented, true, accented, hint, false},
  };
  for (const Typed& c : cases) check(c);

  dialogs->calls.clear();
  type("Caption", QStringLiteral("Go \u2192 \u4E2D\u6587 \u2192"));
  enter("Caption");
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_EQ(dialogs->messages()[0], QStringLiteral("'Go \u2192 \u4E2D\u6587 \u2192' is not a valid Caption: it takes a "
                                                   "text without characters outside Windows-1252 (\u2192, \u4E2D, \u6587), "
                                                   "which the form file would save as \"?\". Caption "
                                                   "stays ") + accented + QLatin1Char('.'));
}

// The socket's message goes into the program as code: the row takes a number, blanks
// around it at most, and refuses any other text whole.
TEST_F(TypedValuesTest, ASocketsMessageRowTakesANumberAndNothingElse) {
  create("WinSock", {300, 10});
  const auto message = [](const FormRec& r) { return r.WinSocks[1].WMessage; };
  const Typed cases[] = {
      {"WinSock1", "WMessage", "1024", false, "1024", message, false},
      {"WinSock1", "WMessage", "&H400", true, "&H400", message, false},
      {"WinSock1", "WMessage", "WM_USER", false, "&H400", message, true},
      {"WinSock1", "WMessage", "12abc", true, "&H400", message, true},
      {"WinSock1", "WMessage", "5 : Kill \"x\"", false, "&H400", message, true},
      {"WinSock1", "WMessage", " -7 ", false, " -7 ", message, false},
  };
  for (const Typed& c : cases) check(c);

  // A no-break space is no blank: the refusal quotes it as its code, where it would pass
  // for the plain number.
  dialogs->calls.clear();
  type("WMessage", QStringLiteral("5\u00A0"));
  enter("WMessage");
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].startsWith("'5<U+00A0>' is not a valid WMessage: it takes "))
      << dialogs->messages()[0].toStdString();
}
