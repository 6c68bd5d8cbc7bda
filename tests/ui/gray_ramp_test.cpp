// The gray-character ramp of the main window: refusals, ordering by ink,
// the tooltip, and the box's Change and lost-focus handling.
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "OrderedDefaultRamp.h"
#include "common/modMain.h"
#include "platform/core/CodePage.h"
#include "shell/frmMain.h"
#include "shell/modMainApp.h"
#include "tests/support/FakeUi.h"

using platform::MsgIcon;

namespace {

const QString kTooShort =
    QStringLiteral("The number of QRL Gray Chars can not be less than 8 ,or only blanks!");
const QString kNotSingleByte = QStringLiteral("The Gray Chars can only be the ASCII Chars!");

class GrayRamp : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEndProgramHook([] {});
    w = std::make_unique<frmMain>();
    w->Form_Load();
    ui.messages.clear();
  }
  void TearDown() override {
    w.reset();
    SetEndProgramHook(nullptr);
  }
  // Types a whole entry into the box, as a paste does.
  void Enter(const QString& text) { w->textMYGraySet->setText(text); }

  FakeUi ui;
  std::unique_ptr<frmMain> w;
};

// Restores the code page a test switched.
struct CodePageScope {
  explicit CodePageScope(int number) : saved(platform::CodePage::Current().Number()) {
    platform::CodePage::SetCurrent(number);
  }
  ~CodePageScope() { platform::CodePage::SetCurrent(saved); }
  int saved;
};

}  // namespace

TEST_F(GrayRamp, DefaultIsOrderedByInkWithTheBlankLast) {
  EXPECT_EQ(w->DefaultGrayChars, kOrderedDefault);
  EXPECT_EQ(w->CurGrayChars, kOrderedDefault);
  EXPECT_EQ(GrayChars, kOrderedDefault);
  EXPECT_EQ(w->textMYGraySet->text(), kOrderedDefault);
  EXPECT_EQ(w->textMYGraySet->toolTip(), QStringLiteral("\u3014The Gray Chars level number is 21"
                                                        "[And the total number is 256]\u3015") +
                                             kOrderedDefault);
  EXPECT_EQ(w->textMYGraySet->maxLength(), 256);
}

TEST_F(GrayRamp, EntriesAreAcceptedOrRefusedByLengthAndBlanks) {
  struct Case {
    const char* entry;
    const char* ordered;  // null: refused with the length message
  };
  const Case cases[] = {
      {"MNOH$C7", nullptr},      // 7 characters
      {"7?MNOH$C", "MNOH$C7?"},  // 8 characters
      {"        ", nullptr},     // only blanks
      {"ab      ", "ba      "},  // two letters, the six blanks last
      {"  ab    ", "ba      "},  // blanks count and are ordered too
      {"  abcde", nullptr},      // 7 with its blanks
      {"MxMxMxMx", "MMMMxxxx"},  // repeated characters side by side
      {"()[]bdpq", "qpdb][)("},  // equal ink: the higher code first
      {"qpdb][)(", "qpdb][)("},  // whatever the entry's order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ui.messages.clear();
    // Start from a ramp other than the default, so a restore shows.
    Enter(QStringLiteral("1234567890"));
    const QString before = w->CurGrayChars;
    Enter(QString::fromLatin1(c.entry));
    if (c.ordered) {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(w->CurGrayChars, QString::fromLatin1(c.ordered));
      EXPECT_EQ(GrayChars, QString::fromLatin1(c.ordered));
      // The box keeps the entry as typed until it loses the focus.
      EXPECT_EQ(w->textMYGraySet->text(), QString::fromLatin1(c.entry));
    } else {
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].text, kTooShort);
      EXPECT_EQ(ui.messages[0].title, QStringLiteral("Error"));
      EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
      EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
      EXPECT_NE(before, kOrderedDefault);
      EXPECT_EQ(w->CurGrayChars, kOrderedDefault);
      EXPECT_EQ(GrayChars, kOrderedDefault);
      EXPECT_EQ(w->textMYGraySet->text(), kOrderedDefault);
      EXPECT_TRUE(w->textMYGraySet->toolTip().contains(QStringLiteral("number is 21[")));
    }
  }
}

TEST_F(GrayRamp, TooltipCountsTheEntryAndShowsTheOrderedRamp) {
  Enter(QStringLiteral("ab      "));
  EXPECT_EQ(w->textMYGraySet->toolTip(),
            QStringLiteral("\u3014The Gray Chars level number is 8[And the total number is "
                           "256]\u3015ba      "));
}

