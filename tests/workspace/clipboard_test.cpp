// The control clipboard of a design window, driven with its keys, its context menu and the
// main window's Edit commands, with the property grid and the procedures bar in place.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "code/procedures_bar.h"
#include "designer/context_menu.h"
#include "designer/control_defaults.h"
#include "designer/design_array.h"
#include "designer/design_control.h"
#include "designer/user_names.h"
#include "properties/property_grid_panel.h"
#include "designer/proxy_properties.h"
#include "workspace_fixture.h"

namespace {
using K = ControlKind;

// Every field of a control record, by name, so two records compare field by field.
#define CONTROL_REC_FIELDS(X)                                                                                   \
  X(Title) X(Filter) X(InitialDir) X(Interval) X(Checked) X(Sorted) X(MultiSelect) X(HideScrollBars) X(WordWrap) \
  X(ScrollBars) X(Visible) X(Enabled) X(Cursor) X(Columns) X(TabOrder) X(BmpFile) X(ReadOnly) X(FileName)       \
  X(IcoHandle) X(Items) X(Transparent) X(FontColor)

QVariantMap fieldsOf(const ControlRec& r) {
  QVariantMap m;
#define PUT(f) m[QStringLiteral(#f)] = QVariant::fromValue(r.f);
  CONTROL_REC_FIELDS(PUT)
#undef PUT
  return m;
}

// A record whose every field differs from what a new control starts with.
ControlRec markedRecord() {
  ControlRec r;
  r.Title = "Frm1Btn1_Bmp";
  r.Filter = "Text|*.txt";
  r.InitialDir = "C:\\docs";
  r.Interval = 250;
  r.Checked = 1;
  r.Sorted = 1;
  r.MultiSelect = 2;
  r.HideScrollBars = 1;
  r.WordWrap = 1;
  r.ScrollBars = 3;
  r.Visible = 0;
  r.Enabled = 0;
  r.Cursor = 4;
  r.Columns = 5;
  r.TabOrder = 77;
  r.BmpFile = "missing.bmp";
  r.ReadOnly = 1;
  r.FileName = "out.txt";
  r.IcoHandle = "missing.ico";
  r.Items = QStringLiteral("one\u2022two");
  r.Transparent = 1;
  r.FontColor = 0x0000FF;
  return r;
}

QStringList comboEntries(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

QStringList barTags(int formNumber) {
  QStringList tags;
  ProceduresBar* bar = proceduresBar(formNumber);
  for (int i = 1; i <= bar->ubound(); ++i)
    if (QPushButton* b = bar->btncodigo(i)) tags << ProceduresBar::tagOf(b);
  return tags;
}

// The procedures stored under a control's keys (its event key or item name, a full stop).
QStringList codeOf(int formNumber, const QString& key) {
  QStringList texts;
  const QString prefix = eventCodeKey(formNumber, key, ".");
  for (const QString& k : project().EventCode.keys())
    if (k.startsWith(prefix, Qt::CaseInsensitive) && !project().EventCode.value(k).isEmpty())
      texts << project().EventCode.value(k);
  return texts;
}

QRgb centreColour(const QPixmap& p) { return p.toImage().pixel(p.width() / 2, p.height() / 2); }
}  // namespace

class ClipboardTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    main->show();
    w()->m_bDesignMode = true;
  }

  DesignWindow* w() { return form(1); }
  // A left click on the surface with a kind chosen in the toolbox.
  DesignControl* create(const QString& kind, QPoint at, DesignWindow* window = nullptr) {
    window = window ? window : w();
    window->Objeto = kind;
    QTest::mousePress(window->surface(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(window->surface(), Qt::LeftButton, {}, at);
    return window->ControlSel;
  }
  void ctrl(QWidget* target, Qt::Key key) { QTest::keyClick(target, key, Qt::ControlModifier); }
  FormRec& rec(int n = 1) { return s().FormRecs[n]; }
  QComboBox* selector() { return main->gridPanel()->Combo(); }
};

// ---------------------------------------------------------------------------------------
// Every kind: a new proxy, user name, record, tab order and no code or bar button.

struct KindCase {
  const char* objeto;
  const char* pastedName;
  QStringList copiedFields;
};

class PasteKindTest : public ClipboardTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PasteKindTest, CopyAndPasteBuildsANewControlOfTheKind) {
  const KindCase& c = GetParam();
  const K kind = *kindFromObjeto(c.objeto);
  DesignControl* src = create(c.objeto, {250, 200});
  ASSERT_NE(src, nullptr);
  ASSERT_EQ(src->index(), 1);
  // The copied control's look and records, its code and its bar button.
  src->setCaption("Copied caption");
  src->setText("Copied text");
  src->setToolTip("Copied tip");
  if (!kindInfo(kind).iconKind) src->moveTwips(src->left(), src->top(), 2100, 600);
  setProxyColor(src, ProxyColor::Back, 0x00112233);
  setProxyColor(src, ProxyColor::Fore, 0x00445566);
  QFont font("Courier New", 13);
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(true);
  font.setStrikeOut(true);
  setProxyFont(src, font);
  setProxyNumber(src, ProxyNumber::Appearance, 0);
  setProxyNumber(src, ProxyNumber::BorderStyle, 0);
  setProxyFlag(src, ProxyFlag::Stretch, true);
  setProxyFlag(src, ProxyFlag::WordWrap, true);
  src->clearItems();
  for (const char* item : {"one", "two"}) src->addItem(item);
  src->setValue(true);
  if (QList<ControlRec>* list = controlRecs(rec(), kind)) (*list)[1] = markedRecord();
  if (kind == K::HtmlViewer) rec().HtmlViewers[1] = {"page.htm", "a", "b", "W", "H"};
  if (kind == K::PopUpMenu) rec().PopupMenus[1] = {1, 0, "Form1Btn7"};
  s().EventCode.set(eventCodeKey(1, src->eventKey(), ".OnClick"), "Print 1");
  proceduresBar(1)->AddButtons(src->eventKey(), src->tag());

