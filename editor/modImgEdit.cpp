#include "editor/modImgEdit.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>

#include "common/modMain.h"
#include "platform/core/Errors.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Ui.h"

using platform::Fault;
using platform::Surface;

namespace {

// The engines read and write RGB32 scanlines directly (0xffRRGGBB); every
// written pixel is opaque, as SetPixel writes it.
constexpr QRgb kOpaque = 0xff000000u;

inline int Red(QRgb p) { return static_cast<int>((p >> 16) & 255); }
inline int Green(QRgb p) { return static_cast<int>((p >> 8) & 255); }
inline int Blue(QRgb p) { return static_cast<int>(p & 255); }
inline QRgb Pack(int r, int g, int b) {
  return kOpaque | (static_cast<QRgb>(r) << 16) | (static_cast<QRgb>(g) << 8) |
         static_cast<QRgb>(b);
}

// The three components in 16-bit lanes, so that sums of nine pixels (at most
// 2295 per component) are one addition each.
inline std::uint64_t Spread(QRgb p) {
  return (p & 0xffu) | (static_cast<std::uint64_t>(p & 0xff00u) << 8) |
         (static_cast<std::uint64_t>(p & 0xff0000u) << 16);
}
// Each lane divided by 9, remainder dropped.
inline QRgb MeanOfNine(std::uint64_t sum) {
  const auto lane = [sum](int shift) { return static_cast<int>((sum >> shift) & 0xffffu) / 9; };
  return Pack(lane(32), lane(16), lane(0));
}

void ShowEngineError() {
  platform::ui().MessageBox(
      QStringLiteral("Some errors have occurred in the process of dealing with the image !"),
      QStringLiteral("Error information :O"), platform::MsgIcon::Information,
      platform::MsgButtons::Ok, platform::MsgAnswer::Ok);
}

// One segment of the strip and the label for unit i of count, then the yield.
// Both show the share done before the unit.
void ProgressStep(ProgressHost& host, long long i, long long count) {
  const double done = static_cast<double>(i) / static_cast<double>(count);
  DrawProgress(host.Strip(), static_cast<float>(done), ProgStartColor, ProgEndColor);
  const auto percent = static_cast<long long>(std::floor(done * 100 + 0.5));
  host.SetLabel(QStringLiteral("Handling the image:") + QString::number(percent) +
                QStringLiteral("%"));
  host.Yield();
}

// Units first, first + step, ... up to last, each with its progress step and
// then the stop test. Returns normally after a stop as after the last unit.
template <class Unit>
void RunUnits(ProgressHost& host, long long first, long long last, long long step, int count,
              Unit&& unit) {
  for (long long y = first; y <= last; y += step) {
    ProgressStep(host, y, count);
    if (StopHandling) return;
    unit(static_cast<int>(y));
  }
}

// The rows of a picture surface that cannot change during a run: the engines
// take a copy-on-write snapshot of the source, so a picture given to sPic
// while events run leaves the result unmixed.
class SourceRows {
 public:
  explicit SourceRows(const QImage& image)
      : bits_(image.constBits()), stride_(image.bytesPerLine()) {}
  const QRgb* operator[](int y) const {
    return reinterpret_cast<const QRgb*>(bits_ + static_cast<qsizetype>(y) * stride_);
  }

