#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

#include "grid_fixture.h"
#include "designer/design_array.h"
#include "platform/screen_metrics.h"
#include "designer/proxy_properties.h"
#include "properties/value_apply.h"
#include <functional>

TEST_F(GridTest, TypedValuesReachTheProxyTheWindowAndTheRecords) {
  DesignControl* b = create("Button", {10, 10});
  type("Caption", "Ok");
  EXPECT_EQ(b->caption(), "Ok");
  type("Hint", "Press me");
  EXPECT_EQ(b->toolTip(), "Press me");
  type("TabOrder", "3");
  EXPECT_EQ(rec().Buttons[1].TabOrder, 3);
  type("TabOrder", "40000");
  enter("TabOrder");
  EXPECT_EQ(rec().Buttons[1].TabOrder, 3) << "a number its field cannot hold is refused whole";
  EXPECT_EQ(value("TabOrder"), "3");
  type("FontColor", "255");
  EXPECT_EQ(rec().Buttons[1].FontColor, 255);
  EXPECT_EQ(proxyColor(b, ProxyColor::Fore), 255);

  // A control's geometry waits for Enter or for the box to be left.
  const double width = b->widthTwips();
  type("Width", "250");
  EXPECT_EQ(b->widthTwips(), width);
  enter("Width");
  EXPECT_EQ(b->widthTwips(), 250 * 15);
  type("Left", "30");
  box("Caption")->setFocus();
  EXPECT_EQ(b->left(), 30 * 15);
  // Letters are no size: the control keeps its width and the row shows it again.
  type("Width", "abc");
  enter("Width");
  EXPECT_EQ(b->widthTwips(), 250 * 15);
  EXPECT_EQ(value("Width"), "250");

  // The form: position at each keystroke into the record, size on Enter into both.
  showForm();
  type("Left", "-77");
  EXPECT_EQ(rec().Left, -77);
  type("Height", "300");
  enter("Height");
  EXPECT_EQ(w->heightTwips(), 300 * 15);
  EXPECT_EQ(rec().Height, 300);
  type("Hint", "main");
  EXPECT_EQ(rec().Hint, "main");
  type("Caption", "Hello");
  EXPECT_EQ(w->windowTitle(), "Hello");
  // The colour row keeps the focus while the user types.
  type("Color", "255");
  EXPECT_EQ(formBackColor(w), 255);
  EXPECT_TRUE(box("Color")->hasFocus());
  EXPECT_TRUE(project().Modified);
}

TEST_F(GridTest, RecordOnlyKindsAndRowsWithoutAField) {
  create("Time", {300, 10});
  type("Interval", "500");
  EXPECT_EQ(rec().Timers[1].Interval, 500);
  choose("Enabled", "True");
  EXPECT_EQ(rec().Timers[1].Enabled, 1);
  EXPECT_EQ(value("Enabled"), "True");

  create("TransparentFrame", {350, 10});
  rec().TransparentFrame.Cursor = 4;
  type("Height", "80");
  enter("Height");
  EXPECT_EQ(rec().TransparentFrame.Height, 80);
  type("Color", "128");
  EXPECT_EQ(rec().TransparentFrame.Color, 128);
  EXPECT_EQ(rec().TransparentFrame.Cursor, 4) << "a row without a field writes nothing";
  choose("Align", "alTop");
  EXPECT_EQ(rec().TransparentFrame.Align, 1);

  create("OpenDialog", {400, 10});
  type("Title", "Pick");
  type("Filter", "Text|*.txt");
  EXPECT_EQ(rec().OpenDialogs[1].Title, "Pick");
  EXPECT_EQ(rec().OpenDialogs[1].Filter, "Text|*.txt");
  EXPECT_TRUE(rec().SaveDialogs.size() < 2 || rec().SaveDialogs[1].Title.isEmpty());
}