  ctrl(src, Qt::Key_C);
  const qint16 tabBefore = w()->NextTabIndex;
  ctrl(src, Qt::Key_V);

  DesignControl* p = w()->control(kind, 2);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tag(), c.pastedName);
  EXPECT_EQ(w()->NameObjet, selectionKey(kind, 2));
  EXPECT_EQ(w()->IndexObjet, 2);
  EXPECT_EQ(w()->ControlSel, p);
  EXPECT_EQ(w()->handleTarget(), p);
  EXPECT_TRUE(w()->handlesVisible());
  EXPECT_EQ(w()->dragState(), 0);
  EXPECT_EQ(gridState().ObjetoMostrado, c.pastedName);
  EXPECT_TRUE(comboEntries(selector()).contains(PropertyGridPanel::comboEntry(c.pastedName, kindInfo(kind).keyWord)));

  // The proxy: at the top-left corner, with the copied look.
  EXPECT_FALSE(p->isHidden());
  EXPECT_EQ(QPointF(p->left(), p->top()), QPointF(0, 0));
  EXPECT_EQ(p->widthTwips(), src->widthTwips());
  EXPECT_EQ(p->heightTwips(), src->heightTwips());
  EXPECT_EQ(p->caption(), src->caption());
  EXPECT_EQ(p->text(), src->text());
  EXPECT_EQ(p->toolTip(), "Copied tip");
  EXPECT_EQ(proxyColor(p, ProxyColor::Back), proxyColor(src, ProxyColor::Back));
  EXPECT_EQ(proxyColor(p, ProxyColor::Fore), proxyColor(src, ProxyColor::Fore));
  EXPECT_EQ(proxyFont(p), proxyFont(src));
  EXPECT_EQ(proxyNumber(p, ProxyNumber::BorderStyle), proxyNumber(src, ProxyNumber::BorderStyle));
  EXPECT_EQ(proxyNumber(p, ProxyNumber::Appearance), proxyNumber(src, ProxyNumber::Appearance));
  EXPECT_EQ(proxyFlag(p, ProxyFlag::Stretch), proxyFlag(src, ProxyFlag::Stretch));
  EXPECT_EQ(proxyFlag(p, ProxyFlag::WordWrap), proxyFlag(src, ProxyFlag::WordWrap));
  EXPECT_EQ(p->items(), src->items());
  // An option button is never pasted chosen: only one of a form is.
  EXPECT_EQ(p->value(), kind == K::CheckBox);

  // The record: a new control's defaults, the kind's copied fields, the next tab index
  // for the kinds that have a tab order.
  FormRec fresh;
  qint16 tab = tabBefore;
  writeRecord(fresh, 1, kind, 2, tab);
  EXPECT_EQ(w()->NextTabIndex, tab);
  if (QList<ControlRec>* list = controlRecs(rec(), kind)) {
    ASSERT_EQ(list->size(), 3);
    QVariantMap expected = fieldsOf((*controlRecs(fresh, kind))[2]);
    const QVariantMap copied = fieldsOf(markedRecord());
    for (const QString& f : c.copiedFields) expected[f] = copied[f];
    EXPECT_EQ(fieldsOf((*list)[2]), expected);
    EXPECT_EQ((*list)[1], markedRecord()) << "the copied control's record is untouched";
  }
  if (kind == K::HtmlViewer) {
    HtmlViewerRec expected = fresh.HtmlViewers[2];
    expected.Navigate = "page.htm";
    EXPECT_EQ(rec().HtmlViewers[2], expected);
  }
  if (kind == K::PopUpMenu) EXPECT_EQ(rec().PopupMenus[2], (PopupMenuProps{1, 0, "Form1Btn7"}));

  // No code and no bar button come with it; the copied control keeps both.
  EXPECT_TRUE(codeOf(1, p->eventKey()).isEmpty());
  EXPECT_EQ(codeOf(1, src->eventKey()), QStringList{"Print 1"});
  EXPECT_EQ(barTags(1), QStringList{src->eventKey()});

  // A second paste makes one more, with the next index and name.
  ctrl(w(), Qt::Key_V);
  ASSERT_NE(w()->control(kind, 3), nullptr);
  EXPECT_EQ(w()->control(kind, 3)->tag(), QString(c.pastedName).replace(QRegularExpression("2$"), "3"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PasteKindTest,
    ::testing::Values(
        KindCase{"Button", "Form1Btn2", {"Enabled", "Visible", "BmpFile", "Cursor", "FontColor", "Title"}},
        KindCase{"TextBox", "Form1Text2", {"Visible", "Enabled", "ReadOnly"}},
        KindCase{"RichTextBox", "Form1RichText2", {"Enabled", "Visible", "ReadOnly", "HideScrollBars", "ScrollBars"}},
        KindCase{"Label", "Form1Label2", {"Visible", "Enabled", "Cursor"}},
        KindCase{"Image", "Form1Image2", {"Visible", "Enabled", "BmpFile", "Cursor", "Title"}},
        KindCase{"CheckBox", "Form1Check2", {"Visible", "Enabled", "Cursor", "Checked"}},
        KindCase{"OptionButton", "Form1OptionBtn2", {"Visible", "Enabled", "Cursor"}},
        KindCase{"ListBox", "Form1List2", {"Visible", "Enabled", "Columns", "Cursor", "MultiSelect", "Sorted", "Items"}},
        KindCase{"ComboBox", "Form1Combo2", {"Enabled", "Visible", "Items", "Sorted", "Cursor"}},
        KindCase{"HtmlViewer", "Form1HtmlViewer2", {}},
        KindCase{"Time", "Form1Time2", {"Enabled", "Interval"}},
        KindCase{"OpenDialog", "Form1OpenDlg2", {"FileName", "Filter", "InitialDir", "Title"}},
        KindCase{"SaveDialog", "Form1SaveDlg2", {"FileName", "Filter", "InitialDir", "Title"}},
        KindCase{"FileStream", "Form1FileStream2", {}},
        KindCase{"PopUpMenu", "Form1PopupMenu2", {}}),
    [](const auto& info) { return std::string(info.param.objeto); });

// ---------------------------------------------------------------------------------------
// Cut, delete, and a paste after the copied control is gone.

// A form holds at most 10,000 controls, the most a program's windows can be: past them
// neither the toolbox nor a paste adds one, and the user hears why.
TEST_F(ClipboardTest, AFullFormTakesNoFurtherControl) {
  DesignControl* src = create("Button", {250, 200});
  ASSERT_NE(src, nullptr);
  ctrl(src, Qt::Key_C);
  for (int i = 1; i < kMaxFormControls; ++i) w()->loadControl(K::Label, i, "L" + QString::number(i));
  ASSERT_EQ(w()->controls().size(), kMaxFormControls);
  const QString full = "Form1 holds 10,000 controls, the most a form can.";
  ctrl(src, Qt::Key_V);
  EXPECT_EQ(dialogs->messages(), QStringList{"Cannot paste: " + full});
  EXPECT_EQ(w()->control(K::Button, 2), nullptr);
  dialogs->calls.clear();
  w()->Objeto = QStringLiteral("Label");
  w()->Form_MouseDown(1, 0, 300.0, 300.0);
  EXPECT_EQ(dialogs->messages(), QStringList{full});
  EXPECT_EQ(w()->controls().size(), kMaxFormControls);
  EXPECT_TRUE(w()->Objeto.isEmpty());
}

TEST_F(ClipboardTest, CutThenPasteRebuildsTheControlAtItsFreedIndexWithoutItsCodeOrButton) {
  DesignControl* first = create("Button", {20, 20});
  DesignControl* second = create("Button", {200, 20});
  second->setCaption("Cancel");
  rec().Buttons[2].Cursor = 3;
  rec().Buttons[2].Transparent = 1;  // a field no paste copies
  rec().Buttons[2].BmpFile = "pics\\old.bmp";
  for (const char* e : {".OnClick", ".OnKeyDown"}) {
    s().EventCode.set(eventCodeKey(1, "Button1", e), "Print 1");
    s().EventCode.set(eventCodeKey(1, "Button2", e), "Print 2");
  }
  proceduresBar(1)->AddButtons("Button1", "Form1Btn1");
  proceduresBar(1)->AddButtons("Button2", "Form1Btn2");
  ASSERT_TRUE(comboEntries(selector()).contains("Form1Btn2   (Button)"));

  ctrl(second, Qt::Key_X);
  EXPECT_EQ(w()->control(K::Button, 2), nullptr);
  EXPECT_EQ(w()->ubound(K::Button), 1);
  EXPECT_EQ(w()->NameObjet, "Form");
  EXPECT_FALSE(w()->handlesVisible());
  EXPECT_EQ(gridState().ObjetoMostrado, "Form1");
  EXPECT_FALSE(comboEntries(selector()).contains("Form1Btn2   (Button)"));
  EXPECT_TRUE(codeOf(1, "Button2").isEmpty());
  EXPECT_EQ(codeOf(1, "Button1"), QStringList({"Print 1", "Print 1"}));
  EXPECT_EQ(barTags(1), QStringList{"Button1"});
  // The record stays, without its picture.
  ASSERT_EQ(rec().Buttons.size(), 3);
  EXPECT_EQ(rec().Buttons[2].BmpFile, "");

  const qint16 tab = w()->NextTabIndex;
  ctrl(w(), Qt::Key_V);
  DesignControl* pasted = w()->control(K::Button, 2);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->tag(), "Form1Btn2");
  EXPECT_EQ(pasted->caption(), "Cancel");
  EXPECT_EQ(rec().Buttons[2].Cursor, 3);
  EXPECT_EQ(rec().Buttons[2].BmpFile, "pics\\old.bmp") << "copied before the delete cleared it";
  EXPECT_EQ(rec().Buttons[2].Transparent, 0) << "a fresh record, not the deleted control's";
  EXPECT_EQ(rec().Buttons[2].TabOrder, tab);
  EXPECT_TRUE(codeOf(1, "Button2").isEmpty());
  EXPECT_EQ(barTags(1), QStringList{"Button1"});
  EXPECT_TRUE(comboEntries(selector()).contains("Form1Btn2   (Button)"));

  // A copy is a snapshot: what changes on the original afterwards is not pasted.
  QTest::mousePress(first, Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, first->geometry().topLeft() + QPoint(5, 5));
  ctrl(first, Qt::Key_C);
  first->setCaption("Changed");
  rec().Buttons[1].Cursor = 9;
  pasted->setTag("Form1Btn3");  // renamed: the name of index 3 is taken
  ctrl(first, Qt::Key_V);
  ASSERT_NE(w()->control(K::Button, 3), nullptr);
  EXPECT_EQ(w()->control(K::Button, 3)->caption(), "Form1Btn1");
  EXPECT_EQ(w()->control(K::Button, 3)->tag(), "Form1Btn4");
  EXPECT_EQ(rec().Buttons[3].Cursor, 0);
}

