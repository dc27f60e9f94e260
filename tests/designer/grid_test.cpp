/*
 * Checks that aligngrid moves every shown control's left and top onto 10-pixel lines (150 twips).
 * Hidden controls are left in place, and the selection is kept while its handles are hidden. Also
 * checks that the surface paints black grid dots every 10 pixels over a bounded area.
 */
#include <cmath>

#include "designer/design_array.h"
#include "designer_fixture.h"

TEST_F(DesignerTest, AlignToGridSnapsPositionsToTenPixelLines) {
  struct Case {
    double left, top;  // pixels
    double newLeft, newTop;
  };
  // Each case gives a left and top in pixels before and after alignment.
  const Case cases[] = {
      {37, 35, 40, 30}, {40, 20, 40, 20}, {15, 16, 10, 20}, {-23, -27, -20, -30},
      {-25, -3, -30, 0}, {12.5, 7.5, 10, 10}, {6.6667, 1000, 10, 1000},
  };
  DesignArray& labels = w->designArray(ControlKind::Label);
  for (const Case& c : cases) {
    DesignControl* l = labels.load(labels.ubound() + 1);
    // Pixels times 15 give twips, and the size of 300 by 200 twips is kept.
    l->moveTwips(c.left * 15, c.top * 15, 300, 200);
    l->show();
  }
  // This label is loaded but never shown, so aligngrid leaves it at 37 pixels.
  DesignControl* hidden = labels.load(labels.ubound() + 1);
  hidden->moveTwips(37 * 15, 37 * 15, 300, 200);
  create("Button", {37, 300});
  DesignControl* selected = w->ControlSel;
  ASSERT_TRUE(w->handlesVisible());
  w->m_bDesignMode = false;  // a locked window is aligned as well
  w->aligngrid();
  for (int i = 0; i < std::size(cases); ++i) {
    const DesignControl* l = labels.at(i + 1);
    EXPECT_DOUBLE_EQ(l->left(), cases[i].newLeft * 15) << i;
    EXPECT_DOUBLE_EQ(l->top(), cases[i].newTop * 15) << i;
    EXPECT_EQ(l->widthTwips(), 300);
    // A small negative lands on 0, never on a "-0" for the grid or the form file.
    EXPECT_EQ(std::signbit(l->top()), cases[i].newTop < 0) << i;
  }
  EXPECT_EQ(hidden->left(), 37 * 15);
  // The selected button moves from 37 to 40 pixels, like any shown control.
  EXPECT_EQ(selected->left(), 40 * 15);
  EXPECT_FALSE(w->handlesVisible());
  EXPECT_EQ(w->ControlSel, selected);
}

TEST_F(DesignerTest, GridDotsCoverAFixedAreaEveryTenPixels) {
  w->resize(1100, 850);
  const QImage image = surface()->grab().toImage();
  const auto black = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
  int dots = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y) dots += black(x, y);
  // Dots fall at every multiple of 10 from 0 to 1020 across and from 0 to 760 down, which is 103
  // by 77. There is none at 1030 although the window is 1100 wide.
  EXPECT_EQ(dots, 103 * 77);
  EXPECT_TRUE(black(0, 0));
  EXPECT_TRUE(black(1020, 760));
  EXPECT_TRUE(black(530, 210));
  EXPECT_FALSE(black(1030, 760));
  EXPECT_FALSE(black(5, 5));
  EXPECT_TRUE(w->gridDotsOn());
}
