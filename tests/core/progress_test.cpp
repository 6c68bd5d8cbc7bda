#include <gtest/gtest.h>

#include "converter/modTools.h"
#include "platform/core/Errors.h"
#include "tests/support/Printers.h"

using namespace platform;

namespace {
const ProgressColor kStart{208, 129, 115};  // RGB(129,115,208)
const ProgressColor kWhite{255, 255, 255};
constexpr ColorValue kBack = RGB(243, 243, 243);
constexpr ColorValue kStartColour = RGB(129, 115, 208);
}  // namespace

TEST(ProgressStrip, SegmentsFollowOneAnotherAndTheFractionPicksTheColour) {
  Surface strip(100, 10, RGB(1, 1, 1));
  InitProgress(strip, kBack, 4, kStart, kWhite);
  EXPECT_EQ(strip.GetPixel(50, 5), kBack);
  const ProgressState& s = ProgressStateOf(strip);
  EXPECT_EQ(s.StepWidth, 25.0f);
  EXPECT_EQ(s.BarHeight, 10.0f);

  DrawProgress(strip, 0.0f, kStart, kWhite);
  EXPECT_EQ(strip.GetPixel(0, 0), kStartColour);
  EXPECT_EQ(strip.GetPixel(20, 9), kStartColour);
  EXPECT_EQ(strip.GetPixel(40, 5), kBack);
  // The same fraction again: an adjacent segment of the same colour.
  DrawProgress(strip, 0.0f, kStart, kWhite);
  EXPECT_EQ(strip.GetPixel(40, 5), kStartColour);
  EXPECT_EQ(strip.GetPixel(60, 5), kBack);
  // Fraction 1 on a whole-pixel strip is exactly the end colour.
  DrawProgress(strip, 1.0f, kStart, kWhite);
  EXPECT_EQ(strip.GetPixel(60, 5), RGB(255, 255, 255));
  // Above 1 the components pass 255 and count as 255.
  DrawProgress(strip, 1.5f, kStart, kWhite);
  EXPECT_EQ(strip.GetPixel(90, 5), RGB(255, 255, 255));
  // More calls than steps go on past the right end, out of sight.
  DrawProgress(strip, 0.0f, kStart, kWhite);
  EXPECT_EQ(strip.GetPixel(99, 5), RGB(255, 255, 255));
  EXPECT_FLOAT_EQ(ProgressStateOf(strip).PosX, 125.0f);

  // Preparing again clears the strip.
  InitProgress(strip, kBack, 4, kStart, kWhite);
  EXPECT_EQ(strip.GetPixel(10, 5), kBack);
  EXPECT_EQ(ProgressStateOf(strip).PosX, 0.0f);
}

TEST(ProgressStrip, MoreStepsThanPixelsStillReachTheRightEnd) {
  Surface strip(10, 4);
  InitProgress(strip, kBack, 25, kStart, kWhite);
  for (int k = 0; k < 25; ++k) DrawProgress(strip, k / 25.0f, kStart, kWhite);
  for (int x = 0; x < 10; ++x) EXPECT_NE(strip.GetPixel(x, 2), kBack) << x;
  EXPECT_NEAR(ProgressStateOf(strip).PosX, 10.0f, 1e-4);
}

TEST(ProgressStrip, FailuresOfTheCallers) {
  Surface strip(50, 5);
  EXPECT_THROW(InitProgress(strip, kBack, 0, kStart, kWhite), Fault);
  Surface empty(0, 0);
  EXPECT_THROW(InitProgress(empty, kBack, 3, kStart, kWhite), Fault);
  // W x fraction, or a component, beyond 16 bits is an overflow.
  InitProgress(strip, kBack, 5, kStart, kWhite);
  EXPECT_THROW(DrawProgress(strip, 700.0f, kStart, kWhite), Fault);
  EXPECT_THROW(DrawProgress(strip, 300.0f, kStart, kWhite), Fault);
  EXPECT_NO_THROW(DrawProgress(strip, 200.0f, kStart, kWhite));
  EXPECT_EQ(strip.GetPixel(0, 0), RGB(255, 255, 255));
}

// An effect prepared on the editor's strip while the converter's strip is
// half drawn does not move the converter's next segment.
TEST(ProgressStrip, EachStripKeepsItsOwnState) {
  Surface main(100, 10);
  Surface editor(60, 8);
  InitProgress(main, kBack, 4, kStart, kWhite);
  DrawProgress(main, 0.0f, kStart, kWhite);
  const ProgressColor editorStart{221, 102, 170};
  InitProgress(editor, kBack, 3, editorStart, kWhite);
  DrawProgress(editor, 0.0f, editorStart, kWhite);
  DrawProgress(main, 0.25f, kStart, kWhite);
  // The main strip's second segment is at 25..50 in its own ramp colour.
  EXPECT_EQ(main.GetPixel(40, 5), RGB(160, 150, 220));
  EXPECT_EQ(main.GetPixel(60, 5), kBack);
  EXPECT_EQ(editor.GetPixel(10, 4), RGB(102, 170, 221));
  EXPECT_EQ(editor.GetPixel(30, 4), kBack);
  EXPECT_FLOAT_EQ(ProgressStateOf(main).PosX, 50.0f);
  EXPECT_FLOAT_EQ(ProgressStateOf(editor).PosX, 20.0f);
}
