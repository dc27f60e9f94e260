/*
 * Checks UserControl1, the combo control the designer places: how it lays out its text box in
 * twips, which setters raise propertyChanged, which values its property bag keeps, and which
 * events its own keys, clicks and showing raise.
 */
#include "designer/combo_proxy.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>

#include "support/test_env.h"

using ComboProxyTest = ProgramFolderTest;

TEST_F(ComboProxyTest, LayoutKeepsTheTextBoxOverTheEditFieldAndTheComboHeight) {
  UserControl1 c;
  // The height of 2000 twips asked for is not kept: the control takes 315 twips, which at 15 twips
  // a pixel is the 21 pixels checked below.
  c.Size(1935, 2000);
  EXPECT_EQ(c.text1WidthTwips(), 1640);
  // Pixels are twips divided by 15 and rounded to the nearest: 30 gives 2, 1640 gives 109.3 so
  // 109, and 220 gives 14.7 so 15.
  EXPECT_EQ(c.text1()->geometry(), QRect(2, 2, 109, 15));  // (30, 30), 1640 x 220 twips
  EXPECT_EQ(c.heightTwips(), 315);
  EXPECT_EQ(c.height(), 21);
}

TEST_F(ComboProxyTest, HeldValuesAndTheirChangeNotices) {
  UserControl1 c;
  // Only the two setters raise propertyChanged and AddItem raises nothing, so two notices are
  // counted, the first naming BackColor.
  QSignalSpy changed(&c, &UserControl1::propertyChanged);
  c.setBackColor(255);
  c.setText("abc");
  c.AddItem("first");
  EXPECT_EQ(c.BackColor(), 255);
  EXPECT_EQ(c.Text(), "abc");
  EXPECT_EQ(c.List(0), "first");
  EXPECT_EQ(changed.size(), 2);
  EXPECT_EQ(changed.at(0).at(0).toString(), "BackColor");
}

TEST_F(ComboProxyTest, StoredPropertiesLeaveOutDefaults) {
  UserControl1 c;
  c.AddItem("a");
  c.AddItem("b");
  c.setEnabledValue(true);
  c.setListIndex(-1);
  c.setText("t");
  const QVariantMap bag = c.WriteProperties();
  // QVariantMap keeps its keys sorted, so the expected list is alphabetical; ListIndex is written
  // at -1 but left out at 0, its default.
  EXPECT_EQ(bag.keys(), (QStringList{"Enabled", "List0", "ListIndex", "Text"}));
  EXPECT_EQ(bag.value("ListIndex").toInt(), -1);
  c.setListIndex(0);
  EXPECT_FALSE(c.WriteProperties().contains("ListIndex"));

  UserControl1 restored;
  restored.ReadProperties(bag);
  EXPECT_TRUE(restored.Enabled());
  EXPECT_EQ(restored.ListIndex(), -1);
  EXPECT_EQ(restored.List(0), "a");
  EXPECT_EQ(restored.Text(), "t");
  UserControl1 bare;
  // Reading an empty bag gives Enabled false.
  bare.ReadProperties({});
  EXPECT_FALSE(bare.Enabled());
}

// The box and the text box let the pointer through to the control, which raises DblClick
// for a double click over the text only; a single click there raises no DblClick.
TEST_F(ComboProxyTest, OnlyADoubleClickOnTheTextIsPassedOn) {
  UserControl1 c;
  c.Size(1935, 315);
  c.show();
  QSignalSpy dbl(&c, &UserControl1::DblClick);
  // Finds the child widget under p and p in that child's coordinates, or the control itself where
  // no child is, so events reach what a real pointer would hit.
  const auto at = [&c](QPoint p) {
    QWidget* under = c.childAt(p);
    return std::pair{under ? under : &c, under ? under->mapFrom(&c, p) : p};
  };
  const QPoint onText = c.text1()->geometry().center();
  // Three pixels in from the right edge, on the drop-down button, outside the text box as the
  // assertion checks.
  const QPoint onButton(c.width() - 3, c.height() / 2);
  ASSERT_FALSE(c.text1()->geometry().contains(onButton));
  auto [target, local] = at(onText);
  QTest::mouseClick(target, Qt::LeftButton, {}, local);
  EXPECT_EQ(dbl.size(), 0);
  QTest::mouseDClick(target, Qt::LeftButton, {}, local);
  EXPECT_EQ(dbl.size(), 1);
  auto [buttonTarget, buttonLocal] = at(onButton);
  QTest::mouseDClick(buttonTarget, Qt::LeftButton, {}, buttonLocal);
  EXPECT_EQ(dbl.size(), 1);
}

// The control's own keys, presses, clicks and showing are raised with what it received:
// key codes and shift state as the program's, positions in twips.
TEST_F(ComboProxyTest, ItsOwnKeysMouseClickAndShowAreRaised) {
  UserControl1 c;
  QStyleOptionComboBox shown;
  c.combo1()->initStyleOption(&shown);
  EXPECT_EQ(shown.currentText, "Combo1") << "the box's design text";
  QStringList raised;
  QObject::connect(&c, &UserControl1::Show, [&] { raised << "Show"; });
  // Key codes come as the program's: A gives KeyDown and KeyUp 65 with shift 0, while KeyPress
  // gives 97, the lowercase character, as no shift is held; Delete raises no KeyPress.
  QObject::connect(&c, &UserControl1::KeyDown, [&](qint16 k, qint16 s) { raised << QString("KeyDown %1 %2").arg(k).arg(s); });
  QObject::connect(&c, &UserControl1::KeyPress, [&](qint16 k) { raised << QString("KeyPress %1").arg(k); });
  QObject::connect(&c, &UserControl1::KeyUp, [&](qint16 k, qint16 s) { raised << QString("KeyUp %1 %2").arg(k).arg(s); });
  const auto mouse = [&](const char* name) {
    return [&raised, name](qint16 b, qint16 s, float x, float y) {
      raised << QString("%1 %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y);
    };
  };
  QObject::connect(&c, &UserControl1::MouseDown, mouse("MouseDown"));
  QObject::connect(&c, &UserControl1::MouseUp, mouse("MouseUp"));
  QObject::connect(&c, &UserControl1::Click, [&] { raised << "Click"; });
  c.show();
  QTest::keyClick(&c, Qt::Key_A);
  QTest::keyClick(&c, Qt::Key_Return);
  QTest::keyClick(&c, Qt::Key_Delete);
  // The point (4, 6) in pixels is raised as (60, 90) twips; Control gives shift state 2, the left
  // button is 1 and the right 2, and only the left click adds Click.
  QTest::mouseClick(&c, Qt::LeftButton, Qt::ControlModifier, QPoint(4, 6));
  QTest::mouseClick(&c, Qt::RightButton, {}, QPoint(4, 6));
  EXPECT_EQ(raised, (QStringList{"Show", "KeyDown 65 0", "KeyPress 97", "KeyUp 65 0", "KeyDown 13 0", "KeyPress 13",
                                 "KeyUp 13 0", "KeyDown 46 0", "KeyUp 46 0", "MouseDown 1 2 60 90",
                                 "MouseUp 1 2 60 90", "Click", "MouseDown 2 0 60 90", "MouseUp 2 0 60 90"}));
}