TEST_F(GridTest, ChosenValuesAreStoredByPosition) {
  DesignControl* b = create("Button", {10, 10});
  choose("Default", "True");
  EXPECT_EQ(proxyFlag(b, ProxyFlag::Default), true);
  choose("Visible", "False");
  EXPECT_EQ(rec().Buttons[1].Visible, 0);
  EXPECT_FALSE(b->isHidden()) << "visibility lives in the record only";
  choose("Cursor", "crHandPoint");
  EXPECT_EQ(rec().Buttons[1].Cursor, 21);
  gridState().ObjetoMostrado.clear();
  MostrarPropiedades("Button1", b->tag());
  EXPECT_EQ(value("Cursor"), "crHandPoint");
  EXPECT_EQ(value("Visible"), "False");

  DesignControl* label = create("Label", {10, 60});
  choose("Transparent", "True");
  EXPECT_EQ(proxyNumber(label, ProxyNumber::BackStyle), 0);
  create("Image", {10, 100});
  choose("Transparent", "True");
  EXPECT_EQ(rec().Images[1].Transparent, 1);

  DesignControl* check = create("CheckBox", {10, 250});
  choose("Checked", "True");
  EXPECT_TRUE(check->value());
  EXPECT_EQ(rec().CheckBoxes[1].Checked, 1) << "the generator reads the record";

  create("WinSock", {300, 60});
  choose("Family", "AF_UNIX");
  EXPECT_EQ(rec().WinSocks[1].Family, "AF_UNIX");

  showForm();
  choose("BorderStyle", "bsDialog");
  EXPECT_EQ(rec().BorderStyle, 3);
  choose("Center", "True");
  EXPECT_EQ(rec().Center, 1);
  EXPECT_EQ(value("Center"), "True");
}

TEST_F(GridTest, TextGoesToTheRowWhoseBoxChanged) {
  DesignControl* b = create("Button", {10, 10});
  activate();
  panel->SeleccionarFila(row("Caption"));
  // Tab into another box and type there.
  box("Hint")->setFocus();
  QTest::keyClicks(box("Hint"), "tip");
  EXPECT_EQ(b->toolTip(), "tip");
  EXPECT_EQ(b->caption(), "Form1Btn1");
  EXPECT_EQ(panel->filaActual(), row("Hint"));
}

TEST_F(GridTest, RenameCommitsOnEnterAndReachesEveryList) {
  QList<QPair<int, QString>> listed, captions;
  gridHooks().formListEntryChanged = [&](int n, const QString& e) { listed.append({n, e}); };
  gridHooks().setProceduresCaption = [&](int n, const QString& c) { captions.append({n, c}); };
  QStringList tips;
  gridHooks().objectRenamed = [&](int, const QString& key, const QString& tip) { tips << key + "=" + tip; };
  project().MainForm = "Form1 ()";
  LlenarComboObjetos(1);
  type("Name", "Main");
  EXPECT_EQ(rec().Name, "Form1") << "nothing is renamed while typing";
  enter("Name");
  EXPECT_EQ(rec().Name, "Main");
  EXPECT_EQ(project().MainForm, "Main ()");
  EXPECT_EQ(listed, (QList<QPair<int, QString>>{{1, "Main ()"}}));
  EXPECT_EQ(captions, (QList<QPair<int, QString>>{{1, "Main  Procedures"}}));
  EXPECT_EQ(tips, QStringList{"Form=Main"});
  EXPECT_EQ(panel->Combo()->currentText(), "Main   (Form)");
  EXPECT_EQ(panel->Combo()->count(), 1);

  // A control: an array element name is allowed and the selector still finds it.
  DesignControl* b = create("Button", {10, 10});
  ASSERT_EQ(panel->rowText(0), b->tag());
  type("Name", "Btn(2)");
  ASSERT_EQ(panel->rowText(0), "Btn(2)");
  ASSERT_TRUE(box("Name")->hasFocus());
  box("Caption")->setFocus();
  EXPECT_EQ(b->tag(), "Btn(2)");
  EXPECT_EQ(tips.last(), "Button1=Btn(2)");
  showForm();
  panel->SeleccionarObjetoCombo("Btn(2)   (Button)");
  EXPECT_EQ(w->ControlSel, b);
  EXPECT_EQ(panel->rowText(0), "Btn(2)");
}

