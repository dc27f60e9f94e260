#include "formfile/form_parse.h"
#include "formfile/form_reader.h"
#include "formfile/form_writer.h"
#include "menus_fixture.h"

namespace {
const QStringList kMenu{"A    (a)", "...b    (b)", "...c (x)    (c)", "D    (d)"};
}

// The commands on a list seeded from the store: the list opens as kMenu and an empty line.
TEST_F(MenusTest, ListCommandsMoveIndentAndDeleteLines) {
  struct Case {
    const char* what;
    int row;  // clicked before the command
    int command;
    QStringList lines;
    int selected;
    QStringList boxes;
  };
  using C = MenuListEditor::Command;
  const QString e;
  const Case cases[] = {
      {"Menu outdents an item", 1, C::MenuCmd, {"A    (a)", "b    (b)", "...c (x)    (c)", "D    (d)", e}, 1, {"b", "b"}},
      {"Menu leaves a title", 0, C::MenuCmd, kMenu + QStringList{e}, 0, {"A", "a"}},
      {"SubMenu indents the first line", 0, C::SubMenuCmd, {"...A    (a)", "...b    (b)", "...c (x)    (c)", "D    (d)", e}, 0, {"A", "a"}},
      {"SubMenu adds no second prefix", 1, C::SubMenuCmd, kMenu + QStringList{e}, 1, {"b", "b"}},
      {"SubMenu on the empty line", 4, C::SubMenuCmd, kMenu + QStringList{"..."}, 4, {"", ""}},
      {"Up on the first line", 0, C::UpCmd, kMenu + QStringList{e}, 0, {"A", "a"}},
      {"Up", 2, C::UpCmd, {"A    (a)", "...c (x)    (c)", "...b    (b)", "D    (d)", e}, 1, {"c (x)", "c"}},
      {"Down into the last place appends an empty line", 3, C::DownCmd, {"A    (a)", "...b    (b)", "...c (x)    (c)", e, "D    (d)", e}, 4, {"D", "d"}},
      {"Down on the last line", 4, C::DownCmd, kMenu + QStringList{e}, 4, {"", ""}},
      {"Del Item selects the next line", 1, C::DelItemCmd, {"A    (a)", "...c (x)    (c)", "D    (d)", e}, 1, {"c (x)", "c"}},
      {"Del Item on the last line selects none", 4, C::DelItemCmd, kMenu, -1, {"", ""}},
      {"Insert above a line", 1, C::InsertCmd, {"A    (a)", e, "...b    (b)", "...c (x)    (c)", "D    (d)", e}, 1, {"", ""}},
      {"Insert on the last line", 4, C::InsertCmd, kMenu + QStringList{e, e}, 4, {"", ""}},
      {"Del All keeps the boxes", 2, C::DelAllCmd, {}, -1, {"c (x)", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fillMenuStore(menuStore(1), kMenu);
    ArmarMenuForm(*w);
    MenuEditor* ed = openMenuEditor();
    ASSERT_NE(ed, nullptr);
    ASSERT_EQ(ed->lines(), kMenu + QStringList{e});
    clickLine(ed, c.row);
    click(ed, c.command);
    EXPECT_EQ(ed->lines(), c.lines);
    EXPECT_EQ(ed->selectedLine(), c.selected);
    EXPECT_EQ(boxes(ed), c.boxes);
    unloadMenuEditor();
  }
}

TEST_F(MenusTest, EnterStoresTheBoxesIntoTheLineAndMovesOn) {
  MenuEditor* ed = openMenuEditor();
  ASSERT_EQ(ed->lines(), (QStringList{"", ""}));
  EXPECT_EQ(ed->selectedLine(), 0);
  type(ed, "&File", "mnuFile");
  EXPECT_EQ(ed->lines(), (QStringList{"&File    (mnuFile)", ""}));
  EXPECT_EQ(ed->selectedLine(), 1);
  // The empty line indented, then typed; the line below a second-level one follows it.
  click(ed, MenuListEditor::SubMenuCmd);
  type(ed, "&Open", "mnuOpen");
  type(ed, "&Quit", "mnuQuit");
  EXPECT_EQ(ed->lines(), (QStringList{"&File    (mnuFile)", "...&Open    (mnuOpen)", "...&Quit    (mnuQuit)", ""}));
  EXPECT_EQ(ed->selectedLine(), 3);
  EXPECT_EQ(boxes(ed), (QStringList{"", ""}));
  // Enter never pressed a button: the editor is still open and nothing was stored.
  EXPECT_TRUE(ed->isVisible());
  EXPECT_FALSE(menuStore(1).hasMenus());

  // An inner line keeps its level and hands the boxes to the next line.
  clickLine(ed, 1);
  EXPECT_EQ(boxes(ed), (QStringList{"&Open", "mnuOpen"}));
  type(ed, "Open (all)", "mnuAll");
  EXPECT_EQ(ed->lines()[1], "...Open (all)    (mnuAll)");
  EXPECT_EQ(ed->selectedLine(), 2);
  EXPECT_EQ(boxes(ed), (QStringList{"&Quit", "mnuQuit"}));
  clickLine(ed, 1);
  EXPECT_EQ(boxes(ed), (QStringList{"Open (all)", "mnuAll"}));

  // Add is Enter in the caption box, which keeps the focus.
  clickLine(ed, 3);
  ed->Texto(0)->setText("&Edit");
  ed->Texto(1)->setText("mnuEdit");
  click(ed, MenuListEditor::AddCmd);
  EXPECT_EQ(ed->lines()[3], "...&Edit    (mnuEdit)");
  EXPECT_EQ(QApplication::focusWidget(), ed->Texto(0));
}

TEST_F(MenusTest, WithNoLineSelectedEnterOnlyStartsANewList) {
  MenuEditor* ed = openMenuEditor();
  type(ed, "A", "a");
  clickLine(ed, 1);
  click(ed, MenuListEditor::DelItemCmd);
  ASSERT_EQ(ed->selectedLine(), -1);
  click(ed, MenuListEditor::DelItemCmd);
  for (int command : {MenuListEditor::MenuCmd, MenuListEditor::SubMenuCmd, MenuListEditor::UpCmd,
                      MenuListEditor::DownCmd, MenuListEditor::InsertCmd})
    click(ed, command);
  EXPECT_EQ(ed->lines(), (QStringList{"A    (a)"}));

  click(ed, MenuListEditor::DelAllCmd);
  type(ed, "B", "b");
  EXPECT_EQ(ed->lines(), (QStringList{""}));
  EXPECT_EQ(ed->selectedLine(), 0);
  EXPECT_EQ(boxes(ed), (QStringList{"", ""}));
  type(ed, "B", "b");
  EXPECT_EQ(ed->lines(), (QStringList{"B    (b)", ""}));
}

// Outdent acts on the line being typed: a fresh line below a second-level one stays
// first-level once outdented, whether the boxes are filled before or after.
TEST_F(MenusTest, OutdentActsOnTheLineBeingTypedStoredOrNot) {
  for (bool typedFirst : {false, true}) {
    SCOPED_TRACE(typedFirst ? "typed, outdented, stored" : "outdented, typed, stored");
    MenuEditor* ed = openMenuEditor();
    type(ed, "&File", "mnuFile");
    click(ed, MenuListEditor::SubMenuCmd);
    type(ed, "&Open", "mnuOpen");
    ASSERT_EQ(ed->selectedLine(), 2);
    if (typedFirst) {
      QTest::keyClicks(ed->Texto(0), "&Edit");
      QTest::keyClicks(ed->Texto(1), "mnuEdit");
      click(ed, MenuListEditor::MenuCmd);
      EXPECT_EQ(boxes(ed), (QStringList{"&Edit", "mnuEdit"})) << "the typed boxes stay";
      QTest::keyClick(ed->Texto(1), Qt::Key_Return);
    } else {
      click(ed, MenuListEditor::MenuCmd);
      type(ed, "&Edit", "mnuEdit");
    }
    EXPECT_EQ(ed->lines(), (QStringList{"&File    (mnuFile)", "...&Open    (mnuOpen)", "&Edit    (mnuEdit)", ""}));
    // The next fresh line follows the first-level line above it; indent still indents it.
    click(ed, MenuListEditor::SubMenuCmd);
    type(ed, "&Cut", "mnuCut");
    EXPECT_EQ(ed->lines()[3], "...&Cut    (mnuCut)");
    unloadMenuEditor();
  }
}

// Tab goes from the caption box to the name box, then to Add.
TEST_F(MenusTest, TabGoesFromTheCaptionBoxToTheNameBox) {
  create("PopUpMenu", {10, 10});
  for (bool popup : {false, true}) {
    MenuListEditor* ed = popup ? static_cast<MenuListEditor*>(openPopupEditor()) : openMenuEditor();
    ASSERT_NE(ed, nullptr);
    ed->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ed));
    ed->Texto(0)->setFocus();
    QTest::keyClick(ed->Texto(0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ed->Texto(1));
    QTest::keyClick(ed->Texto(1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ed->Command1(MenuListEditor::AddCmd));
    if (popup) unloadPopupMenuEditor();
    else unloadMenuEditor();
  }
}

// A caption that begins with "..." would be taken for the list's level mark, and lose its
// dots; a caption the form file would cut short would not come back from the file. Both
// editors refuse both where they are typed, at either level, and the line keeps what it
// had. What the form file cuts depends on where it keeps the caption: a menu title under
// String, item captions in an item list under Items.
TEST_F(MenusTest, CaptionsTheListOrTheFormFileWouldChangeAreRefused) {
  create("PopUpMenu", {10, 60});
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "popup-menu editor" : "menu editor");
    MenuListEditor* ed = popup ? static_cast<MenuListEditor*>(openPopupEditor()) : openMenuEditor();
    ASSERT_NE(ed, nullptr);
    const auto refused = [&](const QString& caption, const char* message) {
      dialogs->calls.clear();
      const QStringList before = ed->lines();
      type(ed, caption, "mnuOpen");
      ASSERT_EQ(dialogs->messages().size(), 1) << caption.toStdString();
      EXPECT_TRUE(dialogs->messages()[0].startsWith(QString::fromUtf8(message))) << dialogs->messages()[0].toStdString();
      EXPECT_EQ(ed->lines(), before);
      EXPECT_EQ(QApplication::focusWidget(), ed->Texto(0));
    };
    type(ed, "&File", "mnuFile");
    refused("...Open", "A caption cannot begin with \"...\": the list marks a second-level line with it, so \"...Open\"");
    click(ed, MenuListEditor::SubMenuCmd);
    refused("...Open", "A caption cannot begin with \"...\"");
    refused("a >Items b", "The caption \"a >Items b\" cannot be kept as typed: it holds \">Items\" followed by a blank");
    dialogs->calls.clear();
    type(ed, "a >String b", "mnuOpen");
    EXPECT_EQ(dialogs->messages(), QStringList{});
    EXPECT_EQ(ed->lines(), (QStringList{"&File    (mnuFile)", "...a >String b    (mnuOpen)", ""}));

    click(ed, MenuListEditor::MenuCmd);
    dialogs->calls.clear();
    type(ed, "b >String c", "mnuEdit");
    if (popup) {
      EXPECT_EQ(dialogs->messages(), QStringList{});
      EXPECT_EQ(ed->lines()[2], "b >String c    (mnuEdit)");
    } else {
      ASSERT_EQ(dialogs->messages().size(), 1);
      EXPECT_TRUE(dialogs->messages()[0].startsWith("The caption \"b >String c\" cannot be kept as typed: it holds "
                                                    "\">String\" followed by a blank"));
      EXPECT_EQ(ed->lines()[2], "");
    }
    unloadMenuEditor();
    unloadPopupMenuEditor();
  }
}

