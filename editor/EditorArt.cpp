/*
 * Paints the editor's icons with QPainter, antialiased, on pixmaps made by Transparent: a 32 by 32
 * picture of a lined sheet with a pencil across it for the window, and 16 by 16 button pictures
 * chosen by index. ArrowHead, Sheet and Pencil are shared drawing helpers, while each button
 * picture builds its own pixmap and painter and returns the pixmap when the painter ends.
 */
#include "editor/EditorArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "common/Art.h"

namespace {

// A filled arrow head at `tip`, pointing along (dx, dy) (a unit direction).
void ArrowHead(QPainter& p, QPointF tip, double dx, double dy, double size, const QColor& c) {
  // The base centre lies `size` behind the tip, and `side` is the perpendicular (-dy, dx) at 0.6
  // of size, so the base is 1.2 times size wide. For example, tip (10, 2), direction (1, 0) and
  // size 4 give corners (6, 4.4) and (6, -0.4).
  const QPointF back(tip.x() - dx * size, tip.y() - dy * size);
  const QPointF side(-dy * size * 0.6, dx * size * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

// The outline cuts `fold` off the top right corner, so `fold` should not exceed the sheet's width
// or height.
void Sheet(QPainter& p, const QRectF& r, double fold) {
  QPainterPath page;
  page.moveTo(r.topLeft());
  page.lineTo(r.right() - fold, r.top());
  page.lineTo(r.right(), r.top() + fold);
  page.lineTo(r.bottomRight());
  page.lineTo(r.bottomLeft());
  page.closeSubpath();
  p.setPen(QPen(QColor(110, 110, 120), 1));
  p.setBrush(Qt::white);
  p.drawPath(page);
  // The folded corner.
  QPainterPath corner;
  // The corner triangle is drawn after the page so that it sits on top of the cut, with the page's
  // pen still set.
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  corner.closeSubpath();
  p.setBrush(QColor(215, 220, 230));
  p.drawPath(corner);
}

// A pencil from `tail` to `tip`, `width` across.
void Pencil(QPainter& p, QPointF tail, QPointF tip, double width) {
  // The pencil is laid out along a local x axis that runs from tail to tip. Save and restore keep
  // the translation and rotation from reaching the caller's painter.
  const double len = std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
  p.save();
  p.translate(tail);
  p.rotate(std::atan2(tip.y() - tail.y(), tip.x() - tail.x()) * 180.0 / std::numbers::pi);
  const double h = width / 2;
  // Eraser, band and point take 16, 7 and 24 percent of the length, and the body gets the
  // remaining 53 percent. For EditorPicture the length is hypot(-20, 22), about 29.7, which gives
  // about 4.8, 2.1, 7.1 and 15.8.
  const double eraser = len * 0.16, band = len * 0.07, point = len * 0.24;
  const double body = len - eraser - band - point;
  p.setPen(QPen(QColor(90, 60, 30), 0.8));
  p.setBrush(QColor(236, 130, 150));  // eraser
  // The extra unit overlaps the eraser into the band, so its rounded right end does not leave a
  // gap.
  p.drawRoundedRect(QRectF(0, -h, eraser + 1, width), 1.2, 1.2);
  p.setBrush(QColor(170, 170, 180));  // metal band
  p.drawRect(QRectF(eraser, -h, band, width));
  p.setBrush(QColor(250, 196, 40));  // painted body
  p.drawRect(QRectF(eraser + band, -h, body, width));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 226, 120));
  // A lighter stripe along the upper part of the body, drawn without an outline.
  p.drawRect(QRectF(eraser + band, -h + 0.8, body, h * 0.6));
  const double woodStart = len - point;
  p.setPen(QPen(QColor(90, 60, 30), 0.8));
  p.setBrush(QColor(236, 200, 150));  // bare wood
  p.drawPolygon(QPolygonF({QPointF(woodStart, -h), QPointF(len, 0), QPointF(woodStart, h)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 50, 55));  // graphite
  // The graphite shares the wood's tip at `len` and takes 38 percent of the point's length and of
  // its half width.
  const double lead = point * 0.38;
  p.drawPolygon(
      QPolygonF({QPointF(len - lead, -h * 0.38), QPointF(len, 0), QPointF(len - lead, h * 0.38)}));
  p.restore();
}

QPixmap Effects() {
  QPixmap pm = Transparent(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 50, 90), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.5, 13.5), QPointF(9.5, 6.5));  // the wand
  p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8.2, 7.8), QPointF(9.5, 6.5));
  // Sparkles.
  const auto star = [&p](QPointF c, double r, const QColor& col) {
    QPolygonF s;
    for (int i = 0; i < 8; ++i) {
      // Eight corners at 45 degree steps, alternating the full radius and 35 percent of it, give a
      // four-pointed star.
      const double a = i * std::numbers::pi / 4;
      const double rr = (i % 2 == 0) ? r : r * 0.35;
      s << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPolygon(s);
  };
  star(QPointF(11.5, 4.5), 4.2, QColor(245, 180, 20));
  star(QPointF(5, 4), 2.2, QColor(80, 150, 230));
  star(QPointF(13, 11), 2.2, QColor(220, 70, 120));
  return pm;
}