// The main form is known by its name alone: its list text may be one from before the
// form's first save. A rename keeps the part in parentheses.
TEST_F(GridTest, RenamingTheMainFormKeepsItTheMainForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"Form1 ()", "Main ()"},
      {"FORM1 (Old.ftq)", "Main (Old.ftq)"},
      {"Form1 (Form1.ftq)", "Main (Form1.ftq)"},
      {"Form10 ()", "Form10 ()"},
      {"Form2 ()", "Form2 ()"},
  };
  rec().FilePath = QStringLiteral("/work/Form1.ftq");
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    project().MainForm = QString::fromLatin1(before);
    type("Name", "Main");
    enter("Name");
    ASSERT_EQ(rec().Name, "Main");
    EXPECT_EQ(project().MainForm, QString::fromLatin1(after));
    type("Name", "Form1");
    enter("Name");
    ASSERT_EQ(rec().Name, "Form1");
  }
}

TEST_F(GridTest, RefusedNamesAreReportedAndRestored) {
  DesignControl* b1 = create("Button", {10, 10});
  create("Button", {10, 80});
  for (const char* bad : {"", "2nd", "a b", "form1btn1", "Form1", "Btn(32768)", "Btn(2147483647)"}) {
    activate();
    box("Name")->setText(QLatin1String(bad));
    enter("Name");
    EXPECT_EQ(w->ControlSel->tag(), "Form1Btn2") << bad;
    EXPECT_EQ(panel->rowText(0), "Form1Btn2") << bad;
  }
  EXPECT_EQ(dialogs->calls.size(), 7);
  EXPECT_EQ(dialogs->messages().value(5),
            "'Btn(32768)' is not a valid name: use letters, digits and _, starting with a letter; where arrays are "
            "allowed, an element ends in its number, 0 to 32767, in parentheses.");
  EXPECT_EQ(b1->tag(), "Form1Btn1");
  // A change of letter case of the object's own name is no clash.
  type("Name", "FORM1BTN2");
  enter("Name");
  EXPECT_EQ(w->ControlSel->tag(), "FORM1BTN2");
}

// A name copied from a line of text comes with the line's end: pasted so, it is no name, and
// the refusal shows the line's end.
TEST_F(GridTest, ANamePastedWithALineEndIsRefused) {
  DesignControl* b = create("Button", {10, 10});
  QGuiApplication::clipboard()->setText(QStringLiteral("Ok\n"));
  activate();
  QLineEdit* name = box("Name");
  QTest::mouseClick(name, Qt::LeftButton);
  name->selectAll();
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(name->text(), "Ok\n");
  enter("Name");
  EXPECT_EQ(b->tag(), "Form1Btn1");
  EXPECT_EQ(panel->rowText(0), "Form1Btn1");
  EXPECT_EQ(dialogs->messages(),
            QStringList{"'Ok<U+000A>' is not a valid name: use letters, digits and _, starting with a letter."});
}

