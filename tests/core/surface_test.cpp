/*
 * Checks Surface on tiny pictures: unset pixels read white, reads past any edge give -1,
 * FillRect's rectangle is half-open and clipped, and a fully transparent picture reads white.
 */
#include <gtest/gtest.h>

#include "platform/core/Surface.h"
#include "tests/support/Printers.h"

using namespace platform;

TEST(Surface, ReadsOutsideThePictureAsInvalid) {
  Surface s(3, 2);
  s.SetPixel(2, 1, RGB(1, 2, 3));
  EXPECT_EQ(s.GetPixel(2, 1), RGB(1, 2, 3));
  EXPECT_EQ(s.GetPixel(0, 0), RGB(255, 255, 255));
  // Each point lies one step past an edge of the 3 x 2 surface.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) EXPECT_EQ(s.GetPixel(x, y), -1);
  s.SetPixel(5, 5, 0);  // clipped, no effect
}

TEST(Surface, FillRectExcludesRightColumnAndBottomRowAndClips) {
  Surface s(4, 4);
  // Covers only x and y 1 to 2.
  s.FillRect(1, 1, 3, 3, 0);
  EXPECT_EQ(s.GetPixel(1, 1), 0);
  EXPECT_EQ(s.GetPixel(2, 2), 0);
  EXPECT_EQ(s.GetPixel(3, 3), RGB(255, 255, 255));
  EXPECT_EQ(s.GetPixel(3, 1), RGB(255, 255, 255));
  // Reaches past the 4 x 4 surface, so only (3, 3) is filled.
  s.FillRect(3, 3, 9, 9, RGB(9, 9, 9));
  EXPECT_EQ(s.GetPixel(3, 3), RGB(9, 9, 9));
}

TEST(Surface, PictureWithAlphaIsBlendedOverWhite) {
  QImage img(1, 1, QImage::Format_ARGB32);
  img.fill(qRgba(0, 0, 0, 0));
  Surface s(img);
  EXPECT_EQ(s.GetPixel(0, 0), RGB(255, 255, 255));
}
