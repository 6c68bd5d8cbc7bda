/*
 * Checks the image engines HandlePic, HandleSpecialPic and StretchPic pixel by pixel against
 * reference rules written here with plain GetPixel and SetPixel calls, and checks the progress
 * they report through a fake host. FakeHost records every label and counts yields. It also
 * captures the step width at the first yield and whether the strip's right end is painted, and it
 * can run a callback at each yield to raise StopHandling part way. The fixture copies the source,
 * hands the engine a blank destination of the same size and returns that destination. The canvas
 * effect draws from RandomSource, so tests seed it identically before the reference and before the
 * engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "../support/FakeUi.h"
#include "common/modMain.h"
#include "converter/ProgressHost.h"
#include "converter/modImgCommon.h"
#include "converter/modTools.h"
#include "editor/modImgEdit.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Surface.h"

using platform::RGB;
using platform::Surface;

namespace {

constexpr ColorValue kWhite = RGB(255, 255, 255);
// The strip is at rest when every pixel has this colour.
constexpr ColorValue kBack = RGB(243, 243, 243);  // the editor's background

// The editor as the engines see it: a 297 x 24 strip, a label and the yield.
class FakeHost : public ProgressHost {
 public:
  // Starts in a colour other than kBack, so a strip the engine never cleared fails StripAtRest.
  Surface strip{297, 24, RGB(1, 1, 1)};
  std::vector<QString> labels;
  int yields = 0;
  float stepWidth = 0;           // as prepared when the first unit yields
  bool rightEndPainted = false;  // at the last yield
  std::function<void(FakeHost&)> onYield;

  Surface& Strip() override { return strip; }
  void SetLabel(const QString& text) override { labels.push_back(text); }
  ColorValue BackColor() override { return kBack; }
  void Yield() override {
    ++yields;
    // The step width the engine prepared for the strip, read when the first unit yields.
    if (yields == 1) stepWidth = ProgressStateOf(strip).StepWidth;
    // Set again at every yield, so after the run it tells whether the last yield had painted the
    // rightmost column.
    rightEndPainted = strip.GetPixel(strip.Width() - 1, strip.Height() / 2) != kBack;
    if (onYield) onYield(*this);
  }
  // True only when every strip pixel is kBack; used to check that the end step cleared the strip.
  bool StripAtRest() const {
    for (int y = 0; y < strip.Height(); ++y)
      for (int x = 0; x < strip.Width(); ++x)
        if (strip.GetPixel(x, y) != kBack) return false;
    return true;
  }
};

QString Percent(int p) { return QStringLiteral("Handling the image:%1%").arg(p); }
const QString kIdle = QStringLiteral("State:Idle :)");

// Every pixel a different colour, so that a pixel taken from the wrong place shows.
Surface Noise(int w, int h, unsigned seed = 7) {
  // A fixed seed makes each picture reproducible; only the low 24 bits are kept as the colour.
  std::mt19937 gen(seed);
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<ColorValue>(gen() & 0xffffff));
  return s;
}

Surface FromRows(const std::vector<std::vector<ColorValue>>& rows) {
  // The width comes from the first row; rows are expected to be equally long.
  Surface s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) s.SetPixel(int(x), int(y), rows[y][x]);
  return s;
}

::testing::AssertionResult SamePixels(const Surface& got, const Surface& want) {
  if (got.Width() != want.Width() || got.Height() != want.Height())
    return ::testing::AssertionFailure() << "size " << got.Width() << "x" << got.Height()
                                         << " instead of " << want.Width() << "x" << want.Height();
  for (int y = 0; y < want.Height(); ++y)
    for (int x = 0; x < want.Width(); ++x)
      if (got.GetPixel(x, y) != want.GetPixel(x, y))
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " is " << std::hex << got.GetPixel(x, y)
               << " instead of " << want.GetPixel(x, y);
  return ::testing::AssertionSuccess();
}

// A blank destination of the same size; the tests compare its untouched pixels with kWhite.
Surface White(const Surface& like) { return Surface(like.Width(), like.Height()); }

// ---- The rules, one GetPixel and SetPixel at a time ----------------------

void FillBlock(Surface& s, int x, int y, int a, ColorValue c) {
  // Writes an a by a block from (x, y); parts outside the surface are left to SetPixel's clipping.
  for (int j = y; j < y + a; ++j)
    for (int i = x; i < x + a; ++i) s.SetPixel(i, j, c);
}

// Truncating mean of the 3 x 3 square centred on (x, y), per component. Eight 255s and one 254 sum
// to 2294, and 2294 / 9 gives 254.
ColorValue Mean9(const Surface& s, int x, int y) {
  int r = 0, g = 0, b = 0;
  for (int j = y - 1; j <= y + 1; ++j)
    for (int i = x - 1; i <= x + 1; ++i) {
      r += GetRed(s.GetPixel(i, j));
      g += GetGreen(s.GetPixel(i, j));
      b += GetBlue(s.GetPixel(i, j));
    }
  return RGB(r / 9, g / 9, b / 9);
}

int Clamp255(int v) { return v > 255 ? 255 : (v < 0 ? 0 : v); }

// The destination is as large as the source unless a size is given; what
// falls outside it is clipped, as SetPixel clips.
Surface ReferencePic(const Surface& src, const std::string& style, const std::string& extra,
                     int outW = -1, int outH = -1) {
  const int W = src.Width(), H = src.Height();
  Surface out = outW < 0 ? White(src) : Surface(outW, outH);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const ColorValue c = src.GetPixel(x, y);
      // The newmethod styles are inverse and the two flips, and the colour styles are read only
      // without it. A mismatched pair therefore writes nothing.
      if (extra == "newmethod") {
        if (style == "inverse")
          out.SetPixel(x, y, RGB(255 - GetRed(c), 255 - GetGreen(c), 255 - GetBlue(c)));
        if (style == "fliph") out.SetPixel(W - 1 - x, y, c);
        if (style == "flipv") out.SetPixel(x, H - 1 - y, c);
      } else {
        if (style == "red") out.SetPixel(x, y, RGB(GetRed(c), 0, 0));
        if (style == "green") out.SetPixel(x, y, RGB(0, GetGreen(c), 0));
        if (style == "blue") out.SetPixel(x, y, RGB(0, 0, GetBlue(c)));
        if (style == "gray") out.SetPixel(x, y, GrayColor(c));
      }
    }
  return out;
}

Surface ReferenceSpecial(const Surface& src, const std::string& style, const std::string& extra,
                         int outW = -1, int outH = -1) {
  const int W = src.Width(), H = src.Height();
  Surface out = outW < 0 ? White(src) : Surface(outW, outH);
  const auto each = [&](int y0, int y1, int x0, int x1, auto&& f) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) f(x, y);
  };
  const auto per = [](ColorValue p, ColorValue q, auto&& f) {
    return RGB(f(GetRed(p), GetRed(q)), f(GetGreen(p), GetGreen(q)), f(GetBlue(p), GetBlue(q)));
  };
  if (style == "fbl") {
    // Block side from the quality: 1/2 gives 2, 1/3 gives 3, anything else 5.
    const int a = extra == "1/2" ? 2 : extra == "1/3" ? 3 : 5;
    // Blocks start at row and column 1, step by a, and are filled with their top-left source
    // pixel, so row 0 and column 0 stay white. On 4 x 4 with 1/2 the blocks start at (1, 1), (3,
    // 1), (1, 3) and (3, 3), the last three clipped.
    for (int y = 1; y <= H - 1; y += a)
      for (int x = 1; x <= W - 1; x += a) FillBlock(out, x, y, a, src.GetPixel(x, y));
  } else if (style == "msk") {
    // Mosaic blocks of 3 start at 1 and take the mean centred on their first pixel. The block
    // covering columns 1..3 therefore averages columns 0..2.
    for (int y = 1; y <= H - 2; y += 3)
      for (int x = 1; x <= W - 2; x += 3) FillBlock(out, x, y, 3, Mean9(src, x, y));
  } else if (style == "ruihua") {
    // Sharpen moves each inner pixel away from its upper-left neighbour by half the difference,
    // truncated toward zero, then clamps the result. 10 against 13 gives 10 + (-3) / 2 = 9.
    each(1, H - 2, 1, W - 2, [&](int x, int y) {
      out.SetPixel(x, y, per(src.GetPixel(x, y), src.GetPixel(x - 1, y - 1), [](int p, int q) {
                     return Clamp255(p + (p - q) / 2);
                   }));
    });
  } else if (style == "rh") {
    // Soften sets each inner pixel to the mean of its 3 x 3 square; the border stays white.
    each(1, H - 2, 1, W - 2, [&](int x, int y) { out.SetPixel(x, y, Mean9(src, x, y)); });
  } else if (style == "fd") {
    // Relief compares each pixel with its lower-right neighbour and is written for x up to W - 3
    // and y up to H - 3. 0 against 255 gives |0 - 255 + 128| = 127; 255 against 0 gives 383,
    // capped to 255.
    each(0, H - 3, 0, W - 3, [&](int x, int y) {
      out.SetPixel(x, y, per(src.GetPixel(x, y), src.GetPixel(x + 1, y + 1), [](int p, int q) {
                     return std::min(std::abs(p - q + 128), 255);
                   }));
    });
  } else if (style == "mk") {
    each(0, H - 1, 0, W - 1, [&](int x, int y) {
      const ColorValue c = src.GetPixel(x, y);
      // The mean of the three components decides against 128: RGB(128, 128, 127) averages 127.67
      // and becomes black, while RGB(128, 128, 128) becomes white.
      const double m = (GetRed(c) + GetGreen(c) + GetBlue(c)) / 3.0;
      out.SetPixel(x, y, m >= 128 ? kWhite : RGB(0, 0, 0));
    });
  } else if (style == "yh") {
    auto& random = platform::RandomSource::Instance();
    // Canvas gives each pixel from 2 to W - 4 and H - 4 a neighbour picked by two draws, dx first
    // then dy, each floor(3r - 1). The seeded comparisons hold only if the engine draws in this
    // same order.
    each(2, H - 4, 2, W - 4, [&](int x, int y) {
      const int dx = static_cast<int>(std::floor(3.0 * random.Rnd() - 1));
      const int dy = static_cast<int>(std::floor(3.0 * random.Rnd() - 1));
      out.SetPixel(x, y, src.GetPixel(x + dx, y + dy));
    });
  } else if (style == "ml") {
    // Light and shade scales each component by 1.1 for bright and 0.9 otherwise, rounds to the
    // nearest value and caps at 255. 128 gives 140.8, shown as 141; 232 gives 255.2, capped to
    // 255.
    const float f = extra == "bright" ? 1.1f : 0.9f;
    const auto tone = [f](int c) {
      const float t = f * static_cast<float>(c);
      return t > 255 ? 255 : static_cast<int>(std::nearbyint(t));
    };
    each(0, H - 1, 0, W - 1, [&](int x, int y) {
      const ColorValue c = src.GetPixel(x, y);
      out.SetPixel(x, y, RGB(tone(GetRed(c)), tone(GetGreen(c)), tone(GetBlue(c))));
    });
  }
  return out;
}

// ---- Fixture --------------------------------------------------------------

class Engines : public ::testing::Test {
 protected:
  // StopHandling is global, so lowering it at both ends keeps a stop in one test out of the next.
  void SetUp() override { StopHandling = false; }
  void TearDown() override { StopHandling = false; }

  // The engine gets a copy of the source and a blank destination of the same size, which is
  // returned.
  Surface Pic(const Surface& src, const QString& style, const QString& extra) {
    Surface sPic = src;
    Surface ePic = White(src);
    HandlePic(host, sPic, ePic, style, extra);
    return ePic;
  }
  Surface Special(const Surface& src, const QString& style, const QString& extra = {}) {
    Surface sPic = src;
    Surface ePic = White(src);
    HandleSpecialPic(host, sPic, ePic, style, extra);
    return ePic;
  }
  void ExpectTheErrorMessage() {
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Some errors have occurred in the process of dealing with the image !");
    EXPECT_EQ(ui.messages[0].title, "Error information :O");
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
  }
  // A finished run ends on the idle label, with the strip cleared to kBack and no message.
  void ExpectEndedAtRest() {
    ASSERT_FALSE(host.labels.empty());
    EXPECT_EQ(host.labels.back(), kIdle);
    EXPECT_TRUE(host.StripAtRest());
    EXPECT_TRUE(ui.messages.empty());
  }

  FakeUi ui;
  FakeHost host;
};

// ---- initProgColor ----------------------------------------------------------

TEST_F(Engines, ProgressColoursRunFromLightBlueToWhite) {
  // Both colours are zeroed first, so the values checked come from initProgColor alone.
  ProgStartColor = {};
  ProgEndColor = {};
  initProgColor();
  EXPECT_EQ(ProgStartColor.BlueLevel, 221);
  EXPECT_EQ(ProgStartColor.RedLevel, 102);
  EXPECT_EQ(ProgStartColor.GreenLevel, 170);
  EXPECT_EQ(ProgEndColor.BlueLevel, 255);
  EXPECT_EQ(ProgEndColor.RedLevel, 255);
  EXPECT_EQ(ProgEndColor.GreenLevel, 255);
}

TEST_F(Engines, FirstSegmentIsTheStartColour) {
  Surface src = Noise(3, 4);
  // At the first yield the first segment is drawn in the start colour, RGB(102, 170, 221).
  host.onYield = [](FakeHost& h) {
    if (h.yields == 1) {
      EXPECT_EQ(h.strip.GetPixel(0, 0), RGB(102, 170, 221));
    }
  };
  Pic(src, "gray", "");
  // One yield per row of the four-row picture.
  EXPECT_EQ(host.yields, 4);
}

// ---- HandlePic ------------------------------------------------------------------

TEST_F(Engines, FlipsOfOnePixelCopyItAndShowZeroPercentOnce) {
  // A single column or row gives one 0% label, then idle.
  for (const char* style : {"fliph", "flipv"}) {
    host.labels.clear();
    const Surface src(1, 1, RGB(1, 2, 3));
    EXPECT_TRUE(SamePixels(Pic(src, style, "newmethod"), src)) << style;
    EXPECT_EQ(host.labels, (std::vector<QString>{Percent(0), kIdle})) << style;
    ExpectEndedAtRest();
  }
}

TEST_F(Engines, HorizontalFlipCountsColumnsAndFillsTheStripByItsLastColumn) {
  const Surface src = Noise(300, 100);
  const Surface out = Pic(src, "fliph", "newmethod");
  EXPECT_TRUE(SamePixels(out, ReferencePic(src, "fliph", "newmethod")));
  // The horizontal flip yields once per column, 300 times, so the 297-pixel strip steps 0.99 per
  // column.
  EXPECT_EQ(host.yields, 300);
  EXPECT_FLOAT_EQ(host.stepWidth, 297.0f / 300);
  EXPECT_TRUE(host.rightEndPainted);
  // 300 column labels plus idle, where label k shows k / 300 rounded. Column 150 shows 50%, and
  // 299 / 300 = 99.67 shows as 100%.
  ASSERT_EQ(host.labels.size(), 301u);
  EXPECT_EQ(host.labels[0], Percent(0));
  EXPECT_EQ(host.labels[150], Percent(50));
  EXPECT_EQ(host.labels[299], Percent(100));
  ExpectEndedAtRest();
}

TEST_F(Engines, VerticalFlipCountsRows) {
  const Surface src = Noise(5, 100);
  EXPECT_TRUE(SamePixels(Pic(src, "flipv", "newmethod"), ReferencePic(src, "flipv", "newmethod")));
  EXPECT_EQ(host.yields, 100);
  EXPECT_EQ(host.labels[99], Percent(99));  // a count of 100 ends at 99%
  EXPECT_EQ(host.labels.size(), 101u);
  EXPECT_TRUE(host.rightEndPainted);
}

// The share done, in whole percent with halves rounded up: on three rows the
// second and third show 33% and 67%.
TEST_F(Engines, LabelShowsTheShareDone) {
  struct Case {
    const char* style;
    const char* extra;
    int height;
    std::vector<QString> labels;
  };
  // Label k shows k rows over the height in whole percent, halves up: 1/8 = 12.5 shows as 13%.
  const Case cases[] = {
      {"flipv", "newmethod", 3, {Percent(0), Percent(33), Percent(67), kIdle}},
      {"gray", "", 3, {Percent(0), Percent(33), Percent(67), kIdle}},
      {"gray",
       "",
       8,
       {Percent(0), Percent(13), Percent(25), Percent(38), Percent(50), Percent(63), Percent(75),
        Percent(88), kIdle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.height));
    // A fresh host for each case, so labels do not pile up.
    host = FakeHost{};
    Pic(Noise(4, c.height), c.style, c.extra);
    EXPECT_EQ(host.labels, c.labels);
  }
}

TEST_F(Engines, TwoFlipsOrTwoInversesGiveBackTheSource) {
  const Surface src = Noise(13, 9);
  // Each of these styles undoes itself, so applying it twice returns the source exactly.
  for (const char* style : {"fliph", "flipv", "inverse"}) {
    const Surface once = Pic(src, style, "newmethod");
    EXPECT_TRUE(SamePixels(once, ReferencePic(src, style, "newmethod"))) << style;
    EXPECT_TRUE(SamePixels(Pic(once, style, "newmethod"), src)) << style;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Engines, InverseIsOneStepWithoutProgress) {
  // Inverse writes every pixel in one step, with no yield and only the idle label.
  Pic(Noise(4, 4), "inverse", "newmethod");
  EXPECT_EQ(host.yields, 0);
  EXPECT_EQ(host.labels, std::vector<QString>{kIdle});
}

struct ColourCase {
  const char* style;
  ColorValue in, out;
};

TEST_F(Engines, ChannelAndGrayFigures) {
  // The channel styles keep one component and zero the others. Gray gives all three components the
  // same value and leaves black and white as they are.
  const std::vector<ColourCase> cases = {
      {"red", RGB(10, 200, 30), RGB(10, 0, 0)},
      {"green", RGB(10, 200, 30), RGB(0, 200, 0)},
      {"blue", RGB(10, 200, 30), RGB(0, 0, 30)},
      {"gray", RGB(255, 0, 0), RGB(76, 76, 76)},
      {"gray", RGB(0, 255, 0), RGB(149, 149, 149)},
      {"gray", RGB(0, 0, 255), RGB(29, 29, 29)},
      {"gray", kWhite, kWhite},
      {"gray", RGB(0, 0, 0), RGB(0, 0, 0)},
  };
  for (const auto& c : cases) {
    const Surface src(2, 1, c.in);
    EXPECT_TRUE(SamePixels(Pic(src, c.style, ""), Surface(2, 1, c.out))) << c.style;
  }
}

TEST_F(Engines, EveryPicOperationMatchesThePixelRule) {
  const std::vector<std::pair<const char*, const char*>> pairs = {{"red", ""},
                                                                  {"green", ""},
                                                                  {"blue", ""},
                                                                  {"gray", "dark"},
                                                                  {"inverse", "newmethod"},
                                                                  {"fliph", "newmethod"},
                                                                  {"flipv", "newmethod"}};
  for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {17, 13}, {64, 5}, {3, 70}})
    for (auto [style, extra] : pairs) {
      // Each size gets its own noise seed, from one pixel up to long, thin pictures.
      const Surface src = Noise(w, h, unsigned(w * 31 + h));
      EXPECT_TRUE(SamePixels(Pic(src, style, extra), ReferencePic(src, style, extra)))
          << style << " on " << w << "x" << h;
    }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Engines, PairsThatNameNoOperationGiveWhite) {
  struct Case {
    const char* style;
    const char* extra;
    int yields;
  };
  // "red" with "newmethod" is no block copy (no progress at all); an unknown
  // per-pixel style still steps through its rows.
  for (const Case& c : {Case{"red", "newmethod", 0}, Case{"gray", "newmethod", 0},
                        Case{"purple", "", 6}, Case{"fliph", "", 6}}) {
    // Reset for each case, since the expected count is per call.
    host.yields = 0;
    const Surface src = Noise(4, 6);
    EXPECT_TRUE(SamePixels(Pic(src, c.style, c.extra), White(src))) << c.style;
    EXPECT_EQ(host.yields, c.yields) << c.style;
    ExpectEndedAtRest();
  }
}

TEST_F(Engines, PicKeywordsInAnyCase) {
  const Surface src = Noise(6, 5);
  // Style and extra match in any case; an extra the style does not use, such as X for red, is
  // ignored.
  for (auto [mixed, extra, lower] : {std::tuple{"FlipV", "NewMethod", "flipv"},
                                     {"FLIPH", "NEWMETHOD", "fliph"},
                                     {"InVerse", "newMethod", "inverse"},
                                     {"GrAy", "", "gray"},
                                     {"RED", "X", "red"}}) {
    EXPECT_TRUE(SamePixels(Pic(src, mixed, extra),
                           ReferencePic(src, lower, QString(extra).toLower().toStdString())))
        << mixed;
  }
}

TEST_F(Engines, StopBeforeARowLeavesItAndTheRestWhite) {
  const Surface src = Noise(8, 10);
  host.onYield = [](FakeHost& h) {
    if (h.yields == 4) StopHandling = true;  // the yield of row 3
  };
  // The flag raised at the fourth yield stops gray before row 3's pixels. Rows 0 to 2 match the
  // full result, and the rest stays white.
  const Surface out = Pic(src, "gray", "");
  const Surface full = ReferencePic(src, "gray", "");
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(out.GetPixel(x, y), y < 3 ? full.GetPixel(x, y) : kWhite) << x << "," << y;
  EXPECT_EQ(host.yields, 4);
  ExpectEndedAtRest();
}

TEST_F(Engines, FlipsIgnoreTheStopFlag) {
  const Surface src = Noise(7, 6);
  // The flips finish every row even though the flag is raised at every yield.
  host.onYield = [](FakeHost&) { StopHandling = true; };
  EXPECT_TRUE(SamePixels(Pic(src, "flipv", "newmethod"), ReferencePic(src, "flipv", "newmethod")));
  EXPECT_TRUE(SamePixels(Pic(src, "fliph", "newmethod"), ReferencePic(src, "fliph", "newmethod")));
}

TEST_F(Engines, AnEmptyPictureIsReportedAndLeavesTheLabelAlone) {
  // Default surfaces have no pixels; the engine reports the error before showing any label.
  Surface sPic, ePic;
  HandlePic(host, sPic, ePic, "gray", "");
  ExpectTheErrorMessage();
  EXPECT_TRUE(host.labels.empty());
}

// ---- HandleSpecialPic: worked figures ------------------------------------------

TEST_F(Engines, QualityHalfOnFourByFour) {
  const Surface src = Noise(4, 4);
  const auto c = [&](int x, int y) { return src.GetPixel(x, y); };
  const ColorValue W = kWhite;
  // Blocks start at 1 and 3; the blocks at column 3 or row 3 are clipped to one pixel, and row 0
  // and column 0 stay white.
  const Surface want = FromRows({{W, W, W, W},
                                 {W, c(1, 1), c(1, 1), c(3, 1)},
                                 {W, c(1, 1), c(1, 1), c(3, 1)},
                                 {W, c(1, 3), c(1, 3), c(3, 3)}});
  EXPECT_TRUE(SamePixels(Special(src, "fbl", "1/2"), want));
  ExpectEndedAtRest();
}

TEST_F(Engines, MosaicOnFiveAndSixSquare) {
  // Five: one block over columns and rows 1..3, the mean of columns and rows 0..2.
  const Surface five = Noise(5, 5);
  const Surface out5 = Special(five, "msk");
  const ColorValue mean = Mean9(five, 1, 1);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool inBlock = x >= 1 && x <= 3 && y >= 1 && y <= 3;
      ASSERT_EQ(out5.GetPixel(x, y), inBlock ? mean : kWhite) << x << "," << y;
    }
  // Six: four blocks cover everything but column 0 and row 0.
  const Surface six = Noise(6, 6);
  const Surface out6 = Special(six, "msk");
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      const ColorValue want = x == 0 || y == 0 ? kWhite : Mean9(six, x < 4 ? 1 : 4, y < 4 ? 1 : 4);
      ASSERT_EQ(out6.GetPixel(x, y), want) << x << "," << y;
    }
}

TEST_F(Engines, BlockEffectsDivideTheStripByRowsOfBlocks) {
  // The step count is H / a, halves to even; the units are the rows of
  // blocks, which can be one more or one fewer than the steps.
  struct Case {
    const char* style;
    const char* extra;
    int height, steps, units, lastPercent;
    bool filled;
  };
  // Steps: 101 / 2 = 50.5 halves to 50, and 8 / 3 = 2.67 becomes 3. The last label before idle is
  // the top row of the last block row over the height: fbl 1/5 on 12 rows has block rows at 1, 6
  // and 11, and 11 / 12 shows as 92%. With 2 units for 3 steps, msk on 8 rows does not reach the
  // strip's right end.
  for (const Case& c :
       {Case{"fbl", "1/2", 101, 50, 50, 98, true}, Case{"msk", "", 100, 33, 33, 97, true},
        Case{"fbl", "1/5", 12, 2, 3, 92, true}, Case{"fbl", "1/3", 7, 2, 2, 57, true},
        Case{"msk", "", 8, 3, 2, 50, false}}) {
    host = FakeHost{};
    const Surface src = Noise(9, c.height);
    EXPECT_TRUE(SamePixels(Special(src, c.style, c.extra), ReferenceSpecial(src, c.style, c.extra)))
        << c.style << c.extra;
    EXPECT_EQ(host.yields, c.units) << c.style << c.extra;
    // The strip width over the step count.
    EXPECT_FLOAT_EQ(host.stepWidth, 297.0f / c.steps) << c.style << c.extra;
    EXPECT_EQ(host.rightEndPainted, c.filled) << c.style << c.extra;
    ASSERT_GE(host.labels.size(), 2u);
    EXPECT_EQ(host.labels[host.labels.size() - 2], Percent(c.lastPercent)) << c.style << c.extra;
    ExpectEndedAtRest();
  }
}

TEST_F(Engines, SharpenFigures) {
  // Per component at the centre, against the upper-left neighbour:
  // 10 vs 13 gives 9, 0 vs 255 gives 0, 255 vs 0 gives 255.
  const ColorValue o = RGB(40, 40, 40);
  const Surface src = FromRows({{RGB(13, 255, 0), o, o}, {o, RGB(10, 0, 255), o}, {o, o, o}});
  const ColorValue W = kWhite;
  EXPECT_TRUE(
      SamePixels(Special(src, "ruihua"), FromRows({{W, W, W}, {W, RGB(9, 0, 255), W}, {W, W, W}})));
}

TEST_F(Engines, SoftenFigures) {
  // Red: eight 255 and one 254 sum to 2294, giving 254; green uniform keeps 77;
  // blue 0..8 sums to 36, giving 4.
  Surface src(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      src.SetPixel(x, y, RGB(x == 2 && y == 0 ? 254 : 255, 77, y * 3 + x));
  const Surface out = Special(src, "rh");
  EXPECT_EQ(out.GetPixel(1, 1), RGB(254, 77, 4));
  EXPECT_EQ(out.GetPixel(0, 0), kWhite);
  EXPECT_EQ(out.GetPixel(2, 2), kWhite);
  // The mosaic takes the same mean.
  Surface five(5, 5);
  // The 3 x 3 picture copied into the corner of a 5 x 5 one, so the single mosaic block averages
  // exactly those nine pixels.
  five.BitBlt(0, 0, 3, 3, src, 0, 0);
  EXPECT_EQ(Special(five, "msk").GetPixel(3, 3), RGB(254, 77, 4));
}

TEST_F(Engines, ReliefFigures) {
  // Only (0, 0) of a 3 x 3 picture is written: 0 against 255 gives 127, 255
  // against 0 gives 255, equal components give 128.
  const ColorValue o = RGB(9, 9, 9);
  const Surface src = FromRows({{RGB(0, 255, 60), o, o}, {o, RGB(255, 0, 60), o}, {o, o, o}});
  const ColorValue W = kWhite;
  EXPECT_TRUE(
      SamePixels(Special(src, "fd"), FromRows({{RGB(127, 255, 128), W, W}, {W, W, W}, {W, W, W}})));
  EXPECT_TRUE(SamePixels(Special(Surface(4, 4, RGB(30, 60, 90)), "fd"),
                         FromRows({{RGB(128, 128, 128), RGB(128, 128, 128), W, W},
                                   {RGB(128, 128, 128), RGB(128, 128, 128), W, W},
                                   {W, W, W, W},
                                   {W, W, W, W}})));
}

TEST_F(Engines, WoodcutThreshold) {
  const Surface src = FromRows({{RGB(128, 128, 127), RGB(128, 128, 128), RGB(255, 129, 0)}});
  // Means of 127.67, 128 and 128: only the first falls below 128.
  EXPECT_TRUE(SamePixels(Special(src, "mk"), FromRows({{RGB(0, 0, 0), kWhite, kWhite}})));
}

TEST_F(Engines, LightAndShadeTableFigures) {
  struct Case {
    const char* extra;
    int in, out;
  };
  // The empty extra acts as dark, and 0 stays 0 under either factor.
  const std::vector<Case> cases = {
      {"bright", 5, 6},     {"bright", 15, 16},   {"bright", 25, 28},   {"bright", 128, 141},
      {"bright", 231, 254}, {"bright", 232, 255}, {"bright", 255, 255}, {"dark", 5, 4},
      {"dark", 15, 14},     {"dark", 25, 22},     {"dark", 100, 90},    {"dark", 255, 230},
      {"", 5, 4},           {"bright", 0, 0},
  };
  for (const auto& c : cases) {
    const Surface out = Special(Surface(1, 1, RGB(c.in, c.in, c.in)), "ml", c.extra);
    EXPECT_EQ(out.GetPixel(0, 0), RGB(c.out, c.out, c.out)) << c.extra << " " << c.in;
  }
  // Components are scaled on their own: 15, 231 and 232 give 16, 254 and the capped 255.
  EXPECT_EQ(Special(Surface(1, 1, RGB(15, 231, 232)), "ml", "bright").GetPixel(0, 0),
            RGB(16, 254, 255));
  EXPECT_EQ(Special(Surface(1, 1, RGB(5, 25, 255)), "ml", "dark").GetPixel(0, 0), RGB(4, 22, 230));
}

TEST_F(Engines, CanvasOnSixSquareWritesOnePixelAfterTwoDraws) {
  auto& random = platform::RandomSource::Instance();
  const Surface src = Noise(6, 6);
  for (std::uint64_t seed : {1u, 2u, 3u, 42u, 1234u}) {
    // Draws the three numbers the engine will see, then reseeds so that the engine gets the same
    // sequence.
    random.Seed(seed);
    const float r1 = random.Rnd(), r2 = random.Rnd(), r3 = random.Rnd();
    const int dx = static_cast<int>(std::floor(3 * r1 - 1));
    const int dy = static_cast<int>(std::floor(3 * r2 - 1));
    random.Seed(seed);
    const Surface out = Special(src, "yh");
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x)
        ASSERT_EQ(out.GetPixel(x, y), x == 2 && y == 2 ? src.GetPixel(2 + dx, 2 + dy) : kWhite);
    EXPECT_EQ(random.Rnd(), r3) << "two draws for the one pixel";
  }
}

TEST_F(Engines, CanvasOnFiveWidePicturesDrawsNothing) {
  auto& random = platform::RandomSource::Instance();
  // With 5 pixels on a side, W - 4 or H - 4 is 1, below the range's start of 2. No pixel is drawn
  // and the generator is not advanced.
  for (auto [w, h] : {std::pair{5, 9}, {9, 5}, {5, 5}}) {
    random.Seed(99);
    const float first = random.Rnd();
    random.Seed(99);
    const Surface src = Noise(w, h);
    EXPECT_TRUE(SamePixels(Special(src, "yh"), White(src))) << w << "x" << h;
    EXPECT_EQ(random.Rnd(), first) << w << "x" << h;
  }
  ExpectEndedAtRest();
}

// ---- HandleSpecialPic: every effect against the pixel rule ----------------------

struct Effect {
  const char* style;
  const char* extra;
};
// Every effect, with each extra it accepts.
const std::vector<Effect> kEffects = {{"fbl", "1/2"}, {"fbl", "1/3"},   {"fbl", "1/5"}, {"msk", ""},
                                      {"ruihua", ""}, {"rh", ""},       {"fd", ""},     {"mk", ""},
                                      {"yh", ""},     {"ml", "bright"}, {"ml", "dark"}};

TEST_F(Engines, EveryEffectMatchesThePixelRule) {
  auto& random = platform::RandomSource::Instance();
  for (auto [w, h] : {std::pair{3, 3}, {4, 7}, {7, 4}, {17, 13}, {31, 29}, {64, 11}, {6, 40}})
    for (const Effect& e : kEffects) {
      const Surface src = Noise(w, h, unsigned(w * 100 + h));
      // The same seed before the reference and before the engine, so the canvas draws agree.
      random.Seed(5);
      const Surface want = ReferenceSpecial(src, e.style, e.extra);
      random.Seed(5);
      EXPECT_TRUE(SamePixels(Special(src, e.style, e.extra), want))
          << e.style << " " << e.extra << " on " << w << "x" << h;
    }
  EXPECT_TRUE(ui.messages.empty());
}

// The caller always passes a destination as large as the source; one of
// another size is written as SetPixel and FillRect would write it.
TEST_F(Engines, ADestinationOfAnotherSizeIsClipped) {
  auto& random = platform::RandomSource::Instance();
  const Surface src = Noise(11, 9);
  const std::vector<Effect> picOps = {{"inverse", "newmethod"},
                                      {"fliph", "newmethod"},
                                      {"flipv", "newmethod"},
                                      {"red", ""},
                                      {"gray", ""}};
  // Destinations narrower, wider and smaller than the 11 x 9 source.
  for (auto [w, h] : {std::pair{8, 11}, {13, 6}, {3, 3}})
    for (const Effect& e : kEffects) {
      random.Seed(8);
      const Surface want = ReferenceSpecial(src, e.style, e.extra, w, h);
      random.Seed(8);
      Surface sPic = src, ePic(w, h);
      HandleSpecialPic(host, sPic, ePic, e.style, e.extra);
      EXPECT_TRUE(SamePixels(ePic, want)) << e.style << " " << e.extra << " into " << w << "x" << h;
    }
  for (auto [w, h] : {std::pair{8, 11}, {13, 6}})
    for (const Effect& e : picOps) {
      Surface sPic = src, ePic(w, h);
      HandlePic(host, sPic, ePic, e.style, e.extra);
      EXPECT_TRUE(SamePixels(ePic, ReferencePic(src, e.style, e.extra, w, h)))
          << e.style << " into " << w << "x" << h;
    }
  EXPECT_TRUE(ui.messages.empty());
}

// One and two pixels high: which effects draw, which draw nothing and which fail.
TEST_F(Engines, PicturesOneAndTwoPixelsHigh) {
  struct Case {
    const char* style;
    const char* extra;
    int height;
    bool message;
  };
  // The cases expected to report are those whose step count, H / a with halves to even, comes to
  // zero: 1/2, 1/3 and 1/5 of one row, and 2/5 of two. 2/3 and 2/2 give one step and draw.
  const std::vector<Case> cases = {
      {"rh", "", 1, false},     {"ruihua", "", 1, false}, {"fd", "", 1, false},
      {"yh", "", 1, false},     {"mk", "", 1, false},     {"ml", "bright", 1, false},
      {"ml", "dark", 1, false}, {"fbl", "1/2", 1, true},  {"fbl", "1/3", 1, true},
      {"fbl", "1/5", 1, true},  {"msk", "", 1, true},     {"msk", "", 2, false},
      {"fbl", "1/2", 2, false}, {"fbl", "1/3", 2, false}, {"fbl", "1/5", 2, true},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    host = FakeHost{};
    const Surface src = Noise(8, c.height);
    const Surface out = Special(src, c.style, c.extra);
    const std::string what = std::string(c.style) + " " + c.extra + " " + std::to_string(c.height);
    if (c.message) {
      ExpectTheErrorMessage();
      EXPECT_TRUE(SamePixels(out, White(src))) << what;
      EXPECT_TRUE(host.labels.empty()) << what;  // the end steps do not run
    } else {
      EXPECT_TRUE(ui.messages.empty()) << what;
      EXPECT_TRUE(SamePixels(out, ReferenceSpecial(src, c.style, c.extra))) << what;
      EXPECT_EQ(host.labels.back(), kIdle) << what;
    }
  }
  // The quality fills row 1 of two and leaves row 0 white.
  const Surface two = Noise(4, 2);
  const Surface q = Special(two, "fbl", "1/2");
  EXPECT_EQ(q.GetPixel(1, 0), kWhite);
  EXPECT_EQ(q.GetPixel(1, 1), two.GetPixel(1, 1));
  EXPECT_EQ(q.GetPixel(2, 1), two.GetPixel(1, 1));
  EXPECT_EQ(q.GetPixel(3, 1), two.GetPixel(3, 1));
}

TEST_F(Engines, UnknownQualitySizeIsReported) {
  const Surface src = Noise(6, 6);
  // Only 1/2, 1/3 and 1/5 are known sizes. Any other, the empty one included, reports the error
  // and draws nothing.
  for (const char* size : {"1/4", "", "2"}) {
    ui.messages.clear();
    EXPECT_TRUE(SamePixels(Special(src, "fbl", size), White(src))) << size;
    ExpectTheErrorMessage();
  }
}

TEST_F(Engines, UnknownEffectRunsTheStartAndEndStepsOnly) {
  const Surface src = Noise(6, 6);
  // The strip is blackened first, so ending at rest shows that the end step cleared it.
  host.strip.Clear(RGB(0, 0, 0));
  EXPECT_TRUE(SamePixels(Special(src, "blur", "1/2"), White(src)));
  EXPECT_EQ(host.yields, 0);
  EXPECT_EQ(host.labels, std::vector<QString>{kIdle});
  ExpectEndedAtRest();
}

TEST_F(Engines, SpecialKeywordsInAnyCase) {
  const Surface src = Noise(10, 10);
  struct Case {
    const char* style;
    const char* extra;
    const char* lowerStyle;
    const char* lowerExtra;
  };
  // An empty extra selects dark for ml, and an extra that msk does not use is ignored.
  for (const Case& c : {Case{"FBL", "1/3", "fbl", "1/3"}, Case{"ML", "BRIGHT", "ml", "bright"},
                        Case{"Ml", "Bright", "ml", "bright"}, Case{"ml", "", "ml", "dark"},
                        Case{"RuiHua", "", "ruihua", ""}, Case{"MSK", "x", "msk", ""}}) {
    EXPECT_TRUE(SamePixels(Special(src, c.style, c.extra),
                           ReferenceSpecial(src, c.lowerStyle, c.lowerExtra)))
        << c.style << " " << c.extra;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Engines, StopBeforeAMiddleRowOfAnEffect) {
  struct Case {
    const char* style;
    const char* extra;
    int stopAtYield, firstWhiteRow;
  };
  // Soften's units are rows 1.., the quality's rows of blocks 1, 3, 5...
  for (const Case& c : {Case{"rh", "", 4, 4}, Case{"fbl", "1/2", 3, 5}, Case{"ml", "", 1, 0}}) {
    host = FakeHost{};
    StopHandling = false;
    host.onYield = [n = c.stopAtYield](FakeHost& h) {
      if (h.yields == n) StopHandling = true;
    };
    const Surface src = Noise(7, 12);
    const Surface out = Special(src, c.style, c.extra);
    const Surface full = ReferenceSpecial(src, c.style, c.extra);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 7; ++x)
        ASSERT_EQ(out.GetPixel(x, y), y < c.firstWhiteRow ? full.GetPixel(x, y) : kWhite)
            << c.style << " " << x << "," << y;
    EXPECT_EQ(host.yields, c.stopAtYield);
    ExpectEndedAtRest();
  }
}

// ---- StretchPic -----------------------------------------------------------------

TEST_F(Engines, StretchToOnePixelAndsEveryPixel) {
  const Surface src =
      FromRows({{RGB(255, 255, 254), RGB(255, 127, 255)}, {RGB(63, 255, 255), RGB(255, 255, 255)}});
  Surface ePic(5, 5);
  Surface sPic = src;
  // Shrinking two by two to one pixel keeps the bitwise AND of all four pixels: red 255 & 255 & 63
  // & 255 = 63, green 127, blue 254. The source is left as it was.
  StretchPic(sPic, ePic, 1, 1);
  EXPECT_TRUE(SamePixels(ePic, Surface(1, 1, RGB(63, 127, 254))));
  EXPECT_TRUE(SamePixels(sPic, src));
}

TEST_F(Engines, StretchToTwiceTheSizeRepeatsEachPixelTwoByTwo) {
  Surface sPic = Noise(5, 3);
  Surface ePic(2, 2);
  // The destination takes the new size whatever it held, and each source pixel fills a 2 x 2
  // block.
  StretchPic(sPic, ePic, 10, 6);
  ASSERT_EQ(ePic.Width(), 10);
  ASSERT_EQ(ePic.Height(), 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(ePic.GetPixel(x, y), sPic.GetPixel(x / 2, y / 2));
}

TEST_F(Engines, ShrinkToHalfShowsTheAnd) {
  const Surface src = FromRows({{RGB(255, 0, 255), RGB(0, 255, 255), RGB(1, 2, 3), RGB(1, 2, 3)},
                                {kWhite, kWhite, RGB(7, 7, 7), RGB(8, 8, 8)}});
  Surface sPic = src, ePic;
  // Each output pixel is the AND of a 2 x 2 source block. The right block, (1,2,3), (1,2,3),
  // (7,7,7) and (8,8,8), comes to black.
  StretchPic(sPic, ePic, 2, 1);
  EXPECT_TRUE(SamePixels(ePic, FromRows({{RGB(0, 0, 255), RGB(0, 0, 0)}})));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Engines, AStretchThatCannotBeHeldIsReported) {
  Surface sPic = Noise(2, 2), ePic(2, 2);
  // A width of 0x7fffffff cannot be held; the error is reported and the destination keeps its 2 x
  // 2 blank pixels.
  StretchPic(sPic, ePic, 0x7fffffff, 2);
  ExpectTheErrorMessage();
  EXPECT_TRUE(SamePixels(ePic, Surface(2, 2)));
}

}  // namespace
