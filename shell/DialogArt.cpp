/*
 * Draws the dialogs' small pictures with QPainter on pixmaps. Private helpers paint a shaded face
 * disc, a heart and a letter-grid logo. Each public function builds one pixmap of a fixed size,
 * paints back to front so that later shapes cover earlier ones, and returns it. Most of them use
 * antialiasing, while the book icon draws on whole pixels.
 */
#include "shell/DialogArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "common/WindowFont.h"
#include "shell/Pictures.h"

namespace {

void FaceDisc(QPainter& p, const QRectF& r) {
  // The gradient's centre is moved up-left by a fifth of the size, giving a highlight; for the
  // 15-pixel disc at 1.5 it sits at (6, 6) with radius 10.5.
  QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.7);
  g.setColorAt(0, QColor(255, 246, 140));
  g.setColorAt(1, QColor(240, 190, 20));
  p.setBrush(g);
  p.setPen(QPen(QColor(150, 100, 0), 1));
  p.drawEllipse(r);
}

void Heart(QPainter& p, const QPointF& c, double s, const QColor& fill) {
  QPainterPath path;
  // The outline starts at the bottom tip 0.9 s below c, and two mirrored curves meet at the notch
  // 0.3 s above it; with s 4.2 at (13, 13) the tip is at y 16.78 and the notch at 11.74.
  path.moveTo(c.x(), c.y() + s * 0.9);
  path.cubicTo(c.x() - s * 1.3, c.y() + s * 0.1, c.x() - s * 0.8, c.y() - s * 0.9, c.x(),
               c.y() - s * 0.3);
  path.cubicTo(c.x() + s * 0.8, c.y() - s * 0.9, c.x() + s * 1.3, c.y() + s * 0.1, c.x(),
               c.y() + s * 0.9);
  p.setBrush(fill);
  p.setPen(QPen(fill.darker(150), 0.8));
  p.drawPath(path);
}

// The logo: a small grid of coloured letters, the way a character picture looks.
void Logo(QPainter& p, const QRect& r) {
  static const char* const kRows[] = {"QRL", "QRL", "QRL"};
  static const QColor kColors[] = {
      QColor(220, 40, 40),  QColor(240, 150, 20), QColor(40, 150, 60),
      QColor(30, 110, 200), QColor(130, 60, 180), QColor(220, 40, 40),
      QColor(240, 150, 20), QColor(40, 150, 60),  QColor(30, 110, 200)};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 30, 60));
  p.drawRoundedRect(r, 4, 4);
  QFont f = WindowFont(11);
  f.setBold(true);
  p.setFont(f);
  // Cell sizes are whole pixels: a 39-pixel logo gives 13 x 13 cells, and any remainder stays
  // empty at the right and bottom.
  const int cw = r.width() / 3, ch = r.height() / 3;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // Colour and letter are picked by row-major index, so cell (x, y) uses entry y * 3 + x.
      p.setPen(kColors[y * 3 + x]);
      p.drawText(QRect(r.left() + x * cw, r.top() + y * ch, cw, ch), Qt::AlignCenter,
                 QString(QChar::fromLatin1(kRows[y][x])));
    }
}

}  // namespace

