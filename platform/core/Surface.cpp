/*
 * Holds a picture as an RGB32 QImage and provides fills, frames, block copies and stretching in
 * the colour values of Color.h. The constructors and SetPicture convert every picture to RGB32, so
 * that scan lines can be read as QRgb arrays. Each drawing method clips its rectangle to the
 * picture and returns without drawing when nothing is left. BitBlt and StretchBlt hold the source
 * image while writing, so a shared picture, or the surface itself, is read as it was before the
 * call.
 */
#include "platform/core/Surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Errors.h"

namespace platform {

// Negative sizes become 0. A picture with a zero side is null, and Clear then leaves it alone.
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
  // Keeping the same size also keeps the content, and the fill colour is ignored.
  if (width == image_.width() && height == image_.height()) return;
  QImage next(width, height, QImage::Format_RGB32);
  // A picture too large to hold comes back null; writing its rows would crash.
  if (next.isNull() && width > 0 && height > 0)
    throw Fault(Fault::kOutOfMemory, "picture too large");
  next.fill(ToArgb(fill));
  // The overlapping top-left part is copied across and the rest stays filled. Example: 3×2 resized
  // to 5×4 keeps the 3×2 block and fills the new area.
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
  // A picture without alpha needs only a format conversion.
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
  // Example: FillRect(-3, 0, 2, 5) on a 4-wide picture fills columns 0 and 1.
  if (left >= right || top >= bottom) return;
  const QRgb v = ToArgb(c);
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int y = top; y < bottom; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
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
  // Clamping keeps r + 1 and b + 1 inside int range; FillRect clips the result anyway. Example: x1
  // = x2 = 2.4 gives l = r = 2, so the single column 2 is filled.
  const auto clampInt = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, -1, 1 << 30));
  };
  FillRect(clampInt(l), clampInt(t), clampInt(r + 1), clampInt(b + 1), c);
}

void Surface::DrawFrame(int x1, int y1, int x2, int y2, ColorValue c) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Corners are inclusive and the four one-pixel strips overlap at the corners. A frame one pixel
  // wide simply fills the same column twice.
  FillRect(x1, y1, x2 + 1, y1 + 1, c);
  FillRect(x1, y2, x2 + 1, y2 + 1, c);
  FillRect(x1, y1, x1 + 1, y2 + 1, c);
  FillRect(x2, y1, x2 + 1, y2 + 1, c);
}

void Surface::BitBlt(int x, int y, int w, int h, const Surface& src, int xSrc, int ySrc,
                     RasterOp rop) {
  if (w <= 0 || h <= 0 || image_.isNull() || src.image_.isNull()) return;
  // Offsets into the block for which both the source and the destination pixel exist.
  using LL = long long;
  // Example: x = -2, xSrc = 0, w = 5, destination width 10, source width 4 give i0 = 2 and i1 = 4.
  // That copies source columns 2..3 to destination columns 0..1.
  const LL i0 = std::max({LL{0}, -LL{x}, -LL{xSrc}});
  const LL i1 = std::min({LL{w}, LL{image_.width()} - x, LL{src.Width()} - xSrc});
  const LL j0 = std::max({LL{0}, -LL{y}, -LL{ySrc}});
  const LL j1 = std::min({LL{h}, LL{image_.height()} - y, LL{src.Height()} - ySrc});
  if (i0 >= i1 || j0 >= j1) return;

  // Holding the source picture makes the write below detach this surface from
  // it when both share one picture (or are one surface), so the block is read
  // as it was before the transfer.
  const QImage from = src.image_;
  uchar* dbits = image_.bits();
  const uchar* sbits = from.constBits();
  const qsizetype dstride = image_.bytesPerLine();
  const qsizetype sstride = from.bytesPerLine();
  const LL n = i1 - i0;
  for (LL j = j0; j < j1; ++j) {
    const QRgb* s = reinterpret_cast<const QRgb*>(sbits + (ySrc + j) * sstride) + (xSrc + i0);
    QRgb* d = reinterpret_cast<QRgb*>(dbits + (y + j) * dstride) + (x + i0);
    if (rop == RasterOp::SrcCopy) {
      if (n == 1)
        *d = *s;
      else
        std::memcpy(d, s, static_cast<size_t>(n) * sizeof(QRgb));
    } else {
      // Any other raster op writes the inverted source colour, with alpha kept opaque.
      for (LL k = 0; k < n; ++k) d[k] = ~s[k] | 0xff000000u;
    }
  }
}

