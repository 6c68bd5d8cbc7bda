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

// `f` narrowed in steps of 5% of its width until `fits(font)` holds or the
// stretch reaches `narrowest`: our font is wider than the one the windows'
// captions were laid out for, and a caption is narrowed only as far as needed.
template <class Fits>
QFont NarrowedToFit(QFont f, Fits fits, int narrowest = 70) {
  int stretch = f.stretch() > 0 ? f.stretch() : 100;
  while (!fits(f) && stretch > narrowest) {
    stretch -= 5;
    f.setStretch(stretch);
  }
  return f;
}
