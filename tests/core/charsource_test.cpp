/*
 * Tests NextChar's dealing of cells from the custom text: single characters or pairs, a position
 * that survives conversions and modes, one reading of the text per conversion, refusal of blank
 * text, unknown keys, reseeding and the position limit. The last two tests check PrepareCustomText
 * and CountChnNum on their own.
 */
#include "ConverterTestSupport.h"
#include "converter/modTools.h"
#include "platform/core/Errors.h"
#include "platform/core/RandomSource.h"

using namespace platform;

namespace {
// U+4E2D, two bytes in code page 936.
const QString kX = QString::fromUtf8("中");

class CharSourceTest : public ConverterTest {
 protected:
  // Starts a conversion as the page writer does and draws `count` cells.
  QStringList Cells(const QString& text, int count, const QString& key = "user") {
    // As at a conversion start: the first NextChar reads host.customText, and CustomTextWide is on
    // only for the user key when the prepared text holds a double-byte character.
    host.customText = text;
    ReloadCustomText = true;
    CustomTextWide = key == "user" && CountChnNum(PrepareCustomText(text)) != 0;
    QStringList cells;
    for (int i = 0; i < count; ++i) cells << NextChar(host, key);
    return cells;
  }
};
}  // namespace

TEST_F(CharSourceTest, FirstCallsOfTheProgramTakeTheTextFromItsStart) {
  EnlargeWidth = true;
  EXPECT_EQ(Cells("TARN", 2), QStringList({"TA", "RN"}));
  CharSource = CharSourceRecord{};
  EnlargeWidth = false;
  EXPECT_EQ(Cells("TARN", 2), QStringList({"T", "A"}));
}

