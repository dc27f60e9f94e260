/*
 * Tests the menu and popup editor conversions in both directions. fillMenuStore and fillPopupEntry
 * turn editor lines into records; each line is a caption, four blanks, then the name in
 * parentheses, and a leading ... marks a sub-level. menuStoreLines and popupEntryLines list those
 * records back. The helpers flatten a MenuStore into strings, so each test compares whole record
 * sets at once. Each test then checks that listing the filled store gives back the non-blank input
 * lines.
 */
#include <gtest/gtest.h>

#include "project/menu_store.h"

namespace {
// Writes every item record, element 0 included, as Caption|Parent|ItemKey|Name, so an item that
// belongs to no title shows Parent 0.
QString itemsOf(const MenuStore& s) {
  QStringList out;
  for (const MenuItemRec& i : s.MenuItems)
    out << i.Caption + "|" + QString::number(i.Parent) + "|" + i.ItemKey + "|" + i.Name;
  return out.join(", ");
}
// Skips MenuTops element 0, so titles are listed from index 1 on, which is also the Parent number
// their items carry.
QString topsOf(const MenuStore& s) {
  QStringList out;
  for (int k = 1; k < s.MenuTops.size(); ++k)
    out << s.MenuTops[k].Caption + "|" + s.MenuTops[k].MenuKey + "|" + QString::number(s.MenuTops[k].LastItem) + "|" +
               s.MenuTops[k].Name;
  return out.join(", ");
}
}  // namespace

TEST(MenuStoreTest, EditorLinesFillTheStoreAndListBack) {
  MenuStore s;
  // A stale title is appended first; the expected result holds only the two new titles, so filling
  // replaces what the store held.
  s.MenuTops.append(MenuTopRec{"old", "Menu9", 3, "mnuOld"});
  const QStringList lines{"&File    (mnuFile)", "...&Open    (mnuOpen)", "...&Quit    (mnuQuit)",
                          "&Edit    (mnuEdit)", "...&Copy    (mnuCopy)", ""};
  fillMenuStore(s, lines);
  EXPECT_EQ(topsOf(s), "&File|Menu0|1|mnuFile, &Edit|Menu3|2|mnuEdit");
  EXPECT_EQ(itemsOf(s), "&Open|1|Item1|mnuOpen, &Quit|1|Item2|mnuQuit, &Copy|2|Item4|mnuCopy");
  // MenuCaptions keeps every line without its name, blank included, and is padded with empty
  // entries past the input: six lines give eight entries here.
  EXPECT_EQ(s.MenuCaptions, (QStringList{"&File", "...&Open", "...&Quit", "&Edit", "...&Copy", "", "", ""}));
  // Listing back gives the first five lines, with the trailing blank dropped.
  EXPECT_EQ(menuStoreLines(s), lines.mid(0, 5));
}

