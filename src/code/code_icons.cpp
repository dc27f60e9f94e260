/*
 * Paints the 20-pixel toolbar pictures by name. codeIcon looks the name up in a table of painting
 * functions, paints on a transparent antialiased pixmap with the ink pen already set, and keeps
 * the result in QPixmapCache under a prefixed key. A name missing from the table gets a plain
 * square. page, arrow, glass and text are shared by several entries, and each leaves its own pen
 * and brush behind for whatever is drawn after it.
 */
#include "code/code_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <functional>

namespace {
// Every coordinate below assumes this 20-by-20 square.
constexpr int kSize = 20;
const QColor kInk(40, 48, 64);
const QColor kBlue(52, 101, 164);
const QColor kPaper(250, 250, 246);
const QColor kYellow(237, 190, 60);

// A sheet whose top-right corner is cut off, with blue rules at y 7, 10 and 13; the ink pen is
// restored afterwards, but the brush stays paper.
void page(QPainter& p) {
  p.setBrush(kPaper);
  p.drawPolygon(QPolygon{{4, 2}, {13, 2}, {16, 5}, {16, 18}, {4, 18}});
  p.setPen(QPen(kBlue, 1));
  for (int y = 7; y <= 15; y += 3) p.drawLine(7, y, 13, y);
  p.setPen(kInk);
}

// back mirrors the picture: the curve runs from (15,15) to (5,8) with its head pointing left to x
// 2; otherwise it runs from (5,15) to (15,8) with its head at x 18. It leaves no pen and a blue
// brush.
void arrow(QPainter& p, bool back) {
  QPainterPath path;
  path.moveTo(back ? 15 : 5, 15);
  path.cubicTo(back ? 17 : 3, 6, back ? 8 : 12, 4, back ? 5 : 15, 8);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kBlue, 2));
  p.drawPath(path);
  p.setBrush(kBlue);
  p.setPen(Qt::NoPen);
  p.drawPolygon(back ? QPolygon{{2, 8}, {8, 4}, {8, 11}} : QPolygon{{18, 8}, {12, 4}, {12, 11}});
}

void glass(QPainter& p) {
  p.setBrush(QColor(220, 235, 250));
  p.setPen(QPen(kInk, 2));
  p.drawEllipse(3, 3, 10, 10);
  p.setPen(QPen(kInk, 3));
  p.drawLine(12, 12, 17, 17);
}

// Bold text at the given pixel size, centred over the whole icon.
void text(QPainter& p, const QString& t, int px, QColor c = kBlue) {
  QFont f = p.font();
  f.setPixelSize(px);
  f.setBold(true);
  p.setFont(f);
  p.setPen(c);
  p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, t);
}

const QHash<QString, std::function<void(QPainter&)>>& painters() {
  // The table is built on the first call. Lookups match the exact name, case included; "Search"
  // and "Find" share the magnifier, and "Object" is the plain page.
  static const QHash<QString, std::function<void(QPainter&)>> table = {
      {QStringLiteral("Open Code"),
       [](QPainter& p) {
         p.setBrush(kYellow);
         p.drawPolygon(QPolygon{{2, 6}, {7, 6}, {9, 8}, {17, 8}, {17, 17}, {2, 17}});
       }},
      {QStringLiteral("Save Code"),
       [](QPainter& p) {
         p.setBrush(kBlue);
         p.drawRect(3, 3, 14, 14);
         p.fillRect(6, 4, 8, 5, kPaper);
         p.fillRect(6, 12, 8, 5, kInk);
       }},
      {QStringLiteral("Cut"),
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1.5));
         p.drawLine(6, 3, 13, 13);
         p.drawLine(14, 3, 7, 13);
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(3, 13, 5, 5);
         p.drawEllipse(12, 13, 5, 5);
       }},
      {QStringLiteral("Copy"),
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(3, 2, 9, 11);
         p.drawRect(8, 7, 9, 11);
       }},
      {QStringLiteral("Paste"),
       [](QPainter& p) {
         p.setBrush(QColor(190, 150, 90));
         p.drawRect(3, 4, 12, 14);
         p.setBrush(kPaper);
         p.drawRect(8, 8, 9, 10);
         p.fillRect(6, 2, 6, 3, kInk);
       }},
      {QStringLiteral("UnDo"), [](QPainter& p) { arrow(p, true); }},
      {QStringLiteral("ReDo"), [](QPainter& p) { arrow(p, false); }},
      {QStringLiteral("Search"), glass},
      {QStringLiteral("Find"), glass},
      {QStringLiteral("Public Declarations"),
       [](QPainter& p) {
         page(p);
         text(p, QStringLiteral("D"), 10);
       }},
      {QStringLiteral("Functions"), [](QPainter& p) { text(p, QStringLiteral("f(x)"), 9); }},
      {QStringLiteral("Objects Examiner"),
       [](QPainter& p) {
         p.setBrush(kYellow);
         p.drawRect(2, 4, 9, 9);
         glass(p);
       }},
      {QStringLiteral("Object"), page},
      {QStringLiteral("Close"), [](QPainter& p) { text(p, QStringLiteral("x"), 12, kInk); }},
  };
  return table;
}
}  // namespace

QIcon codeIcon(const QString& name) {
  // Drawn once per name and kept with the application's pictures: every procedures bar
  // and code window asks for the same few.
  const QString key = QStringLiteral("tarvelle-code-icon:") + name;
  QPixmap pm;
  // On a cache hit nothing is painted; if the cache has evicted the picture, it is simply painted
  // again.
  if (QPixmapCache::find(key, &pm)) return QIcon(pm);
  pm = QPixmap(kSize, kSize);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(kInk);
  const auto it = painters().constFind(name);
  if (it != painters().constEnd()) (*it)(p);
  else p.drawRect(3, 3, 13, 13);
  // The painter is ended before the pixmap goes into the cache, so the cached copy holds the
  // finished drawing.
  p.end();
  QPixmapCache::insert(key, pm);
  return QIcon(pm);
}
