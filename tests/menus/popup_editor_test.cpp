/*
 * Tests the popup menu editor end to end through the MenusTest fixture. Each test creates a
 * PopUpMenu control on the design window and opens the editor on it. It then types captions and
 * names and clicks the editor's buttons, and reads back what Ok stored in the popup's entry
 * through popupStore(form, index), flattened by itemsOf. The tests cover listing and storing items
 * and sub items, the Subroutines button, which form and control an entry belongs to, an editor
 * left open while the menu editor rebuilds the controls, and the refusal of an item above the
 * first title.
 */
#include "designer/design_array.h"
#include "menus_fixture.h"

namespace {
// Flattens an entry to one "Caption=Name" string per item, with its sub items in brackets; an item
// with one sub item gives "&More=ppmMore [&Deep (1)=ppmDeep]".
QStringList itemsOf(const PopupMenuData& e) {
  QStringList out;
  // Starts at 1, so Items[0] is never listed; the trailing "=" in the expectations is the last
  // item, which is blank.
  for (int i = 1; i < e.Items.size(); ++i) {
    QStringList subs;
    // j runs from 1 through SubItemCount inclusive, so SubItems[0] is skipped and only the counted
    // sub items are read, whatever the array's size.
    for (int j = 1; j <= e.Items[i].SubItemCount; ++j) subs << e.Items[i].SubItems[j].Caption + "=" + e.Items[i].SubItems[j].Name;
    out << e.Items[i].Caption + "=" + e.Items[i].Name + (subs.isEmpty() ? "" : " [" + subs.join(" ") + "]");
  }
  return out;
}
}  // namespace

TEST_F(MenusTest, APopupMenusItemsAreEditedAndStoredInItsEntry) {
  create("PopUpMenu", {10, 10});
  PopupMenuEditor* ed = openPopupEditor();
  EXPECT_EQ(ed->windowTitle(), "PopUpMenu Edit");
  // A popup with no items lists two blank lines, selects the first and leaves both boxes empty.
  EXPECT_EQ(ed->lines(), (QStringList{"", ""}));
  EXPECT_EQ(ed->selectedLine(), 0);
  EXPECT_EQ(boxes(ed), (QStringList{"", ""}));
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(popupMenuEditor(), nullptr);
  // Ok on an untouched editor leaves ItemsFlag at 1 and no items; once items are stored the flag
  // is 0.
  EXPECT_EQ(popupStore(1, 1).ItemsFlag, 1);
  EXPECT_FALSE(popupStore(1, 1).hasItems());

  ed = openPopupEditor();
  type(ed, "&Copy", "ppmCopy");
  type(ed, "&More", "ppmMore");
  // SubMenuCmd on the new line makes what is typed next a sub item of "&More", so it is stored
  // inside that item rather than as an item of its own.
  click(ed, MenuListEditor::SubMenuCmd);
  type(ed, "&Deep (1)", "ppmDeep");
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(itemsOf(popupStore(1, 1)), (QStringList{"&Copy=ppmCopy", "&More=ppmMore [&Deep (1)=ppmDeep]", "="}));
  EXPECT_EQ(popupStore(1, 1).ItemsFlag, 0);
  EXPECT_TRUE(project().Modified);

  // Listed again as stored, and stored again unchanged.
  ed = openPopupEditor();
  // Each line reads "caption    (name)" and sub items carry a "..." prefix; the first line is
  // selected, so its caption and name fill the boxes.
  EXPECT_EQ(ed->lines(), (QStringList{"&Copy    (ppmCopy)", "&More    (ppmMore)", "...&Deep (1)    (ppmDeep)", ""}));
  EXPECT_EQ(boxes(ed), (QStringList{"&Copy", "ppmCopy"}));
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(itemsOf(popupStore(1, 1)), (QStringList{"&Copy=ppmCopy", "&More=ppmMore [&Deep (1)=ppmDeep]", "="}));

  // Example replaces the blank lines and keeps the others before it.
  ed = openPopupEditor();
  clickLine(ed, 1);
  click(ed, MenuListEditor::DelItemCmd);
  click(ed, MenuListEditor::DelItemCmd);
  click(ed, MenuListEditor::ExampleCmd);
  // 11 lines: the kept "&Copy", then the example's Copy, Cut, Paste, a separator, Select All, a
  // separator, SubItems with its two sub items, and the blank last line.
  EXPECT_EQ(ed->lines().size(), 11);
  click(ed, MenuListEditor::OkCmd);
  // The example's names carry the form's name, Form1, so its "&Copy" (Form1ppmCopy) does not clash
  // with the kept ppmCopy; separators are stored with the caption "-".
  EXPECT_EQ(itemsOf(popupStore(1, 1)),
            (QStringList{"&Copy=ppmCopy", "&Copy=Form1ppmCopy", "&Cut=Form1ppmCut", "&Paste=Form1ppmPaste",
                         "-=Form1ppmsep1", "&Select All=Form1ppmSelectAll", "-=Form1ppmsep2",
                         "&SubItems=Form1ppmSubItems [&SubItem1=Form1SubItem1 &SubItem2=Form1SubItem2]", "="}));
}

