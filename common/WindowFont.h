#pragma once
#include <QFont>

// The windows' font: a sans-serif at a fixed pixel size (8.25 points at 96 dpi
// is 11 pixels), so offscreen tests and real screens measure alike.
inline QFont WindowFont(int pixelSize = 11) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize);
  return f;
}
