/*
 * Tests the colour helpers: the red, green and blue parts, the gray level and its gray colour, the
 * HTML colour text and the font run, and PickGrayChar's choice of a ramp character for a gray
 * level.
 */
#include <gtest/gtest.h>

#include "converter/modImgCommon.h"
#include "converter/modQRL.h"
#include "platform/core/Errors.h"
#include "tests/support/Printers.h"

using namespace platform;

TEST(ColourHelpers, ComponentsAndGrayLevels) {
  struct Case {
    ColorValue c;
    int red, green, blue, gray;
  };
  // White stays 255 although pure red, green and blue give 76, 149 and 29, which sum to 254; the
  // gray level of a colour is not the sum of its single-channel levels.
  for (const Case& k : std::vector<Case>{
           {RGB(129, 115, 208), 129, 115, 208, 129},
           {RGB(255, 255, 255), 255, 255, 255, 255},
           {RGB(0, 0, 0), 0, 0, 0, 0},
           {RGB(255, 0, 0), 255, 0, 0, 76},
           {RGB(0, 255, 0), 0, 255, 0, 149},
           {RGB(0, 0, 255), 0, 0, 255, 29},
           // The invalid colour: the divisions truncate toward zero.
           {-1, 255, 0, 0, 76},
       }) {
    SCOPED_TRACE(k.c);
    EXPECT_EQ(GetRed(k.c), k.red);
    EXPECT_EQ(GetGreen(k.c), k.green);
    EXPECT_EQ(GetBlue(k.c), k.blue);
    EXPECT_EQ(GetGray(k.c), k.gray);
    EXPECT_EQ(GrayColor(k.c), RGB(k.gray, k.gray, k.gray));
  }
  // Other negative values truncate the same way.
  EXPECT_EQ(GetGreen(-257), 255);
  EXPECT_EQ(GetBlue(-65537), 255);
}

TEST(ColourHelpers, HtmlColourTextAndFontRun) {
  // Each part is two upper-case hex digits, in red, green, blue order.
  EXPECT_EQ(ColorToHex(RGB(255, 0, 0)), "#FF0000");
  EXPECT_EQ(ColorToHex(RGB(10, 0, 255)), "#0A00FF");
  EXPECT_EQ(ColorToHex(RGB(0xab, 0xcd, 0xef)), "#ABCDEF");
  EXPECT_EQ(ColorToHex(-1), "#FF0000");
  EXPECT_EQ(FontRun("#0A00FF", "ab\r\ncd"), "<font color=\"#0A00FF\">ab\r\ncd</font>");
}

namespace {
// A ramp of n distinct characters: the position is the character's index + 1.
QString Ramp(int n) {
  QString ramp;
  for (int i = 0; i < n; ++i) ramp += QChar(0x100 + i);
  return ramp;
}
int Position(const QString& ramp, int level) {
  // PickGrayChar returns the character itself, so its index in a ramp of distinct characters gives
  // the position.
  return static_cast<int>(ramp.indexOf(PickGrayChar(ramp, level))) + 1;
}
}  // namespace

TEST(PickGrayChar, PicksTheRampPositionOfTheLevel) {
  const QString eight = Ramp(8);
  // Eight characters share the 256 levels 32 apiece: level 31 is position 1 and level 32 is
  // position 2.
  for (int level = 0; level < 256; ++level) EXPECT_EQ(Position(eight, level), level / 32 + 1);
  const QString all = Ramp(256);
  for (int level = 0; level < 256; ++level) EXPECT_EQ(Position(all, level), level + 1);
  // The single-precision step puts 128 / 42.666668 just below 3.
  EXPECT_EQ(Position(Ramp(6), 128), 3);
  EXPECT_EQ(Position(Ramp(1), 255), 1);
  EXPECT_EQ(PickGrayChar("ABCDEFGH", 0), "A");
  EXPECT_EQ(PickGrayChar("ABCDEFGH", 255), "H");
}

TEST(PickGrayChar, DiffersFromTheExactDivisionIn448Pairs) {
  int differing = 0;
  for (int n = 1; n <= 256; ++n) {
    const QString ramp = Ramp(n);
    for (int level = 0; level < 256; ++level) {
      const int pos = Position(ramp, level);
      ASSERT_GE(pos, 1);
      ASSERT_LE(pos, n);
      // Positions stay within 1 to n even where they differ from the exact division.
      if (pos != level * n / 256 + 1) ++differing;
    }
  }
  EXPECT_EQ(differing, 448);
}

// With no characters in the ramp, there is nothing to share the levels among.
TEST(PickGrayChar, EmptyRampIsADivisionByZero) {
  try {
    PickGrayChar("", 10);
    FAIL();
  } catch (const Fault& f) {
    EXPECT_EQ(f.number(), Fault::kDivisionByZero);
  }
}
