// Odd custom texts and gray ramps met through the main window: refusals
// before anything is written, the 16-bit limits, characters the code page
// cannot hold, and what the ramp box takes from a paste.
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "MainWindowFixture.h"
#include "OrderedDefaultRamp.h"
#include "platform/core/CodePage.h"

using platform::MsgIcon;

namespace {

const QString kRunError = QStringLiteral("Some errors have occurred in the converting process!");
const QString kEmptyText = QStringLiteral("The custom text can not be only blanks or empty!");
const QByteArray kOldPage = "old page\r\n";
const QByteArray kHtmlClosing = "\r\n</font></pre></center>\r\n</body>\r\n</html>\r\n";

// Restores the code page a test switched.
struct CodePageScope {
  explicit CodePageScope(int number) : saved(platform::CodePage::Current().Number()) {
    platform::CodePage::SetCurrent(number);
  }
  ~CodePageScope() { platform::CodePage::SetCurrent(saved); }
  int saved;
};

class OddText : public MainWindowTest {
 protected:
  // A picture and an output path where a page is already; the overwrite
  // question is answered Yes (the default), so whatever keeps the old page
  // is the converter's doing.
  void Ready(const QImage& picture) {
    OpenPicture(SavePicture("picture.bmp", picture));
    ChooseOutput(page);
    WriteFile("page.htm", kOldPage);
    ASSERT_TRUE(w->Btn[0]->isEnabled());
    ui.messages.clear();
  }
  // Chooses the gray-character mode from the list; the ramp box is usable then.
  void GrayMode() {
    w->cFMode->setCurrentIndex(7);
    ASSERT_TRUE(GrayCharMode);
    ASSERT_TRUE(w->textMYGraySet->isEnabled());
  }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    w->textMYGraySet->setFocus();
    w->textMYGraySet->selectAll();
    QTest::keySequence(w->textMYGraySet, QKeySequence::Paste);
  }
  // The page body between the head's last line and the closing.
  static QByteArray Body(const QByteArray& bytes, const QByteArray& headEnd,
                         const QByteArray& closing) {
    const qsizetype start = bytes.indexOf(headEnd);
    if (start < 0 || !bytes.endsWith(closing)) return "<no page>";
    const qsizetype from = start + headEnd.size();
    return bytes.mid(from, bytes.size() - closing.size() - from);
  }

  QString page = Path("page.htm");
};

}  // namespace

