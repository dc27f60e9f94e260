/*
 * Draws every tool picture in code rather than loading it from files. painters() maps a name to a
 * drawing function built from shared helpers (a page, a form frame, text lines, a letter) and one
 * fixed palette. toolIcon gives each function a new painter with a 1-unit ink pen on a transparent
 * 24-unit square. It does this twice, at device pixel ratio 1 and 2, and puts both pixmaps into
 * one icon, so the same coordinates stay sharp on dense screens. A name the table lacks gets a
 * plain grey square.
 */
#include "workspace/tool_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {
// Every coordinate in the painters lies in this 24-unit logical square; at scale 2 the pixmap is
// 48 pixels but still addressed as 24 units.
constexpr int kSize = 24;
const QColor kInk(40, 48, 64);
const QColor kBlue(52, 101, 164);
const QColor kPaper(250, 250, 246);
const QColor kYellow(237, 190, 60);
const QColor kGreen(70, 140, 70);
const QColor kRed(190, 50, 45);
const QColor kGrey(200, 204, 210);

using Painter = std::function<void(QPainter&)>;

// A sheet with its top-right corner cut off. The outline runs from (5,2) to (15,2), slants to
// (19,6) and goes down to (19,21); the two extra lines draw the fold. The fill defaults to paper,
// and Public Declarations passes a pale blue.
void page(QPainter& p, QColor fill = kPaper) {
  QPainterPath path;
  path.moveTo(5, 2);
  path.lineTo(15, 2);
  path.lineTo(19, 6);
  path.lineTo(19, 21);
  path.lineTo(5, 21);
  path.closeSubpath();
  p.setBrush(fill);
  p.drawPath(path);
  p.drawLine(15, 2, 15, 6);
  p.drawLine(15, 6, 19, 6);
}

// A window outline 16 by 15 at (3,4) with a blue title strip 3 units high inside its border. The
// form commands draw their own mark over its lower right.
void formFrame(QPainter& p) {
  p.setBrush(kPaper);
  p.drawRect(3, 4, 16, 15);
  p.fillRect(4, 5, 15, 3, kBlue);
}

void textLines(QPainter& p, int x, int y, int w, int count) {
  for (int i = 0; i < count; ++i) p.drawLine(x, y + i * 3, x + w - (i % 2) * 3, y + i * 3);
}

// The font set here stays on the painter after the call, so any later text in the same picture
// uses this size unless it sets its own.
void letter(QPainter& p, const QRect& r, const QString& text, int px = 11, bool bold = true) {
  QFont f = p.font();
  f.setPixelSize(px);
  f.setBold(bold);
  p.setFont(f);
  p.drawText(r, Qt::AlignCenter, text);
}

// A green cross 2.5 units wide, centred at (18,17). The pen then goes back to the 1-unit ink pen
// toolIcon starts with, so strokes drawn after it look normal.
void plusSign(QPainter& p) {
  p.setPen(QPen(kGreen, 2.5));
  p.drawLine(18, 13, 18, 22);
  p.drawLine(14, 17, 22, 17);
  p.setPen(QPen(kInk, 1));
}

// The shackle is the top half of an ellipse: arc angles are in sixteenths of a degree, so 180 * 16
// is a half turn. Short legs run from y 9 to 11 down to the yellow rounded body, which gets a
// filled keyhole.
void lockShape(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 2));
  p.drawArc(7, 3, 10, 12, 0, 180 * 16);
  p.drawLine(7, 9, 7, 11);
  p.drawLine(17, 9, 17, 11);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kYellow);
  p.drawRoundedRect(5, 11, 14, 10, 2, 2);
  p.fillRect(11, 14, 2, 4, kInk);
}