TEST_F(MenusTest, SubroutinesOpensTheCodeOfTheNamedItem) {
  create("PopUpMenu", {10, 10});
  QStringList opened;
  // The hook records the pending event each time the code would be shown, so the test sees which
  // procedure was asked for without any code window opening.
  designHooks().showCode = [&] { opened << project().PendingEvent; };
  PopupMenuEditor* ed = openPopupEditor();
  // Without a name the code would be kept nowhere: the button says so and opens nothing.
  QTest::mousePress(ed->btns(0), Qt::RightButton);
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].contains("Name box"));
  QTest::keyClicks(ed->Texto(1), "ppmCopy");
  QTest::mousePress(ed->btns(0), Qt::RightButton);
  QTest::mouseClick(ed->btns(0), Qt::LeftButton);
  // Each opening asks for "form.name" of the item in the Name box, and the editor stays open and
  // visible afterwards.
  EXPECT_EQ(opened, (QStringList{"Form1.ppmCopy", "Form1.ppmCopy"}));
  EXPECT_EQ(popupMenuEditor(), ed);
  EXPECT_TRUE(ed->isVisible());

  // Cancel after editing leaves the entry; the design window has the focus.
  type(ed, "&Copy", "ppmCopy");
  click(ed, MenuListEditor::CancelCmd);
  EXPECT_EQ(popupMenuEditor(), nullptr);
  EXPECT_FALSE(popupStore(1, 1).hasItems());
  // w is the fixture's design window; it gets the focus back once the editor closes.
  EXPECT_EQ(w->focusWidget(), w);
}

TEST_F(MenusTest, PopupEntriesBelongToTheirFormAndControl) {
  create("PopUpMenu", {10, 10});
  PopupMenuEditor* ed = openPopupEditor();
  type(ed, "One", "ppmOne");
  DesignWindow* second = addForm();
  // Swapping w makes create place the PopUpMenu on the second form; swapping back leaves w on form
  // 1 while its editor stays open.
  second->m_bDesignMode = true;
  std::swap(w, second);
  create("PopUpMenu", {10, 10});
  std::swap(w, second);
  click(ed, MenuListEditor::OkCmd);
  // Ok stores into the form the editor was opened on, even though a second form with its own popup
  // was added meanwhile.
  EXPECT_EQ(itemsOf(popupStore(1, 1)), (QStringList{"One=ppmOne", "="}));
  EXPECT_FALSE(popupStore(2, 1).hasItems());
  // FormActivo chooses which form the next editor opens on.
  project().FormActivo = second;
  ed = openPopupEditor();
  EXPECT_EQ(ed->lines(), (QStringList{"", ""}));
  type(ed, "Two", "ppmTwo");
  click(ed, MenuListEditor::OkCmd);
  EXPECT_EQ(itemsOf(popupStore(2, 1)), (QStringList{"Two=ppmTwo", "="}));
  EXPECT_EQ(itemsOf(popupStore(1, 1)), (QStringList{"One=ppmOne", "="}));

  // A popup deleted while its editor is open, and another made at its index: Ok stores nothing.
  ed = openPopupEditor();
  type(ed, "Three", "ppmThree");
  // Unloading popup 1 of form 2 and creating a new one puts another control at the same index; Ok
  // then stores nothing into the new popup's entry.
  second->designArray(ControlKind::PopUpMenu).unload(1);
  std::swap(w, second);
  create("PopUpMenu", {10, 10});
  std::swap(w, second);
  click(ed, MenuListEditor::OkCmd);
  EXPECT_FALSE(popupStore(2, 1).hasItems());

  // Items that came from a form file are listed, whatever an earlier Ok left in the flag.
  popupStore(2, 1).ItemsFlag = 1;
  popupStore(2, 1).Items.append(PopupItemRec{{}, "ppmRead", "Read", 0});
  ed = openPopupEditor();
  EXPECT_EQ(ed->lines(), (QStringList{"Read    (ppmRead)", ""}));
}