TEST_F(ClipboardTest, DeleteTakesOnlyTheControlsOwnCodeButtonSelectorEntryAndPicture) {
  for (int i = 0; i < 10; ++i) create("Button", {10 + (i % 4) * 100, 10 + (i / 4) * 40});
  DesignControl* image = create("Image", {10, 150});
  ASSERT_EQ(w()->ubound(K::Button), 10);
  for (const char* key : {"Button1", "Button10", "Images1"}) {
    s().EventCode.set(eventCodeKey(1, key, ".OnClick"), QStringLiteral("Print \"%1\"").arg(key));
    proceduresBar(1)->AddButtons(key, key);
  }
  rec().Buttons[1].BmpFile = "b.bmp";
  rec().Images[1].BmpFile = "i.bmp";

  DesignControl* first = w()->control(K::Button, 1);
  QTest::mousePress(first, Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, first->geometry().topLeft() + QPoint(5, 5));
  ASSERT_EQ(w()->handleTarget(), first);
  QTest::keyClick(first, Qt::Key_Delete);
  EXPECT_EQ(w()->control(K::Button, 1), nullptr);
  EXPECT_TRUE(codeOf(1, "Button1").isEmpty());
  EXPECT_EQ(codeOf(1, "Button10"), QStringList{"Print \"Button10\""});
  EXPECT_EQ(barTags(1), QStringList({"Button10", "Images1"}));
  const QStringList entries = comboEntries(selector());
  EXPECT_FALSE(entries.contains("Form1Btn1   (Button)"));
  EXPECT_TRUE(entries.contains("Form1Btn10   (Button)"));
  EXPECT_EQ(rec().Buttons[1].BmpFile, "");
  EXPECT_EQ(rec().Images[1].BmpFile, "i.bmp") << "the image with the same index keeps its picture";

  // Shift+Delete deletes as well; the image's own record loses its picture.
  QTest::mousePress(image, Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, image->geometry().topLeft() + QPoint(5, 5));
  QTest::keyClick(w(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(w()->control(K::Image, 1), nullptr);
  EXPECT_EQ(rec().Images[1].BmpFile, "");
  EXPECT_EQ(barTags(1), QStringList{"Button10"});
  EXPECT_TRUE(s().Modified);
}

TEST_F(ClipboardTest, DeletingTheTransparentFrameGivesBackItsToolAndCopyPaste) {
  DesignControl* frame = create("TransparentFrame", {60, 60});
  ASSERT_NE(frame, nullptr);
  for (QToolButton* b : {main->BtnObjet(15), main->BtnMenu(4), main->BtnMenu(5)}) EXPECT_FALSE(b->isEnabled());
  QTest::keyClick(frame, Qt::Key_Delete);
  EXPECT_EQ(w()->ubound(K::TransparentFrame), 0);
  for (QToolButton* b : {main->BtnObjet(15), main->BtnMenu(4), main->BtnMenu(5)}) EXPECT_TRUE(b->isEnabled());
}

// ---------------------------------------------------------------------------------------
// Popup menus, pictures, the receiving form, the last index and the lock.

TEST_F(ClipboardTest, PastedPopupMenuHasTheCopiedParentAndItsItemsUnderNewNames) {
  DesignControl* popup = create("PopUpMenu", {60, 60});
  rec().PopupMenus[1].Parent = "Form1Btn1";
  PopupItemRec edit;
  edit.Name = "ppmEdit";
  edit.Caption = "Edit";
  edit.SubItems += {PopupSubItemRec{"ppmCut", "Cut"}, PopupSubItemRec{"ppmPaste2", "Paste"}};
  edit.SubItemCount = 2;
  PopupItemRec quit;
  quit.Name = "ppmQuit";
  quit.Caption = "Quit";
  popupStore(1, 1).Items += {edit, quit};
  menuStore(1).MenuItems += MenuItemRec{"Exit", 1, {}, "ppmQuit2"};  // a name already in use
  rebuildUserNames();
  for (const char* item : {"ppmEdit", "ppmCut"}) {
    s().EventCode.set(eventCodeKey(1, item, ".OnClick"), "Print 1");
    proceduresBar(1)->AddButtons("Item", item);
  }

  ctrl(popup, Qt::Key_C);
  ctrl(popup, Qt::Key_V);
  ASSERT_NE(w()->control(K::PopUpMenu, 2), nullptr);
  EXPECT_EQ(rec().PopupMenus[2].Parent, "Form1Btn1");
  const PopupMenuData& copy = popupStore(1, 2);
  ASSERT_EQ(copy.Items.size(), 3);
  EXPECT_EQ(copy.Items[0].Name, "");
  EXPECT_EQ(copy.Items[1].Name, "ppmEdit2");
  EXPECT_EQ(copy.Items[1].Caption, "Edit");
  EXPECT_EQ(copy.Items[1].SubItemCount, 2);
  ASSERT_EQ(copy.Items[1].SubItems.size(), 3);
  EXPECT_EQ(copy.Items[1].SubItems[1].Name, "ppmCut2");
  EXPECT_EQ(copy.Items[1].SubItems[2].Name, "ppmPaste3");
  EXPECT_EQ(copy.Items[1].SubItems[2].Caption, "Paste");
  EXPECT_EQ(copy.Items[2].Name, "ppmQuit3");
  for (const char* item : {"ppmEdit2", "ppmCut2"}) EXPECT_TRUE(codeOf(1, item).isEmpty()) << item;
  EXPECT_TRUE(userNameInUse("ppmCut2"));

  // Deleting the original takes its items' code and buttons; the copy keeps its items.
  QTest::mousePress(popup, Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, popup->geometry().topLeft() + QPoint(5, 5));
  QTest::keyClick(w(), Qt::Key_Delete);
  EXPECT_EQ(w()->control(K::PopUpMenu, 1), nullptr);
  EXPECT_TRUE(codeOf(1, "ppmEdit").isEmpty());
  EXPECT_TRUE(codeOf(1, "ppmCut").isEmpty());
  EXPECT_TRUE(barTags(1).isEmpty());
  EXPECT_EQ(popupStore(1, 1).Items.size(), 1);
  EXPECT_EQ(popupStore(1, 2).Items.size(), 3);
  EXPECT_FALSE(userNameInUse("ppmCut"));
  EXPECT_TRUE(userNameInUse("ppmCut2"));
}

// An item named after a kind's word counts on to a name the menu editors would refuse for
// it, one that is a control's event key: the pasted item would keep its code there.
TEST_F(ClipboardTest, PastedPopupItemsTakeNoControlsEventKey) {
  DesignControl* label = create("Label", {160, 60});
  ASSERT_EQ(label->eventKey(), "Label1");
  create("Label", {160, 120});
  DesignControl* popup = create("PopUpMenu", {60, 60});
  s().EventCode.set(eventCodeKey(1, "Label2", ".OnClick"), "Print 2");
  PopupItemRec item;
  item.Name = "Label";
  item.Caption = "Labels";
  item.SubItems += PopupSubItemRec{"Button", "Buttons"};
  item.SubItemCount = 1;
  popupStore(1, 1).Items += item;
  rebuildUserNames();

  ctrl(popup, Qt::Key_C);
  ctrl(popup, Qt::Key_V);
  ASSERT_NE(w()->control(K::PopUpMenu, 2), nullptr);
  const PopupMenuData& copy = popupStore(1, 2);
  ASSERT_EQ(copy.Items.size(), 2);
  ASSERT_EQ(copy.Items[1].SubItems.size(), 2);
  for (const QString& name : {copy.Items[1].Name, copy.Items[1].SubItems[1].Name}) {
    EXPECT_EQ(nameFault(name, NameSort::PopupItem), NameFault::None) << name.toStdString();
    EXPECT_FALSE(controlOfEventKey(name)) << name.toStdString();
  }
  EXPECT_EQ(codeOf(1, "Label2"), QStringList{"Print 2"});
}

// A popup menu whose object is deleted or cut pops up on its form, in the record and the grid.
TEST_F(ClipboardTest, APopupMenuWhoseObjectGoesPopsUpOnTheForm) {
  PropertyGridPanel* grid = main->gridPanel();
  const auto select = [this](DesignControl* c) {
    QTest::mousePress(c, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, c->geometry().topLeft() + QPoint(5, 5));
    ASSERT_EQ(w()->handleTarget(), c);
  };
  DesignControl* popup = create("PopUpMenu", {300, 10});
  for (bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "delete");
    DesignControl* button = create("Button", {10, 10});
    DesignControl* another = create("Button", {10, 80});
    const QString named = button->tag().toUpper();  // a name is a name in any case
    rec().PopupMenus[1].Parent = named;
    select(another);
    QTest::keyClick(another, Qt::Key_Delete);
    EXPECT_EQ(rec().PopupMenus[1].Parent, named) << "another control going changes nothing";
    select(button);
    if (cut) ctrl(button, Qt::Key_X);
    else QTest::keyClick(button, Qt::Key_Delete);
    EXPECT_EQ(rec().PopupMenus[1].Parent, "Form1");
    grid->SeleccionarObjetoCombo(PropertyGridPanel::comboEntry(popup->tag(), "PopupMenu"));
    EXPECT_EQ(grid->rowText(grid->rowOf("Parent")), "Form1");
  }
}

TEST_F(ClipboardTest, PastedPicturesComeFromTheControlsOwnRecord) {
  const QString folder = programFolder() + "/proj";
  ASSERT_TRUE(QDir().mkpath(folder + "/pics"));
  for (const auto& [name, colour] : {std::pair{"red.bmp", Qt::red}, std::pair{"blue.bmp", Qt::blue}}) {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(folder + "/pics/" + name));
  }
  setProjectPath(folder + "/proj.tqp");
  DesignControl* button = create("Button", {20, 100});
  DesignControl* image = create("Image", {200, 100});
  DesignControl* check = create("CheckBox", {20, 250});
  rec().Buttons[1].BmpFile = "pics\\red.bmp";
  rec().Images[1].BmpFile = "pics\\blue.bmp";

  const auto copyAndPaste = [this](DesignControl* c) {
    QTest::mousePress(c, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, c->geometry().topLeft() + QPoint(5, 5));
    ctrl(c, Qt::Key_C);
    ctrl(c, Qt::Key_V);
    return w()->ControlSel.data();
  };
  auto* pastedButton = qobject_cast<QPushButton*>(copyAndPaste(button)->inner());
  ASSERT_NE(pastedButton, nullptr);
  ASSERT_FALSE(pastedButton->icon().isNull());
  EXPECT_EQ(centreColour(pastedButton->icon().pixmap(16, 16)), QColor(Qt::red).rgb());
  EXPECT_EQ(rec().Buttons[2].BmpFile, "pics\\red.bmp");
  auto* pastedImage = qobject_cast<QLabel*>(copyAndPaste(image)->inner());
  ASSERT_NE(pastedImage, nullptr);
  EXPECT_EQ(centreColour(pastedImage->pixmap()), QColor(Qt::blue).rgb());
  DesignControl* pastedCheck = copyAndPaste(check);
  EXPECT_EQ(pastedCheck->kind(), K::CheckBox);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(pastedCheck->inner())->icon().isNull());
}