// Names the generated program cannot take: its own objects' names, and an array element
// for a form or a popup menu, whose procedures are named after the name itself.
TEST_F(GridTest, NamesTheProgramCannotTakeAreRefused) {
  const struct {
    const char* kind;  // nullptr: the form
    const char* name;
  } refused[] = {{"Button", "Font"}, {"Button", "menubar"}, {"Label", "MenuBar2"}, {nullptr, "Font"},
                 {nullptr, "Main(1)"}, {"PopUpMenu", "Pop(1)"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const QString before = c.kind ? create(c.kind, {10, 10})->tag() : rec().Name;
    if (!c.kind) showForm();
    activate();
    box("Name")->setText(QLatin1String(c.name));
    enter("Name");
    EXPECT_EQ(c.kind ? w->ControlSel->tag() : rec().Name, before);
  }
  EXPECT_EQ(dialogs->calls.size(), std::size(refused));
  // Names that only begin like them are free.
  for (const char* free : {"Fonts", "MenuBarX", "Btn(3)"}) {
    create("Button", {10, 10});
    type("Name", free);
    enter("Name");
    EXPECT_EQ(w->ControlSel->tag(), free);
  }
}

TEST_F(GridTest, GeometryUsesEachAxisFactorAndRefusesWhatNoRecordHolds) {
  ScreenMetrics::set(15, 12);
  DesignControl* b = create("Button", {10, 10});
  type("Top", "10");
  enter("Top");
  EXPECT_EQ(b->top(), 10 * 12);
  type("Height", "30");
  enter("Height");
  EXPECT_EQ(b->heightTwips(), 30 * 12);
  EXPECT_EQ(value("Height"), "30");
  type("Left", "10");
  enter("Left");
  EXPECT_EQ(b->left(), 10 * 15);

  // Refused sizes keep the control as it was and show its value again.
  for (const char* bad : {"40000", "-5", "1e999", "&H100000000000000005", "abc"}) {
    type("Width", QLatin1String(bad));
    enter("Width");
    EXPECT_EQ(b->widthTwips(), kindInfo(ControlKind::Button).templateWidth) << bad;
    EXPECT_EQ(value("Width"), QString::number(b->widthTwips() / 15)) << bad;
  }
  // Leaving a box without typing applies nothing, not even the rounded value it shows.
  b->moveTwips(1000, 120, 1500, 450);
  gridState().ObjetoMostrado.clear();
  MostrarPropiedades("Button1", b->tag());
  activate();
  QTest::mouseClick(box("Left"), Qt::LeftButton);
  box("Caption")->setFocus();
  EXPECT_EQ(b->left(), 1000);

  showForm();
  const FormRec before = rec();
  const double height = w->heightTwips();
  for (const char* bad : {"-5", "40000", "1e999"}) {
    type("Height", QLatin1String(bad));
    enter("Height");
  }
  for (const char* bad : {"40000", "1e999"}) box("Left")->setText(QLatin1String(bad));
  EXPECT_EQ(w->heightTwips(), height);
  EXPECT_EQ(rec().Height, before.Height);
  EXPECT_EQ(rec().Left, before.Left);
  type("Height", "300");
  enter("Height");
  EXPECT_EQ(w->heightTwips(), 300 * 12);
  EXPECT_EQ(rec().Height, 300);
}

TEST_F(GridTest, OneDefaultCancelAndChosenOptionPerForm) {
  DesignControl* b1 = create("Button", {10, 10});
  choose("Default", "True");
  choose("Cancel", "True");
  DesignControl* b2 = create("Button", {10, 80});
  choose("Default", "True");
  EXPECT_EQ(proxyFlag(b1, ProxyFlag::Default), false);
  EXPECT_EQ(proxyFlag(b2, ProxyFlag::Default), true);
  EXPECT_EQ(proxyFlag(b1, ProxyFlag::Cancel), true) << "only the flag chosen moves";

  DesignControl* o1 = create("OptionButton", {200, 10});
  choose("Checked", "True");
  DesignControl* o2 = create("OptionButton", {200, 80});
  choose("Checked", "True");
  EXPECT_FALSE(o1->value());
  EXPECT_TRUE(o2->value());
  EXPECT_EQ(rec().OptionButtons[1].Checked, 0);
  EXPECT_EQ(rec().OptionButtons[2].Checked, 1);
}

TEST_F(GridTest, NoActiveFormOrAVanishedControlChangesNothing) {
  DesignControl* b = create("Button", {10, 10});
  const ControlRec before = rec().Buttons[1];
  w->designArray(ControlKind::Button).unload(1);
  ASSERT_EQ(panel->shown().control, nullptr);
  type("TabOrder", "7");
  type("Caption", "gone");
  choose("Visible", "False");
  panel->SeleccionarFila(row("BmpHandle"));
  panel->EditorArchivo();
  panel->Boton3_Click();
  EXPECT_EQ(rec().Buttons[1], before);
  EXPECT_TRUE(dialogs->calls.isEmpty());
  (void)b;

  project().FormActivo = nullptr;
  gridState().ObjetoMostrado.clear();
  MostrarPropiedades("Form", "Form1");
  for (const char* p : {"height", "left", "top", "width"}) ShowGeometry("Form", p);
  LlenarComboObjetos(1);
  panel->SeleccionarObjetoCombo("Form1   (Form)");
  type("Name", "Other");
  enter("Name");
  EXPECT_EQ(rec().Name, "Form1");
  LimpiarGrilla();
}

TEST_F(GridTest, AChoiceClickedWithTheMouseGoesToItsOwnRow) {
  create("Button", {10, 10});
  activate();
  panel->SeleccionarFila(row("Cursor"));
  panel->EditorArchivo();
  QListWidget* list = panel->ListBox();
  ASSERT_TRUE(list->isVisible());
  list->setFocus();
  const QPoint at = list->visualItemRect(list->item(3)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(value("Cursor"), list->item(3)->text());
  EXPECT_EQ(panel->filaActual(), row("Cursor"));
  EXPECT_EQ(value("Name"), "Form1Btn1");
  EXPECT_EQ(project().FormRecs[1].Buttons[1].Cursor, 3);
}

// A typed number is applied key by key; one its field cannot hold is refused as a whole:
// the row says so while it shows the text, and on Enter or when it is left it shows the
// value from before the typing again, the record holds that value, and a message says why.
TEST_F(GridTest, ARefusedNumberGoesWholeAndTheRowShowsWhatIsStored) {
  create("Time", {300, 10});
  create("TransparentFrame", {350, 10});
  create("ListBox", {10, 150});
  create("Button", {10, 10});
  struct Case {
    const char* object;
    const char* row;
    const char* typed;
    bool leave;  // committed by leaving the box rather than by Enter
    const char* shown;
    std::function<qint64(FormRec&)> stored;
  };
  const QList<Case> cases = {
      {"Time1", "Interval", "99999", false, "0", [](FormRec& r) { return r.Timers[1].Interval; }},
      {"Time1", "Interval", "-5", true, "0", [](FormRec& r) { return r.Timers[1].Interval; }},
      {"Time1", "Interval", "12abc", false, "12", [](FormRec& r) { return r.Timers[1].Interval; }},
      {"Form", "Left", "1e999", false, "0", [](FormRec& r) { return r.Left; }},
      {"Form", "Top", "-40000", true, "0", [](FormRec& r) { return r.Top; }},
      {"Button1", "TabOrder", "99999", false, "1", [](FormRec& r) { return r.Buttons[1].TabOrder; }},
      {"Button1", "FontColor", "99999999999", false, "0", [](FormRec& r) { return r.Buttons[1].FontColor; }},
      {"TransparentFrame", "Transparency", "70000", false, "60",
       [](FormRec& r) { return r.TransparentFrame.Transparency; }},
      {"ListBox1", "Columns", "40000", true, "0", [](FormRec& r) { return r.ListBoxes[1].Columns; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.typed);
    if (QString(c.object) == "Form") showForm();
    else panel->SeleccionarObjetoCombo(w->controlByKey(c.object)->tag() + "   (" + gridKindName(c.object) + ")");
    const bool refused = QString(c.shown) != QString(c.typed).left(QString(c.shown).size()) || QString(c.typed) == "-5";
    dialogs->calls.clear();
    type(c.row, c.typed);
    EXPECT_EQ(value(c.row), c.typed);
    EXPECT_EQ(box(c.row)->toolTip().isEmpty(), !refused);
    if (c.leave) box("Name")->setFocus();
    else enter(c.row);
    EXPECT_EQ(value(c.row), c.shown);
    EXPECT_EQ(QString::number(c.stored(rec())), c.shown);
    EXPECT_TRUE(box(c.row)->toolTip().isEmpty());
    ASSERT_EQ(dialogs->messages().size(), refused ? 1 : 0);
    if (refused) EXPECT_TRUE(dialogs->messages()[0].contains(c.typed)) << dialogs->messages()[0].toStdString();
  }
}

// A text is taken whole, however long; a user name has a limit and beyond it is refused.
TEST_F(GridTest, LongTextsAreTakenWholeAndLongNamesRefused) {
  DesignControl* b = create("Button", {10, 10});
  const QString caption(40000, QLatin1Char('c'));
  box("Caption")->setText(caption);
  EXPECT_EQ(b->caption(), caption);
  gridState().ObjetoMostrado.clear();
  MostrarPropiedades("Button1", b->tag());
  EXPECT_EQ(value("Caption"), caption);

  const QString longest = QString(kMaxNameLength, QLatin1Char('n'));
  for (const QString& name : {longest + "x", longest}) {
    activate();
    box("Name")->setText(name);
    enter("Name");
  }
  EXPECT_EQ(b->tag(), longest);
  ASSERT_EQ(dialogs->messages().size(), 1);
  EXPECT_TRUE(dialogs->messages()[0].contains(QString::number(kMaxNameLength)));
}

// A picture or icon row takes no typed text: its file comes from its editor or its reset.
TEST_F(GridTest, PictureAndIconRowsTakeNoTypedText) {
  create("Image", {10, 10});
  create("Button", {150, 10});
  struct Case { const char* object; const char* row; };
  for (const Case c : {Case{"Form", "IcoHandle"}, Case{"Form", "Icon(App)"}, Case{"Image1", "IcoHandle"},
                       Case{"Image1", "BmpHandle"}, Case{"Button1", "BmpHandle"}}) {
    SCOPED_TRACE(std::string(c.object) + " " + c.row);
    if (QString(c.object) == "Form") showForm();
    else panel->SeleccionarObjetoCombo(w->controlByKey(c.object)->tag() + "   (" + gridKindName(c.object) + ")");
    const QString before = value(c.row);
    activate();
    QTest::mouseClick(box(c.row), Qt::LeftButton);
    QTest::keyClicks(box(c.row), "typed.ico");
    enter(c.row);
    EXPECT_TRUE(box(c.row)->isReadOnly());
    EXPECT_EQ(value(c.row), before);
  }
  EXPECT_EQ(rec().IcoHandle, "(Default)");
  EXPECT_EQ(rec().IconApp, "(Default)");
  EXPECT_EQ(rec().Images[1].IcoHandle, "(None)");
}

// A popup menu names the object it pops up on; renaming that object renames the name.
TEST_F(GridTest, ARenameReachesThePopupMenusThatNameTheObject) {
  LlenarComboObjetos(1);
  create("PopUpMenu", {300, 10});
  create("PopUpMenu", {350, 10});
  DesignControl* b = create("Button", {10, 10});
  rec().PopupMenus[2].Parent = b->tag();
  showForm();
  type("Name", "Main");
  enter("Name");
  panel->SeleccionarObjetoCombo(b->tag() + "   (Button)");
  type("Name", "Ok");
  enter("Name");
  EXPECT_EQ(rec().PopupMenus[1].Parent, "Main");
  EXPECT_EQ(rec().PopupMenus[2].Parent, "Ok");
}

// Aligned to the grid, a control's rows show where it went. Typed to no width or no
// height, it keeps its handles, so it can still be grabbed and sized back; chosen again
// from the selector it shows them as well.
TEST_F(GridTest, AlignedOrSizedToNothingAControlStaysInSight) {
  DesignControl* b = create("Button", {37, 35});
  ASSERT_EQ(value("Left"), "37");
  DesignContextMenu::instance().popGrid->trigger();
  EXPECT_EQ(b->left(), 40 * 15);
  EXPECT_EQ(value("Left"), "40");
  EXPECT_EQ(value("Top"), "30");

  for (const char* side : {"Width", "Height"}) {
    SCOPED_TRACE(side);
    type(side, "0");
    enter(side);
    ASSERT_TRUE(b->showsNoArea());
    EXPECT_TRUE(w->handlesVisible());
    EXPECT_EQ(w->handleTarget(), b);
    QWidget* corner = w->handle(4);
    const QPoint grab = corner->pos() + QPoint(3, 3);
    press(corner, grab);
    moveTo(grab + QPoint(60, 20));
    release(grab + QPoint(60, 20));
    EXPECT_FALSE(b->showsNoArea());
    EXPECT_EQ(value(side), QString::number(std::string(side) == "Width" ? b->width() : b->height()));
  }

  type("Width", "0");
  enter("Width");
  panel->SeleccionarObjetoCombo("Form1   (Form)");
  ASSERT_FALSE(w->handlesVisible());
  panel->SeleccionarObjetoCombo(b->tag() + "   (Button)");
  EXPECT_TRUE(w->handlesVisible());
  EXPECT_EQ(w->handleTarget(), b);
}