// A caption with characters Windows-1252 lacks is refused where it is typed, at either
// level and in either editor, with the characters named; the code page's own are taken.
TEST_F(MenusTest, CaptionsWithCharactersTheCodePageLacksAreRefused) {
  create("PopUpMenu", {10, 60});
  const QString lacking = QStringLiteral("\u00D6ffnen \u2192 \u65B0");
  const QString refusal = QStringLiteral("The caption \"") + lacking +
                          QStringLiteral("\" cannot be kept as typed: it holds characters outside Windows-1252 "
                                         "(\u2192, \u65B0), which the form file would save as \"?\".");
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "popup-menu editor" : "menu editor");
    MenuListEditor* ed = popup ? static_cast<MenuListEditor*>(openPopupEditor()) : openMenuEditor();
    ASSERT_NE(ed, nullptr);
    for (const bool sub : {false, true}) {
      if (sub) click(ed, MenuListEditor::SubMenuCmd);
      const QStringList before = ed->lines();
      dialogs->calls.clear();
      type(ed, lacking, sub ? "mnuOpen" : "mnuFile");
      EXPECT_EQ(dialogs->messages(), QStringList{refusal});
      EXPECT_EQ(ed->lines(), before);
      dialogs->calls.clear();
      type(ed, QStringLiteral("\u00D6ffnen \u20AC"), sub ? "mnuOpen" : "mnuFile");
      EXPECT_EQ(dialogs->messages(), QStringList{});
    }
    EXPECT_EQ(ed->lines(), (QStringList{QStringLiteral("\u00D6ffnen \u20AC    (mnuFile)"),
                                        QStringLiteral("...\u00D6ffnen \u20AC    (mnuOpen)"), ""}));
    unloadMenuEditor();
    unloadPopupMenuEditor();
  }
}

