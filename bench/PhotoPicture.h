#pragma once
// The picture the converter is measured on: a made-up outdoor scene with the
// detail of a photo as a JPEG decoder gives it back. Smooth gradients (sky,
// ground), a few shapes with hard edges (a building with windows, a shaded
// ball, a mountain ridge, the sun with a soft halo), grain whose strength
// differs by area, then every channel quantised to steps of kStep. Built from
// integer hashes only, so every run converts the same pixels.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Surface.h"

namespace bench {

constexpr int kPhotoWidth = 1600;
constexpr int kPhotoHeight = 1200;

namespace photo {

inline std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t salt) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ salt * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

// Grain in [-amplitude, amplitude]: mostly from the pixel's 8 x 8 block, as a
// coarse quantiser leaves it, a little from the pixel itself.
inline double Grain(int x, int y, double amplitude, std::uint32_t salt) {
  const double pixel = (Hash(x, y, salt) & 0xffff) / 65535.0 - 0.5;
  const double block = (Hash(x >> 3, y >> 3, salt + 7) & 0xffff) / 65535.0 - 0.5;
  return (0.6 * pixel + 1.4 * block) * amplitude;
}

struct Rgb {
  double r, g, b;
};

inline Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Scene(int x, int y, double* grain) {
  const double horizon = 0.6 * kPhotoHeight;
  Rgb c;
  if (y < horizon) {
    c = Mix({58, 110, 190}, {196, 216, 236}, y / horizon);
    c = Mix(c, {230, 200, 170}, 0.15 + 0.1 * std::sin(x / 230.0));
    *grain = 2;
    // The sun and its halo.
    const double d = std::hypot(x - 1250.0, y - 200.0);
    if (d < 160) c = Mix({255, 238, 180}, c, (d - 80) / 80);
    // The mountain ridge, lit from the left.
    const double ridge = horizon - 150 - 90 * std::sin(x / 170.0) - 40 * std::sin(x / 53.0 + 1);
    if (y > ridge) {
      c = Mix({88, 98, 122}, {60, 66, 84}, x / static_cast<double>(kPhotoWidth));
      c = Mix(c, {130, 140, 150}, (y - ridge) / 260);
      *grain = 6;
    }
  } else {
    c = Mix({96, 134, 60}, {70, 92, 44}, (y - horizon) / (kPhotoHeight - horizon));
    *grain = 9;  // grass
  }
  // A brick building with a grid of windows.
  if (x >= 180 && x < 520 && y >= 360 && y < 900) {
    c = {150, 86, 66};
    *grain = 7;
    const int wx = (x - 180) % 56;
    const int wy = (y - 360) % 70;
    if (wx >= 16 && wx < 44 && wy >= 18 && wy < 58 && y < 860) {
      c = Mix({40, 52, 72}, {120, 140, 170}, wy / 70.0);
      *grain = 2;
    }
  }
  // A ball, shaded from the upper left.
  const double bx = x - 980.0, by = y - 960.0;
  if (bx * bx + by * by < 120.0 * 120.0) {
    const double light = 0.45 + 0.55 * std::clamp((-bx - by) / 170.0 + 0.5, 0.0, 1.0);
    c = {215 * light, 40 * light, 36 * light};
    *grain = 4;
  }
  return c;
}

}  // namespace photo

constexpr int kStep = 4;

inline platform::Surface PhotoPicture() {
  platform::Surface s(kPhotoWidth, kPhotoHeight);
  for (int y = 0; y < kPhotoHeight; ++y)
    for (int x = 0; x < kPhotoWidth; ++x) {
      double grain = 0;
      const photo::Rgb c = photo::Scene(x, y, &grain);
      const auto channel = [&](double v, std::uint32_t salt) {
        v += photo::Grain(x, y, grain, salt);
        return std::clamp(static_cast<int>(std::lround(v / kStep)) * kStep, 0, 255);
      };
      s.SetPixel(x, y, platform::RGB(channel(c.r, 1), channel(c.g, 1), channel(c.b, 1)));
    }
  return s;
}

// Pixels per run of one colour in the reading order (runs go on across rows).
inline double PixelsPerRun(const platform::Surface& s) {
  long long runs = 0;
  platform::ColorValue last = platform::kInvalidColor;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const platform::ColorValue c = s.GetPixel(x, y);
      if (c != last) ++runs;
      last = c;
    }
  return runs ? static_cast<double>(s.Width()) * s.Height() / runs : 0;
}

}  // namespace bench