TEST_F(OddText, CustomTextsTheConverterRefusesLeaveTheOldPageAsItWas) {
  struct Case {
    const char* name;
    QString text;
    QString message, title;
  };
  const QString refusedTitle = QStringLiteral("Information :)");
  const QString errorTitle = QStringLiteral("Error information :O");
  const Case cases[] = {
      {"empty", QString(), kEmptyText, refusedTitle},
      {"CR LF only", QStringLiteral("\r\n\r\n\r\n"), kEmptyText, refusedTitle},
      {"ideographic spaces only", QStringLiteral("\u3000\u3000\u3000"), kEmptyText, refusedTitle},
      {"blanks, ideographic spaces and line breaks", QStringLiteral(" \u3000\r\n \u3000\r\n"),
       kEmptyText, refusedTitle},
      // The 16-bit count of double-byte characters overflows.
      {"32,767 characters", QString(32767, QLatin1Char('x')), kRunError, errorTitle},
  };
  Ready(Filled(4, 2, qRgb(0, 0, 255)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    w->txtUserChar->setPlainText(c.text);
    w->Btn[0]->click();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "The file " + page + " has already existed,overwrite it?");
    EXPECT_EQ(ui.messages[1].text, c.message);
    EXPECT_EQ(ui.messages[1].title, c.title);
    EXPECT_EQ(ui.messages[1].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[1].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(Read(page), kOldPage);
    EXPECT_TRUE(ui.opened.isEmpty());
    EXPECT_TRUE(w->Btn[0]->isEnabled());
    EXPECT_EQ(w->lblState->text(), QStringLiteral("State:Idle :)"));
  }
}

TEST_F(OddText, CustomTextsTheConverterTakes) {
  struct Case {
    const char* name;
    QString text;
    QString caption;
    QByteArray title, body;
  };
  const Case cases[] = {
      // One character less than the limit. Cells are pairs (double width is
      // on), and the check call takes the first.
      {"32,766 characters", QString(32766, QLatin1Char('x')), QString(), "",
       "xxxxxxxx\r\nxxxxxxxx\r\n"},
      // Characters the page cannot hold are written as "?", in the cells and
      // in the title.
      {"characters the code page cannot hold", QStringLiteral("a\u2603"),
       QStringLiteral("snow \u2603 man"), "snow ? man", "a?a?a?a?\r\na?a?a?a?\r\n"},
      {"letters of the code page", QStringLiteral("\u00e9\u00fc"), QString(), "",
       "\xE9\xFC\xE9\xFC\xE9\xFC\xE9\xFC\r\n\xE9\xFC\xE9\xFC\xE9\xFC\xE9\xFC\r\n"},
  };
  const CodePageScope scope(1252);
  Ready(Filled(4, 2, qRgb(0, 0, 255)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharSource = CharSourceRecord{};
    ui.messages.clear();
    ui.opened.clear();
    w->txtUserChar->setPlainText(c.text);
    w->txtPageCaption->setText(c.caption);
    w->Btn[0]->click();
    ASSERT_EQ(ui.messages.size(), 1u);  // the overwrite question only
    const QByteArray bytes = Read(page);
    EXPECT_TRUE(bytes.contains("<title>" + c.title + "</title>"));
    EXPECT_EQ(Body(bytes, "<font size=\"-1\">\r\n", kHtmlClosing),
              "<font color=\"#0000FF\">" + c.body + "</font>");
    EXPECT_EQ(ui.opened, QStringList{page});
  }
}

// 256 characters is the most a ramp holds: the page then gives every gray
// level a character of its own.
TEST_F(OddText, RampOf256CharactersIsAcceptedAndGivesEachGrayLevelItsCharacter) {
  QImage levels(256, 1, QImage::Format_RGB32);
  for (int x = 0; x < 256; ++x) levels.setPixel(x, 0, qRgb(x, x, x));
  Ready(levels);
  GrayMode();
  QString ramp;
  for (int i = 0; i < 256; ++i) ramp += QChar(0x21 + i % 94);  // "!" to "~", repeated
  w->textMYGraySet->setText(ramp);
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(GrayChars.size(), 256);
  EXPECT_TRUE(w->textMYGraySet->toolTip().startsWith(
      QStringLiteral("\u3014The Gray Chars level number is 256[And the total")));
  w->Btn[0]->click();
  ASSERT_EQ(ui.messages.size(), 1u);  // the overwrite question only
  // Level k picks the character k + 1, twice (double width is on).
  QByteArray row;
  for (QChar ch : GrayChars) row += QByteArray(2, static_cast<char>(ch.unicode()));
  row.replace("&", "&amp;").replace("<", "&lt;");
  EXPECT_EQ(Body(Read(page), "<font color=\"#000000\">\r\n", "</font>\r\n" + kHtmlClosing),
            row + "\r\n");
}

TEST_F(OddText, PastedRampsAreCutAtTheBoxsLengthAndRefusedWithADoubleByteCharacter) {
  QString longRamp;
  for (int i = 0; i < 257; ++i) longRamp += QChar(0x41 + i % 26);
  struct Case {
    const char* name;
    int codePage;
    QString pasted;
    QString box;      // what the box then holds
    QString message;  // the refusal's title, or empty
  };
  const Case cases[] = {
      {"256 characters", 1252, longRamp.left(256), longRamp.left(256), QString()},
      {"257 characters", 1252, longRamp, longRamp.left(256), QString()},
      {"a double-byte character", 936, QStringLiteral("MNOH\u4E2D$C7?"), kOrderedDefault,
       QStringLiteral("Set error")},
      {"a double-byte character at the 257th place", 936,
       longRamp.left(256) + QStringLiteral("\u4E2D"), longRamp.left(256), QString()},
      {"a double-byte character among 257", 936, QStringLiteral("\u4E2D") + longRamp.left(256),
       kOrderedDefault, QStringLiteral("Set error")},
  };
  Ready(Filled(2, 2, qRgb(0, 0, 0)));
  GrayMode();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CodePageScope scope(c.codePage);
    w->textMYGraySet->setText(QStringLiteral("1234567890"));
    ui.messages.clear();
    Paste(c.pasted);
    EXPECT_EQ(w->textMYGraySet->text(), c.box);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(GrayChars.size(), 256);
      QString sortedBox = c.box, sortedRamp = GrayChars;
      std::sort(sortedBox.begin(), sortedBox.end());
      std::sort(sortedRamp.begin(), sortedRamp.end());
      EXPECT_EQ(sortedRamp, sortedBox);  // the same characters, in ramp order
    } else {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].title, c.message);
      EXPECT_EQ(ui.messages[0].text, QStringLiteral("The Gray Chars can only be the ASCII Chars!"));
      EXPECT_EQ(GrayChars, kOrderedDefault);
    }
    EXPECT_EQ(w->CurGrayChars, GrayChars);
  }
  // The ramp in use converts.
  ui.messages.clear();
  w->Btn[0]->click();
  ASSERT_EQ(ui.messages.size(), 1u);  // the overwrite question only
  EXPECT_TRUE(Read(page).endsWith("</font>\r\n" + kHtmlClosing));
}