 private:
  const uchar* bits_;
  qsizetype stride_;
};

// A destination row, looked up once per unit (events that ran meanwhile may
// have resized the destination). Pixels beyond `width` or a missing row are
// not written, as SetPixel clips them.
struct DestRow {
  QRgb* px = nullptr;
  int width = 0;
};
DestRow DestRowOf(Surface& dst, int y) {
  QImage& image = dst.MutableImage();
  if (y < 0 || y >= image.height()) return {};
  return {reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()};
}

// Columns first..last of the row that can be written.
inline int LastWritable(int last, const DestRow& d) { return std::min(last, d.width - 1); }

// Row kernels: plain loops over restrict pointers, which the compiler vectorizes.
void RedRow(const QRgb* __restrict s, QRgb* __restrict d, int n) {
  for (int x = 0; x < n; ++x) d[x] = (s[x] & 0x00ff0000u) | kOpaque;
}
void GreenRow(const QRgb* __restrict s, QRgb* __restrict d, int n) {
  for (int x = 0; x < n; ++x) d[x] = (s[x] & 0x0000ff00u) | kOpaque;
}
void BlueRow(const QRgb* __restrict s, QRgb* __restrict d, int n) {
  for (int x = 0; x < n; ++x) d[x] = (s[x] & 0x000000ffu) | kOpaque;
}
void GrayRow(const QRgb* __restrict s, QRgb* __restrict d, int n) {
  for (int x = 0; x < n; ++x) {
    const QRgb p = s[x];
    // GetGray: the weights add up to 32768.
    const QRgb g =
        (19235u * ((p >> 8) & 255) + 9798u * ((p >> 16) & 255) + 3735u * (p & 255)) >> 15;
    d[x] = kOpaque | (g << 16) | (g << 8) | g;
  }
}

// Per component p + (p - q) / 2, the quotient truncated toward zero, held to 0..255.
inline int SharpenLevel(int p, int q) {
  const int v = p + (p - q) / 2;
  return v > 255 ? 255 : (v < 0 ? 0 : v);
}
void SharpenRow(const QRgb* __restrict above, const QRgb* __restrict row, QRgb* __restrict d,
                int first, int last) {
  for (int x = first; x <= last; ++x) {
    const QRgb p = row[x];
    const QRgb q = above[x - 1];
    d[x] = Pack(SharpenLevel(Red(p), Red(q)), SharpenLevel(Green(p), Green(q)),
                SharpenLevel(Blue(p), Blue(q)));
  }
}

// |p - q + 128|, a value above 255 taken as 255.
inline int ReliefLevel(int p, int q) {
  int v = p - q + 128;
  v = v < 0 ? -v : v;
  return v > 255 ? 255 : v;
}
void ReliefRow(const QRgb* __restrict row, const QRgb* __restrict below, QRgb* __restrict d,
               int last) {
  for (int x = 0; x <= last; ++x) {
    const QRgb p = row[x];
    const QRgb q = below[x + 1];
    d[x] = Pack(ReliefLevel(Red(p), Red(q)), ReliefLevel(Green(p), Green(q)),
                ReliefLevel(Blue(p), Blue(q)));
  }
}

// White exactly when the mean of the components, unrounded, is 128 or more.
void WoodcutRow(const QRgb* __restrict s, QRgb* __restrict d, int n) {
  for (int x = 0; x < n; ++x) {
    const QRgb p = s[x];
    d[x] = ((p & 255) + ((p >> 8) & 255) + ((p >> 16) & 255)) >= 384 ? 0xffffffffu : kOpaque;
  }
}

// 3 x 3 means over a sliding window of column sums.
void SoftenRow(const QRgb* above, const QRgb* row, const QRgb* below, QRgb* __restrict d, int last,
               int writableLast) {
  const auto column = [&](int x) { return Spread(above[x]) + Spread(row[x]) + Spread(below[x]); };
  const int end = std::min(last, writableLast);
  if (end < 1) return;
  std::uint64_t left = column(0);
  std::uint64_t middle = column(1);
  for (int x = 1; x <= end; ++x) {
    const std::uint64_t right = column(x + 1);
    d[x] = MeanOfNine(left + middle + right);
    left = middle;
    middle = right;
  }
}

// Columns first..last of the source mirrored into the destination, row by row.
// A single column touches one memory page per row, so the horizontal flip
// copies its columns in groups (see HandlePic).
void MirrorColumns(const Surface& source, Surface& dst, int first, int last) {
  const int W = source.Width();
  const SourceRows src(source.Image());
  QImage& image = dst.MutableImage();
  // Destination columns W - 1 - last .. W - 1 - first, clipped to the destination.
  const int lo = std::max(first, W - image.width());
  if (lo > last) return;
  const int rows = std::min(source.Height(), image.height());
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int y = 0; y < rows; ++y) {
    const QRgb* __restrict s = src[y];
    QRgb* __restrict d = reinterpret_cast<QRgb*>(bits + y * stride);
    for (int i = lo; i <= last; ++i) d[W - 1 - i] = s[i];
  }
}

void ToneRow(const std::array<std::uint8_t, 256>& table, const QRgb* __restrict s,
             QRgb* __restrict d, int n) {
  for (int x = 0; x < n; ++x) {
    const QRgb p = s[x];
    d[x] = Pack(table[Red(p)], table[Green(p)], table[Blue(p)]);
  }
}

// End steps of a run that was not ended by an error: the label at rest and
// the strip cleared. The hidden work pictures need no refresh of their own.
void EndSteps(ProgressHost& host, int stepCount) {
  host.SetLabel(QStringLiteral("State:Idle :)"));
  InitProgress(host.Strip(), host.BackColor(), stepCount, ProgStartColor, ProgEndColor);
}

