#pragma once
#include <QImage>

#include "platform/core/Color.h"

namespace platform {

// A picture surface that keeps what is drawn on it. Coordinates are pixels.
// Reads outside the picture give kInvalidColor; writes outside are clipped.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, ColorValue fill = RGB(255, 255, 255));
  explicit Surface(const QImage& picture);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool IsNull() const { return image_.isNull(); }

  ColorValue GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return kInvalidColor;
    return FromArgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
  }
  void SetPixel(int x, int y, ColorValue c) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToArgb(c);
  }

  // Fills the whole surface (a new background wipes what was drawn).
  void Clear(ColorValue c);
  // New size; the kept part stays, new area is `fill`.
  void Resize(int width, int height, ColorValue fill = RGB(255, 255, 255));
  // Takes a picture (made opaque over white, as a picture box shows it) and its size.
  void SetPicture(const QImage& picture);

  // Solid fill of left..right-1 x top..bottom-1, clipped (FillRect with a solid brush).
  void FillRect(int left, int top, int right, int bottom, ColorValue c);
  // Filled box including both corners, corners rounded to whole pixels
  // (a box drawn with outline and inside in one colour).
  void FillBox(double x1, double y1, double x2, double y2, ColorValue c);
  // One-pixel outline through both corners, both included.
  void DrawFrame(int x1, int y1, int x2, int y2, ColorValue c);

  const QImage& Image() const { return image_; }
  QImage& MutableImage() { return image_; }

 private:
  QImage image_;
};

}  // namespace platform