TEST_F(ClipboardTest, RecordsGoToTheFormOfTheWindowThatPastes) {
  DesignControl* button = create("Button", {20, 20});
  rec(1).Buttons[1].Cursor = 2;
  main->BtnBarMenu_Click(0);
  ASSERT_EQ(s().FormActivo, form(2));
  const QList<ControlRec> secondFormButtons = rec(2).Buttons;
  w()->m_bDesignMode = true;
  ctrl(button, Qt::Key_C);
  ctrl(w(), Qt::Key_V);
  ASSERT_NE(w()->control(K::Button, 2), nullptr);
  EXPECT_EQ(w()->control(K::Button, 2)->tag(), "Form1Btn2");
  ASSERT_EQ(rec(1).Buttons.size(), 3);
  EXPECT_EQ(rec(1).Buttons[2].Cursor, 2);
  EXPECT_EQ(rec(2).Buttons, secondFormButtons);
  // Each design window has a clipboard of its own.
  form(2)->m_bDesignMode = true;
  ctrl(form(2), Qt::Key_V);
  EXPECT_EQ(form(2)->ubound(K::Button), 0);
}

TEST_F(ClipboardTest, PasteIsRefusedWhenTheKindHasNoIndexLeft) {
  DesignControl* button = create("Button", {20, 20});
  ASSERT_NE(w()->designArray(K::Button).load(32767), nullptr);
  const QList<ControlRec> before = rec().Buttons;
  const qint16 tab = w()->NextTabIndex;
  ctrl(button, Qt::Key_C);
  ctrl(button, Qt::Key_V);
  EXPECT_EQ(dialogs->messages(), QStringList{"Cannot paste: Form1 has no free index for another Button."});
  EXPECT_EQ(w()->ubound(K::Button), 32767);
  EXPECT_EQ(rec().Buttons, before);
  EXPECT_EQ(w()->NextTabIndex, tab);
  EXPECT_EQ(w()->ControlSel, button);
  EXPECT_TRUE(w()->handlesVisible());
}