// Step count of a block effect: H / a to the nearest whole number, halves to even.
int BlockStepCount(int H, int a) {
  if (a == 0) throw Fault(Fault::kDivisionByZero, "no block size");
  return static_cast<int>(std::nearbyint(static_cast<double>(H) / a));
}

void Quality(ProgressHost& host, const SourceRows& src, Surface& dst, int W, int H,
             const QString& size) {
  int a = 0;
  if (size == QLatin1String("1/2"))
    a = 2;
  else if (size == QLatin1String("1/3"))
    a = 3;
  else if (size == QLatin1String("1/5"))
    a = 5;
  InitProgress(host.Strip(), host.BackColor(), BlockStepCount(H, a), ProgStartColor, ProgEndColor);
  RunUnits(host, 1, H - 1, a, H, [&](int y) {
    const QRgb* row = src[y];
    for (long long x = 1; x <= W - 1; x += a) {
      const int left = static_cast<int>(x);
      dst.FillRect(left, y, left + a, y + a, platform::FromArgb(row[left]));
    }
  });
}

void Mosaic(ProgressHost& host, const SourceRows& src, Surface& dst, int W, int H) {
  InitProgress(host.Strip(), host.BackColor(), BlockStepCount(H, 3), ProgStartColor, ProgEndColor);
  RunUnits(host, 1, H - 2, 3, H, [&](int y) {
    const QRgb* above = src[y - 1];
    const QRgb* row = src[y];
    const QRgb* below = src[y + 1];
    for (long long x = 1; x <= W - 2; x += 3) {
      const int c = static_cast<int>(x);
      std::uint64_t sum = 0;
      for (int i = c - 1; i <= c + 1; ++i)
        sum += Spread(above[i]) + Spread(row[i]) + Spread(below[i]);
      dst.FillRect(c, y, c + 3, y + 3, platform::FromArgb(MeanOfNine(sum)));
    }
  });
}

void Canvas(ProgressHost& host, const SourceRows& src, Surface& dst, int W, int H) {
  platform::RandomSource& random = platform::RandomSource::Instance();
  RunUnits(host, 2, H - 4, 1, H, [&](int y) {
    const QRgb* rows[3] = {src[y - 1], src[y], src[y + 1]};
    const DestRow d = DestRowOf(dst, y);
    for (int x = 2; x <= W - 4; ++x) {
      // floor(3r - 1) is floor(3r) - 1 for r >= 0; 3r is exact in double.
      const int dx = static_cast<int>(3.0 * random.Rnd()) - 1;
      const int dy = static_cast<int>(3.0 * random.Rnd()) - 1;
      if (x < d.width) d.px[x] = rows[dy + 1][x + dx] | kOpaque;
    }
  });
}

std::array<std::uint8_t, 256> MakeToneTable(bool light) {
  const float f = light ? 1.1f : 0.9f;
  std::array<std::uint8_t, 256> ToneTable{};
  for (int i = 0; i < 256; ++i) {
    const float t = f * static_cast<float>(i);
    ToneTable[static_cast<size_t>(i)] =
        t > 255.0f ? 255 : static_cast<std::uint8_t>(std::nearbyint(t));
  }
  return ToneTable;
}

}  // namespace

void initProgColor() {
  ProgStartColor.BlueLevel = 221;
  ProgStartColor.RedLevel = 102;
  ProgStartColor.GreenLevel = 170;
  ProgEndColor.BlueLevel = 255;
  ProgEndColor.RedLevel = 255;
  ProgEndColor.GreenLevel = 255;
}

void StretchPic(Surface& srcBox, Surface& dstBox, int newWidth, int newHeight) {
  try {
    if (newWidth < 0 || newHeight < 0) throw Fault(Fault::kInvalidCall, "negative picture size");
    const Surface source = srcBox;
    dstBox.Resize(newWidth, newHeight);
    dstBox.StretchBlt(0, 0, dstBox.Width(), dstBox.Height(), source, 0, 0, source.Width(),
                      source.Height());
  } catch (const std::exception&) {
    ShowEngineError();
  }
}