TEST_F(GrayRamp, DoubleByteCharacterBringsSetErrorAndTheDefault) {
  const CodePageScope scope(936);
  Enter(QStringLiteral("1234567890"));
  ui.messages.clear();
  Enter(QStringLiteral("MNOH\u4E2D$C7?"));  // a double-byte character among good ones
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kNotSingleByte);
  EXPECT_EQ(ui.messages[0].title, QStringLiteral("Set error"));
  EXPECT_EQ(ui.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(w->CurGrayChars, kOrderedDefault);
  EXPECT_EQ(GrayChars, kOrderedDefault);
  EXPECT_EQ(w->textMYGraySet->text(), kOrderedDefault);
}

// A character the code page cannot hold would be written as "?" while it was
// ordered by its own glyph's ink: it is refused like a double-byte one.
TEST_F(GrayRamp, CharacterOutsideTheCodePageIsRefused) {
  const CodePageScope scope(1252);
  Enter(QStringLiteral("MNOH$C7?\u2588"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, QStringLiteral("Set error"));
  EXPECT_EQ(GrayChars, kOrderedDefault);
  // A character of the page beyond ASCII is single-byte there and stays.
  ui.messages.clear();
  Enter(QStringLiteral("MNOH$C7?\u00E9"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(GrayChars.size(), 9);
}

// The order comes from the characters' ink alone, never from where they
// stood in the entry.
TEST_F(GrayRamp, OrderDoesNotDependOnTheEntrysOrder) {
  for (const QString& entry : {kOrderedDefault, QStringLiteral("zyx!@#$%^&*()_+ 0123abcXYZ")}) {
    SCOPED_TRACE(entry.toStdString());
    const QString once = w->ReSortGrayChar(entry);
    QString reversed = entry;
    std::reverse(reversed.begin(), reversed.end());
    QString rotated = entry.mid(5) + entry.left(5);
    EXPECT_EQ(w->ReSortGrayChar(reversed), once);
    EXPECT_EQ(w->ReSortGrayChar(rotated), once);
    EXPECT_EQ(w->ReSortGrayChar(once), once);
  }
  EXPECT_TRUE(ui.messages.empty());
}

// A failure while ordering is silent, and the ramp in use is never left empty:
// the page writer divides by its length. The failure here is the refusal's
// message box failing.
TEST_F(GrayRamp, FailureWhileOrderingNeverLeavesTheRampEmpty) {
  const CodePageScope scope(936);
  const QString inUse = QStringLiteral("MMNNxx..");
  const QString entry = QStringLiteral("MNOH\u4E2D$C7?");
  struct Case {
    const char* name;
    QString current, fallback;  // CurGrayChars and DefaultGrayChars before
    QString expected;
  };
  const Case cases[] = {
      {"a ramp in use", inUse, kOrderedDefault, inUse},
      {"none in use yet", QString(), kOrderedDefault, kOrderedDefault},
      {"neither ordered yet", QString(), QString(), entry},
  };
  ui.onMessage = [](const FakeUi::Message&) { throw std::runtime_error("no message box"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSignalBlocker quiet(w->textMYGraySet);  // so that the entry below is a change
    w->textMYGraySet->clear();
    w->CurGrayChars = c.current;
    w->DefaultGrayChars = c.fallback;
    GrayChars = c.current;
    quiet.unblock();
    Enter(entry);
    EXPECT_EQ(w->CurGrayChars, c.expected);
    EXPECT_EQ(GrayChars, c.expected);
  }
}

TEST_F(GrayRamp, LostFocusShowsTheOrderedRamp) {
  Enter(QStringLiteral("xxMM..NN"));
  EXPECT_EQ(w->textMYGraySet->text(), QStringLiteral("xxMM..NN"));
  EXPECT_EQ(GrayChars, QStringLiteral("MMNNxx.."));
  // Another window coming to the front is no lost focus.
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(w->textMYGraySet, &away);
  EXPECT_EQ(w->textMYGraySet->text(), QStringLiteral("xxMM..NN"));
  QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(w->textMYGraySet, &lost);
  EXPECT_EQ(w->textMYGraySet->text(), QStringLiteral("MMNNxx.."));
  EXPECT_EQ(GrayChars, QStringLiteral("MMNNxx.."));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(GrayCharInks, SortIsByInkThenByCodeBothDescending) {
  QVector<GrayCharInk> inks = {
      {"a", 5, 97}, {"c", 9, 99}, {"b", 5, 98}, {" ", 0, 32}, {"!", 0, 33}, {"a", 5, 97},
  };
  SortGrayCharInks(inks);
  QString joined;
  for (const GrayCharInk& r : inks) joined += r.GrayChar;
  EXPECT_EQ(joined, QStringLiteral("cbaa! "));
}
