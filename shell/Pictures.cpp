/*
 * Draws the main window's pictures with QPainter: a tall logo, the program icon, six 16-pixel
 * button icons and a placeholder picture. Each function makes its own image, paints it and ends
 * its painter before returning it. The helpers give fonts by pixel size and a cleared transparent
 * icon canvas. The logo's character ball and its character column both draw from one gray ramp, so
 * they share its steps.
 */
#include "shell/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Gray steps of a small character picture, darkest first.
const char kRamp[] = "MNQOH$C>7?!\";-':. ";

// Pixel sizes, not points, keep the drawn pictures the same size whatever the screen's dots per
// inch.
QFont Sans(int pixelSize, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QFont Mono(int pixelSize) {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::Monospace);
  f.setPixelSize(pixelSize);
  return f;
}

// A new QImage's pixels are uninitialised; the transparent fill keeps everything outside the drawn
// shapes see-through.
QImage NewIcon(int side) {
  QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

}  // namespace

QImage LogoPicture() {
  QImage img(108, 310, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 0, 310);
  back.setColorAt(0, QColor(24, 36, 74));
  back.setColorAt(1, QColor(36, 96, 150));
  p.fillRect(img.rect(), back);

  // A small character picture: a lit ball drawn with the gray ramp.
  p.setFont(Mono(9));
  // The grid is 96 x 90 pixels, so the ball comes out nearly round. x0 is (108 - 96) / 2 = 6,
  // which centres the grid.
  const int cols = 16, rows = 9, cellW = 6, cellH = 10;
  const int x0 = (108 - cols * cellW) / 2, y0 = 10;
  // sizeof counts the closing zero byte, so this is the index of the ramp's last visible
  // character.
  const int last = static_cast<int>(sizeof kRamp) - 2;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Cell centres are scaled to -1..1. Column 0 gives (0.5 - 8) / 8 = -0.9375.
      const double dx = (c + 0.5 - cols / 2.0) / (cols / 2.0);
      const double dy = (r + 0.5 - rows / 2.0) / (rows / 2.0);
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d > 1.0) continue;
      // The light peaks up and to the left, at (-0.35, -0.4), and fades to 0 at distance 1.3. At
      // the centre, hypot gives 0.53, so light is 0.59, level is 6 and gray is 212.
      const double light = std::clamp(1.0 - std::hypot(dx + 0.35, dy + 0.4) / 1.3, 0.0, 1.0);
      const int level = static_cast<int>((1.0 - light) * last);
      const int gray = 150 + static_cast<int>(light * 105);
      p.setPen(QColor(gray, gray, 255));
      // The last ramp step is swapped for the one before it, so every cell inside the ball shows a
      // character.
      p.drawText(QRect(x0 + c * cellW, y0 + r * cellH, cellW, cellH), Qt::AlignCenter,
                 QString(QChar(kRamp[level == last ? last - 1 : level])));
    }

  // The band behind the version line.
  p.fillRect(QRect(0, 108, 108, 21), QColor(14, 22, 48));
  p.setPen(QColor(120, 160, 220));
  // The half-pixel y puts each 1-pixel line on one whole row, 107 and 129, just outside the band's
  // rows 108 to 128.
  p.drawLine(QPointF(0, 107.5), QPointF(108, 107.5));
  p.drawLine(QPointF(0, 129.5), QPointF(108, 129.5));

  // The name, read from bottom to top, as large as fits between the band and
  // the bottom edge.
  const QString name = QStringLiteral("Quorlan");
  const int room = 160;
  int size = 44;
  while (size > 12 && QFontMetrics(Sans(size, true)).horizontalAdvance(name) > room) --size;
  p.save();
  p.translate(26, 302);
  // After the rotation, the text's x axis points up. The 160 x 52 rectangle then covers x 26 to 78
  // and y 302 up to 142, clear of the band.
  p.rotate(-90);
  p.setFont(Sans(size, true));
  p.setPen(QColor(255, 255, 255));
  p.drawText(QRect(0, 0, room, 52), Qt::AlignCenter, name);
  p.restore();

  // A column of ramp characters beside the name.
  p.setFont(Mono(11));
  // Gray falls by 8 per step, from 255 down to 119 for index 17. The rows run from y 140 to 293.
  for (int i = 0; i <= last; ++i) {
    const int gray = 255 - i * 8;
    p.setPen(QColor(gray, gray, gray));
    p.drawText(QRect(82, 140 + i * 9, 16, 10), Qt::AlignCenter, QString(QChar(kRamp[i])));
  }
  p.end();
  return img;
}

QIcon ProgramIcon() {
  QImage img = NewIcon(32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 32, 32);
  back.setColorAt(0, QColor(36, 60, 120));
  back.setColorAt(1, QColor(40, 120, 180));
  p.setBrush(back);
  p.setPen(QPen(QColor(16, 28, 60), 1));
  // Inset by half a pixel so the 1-pixel outline falls on the outermost pixel rows and columns.
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
  p.setFont(Sans(24, true));
  p.setPen(Qt::white);
  p.drawText(QRect(0, -1, 32, 30), Qt::AlignCenter, QStringLiteral("Q"));
  p.setFont(Mono(7));
  p.setPen(QColor(190, 215, 255));
  p.drawText(QRect(3, 22, 26, 9), Qt::AlignCenter, QStringLiteral("M$?:."));
  p.end();
  return QIcon(QPixmap::fromImage(img));
}

