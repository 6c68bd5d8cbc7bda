/*
 * Tests Surface block copies against pixel-by-pixel models built from seeded random pictures.
 * BitBlt is checked for clipping on both sides, inversion, overlapping copies within one surface,
 * and a write to a copy that shares its picture. StretchBlt is compared with ReferenceStretch,
 * which picks one source pixel per destination pixel when growing and ANDs every source pixel that
 * maps to a destination pixel when shrinking. Clipping and refused source rectangles are checked
 * last.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Surface.h"
#include "tests/support/Printers.h"

using namespace platform;

namespace {

// The fixed seed gives the same picture on every run, and the mask keeps each value within 24
// bits.
Surface Noise(int w, int h, unsigned seed) {
  std::mt19937 gen(seed);
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<ColorValue>(gen() & 0xffffff));
  return s;
}

// Destination corner x,y, block size w,h and source corner xSrc,ySrc.
struct BltCase {
  int x, y, w, h, xSrc, ySrc;
};
void PrintTo(const BltCase& c, std::ostream* os) {
  *os << c.w << "x" << c.h << " from " << c.xSrc << "," << c.ySrc << " to " << c.x << "," << c.y;
}

}  // namespace

// Only pixels whose source and destination both lie inside are written.
class BitBltClip : public ::testing::TestWithParam<BltCase> {};

TEST_P(BitBltClip, CopiesExactlyThePixelsInsideBothPictures) {
  const BltCase c = GetParam();
  const Surface src = Noise(6, 5, 1);
  for (RasterOp rop : {RasterOp::SrcCopy, RasterOp::NotSrcCopy}) {
    Surface dst = Noise(7, 4, 2);
    const Surface before = dst;
    dst.BitBlt(c.x, c.y, c.w, c.h, src, c.xSrc, c.ySrc, rop);
    for (int y = 0; y < dst.Height(); ++y)
      for (int x = 0; x < dst.Width(); ++x) {
        // The model: a pixel changes only if it lies inside the block and its source pixel exists,
        // which GetPixel signals with kInvalidColor. For case {-2,-1,5,5,0,0}, destination (0,0)
        // has i=2, j=1 and takes source (2,1), while destination (3,3) has i=5 >= w and keeps its
        // old value.
        const int i = x - c.x, j = y - c.y;
        const ColorValue s = src.GetPixel(c.xSrc + i, c.ySrc + j);
        ColorValue want = before.GetPixel(x, y);
        if (i >= 0 && i < c.w && j >= 0 && j < c.h && s != kInvalidColor)
          want = rop == RasterOp::SrcCopy ? s : (~s & 0xffffff);
        ASSERT_EQ(dst.GetPixel(x, y), want) << x << "," << y;
      }
  }
}

// Covers negative destination and source corners, blocks larger than either picture, zero width,
// negative height, and blocks starting just past the right edge of the destination or the source.
INSTANTIATE_TEST_SUITE_P(Blocks, BitBltClip,
                         ::testing::Values(BltCase{0, 0, 6, 5, 0, 0}, BltCase{1, 1, 3, 2, 2, 1},
                                           BltCase{-2, -1, 5, 5, 0, 0}, BltCase{5, 2, 4, 4, 0, 0},
                                           BltCase{0, 0, 4, 4, -1, -2}, BltCase{0, 0, 9, 9, 3, 3},
                                           BltCase{6, 3, 1, 1, 5, 4}, BltCase{0, 0, 0, 3, 0, 0},
                                           BltCase{0, 0, 3, -1, 0, 0}, BltCase{7, 0, 2, 2, 0, 0},
                                           BltCase{0, 0, 2, 2, 6, 0}));

TEST(BitBlt, NotSrcCopyInvertsEachComponent) {
  Surface src(1, 1, RGB(10, 200, 30));
  Surface dst(1, 1);
  dst.BitBlt(0, 0, 1, 1, src, 0, 0, RasterOp::NotSrcCopy);
  // Each component becomes 255 minus itself: 255-10=245, 255-200=55, 255-30=225.
  EXPECT_EQ(dst.GetPixel(0, 0), RGB(245, 55, 225));
}

TEST(BitBlt, OverlappingCopyOnOneSurfaceReadsTheBlockAsBefore) {
  Surface s = Noise(5, 4, 3);
  const Surface before = s;
  // The block moves one pixel right and down onto itself, so a forward row-by-row copy would read
  // pixels it had already overwritten; the expected values are the old ones.
  s.BitBlt(1, 1, 4, 3, s, 0, 0);
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 5; ++x) EXPECT_EQ(s.GetPixel(x, y), before.GetPixel(x - 1, y - 1));
  EXPECT_EQ(s.GetPixel(0, 0), before.GetPixel(0, 0));
}

TEST(BitBlt, WritingASurfaceThatSharesItsPictureLeavesTheOtherAlone) {
  const Surface src = Noise(3, 3, 4);
  const ColorValue kept = src.GetPixel(0, 1);
  ASSERT_NE(kept, src.GetPixel(2, 1));
  Surface dst = src;  // shares the picture until written
  // Column 2 of src goes into column 0 of dst; src must still hold its own column 0 afterwards.
  dst.BitBlt(0, 0, 1, 3, src, 2, 0);
  EXPECT_EQ(dst.GetPixel(0, 1), src.GetPixel(2, 1));
  EXPECT_EQ(src.GetPixel(0, 1), kept);
}

// The documented rule, stated from the source side for shrinking: source
// pixel s falls onto destination floor(s * D / S) and is ANDed into it.
namespace {
Surface ReferenceStretch(const Surface& src, int w, int h) {
  const int sw = src.Width(), sh = src.Height();
  Surface out(w, h);
  // For S=7, D=3 when shrinking, sources 0..2 map to 0, 3..4 map to 1 and 5..6 map to 2. The 1LL
  // keeps s*D in 64 bits.
  const auto sources = [](int d, int S, int D) {
    std::vector<int> list;
    if (D >= S)
      list.push_back(int(1LL * d * S / D));
    else
      for (int s = 0; s < S; ++s)
        if (1LL * s * D / S == d) list.push_back(s);
    return list;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // All bits set, so the first AND gives the first source pixel unchanged.
      ColorValue a = 0xffffff;
      for (int sy : sources(y, sh, h))
        for (int sx : sources(x, sw, w)) a &= src.GetPixel(sx, sy);
      out.SetPixel(x, y, a);
    }
  return out;
}
}  // namespace

TEST(StretchBlt, FollowsTheDocumentedPixelRule) {
  const Surface src = Noise(7, 5, 5);
  for (auto [w, h] :
       {std::pair{7, 5}, {14, 10}, {3, 2}, {1, 1}, {20, 3}, {2, 9}, {6, 4}, {13, 11}}) {
    Surface dst(w, h, RGB(1, 2, 3));
    dst.StretchBlt(0, 0, w, h, src, 0, 0, 7, 5);
    const Surface want = ReferenceStretch(src, w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(dst.GetPixel(x, y), want.GetPixel(x, y))
            << w << "x" << h << " at " << x << "," << y;
  }
}

TEST(StretchBlt, ShrinkingAndsTheDroppedPixelsIntoTheKeptOne) {
  // 5 -> 2 columns: destination 0 takes sources 0..2, destination 1 takes 3..4.
  Surface src(5, 1);
  // 5 to 2 columns: destination 0 gets R 255&255&63=63, G 255&127&255=127, B 254. Destination 1
  // gets R 255&15=15, G 0, B 255.
  const ColorValue c[5] = {RGB(255, 255, 254), RGB(255, 127, 255), RGB(63, 255, 255),
                           RGB(255, 0, 255), RGB(15, 255, 255)};
  for (int x = 0; x < 5; ++x) src.SetPixel(x, 0, c[x]);
  Surface dst(2, 1);
  dst.StretchBlt(0, 0, 2, 1, src, 0, 0, 5, 1);
  EXPECT_EQ(dst.GetPixel(0, 0), RGB(63, 127, 254));
  EXPECT_EQ(dst.GetPixel(1, 0), RGB(15, 0, 255));
}

TEST(StretchBlt, ClipsTheDestinationAndRefusesASourceOutsideThePicture) {
  const Surface src = Noise(2, 2, 6);
  Surface dst(3, 3);
  // The block is scaled by 2 and starts at -2,-2, so visible pixels 0..1 come from source pixel
  // 1,1, and pixel 2,2 lies outside the block.
  dst.StretchBlt(-2, -2, 4, 4, src, 0, 0, 2, 2);  // only the last source pixel's 2x2 shows
  EXPECT_EQ(dst.GetPixel(0, 0), src.GetPixel(1, 1));
  EXPECT_EQ(dst.GetPixel(1, 1), src.GetPixel(1, 1));
  EXPECT_EQ(dst.GetPixel(2, 2), RGB(255, 255, 255));

  Surface untouched(3, 3);
  // The source rectangle reaches column 2 of a 2-wide picture, and the next call has a negative
  // width; neither draws anything.
  untouched.StretchBlt(0, 0, 3, 3, src, 1, 0, 2, 2);
  untouched.StretchBlt(0, 0, -3, 3, src, 0, 0, 2, 2);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(untouched.GetPixel(x, y), RGB(255, 255, 255));
}