TEST_F(ClipboardTest, LockedControlsRefuseCopyCutAndPasteWithAMessage) {
  DesignControl* button = create("Button", {20, 20});
  ctrl(button, Qt::Key_C);
  main->mnuBloquear_Click();
  ASSERT_FALSE(w()->m_bDesignMode);
  for (Qt::Key k : {Qt::Key_C, Qt::Key_X, Qt::Key_V}) ctrl(w(), k);
  EXPECT_EQ(dialogs->messages(), QStringList(3, "Need to Unblock controls before copy/cut/paste"));
  EXPECT_EQ(w()->ubound(K::Button), 1);
  EXPECT_EQ(w()->control(K::Button, 1), button);
}

// The toolbar, the Edit menu and the context menu run the same commands on the current
// design window as its keys.
TEST_F(ClipboardTest, ToolbarEditMenuAndContextMenuReachTheClipboard) {
  DesignControl* button = create("Button", {20, 20});
  QTest::mouseClick(main->BtnMenu(4), Qt::LeftButton);  // Copy
  QAction* chosen = nullptr;
  DesignContextMenu::setRunner([&chosen](QMenu&, const QPoint&) {
    if (chosen) chosen->trigger();
  });
  chosen = DesignContextMenu::instance().popPaste;
  QTest::mouseClick(w()->surface(), Qt::RightButton, {}, {300, 250});
  ASSERT_NE(w()->control(K::Button, 2), nullptr);
  EXPECT_EQ(w()->handleTarget(), w()->control(K::Button, 2));

  main->menus().mnuCut->trigger();
  EXPECT_EQ(w()->control(K::Button, 2), nullptr);
  QTest::mouseClick(main->BtnMenu(5), Qt::LeftButton);  // Paste
  ASSERT_NE(w()->control(K::Button, 2), nullptr);

  // The context menu of a control copies that control.
  chosen = DesignContextMenu::instance().popCopy;
  QTest::mouseClick(button, Qt::RightButton, {}, {5, 5});
  main->menus().mnuPaste->trigger();
  ASSERT_NE(w()->control(K::Button, 3), nullptr);
  EXPECT_EQ(w()->control(K::Button, 3)->caption(), "Form1Btn1");
  DesignContextMenu::setRunner({});
}

