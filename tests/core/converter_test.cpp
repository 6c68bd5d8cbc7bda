/*
 * Checks the picture-to-HTML converter end to end: the bytes of the written page, the progress
 * labels and strip, the yields between rows, the stop prompt and the error messages. Each test
 * sets the converter's global switches (EnlargeWidth, GrayCharMode, GrayChars, StopConvert) and
 * the host's custom text. It then runs one conversion, through the fixture's Convert or through
 * ConvertPicToHtml itself, and reads the page back. The host's onYield callback runs at each yield
 * with the yield's number counted from 0, and it is how tests change the stop flag, the character
 * position or the picture part way through. CharSource keeps its position from one conversion to
 * the next, and several expectations rely on that.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <cstdlib>

#include "ConverterTestSupport.h"
#include "converter/modTools.h"
#include "platform/core/Color.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {
constexpr ColorValue kRed = RGB(255, 0, 0);
constexpr ColorValue kBlue = RGB(0, 0, 255);
constexpr ColorValue kBlack = RGB(0, 0, 0);
constexpr ColorValue kWhite = RGB(255, 255, 255);
// Colour runs open with a font tag whose colour is upper-case hex in red, green, blue order, so
// RGB(10, 0, 255) is written #0A00FF further down.
const QByteArray kRedStart = "<font color=\"#FF0000\">";
const QByteArray kBlueStart = "<font color=\"#0000FF\">";
}  // namespace

// Red red / red blue, "TARN" in pairs, first conversion since start.
TEST_F(ConverterTest, TarnColourPageHasTheTenLinesOfTheWorkedCase) {
  // Two characters per pixel, so each two-pixel row is four characters wide.
  EnlargeWidth = true;
  const Surface picture = Picture(2, 2, {kRed, kRed, kRed, kBlue});
  Convert(picture, "user");

  // A colour run is closed only when a pixel of another colour comes or the picture ends. The red
  // run therefore crosses the row break into row 1, and the blue run is closed after the last row.
  EXPECT_EQ(Read(Path()), Lines({"<html><head>", kGenerator, "<title></title></head>",
                                 "<body bgcolor=\"#000000\"><center><pre><font size=\"-1\">",
                                 kRedStart + "RNTA", "RN</font>" + kBlueStart + "TA", "</font>",
                                 "</font></pre></center>", "</body>", "</html>"}));
  // One label per picture row plus one for the row below: row index over height, 0/2, 1/2 and 2/2,
  // then the idle state.
  EXPECT_EQ(host.labels,
            QStringList({"Converting:0%", "Converting:50%", "Converting:100%", "State:Idle :)"}));
  EXPECT_EQ(host.yields, 3);  // rows 0, 1 and the row below the picture
  // The check call takes TA, each picture row takes two pairs and the row below two more. 14
  // characters of a four-character text leave the position at 14 mod 4 = 2.
  EXPECT_EQ(CharSource.CharPos, 2);
  // A user-key run leaves ReloadCustomText false; the random-key test expects it true.
  EXPECT_FALSE(ReloadCustomText);
  EXPECT_TRUE(ui.messages.empty());
  // The strip ends cleared in the window's background.
  for (int x : {0, 54, 107}) EXPECT_EQ(host.strip.GetPixel(x, 10), host.back);

  // The next conversion goes on from there: its check call takes RN.
  Convert(picture, "user", Path("second.htm"));
  // The same picture from position 2: the check takes RN, each row TA RN, and the row below TA RN,
  // so the position comes back to 0. kHtmlClosing.mid(2) leaves out its leading line break, which
  // the last of Lines already ends with.
  EXPECT_EQ(Read(Path("second.htm")),
            HtmlHead() + Lines({kRedStart + "TARN", "TA</font>" + kBlueStart + "RN", "</font>"}) +
                kHtmlClosing.mid(2));
  EXPECT_EQ(CharSource.CharPos, 0);
}

// Without EnlargeWidth each pixel takes one character, and the check call still runs before the
// first row.
TEST_F(ConverterTest, SingleCellsTakeTheTextOneCharacterAtATime) {
  const Surface picture = Picture(2, 2, {kRed, kRed, kRed, kBlue});
  Convert(picture, "user");
  // Check call T; pixels A R N T; row 2 draws A R.
  EXPECT_EQ(Read(Path()), HtmlHead() +
                              Lines({kRedStart + "AR", "N</font>" + kBlueStart + "T", "</font>"}) +
                              kHtmlClosing.mid(2));
  // 1 + 4 + 2 = 7 characters from position 0 on a four-character text end at 3.
  EXPECT_EQ(CharSource.CharPos, 3);
}

TEST_F(ConverterTest, GrayPageHasTheSixteenLinesOfTheWorkedCase) {
  // In gray mode the cell characters come from GrayChars: black takes A and white H here, each
  // twice because of EnlargeWidth.
  GrayCharMode = true;
  EnlargeWidth = true;
  GrayChars = "ABCDEFGH";
  const Surface picture = Picture(2, 2, {kBlack, kWhite, kWhite, kBlack});
  // Called directly: white shows in the CSS head as #FFFFFF, "60%" is the font size, and the true
  // argument selects the CSS head rather than the plain one.
  ConvertPicToHtml(host, picture, Path(), kWhite, kBlack, "60%", "", true, "");

  const QByteArray page = Read(Path());
  EXPECT_EQ(page, CssHead("60%", "#FFFFFF") +
                      Lines({"<font color=\"#000000\">", "AAHH", "HHAA", "</font>", "",
                             "</pre></center>", "</body>", "</html>"}));
  // Sixteen line ends in all, the CSS head's included.
  EXPECT_EQ(page.count("\r\n"), 16);
  // Gray mode has no label and no yield for the row below: two rows give two yields.
  EXPECT_EQ(host.labels, QStringList({"Converting:0%", "Converting:50%", "State:Idle :)"}));
  EXPECT_EQ(host.yields, 2);
}

// The share of rows done, in whole percent with halves rounded up: on three
// rows the second and third show 33% and 67%.
TEST_F(ConverterTest, LabelShowsTheShareOfRowsDone) {
  struct Case {
    const char* name;
    bool gray;
    int height;
    QStringList labels;
  };
  // The colour cases get one more label, for the row below the picture. On 8 rows 1/8 = 12.5 shows
  // as 13 because halves round up.
  const Case cases[] = {
      {"colour, 3 rows",
       false,
       3,
       {"Converting:0%", "Converting:33%", "Converting:67%", "Converting:100%", "State:Idle :)"}},
      {"gray, 3 rows",
       true,
       3,
       {"Converting:0%", "Converting:33%", "Converting:67%", "State:Idle :)"}},
      {"colour, 8 rows (12.5% shown as 13%)",
       false,
       8,
       {"Converting:0%", "Converting:13%", "Converting:25%", "Converting:38%", "Converting:50%",
        "Converting:63%", "Converting:75%", "Converting:88%", "Converting:100%", "State:Idle :)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GrayCharMode = c.gray;
    GrayChars = "ABCDEFGH";
    host.labels.clear();
    // Gray runs take the empty key, colour runs the user text.
    Convert(Surface(2, c.height, kRed), c.gray ? "" : "user");
    EXPECT_EQ(host.labels, c.labels);
  }
}

TEST_F(ConverterTest, StripShowsEachRowsSegmentWhileEventsRun) {
  const Surface picture(2, 2, kRed);
  std::vector<ColorValue> first, second;
  // Samples the strip at every yield: x = 10 in the first segment, x = 80 in a later one. The
  // yield number is not needed.
  host.onYield = [&](int n) {
    first.push_back(host.strip.GetPixel(10, 10));
    second.push_back(host.strip.GetPixel(80, 10));
    (void)n;
  };
  Convert(picture, "rn");
  // Two rows plus the row below.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0], RGB(129, 115, 208));
  // At the first yield only the first segment is drawn, and the rest is still the background.
  EXPECT_EQ(second[0], host.back);
  // Half way along the ramp to white: 129 + 54 * 126 / 108 = 192.
  EXPECT_EQ(second[1], RGB(192, 185, 232));
  EXPECT_EQ(first[1], RGB(129, 115, 208));
}

TEST_F(ConverterTest, OneColourPictureIsOneRunWrittenWhenTheRowBelowIsReached) {
  const Surface picture(3, 2, RGB(10, 0, 255));
  QByteArray atLastRow;
  host.onYield = [&](int n) {
    // At the third yield, the row below, the single run has not been written yet, so the file
    // holds the head alone.
    if (n == 2) atLastRow = Read(Path());
  };
  // The check call takes T, row 0 ARN and row 1 TAR. This is one run over both rows, and it
  // reaches the page only after the row below's yield.
  Convert(picture, "user");
  EXPECT_EQ(atLastRow, HtmlHead());
  EXPECT_EQ(Read(Path()), HtmlHead() + Lines({"<font color=\"#0A00FF\">ARN", "TAR", "</font>"}) +
                              kHtmlClosing.mid(2));
}

TEST_F(ConverterTest, StopAnsweredYesAtTheFirstRowWritesHeadAndClosing) {
  struct Case {
    bool gray;
    QByteArray page;
  };
  for (const Case& c :
       {Case{false, HtmlHead() + kHtmlClosing},
        Case{true, HtmlHead() + Lines({"<font color=\"#000000\">", "</font>"}) + kHtmlClosing}}) {
    SCOPED_TRACE(c.gray);
    GrayCharMode = c.gray;
    GrayChars = "ABCDEFGH";
    ui.messages.clear();
    host.labels.clear();
    host.yields = 0;
    // The flag is raised at every yield, so the question comes at the first one, before any pixel
    // reaches the page; the queued Yes ends the run.
    host.onYield = [](int) { StopConvert = true; };
    ui.answers = {MsgAnswer::Yes};
    Convert(Picture(2, 2, {kRed, kRed, kRed, kBlue}), c.gray ? "" : "user");

    // Gray mode still writes its font tag around the empty body; colour mode writes no run at all.
    EXPECT_EQ(Read(Path()), c.page);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Do you want to stop converting?");
    EXPECT_EQ(ui.messages[0].title, "Information :O");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.messages[0].defaultButton, MsgAnswer::Yes);
    EXPECT_TRUE(StopConvert);
    // The label stops at 0% and the strip is cleared.
    EXPECT_EQ(host.labels, QStringList({"Converting:0%", "State:Idle :)"}));
    EXPECT_EQ(host.strip.GetPixel(10, 10), host.back);
  }
}

TEST_F(ConverterTest, StopAnsweredNoGoesOnWithEveryRow) {
  EnlargeWidth = true;
  host.onYield = [](int n) {
    // Raised at row 1's yield. The No answer lowers it again, and both rows are written in full,
    // as in the first test.
    if (n == 1) StopConvert = true;
  };
  ui.answers = {MsgAnswer::No};
  Convert(Picture(2, 2, {kRed, kRed, kRed, kBlue}), "user");
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_FALSE(StopConvert);
  EXPECT_EQ(Read(Path()),
            HtmlHead() + Lines({kRedStart + "RNTA", "RN</font>" + kBlueStart + "TA", "</font>"}) +
                kHtmlClosing.mid(2));
}

TEST_F(ConverterTest, StopDropsThePendingRun) {
  // Row 0 is red, blue, blue: the red run is written, the blue one pending.
  host.onYield = [](int n) {
    if (n == 1) StopConvert = true;
  };
  ui.answers = {MsgAnswer::Yes};
  Convert(Picture(3, 2, {kRed, kBlue, kBlue, kBlue, kBlue, kBlue}), "user");
  // The red run already written is kept, and the pending blue run never reaches the page.
  EXPECT_EQ(Read(Path()), HtmlHead() + kRedStart + "A</font>" + kHtmlClosing);
}

TEST_F(ConverterTest, FontSizeLosesItsBlanksAndTheTitleKeepsThemWithLtEscaped) {
  // The font size loses its blanks, while the title keeps them and has only < escaped. RGB(1, 2,
  // 3) becomes the #010203 background.
  ConvertPicToHtml(host, Surface(1, 1, kRed), Path(), RGB(1, 2, 3), kBlack, "  -2 ",
                   " <b>\"Q\" & 'x' ", false, "");
  EXPECT_EQ(Read(Path()), HtmlHead("-2", " &lt;b>\"Q\" & 'x' ", "#010203") +
                              Lines({kRedStart, "</font>"}) + kHtmlClosing.mid(2));

  // With the CSS head the size is trimmed the same way.
  ConvertPicToHtml(host, Surface(1, 1, kRed), Path(), kWhite, kBlack, " 12px  ", "", true, "");
  EXPECT_EQ(Read(Path()),
            CssHead("12px", "#FFFFFF") + Lines({kRedStart, "</font>"}) + kCssClosing.mid(2));
}

TEST_F(ConverterTest, CellsEscapeAmpersandAndLessThan) {
  host.customText = "&<>\"";
  Convert(Surface(3, 1, kRed), "user");
  // Check call takes "&"; the row takes < > " and row 1 draws & < >.
  EXPECT_EQ(Read(Path()),
            HtmlHead() + Lines({kRedStart + "&lt;>\"", "</font>"}) + kHtmlClosing.mid(2));

  GrayCharMode = true;
  // Black takes the first ramp character and white the last, so the cells are & and <, each
  // escaped.
  GrayChars = "&&&&<<<<";
  Convert(Picture(2, 1, {kBlack, kWhite}), "");
  EXPECT_EQ(Read(Path()), HtmlHead() + Lines({"<font color=\"#000000\">", "&amp;&lt;", "</font>"}) +
                              kHtmlClosing);
}

TEST_F(ConverterTest, EmptyCustomTextIsRefusedBeforeAnythingIsWritten) {
  // A null string, plain blanks, and a mix of ideographic spaces and a line break all count as
  // empty.
  for (const QString& text : {QString(), QString("   "), QString(" \u3000\r\n\u3000 ")}) {
    SCOPED_TRACE(text.toStdString());
    ui.messages.clear();
    host.customText = text;
    Convert(Surface(2, 2, kRed), "user");
    EXPECT_FALSE(QFileInfo::exists(Path()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The custom text can not be only blanks or empty!");
    EXPECT_EQ(ui.messages[0].title, "Information :)");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(CharSourceOK);
    EXPECT_TRUE(host.labels.empty());
    EXPECT_EQ(host.yields, 0);
    // Nothing was drawn on the strip either.
    EXPECT_EQ(host.strip.GetPixel(0, 0), RGB(1, 2, 3));
  }
  // An existing page is left as it was.
  QFile f(Path());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("kept");
  f.close();
  // A refused run does not open the page, so its content survives.
  Convert(Surface(2, 2, kRed), "user");
  EXPECT_EQ(Read(Path()), "kept");
}

TEST_F(ConverterTest, EmptyCustomTextIsNotRefusedInOtherModes) {
  host.customText = " \r\n ";
  // With a random lowercase key the custom text is not taken, so its blanks do not matter.
  Convert(Surface(2, 1, kRed), "rll");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(CharSourceOK);
  const QByteArray page = Read(Path());
  EXPECT_TRUE(page.startsWith(HtmlHead() + kRedStart));
  EXPECT_TRUE(page.endsWith("\r\n</font>" + kHtmlClosing));

  GrayCharMode = true;
  GrayChars = "ABCDEFGH";
  // Gray mode never asks for the custom text.
  Convert(Surface(2, 1, kWhite), "", Path("gray.htm"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Read(Path("gray.htm")),
            HtmlHead() + Lines({"<font color=\"#000000\">", "HH", "</font>"}) + kHtmlClosing);

  // Only tabs are a text.
  GrayCharMode = false;
  host.customText = "\t";
  Convert(Surface(1, 1, kRed), "user", Path("tab.htm"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Read(Path("tab.htm")),
            HtmlHead() + Lines({kRedStart + "\t", "</font>"}) + kHtmlClosing.mid(2));
}

TEST_F(ConverterTest, UnknownAndEmptyKeysGiveEmptyCells) {
  // An empty key, an unknown key and a longer form of "user" all give cells with no text, and the
  // position never moves.
  for (const QString& key : {QString(), QString("xyz"), QString("users")}) {
    SCOPED_TRACE(key.toStdString());
    Convert(Picture(1, 2, {kRed, kBlue}), key);
    EXPECT_TRUE(CharSourceOK);
    EXPECT_EQ(Read(Path()), HtmlHead() + Lines({kRedStart, "</font>" + kBlueStart, "</font>"}) +
                                kHtmlClosing.mid(2));
    EXPECT_EQ(CharSource.CharPos, 0);
  }
  EXPECT_TRUE(ui.messages.empty());
}

// A one-colour picture's body is one run; its rows are the cells.
class RandomPageTest : public ConverterTest {
 protected:
  // Converts a one-colour picture and returns its cells row by row, with the head, the single
  // run's tags and the closing cut off. Each row ends in CRLF, so splitting on LF leaves a
  // trailing empty piece and a CR on each row; both are checked and removed.
  QList<QByteArray> BodyRows(const QString& key, int w, int h) {
    Convert(Surface(w, h, kRed), key);
    QByteArray page = Read(Path());
    const QByteArray head = HtmlHead() + kRedStart;
    const QByteArray tail = "</font>" + kHtmlClosing;
    EXPECT_TRUE(page.startsWith(head));
    EXPECT_TRUE(page.endsWith(tail));
    page = page.mid(head.size(), page.size() - head.size() - tail.size());
    QList<QByteArray> rows = page.split('\n');
    EXPECT_EQ(rows.takeLast(), "");
    for (QByteArray& row : rows) {
      EXPECT_TRUE(row.endsWith('\r'));
      row.chop(1);
    }
    return rows;
  }
};

TEST_F(RandomPageTest, EveryKeyDrawsFromItsAlphabetOneOrTwoPerCell) {
  struct Case {
    const char* key;
    QByteArray alphabet;
  };
  const QByteArray upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const QByteArray lower = "abcdefghijklmnopqrstuvwxyz";
  for (bool twice : {false, true}) {
    EnlargeWidth = twice;
    for (const Case& c : {Case{"rl", upper + lower}, Case{"Rl", upper + lower}, Case{"rll", lower},
                          Case{"RLU", upper}, Case{"rn", "0123456789"}, Case{"bn", "01"},
                          Case{"hn", "0123456789ABCDEF"}}) {
      SCOPED_TRACE(std::string(c.key) + (twice ? " twice" : ""));
      // Forty pixels wide gives 40 characters per row, or 80 with EnlargeWidth.
      const auto rows = BodyRows(c.key, 40, 5);
      ASSERT_EQ(rows.size(), 5);
      QByteArray seen;
      for (const QByteArray& row : rows) {
        EXPECT_EQ(row.size(), twice ? 80 : 40);
        for (char ch : row) {
          EXPECT_TRUE(c.alphabet.contains(ch)) << ch;
          if (!seen.contains(ch)) seen += ch;
        }
      }
      // 200 or 400 draws cover every binary and decimal digit.
      if (c.alphabet.size() <= 10) {
        EXPECT_EQ(seen.size(), c.alphabet.size());
      }
      // A random key leaves its alphabet in CharText.
      EXPECT_EQ(QString::fromLatin1(c.alphabet), CharSource.CharText);
    }
  }
  EXPECT_EQ(CharSource.CharPos, 0);
  EXPECT_TRUE(ReloadCustomText);  // the random modes never take the custom text
}

TEST_F(ConverterTest, KeyInOtherCaseWorksAsUserButDoesNotPairSingleByteCharacters) {
  // Under code page 936 the character 中 is two bytes, and a text holding it counts as wide.
  CodePage::SetCurrent(936);
  host.customText = QString::fromUtf8("中ab");
  // "user" exactly: the text holds a double-byte character, so pairs.
  Convert(Surface(3, 1, kRed), "user");
  EXPECT_TRUE(CustomTextWide);
  const QByteArray zhong = CodePage::Current().Encode(QString::fromUtf8("中"));
  ASSERT_EQ(zhong, QByteArray("\xD6\xD0"));
  // Check call X; row: ab X ab; row 1 draws X ab X.
  EXPECT_EQ(Read(Path()),
            HtmlHead() + Lines({kRedStart + "ab" + zhong + "ab", "</font>"}) + kHtmlClosing.mid(2));

  CharSource = CharSourceRecord{};
  // The same text with the key in upper case is still used, but CustomTextWide stays false.
  Convert(Surface(3, 1, kRed), "USER", Path("upper.htm"));
  EXPECT_FALSE(CustomTextWide);
  // Check call X; row: a b X; one character per cell.
  EXPECT_EQ(Read(Path("upper.htm")),
            HtmlHead() + Lines({kRedStart + "ab" + zhong, "</font>"}) + kHtmlClosing.mid(2));
}

TEST_F(ConverterTest, UserPageEqualsTheCellsOfNextChar) {
  CodePage::SetCurrent(936);
  const QString text = QString::fromUtf8("a中bc&国<d\u00e9e");
  host.customText = "  " + text + " ";
  for (bool twice : {false, true}) {
    SCOPED_TRACE(twice);
    EnlargeWidth = twice;
    for (short start : {short(0), short(3), short(9)}) {
      // Each run starts from a known position: 0, 3 and 9.
      CharSource = CharSourceRecord{QString(), start};
      Convert(Surface(7, 5, kRed), "user");
      const short after = CharSource.CharPos;

      // The same cells through the documented routine.
      CharSource = CharSourceRecord{QString(), start};
      ReloadCustomText = true;
      CustomTextWide = true;
      // NextChar is called in the conversion's order: one check call, seven cells on each of five
      // rows, then seven for the row below.
      NextChar(host, "user");
      QString body;
      for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) body += NextChar(host, "user");
        body += "\r\n";
      }
      for (int x = 0; x < 7; ++x) NextChar(host, "user");
      EXPECT_EQ(CharSource.CharPos, after);
      // & is escaped first, so the & of each &lt; is not escaped again.
      body.replace("&", "&amp;").replace("<", "&lt;");
      EXPECT_EQ(Read(Path()), HtmlHead() + kRedStart + CodePage::Current().Encode(body) +
                                  "</font>" + kHtmlClosing);
    }
  }
}

TEST_F(ConverterTest, TooLongCustomTextEndsEveryModeBeforeTheFileOpens) {
  // 32767 characters is one too many. Every mode, gray and random included, reports the error
  // before the page is created.
  host.customText = QString(32767, 'x');
  for (const char* key : {"user", "rl", ""}) {
    SCOPED_TRACE(key);
    ui.messages.clear();
    GrayCharMode = QByteArray(key).isEmpty();
    GrayChars = "ABCDEFGH";
    Convert(Surface(2, 2, kRed), key);
    EXPECT_FALSE(QFileInfo::exists(Path()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Some errors have occurred in the converting process!");
    EXPECT_EQ(ui.messages[0].title, "Error information :O");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
    EXPECT_TRUE(host.labels.empty());
  }
  // One character less is a text.
  ui.messages.clear();
  GrayCharMode = false;
  host.customText = QString(32766, 'x');
  Convert(Surface(2, 1, kRed), "user");
  EXPECT_TRUE(ui.messages.empty());
  // The check call, two cells and two for the row below make 5.
  EXPECT_EQ(CharSource.CharPos, 5);
}

TEST_F(ConverterTest, PositionPassingItsLimitEndsTheRowsWithWhatWasWritten) {
  host.onYield = [](int n) {
    // Row 1's yield moves the position to 32767, so the next character taken fails.
    if (n == 1) CharSource.CharPos = 32767;
  };
  StopConvert = false;
  // Row 0: red blue, so the red run is written at its second pixel.
  Convert(Picture(2, 2, {kRed, kBlue, kRed, kRed}), "user");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Some errors have occurred in the converting process!");
  // Row 1 reaches red at its first pixel: the blue run is handed over, then
  // the position fails at 32,767.
  EXPECT_EQ(Read(Path()), HtmlHead() + kRedStart + "A</font>" + kBlueStart + "R\r\n</font>");
  EXPECT_EQ(CharSource.CharPos, 32767);
  // Strip and label stay as the failure found them.
  EXPECT_EQ(host.labels.last(), "Converting:50%");
  EXPECT_EQ(host.strip.GetPixel(10, 10), RGB(129, 115, 208));
}

TEST_F(ConverterTest, EmptyGrayRampEndsTheConversion) {
  GrayCharMode = true;
  // An empty ramp fails after the head and the opening font tag are written.
  GrayChars.clear();
  Convert(Surface(2, 2, kRed), "");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error information :O");
  EXPECT_EQ(Read(Path()), HtmlHead() + Lines({"<font color=\"#000000\">"}));
}

TEST_F(ConverterTest, ExistingPageIsReplacedAndPagesThatCannotBeOpenedAreReported) {
  QFile f(Path());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(5000, 'z'));
  f.close();
  // The 5000-byte file is replaced, not overwritten in place: no z is left after the new page.
  Convert(Surface(1, 1, kRed), "", Path());
  EXPECT_EQ(Read(Path()), HtmlHead() + Lines({kRedStart, "</font>"}) + kHtmlClosing.mid(2));
  EXPECT_TRUE(ui.messages.empty());

  // A path under a missing folder and a path that is a folder both fail before any label, and the
  // folder is not created.
  for (const QString& path : {dir.filePath("missing/page.htm"), dir.path()}) {
    ui.messages.clear();
    host.labels.clear();
    Convert(Surface(1, 1, kRed), "", path);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Some errors have occurred in the converting process!");
    EXPECT_TRUE(host.labels.empty());
  }
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

namespace {
// A file-size limit on this process stands for a disk that fills during the
// write: past it each write fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored first, so a write past the limit fails with EFBIG instead of ending the
  // process. Only the soft limit is lowered; the hard limit is kept so that the destructor can
  // raise the soft limit back.
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{bytes, old_.rlim_max};
    ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // Restores the limit before the handler, so the default SIGXFSZ action is never in place while
  // the low limit stands.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool ok_ = false;
};
}  // namespace

TEST_F(ConverterTest, WriteThatFailsPartWayIsReportedAndKeepsWhatWasWritten) {
  Surface picture(40, 20, kRed);
  // Blue in every third column splits each row into 27 runs (14 blue, 13 red). Each run has about
  // 29 bytes of tags, far more than the 200 bytes allowed.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; x += 3) picture.SetPixel(x, y, kBlue);
  const QByteArray head = HtmlHead();
  const rlim_t limit = head.size() + 200;  // within the first row
  {
    // The limit is lifted when this block ends, before the page is read.
    FileSizeLimit full(limit);
    ASSERT_TRUE(full.ok());
    Convert(picture, "");
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Some errors have occurred in the converting process!");
  EXPECT_EQ(ui.messages[0].title, "Error information :O");
  const QByteArray page = Read(Path());
  // Writes stop exactly at the limit, so the file holds the head plus 200 bytes.
  EXPECT_EQ(page.size(), static_cast<qsizetype>(limit));
  EXPECT_TRUE(page.startsWith(head));
  // Row 0 alone overruns the limit: its yield was the only one, so no later
  // row was tried.
  EXPECT_EQ(host.yields, 1);
}

// The page reads the picture as it was when the run started.
TEST_F(ConverterTest, PictureReplacedDuringTheRunDoesNotReachThePage) {
  // Built anew for the reference and for each change, so every run starts from the same pixels.
  const auto original = [] {
    // No red in it: a run of points outside the picture would show as #FF0000.
    return Picture(3, 3,
                   {kBlue, kWhite, kWhite, kBlack, kBlack, RGB(0, 128, 0), kBlue, kBlue, kWhite});
  };
  Surface reference = original();
  Convert(reference, "", Path("reference.htm"));

  struct Change {
    const char* what;
    std::function<void(Surface&)> apply;
  };
  for (const Change& change :
       {Change{"smaller picture",
               [](Surface& s) { s.SetPicture(QImage(1, 1, QImage::Format_RGB32)); }},
        Change{"pixels drawn", [](Surface& s) { s.Clear(RGB(9, 9, 9)); }},
        Change{"resized", [](Surface& s) { s.Resize(1, 1); }}}) {
    SCOPED_TRACE(change.what);
    Surface picture = original();
    host.onYield = [&](int n) {
      // Each change is made at the second yield, after row 0 has been read.
      if (n == 1) change.apply(picture);
    };
    Convert(picture, "", Path());
    EXPECT_EQ(Read(Path()), Read(Path("reference.htm")));
  }
  EXPECT_FALSE(Read(Path()).contains("#FF0000"));
}

// What has been handed over is in the file while events run between rows.
TEST_F(ConverterTest, PageIsOnDiskAsFarAsWrittenAtEveryRow) {
  const Surface picture = Picture(2, 3, {kRed, kBlue, kRed, kBlue, kRed, kBlue});
  QList<QByteArray> seen;
  // Reads the page at each of the four yields: three rows and the row below.
  host.onYield = [&](int) { seen << Read(Path()); };
  Convert(picture, "user");
  const QByteArray page = Read(Path());
  ASSERT_EQ(seen.size(), 4);
  EXPECT_EQ(seen[0], HtmlHead());
  EXPECT_EQ(seen[1], HtmlHead() + kRedStart + "A</font>");
  // By row 2's yield, the blue run from row 0 has been closed across the row break and the red N
  // written; the blue T is still held.
  EXPECT_EQ(seen[2], seen[1] + kBlueStart + "R\r\n</font>" + kRedStart + "N</font>");
  for (const QByteArray& s : seen) EXPECT_TRUE(page.startsWith(s));
}

TEST_F(ConverterTest, ProgramEndingBetweenRowsLeavesThePageAsWritten) {
  const Surface picture = Picture(2, 3, {kRed, kBlue, kRed, kBlue, kRed, kBlue});
  host.onYield = [](int n) {
    if (n == 2) _exit(0);  // no clean-up of any kind
  };
  // The child runs this test afresh, in a fixture folder of its own: the page
  // goes to the folder it shares with this process.
  const QString page = TestEnvironment::SharedPath(QStringLiteral("ending.htm"));
  // EXPECT_EXIT runs the conversion in a child process that ends at the third yield. This process
  // then reads what the child left on disk.
  EXPECT_EXIT(Convert(picture, "user", page), ::testing::ExitedWithCode(0), "");
  // The same bytes the previous test saw at row 2's yield.
  EXPECT_EQ(Read(page), HtmlHead() + kRedStart + "A</font>" + kBlueStart + "R\r\n</font>" +
                            kRedStart + "N</font>");
  QFile::remove(page);
}

TEST_F(ConverterTest, PictureWithoutRowsFailsAfterTheHead) {
  // Three columns and no rows: the head is written, then the failure is reported.
  Convert(Surface(3, 0), "rn");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error information :O");
  EXPECT_EQ(Read(Path()), HtmlHead());
}
