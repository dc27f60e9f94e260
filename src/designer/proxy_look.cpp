/*
 * Gives the designer's proxy widgets one shared style and draws the 32 x 32 pictures shown for the
 * icon kinds. classicStyle builds the style on first use, and applyClassicStyle pushes it down a
 * widget tree. iconKindPicture has drawKindPicture paint a kind's picture onto a transparent
 * pixmap with the private draw functions. It then keeps the result in the application's pixmap
 * cache, so each kind is drawn once until the cache drops it.
 */
#include "designer/proxy_look.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

QStyle* classicStyle() {
  // A function-local static, so the factory runs only on the first call and every later call
  // returns the same pointer, including null when neither style can be made.
  static QStyle* style = [] {
    QStyle* s = QStyleFactory::create(QStringLiteral("Windows"));
    // Fusion is tried only when the factory gives no Windows style.
    if (!s) s = QStyleFactory::create(QStringLiteral("Fusion"));
    // Parented to the application so it is deleted with it; setStyle does not make a widget its
    // owner.
    if (s) s->setParent(qApp);
    return s;
  }();
  return style;
}

void applyClassicStyle(QWidget* widget) {
  QStyle* style = classicStyle();
  if (!style || !widget) return;
  widget->setStyle(style);
  // A widget's style does not reach its existing children, so each descendant found now is set
  // too; children added later keep their own style.
  for (QWidget* child : widget->findChildren<QWidget*>()) child->setStyle(style);
}

namespace {
// The sixteen-colour palette the pictures keep to.
const QColor kBlack(0, 0, 0), kNavy(0, 0, 128), kGreen(0, 128, 0), kTeal(0, 128, 128), kMaroon(128, 0, 0),
    kOlive(128, 128, 0), kGrey(128, 128, 128), kSilver(192, 192, 192), kRed(255, 0, 0), kYellow(255, 255, 0),
    kBlue(0, 0, 255), kWhite(255, 255, 255);

void drawTimer(QPainter& p) {
  p.setPen(QPen(kBlack, 1));
  p.setBrush(kWhite);
  // A 24-pixel face with its top-left at (4, 5), so its centre is (16, 17), the point both hands
  // start from.
  p.drawEllipse(QRect(4, 5, 24, 24));
  p.setBrush(kRed);
  p.drawRect(13, 1, 6, 3);
  p.setPen(QPen(kNavy, 2));
  p.drawLine(16, 17, 16, 9);
  p.drawLine(16, 17, 22, 20);
}

void drawFolder(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kOlive);
  p.drawRect(3, 9, 24, 17);
  p.drawRect(3, 6, 10, 3);
  p.setBrush(kYellow);
  QPainterPath front;
  // The front flap is a parallelogram running from x 7..30 at the top to x 3..26 at the bottom,
  // drawn over the back.
  front.moveTo(7, 13);
  front.lineTo(30, 13);
  front.lineTo(26, 26);
  front.lineTo(3, 26);
  front.closeSubpath();
  p.drawPath(front);
}

void drawFloppy(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kNavy);
  p.drawRect(4, 4, 24, 24);
  p.setBrush(kSilver);
  p.drawRect(9, 4, 14, 9);
  p.setBrush(kNavy);
  p.drawRect(18, 6, 3, 5);
  p.setBrush(kWhite);
  p.drawRect(8, 17, 16, 11);
}

void drawFileStream(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kWhite);
  QPainterPath page;
  page.moveTo(7, 3);
  page.lineTo(20, 3);
  page.lineTo(26, 9);
  page.lineTo(26, 29);
  page.lineTo(7, 29);
  page.closeSubpath();
  p.drawPath(page);
  p.drawLine(20, 3, 20, 9);
  p.drawLine(20, 9, 26, 9);
  p.setPen(kBlue);
  // Four text lines, at y 13, 17, 21 and 25.
  for (int y = 13; y <= 25; y += 4) p.drawLine(10, y, 23, y);
}

void drawSocket(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kTeal);
  p.drawRect(3, 5, 12, 9);
  p.drawRect(17, 18, 12, 9);
  p.setBrush(kGreen);
  p.drawRect(5, 7, 8, 5);
  p.drawRect(19, 20, 8, 5);
  p.setPen(QPen(kRed, 2));
  // The cable leaves the lower edge of the top box (y 14) and turns right to the left edge of the
  // bottom box (x 17).
  p.drawLine(9, 14, 9, 22);
  p.drawLine(9, 22, 17, 22);
}

void drawPopupMenu(QPainter& p) {
  p.setPen(kBlack);
  p.setBrush(kSilver);
  p.drawRect(5, 3, 22, 26);
  p.setBrush(kNavy);
  // The highlighted band covers y 10..15, so the white line at 13 lies inside it and the black
  // lines at 7 and 20 lie outside.
  p.drawRect(6, 10, 20, 6);
  p.setPen(kBlack);
  p.drawLine(9, 7, 22, 7);
  p.setPen(kWhite);
  p.drawLine(9, 13, 22, 13);
  p.setPen(kBlack);
  p.drawLine(9, 20, 22, 20);
  p.drawLine(9, 25, 19, 25);
}

void drawTransparentFrame(QPainter& p) {
  p.setPen(QPen(kMaroon, 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // No brush, so the inside of the dashed outline keeps the pixmap's transparency.
  p.drawRect(3, 3, 25, 25);
  p.setPen(kBlack);
  p.setBrush(QColor(kGrey));
  p.drawRect(9, 9, 13, 13);
  p.setBrush(kWhite);
  p.drawRect(13, 13, 5, 5);
}

QPixmap drawKindPicture(ControlKind kind) {
  QPixmap pm(32, 32);
  // The pixmap's contents are undefined until it is filled, and a kind that reaches the default
  // branch comes back fully transparent.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  switch (kind) {
    case ControlKind::Time: drawTimer(p); break;
    case ControlKind::OpenDialog: drawFolder(p); break;
    case ControlKind::SaveDialog: drawFloppy(p); break;
    case ControlKind::FileStream: drawFileStream(p); break;
    case ControlKind::WinSock: drawSocket(p); break;
    case ControlKind::PopUpMenu: drawPopupMenu(p); break;
    case ControlKind::TransparentFrame: drawTransparentFrame(p); break;
    default: break;
  }
  return pm;
}
}  // namespace

QPixmap iconKindPicture(ControlKind kind) {
  // Drawn once per kind and shared by every control of it; the cache belongs to the
  // application, so no picture outlives it.
  const QString key = QStringLiteral("tarvelle-kind-%1").arg(int(kind));
  QPixmap pm;
  // On a miss, including after the cache has evicted the entry, the picture is simply drawn again;
  // the drawn pm is returned even if insert declines to keep it.
  if (!QPixmapCache::find(key, &pm)) {
    pm = drawKindPicture(kind);
    QPixmapCache::insert(key, pm);
  }
  return pm;
}
