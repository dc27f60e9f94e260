#pragma once
#include <QtGlobal>

class DesignControl;

// The designer's one rectangle per window: a control's rectangle in twips, carried to
// screen pixels for the rubber band and back. Edges are 32-bit; arithmetic that would
// overflow fails (returns false) and leaves the field as it was.
class CRect {
 public:
  qint32 Left = 0;
  qint32 Top = 0;
  qint32 Right = 0;
  qint32 Bottom = 0;

  qint32 width() const { return Right - Left; }
  qint32 height() const { return Bottom - Top; }
  bool setWidth(qint64 newWidth);
  bool setHeight(qint64 newHeight);

  // From the control's geometry in twips (sums formed before rounding).
  bool SetRectToCtrl(const DesignControl& ctl);
  // Moves and sizes the control in one step, with the size rules of the control's kind.
  void SetCtrlToRect(DesignControl& ctl);
  // Screen pixels -> twips in the client coordinates of the control's container, and back;
  // the horizontal twips-per-pixel serves both axes.
  bool ScreenToTwips(const DesignControl& ctl);
  bool TwipsToScreen(const DesignControl& ctl);
  void NormalizeRect();
  // Left and top edges inside, right and bottom edges outside.
  bool PtInRect(double x, double y) const;

  bool operator==(const CRect&) const = default;
};
