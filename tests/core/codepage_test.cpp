/*
 * Tests the choice of code page from a locale name, encoding into a page with "?" for characters
 * it lacks, the double-byte test and single-byte codes, and the random source: its range, its
 * reseeding from the time and the time-of-day clock it reads.
 */
#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

#include <QTime>
#include <cmath>

#include "platform/core/RandomSource.h"
#include "tests/support/Printers.h"

using namespace platform;

TEST(CodePage, LocaleSelectsThePageAsTheDesktopDoes) {
  struct Case {
    const char* locale;
    int page;
  };
  // Language and region pick the page, with any encoding suffix ignored and a hyphen accepted.
  // Chinese splits by region between 936 and 950, and "C", an empty name or an unlisted language
  // give 1252.
  for (const Case& c : std::vector<Case>{
           {"zh_CN.UTF-8", 936}, {"zh_SG", 936},       {"zh_TW.UTF-8", 950},  {"zh_HK", 950},
           {"zh_MO", 950},       {"ja_JP.UTF-8", 932}, {"ko_KR", 949},        {"ru_RU", 1251},
           {"uk_UA", 1251},      {"pl_PL", 1250},      {"cs-CZ", 1250},       {"el_GR", 1253},
           {"tr_TR", 1254},      {"he_IL", 1255},      {"ar_EG", 1256},       {"lt_LT", 1257},
           {"vi_VN", 1258},      {"th_TH", 874},       {"en_US.UTF-8", 1252}, {"C", 1252},
           {"de_DE", 1252},      {"", 1252},
       })
    EXPECT_EQ(CodePage::NumberForLocale(c.locale), c.page) << c.locale;
}

TEST(CodePage, EncodesInThePageWithQuestionMarksForWhatItCannotHold) {
  const int saved = CodePage::Current().Number();
  CodePage::SetCurrent(1252);
  // The euro sign is the single byte 0x80 in 1252; ideographs and emoji become "?".
  EXPECT_EQ(CodePage::Current().Encode(QString::fromUtf8("a\u00e9\u20ac<")),
            QByteArray("a\xE9\x80<"));
  EXPECT_EQ(CodePage::Current().Encode(QString::fromUtf8("x\u4e2dy\U0001F600z")), "x?y?z");
  EXPECT_FALSE(CodePage::Current().IsDoubleByte(U'\u4e2d'));
  EXPECT_EQ(CodePage::Current().Code(U'\u00e9'), 0xE9);

  CodePage::SetCurrent(936);
  EXPECT_EQ(CodePage::Current().Encode(QString::fromUtf8("a\u4e2d\u56fd")),
            QByteArray("a\xD6\xD0\xB9\xFA"));
  // The emoji's surrogate pair becomes a single "?", while Cyrillic Ж takes two bytes in 936.
  EXPECT_EQ(CodePage::Current().Encode(QString::fromUtf8("\U0001F600\u0416")), "?\xA7\xA8");
  EXPECT_TRUE(CodePage::Current().IsDoubleByte(U'\u4e2d'));
  // The code of this double-byte character comes back negative.
  EXPECT_LT(CodePage::Current().Code(U'\u4e2d'), 0);
  EXPECT_FALSE(CodePage::Current().IsDoubleByte(U'a'));
  EXPECT_FALSE(CodePage::Current().IsDoubleByte(U'\U0001F600'));

  CodePage::SetCurrent(1251);
  EXPECT_EQ(CodePage::Current().Encode(QString::fromUtf8("\u0416\u4e2d")), "\xC6?");
  CodePage::SetCurrent(saved);
}

TEST(RandomSource, DrawsLieInTheUnitInterval) {
  auto& rng = RandomSource::Instance();
  rng.Seed(7);
  for (int i = 0; i < 10000; ++i) {
    const float r = rng.Rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST(RandomSource, ReseedingWithAnUnchangedTimeDoesNotRestartTheSequence) {
  // This is a copy, so the shared instance's state is left as it was.
  RandomSource rng = RandomSource::Instance();
  rng.Seed(123);
  std::vector<float> first, second;
  // Randomize with the same time twice does not repeat the draws, so the reseed does not depend on
  // the time alone but also on the state the generator has reached.
  rng.Randomize(3600.5f);
  for (int i = 0; i < 3; ++i) first.push_back(rng.Rnd());
  rng.Randomize(3600.5f);
  for (int i = 0; i < 3; ++i) second.push_back(rng.Rnd());
  EXPECT_NE(first, second);
  // Reseeding between single draws, as the character source does.
  rng.Seed(123);
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i) {
    rng.Randomize(3600.5f);
    draws.push_back(rng.Rnd());
  }
  std::sort(draws.begin(), draws.end());
  EXPECT_EQ(std::unique(draws.begin(), draws.end()), draws.end());
  // The generator is deterministic from a known state.
  RandomSource again = rng;
  rng.Seed(9);
  again.Seed(9);
  rng.Randomize(1.0f);
  again.Randomize(1.0f);
  EXPECT_EQ(rng.Rnd(), again.Rnd());
}

TEST(RandomSource, TimeOfDayIsTheLocalClock) {
  // TimerSeconds gives seconds since local midnight; here it is compared with the local clock read
  // in milliseconds.
  const double expected = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  const float seconds = TimerSeconds();
  EXPECT_GE(seconds, 0.0f);
  EXPECT_LE(seconds, 86400.0f);
  // Allow for the coarse clock and a midnight between the two readings.
  const double diff = std::fabs(seconds - expected);
  EXPECT_TRUE(diff < 1.0 || diff > 86399.0) << seconds << " vs " << expected;
}