QPixmap Check() {
  QPixmap pm = Transparent(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 140, 50), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 3.5)}));
  return pm;
}

QPixmap Cross() {
  QPixmap pm = Transparent(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(200, 40, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4, 4), QPointF(12, 12));
  p.drawLine(QPointF(12, 4), QPointF(4, 12));
  return pm;
}

// Two mirrored triangles about a dashed axis; vertical axis for Flip H.
QPixmap Flip(bool horizontal) {
  QPixmap pm = Transparent(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // For the vertical flip the frame maps (x, y) to (16 - y, x), which keeps the 16 by 16 square in
  // place and turns the dashed axis at x = 8 into the line y = 8.
  if (!horizontal) {
    p.translate(16, 0);
    p.rotate(90);
  }
  p.setPen(QPen(QColor(110, 110, 120), 1, Qt::DashLine));
  p.drawLine(QPointF(8, 1), QPointF(8, 15));
  p.setPen(QPen(QColor(30, 80, 170), 1));
  p.setBrush(QColor(70, 130, 220));
  p.drawPolygon(QPolygonF({QPointF(6.5, 3), QPointF(6.5, 13), QPointF(1.5, 13)}));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(9.5, 3), QPointF(9.5, 13), QPointF(14.5, 13)}));
  return pm;
}

// A small square and a large dashed one, with an arrow between them.
QPixmap Scale(bool grow) {
  QPixmap pm = Transparent(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(110, 110, 120), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setPen(QPen(QColor(30, 80, 170), 1));
  p.setBrush(QColor(70, 130, 220));
  p.drawRect(QRectF(1.5, 9.5, 5, 5));
  const QColor arrow(200, 90, 20);
  p.setPen(QPen(arrow, 1.6, Qt::SolidLine, Qt::RoundCap));
  // k is 1 over the square root of 2, so (k, -k) is the unit diagonal that ArrowHead expects.
  const double k = 1 / std::sqrt(2.0);
  // When growing, the arrow runs from the small square out to the corner of the dashed one; when
  // shrinking, it runs back the other way.
  if (grow) {
    p.drawLine(QPointF(7.5, 8.5), QPointF(11, 5));
    ArrowHead(p, QPointF(13, 3), k, -k, 4, arrow);
  } else {
    p.drawLine(QPointF(13, 3), QPointF(10, 6));
    ArrowHead(p, QPointF(7.5, 8.5), -k, k, 4, arrow);
  }
  return pm;
}

QPixmap Reload() {
  QPixmap pm = Transparent(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor c(30, 140, 60);
  p.setPen(QPen(c, 2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Qt measures arc angles in sixteenths of a degree. The arc starts at 100 degrees and sweeps 270
  // counterclockwise to 10 degrees, which leaves the upper right open.
  p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 270 * 16);
  // The head starts near the arc's start at the top and points almost straight right into the open
  // gap.
  ArrowHead(p, QPointF(10.5, 2.6), 1, 0.1, 4.5, c);
  return pm;
}

QPixmap Resize() {
  QPixmap pm = Transparent(16, 16);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor c(30, 80, 170);
  p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5, 11), QPointF(11, 5));
  const double k = 1 / std::sqrt(2.0);
  ArrowHead(p, QPointF(13.5, 2.5), k, -k, 4.5, c);
  ArrowHead(p, QPointF(2.5, 13.5), -k, k, 4.5, c);
  return pm;
}

}  // namespace

QPixmap EditorPicture() {
  QPixmap pm = Transparent(32, 32);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  Sheet(p, QRectF(4.5, 1.5, 21, 28), 6);
  // Written lines on the sheet.
  p.setPen(QPen(QColor(150, 175, 215), 1));
  // Five lines, at y = 10.5, 14.5, 18.5, 22.5 and 26.5.
  for (double y = 10.5; y <= 26.5; y += 4) p.drawLine(QPointF(7.5, y), QPointF(22.5, y));
  // The pencil lies from the upper right to the lower left, with its point over the sheet.
  Pencil(p, QPointF(29, 6), QPointF(9, 28), 5.5);
  return pm;
}

QIcon EditorWindowIcon() { return QIcon(EditorPicture()); }

// Indices 0 to 8 select a picture, and any other index gives an empty icon. Indices 3 and 6 are
// the shrink and grow pictures, and indices 4 and 5 are the horizontal and vertical flips.
QIcon EditorButtonIcon(int index) {
  switch (index) {
    case 0:
      return QIcon(Effects());
    case 1:
      return QIcon(Check());
    case 2:
      return QIcon(Cross());
    case 3:
      return QIcon(Scale(false));
    case 4:
      return QIcon(Flip(true));
    case 5:
      return QIcon(Flip(false));
    case 6:
      return QIcon(Scale(true));
    case 7:
      return QIcon(Reload());
    case 8:
      return QIcon(Resize());
    default:
      return QIcon();
  }
}
