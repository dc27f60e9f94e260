/*
 * Checks the static ScreenMetrics helpers. It covers half-to-even rounding, twip and pixel
 * conversion using factors installed by set and cleared by reset, and clamping of out-of-range
 * input.
 */
#include <gtest/gtest.h>

#include "platform/screen_metrics.h"

TEST(ScreenMetrics, RoundsHalvesToEven) {
  struct Case { double in; int out; };
  for (const Case c : {Case{7.5, 8}, Case{8.5, 8}, Case{-7.5, -8}, Case{-8.5, -8}, Case{0.5, 0},
                       Case{1.5, 2}, Case{2.4999, 2}, Case{2.6, 3}, Case{-0.4, 0}}) {
    EXPECT_EQ(ScreenMetrics::roundHalfEven(c.in), c.out) << c.in;
  }
}

TEST(ScreenMetrics, ConvertsWithTheInstalledFactors) {
  // The X factor is 15 and the Y factor is 12. So 1335 / 15 = 89 exactly, 112.5 / 15 = 7.5 rounds
  // to even 8, 127.5 / 15 = 8.5 also rounds to 8, and 120 / 12 = 10.
  ScreenMetrics::set(15, 12);
  EXPECT_EQ(ScreenMetrics::twipsToPixelsX(1335), 89);
  EXPECT_EQ(ScreenMetrics::twipsToPixelsX(112.5), 8);  // 7.5 -> 8
  EXPECT_EQ(ScreenMetrics::twipsToPixelsX(127.5), 8);  // 8.5 -> 8
  EXPECT_EQ(ScreenMetrics::twipsToPixelsY(120), 10);
  EXPECT_EQ(ScreenMetrics::pixelsToTwipsX(10), 150);
  ScreenMetrics::reset();
  // After reset the factor is not a fixed value, so only its sign is checked.
  EXPECT_GT(ScreenMetrics::twipsPerPixelX(), 0);
}

TEST(ScreenMetrics, NonFiniteValuesDoNotOverflow) {
  // NaN maps to 0, and a value beyond int range saturates at the int maximum.
  EXPECT_EQ(ScreenMetrics::roundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(ScreenMetrics::roundHalfEven(1e300), std::numeric_limits<int>::max());
}