// Files the editors wrote before captions with dots of their own were refused hold titles,
// items and sub-items whose caption begins with "...". The reader puts a blank before the
// dots at either level, so both editors' Ok take the list as read, unchanged, and so does
// Enter on a line shown in the boxes; the next save keeps each item where it was. Before,
// items and sub-items came with their dots bare and Ok refused the list until each
// caption was typed again.
TEST_F(MenusTest, OkTakesTheUnchangedListOfAFileWhoseCaptionsBeginWithDots) {
  QString text = QStringLiteral(
      "[Form](0) {Dotted}\r\n"
      "[PopUpMenu]  (1) {P1}  Items<...a{C}1{C}ppmA{C}...s{E}ppmS{C2}{C}b{C}0{C}ppmB{C}{C}>Items\r\n"
      "[MenuItem]   (0)  {mnuOpen}  Click<>Click\r\n"
      "[Menu]  (1) {mnuFile} String<...File>String   Items<{C}#{C}1{E}#{C}{C}*{C}...Open{C}*{C}>Items\r\n");
  text.replace("{C2}", QChar(0x008F)).replace("{C}", QChar(0x008D)).replace("{E}", QChar(0x017D));
  const formfile::FormReadResult read = formfile::readFormText(text, file(QStringLiteral("Dotted.ftq")));
  ASSERT_EQ(read.formNumber, 2);
  DesignWindow* dotted = project().FormUsers[2];
  dotted->show();
  project().FormActivo = dotted;
  const QStringList menuLines{" ...File    (mnuFile)", "... ...Open    (mnuOpen)", ""};
  const QStringList popupLines{" ...a    (ppmA)", "... ...s    (ppmS)", "b    (ppmB)", ""};
  for (const bool popup : {false, true}) {
    SCOPED_TRACE(popup ? "popup-menu editor" : "menu editor");
    // The popup selected: the menu edit before it selects the form.
    dotted->IndexObjet = 1;
    MenuListEditor* ed = popup ? static_cast<MenuListEditor*>(openPopupEditor()) : openMenuEditor();
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->lines(), popup ? popupLines : menuLines);
    for (int row : {0, 1}) {
      clickLine(ed, row);
      QTest::keyClick(ed->Texto(1), Qt::Key_Return);
    }
    EXPECT_EQ(ed->lines(), popup ? popupLines : menuLines);
    click(ed, MenuListEditor::OkCmd);
    EXPECT_EQ(dialogs->messages(), QStringList{});
    EXPECT_EQ(popup ? popupMenuEditor() : static_cast<MenuListEditor*>(menuEditor()), nullptr);
  }
  const MenuStore& m = menuStore(2);
  ASSERT_EQ(m.MenuItems.size(), 1);
  EXPECT_EQ(m.MenuItems[0].Caption, " ...Open");
  EXPECT_EQ(m.MenuItems[0].Parent, 1);
  EXPECT_EQ(popupStore(2, 1).Items.value(1).SubItems.value(1).Caption, " ...s");

  const auto saved = formfile::composeForm(2, formfile::Mode::FormFile);
  ASSERT_TRUE(saved);
  const formfile::FormDescription again = formfile::parseFormText(saved->text);
  EXPECT_TRUE(again.notes.isEmpty());
  MenuStore reread;
  fillMenuStore(reread, again.menus.editorLines());
  ASSERT_EQ(reread.MenuItems.size(), 1);
  EXPECT_EQ(reread.MenuItems[0].Caption, " ...Open");
  EXPECT_EQ(reread.MenuItems[0].Parent, 1);
}

