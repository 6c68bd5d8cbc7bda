#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "tests/support/Printers.h"

using namespace platform;

// The page writer picks random cells with Below; NextChar with the integer
// part of Rnd() * n. Both must take the same character from the same draw.
TEST(RandomSource, BelowIsTheIntegerPartOfADrawTimesN) {
  for (int n : {1, 2, 10, 16, 26, 52, 256, 1000003}) {
    SCOPED_TRACE(n);
    RandomSource whole;
    RandomSource real;
    whole.Seed(0x5eed0000u + static_cast<unsigned>(n));
    real = whole;
    for (int i = 0; i < (1 << 17); ++i) {
      if (i % 3 == 0) {
        whole.Randomize(3600.25f + static_cast<float>(i));
        real.Randomize(3600.25f + static_cast<float>(i));
      }
      const int expected = static_cast<int>(static_cast<double>(real.Rnd()) * n);
      ASSERT_EQ(whole.Below(n), expected) << "draw " << i;
    }
  }
}

// Readings within one tick of the clock reuse the seconds worked out for the
// last one; a reading after the clock moved must not.
TEST(RandomSource, TimeOfDayMovesOnBetweenReadings) {
  const auto start = std::chrono::steady_clock::now();
  const float first = TimerSeconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  const float later = TimerSeconds();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (later < first) GTEST_SKIP() << "midnight passed";
  // Allow for the coarse clock's tick and the float's step late in the day.
  EXPECT_GT(later - first, 0.08 - 0.03);
  EXPECT_LT(later - first, elapsed.count() + 0.03);
}