// With combo true it draws a one-line box with a grey drop-down button, a filled arrow and one
// text line. Otherwise it draws a tall list with a tinted selected row behind five text lines.
void listBox(QPainter& p, bool combo) {
  p.setBrush(Qt::white);
  if (combo) {
    p.drawRect(2, 7, 20, 9);
    p.fillRect(15, 8, 6, 8, kGrey);
    QPolygon arrow{{16, 10}, {20, 10}, {18, 13}};
    p.setBrush(kInk);
    p.drawPolygon(arrow);
    p.drawLine(4, 11, 12, 11);
  } else {
    p.drawRect(3, 3, 18, 18);
    p.fillRect(4, 8, 17, 4, kBlue.lighter(160));
    textLines(p, 6, 6, 10, 5);
  }
}

// A yellow folder with a tab. For save, a blue arrow points down into it, tip at (17,11); for
// open, a green arrow points up and out, tip at (17,2).
void dialogBox(QPainter& p, bool save) {
  p.setBrush(kYellow);
  p.drawRect(2, 8, 18, 12);
  p.drawRect(2, 6, 8, 3);
  p.setPen(QPen(save ? kBlue : kGreen, 2.5));
  if (save) {
    p.drawLine(17, 2, 17, 11);
    p.drawLine(14, 8, 17, 11);
    p.drawLine(20, 8, 17, 11);
  } else {
    p.drawLine(17, 11, 17, 2);
    p.drawLine(14, 5, 17, 2);
    p.drawLine(20, 5, 17, 2);
  }
}

