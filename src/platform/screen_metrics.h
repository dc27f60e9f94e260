#pragma once

// Twips per screen pixel. The designer works in twips, records and files in pixels.
// 15 at 96 dpi; tests set their own values.
class ScreenMetrics {
 public:
  static int twipsPerPixelX();
  static int twipsPerPixelY();
  static void set(int twipsPerPixelX, int twipsPerPixelY);
  // Back to the values of the running screen.
  static void reset();

  // Rounds to the nearest integer, halves to the even neighbour (7.5 -> 8, 8.5 -> 8).
  static int roundHalfEven(double value);
  static int twipsToPixelsX(double twips) { return roundHalfEven(twips / twipsPerPixelX()); }
  static int twipsToPixelsY(double twips) { return roundHalfEven(twips / twipsPerPixelY()); }
  static int pixelsToTwipsX(double pixels) { return roundHalfEven(pixels * twipsPerPixelX()); }
  static int pixelsToTwipsY(double pixels) { return roundHalfEven(pixels * twipsPerPixelY()); }
};