TEST(MenuStoreTest, OddLinesKeepCaptionsAndRecordsInStep) {
  struct Case {
    const char* what;
    QStringList lines;
    QString tops, items, listed;
  };
  const Case cases[] = {
      {"a gap between items leaves an empty caption entry and no record",
       {"F    (f)", "...a    (a)", "", "...b    (b)"}, "F|Menu0|1|f", "a|1|Item1|a, b|1|Item3|b",
       "F    (f)/...a    (a)/...b    (b)"},
      {"titles only keep the one empty item", {"F    (f)", "G    (g)"}, "F|Menu0|0|f, G|Menu1|0|g", "|0||",
       "F    (f)/G    (g)"},
      {"items above the first title belong to none and are not listed", {"...a    (a)", "F    (f)", "...b    (b)"},
       "F|Menu1|1|f", "a|0|Item0|a, b|1|Item2|b", "F    (f)/...b    (b)"},
      {"blanks after the level prefix are trimmed from the item", {"F    (f)", "...  a  b     (n)"}, "F|Menu0|0|f",
       "a  b|1|Item1|n", "F    (f)/...a  b    (n)"},
      {"a bare level prefix is an empty line", {"F    (f)", "...", "...a    (a)"}, "F|Menu0|0|f", "a|1|Item2|a",
       "F    (f)/...a    (a)"},
      {"a caption holding parentheses keeps its name", {"Open (all)    (mnuOpen)", "...x (y) z    (mnuX)"},
       "Open (all)|Menu0|0|mnuOpen", "x (y) z|1|Item1|mnuX", "Open (all)    (mnuOpen)/...x (y) z    (mnuX)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuStore s;
    fillMenuStore(s, c.lines);
    EXPECT_EQ(topsOf(s), c.tops);
    EXPECT_EQ(itemsOf(s), c.items);
    EXPECT_EQ(menuStoreLines(s).join("/"), c.listed);
    // Every item record has its caption entry, in the same order.
    int entries = 0;
    for (const QString& e : s.MenuCaptions) entries += e.startsWith("...") ? 1 : 0;
    // A store filled with titles only still holds one item record with an empty name, which has no
    // caption entry, so it counts as zero items.
    const bool noItems = s.MenuItems.size() == 1 && s.MenuItems[0].Name.isEmpty();
    EXPECT_EQ(entries, noItems ? 0 : s.MenuItems.size());
  }
}

TEST(PopupStoreTest, EditorLinesFillTheEntryAndListBack) {
  PopupMenuData e;
  // ItemsFlag starts at 1 so the test can see that filling with real items clears it to 0.
  e.ItemsFlag = 1;
  const QStringList lines{"&Copy    (Form1ppmCopy)", "&SubItems    (Form1ppmSubItems)", "...&SubItem1    (Form1SubItem1)", ""};
  fillPopupEntry(e, lines);
  EXPECT_EQ(e.ItemsFlag, 0);
  // Four elements: element 0, one per top-level line, and an empty one from the trailing blank.
  // The ... line goes into the preceding item's SubItems, counted from 1.
  ASSERT_EQ(e.Items.size(), 4);
  EXPECT_EQ(e.Items[1].Caption, "&Copy");
  EXPECT_EQ(e.Items[1].Name, "Form1ppmCopy");
  EXPECT_EQ(e.Items[1].SubItemCount, 0);
  EXPECT_EQ(e.Items[2].Name, "Form1ppmSubItems");
  EXPECT_EQ(e.Items[2].SubItemCount, 1);
  EXPECT_EQ(e.Items[2].SubItems[1].Caption, "&SubItem1");
  EXPECT_EQ(e.Items[2].SubItems[1].Name, "Form1SubItem1");
  EXPECT_TRUE(e.Items[3].Caption.isEmpty() && e.Items[3].Name.isEmpty());
  const QStringList listed = popupEntryLines(e);
  EXPECT_EQ(listed, lines.mid(0, 3));
  // Storing what was listed changes nothing.
  PopupMenuData again;
  // The blank is added again so the second fill gets input shaped like the first.
  fillPopupEntry(again, listed + QStringList{""});
  EXPECT_EQ(popupEntryLines(again), listed);
  EXPECT_EQ(again.Items[2].Caption, e.Items[2].Caption);
}

TEST(PopupStoreTest, OddListsFillTheEntryAsTheyShould) {
  PopupMenuData e;
  fillPopupEntry(e, {"old    (old)"});
  // Blank lines alone replace the earlier entry, leave no items and set ItemsFlag to 1; an empty
  // list keeps the flag at 1 as well.
  fillPopupEntry(e, {"", ""});
  EXPECT_EQ(e.ItemsFlag, 1);
  EXPECT_FALSE(e.hasItems());
  fillPopupEntry(e, {});
  EXPECT_EQ(e.ItemsFlag, 1);

  // Sub-items before the first item hang on element 0, which is never listed.
  fillPopupEntry(e, {"...lost    (lost)", "A    (a)", "...s1    (s1)", "...s2    (s2)"});
  EXPECT_EQ(e.Items[0].SubItemCount, 1);
  EXPECT_EQ(e.Items[1].SubItemCount, 2);
  EXPECT_EQ(popupEntryLines(e), (QStringList{"A    (a)", "...s1    (s1)", "...s2    (s2)"}));

  // A new fill replaces the items. Parentheses inside the caption stay in it, while the last
  // parenthesised group gives the name.
  fillPopupEntry(e, {"Open (all)    (ppmOpen)"});
  EXPECT_EQ(e.Items[1].Caption, "Open (all)");
  EXPECT_EQ(e.Items[1].Name, "ppmOpen");

  // Items that arrive without the editor (a form file) count, whatever the flag says.
  PopupMenuData read;
  read.ItemsFlag = 1;
  read.Items.append(PopupItemRec{{}, "ppmA", "A", 0});
  EXPECT_TRUE(read.hasItems());
}
