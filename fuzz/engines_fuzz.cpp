// libFuzzer target for the effect engines: HandlePic, HandleSpecialPic and
// StretchPic on small pictures with keyword pairs from the effect table (in
// mixed case, and unknown ones), sometimes stopped from the yield.
//
// Each result is compared with a plain per-pixel rendering of the effect
// (GetPixel in, SetPixel out), so the engines' row kernels and block fills
// are checked at every picture size down to one pixel, including the white
// borders each effect leaves, the rows left white by a stop, the failures of
// the block effects on pictures too low for one block, and the destination's
// size, which no effect but the stretch changes.
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/modMain.h"
#include "converter/modImgCommon.h"
#include "editor/modImgEdit.h"
#include "fuzz/FuzzSupport.h"

namespace {

using platform::ColorValue;
using platform::RGB;
using platform::Surface;

constexpr ColorValue kWhite = RGB(255, 255, 255);

QString Mangle(const char* word, std::uint8_t caseMask) {
  QString out = QString::fromLatin1(word);
  for (qsizetype i = 0; i < out.size(); ++i)
    if (caseMask & (1u << (i % 8))) out[i] = out[i].toUpper();
  return out;
}

int Side(fuzz::Reader& in, int max) {
  const std::uint8_t b = in.Byte();
  if (b & 0x80) return 1 + (b & 1);  // 1 or 2 pixels
  return 1 + b % max;
}

struct Case {
  enum Engine { kPic, kSpecial, kStretch } engine = kPic;
  QString style, addInf;
  int stretchW = 0, stretchH = 0;
  int stopAt = -1;      // the yield that sets StopHandling
  bool chaos = false;   // the yield resizes the destination and replaces the source
  bool oddDst = false;  // a destination not as large as the source
  // The yield gives the source a new picture: the run reads the old one.
  bool repaintSrc = false;
  int dstW = 0, dstH = 0;
};

// The per-pixel rendering of an effect, unit by unit; stops before unit stopAt.
// Returns the number of units started (the yields the engine makes).
class Reference {
 public:
  Reference(const Surface& src, int stopAt)
      : src_(src),
        out_(src.Width(), src.Height()),
        random_(static_cast<size_t>(src.Width() * src.Height())),
        stopAt_(stopAt) {}

  Surface& Out() { return out_; }
  // A pixel the canvas writes with one of the nine source pixels around it.
  void MarkRandom(int x, int y) { random_[static_cast<size_t>(y * src_.Width() + x)] = true; }
  bool IsRandom(int x, int y) const { return random_[static_cast<size_t>(y * src_.Width() + x)]; }
  int Units() const { return units_; }

  // Units first, first + step, ... up to last; false once stopped.
  template <class Draw>
  void Rows(long long first, long long last, long long step, Draw draw) {
    for (long long y = first; y <= last; y += step) {
      if (units_++ == stopAt_) return;
      draw(static_cast<int>(y));
    }
  }
  // Units without a stop test (the flips).
  void CountUnits(int n) { units_ += n; }

  int R(int x, int y) const { return GetRed(src_.GetPixel(x, y)); }
  int G(int x, int y) const { return GetGreen(src_.GetPixel(x, y)); }
  int B(int x, int y) const { return GetBlue(src_.GetPixel(x, y)); }
  void Fill(int left, int top, int size, ColorValue c) {
    for (int y = top; y < top + size; ++y)
      for (int x = left; x < left + size; ++x) out_.SetPixel(x, y, c);
  }
  ColorValue MeanOfNine(int x, int y) const {
    int r = 0, g = 0, b = 0;
    for (int j = y - 1; j <= y + 1; ++j)
      for (int i = x - 1; i <= x + 1; ++i) {
        r += R(i, j);
        g += G(i, j);
        b += B(i, j);
      }
    return RGB(r / 9, g / 9, b / 9);
  }

