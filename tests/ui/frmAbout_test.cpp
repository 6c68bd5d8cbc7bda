/*
 * Tests the about dialog against a fake UI that records message boxes and opened targets. A
 * fixture shows the dialog built on the main window's back colour and deletes any help file
 * afterwards; parameterised suites then check that each caption fits between a 6-pixel margin and
 * its value, that each link label opens its trimmed target and stays open, and that pictures and
 * plain labels ignore clicks. Other tests cover the help button with and without the help file,
 * closing on a click in free area, and that click ending a modal run.
 */
#include "shell/frmAbout.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "../support/FakeUi.h"
#include "platform/core/Files.h"

using platform::RGB;

namespace {

// The main window's background, handed to every dialog the fixture builds.
constexpr platform::ColorValue kMainBack = RGB(243, 243, 243);

class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    about.show();
    // Waits until the window is exposed, so geometry and clicks act on a shown window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  }
  void TearDown() override {
    about.close();
    // Deleting the help file after each test keeps the test without it from seeing one left by the
    // test with it.
    QFile::remove(HelpPath());
  }
  static QString HelpPath() { return platform::ProgramFolder() + "/Help.chm"; }

  // fakeUi is declared before about, so it is built first and destroyed last, around the dialog's
  // whole life.
  FakeUi fakeUi;
  frmAbout about{kMainBack};
};

// A point of the window that no control covers.
constexpr QPoint kFreePoint(150, 176);

}  // namespace