void HandlePic(ProgressHost& host, Surface& srcBox, Surface& dstBox, const QString& EStyle,
               const QString& AddInf) {
  try {
    const Surface source = srcBox;
    const int W = source.Width();
    const int H = source.Height();
    const QString style = EStyle.toLower();
    const bool blockCopy = AddInf.toLower() == QLatin1String("newmethod");
    const int stepCount = blockCopy && style == QLatin1String("fliph") ? W : H;
    initProgColor();
    InitProgress(host.Strip(), host.BackColor(), stepCount, ProgStartColor, ProgEndColor);

    if (blockCopy) {
      // No stop test: the block copies always run to their end.
      if (style == QLatin1String("inverse")) {
        dstBox.BitBlt(0, 0, W, H, source, 0, 0, platform::RasterOp::NotSrcCopy);
      } else if (style == QLatin1String("fliph")) {
        // Each column still has its progress step, but the columns are copied
        // kFlipGroup at a time, at the first column of each group: the result
        // is the same (the flip has no stop test and always runs to its end)
        // and the work between two yields stays small.
        constexpr int kFlipGroup = 64;
        for (int i = 0; i < W; ++i) {
          ProgressStep(host, i, W);
          if (i % kFlipGroup == 0)
            MirrorColumns(source, dstBox, i, std::min(i + kFlipGroup, W) - 1);
        }
      } else if (style == QLatin1String("flipv")) {
        for (int i = 0; i < H; ++i) {
          ProgressStep(host, i, H);
          dstBox.BitBlt(0, H - 1 - i, W, 1, source, 0, i);
        }
      }
    } else {
      using RowKernel = void (*)(const QRgb*, QRgb*, int);
      RowKernel kernel = nullptr;
      if (style == QLatin1String("red"))
        kernel = RedRow;
      else if (style == QLatin1String("green"))
        kernel = GreenRow;
      else if (style == QLatin1String("blue"))
        kernel = BlueRow;
      else if (style == QLatin1String("gray"))
        kernel = GrayRow;
      const SourceRows src(source.Image());
      RunUnits(host, 0, H - 1, 1, H, [&](int y) {
        if (!kernel) return;  // an unknown style still steps through its rows
        const DestRow d = DestRowOf(dstBox, y);
        kernel(src[y], d.px, std::min(W, d.width));
      });
    }
    EndSteps(host, stepCount);
  } catch (const std::exception&) {
    ShowEngineError();
  }
}

void HandleSpecialPic(ProgressHost& host, Surface& srcBox, Surface& dstBox, const QString& EStyle,
                      const QString& AddInf) {
  try {
    const Surface source = srcBox;
    const int W = source.Width();
    const int H = source.Height();
    initProgColor();
    InitProgress(host.Strip(), host.BackColor(), H, ProgStartColor, ProgEndColor);
    const SourceRows src(source.Image());
    const QString style = EStyle.toLower();

    if (style == QLatin1String("fbl")) {
      Quality(host, src, dstBox, W, H, AddInf.toLower());
    } else if (style == QLatin1String("msk")) {
      Mosaic(host, src, dstBox, W, H);
    } else if (style == QLatin1String("ruihua")) {
      RunUnits(host, 1, H - 2, 1, H, [&](int y) {
        const DestRow d = DestRowOf(dstBox, y);
        SharpenRow(src[y - 1], src[y], d.px, 1, LastWritable(W - 2, d));
      });
    } else if (style == QLatin1String("rh")) {
      RunUnits(host, 1, H - 2, 1, H, [&](int y) {
        const DestRow d = DestRowOf(dstBox, y);
        SoftenRow(src[y - 1], src[y], src[y + 1], d.px, W - 2, d.width - 1);
      });
    } else if (style == QLatin1String("fd")) {
      RunUnits(host, 0, H - 3, 1, H, [&](int y) {
        const DestRow d = DestRowOf(dstBox, y);
        ReliefRow(src[y], src[y + 1], d.px, LastWritable(W - 3, d));
      });
    } else if (style == QLatin1String("mk")) {
      RunUnits(host, 0, H - 1, 1, H, [&](int y) {
        const DestRow d = DestRowOf(dstBox, y);
        WoodcutRow(src[y], d.px, std::min(W, d.width));
      });
    } else if (style == QLatin1String("yh")) {
      Canvas(host, src, dstBox, W, H);
    } else if (style == QLatin1String("ml")) {
      const auto ToneTable = MakeToneTable(AddInf.toLower() == QLatin1String("bright"));
      RunUnits(host, 0, H - 1, 1, H, [&](int y) {
        const DestRow d = DestRowOf(dstBox, y);
        ToneRow(ToneTable, src[y], d.px, std::min(W, d.width));
      });
    }
    EndSteps(host, H);
  } catch (const std::exception&) {
    ShowEngineError();
  }
}
