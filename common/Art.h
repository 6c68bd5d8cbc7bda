#pragma once
#include <QPixmap>

// What the windows' pictures drawn in code start from.

// A blank picture to draw an icon on.
inline QPixmap Transparent(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}