// Indices outside 0 to 5 fall through to default and give a fully transparent icon.
QIcon MainButtonIcon(int index) {
  QImage img = NewIcon(16);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0: {  // Convert: a picture becoming text
      p.setPen(QPen(QColor(40, 100, 40), 1));
      p.setBrush(QColor(120, 200, 110));
      QPainterPath arrow;
      arrow.moveTo(1.5, 5.5);
      arrow.lineTo(8.5, 5.5);
      arrow.lineTo(8.5, 2.5);
      arrow.lineTo(14.5, 8);
      arrow.lineTo(8.5, 13.5);
      arrow.lineTo(8.5, 10.5);
      arrow.lineTo(1.5, 10.5);
      arrow.closeSubpath();
      p.drawPath(arrow);
      break;
    }
    case 1: {  // About: an information sign
      p.setPen(QPen(QColor(30, 70, 150), 1));
      p.setBrush(QColor(90, 150, 230));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(7, 3.5, 2, 2));
      p.drawRect(QRectF(7, 6.5, 2, 6));
      break;
    }
    case 2: {  // Exit: a door left open
      p.setPen(QPen(QColor(90, 60, 30), 1));
      p.setBrush(QColor(230, 220, 200));
      p.drawRect(QRectF(3.5, 1.5, 9, 13));
      p.setBrush(QColor(170, 110, 50));
      QPolygonF door;
      door << QPointF(3.5, 1.5) << QPointF(9.5, 3.5) << QPointF(9.5, 15.5) << QPointF(3.5, 14.5);
      p.drawPolygon(door);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 220, 90));
      p.drawEllipse(QRectF(7.5, 8, 1.5, 1.5));
      break;
    }
    case 3: {  // Stop: a red octagon
      p.setPen(QPen(QColor(130, 20, 20), 1));
      p.setBrush(QColor(220, 50, 50));
      QPolygonF oct;
      for (int i = 0; i < 8; ++i) {
        // Vertices at 22.5 + 45i degrees put flat sides facing up, down, left and right, with
        // radius 6.8 around (8, 8).
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        oct << QPointF(8 + 6.8 * std::cos(a), 8 + 6.8 * std::sin(a));
      }
      p.drawPolygon(oct);
      p.setPen(QPen(Qt::white, 1.6));
      p.drawLine(QPointF(5, 8), QPointF(11, 8));
      break;
    }
    case 4: {  // Browse: a globe
      p.setPen(QPen(QColor(20, 80, 120), 1));
      p.setBrush(QColor(110, 190, 230));
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(5, 1.5, 6, 13));
      p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
      p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
      break;
    }
    case 5: {  // Image Editor: a pencil over a picture
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(1.5, 3.5, 10, 10));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(120, 180, 90));
      p.drawRect(QRectF(2, 9, 9, 4));
      p.setBrush(QColor(250, 200, 60));
      p.drawEllipse(QRectF(3, 5, 3, 3));
      p.save();
      // With this transform, the pencil's tip at (0, 8.5) lands near (6, 10), inside the picture's
      // frame.
      p.translate(12, 4);
      p.rotate(45);
      p.setPen(QPen(QColor(120, 70, 20), 0.8));
      p.setBrush(QColor(240, 170, 40));
      p.drawRect(QRectF(-1.6, -3, 3.2, 9));
      p.setBrush(QColor(60, 60, 60));
      QPolygonF tip;
      tip << QPointF(-1.6, 6) << QPointF(1.6, 6) << QPointF(0, 8.5);
      p.drawPolygon(tip);
      // Restores the transform, so nothing drawn later is rotated.
      p.restore();
      break;
    }
    default:
      break;
  }
  p.end();
  return QIcon(QPixmap::fromImage(img));
}

QImage PlaceholderPicture() {
  QImage img(150, 60, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 150, 0);
  back.setColorAt(0, QColor(20, 30, 70));
  back.setColorAt(1, QColor(230, 236, 245));
  p.fillRect(img.rect(), back);
  p.setFont(Sans(26, true));
  p.setPen(QColor(255, 255, 255));
  p.drawText(QRect(0, 0, 150, 44), Qt::AlignCenter, QStringLiteral("Quorlan"));
  // A strip of gray steps under the name.
  for (int i = 0; i < 10; ++i) {
    // Integer division gives 0, 28, 56 and so on up to exactly 255 at i = 9. The ten 12-pixel
    // cells span x 15 to 135, centred in 150.
    const int g = i * 255 / 9;
    p.fillRect(QRect(15 + i * 12, 46, 12, 8), QColor(g, g, g));
  }
  p.end();
  return img;
}
