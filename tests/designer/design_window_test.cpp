#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolTip>

#include "designer/combo_proxy.h"
#include "designer/proxy_properties.h"
#include "designer_fixture.h"

TEST_F(DesignerTest, LoadingAWindowSetsUpItsFormRecordAndEvents) {
  project().EventCode.set("Form2.OnClick", "Print 1");
  project().resizeForms(2);
  project().FormRecs[2].IconApp = "app.ico";
  w = addForm();
  EXPECT_EQ(w->number(), 2);
  EXPECT_EQ(w->windowTitle(), "Form2");
  EXPECT_EQ(project().FormUsers[2], w);
  const FormRec& rec = project().FormRecs[2];
  EXPECT_EQ(rec.Name, "Form2");
  EXPECT_EQ(rec.Visible, 1);
  EXPECT_EQ(rec.BorderStyle, 2);
  EXPECT_EQ(rec.IcoHandle, "(Default)");
  EXPECT_EQ(rec.IconApp, "app.ico");
  EXPECT_EQ(w->widthTwips(), 6000);
  EXPECT_EQ(w->Numero()->isVisible(), false);
  for (const char* e : {".OnTimer", ".OnClick", ".OnClose", ".OnHint", ".OnPaint", ".OnResize", ".OnShow",
                        ".OnKeyDown", ".OnKeyPress", ".OnKeyUp", ".OnMouseDown", ".OnMouseMove", ".OnMouseUp"})
    EXPECT_TRUE(project().EventCode.contains(QStringLiteral("Form2") + e)) << e;
  EXPECT_EQ(project().EventCode.get("Form2.OnClick"), "Print 1");
  EXPECT_FALSE(w->m_bDesignMode);
  EXPECT_EQ(w->NextTabIndex, 0);
  EXPECT_EQ(w->Tag, QString::number(w->controlCount()));
}

TEST_F(DesignerTest, TheCloseBoxDoesNothing) {
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
}

// The form's caption is shown in its frame as written, "[*]" included, which Qt would
// take for the place of a modified mark and leave out; the caption itself stays as set.
TEST_F(DesignerTest, TheFrameShowsTheFormsCaptionAsWritten) {
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  QMdiSubWindow* sub = area.addSubWindow(w);
  sub->show();
  QStyleOptionTitleBar bar;
  bar.initFrom(sub);
  const QRect titleBar(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
  const auto titleShowing = [&](const QString& caption) {
    w->setWindowTitle(caption);
    return sub->grab(titleBar).toImage();
  };
  const QImage dot = titleShowing(QStringLiteral("."));
  const auto ink = [&](const QString& caption) {
    const QImage shown = titleShowing(caption);
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) n += shown.pixel(x, y) != dot.pixel(x, y);
    return n;
  };
  // Each caption in turn: the frame follows every change, a caption with "[*]" or not.
  const int plain = ink(QStringLiteral("ab"));
  ASSERT_GT(plain, 0);
  for (int round = 0; round < 2; ++round) {
    EXPECT_GT(ink(QStringLiteral("a[*]b")), plain * 3 / 2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("a[*]b"));
    EXPECT_EQ(ink(QStringLiteral("ab")), plain);
  }
  sub->setWidget(nullptr);
  w->setParent(nullptr);
}

TEST_F(DesignerTest, TheFormSizeReachesTheGridAfterMaximiseAndRestore) {
  QMdiArea area;
  area.resize(900, 700);
  area.show();
  QList<int> frmActResize;
  designHooks().setFrmActResize = [&](int v) { frmActResize << v; };
  QMdiSubWindow* sub = area.addSubWindow(w);
  sub->show();
  sub->showMaximized();
  grid.calls.clear();
  frmActResize.clear();
  w->Form_Resize();
  EXPECT_FALSE(grid.calls.contains("Geometry Form height"));
  EXPECT_EQ(frmActResize, (QList<int>{1, 0}));
  sub->showNormal();
  grid.calls.clear();
  w->Form_Resize();
  EXPECT_EQ(grid.calls, (QStringList{"Geometry Form height", "Geometry Form left", "Geometry Form top",
                                     "Geometry Form width"}));
  EXPECT_EQ(frmActResize.last(), 0);
  sub->setWidget(nullptr);
  w->setParent(nullptr);
}