// A caption is checked for the level it is typed at; the arrows then move its line to the
// other level, where the form file keeps it otherwise (a menu title under String, its
// items in a list under Items; a popup's sub-items after their own marks). Ok checks each
// line at the level it stands at, selects the first it refuses and stores nothing.
TEST_F(MenusTest, OkRefusesACaptionItsLineWasMovedToALevelThatCannotKeepIt) {
  create("PopUpMenu", {10, 60});
  struct Case {
    bool popup;
    const char* caption;
    bool typedAsSub;  // the level it is typed at; the arrow moves it to the other
    const char* holds;
  };
  const Case cases[] = {
      {false, "a >String b", true, "\">String\" followed by a blank"},
      {false, "a >Items b", false, "\">Items\" followed by a blank"},
      {true, "\xc5\xbd" "ena", false, "the character \"\xc5\xbd\""},
  };
  for (const Case& c : cases) {
    const QString caption = QString::fromUtf8(c.caption);
    SCOPED_TRACE(caption.toStdString());
    MenuListEditor* ed = c.popup ? static_cast<MenuListEditor*>(openPopupEditor()) : openMenuEditor();
    ASSERT_NE(ed, nullptr);
    type(ed, "&File", "mnuFile");
    if (c.typedAsSub) click(ed, MenuListEditor::SubMenuCmd);
    dialogs->calls.clear();
    type(ed, caption, "mnuOpen");
    ASSERT_EQ(dialogs->messages(), QStringList{});
    clickLine(ed, 1);
    click(ed, c.typedAsSub ? MenuListEditor::MenuCmd : MenuListEditor::SubMenuCmd);
    ASSERT_EQ(menuline::split(ed->lines()[1]).sub, !c.typedAsSub);

    click(ed, MenuListEditor::OkCmd);
    ASSERT_EQ(dialogs->messages().size(), 1);
    EXPECT_TRUE(dialogs->messages()[0].startsWith("The caption \"" + caption + "\" cannot be kept as typed: it holds " +
                                                  QString::fromUtf8(c.holds)))
        << dialogs->messages()[0].toStdString();
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(ed->ListMenu()->currentRow(), 1);
    EXPECT_FALSE(menuStore(1).hasMenus());
    EXPECT_FALSE(popupStore(1, 1).hasItems());
    unloadMenuEditor();
    unloadPopupMenuEditor();
  }
}
