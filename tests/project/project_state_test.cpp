/*
 * Exercises the project's shared state and its helpers. It covers the case-insensitive CiStringMap
 * and CiNameSet used for keys such as Form1.Button1.OnClick, and the per-kind naming from
 * control_kinds. It also covers the global project record reached through project():
 * setProjectPath, FormRec lists, event-code lookup and the per-form popup and menu stores. For
 * CiStringMap, the insertion order of keys() is checked along with the contents.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "project/control_kinds.h"
#include "support/test_env.h"
#include "project/project_state.h"

using ProjectStateTest = ProgramFolderTest;

// add refuses a key that differs only in case and keeps the first value and spelling, while set
// and remove match any case. removeWithPrefix matches case-insensitively but as a literal prefix,
// so form1.BUTTON1. leaves Form1.Button10.OnClick.
TEST(CiStringMap, KeysIgnoreCaseAndTheFirstValueStays) {
  CiStringMap m;
  EXPECT_TRUE(m.add("Form1.Popupmnu1.OnPopUp", "a"));
  EXPECT_FALSE(m.add("Form1.PopUpMnu1.OnPopUp", "b"));
  EXPECT_EQ(m.value("FORM1.POPUPMNU1.ONPOPUP"), "a");
  EXPECT_EQ(m.keys(), QStringList{"Form1.Popupmnu1.OnPopUp"});
  m.set("form1.popupmnu1.onpopup", "c");
  EXPECT_EQ(m.value("Form1.PopUpMnu1.OnPopUp"), "c");
  EXPECT_TRUE(m.remove("FORM1.popupmnu1.OnPopUp"));
  EXPECT_FALSE(m.get("Form1.PopUpMnu1.OnPopUp").has_value());
  m.add("Form1.Button1.OnClick", "a");
  m.add("Form1.Button10.OnClick", "b");
  m.add("Form2.Button1.OnClick", "c");
  m.removeWithPrefix("form1.BUTTON1.");
  EXPECT_EQ(m.keys(), (QStringList{"Form1.Button10.OnClick", "Form2.Button1.OnClick"}));
}

// foldCase must agree with QString::toCaseFolded, including accented letters, dotted capital I,
// sigma, digraphs and fullwidth forms; CiNameSet finds a name whatever its case.
TEST(CiStringMap, FoldingIsTheLibrarysCaseFolding) {
  for (const QString& s : {QString("Form1.Button1.OnClick"), QString("a@Z[`{~_09"), QString(""), QString("Form1.ÄRGER1"),
                           QString("İSTANBUL"), QString("ΣΑΣ"), QString("ǄǅǆDŽ"), QString("Ａｂ")})
    EXPECT_EQ(foldCase(s), s.toCaseFolded()) << s.toStdString();
  CiNameSet names;
  names.add("Form1.Ärger");
  EXPECT_TRUE(names.contains("FORM1.ÄRGER"));
}

TEST(CiStringMap, RemovingAPrefixTakesExactlyTheKeysThatBeginWithIt) {
  const QStringList keys{"Form1.Button1.OnClick", "Form1.Button10.OnClick", "Form1.Button1.OnKeyUp",
                         "Form10.Button1.OnClick", "Form1.OnClick", "Form2.Button1.OnClick"};
  // A prefix without the trailing dot, form1, also takes the Form10 keys and Form1.OnClick. An
  // unmatched prefix leaves all six keys, and the empty prefix removes every key; the remaining
  // keys keep their insertion order.
  const struct {
    const char* prefix;
    QStringList left;
  } cases[] = {
      {"form1.button1.", {"Form1.Button10.OnClick", "Form10.Button1.OnClick", "Form1.OnClick", "Form2.Button1.OnClick"}},
      {"FORM1.BUTTON10.",
       {"Form1.Button1.OnClick", "Form1.Button1.OnKeyUp", "Form10.Button1.OnClick", "Form1.OnClick", "Form2.Button1.OnClick"}},
      {"Form1.", {"Form10.Button1.OnClick", "Form2.Button1.OnClick"}},
      {"form1", {"Form2.Button1.OnClick"}},
      {"Form3.", keys},
      {"", {}},
  };
  for (const auto& c : cases) {
    CiStringMap m;
    for (const QString& k : keys) m.add(k, k);
    m.removeWithPrefix(c.prefix);
    EXPECT_EQ(m.keys(), c.left) << c.prefix;
    // size() must agree with keys() after each removal.
    EXPECT_EQ(m.size(), c.left.size()) << c.prefix;
  }

  // Keys added, removed and cleared after a removal are found by the next one.
  CiStringMap m;
  for (const QString& k : keys) m.add(k, k);
  m.removeWithPrefix("Form1.Button1.");
  // The re-added key keeps its new spelling and goes to the end of keys(), as the expected list
  // shows.
  m.add("FORM1.BUTTON1.OnClick", "again");
  m.remove("form1.button10.onclick");
  m.add("Form1.Button10.OnChange", "new");
  m.removeWithPrefix("Form1.Button10.");
  EXPECT_EQ(m.keys(), (QStringList{"Form10.Button1.OnClick", "Form1.OnClick", "Form2.Button1.OnClick",
                                   "FORM1.BUTTON1.OnClick"}));
  m.removeWithPrefix("form1.button1.");
  EXPECT_FALSE(m.contains("Form1.Button1.OnClick"));
  m.clear();
  m.add("Form1.Button1.OnClick", "");
  // After clear, a prefix removal still finds a key whose value is empty.
  m.removeWithPrefix("Form1.Button1.");
  EXPECT_TRUE(m.isEmpty());
}

// Empty entries added together are seen as if each had been added alone, through every
// change: the same map filled one key at a time is the reference.
TEST(CiStringMap, EmptyEntriesAddedTogetherReadAsSingleOnes) {
  const QStringList events{".OnClick", ".OnKeyUp", ".OnChange"};
  const QStringList formEvents{".OnShow", ".OnClick"};
  using Step = std::function<void(CiStringMap&, bool together)>;
  // Builds a step that adds the empty entries either through addEmpty or through one add per
  // suffix, the latter being the reference.
  const auto addEmpty = [](const QString& stem, const QStringList& suffixes) -> Step {
    return [=](CiStringMap& m, bool together) {
      if (together) m.addEmpty(stem, suffixes);
      else
        for (const QString& s : suffixes) m.add(stem + s, QString());
    };
  };
  // Wraps steps that do the same thing to both maps; the bool is ignored.
  const auto call = [](std::function<void(CiStringMap&)> f) -> Step { return [=](CiStringMap& m, bool) { f(m); }; };
  // The steps mix batch adds with sets, removals, and re-adds of stems that are partly present.
  // They also cover non-ASCII stems, suffixes without a dot, prefix removals and clear. An add of
  // an existing key in another case must fail in both maps.
  const std::vector<Step> steps = {
      addEmpty("Form1", formEvents),
      addEmpty("Form1.Button1", events),
      call([](CiStringMap& m) { m.set("FORM1.button1.onkeyup", "Beep"); }),
      call([](CiStringMap& m) { m.set("Form1.Button1.OnClick", ""); }),
      call([](CiStringMap& m) { EXPECT_FALSE(m.add("form1.BUTTON1.OnChange", "x")); }),
      addEmpty("Form1.Button10", events),
      call([](CiStringMap& m) { m.set("Form1.Button10.OnChange", "changed"); }),
      call([](CiStringMap& m) { EXPECT_TRUE(m.remove("Form1.Button10.OnClick")); }),
      call([](CiStringMap& m) { EXPECT_TRUE(m.add("Form1.Button10.OnClick", "")); }),
      addEmpty("Form1.Button10", events),  // again: only what is missing, after the rest
      call([](CiStringMap& m) { m.removeWithPrefix("form1.button1."); }),
      addEmpty("Form1.Button1", events),
      addEmpty("Form1.Ärger1", events),
      call([](CiStringMap& m) { m.set("FORM1.ÄRGER1.ONCLICK", "ä"); }),
      addEmpty("Form2", formEvents),
      addEmpty("Form2.Images1", {".OnClick", ".OnClick.Twice", "NoDot"}),
      call([](CiStringMap& m) { m.removeWithPrefix("Form1.OnS"); }),
      call([](CiStringMap& m) { m.removeWithPrefix("Form2"); }),
      call([](CiStringMap& m) { EXPECT_FALSE(m.remove("Form2.OnShow")); }),
      addEmpty("Form3", formEvents),
      call([](CiStringMap& m) { m.clear(); }),
      addEmpty("Form1.Button1", events),
      call([](CiStringMap& m) { m.set("Form1.Button1.OnKeyUp", "after clear"); }),
  };
  // The probes include keys that never exist, a bare stem, a stem ending in a dot and the empty
  // key, so a lookup that matched too loosely would show up.
  const QStringList probes{"Form1.OnShow", "form1.onclick", "Form1.Button1.OnClick", "Form1.Button1.OnKeyUp",
                           "Form1.Button10.OnChange", "Form1.Button10.OnClick", "Form1.Button1", "Form1.Button1.",
                           "Form1.Ärger1.OnClick", "Form2.Images1.OnClick", "Form2.Images1.OnClick.Twice",
                           "Form2.Images1NoDot", "Form3.OnShow", "Nothing.OnClick", ""};
  CiStringMap together, alone;
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i](together, true);
    steps[i](alone, false);
    // The state string holds the size, the key order, every value and each probe's result, with
    // (none) for a missing key. Both maps must therefore match after every step, not only at the
    // end.
    const auto state = [&probes](const CiStringMap& m) {
      QStringList out{QString::number(m.size()), m.keys().join(u',')};
      for (const QString& key : m.keys()) out << key + u'=' + m.value(key);
      for (const QString& p : probes) out << p + u'=' + m.get(p).value_or(QStringLiteral("(none)"));
      return out.join(u'|');
    };
    EXPECT_EQ(state(together), state(alone)) << "after step " << i;
  }
}

// userName joins the form, a kind abbreviation and the number. selectionKey gives the kind name
// and number, and eventKey the name used in event keys. They can all differ, as Form1Image3,
// Image3 and Images3 show, and TransparentFrame drops the number from both the user name and the
// selection key.
TEST(ControlKeys, NamesAndKeysOfEveryKind) {
  struct Case { ControlKind kind; int n; const char* user; const char* sel; const char* ev; };
  const Case cases[] = {
      {ControlKind::Button, 3, "Form1Btn3", "Button3", "Button3"},
      {ControlKind::Image, 3, "Form1Image3", "Image3", "Images3"},
      {ControlKind::PopUpMenu, 2, "Form1pMenu2", "PopupMenu2", "PopUpMnu2"},
      {ControlKind::WinSock, 3, "Form1Sock3", "WinSock3", "WinSock3"},
      {ControlKind::TransparentFrame, 1, "Form1TrnspFrm", "TransparentFrame", "TransparentFrame1"},
      {ControlKind::OptionButton, 4, "Form1OptionBtn4", "OptionButton4", "OptionButton4"},
      {ControlKind::Time, 1, "Form1Time1", "Time1", "Time1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(userName("Form1", c.kind, c.n), c.user);
    EXPECT_EQ(selectionKey(c.kind, c.n), c.sel);
    EXPECT_EQ(eventKey(c.kind, c.n), c.ev);
    // Each key must lead back to its kind: the selection key directly, and the event key once its
    // trailing digits are stripped, as with Images or PopUpMnu.
    EXPECT_EQ(kindFromSelectionKey(c.sel), c.kind) << c.sel;
    EXPECT_EQ(kindFromDesignArray(QString(c.ev).remove(QRegularExpression("\\d+$"))), c.kind) << c.ev;
  }
}

TEST(ControlKeys, KindRecognition) {
  // kindFromObjeto matches case-sensitively, so PopupMenu is refused, and Form is no control kind.
  // kindContainedIn finds a kind inside a numbered name, and Images3 gives Image.
  EXPECT_EQ(kindFromObjeto("PopUpMenu"), ControlKind::PopUpMenu);
  EXPECT_FALSE(kindFromObjeto("PopupMenu").has_value());
  EXPECT_FALSE(kindFromObjeto("Form").has_value());
  EXPECT_FALSE(kindFromObjeto("").has_value());
  EXPECT_EQ(kindContainedIn("RichTextBox1"), ControlKind::RichTextBox);
  EXPECT_EQ(kindContainedIn("OptionButton2"), ControlKind::OptionButton);
  EXPECT_EQ(kindContainedIn("Images3"), ControlKind::Image);
  // isIconKey on each kind's first selection key must agree with that kind's iconKind flag, and
  // exactly seven kinds qualify.
  int icons = 0;
  for (const auto& k : controlKinds()) {
    const bool icon = isIconKey(selectionKey(k.kind, 1));
    EXPECT_EQ(icon, k.iconKind) << k.objeto;
    icons += icon;
  }
  EXPECT_EQ(icons, 7);
}

// A new project is untitled: its project, com and exe paths end in UnTitle, its main form is Form1
// (), and FormRecs holds one record though FormCount is 0. setProjectPath derives the com and exe
// paths by swapping the extension, so C:\p\game.tqp gives C:\p\game.com.
TEST_F(ProjectStateTest, StartsUntitledWithDerivedPaths) {
  const ProjectState& s = project();
  EXPECT_TRUE(isUntitled());
  EXPECT_TRUE(s.ArchivoProyecto.endsWith("UnTitle.tqp"));
  EXPECT_TRUE(s.ArchivoCom.endsWith("UnTitle.com"));
  EXPECT_TRUE(s.ArchivoExe.endsWith("UnTitle.exe"));
  EXPECT_EQ(s.MainForm, "Form1 ()");
  EXPECT_EQ(s.FormCount, 0);
  EXPECT_EQ(s.FormRecs.size(), 1);
  setProjectPath("C:\\p\\game.tqp");
  EXPECT_EQ(s.ArchivoCom, "C:\\p\\game.com");
  EXPECT_EQ(s.ArchivoExe, "C:\\p\\game.exe");
  EXPECT_FALSE(isUntitled());
}

TEST_F(ProjectStateTest, RecordDefaultsAndLists) {
  FormRec rec;
  EXPECT_EQ(rec.Removed, 0);
  EXPECT_TRUE(rec.Name.isEmpty());
  // controlRecs gives the form's list for kinds that have one, and nullptr for WinSock and
  // FileStream.
  EXPECT_EQ(controlRecs(rec, ControlKind::Image), &rec.Images);
  EXPECT_EQ(controlRecs(rec, ControlKind::Time), &rec.Timers);
  EXPECT_EQ(controlRecs(rec, ControlKind::WinSock), nullptr);
  EXPECT_EQ(controlRecs(rec, ControlKind::FileStream), nullptr);
  // growTo makes the given index valid, so growing to 3 gives four elements, and each new element
  // equals a default ControlRec.
  growTo(rec.ListBoxes, 3);
  rec.ListBoxes[3].Items = "a";
  growTo(rec.ListBoxes, 1);  // never shrinks
  EXPECT_EQ(rec.ListBoxes.size(), 4);
  EXPECT_EQ(ControlRec{}, rec.ListBoxes[1]);
  rec.Name = "Main";
  rec.FilePath = "C:\\p\\main.ftq";
  // The forms list shows the name and the file name without its folder, with empty parentheses
  // when there is no file.
  EXPECT_EQ(formsListText(rec), "Main (main.ftq)");
  rec.FilePath.clear();
  EXPECT_EQ(formsListText(rec), "Main ()");
}

TEST_F(ProjectStateTest, EventCodeLookupNeedsALoadedFormAndTheKey) {
  ProjectState& s = project();
  // Two forms exist and code is stored for form 2, yet the lookup returns nothing: a form without
  // a design window gives no code, and neither does a form number past the count.
  s.resizeForms(2);
  s.FormCount = 2;
  s.EventCode.add("Form2.Images3.OnClick", "Print 1\r\n");
  EXPECT_FALSE(GetEventCode(2, "Images3", ".OnClick").has_value());  // no design window
  EXPECT_FALSE(GetEventCode(7, "Images3", ".OnClick").has_value());
  // The key joins FormN, the object and the event with dots; the event brings its own leading dot.
  EXPECT_EQ(eventCodeKey(2, "Images3", ".OnClick"), "Form2.Images3.OnClick");
}

TEST_F(ProjectStateTest, PopupStoresArePerForm) {
  // popupStore(form, n) makes that form's list reach index n, hence three entries for index 2.
  // Form 2's store stays separate and empty, and a form with no menus reports none.
  popupStore(1, 2).Items[0].Name = "x";
  EXPECT_EQ(project().PopupMenuStores[1].size(), 3);
  EXPECT_TRUE(popupStore(2, 2).Items[0].Name.isEmpty());
  EXPECT_EQ(popupStore(1, 2).Items[0].Name, "x");
  EXPECT_FALSE(menuStore(3).hasMenus());
}