TEST_F(DesignerTest, F5CompilesOnlyFromTheWindowItself) {
  int compiled = 0;
  designHooks().compile = [&] { ++compiled; };
  DesignControl* b = create("Button", {10, 10});
  key(b, Qt::Key_F5);
  EXPECT_EQ(compiled, 0);
  key(w, Qt::Key_F5);
  EXPECT_EQ(compiled, 1);
  EXPECT_TRUE(clipboard.calls.isEmpty());
}

TEST_F(DesignerTest, KeysReachTheClipboardCommands) {
  DesignControl* b = create("Button", {10, 10});
  struct Case {
    QWidget* target;
    int key;
    Qt::KeyboardModifiers mods;
    QStringList calls;
  };
  const Case cases[] = {
      {b, Qt::Key_V, Qt::ControlModifier, {"paste"}},
      {b, Qt::Key_X, Qt::ControlModifier, {"copy", "remove"}},  // cut keeps a copy
      {b, Qt::Key_C, Qt::ControlModifier, {"copy"}},
      {b, Qt::Key_Delete, Qt::NoModifier, {"remove"}},
      {b, Qt::Key_C, Qt::NoModifier, {}},
      {w, Qt::Key_X, Qt::ControlModifier, {"copy", "remove"}},
      {w->handle(0), Qt::Key_Delete, Qt::NoModifier, {"remove"}},
  };
  for (const Case& c : cases) {
    clipboard.calls.clear();
    key(c.target, c.key, c.mods);
    EXPECT_EQ(clipboard.calls, c.calls) << c.key;
  }
  DesignControl* frame = create("TransparentFrame", {200, 200});
  clipboard.calls.clear();
  key(frame, Qt::Key_C, Qt::ControlModifier);
  key(frame, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(clipboard.calls.isEmpty());
  key(frame, Qt::Key_Delete);
  EXPECT_EQ(clipboard.calls, QStringList{"remove"});
}

TEST_F(DesignerTest, LockedControlsRefuseCopyCutAndPaste) {
  w->m_bDesignMode = false;
  for (int k : {Qt::Key_C, Qt::Key_X, Qt::Key_V}) key(w, k, Qt::ControlModifier);
  EXPECT_TRUE(clipboard.calls.isEmpty());
  EXPECT_EQ(dialogs->messages(), QStringList(3, "Need to Unblock controls before copy/cut/paste"));
}

TEST_F(DesignerTest, TheContextMenuFitsTheSelection) {
  DesignContextMenu& m = DesignContextMenu::instance();
  struct Case {
    const char* key;
    bool code, copy, cut, paste;
  };
  const Case cases[] = {
      {"Form", true, true, true, true},          {"OpenDialog1", false, true, true, true},
      {"SaveDialog2", false, true, true, true},  {"WinSock1", false, true, true, true},
      {"FileStream1", false, true, true, true},   {"HtmlViewer1", false, true, true, true},
      {"TransparentFrame", false, false, true, false}, {"Button3", true, true, true, true},
      {"PopupMenu1", true, true, true, true},    {"Time1", true, true, true, true},
  };
  for (const Case& c : cases) {
    m.fitTo(c.key, true);
    EXPECT_EQ(m.popCode->isEnabled(), c.code) << c.key;
    EXPECT_EQ(m.popCopy->isEnabled(), c.copy) << c.key;
    EXPECT_EQ(m.popCut->isEnabled(), c.cut) << c.key;
    EXPECT_EQ(m.popPaste->isEnabled(), c.paste) << c.key;
  }
  bool panel = false;
  designHooks().propertiesPanelVisible = [&] { return panel; };
  pressSurface({300, 300}, Qt::RightButton);
  EXPECT_FALSE(m.popPropiedades->isChecked());
  panel = true;
  pressSurface({300, 300}, Qt::RightButton);
  EXPECT_TRUE(m.popPropiedades->isChecked());
  EXPECT_EQ(menusShown, 2);
}

TEST_F(DesignerTest, ContextCommandsRunTheMainWindowsHooks) {
  DesignContextMenu& m = DesignContextMenu::instance();
  QStringList ran;
  designHooks().showCode = [&] { ran << "code"; };
  designHooks().lock = [&] { ran << "lock"; };
  m.popCode->trigger();
  m.popBloquear->trigger();
  EXPECT_EQ(ran, (QStringList{"code", "lock"}));
  // Without a hook, cut is the designer's own: copy, then delete.
  create("Button", {10, 10});
  m.popCut->trigger();
  EXPECT_EQ(clipboard.calls, (QStringList{"copy", "remove"}));
}

TEST_F(DesignerTest, BringToFrontKeepsTheCreationOrder) {
  DesignControl* a = create("Button", {10, 10});
  DesignControl* b = create("Label", {20, 15});
  w->sendToBack(b);
  w->bringToFront(a);
  EXPECT_EQ(w->controls(), (QList<DesignControl*>{a, b}));
  EXPECT_EQ(surface()->childAt(25, 17), a);
}

TEST_F(DesignerTest, AMenuItemClickOpensTheCodeOfThatFormsItem) {
  int shown = 0;
  designHooks().showCode = [&] { ++shown; };
  menuStore(1).MenuItems = {MenuItemRec{"&Open", 1, "k0", "mnuOpen"}, MenuItemRec{"&Quit", 1, "k1", "mnuQuit"}};
  DesignWindow* second = addForm();
  menuStore(2).MenuItems = {MenuItemRec{"&New", 1, "k0", "mnuNew"}};
  second->NameObjet = "Form";
  w->loadMenuItem(1);
  w->ItemMnuBar().at(1)->trigger();
  EXPECT_EQ(w->NameObjet, "mnuQuit");
  EXPECT_EQ(second->NameObjet, "Form");
  EXPECT_EQ(shown, 1);
  // The menu item is the selection now: the handles and the clipboard's control go.
  create("Button", {10, 10});
  ASSERT_TRUE(w->handlesVisible());
  DesignControl* button = w->ControlSel;
  w->ItemMnuBar().at(0)->trigger();
  EXPECT_EQ(w->NameObjet, "mnuOpen");
  EXPECT_FALSE(w->handlesVisible());
  EXPECT_EQ(w->dragControl(), nullptr);
  EXPECT_EQ(w->ControlSel, button);
  EXPECT_EQ(shown, 2);
  w->ItemMnuBar_Click(5);
  EXPECT_EQ(w->NameObjet, "mnuOpen");
  EXPECT_EQ(shown, 2);
}

TEST_F(DesignerTest, DesignClicksChangeNoValueOnTheProxies) {
  DesignControl* check = create("CheckBox", {10, 10});
  DesignControl* option = create("OptionButton", {10, 60});
  DesignControl* list = create("ListBox", {200, 10});
  auto* items = qobject_cast<QListWidget*>(list->inner());
  ASSERT_NE(items, nullptr);
  FormRec& rec = project().FormRecs[1];
  for (bool locked : {false, true}) {
    for (bool checked : {true, false}) {
      SCOPED_TRACE(testing::Message() << "locked " << locked << " checked " << checked);
      w->m_bDesignMode = !locked;
      // As the grid sets them: the record and the proxy together.
      rec.CheckBoxes[1].Checked = rec.OptionButtons[1].Checked = checked ? 1 : 0;
      check->setValue(checked);
      option->setValue(checked);
      items->setCurrentRow(0);
      project().CheckValueByCode = 1;  // left so by a form read: the press clears it
      project().OptionValueByCode = 1;
      for (DesignControl* c : {check, option, list}) {
        press(c, c->pos() + QPoint(2, 2));
        release(c->pos() + QPoint(2, 2));
      }
      EXPECT_EQ(check->value(), checked);
      EXPECT_EQ(option->value(), checked);
      EXPECT_TRUE(items->selectedItems().isEmpty());
      EXPECT_EQ(project().CheckValueByCode, 0);
      EXPECT_EQ(project().OptionValueByCode, 0);
    }
  }
  // A value set by code stays while the flag says so; a right press is no click.
  check->setValue(true);
  project().CheckValueByCode = 1;
  w->CheckBox_Click(1);
  EXPECT_TRUE(check->value());
  press(check, check->pos() + QPoint(2, 2), Qt::RightButton);
  EXPECT_TRUE(check->value());
}

TEST_F(DesignerTest, ARightPressKeepsTheTextKindsStillAroundTheMenu) {
  struct Case {
    const char* kind;
    bool enabledWhileOpen;
  };
  const Case cases[] = {{"TextBox", false}, {"ListBox", false}, {"RichTextBox", true},
                        {"HtmlViewer", true}, {"ComboBox", true}, {"Button", true}};
  bool enabled = false;
  DesignContextMenu::setRunner([&](QMenu&, const QPoint&) { enabled = w->ControlSel->isEnabled(); });
  int y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    DesignControl* made = create(c.kind, {10, y});
    y += 40;
    press(made, made->pos() + QPoint(2, 2), Qt::RightButton);
    EXPECT_EQ(enabled, c.enabledWhileOpen);
    EXPECT_TRUE(made->isEnabled());
    EXPECT_TRUE(made->updatesEnabled());
  }
}

