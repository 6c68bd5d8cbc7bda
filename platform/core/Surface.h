#pragma once
#include <QImage>

#include "platform/core/Color.h"

namespace platform {

// Raster operations of a block transfer.
enum class RasterOp {
  SrcCopy,     // the source pixel
  NotSrcCopy,  // red, green and blue each become 255 minus their value
};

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

  // Block transfer of w x h pixels from `src` at (xSrc, ySrc) to this surface at
  // (x, y). Only pixels whose source and destination both lie inside their
  // pictures are written; the rest of the destination block keeps what it held.
  // A width or height of 0 or less copies nothing. `src` may be this surface:
  // the block is read as it was before the transfer.
  void BitBlt(int x, int y, int w, int h, const Surface& src, int xSrc, int ySrc,
              RasterOp rop = RasterOp::SrcCopy);

  // Scaled copy (SRCCOPY) of src's wSrc x hSrc rectangle at (xSrc, ySrc) into
  // this surface's w x h rectangle at (x, y), in the black-on-white stretch mode.
  // Each axis is mapped on its own; with S source and D destination pixels:
  //  - D >= S (growing or equal): destination pixel d takes source pixel
  //    floor(d * S / D) (twice the size repeats each pixel on two);
  //  - D < S (shrinking): source pixel s falls onto destination pixel
  //    floor(s * D / S), i.e. d gets the sources ceil(d * S / D) up to
  //    ceil((d + 1) * S / D) - 1, and the colour values of all of them are
  //    combined with a bitwise AND (dropped pixels darken the kept ones).
  // A destination pixel takes the AND of every source pixel of its column set
  // and its row set. Destination pixels outside this surface are clipped. Sizes
  // of 0 or less (no mirroring) and a source rectangle not wholly inside `src`
  // draw nothing. `src` may be this surface.
  void StretchBlt(int x, int y, int w, int h, const Surface& src, int xSrc, int ySrc, int wSrc,
                  int hSrc);

  const QImage& Image() const { return image_; }
  QImage& MutableImage() { return image_; }

 private:
  QImage image_;
};

}  // namespace platform