TEST_F(CharSourceTest, PairsRunThroughTheTextAsTheCellsGo) {
  CodePage::SetCurrent(936);
  struct Case {
    QString text;
    bool enlarge;
    QStringList cells;
  };
  // Cells wrap past the end: "abc" enlarged gives "ab", the lone "c", then "ab" again. A cell
  // starting on a double-byte character holds just that one, while a cell starting on a
  // single-byte character also takes the next, whatever its width.
  const std::vector<Case> cases = {
      {"TARN", true, {"TA", "RN", "TA", "RN"}},
      {"abc", true, {"ab", "c", "ab", "c"}},
      {"a", true, {"a", "a", "a"}},
      {"abc", false, {"a", "b", "c", "a"}},
      // A double-byte character in the text pairs the others, option or not.
      {kX + "ab", false, {kX, "ab", kX, "ab"}},
      {"a" + kX + "bc", false, {"a" + kX, "bc", "a" + kX, "bc"}},
      {kX + "ab", true, {kX, "ab", kX, "ab"}},
      {kX + kX + "a", false, {kX, kX, "a", kX, kX, "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    CharSource = CharSourceRecord{};
    EnlargeWidth = c.enlarge;
    EXPECT_EQ(Cells(c.text, static_cast<int>(c.cells.size())), c.cells);
  }
}

TEST_F(CharSourceTest, DoubleByteTestFollowsTheCodePage) {
  // In code page 1252 the same character is "?", a single-byte character.
  CodePage::SetCurrent(1252);
  EXPECT_EQ(CountChnNum(kX + "ab"), 0);
  // No double-byte character is counted here, so each cell is one character, kept as it stands.
  EXPECT_EQ(Cells(kX + "ab", 3), QStringList({kX, "a", "b"}));
}

TEST_F(CharSourceTest, PositionOutlivesConversionsAndModes) {
  EnlargeWidth = true;
  EXPECT_EQ(Cells("TARN", 1), QStringList({"TA"}));
  // A random conversion keeps the position and leaves its alphabet as the text.
  EXPECT_EQ(Cells("TARN", 1, "rn").size(), 1);
  EXPECT_EQ(CharSource.CharText, "0123456789");
  // The position is that of the last character taken: 2 after "TA", so the next user cell starts
  // at 3.
  EXPECT_EQ(CharSource.CharPos, 2);
  EXPECT_TRUE(ReloadCustomText);
  EXPECT_EQ(Cells("TARN", 1), QStringList({"RN"}));
  // A position beyond the end of a new, shorter text starts again at 1.
  CharSource.CharPos = 3;
  EnlargeWidth = false;
  EXPECT_EQ(Cells("ab", 2), QStringList({"a", "b"}));
}

TEST_F(CharSourceTest, TextIsTakenOnceAConversion) {
  EXPECT_EQ(Cells("TARN", 1), QStringList({"T"}));
  // The first cell read the text and cleared ReloadCustomText, so this change goes unseen and
  // "TARN" goes on.
  host.customText = "XY";
  EXPECT_EQ(NextChar(host, "user"), "A");
  EXPECT_FALSE(ReloadCustomText);
}

TEST_F(CharSourceTest, EmptyTextIsRefusedOnlyInTheCustomTextMode) {
  CharSource.CharPos = 3;
  // All of these prepare to an empty text, which NextChar refuses.
  EXPECT_EQ(Cells(" \u3000\r\n ", 1), QStringList({""}));
  EXPECT_FALSE(CharSourceOK);
  EXPECT_FALSE(ReloadCustomText);
  EXPECT_EQ(CharSource.CharPos, 3);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The custom text can not be only blanks or empty!");
  EXPECT_EQ(ui.messages[0].title, "Information :)");
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);

  EXPECT_EQ(Cells("", 1, "hn").value(0).size(), 1);
  EXPECT_TRUE(CharSourceOK);
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(CharSourceTest, UnknownKeysGiveEmptyCellsAndTouchNothing) {
  CharSource = CharSourceRecord{"TARN", 2};
  // Keys match exactly: an extra letter or a leading blank makes a key unknown.
  for (const QString& key : {QString(), QString("x"), QString("rnn"), QString(" user")}) {
    CharSourceOK = false;
    EXPECT_EQ(NextChar(host, key), "");
    EXPECT_TRUE(CharSourceOK);
  }
  EXPECT_EQ(CharSource.CharText, "TARN");
  EXPECT_EQ(CharSource.CharPos, 2);
}

TEST_F(CharSourceTest, EveryCallReseedsTheRandomSource) {
  auto& rng = RandomSource::Instance();
  struct Case {
    const char* key;
    int draws;  // numbers the call itself takes
  };
  // The draws taken before the unseeded reading match what NextChar takes for that key, so the two
  // readings line up; a difference shows that the call reseeded.
  for (const Case& c : {Case{"", 0}, Case{"user", 0}, Case{"rl", 1}}) {
    SCOPED_TRACE(c.key);
    rng.Seed(42);
    for (int i = 0; i < c.draws; ++i) rng.Rnd();
    const float unseeded = rng.Rnd();
    rng.Seed(42);
    host.customText = "TARN";
    ReloadCustomText = true;
    NextChar(host, c.key);
    EXPECT_NE(rng.Rnd(), unseeded);
  }
}

TEST_F(CharSourceTest, PositionPassingItsLimitIsAnOverflow) {
  CharSource = CharSourceRecord{"TARN", 32767};
  try {
    NextChar(host, "user");
    FAIL() << "no overflow";
  } catch (const Fault& f) {
    EXPECT_EQ(f.number(), Fault::kOverflow);
  }
  // The second step of a pair fails the same way.
  CharSource = CharSourceRecord{QString(32767, 'a'), 32766};
  // From 32766 the first step of the pair reaches 32767, and the second passes it.
  EnlargeWidth = true;
  EXPECT_THROW(NextChar(host, "user"), Fault);
}

TEST(CustomText, PreparationTurnsIdeographicSpacesAndLineBreaksIntoBlanks) {
  struct Case {
    QString in, out;
  };
  // Ends lose their blanks, an ideographic space becomes two blanks and a CR LF pair becomes one;
  // a lone CR or LF and tabs stay. In "\r\r\n\n" only the middle two characters form a CR LF pair.
  for (const Case& c : std::vector<Case>{
           {"  TARN  ", "TARN"},
           {"a\u3000b", "a  b"},
           {"a\r\nb", "a b"},
           {"\u3000a\r\n", "a"},
           {"a\rb\nc", "a\rb\nc"},
           {"\ta b\t", "\ta b\t"},
           {"\r\r\n\n", "\r \n"},
           {" \u3000 \r\n ", ""},
       }) {
    EXPECT_EQ(PrepareCustomText(c.in), c.out) << c.in.toStdString();
  }
}

TEST(CountChnNum, CountsDoubleByteCharactersWithASixteenBitCounter) {
  const int saved = CodePage::Current().Number();
  CodePage::SetCurrent(936);
  EXPECT_EQ(CountChnNum(""), 0);
  // A text of 32767 characters throws even with no double-byte character in it; 32766 does not.
  EXPECT_EQ(CountChnNum(QString(32766, 'a')), 0);
  EXPECT_THROW(CountChnNum(QString(32767, 'a')), Fault);
  // In code page 936 "é" counts as double-byte too, giving 3.
  EXPECT_EQ(CountChnNum(QString::fromUtf8("a中b国c\u00e9")), 3);
  EXPECT_EQ(CountChnNum(QString::fromUtf8("\u2603")), 0);  // not in the page: "?"
  CodePage::SetCurrent(saved);
}