TEST_F(MenusTest, APopupEditorOpenDuringAMenuEditStoresIntoTheSamePopup) {
  create("PopUpMenu", {10, 10});
  create("Button", {60, 10});
  w->NameObjet = QStringLiteral("PopupMenu1");
  w->IndexObjet = 1;
  PopupMenuEditor* popupEd = openPopupEditor();
  type(popupEd, "&Copy", "ppmCopy");

  // The floating toolbox's menu editor, modeless beside it: Ok rebuilds the controls.
  const QPointer<DesignControl> before = w->control(ControlKind::PopUpMenu, 1);
  MenuEditor* menuEd = openMenuEditor();
  type(menuEd, "&File", "mnuFile");
  click(menuEd, MenuListEditor::OkCmd);
  ASSERT_TRUE(before.isNull()) << "rebuilt";

  // The popup editor opened before the rebuild still stores into popup 1 of form 1.
  click(popupEd, MenuListEditor::OkCmd);
  EXPECT_EQ(itemsOf(popupStore(1, 1)), (QStringList{"&Copy=ppmCopy", "="}));
}

// An item above the first title has no title to hold it: Ok refuses the list, naming the
// line, and stores nothing until the line has a title above it.
TEST_F(MenusTest, AnItemAboveTheFirstTitleIsRefusedOnOk) {
  create("PopUpMenu", {10, 10});
  // The same steps run against both editors; SCOPED_TRACE names the editor in any failure.
  for (bool popup : {true, false}) {
    SCOPED_TRACE(popup ? "popup editor" : "menu editor");
    dialogs->calls.clear();
    const QString p = popup ? "ppm" : "mnu";
    // Both editors are driven through the MenuListEditor base, so one set of calls serves either.
    MenuListEditor* ed = popup ? static_cast<MenuListEditor*>(openPopupEditor()) : openMenuEditor();
    type(ed, "&File", p + "File");
    type(ed, "&New", p + "New");
    clickLine(ed, 1);
    click(ed, MenuListEditor::SubMenuCmd);
    click(ed, MenuListEditor::UpCmd);
    ASSERT_EQ(ed->lines().mid(0, 2), (QStringList{"...&New    (" + p + "New)", "&File    (" + p + "File)"}));
    click(ed, MenuListEditor::OkCmd);
    ASSERT_EQ(dialogs->messages().size(), 1);
    // The message numbers lines from 1 and quotes the line as it is listed.
    EXPECT_TRUE(dialogs->messages()[0].startsWith("Line 1, \"...&New    (" + p + "New)\", stands above the first title"))
        << dialogs->messages()[0].toStdString();
    // After the refusal the editor stays open with the offending line, 0, selected, and nothing is
    // stored: the popup has no items and the menu store has at most one MenuTops entry.
    EXPECT_EQ(popup ? static_cast<MenuListEditor*>(popupMenuEditor()) : menuEditor(), ed);
    EXPECT_EQ(ed->selectedLine(), 0);
    EXPECT_FALSE(popup ? popupStore(1, 1).hasItems() : menuStore(1).MenuTops.size() > 1);

    // DownCmd puts "...&New" back under "&File"; Ok then adds no message, so the count stays at 1,
    // and the editor closes.
    click(ed, MenuListEditor::DownCmd);
    click(ed, MenuListEditor::OkCmd);
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(popup ? static_cast<MenuListEditor*>(popupMenuEditor()) : menuEditor(), nullptr);
  }
  // The menu editor's Ok went to form 1's menu store and the popup editor's to popup 1; each holds
  // the title and its indented item.
  EXPECT_EQ(menuStoreLines(menuStore(1)), (QStringList{"&File    (mnuFile)", "...&New    (mnuNew)"}));
  EXPECT_EQ(popupEntryLines(popupStore(1, 1)), (QStringList{"&File    (ppmFile)", "...&New    (ppmNew)"}));
}