QPixmap FrowningFaceIcon() {
  QPixmap pm = Transparent(18, 18);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  FaceDisc(p, QRectF(1.5, 1.5, 15, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 40, 0));
  p.drawEllipse(QRectF(5.5, 6, 2, 2.5));
  p.drawEllipse(QRectF(10.5, 6, 2, 2.5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 40, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
  // Brows slanting up to the middle, and a mouth bent down.
  p.drawLine(QPointF(4.5, 5), QPointF(7.5, 4.2));
  p.drawLine(QPointF(13.5, 5), QPointF(10.5, 4.2));
  // Angles are in sixteenths of a degree: the arc runs from 30 to 150 degrees, the upper part of
  // the ellipse, so the mouth bends down at both ends.
  p.drawArc(QRectF(5.5, 11.5, 7, 5), 30 * 16, 120 * 16);
  return pm;
}

QPixmap HeartFaceIcon() {
  QPixmap pm = Transparent(18, 18);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The face sits one pixel up-left of the frowning face's place, which leaves room for the heart
  // at the lower right.
  FaceDisc(p, QRectF(0.5, 0.5, 15, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 40, 0));
  p.drawEllipse(QRectF(4.5, 4.5, 2, 2.5));
  p.drawEllipse(QRectF(9.5, 4.5, 2, 2.5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 40, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
  // From 200 to 340 degrees lies the lower part of the ellipse, a smile.
  p.drawArc(QRectF(4, 6, 8, 6), 200 * 16, 140 * 16);
  // The heart is held at the lower right, in front of the face.
  Heart(p, QPointF(13, 13), 4.2, QColor(225, 20, 40));
  return pm;
}

QPixmap RedBookIcon() {
  QPixmap pm = Transparent(16, 16);
  QPainter p(&pm);
  // Pages, then the cover, spine and a title band.
  p.fillRect(QRect(4, 2, 10, 12), QColor(250, 250, 240));
  p.setPen(QColor(180, 180, 170));
  for (int y = 4; y < 14; y += 2) p.drawLine(12, y, 13, y);
  p.setPen(QColor(110, 0, 0));
  p.setBrush(QColor(200, 20, 20));
  // The cover is painted over the pages, so only a strip of page at the right edge stays visible.
  p.drawRect(QRect(2, 1, 10, 13));
  p.fillRect(QRect(3, 2, 2, 12), QColor(150, 0, 0));
  p.fillRect(QRect(6, 4, 5, 2), QColor(255, 220, 80));
  p.fillRect(QRect(6, 7, 4, 1), QColor(255, 220, 80));
  return pm;
}

QPixmap AboutBanner() {
  // The pixmap starts uninitialised; the full gradient fill makes every pixel opaque.
  QPixmap pm(281, 49);
  QPainter p(&pm);
  QLinearGradient g(0, 0, 281, 0);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(190, 210, 240));
  p.fillRect(pm.rect(), g);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  Logo(p, QRect(8, 5, 39, 39));
  QFont name = WindowFont(24);
  name.setBold(true);
  p.setFont(name);
  p.setPen(QColor(20, 40, 110));
  p.drawText(QRect(58, 2, 220, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorlan"));
  p.setFont(WindowFont(11));
  p.setPen(QColor(70, 70, 90));
  p.drawText(QRect(60, 30, 220, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("QRL - pictures made of characters"));
  // Antialiasing is turned off so that the one-pixel rule along the bottom row lands on whole
  // pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(120, 140, 180));
  p.drawLine(0, 48, 280, 48);
  return pm;
}

QPixmap AboutPortrait() {
  QPixmap pm = Transparent(80, 95);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(40, 30, 30);
  // Shoulders in a blue jumper.
  p.setPen(QPen(ink, 1.5));
  p.setBrush(QColor(60, 110, 200));
  QPainterPath body;
  body.moveTo(8, 94);
  body.cubicTo(10, 72, 24, 66, 40, 66);
  body.cubicTo(56, 66, 70, 72, 72, 94);
  body.closeSubpath();
  p.drawPath(body);
  // Neck and head.
  p.setBrush(QColor(250, 215, 180));
  p.drawRect(QRectF(34, 56, 12, 12));
  p.drawEllipse(QRectF(18, 14, 44, 48));
  // Spiky hair.
  p.setBrush(QColor(90, 50, 20));
  QPainterPath hair;
  hair.moveTo(17, 36);
  hair.cubicTo(14, 14, 30, 4, 42, 6);
  hair.lineTo(46, 1);
  hair.lineTo(50, 8);
  hair.lineTo(58, 6);
  hair.lineTo(58, 13);
  hair.cubicTo(66, 18, 66, 30, 63, 36);
  hair.cubicTo(56, 26, 44, 22, 36, 22);
  hair.cubicTo(28, 24, 22, 28, 17, 36);
  p.drawPath(hair);
  // Eyes, a wink on the right, cheeks and a grin.
  p.setBrush(ink);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(29, 34, 5, 6));
  p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(45, 37), QPointF(51, 37));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 140, 140, 160));
  p.drawEllipse(QRectF(22, 42, 7, 4));
  p.drawEllipse(QRectF(51, 42, 7, 4));
  p.setBrush(QColor(200, 40, 40));
  p.setPen(QPen(ink, 1.2));
  QPainterPath mouth;
  mouth.moveTo(31, 47);
  mouth.quadTo(40, 57, 49, 47);
  mouth.closeSubpath();
  p.drawPath(mouth);
  // A waving hand.
  p.setBrush(QColor(250, 215, 180));
  p.setPen(QPen(ink, 1.2));
  p.drawEllipse(QRectF(64, 58, 11, 11));
  return pm;
}

QIcon AboutWindowIcon() {
  QIcon icon;
  for (int side : {16, 32}) {
    QPixmap pm = Transparent(side, side);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 30, 60));
    // The corner radius is a sixth of the side: about 2.7 at 16 pixels and about 5.3 at 32.
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.0, side / 6.0);
    QFont f = WindowFont(side * 3 / 4);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 200, 40));
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("i"));
    // Painting is ended before the pixmap is added, so the icon gets the finished picture.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}