 private:
  const Surface& src_;
  Surface out_;
  std::vector<bool> random_;
  int stopAt_;
  int units_ = 0;
};

int Clamp(int v) { return v > 255 ? 255 : (v < 0 ? 0 : v); }

// Renders HandlePic; a pair that names no operation leaves it white.
void RenderPic(Reference& ref, const Surface& src, const QString& style, const QString& addInf) {
  const int W = src.Width(), H = src.Height();
  const QString s = style.toLower();
  if (addInf.toLower() == QLatin1String("newmethod")) {
    if (s == QLatin1String("inverse")) {
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          ref.Out().SetPixel(x, y, RGB(255 - ref.R(x, y), 255 - ref.G(x, y), 255 - ref.B(x, y)));
    } else if (s == QLatin1String("fliph")) {
      ref.CountUnits(W);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ref.Out().SetPixel(W - 1 - x, y, src.GetPixel(x, y));
    } else if (s == QLatin1String("flipv")) {
      ref.CountUnits(H);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ref.Out().SetPixel(x, H - 1 - y, src.GetPixel(x, y));
    }
    return;
  }
  ref.Rows(0, H - 1, 1, [&](int y) {
    for (int x = 0; x < W; ++x) {
      const ColorValue c = src.GetPixel(x, y);
      ColorValue v;
      if (s == QLatin1String("red"))
        v = RGB(GetRed(c), 0, 0);
      else if (s == QLatin1String("green"))
        v = RGB(0, GetGreen(c), 0);
      else if (s == QLatin1String("blue"))
        v = RGB(0, 0, GetBlue(c));
      else if (s == QLatin1String("gray"))
        v = GrayColor(c);
      else
        continue;
      ref.Out().SetPixel(x, y, v);
    }
  });
}

// Renders HandleSpecialPic; returns true when the engine must report an error
// (a block effect with no block size or a step count of 0), before drawing.
bool RenderSpecial(Reference& ref, const Surface& src, const QString& style,
                   const QString& addInf) {
  const int W = src.Width(), H = src.Height();
  const QString s = style.toLower();
  const QString a = addInf.toLower();
  Surface& out = ref.Out();
  if (s == QLatin1String("fbl")) {
    const int size = a == QLatin1String("1/2")   ? 2
                     : a == QLatin1String("1/3") ? 3
                     : a == QLatin1String("1/5") ? 5
                                                 : 0;
    if (size == 0 || std::nearbyint(static_cast<double>(H) / size) == 0) return true;
    ref.Rows(1, H - 1, size, [&](int y) {
      for (int x = 1; x <= W - 1; x += size) ref.Fill(x, y, size, src.GetPixel(x, y));
    });
  } else if (s == QLatin1String("msk")) {
    if (std::nearbyint(static_cast<double>(H) / 3) == 0) return true;
    ref.Rows(1, H - 2, 3, [&](int y) {
      for (int x = 1; x <= W - 2; x += 3) ref.Fill(x, y, 3, ref.MeanOfNine(x, y));
    });
  } else if (s == QLatin1String("ruihua")) {
    ref.Rows(1, H - 2, 1, [&](int y) {
      for (int x = 1; x <= W - 2; ++x) {
        const auto level = [](int p, int q) { return Clamp(p + (p - q) / 2); };
        out.SetPixel(
            x, y,
            RGB(level(ref.R(x, y), ref.R(x - 1, y - 1)), level(ref.G(x, y), ref.G(x - 1, y - 1)),
                level(ref.B(x, y), ref.B(x - 1, y - 1))));
      }
    });
  } else if (s == QLatin1String("rh")) {
    ref.Rows(1, H - 2, 1, [&](int y) {
      for (int x = 1; x <= W - 2; ++x) out.SetPixel(x, y, ref.MeanOfNine(x, y));
    });
  } else if (s == QLatin1String("fd")) {
    ref.Rows(0, H - 3, 1, [&](int y) {
      for (int x = 0; x <= W - 3; ++x) {
        const auto level = [](int p, int q) { return std::min(255, std::abs(p - q + 128)); };
        out.SetPixel(
            x, y,
            RGB(level(ref.R(x, y), ref.R(x + 1, y + 1)), level(ref.G(x, y), ref.G(x + 1, y + 1)),
                level(ref.B(x, y), ref.B(x + 1, y + 1))));
      }
    });
  } else if (s == QLatin1String("mk")) {
    ref.Rows(0, H - 1, 1, [&](int y) {
      for (int x = 0; x < W; ++x) {
        const int sum = ref.R(x, y) + ref.G(x, y) + ref.B(x, y);
        out.SetPixel(x, y, sum >= 384 ? kWhite : RGB(0, 0, 0));
      }
    });
  } else if (s == QLatin1String("yh")) {
    // Random offsets: the check accepts any of the nine source pixels around each.
    ref.Rows(2, H - 4, 1, [&](int y) {
      for (int x = 2; x <= W - 4; ++x) ref.MarkRandom(x, y);
    });
  } else if (s == QLatin1String("ml")) {
    const float f = a == QLatin1String("bright") ? 1.1f : 0.9f;
    std::array<int, 256> tone{};
    for (int i = 0; i < 256; ++i) {
      const float t = f * static_cast<float>(i);
      tone[static_cast<size_t>(i)] = t > 255.0f ? 255 : static_cast<int>(std::nearbyint(t));
    }
    ref.Rows(0, H - 1, 1, [&](int y) {
      for (int x = 0; x < W; ++x)
        out.SetPixel(
            x, y,
            RGB(tone[static_cast<size_t>(ref.R(x, y))], tone[static_cast<size_t>(ref.G(x, y))],
                tone[static_cast<size_t>(ref.B(x, y))]));
    });
  }
  return false;
}

// The stretch as the black-on-white StretchBlt maps it: each axis on its own;
// growing takes source pixel floor(d * S / D), shrinking ANDs the source
// pixels ceil(d * S / D) .. ceil((d + 1) * S / D) - 1.
ColorValue StretchedPixel(const Surface& src, int dx, int dy, int w, int h) {
  const auto span = [](long long d, long long S, long long D, long long& first, long long& last) {
    if (D >= S) {
      first = last = d * S / D;
    } else {
      first = (d * S + D - 1) / D;
      last = ((d + 1) * S + D - 1) / D - 1;
    }
  };
  long long x0, x1, y0, y1;
  span(dx, src.Width(), w, x0, x1);
  span(dy, src.Height(), h, y0, y1);
  ColorValue c = -1;
  for (long long y = y0; y <= y1; ++y)
    for (long long x = x0; x <= x1; ++x)
      c &= src.GetPixel(static_cast<int>(x), static_cast<int>(y));
  return c;
}

const char* const kStyles[] = {"red", "green", "blue",   "gray", "inverse", "fliph", "flipv",
                               "fbl", "msk",   "ruihua", "rh",   "fd",      "mk",    "yh",
                               "ml",  "",      "xyz",    "fbl ", "redd"};
const char* const kAddInfs[] = {"",       "newmethod", "1/2", "1/3", "1/5",
                                "bright", "dark",      "1/4", "x",   " 1/2"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  fuzz::QuietUi& ui = fuzz::TheUi();
  ui.Reset();
  StopHandling = false;

  Case c;
  const std::uint8_t f0 = in.Byte();
  c.engine = static_cast<Case::Engine>(f0 % 3);
  c.chaos = (f0 & 0x30) == 0x30;
  c.oddDst = (f0 & 0xC0) == 0xC0;
  const char* style = kStyles[in.Below(19)];
  c.style = Mangle(style, in.Byte());
  const char* addInf = kAddInfs[in.Below(10)];
  c.addInf = Mangle(addInf, in.Byte());
  const std::uint8_t stop = in.Byte();
  c.stopAt = stop < 0x80 ? -1 : stop & 0x3F;
  c.repaintSrc = in.Bool();
  c.stretchW = in.Below(81);
  c.stretchH = in.Below(81);

  const int W = Side(in, 40), H = Side(in, 40);
  c.dstW = c.oddDst ? in.Below(42) : W;
  c.dstH = c.oddDst ? in.Below(42) : H;

  // Colours: a small palette (runs and uniform areas) or raw components.
  Surface src(W, H);
  if (in.Bool()) {
    ColorValue palette[4];
    for (ColorValue& p : palette) {
      const int r = in.Byte(), g = in.Byte(), b = in.Byte();
      p = RGB(r, g, b);
    }
    std::uint8_t bits = 0;
    for (int i = 0; i < W * H; ++i) {
      if (i % 4 == 0) bits = in.Byte();
      src.SetPixel(i % W, i / W, palette[(bits >> (2 * (i % 4))) & 3]);
    }
  } else {
    for (int i = 0; i < W * H; ++i) {
      const int r = in.Byte(), g = in.Byte(), b = in.Byte();
      src.SetPixel(i % W, i / W, RGB(r, g, b));
    }
  }
  const Surface original = src;

  Surface dst(c.dstW, c.dstH);
  const int dstW = dst.Width(), dstH = dst.Height();
  fuzz::QuietHost host;
  host.onYield = [&](int n) {
    if (n == c.stopAt) StopHandling = true;
    if (c.repaintSrc) src = Surface(1 + n % 5, 1 + n % 3, RGB(n, 1, 2));
    if (c.chaos) {
      // What events may do between units: the editor resizes its work
      // pictures or gives sPic a new picture.
      const std::uint8_t b = in.Byte();
      if (b & 1) {
        const int w = in.Below(44);
        dst.Resize(w, in.Below(44));
      }
      if (b & 2) {
        const int w = in.Range(1, 8);
        src = Surface(w, in.Range(1, 8), RGB(b, 0, 0));
      }
    }
  };

  if (c.engine == Case::kStretch) {
    StretchPic(src, dst, c.stretchW, c.stretchH);
    FUZZ_CHECK(ui.messages == 0);
    FUZZ_CHECK(host.yields == 0);
    if (c.stretchW > 0 && c.stretchH > 0) {
      FUZZ_CHECK(dst.Width() == c.stretchW && dst.Height() == c.stretchH);
      for (int y = 0; y < c.stretchH; ++y)
        for (int x = 0; x < c.stretchW; ++x)
          FUZZ_CHECK(dst.GetPixel(x, y) == StretchedPixel(original, x, y, c.stretchW, c.stretchH));
    } else {
      // A surface has no side of 0 alone.
      FUZZ_CHECK(dst.Width() == 0 && dst.Height() == 0);
    }
    FUZZ_CHECK(src.Image() == original.Image());
    return 0;
  }

  Reference ref(original, c.stopAt);
  bool expectError = false;
  if (c.engine == Case::kPic) {
    HandlePic(host, src, dst, c.style, c.addInf);
    RenderPic(ref, original, c.style, c.addInf);
  } else {
    HandleSpecialPic(host, src, dst, c.style, c.addInf);
    expectError = RenderSpecial(ref, original, c.style, c.addInf);
  }
  FUZZ_CHECK(ui.others == 0 && ui.converterErrors == 0 && ui.stopQuestions == 0);
  if (c.chaos) return 0;

  if (!c.repaintSrc) FUZZ_CHECK(src.Image() == original.Image());
  FUZZ_CHECK(dst.Width() == dstW && dst.Height() == dstH);
  FUZZ_CHECK(ui.engineErrors == (expectError ? 1 : 0));
  if (c.oddDst) return 0;

  FUZZ_CHECK(host.yields == (expectError ? 0 : ref.Units()));
  const Surface& want = ref.Out();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const ColorValue got = dst.GetPixel(x, y);
      const ColorValue expected = expectError ? kWhite : want.GetPixel(x, y);
      if (expectError || !ref.IsRandom(x, y)) {
        FUZZ_CHECK(got == expected);
        continue;
      }
      // A canvas pixel: one of the nine source pixels around it.
      bool found = false;
      for (int j = -1; j <= 1 && !found; ++j)
        for (int i = -1; i <= 1 && !found; ++i) found = got == original.GetPixel(x + i, y + j);
      FUZZ_CHECK(found);
    }
  return 0;
}