TEST_F(AboutTest, LayoutAndColours) {
  EXPECT_EQ(about.windowTitle(), "About QRL");
  EXPECT_EQ(about.size(), QSize(281, 238));
  EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(about.windowIcon().isNull());
  // The header picture spans the full width; the portrait starts at x 200, where the value column
  // must end.
  EXPECT_EQ(about.Image1->geometry(), QRect(0, 0, 281, 49));
  EXPECT_EQ(about.Image2->geometry(), QRect(200, 56, 80, 95));
  EXPECT_EQ(about.Image2->toolTip(), "Welcome to use Orsolan :>");
  EXPECT_EQ(about.Label12->text(), "1.0 En Build 07.18");
  EXPECT_EQ(about.Label12->pos(), QPoint(80, 56));
  EXPECT_EQ(about.Btn[0]->geometry(), QRect(16, 164, 97, 25));
  EXPECT_EQ(about.Btn[0]->text(), " Help for QRL");
  EXPECT_EQ(about.Label9->pos(), QPoint(32, 208));
  EXPECT_EQ(about.Label9->width(), 216);

  // Captions end before the values; values end before the portrait; nothing
  // runs out of the window.
  const QRect client(0, 0, 281, 238);
  for (AboutLabel* cap : {about.Label1, about.Label10, about.Label5, about.Label4, about.Label6}) {
    EXPECT_LT(cap->geometry().right(), 80) << cap->text().toStdString();
    EXPECT_TRUE(client.contains(cap->geometry())) << cap->text().toStdString();
  }
  for (AboutLabel* value :
       {about.Label12, about.Label2, about.Label8, about.Label3, about.Label7}) {
    // Values start at x 80, right after the captions, and end before the portrait at 200.
    EXPECT_EQ(value->x(), 80);
    EXPECT_LT(value->geometry().right(), 200) << value->text().toStdString();
  }
  EXPECT_TRUE(client.contains(about.Label9->geometry()));
  // Label9 is at least as tall as its text needs when wrapped at its 216 width.
  EXPECT_GE(about.Label9->height(), about.Label9->heightForWidth(216));

  // Only the three link labels show a pointing hand; Label2 is a plain value.
  for (AboutLabel* link : {about.Label8, about.Label3, about.Label7})
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_NE(about.Label2->cursor().shape(), Qt::PointingHandCursor);

  EXPECT_EQ(about.Label12->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_EQ(about.Label3->palette().color(QPalette::WindowText), QColor(192, 0, 0));
  EXPECT_EQ(about.Label8->palette().color(QPalette::WindowText), QColor(0, 64, 0));
  EXPECT_EQ(about.Label7->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(about.Label9->palette().color(QPalette::WindowText), QColor(0, 0, 192));
}

// One caption label by member pointer, with its expected text and top, and a name used as the
// test's suffix.
struct CaptionCase {
  AboutLabel* frmAbout::*label;
  const char* text;
  int top;
  const char* name;
};
// Lets gtest print a case as its caption text.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class AboutCaptions : public AboutTest, public ::testing::WithParamInterface<CaptionCase> {};

// Each caption ends before its value at 80 and keeps a margin of 6 pixels
// inside the window's left edge, all of its text within it. A caption that
// fits in the window's font keeps it; one that does not is narrowed only as
// far as it has to be.
TEST_P(AboutCaptions, FitBetweenTheMarginAndTheirValue) {
  const CaptionCase c = GetParam();
  AboutLabel* cap = about.*c.label;
  SCOPED_TRACE(c.text);
  EXPECT_EQ(cap->text(), c.text);
  EXPECT_EQ(cap->y(), c.top);
  // kEnd 78 leaves 2 pixels before the value at 80, so the room is 78 − 6 = 72 pixels.
  constexpr int kMargin = 6, kEnd = 78;
  EXPECT_GE(cap->x(), kMargin);
  EXPECT_LE(cap->x() + cap->width(), kEnd);
  EXPECT_LE(QFontMetrics(cap->font()).horizontalAdvance(cap->text()), cap->width());

  QLabel inWindowFont(cap->text());
  inWindowFont.setFont(about.font());
  const int room = kEnd - kMargin;
  // A caption that fits 72 pixels in the window font keeps that font; otherwise its stretch must
  // lie strictly between 0 and 100, and 5 points more would overflow the room.
  if (inWindowFont.sizeHint().width() <= room) {
    EXPECT_EQ(cap->font(), about.font());
  } else {
    const int stretch = cap->font().stretch();
    ASSERT_GT(stretch, 0) << "not narrowed";
    ASSERT_LT(stretch, 100) << "not narrowed";
    QFont wider = cap->font();
    wider.setStretch(stretch + 5);
    QLabel oneStepWider(cap->text());
    oneStepWider.setFont(wider);
    EXPECT_GT(oneStepWider.sizeHint().width(), room);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Column, AboutCaptions,
    ::testing::Values(CaptionCase{&frmAbout::Label1, "Version:", 56, "Version"},
                      CaptionCase{&frmAbout::Label10, "Developed by:", 80, "DevelopedBy"},
                      CaptionCase{&frmAbout::Label5, "E-mail:", 100, "EMail"},
                      CaptionCase{&frmAbout::Label4, "Bug Report::", 120, "BugReport"},
                      CaptionCase{&frmAbout::Label6, "Homepage:", 140, "Homepage"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// Built without the fixture and never shown; Kept() gives the dialog's painted surface.
TEST(AboutColours, TakesTheMainWindowBackground) {
  const platform::ColorValue back = RGB(200, 220, 240);
  frmAbout about(back);
  EXPECT_EQ(about.BackColor(), back);
  EXPECT_EQ(about.Btn[0]->BackColor(), back);
  EXPECT_EQ(about.Kept().GetPixel(kFreePoint.x(), kFreePoint.y()), back);
  // No frame around the help button.
  const QRect g = about.Btn[0]->geometry();
  // Pixels just outside the button's top-left and bottom-right corners are plain background.
  EXPECT_EQ(about.Kept().GetPixel(g.left() - 1, g.top() - 1), back);
  EXPECT_EQ(about.Kept().GetPixel(g.right() + 1, g.bottom() + 1), back);
}

TEST_F(AboutTest, HelpWithoutFileShowsMessageAndStays) {
  // The fixture's TearDown removed any help file, so none is found here.
  ASSERT_FALSE(QFile::exists(HelpPath()));
  QTest::mouseClick(about.Btn[0], Qt::LeftButton);
  ASSERT_EQ(fakeUi.messages.size(), 1u);
  EXPECT_EQ(fakeUi.messages[0].text, "Can't find the Help file for Quorlan!");
  EXPECT_EQ(fakeUi.messages[0].title, "Information");
  EXPECT_EQ(fakeUi.messages[0].icon, platform::MsgIcon::Information);
  EXPECT_EQ(fakeUi.messages[0].buttons, platform::MsgButtons::Ok);
  EXPECT_TRUE(fakeUi.opened.isEmpty());
  EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutTest, HelpWithFileOpensItAndCloses) {
  QFile help(HelpPath());
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  // Only the file's existence matters, not its content.
  help.write("help");
  help.close();
  QTest::mouseClick(about.Btn[0], Qt::LeftButton);
  EXPECT_TRUE(fakeUi.messages.empty());
  EXPECT_EQ(fakeUi.opened, QStringList{HelpPath()});
  EXPECT_FALSE(about.isVisible());
}

// A link label by member pointer, an optional replacement text, and the target its click must
// open.
struct LinkCase {
  AboutLabel* frmAbout::*label;
  const char* text;  // null: the box's own text
  const char* opened;
};
void PrintTo(const LinkCase& c, std::ostream* os) {
  *os << '"' << (c.text ? c.text : "(its own text)") << "\" opens \"" << c.opened << '"';
}

class AboutLinks : public AboutTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AboutLinks, ClickOpensTrimmedTargetAndStays) {
  const LinkCase c = GetParam();
  AboutLabel* label = about.*c.label;
  if (c.text) {
    // The padded text is set and the label resized to it, so the centre click lands on the text.
    label->setText(c.text);
    label->adjustSize();
  }
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() / 2, label->height() / 2));
  // Exactly one target is opened, with the blanks around the text trimmed off.
  EXPECT_EQ(fakeUi.opened, QStringList{c.opened});
  EXPECT_TRUE(about.isVisible());
}

// Each link label is tried with its own text and with a copy padded with blanks; both must open
// the same target.
INSTANTIATE_TEST_SUITE_P(
    Targets, AboutLinks,
    ::testing::Values(
        LinkCase{&frmAbout::Label3, nullptr, "mailto:bugs@example.com?subject=Quorlan Bug Report"},
        LinkCase{&frmAbout::Label3, "  bugs@example.com   ",
                 "mailto:bugs@example.com?subject=Quorlan Bug Report"},
        LinkCase{&frmAbout::Label8, nullptr, "mailto:qrl@example.com?subject=Quorlan Feedback"},
        LinkCase{&frmAbout::Label8, " qrl@example.com ",
                 "mailto:qrl@example.com?subject=Quorlan Feedback"},
        LinkCase{&frmAbout::Label7, nullptr, "https://example.com/"},
        LinkCase{&frmAbout::Label7, "  https://example.com/  ", "https://example.com/"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) {
      // Names by position, since the targets are not usable as test names.
      return "Case" + std::to_string(info.index);
    });

TEST_F(AboutTest, ClickOnFreeAreaCloses) {
  // Checks that no control covers the point, so the click reaches the dialog itself.
  ASSERT_EQ(about.childAt(kFreePoint), nullptr);
  QTest::mouseClick(&about, Qt::LeftButton, {}, kFreePoint);
  EXPECT_FALSE(about.isVisible());
  EXPECT_TRUE(fakeUi.opened.isEmpty());
}

TEST(AboutModal, FreeAreaClickEndsShowModal) {
  FakeUi fakeUi;
  frmAbout about(kMainBack);
  bool forced = false;
  // Both timers run inside ShowModal's loop; the 5000 ms one closes the dialog anyway, so forced
  // stays false only if the free-area click ended it.
  QTimer::singleShot(0, &about, [&] { QTest::mouseClick(&about, Qt::LeftButton, {}, kFreePoint); });
  QTimer::singleShot(5000, &about, [&] {
    forced = true;
    about.close();
  });
  about.ShowModal();
  EXPECT_FALSE(forced);
  EXPECT_FALSE(about.isVisible());
}

class AboutInert : public AboutTest,
                   public ::testing::WithParamInterface<AboutLabel * frmAbout::*> {};

TEST_P(AboutInert, ClickDoesNothing) {
  AboutLabel* label = about.*GetParam();
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() / 2, label->height() / 2));
  EXPECT_TRUE(about.isVisible());
  EXPECT_TRUE(fakeUi.opened.isEmpty());
  EXPECT_TRUE(fakeUi.messages.empty());
}

// Both pictures and the eight labels without a link.
INSTANTIATE_TEST_SUITE_P(LabelsAndPictures, AboutInert,
                         ::testing::Values(&frmAbout::Image1, &frmAbout::Image2, &frmAbout::Label1,
                                           &frmAbout::Label12, &frmAbout::Label10,
                                           &frmAbout::Label2, &frmAbout::Label5, &frmAbout::Label4,
                                           &frmAbout::Label6, &frmAbout::Label9),
                         [](const ::testing::TestParamInfo<AboutLabel * frmAbout::*>& info) {
                           return "Control" + std::to_string(info.index);
                         });
