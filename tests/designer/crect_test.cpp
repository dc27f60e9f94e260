/*
 * Checks CRect, the designer's rectangle of Left, Top, Right and Bottom: taking a control's twips,
 * converting to screen pixels and back, normalising, point tests, setWidth overflow and applying a
 * rectangle to controls of different kinds.
 */
#include "designer/crect.h"

#include "designer/design_array.h"
#include "designer_fixture.h"
#include "platform/screen_metrics.h"

namespace {
CRect rect(qint32 l, qint32 t, qint32 r, qint32 b) { return CRect{l, t, r, b}; }
}  // namespace

TEST_F(DesignerTest, RectangleConvertsBetweenTwipsAndScreenPixels) {
  // Put the surface's client origin at screen point (50, 60).
  w->move(w->pos() + QPoint(50, 60) - origin());
  ASSERT_EQ(origin(), QPoint(50, 60));
  DesignControl* c = w->designArray(ControlKind::Button).load(1);
  c->moveTwips(100, 200, 1335, 375);
  CRect r;
  r.SetRectToCtrl(*c);
  EXPECT_EQ(r, rect(100, 200, 1435, 575));
  r.TwipsToScreen(*c);
  // At 15 twips a pixel and origin (50, 60): 100/15 = 6.7 rounds to 7, plus 50 gives 57; 1435/15 =
  // 95.7 gives 96, plus 50 gives 146; 575/15 = 38.3 gives 38, plus 60 gives 98.
  EXPECT_EQ(r, rect(57, 73, 146, 98));
  r.ScreenToTwips(*c);
  // Back in twips the rounding shows: (57 - 50) * 15 = 105 and 96 * 15 = 1440.
  EXPECT_EQ(r, rect(105, 195, 1440, 570));

  // At 12 twips a pixel, 18 and 30 twips are 1.5 and 2.5 pixels, and halves round to the even
  // number.
  ScreenMetrics::set(12, 12);
  CRect halves = rect(18, 30, 18, 30);
  halves.TwipsToScreen(*c);
  EXPECT_EQ(halves, rect(52, 62, 52, 62));  // 1.5 and 2.5 pixels both give 2
}

TEST(CRectTest, EdgesNormaliseAndContainPoints) {
  CRect r = rect(100, 200, 0, 0);
  r.setWidth(500);
  EXPECT_EQ(r.Right, 600);
  EXPECT_EQ(r.Left, 100);
  CRect n = rect(300, 400, 100, 50);
  n.NormalizeRect();
  EXPECT_EQ(n, rect(100, 50, 300, 400));
  const CRect p = rect(100, 200, 1435, 575);
  // Left and Top count as inside, Right and Bottom do not; a rectangle with Left past Right
  // contains nothing.
  EXPECT_TRUE(p.PtInRect(100, 200));
  EXPECT_TRUE(p.PtInRect(1434.9, 574.9));
  EXPECT_FALSE(p.PtInRect(1435, 300));
  EXPECT_FALSE(p.PtInRect(500, 575));
  EXPECT_FALSE(rect(900, 0, 300, 100).PtInRect(500, 50));
  // 2147483000 plus 1000 is past the largest qint32, so setWidth refuses and leaves Right
  // unchanged.
  CRect big = rect(2147483000, 0, 0, 0);
  EXPECT_FALSE(big.setWidth(1000));
  EXPECT_EQ(big.Right, 0);
}

TEST_F(DesignerTest, ApplyingARectangleFollowsTheControlsKind) {
  struct Case {
    ControlKind kind;
    QRectF expected;
  };
  const Case cases[] = {
      {ControlKind::FileStream, {300, 100, 530, 530}},
      {ControlKind::TextBox, {300, 100, 600, 315}},
      {ControlKind::RichTextBox, {300, 100, 600, 900}},
      {ControlKind::ComboBox, {300, 100, 600, 315}},
  };
  for (const Case& k : cases) {
    DesignArray& a = w->designArray(k.kind);
    DesignControl* c = a.load(a.ubound() + 1);
    w->NameObjet = "Button1";  // whatever else is selected
    // Normalised this is 300 to 900 by 100 to 1000, 600 by 900 twips; a file stream keeps 530
    // square and text and combo boxes keep 315 height.
    CRect r = rect(900, 100, 300, 1000);
    r.SetCtrlToRect(*c);
    EXPECT_EQ(QRectF(c->left(), c->top(), c->widthTwips(), c->heightTwips()), k.expected);
  }
}
