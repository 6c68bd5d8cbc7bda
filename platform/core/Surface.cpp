#include "platform/core/Surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

Surface::Surface(int width, int height, ColorValue fill)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
  Clear(fill);
}

Surface::Surface(const QImage& picture) { SetPicture(picture); }

void Surface::Clear(ColorValue c) {
  if (!image_.isNull()) image_.fill(ToArgb(c));
}

void Surface::Resize(int width, int height, ColorValue fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == image_.width() && height == image_.height()) return;
  QImage next(width, height, QImage::Format_RGB32);
  next.fill(ToArgb(fill));
  if (!image_.isNull() && width > 0 && height > 0) {
    const int w = std::min(width, image_.width());
    const int h = std::min(height, image_.height());
    for (int y = 0; y < h; ++y)
      std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(y)), w,
                  reinterpret_cast<QRgb*>(next.scanLine(y)));
  }
  image_ = std::move(next);
}

void Surface::SetPicture(const QImage& picture) {
  if (picture.isNull()) {
    image_ = QImage();
    return;
  }
  if (picture.format() == QImage::Format_RGB32) {
    image_ = picture;  // shared until written (copy-on-write)
    return;
  }
  if (!picture.hasAlphaChannel()) {
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    return;
  }
  // Transparent parts show the white background of the picture box.
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter p(&opaque);
  p.drawImage(0, 0, picture);
  p.end();
  image_ = std::move(opaque);
}

void Surface::FillRect(int left, int top, int right, int bottom, ColorValue c) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image_.width());
  bottom = std::min(bottom, image_.height());
  if (left >= right || top >= bottom) return;
  const QRgb v = ToArgb(c);
  for (int y = top; y < bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + left, row + right, v);
  }
}

void Surface::FillBox(double x1, double y1, double x2, double y2, ColorValue c) {
  // Pixel coordinates round to the nearest whole pixel; the box includes both
  // corners, so even a box thinner than a pixel covers one column.
  const long long l = std::llround(std::min(x1, x2));
  const long long r = std::llround(std::max(x1, x2));
  const long long t = std::llround(std::min(y1, y2));
  const long long b = std::llround(std::max(y1, y2));
  const auto clampInt = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, -1, 1 << 30));
  };
  FillRect(clampInt(l), clampInt(t), clampInt(r + 1), clampInt(b + 1), c);
}

void Surface::DrawFrame(int x1, int y1, int x2, int y2, ColorValue c) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  FillRect(x1, y1, x2 + 1, y1 + 1, c);
  FillRect(x1, y2, x2 + 1, y2 + 1, c);
  FillRect(x1, y1, x1 + 1, y2 + 1, c);
  FillRect(x2, y1, x2 + 1, y2 + 1, c);
}

}  // namespace platform