TEST_F(DesignerTest, ALockedPressOnAControlOnlySelectsIt) {
  QList<bool> copyPaste;
  designHooks().setCopyPasteEnabled = [&](bool e) { copyPaste << e; };
  DesignControl* timer = create("Time", {10, 10});
  w->m_bDesignMode = false;
  copyPaste.clear();
  grid.calls.clear();
  // Without a drag the release goes to the pressed control itself.
  const QPoint at = origin() + timer->pos() + QPoint(2, 2);
  send(timer, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  send(timer, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(w->NameObjet, "Time1");
  EXPECT_EQ(copyPaste, QList<bool>{false});
  EXPECT_TRUE(grid.calls.isEmpty());
}

TEST_F(DesignerTest, HandlesStayOverEveryControlInTheirOwnOrder) {
  const auto stack = [this] { return surfaceStack(); };
  const QStringList handles{"h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7"};
  DesignControl* a = create("Button", {10, 10});
  DesignControl* b = create("Label", {20, 15});
  EXPECT_EQ(stack(), QStringList({"Form1Btn1", "Form1Label1"}) + handles);
  w->sendToBack(b);
  create("Button", {200, 15});
  EXPECT_EQ(stack(), QStringList({"Form1Label1", "Form1Btn1", "Form1Btn2"}) + handles);
  // Handles out of their run go back over everything too.
  w->handle(3)->lower();
  a->raise();
  w->ShowHandles(true);
  EXPECT_EQ(stack(), QStringList({"Form1Label1", "Form1Btn2", "Form1Btn1"}) + handles);
}

TEST_F(DesignerTest, ControlsAreFoundByTheirExactSelectionKey) {
  DesignControl* b = create("Button", {10, 10});
  DesignControl* image = create("Image", {10, 60});
  DesignControl* frame = create("TransparentFrame", {200, 10});
  const struct {
    const char* key;
    DesignControl* found;
  } cases[] = {
      {"Button1", b},      {"bUTTON1", b},       {"Button01", nullptr},         {"Button2", nullptr},
      {"Button0", nullptr}, {"Image1", image},   {"Images1", nullptr},          {"TransparentFrame", frame},
      {"transparentframe", frame}, {"TransparentFrame1", nullptr}, {"Form", nullptr}, {"", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(w->controlByKey(c.key), c.found) << c.key;
}

// A control read back from a file or rebuilt by a menu edit is given the values it shows
// already: it keeps the look it was made with, and only another value paints it anew.
TEST_F(DesignerTest, AProxyGivenTheValuesItShowsKeepsItsLook) {
  for (const char* kind : {"Label", "OptionButton", "CheckBox", "ListBox", "TextBox"}) {
    SCOPED_TRACE(kind);
    DesignControl* c = create(QString::fromLatin1(kind), {20, 20});
    ASSERT_NE(c, nullptr);
    const auto look = [c] {
      return QStringLiteral("%1 %2").arg(c->inner()->autoFillBackground()).arg(c->inner()->palette().color(QPalette::Window).name());
    };
    const QString fresh = look();
    EXPECT_TRUE(setProxyColor(c, ProxyColor::Back, *proxyColor(c, ProxyColor::Back)));
    if (const auto style = proxyNumber(c, ProxyNumber::BackStyle)) EXPECT_TRUE(setProxyNumber(c, ProxyNumber::BackStyle, *style));
    EXPECT_EQ(look(), fresh);
    EXPECT_TRUE(setProxyColor(c, ProxyColor::Back, 255));
    EXPECT_NE(look(), fresh);
    EXPECT_EQ(proxyColor(c, ProxyColor::Back), 255);
  }
}

// The menu takes the release of a right press, so the grid follows the pressed control at
// the press, before the menu opens, locked or not.
TEST_F(DesignerTest, ARightPressShowsThePressedControlInTheGridBeforeItsMenu) {
  DesignControl* button = create("Button", {10, 10});
  DesignControl* label = create("Label", {200, 200});
  QStringList atMenu;
  DesignContextMenu::setRunner([&](QMenu&, const QPoint&) { atMenu = grid.calls; });
  for (const bool unlocked : {true, false}) {
    SCOPED_TRACE(unlocked);
    w->m_bDesignMode = unlocked;
    for (DesignControl* c : {button, label}) {
      grid.calls.clear();
      press(c, c->pos() + QPoint(2, 2), Qt::RightButton);
      const QString key = c->selectionKey();
      EXPECT_EQ(atMenu, (QStringList{"Geometry " + key + " height", "Geometry " + key + " left",
                                     "Geometry " + key + " top", "Geometry " + key + " width",
                                     "Mostrar " + key + " " + c->tag()}));
    }
  }
}

// A right press on the empty form names the form for the menu, but keeps the selected
// control and its handles: Bring to front and Stay back act on it.
TEST_F(DesignerTest, ARightPressOnTheEmptyFormKeepsTheSelectionForTheMenu) {
  DesignControl* button = create("Button", {10, 10});
  DesignControl* label = create("Label", {20, 15});
  ASSERT_EQ(surface()->childAt(25, 17), label);
  press(button, {12, 12});
  release({12, 12});
  for (const auto& [item, onTop] : {std::pair{DesignContextMenu::instance().mnuFrente, button},
                                    std::pair{DesignContextMenu::instance().mnuFondo, label}}) {
    DesignContextMenu::setRunner([item](QMenu&, const QPoint&) { item->trigger(); });
    pressSurface({300, 300}, Qt::RightButton);
    release({300, 300}, Qt::RightButton);
    EXPECT_EQ(w->NameObjet, "Form");
    EXPECT_EQ(w->ControlSel, button);
    EXPECT_EQ(w->handleTarget(), button);
    EXPECT_TRUE(w->handlesVisible());
    EXPECT_EQ(surface()->childAt(25, 17), onTop);
  }
}

// Locking takes the handles away, but Delete, which works on a locked window, still takes
// the selected control; once the form is named, nothing.
TEST_F(DesignerTest, DeleteOnALockedWindowTakesTheSelectedControl) {
  ClipboardBackend::install(nullptr);
  DesignControl* first = create("Button", {10, 10});
  create("Label", {200, 200});
  w->m_bDesignMode = false;
  w->DragEnd();
  key(w, Qt::Key_Delete);
  EXPECT_EQ(w->control(ControlKind::Label, 1), nullptr);
  EXPECT_EQ(w->NameObjet, "Form");
  // A press on a locked window selects without handles; Delete takes that control too.
  press(first, first->pos() + QPoint(2, 2));
  send(first, QEvent::MouseButtonRelease, origin() + first->pos() + QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(w->NameObjet, "Button1");
  ASSERT_FALSE(w->handlesVisible());
  pressSurface({300, 300}, Qt::RightButton);
  key(w, Qt::Key_Delete);
  EXPECT_NE(w->control(ControlKind::Button, 1), nullptr);
  press(first, first->pos() + QPoint(2, 2));
  key(w, Qt::Key_Delete);
  EXPECT_EQ(w->control(ControlKind::Button, 1), nullptr);
}

// A combo box on the surface raises its own press and keys, which then select it and reach
// the clipboard keys as any control's do.
TEST_F(DesignerTest, AComboBoxRaisesItsPressAndKeysAndIsStillSelectedAndDeleted) {
  DesignControl* combo = create("ComboBox", {10, 10});
  create("Button", {10, 80});
  ASSERT_EQ(w->NameObjet, "Button1");
  UserControl1* proxy = combo->combo();
  QStringList raised;
  QObject::connect(proxy, &UserControl1::MouseDown, [&](qint16 b, qint16, float, float) { raised << QString("MouseDown %1").arg(b); });
  QObject::connect(proxy, &UserControl1::KeyDown, [&](qint16 k, qint16) { raised << QString("KeyDown %1").arg(k); });
  // The press lands where the user clicks: on the proxy, its box and text box let it through.
  const QPoint inside = combo->mapTo(w, QPoint(5, 5));
  ASSERT_EQ(w->childAt(inside), proxy);
  QTest::mousePress(proxy, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(w->NameObjet, "ComboBox1");
  release(combo->pos() + QPoint(5, 5));
  QTest::keyClick(proxy, Qt::Key_Delete);
  EXPECT_EQ(raised, (QStringList{"MouseDown 1", "KeyDown 46"}));
  EXPECT_EQ(clipboard.calls, QStringList{"remove"});
}

// A double click on a control is a press again, whatever the kind: it selects the control
// and starts its move. On a combo box's text it also raises the proxy's DblClick. The
// clicks go where a real double click lands: to the widget under the pointer.
TEST_F(DesignerTest, ADoubleClickSelectsAnyControlAndOnAComboBoxsTextRaisesDblClick) {
  DesignControl* combo = create("ComboBox", {10, 10});
  DesignControl* button = create("Button", {10, 80});
  QSignalSpy dblClicks(combo->combo(), &UserControl1::DblClick);
  for (DesignControl* c : {button, combo}) {
    SCOPED_TRACE(c->tag().toStdString());
    pressSurface({300, 300});
    release({300, 300});
    ASSERT_EQ(w->NameObjet, "Form");
    const QPoint at = c->mapTo(w, QPoint(8, c->height() / 2));
    const auto receiver = [&] {
      QWidget* r = w->childAt(at);
      return std::pair{r, r->mapFrom(w, at)};
    };
    auto [first, local] = receiver();
    QTest::mousePress(first, Qt::LeftButton, {}, local);
    release(c->pos() + QPoint(8, c->height() / 2));
    auto [second, again] = receiver();
    QTest::mouseDClick(second, Qt::LeftButton, {}, again);
    EXPECT_EQ(w->NameObjet, c->selectionKey());
    EXPECT_EQ(w->dragState(), 1) << "the second press starts a move as the first did";
    release(c->pos() + QPoint(8, c->height() / 2));
    EXPECT_EQ(w->handleTarget(), c);
  }
  EXPECT_EQ(dblClicks.size(), 1);
}

// Labels, check boxes and option buttons draw their BackColor over the form, as the built
// program does; a label made transparent lets the form show through whatever its colour.
TEST_F(DesignerTest, LabelsAndCheckBoxesDrawTheirBackgroundOverTheForm) {
  setFormBackColor(w, 0x0000FF);
  const QColor form = qColorOf(0x0000FF);
  DesignControl* label = create("Label", {10, 10});
  DesignControl* check = create("CheckBox", {10, 60});
  DesignControl* option = create("OptionButton", {10, 110});
  const auto shown = [&](DesignControl* c) {
    // Clear of the caption and of the handles on the right edge.
    return surface()->grab().toImage().pixelColor(c->geometry().topLeft() + QPoint(c->width() - 12, c->height() / 2));
  };
  for (DesignControl* c : {label, check, option}) EXPECT_EQ(shown(c), qColorOf(*proxyColor(c, ProxyColor::Back))) << c->tag().toStdString();
  ASSERT_NE(shown(label), form);
  struct Step { const char* what; std::optional<qint32> color; std::optional<int> backStyle; QColor expected; };
  const Step steps[] = {
      {"a colour", 0x00FF00, {}, qColorOf(0x00FF00)},
      {"transparent", {}, 0, form},
      {"a colour while transparent", 0xFF0000, {}, form},
      {"opaque again", {}, 1, qColorOf(0xFF0000)},
  };
  for (const Step& s : steps) {
    if (s.color) setProxyColor(label, ProxyColor::Back, *s.color);
    if (s.backStyle) setProxyNumber(label, ProxyNumber::BackStyle, *s.backStyle);
    EXPECT_EQ(shown(label), s.expected) << s.what;
  }
  for (DesignControl* c : {check, option}) {
    setProxyColor(c, ProxyColor::Back, 0x00FF00);
    EXPECT_EQ(shown(c), qColorOf(0x00FF00)) << c->tag().toStdString();
  }
}

// The built program shows a caption, a text and a tool tip as the characters they are:
// "<b>5</b>" is eight characters there, never a bold 5. Each proxy is looked at as drawn.
TEST_F(DesignerTest, EveryProxyShowsItsCaptionTextAndToolTipAsTheCharacters) {
  const QString markup = QStringLiteral("<b>5</b>");
  const auto shownTip = [this](DesignControl* c) {
    QToolTip::hideText();
    // The help event goes where the pointer rests, as the user's would.
    const QPoint at = c->mapTo(w, c->rect().center());
    QWidget* receiver = w->childAt(at);
    QHelpEvent help(QEvent::ToolTip, receiver->mapFrom(w, at), w->mapToGlobal(at));
    QApplication::sendEvent(receiver, &help);
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->inherits("QTipLabel") && top->isVisible()) return top->width();
    return 0;
  };
  for (const ControlKindInfo& info : controlKinds()) {
    DesignControl* c = create(QString::fromLatin1(info.objeto), {10, 10});
    ASSERT_NE(c, nullptr) << info.objeto;
    SCOPED_TRACE(c->tag().toStdString());
    if (c->hasCaption() || c->hasText()) {
      c->moveTwips(c->left(), c->top(), 3000, 495);
      const auto show = [c](const QString& text) {
        if (c->hasCaption()) c->setCaption(text);
        else c->setText(text);
        return c->grab().toImage();
      };
      const QImage empty = show({});
      // The pixels the text takes: eight characters take several times what one does.
      const auto ink = [&](const QString& text) {
        const QImage shown = show(text);
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
          for (int x = 0; x < shown.width(); ++x) n += shown.pixel(x, y) != empty.pixel(x, y);
        return n;
      };
      const int one = ink(QStringLiteral("5"));
      ASSERT_GT(one, 0);
      EXPECT_GT(ink(markup), 3 * one);
    }
    setProxyToolTip(c, QStringLiteral("5"));
    const int oneTip = shownTip(c);
    ASSERT_GT(oneTip, 0);
    setProxyToolTip(c, markup);
    EXPECT_GT(shownTip(c) - oneTip, QFontMetrics(QToolTip::font()).horizontalAdvance(QStringLiteral("<b></b>")) / 2);
    EXPECT_EQ(proxyToolTip(c), markup);
    QToolTip::hideText();
    w->deleteControls();
  }
}

TEST_F(DesignerTest, DeletingTheControlsLeavesNoneBehindAndFreesTheirNames) {
  QPointer<DesignControl> a = create("Button", {10, 10});
  QPointer<DesignControl> b = create("ComboBox", {20, 60});
  QPointer<QWidget> inner = b->inner();
  const QString name = b->tag();
  w->deleteControls();
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  EXPECT_TRUE(inner.isNull());
  EXPECT_TRUE(w->controls().isEmpty());
  EXPECT_EQ(w->ubound(ControlKind::ComboBox), 0);
  EXPECT_FALSE(project().UserNames.contains(name));
  // The window goes on as before: a control placed now is its kind's first again.
  DesignControl* c = create("ComboBox", {20, 60});
  EXPECT_EQ(c->index(), 1);
  EXPECT_EQ(w->controls(), QList<DesignControl*>{c});
}
