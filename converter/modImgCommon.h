#pragma once
#include "platform/core/Color.h"

// Colour components and gray level of a colour value. The divisions truncate
// toward zero before the low byte is taken, so the invalid colour -1 gives
// red 255, green 0 and blue 0.
using platform::ColorValue;

inline int GetRed(ColorValue c) { return c & 255; }
inline int GetGreen(ColorValue c) { return (c / 256) & 255; }
inline int GetBlue(ColorValue c) { return (c / 65536) & 255; }
// The weights add up to 32768: black gives 0 and white 255.
inline int GetGray(ColorValue c) {
  return (19235 * GetGreen(c) + 9798 * GetRed(c) + 3735 * GetBlue(c)) / 32768;
}
inline ColorValue GrayColor(ColorValue c) {
  const int g = GetGray(c);
  return platform::RGB(g, g, g);
}