namespace {
// The source pixels one destination pixel takes along one axis (see StretchBlt).
struct Span {
  int first;
  int count;
};
// When growing, each destination pixel takes source pixel floor(d*S/D). When shrinking, it takes
// ceil(d*S/D) up to ceil((d+1)*S/D)-1. Example: S = 5, D = 2 gives d = 0 → pixels 0..2 and d = 1 →
// pixels 3..4. S = 2, D = 5 with d = 3 gives pixel 1.
Span MapAxis(long long d, long long S, long long D) {
  if (D >= S) return {static_cast<int>(d * S / D), 1};
  const long long a = (d * S + D - 1) / D;
  const long long b = ((d + 1) * S + D - 1) / D;
  return {static_cast<int>(a), static_cast<int>(b - a)};
}
}  // namespace

void Surface::StretchBlt(int x, int y, int w, int h, const Surface& src, int xSrc, int ySrc,
                         int wSrc, int hSrc) {
  using LL = long long;
  // The source rectangle must lie wholly inside the source picture, or nothing is drawn.
  if (w <= 0 || h <= 0 || wSrc <= 0 || hSrc <= 0 || image_.isNull()) return;
  if (xSrc < 0 || ySrc < 0 || LL{xSrc} + wSrc > src.Width() || LL{ySrc} + hSrc > src.Height())
    return;
  // Only destination pixels are clipped. The mapping still uses the unclipped index c, so the
  // visible part matches the full stretch.
  const LL c0 = std::max(LL{0}, -LL{x});
  const LL c1 = std::min(LL{w}, LL{image_.width()} - x);
  const LL r0 = std::max(LL{0}, -LL{y});
  const LL r1 = std::min(LL{h}, LL{image_.height()} - y);
  if (c0 >= c1 || r0 >= r1) return;

  std::vector<Span> cols(static_cast<size_t>(c1 - c0));
  // This stays true when every column maps to one source pixel, which is always the case when w >=
  // wSrc.
  bool singleCols = true;
  for (LL c = c0; c < c1; ++c) {
    Span s = MapAxis(c, wSrc, w);
    s.first += xSrc;
    singleCols = singleCols && s.count == 1;
    cols[static_cast<size_t>(c - c0)] = s;
  }

  const QImage from = src.image_;  // read as before the transfer (see BitBlt)
  uchar* dbits = image_.bits();
  const uchar* sbits = from.constBits();
  const qsizetype dstride = image_.bytesPerLine();
  const qsizetype sstride = from.bytesPerLine();
  const auto srcRow = [&](int row) { return reinterpret_cast<const QRgb*>(sbits + row * sstride); };
  const size_t n = cols.size();
  Span previous{-1, 0};
  const QRgb* previousOut = nullptr;
  for (LL r = r0; r < r1; ++r) {
    Span rows = MapAxis(r, hSrc, h);
    rows.first += ySrc;
    QRgb* out = reinterpret_cast<QRgb*>(dbits + (y + r) * dstride) + (x + c0);
    // This relies on previousOut being the row written in the last pass and on every row using the
    // same column spans.
    if (rows.count == 1 && previous.count == 1 && rows.first == previous.first) {
      std::memcpy(out, previousOut, n * sizeof(QRgb));  // a repeated source row
    } else if (rows.count == 1 && singleCols) {
      const QRgb* in = srcRow(rows.first);
      for (size_t k = 0; k < n; ++k) out[k] = in[cols[k].first];
    } else {
      for (size_t k = 0; k < n; ++k) {
        // Each channel is ANDed over every covered pixel, so on black-on-white pictures any black
        // pixel wins. Alpha is then forced opaque.
        QRgb acc = ~QRgb{0};
        for (int rr = rows.first; rr < rows.first + rows.count; ++rr) {
          const QRgb* in = srcRow(rr);
          for (int cc = cols[k].first; cc < cols[k].first + cols[k].count; ++cc) acc &= in[cc];
        }
        out[k] = acc | 0xff000000u;
      }
    }
    previous = rows;
    previousOut = out;
  }
}

}  // namespace platform