// Built once, on first use, as a function-local static. Keys are matched exactly against the names
// given to toolIcon, which are the buttons' tool tips, so a key must be spelled as the tool tip
// is, including "New Projet", "Save Projet" and "Lock Objets".
const QHash<QString, Painter>& painters() {
  static const QHash<QString, Painter> table = {
      {QStringLiteral("New Projet"), [](QPainter& p) { page(p); }},
      {QStringLiteral("Open Project"),
       [](QPainter& p) {
         p.setBrush(kYellow);
         p.drawRect(2, 7, 17, 13);
         p.drawRect(2, 5, 7, 3);
         p.setBrush(kYellow.lighter(120));
         p.drawPolygon(QPolygon{{5, 11}, {22, 11}, {19, 20}, {2, 20}});
       }},
      {QStringLiteral("Save Projet"),
       [](QPainter& p) {
         p.setBrush(kBlue);
         p.drawRect(3, 3, 18, 18);
         p.fillRect(7, 4, 10, 6, kPaper);
         p.fillRect(7, 14, 10, 7, kGrey);
       }},
      {QStringLiteral("Cut"),
       [](QPainter& p) {
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(3, 15, 6, 6);
         p.drawEllipse(15, 15, 6, 6);
         p.setPen(QPen(kInk, 1.5));
         p.drawLine(8, 16, 17, 3);
         p.drawLine(16, 16, 7, 3);
       }},
      {QStringLiteral("Copy"),
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(3, 3, 11, 13);
         p.drawRect(9, 8, 11, 13);
         textLines(p, 11, 11, 7, 3);
       }},
      {QStringLiteral("Paste"),
       [](QPainter& p) {
         p.setBrush(QColor(170, 120, 60));
         p.drawRect(3, 4, 14, 17);
         p.setBrush(kGrey);
         p.drawRect(7, 2, 6, 4);
         p.setBrush(kPaper);
         p.drawRect(10, 9, 11, 13);
         textLines(p, 12, 12, 7, 3);
       }},
      {QStringLiteral("Align To Grid"),
       [](QPainter& p) {
         // A 5 by 5 grid of dots, every 4 units from 3 to 21, under a tinted square that stands
         // for an aligned control.
         for (int x = 3; x <= 21; x += 4)
           for (int y = 3; y <= 21; y += 4) p.drawPoint(x, y);
         p.setBrush(kBlue.lighter(140));
         p.drawRect(7, 7, 8, 8);
       }},
      {QStringLiteral("Lock Objets"), lockShape},
      {QStringLiteral("Code"),
       [](QPainter& p) {
         page(p);
         p.setPen(QPen(kBlue, 1));
         textLines(p, 7, 8, 9, 4);
         p.drawLine(9, 11, 14, 11);
       }},
      {QStringLiteral("Properties"),
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(3, 3, 18, 18);
         // Row lines at y 7, 11, 15 and 19 and a divider at x 10 draw a two-column property grid.
         for (int y = 7; y <= 19; y += 4) p.drawLine(3, y, 21, y);
         p.drawLine(10, 3, 10, 21);
       }},
      {QStringLiteral("Compile"),
       [](QPainter& p) {
         p.setBrush(kGreen);
         p.drawPolygon(QPolygon{{6, 3}, {20, 12}, {6, 21}});
       }},
      {QStringLiteral("Public Declarations"),
       [](QPainter& p) {
         page(p, QColor(235, 242, 252));
         p.setPen(kBlue);
         letter(p, QRect(5, 6, 14, 14), QStringLiteral("D"), 11);
       }},
      {QStringLiteral("Objects Examiner"),
       [](QPainter& p) {
         p.setBrush(QColor(220, 235, 250));
         p.setPen(QPen(kInk, 2));
         p.drawEllipse(3, 3, 12, 12);
         p.setPen(QPen(kInk, 3));
         p.drawLine(14, 14, 21, 21);
       }},
      {QStringLiteral("Button"),
       [](QPainter& p) {
         p.setBrush(kGrey);
         p.drawRoundedRect(2, 6, 20, 12, 2, 2);
         p.fillRect(5, 11, 14, 2, kInk);
       }},
      {QStringLiteral("TextBox"),
       [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawRect(2, 6, 20, 12);
         p.drawLine(5, 9, 5, 15);
         letter(p, QRect(7, 6, 12, 12), QStringLiteral("ab"), 9, false);
       }},
      {QStringLiteral("RichTextBox"),
       [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawRect(2, 3, 20, 18);
         p.setPen(kRed);
         letter(p, QRect(3, 3, 10, 9), QStringLiteral("A"), 9);
         p.setPen(kInk);
         textLines(p, 5, 14, 14, 3);
       }},
      {QStringLiteral("Label"),
       [](QPainter& p) { letter(p, QRect(0, 0, kSize, kSize), QStringLiteral("A"), 17); }},
      {QStringLiteral("Image"),
       [](QPainter& p) {
         p.setBrush(QColor(210, 230, 250));
         p.drawRect(2, 4, 20, 16);
         p.setBrush(kGreen);
         p.drawPolygon(QPolygon{{3, 19}, {10, 10}, {15, 16}, {18, 13}, {21, 19}});
         p.setBrush(kYellow);
         p.drawEllipse(15, 6, 4, 4);
       }},
      {QStringLiteral("CheckBox"),
       [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawRect(4, 4, 16, 16);
         p.setPen(QPen(kGreen, 2.5));
         p.drawPolyline(QPolygon{{7, 12}, {11, 16}, {17, 7}});
       }},
      {QStringLiteral("OptionButton"),
       [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawEllipse(4, 4, 16, 16);
         p.setBrush(kInk);
         p.drawEllipse(9, 9, 6, 6);
       }},
      {QStringLiteral("ListBox"), [](QPainter& p) { listBox(p, false); }},
      {QStringLiteral("ComboBox"), [](QPainter& p) { listBox(p, true); }},
      {QStringLiteral("Menu"),
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(3, 3, 18, 18);
         p.fillRect(4, 4, 17, 4, kGrey);
         textLines(p, 6, 11, 10, 4);
       }},
      {QStringLiteral("Add New Form"),
       [](QPainter& p) {
         formFrame(p);
         plusSign(p);
       }},
      {QStringLiteral("Add New form"),
       [](QPainter& p) {
         formFrame(p);
         plusSign(p);
       }},
      {QStringLiteral("Time"),
       [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawEllipse(3, 3, 18, 18);
         p.setPen(QPen(kInk, 2));
         p.drawLine(12, 12, 12, 6);
         p.drawLine(12, 12, 16, 14);
       }},
      {QStringLiteral("OpenDialog"), [](QPainter& p) { dialogBox(p, false); }},
      {QStringLiteral("SaveDialog"), [](QPainter& p) { dialogBox(p, true); }},
      {QStringLiteral("FileStream (Read/Write Files)"),
       [](QPainter& p) {
         page(p);
         p.setPen(QPen(kBlue, 2));
         p.drawLine(8, 11, 16, 11);
         p.drawLine(13, 8, 16, 11);
         p.drawLine(8, 16, 16, 16);
         p.drawLine(8, 16, 11, 19);
       }},
      {QStringLiteral("TransparentFrame"),
       [](QPainter& p) {
         p.setBrush(QColor(120, 170, 230, 90));
         p.setPen(QPen(kBlue, 1, Qt::DashLine));
         p.drawRect(3, 3, 18, 18);
       }},
      {QStringLiteral("HtmlViewer"),
       [](QPainter& p) {
         p.setBrush(QColor(215, 235, 250));
         p.drawEllipse(3, 3, 18, 18);
         p.drawEllipse(8, 3, 8, 18);
         p.drawLine(3, 12, 21, 12);
       }},
      {QStringLiteral("Cursor"),
       [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawPolygon(QPolygon{{7, 3}, {7, 19}, {11, 15}, {14, 21}, {16, 20}, {13, 14}, {18, 14}});
       }},
      {QStringLiteral("WinSock"),
       [](QPainter& p) {
         p.setBrush(kGrey);
         p.drawRect(2, 9, 7, 6);
         p.drawRect(15, 9, 7, 6);
         p.setPen(QPen(kBlue, 2));
         p.drawLine(9, 12, 15, 12);
       }},
      {QStringLiteral("PopUpMenu"),
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(6, 5, 15, 16);
         textLines(p, 9, 9, 9, 4);
         p.setBrush(Qt::white);
         p.drawPolygon(QPolygon{{2, 2}, {2, 11}, {4, 9}, {6, 12}, {7, 11}, {5, 8}, {8, 8}});
       }},
      {QStringLiteral("Show selected form"),
       [](QPainter& p) {
         formFrame(p);
         p.setBrush(kGreen);
         p.drawPolygon(QPolygon{{13, 11}, {22, 16}, {13, 21}});
       }},
      {QStringLiteral("Remove selected Form"),
       [](QPainter& p) {
         formFrame(p);
         p.setPen(QPen(kRed, 2.5));
         p.drawLine(13, 12, 21, 20);
         p.drawLine(21, 12, 13, 20);
       }},
      {QStringLiteral("Select Main Form"),
       [](QPainter& p) {
         formFrame(p);
         p.setBrush(kYellow);
         // A yellow star whose ten corners alternate between outer and inner points, drawn over
         // the form frame.
         p.drawPolygon(QPolygon{{17, 10}, {19, 15}, {23, 15}, {20, 18}, {21, 23}, {17, 20}, {13, 23}, {14, 18},
                                {11, 15}, {15, 15}});
       }},
  };
  return table;
}
}  // namespace

QIcon toolIcon(const QString& name) {
  QIcon icon;
  // The same drawing is done at 1x and 2x; QIcon picks the pixmap that fits the screen's ratio.
  for (int scale : {1, 2}) {
    QPixmap pixmap(kSize * scale, kSize * scale);
    // With the ratio set, the painter works in logical units, so 24 units fill the 48-pixel pixmap
    // at scale 2.
    pixmap.setDevicePixelRatio(scale);
    // A new QPixmap's content is undefined, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    const auto it = painters().find(name);
    if (it != painters().end()) {
      it.value()(p);
    } else {
      p.setBrush(kGrey);
      p.drawRect(4, 4, 16, 16);
    }
    // Painting ends before the pixmap is handed to the icon, so the icon gets the finished
    // picture.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}