// Cut from the context menu of the control that was right-clicked removes that control
// while its own press is still being handled; the press must not touch it afterwards. A
// text box and a list box are kept disabled while their menu is open, the others not.
TEST_F(ClipboardTest, CutFromTheContextMenuOfTheClickedControl) {
  DesignContextMenu::setRunner([](QMenu&, const QPoint&) { DesignContextMenu::instance().popCut->trigger(); });
  for (const char* kind : {"TextBox", "ListBox", "RichTextBox", "Button"}) {
    SCOPED_TRACE(kind);
    DesignControl* c = create(kind, {20, 20});
    ASSERT_NE(c, nullptr);
    const ControlKind k = c->kind();
    const QPointer<DesignControl> pressed(c);
    QTest::mousePress(c, Qt::RightButton, {}, {5, 5});
    EXPECT_EQ(w()->control(k, 1), nullptr);
    EXPECT_EQ(w()->ubound(k), 0);
    EXPECT_FALSE(w()->controls().contains(c));
    // The window system hands the press on to the control after the menu (as a
    // context-menu event on X11): it must still be there, out of the form.
    ASSERT_FALSE(pressed.isNull());
    EXPECT_TRUE(pressed->isHidden());
    EXPECT_FALSE(w()->isAncestorOf(pressed));
    QTest::mouseRelease(w()->surface(), Qt::RightButton, {}, {25, 25});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pressed.isNull());
  }
  DesignContextMenu::setRunner({});
}

// A paste's name passes over the names the source already uses: an array's base, and the
// procedures an array element names by its rank.
TEST_F(ClipboardTest, APastedControlsNamePassesOverNamesTheSourceUses) {
  DesignControl* button = create("Button", {20, 20});
  button->setTag("Ok");
  create("Label", {20, 100});
  create("Label", {20, 140})->setTag("Form1Btn(2)");   // the second label: Form1Btn2_OnClick
  create("Label", {20, 180})->setTag("Form1Btn3(1)");  // declares Form1Btn3
  QTest::mousePress(button, Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(w()->surface(), Qt::LeftButton, {}, button->geometry().topLeft() + QPoint(5, 5));
  ctrl(button, Qt::Key_C);
  ctrl(button, Qt::Key_V);
  ASSERT_NE(w()->control(K::Button, 2), nullptr);
  EXPECT_EQ(w()->control(K::Button, 2)->tag(), "Form1Btn4");
}
