#include "shell/frmCustomSize.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "../support/FakeUi.h"
#include "ScrollBarArrows.h"
#include "common/modMain.h"

using platform::RGB;

namespace {

// What the font-size list does before it shows the dialog.
void Prepare(frmCustomSize& dlg, short number, const QString& unit) {
  dlg.FSNum = number;
  dlg.SType = unit;
  dlg.SetVSPosition(number);
  dlg.SelectUnit(unit);
}

// Shows the dialog modally and runs `act` while ShowModal waits. Returns false
// when the dialog was still open after `act` and had to be closed by the
// watchdog (so a fault fails the test instead of hanging it).
bool RunModal(frmCustomSize& dlg, const std::function<void()>& act) {
  bool forced = false;
  QTimer::singleShot(0, &dlg, act);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    forced = true;
    dlg.close();
  });
  watchdog.start(5000);
  dlg.ShowModal();
  return !forced;
}

void ClickArrow(QScrollBar* sb, QStyle::SubControl which, int times = 1) {
  const QRect r = ArrowRect(sb, which);
  ASSERT_FALSE(r.isEmpty());
  for (int i = 0; i < times; ++i) QTest::mouseClick(sb, Qt::LeftButton, {}, r.center());
}
void ClickUp(frmCustomSize& dlg, int times = 1) {
  ClickArrow(dlg.VS, QStyle::SC_ScrollBarSubLine, times);
}
void ClickDown(frmCustomSize& dlg, int times = 1) {
  ClickArrow(dlg.VS, QStyle::SC_ScrollBarAddLine, times);
}
void ClickOk(frmCustomSize& dlg) { QTest::mouseClick(dlg.Btn[0], Qt::LeftButton); }
void ClickCancel(frmCustomSize& dlg) { QTest::mouseClick(dlg.Btn[1], Qt::LeftButton); }

int CheckedOption(const frmCustomSize& dlg) {
  for (int i = 0; i < 3; ++i)
    if (dlg.Opt[i]->isChecked()) return i;
  return -1;
}

// The first and last columns of `img` inside `area` that hold a dark pixel,
// or an empty pair when there is none.
std::pair<int, int> InkColumns(const QImage& img, const QRect& area) {
  int first = -1, last = -1;
  for (int x = area.left(); x <= area.right(); ++x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (qGray(img.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

// How many columns `text` inks in `font`, drawn black on white with nothing to
// clip it.
int InkWidth(const QString& text, const QFont& font) {
  const QFontMetrics fm(font);
  QImage img(fm.horizontalAdvance(text) + 20, fm.height() + 10, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, 5 + fm.ascent(), text);
  }
  const auto [first, last] = InkColumns(img, img.rect());
  return first < 0 ? 0 : last - first + 1;
}

class CustomSizeTest : public ::testing::Test {
 protected:
  void SetUp() override { CustomSizeCancelled = false; }
  FakeUi fakeUi;
};

}  // namespace

TEST_F(CustomSizeTest, LoadSetsLookControlsAndCancelledFlag) {
  frmCustomSize dlg;
  EXPECT_TRUE(CustomSizeCancelled);
  EXPECT_EQ(dlg.windowTitle(), "Custom CSS Font Size Selection");
  EXPECT_EQ(dlg.size(), QSize(310, 136));
  EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));
  EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dlg.BackColor(), RGB(243, 243, 243));

  EXPECT_EQ(dlg.Frame[0]->geometry(), QRect(7, 8, 297, 49));
  EXPECT_EQ(dlg.Opt[0]->geometry(), QRect(16, 24, 65, 17));
  EXPECT_EQ(dlg.Opt[1]->geometry(), QRect(123, 24, 65, 17));
  EXPECT_EQ(dlg.Opt[2]->geometry(), QRect(224, 24, 57, 17));
  EXPECT_EQ(dlg.Opt[0]->text(), "Percent");
  EXPECT_EQ(dlg.Opt[1]->text(), "Pixels");
  EXPECT_EQ(dlg.Opt[2]->text(), "Point");
  EXPECT_EQ(dlg.tFontSize->geometry(), QRect(163, 71, 41, 18));
  EXPECT_EQ(dlg.VS->geometry(), QRect(203, 72, 9, 17));
  EXPECT_EQ(dlg.Btn[0]->geometry(), QRect(216, 104, 73, 25));
  EXPECT_EQ(dlg.Btn[1]->geometry(), QRect(32, 104, 73, 25));
  EXPECT_EQ(dlg.Btn[0]->text(), "    OK");
  EXPECT_EQ(dlg.Btn[1]->text(), "  Cancel");
  EXPECT_EQ(dlg.Btn[0]->iconSize(), QSize(18, 18));
  EXPECT_FALSE(dlg.Btn[0]->icon().isNull());
  EXPECT_FALSE(dlg.Btn[1]->icon().isNull());

  // The label may not run under the size box.
  EXPECT_EQ(dlg.Label2->text(), "Font-Size:");
  EXPECT_LE(dlg.Label2->geometry().right(), dlg.tFontSize->x() - 1);
  EXPECT_GE(dlg.Label2->x(), 0);

  EXPECT_EQ(CheckedOption(dlg), 0);
  EXPECT_EQ(dlg.VSPosition(), 100);
  EXPECT_TRUE(dlg.tFontSize->text().isEmpty());
  EXPECT_FALSE(dlg.tFontSize->isEnabled());
  EXPECT_TRUE(dlg.tFontSize->isReadOnly());
}

TEST_F(CustomSizeTest, ButtonFramesAtRestOnKeptSurface) {
  frmCustomSize dlg;
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  const QImage shown = dlg.grab().toImage();
  for (FlatButton* b : dlg.Btn) {
    const QRect g = b->geometry();
    const int l = g.left() - 1, t = g.top() - 1, r = g.left() + g.width(),
              bt = g.top() + g.height();
    for (int x = l; x <= r; ++x)
      for (int y : {t, bt}) {
        EXPECT_EQ(dlg.Kept().GetPixel(x, y), RGB(118, 118, 118)) << x << "," << y;
        EXPECT_EQ(shown.pixel(x, y), qRgb(118, 118, 118)) << x << "," << y;
      }
    for (int y = t; y <= bt; ++y)
      for (int x : {l, r}) {
        EXPECT_EQ(dlg.Kept().GetPixel(x, y), RGB(118, 118, 118)) << x << "," << y;
        EXPECT_EQ(shown.pixel(x, y), qRgb(118, 118, 118)) << x << "," << y;
      }
    // Nothing inside the button, and nothing a pixel further out.
    EXPECT_EQ(dlg.Kept().GetPixel(l + 1, t + 1), RGB(243, 243, 243));
    EXPECT_EQ(dlg.Kept().GetPixel(l - 1, t - 1), RGB(243, 243, 243));
    EXPECT_EQ(dlg.Kept().GetPixel(r + 1, bt + 1), RGB(243, 243, 243));
    EXPECT_EQ(b->BackColor(), RGB(243, 243, 243));
    EXPECT_EQ(b->ForeColor(), RGB(0, 0, 0));
  }
  dlg.close();
}

struct OpeningCase {
  short number;
  const char* unit;
  const char* shown;
  int option;  // -1: the unit selects no option and the loaded one stays
};
void PrintTo(const OpeningCase& c, std::ostream* os) {
  *os << c.number << " \"" << c.unit << "\" shows \"" << c.shown << "\", option " << c.option;
}

class CustomSizeOpening : public CustomSizeTest,
                          public ::testing::WithParamInterface<OpeningCase> {};

// Whatever number and unit it is handed, including the 100 and "%" that
// change no control, the dialog opens showing them composed.
TEST_P(CustomSizeOpening, ShowsHandedSizeAndOkHandsItBack) {
  const OpeningCase c = GetParam();
  frmCustomSize dlg;
  Prepare(dlg, c.number, c.unit);
  QString seen;
  int option = -2;
  ASSERT_TRUE(RunModal(dlg, [&] {
    seen = dlg.tFontSize->text();
    option = CheckedOption(dlg);
    ClickOk(dlg);
  }));
  EXPECT_EQ(seen, c.shown);
  EXPECT_EQ(option, c.option == -1 ? 0 : c.option);
  EXPECT_FALSE(CustomSizeCancelled);
  EXPECT_EQ(dlg.FSNum, c.number);
  EXPECT_EQ(dlg.SType, c.unit);
  EXPECT_EQ(dlg.fSize, c.shown);
  EXPECT_EQ(dlg.VSPosition(), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CustomSizeOpening,
    ::testing::Values(OpeningCase{60, "%", "60%", 0}, OpeningCase{100, "%", "100%", 0},
                      OpeningCase{100, "px", "100px", 1}, OpeningCase{100, "pt", "100pt", 2},
                      OpeningCase{0, "%", "0%", 0}, OpeningCase{24, "px", "24px", 1},
                      OpeningCase{7, "pt", "7pt", 2}, OpeningCase{60, "PX", "60PX", -1}));

// The loaded dialog stands at 100 with Percent: each opener step composes
// even when the control it sets is already there.
TEST_F(CustomSizeTest, EachStepComposesEvenWhenItsControlStaysPut) {
  frmCustomSize dlg;
  dlg.FSNum = 100;
  dlg.SType = "px";
  dlg.SetVSPosition(100);
  EXPECT_EQ(dlg.fSize, "100px");
  EXPECT_EQ(dlg.tFontSize->text(), "100px");
  dlg.SelectUnit("%");
  EXPECT_EQ(dlg.SType, "%");
  EXPECT_EQ(dlg.tFontSize->text(), "100%");
}

TEST_F(CustomSizeTest, FiveDownThenPixelsGives55px) {
  frmCustomSize dlg;
  Prepare(dlg, 60, "%");
  QStringList seen;
  ASSERT_TRUE(RunModal(dlg, [&] {
    ClickDown(dlg, 5);
    seen << dlg.tFontSize->text();
    QTest::mouseClick(dlg.Opt[1], Qt::LeftButton);
    seen << dlg.tFontSize->text();
    ClickOk(dlg);
  }));
  EXPECT_EQ(seen, QStringList({"55%", "55px"}));
  EXPECT_FALSE(CustomSizeCancelled);
  EXPECT_EQ(dlg.FSNum, 55);
  EXPECT_EQ(dlg.SType, "px");
  EXPECT_EQ(dlg.fSize, "55px");
}

TEST_F(CustomSizeTest, UpperArrowRaisesAndStopsAt100) {
  frmCustomSize dlg;
  Prepare(dlg, 99, "pt");
  QStringList seen;
  ASSERT_TRUE(RunModal(dlg, [&] {
    ClickUp(dlg);
    seen << dlg.tFontSize->text();
    ClickUp(dlg);
    seen << dlg.tFontSize->text();
    ClickOk(dlg);
  }));
  EXPECT_EQ(seen, QStringList({"100pt", "100pt"}));
  EXPECT_EQ(dlg.FSNum, 100);
  EXPECT_EQ(dlg.fSize, "100pt");
}

TEST_F(CustomSizeTest, LowerArrowStopsAtZeroForEveryUnit) {
  frmCustomSize dlg;
  Prepare(dlg, 1, "%");
  QStringList seen;
  ASSERT_TRUE(RunModal(dlg, [&] {
    ClickDown(dlg);
    seen << dlg.tFontSize->text();
    ClickDown(dlg);
    seen << dlg.tFontSize->text();
    QTest::mouseClick(dlg.Opt[1], Qt::LeftButton);
    seen << dlg.tFontSize->text();
    QTest::mouseClick(dlg.Opt[2], Qt::LeftButton);
    seen << dlg.tFontSize->text();
    ClickOk(dlg);
  }));
  EXPECT_EQ(seen, QStringList({"0%", "0%", "0px", "0pt"}));
  EXPECT_EQ(dlg.FSNum, 0);
  EXPECT_EQ(dlg.SType, "pt");
  EXPECT_EQ(dlg.fSize, "0pt");
}

TEST_F(CustomSizeTest, SteppingActionsFollowTheArrows) {
  frmCustomSize dlg;
  Prepare(dlg, 50, "px");
  dlg.VS->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the upper arrow
  EXPECT_EQ(dlg.fSize, "51px");
  dlg.VS->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the lower arrow
  dlg.VS->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(dlg.fSize, "49px");
  EXPECT_EQ(dlg.tFontSize->text(), "49px");
  EXPECT_EQ(dlg.FSNum, 49);
}

TEST_F(CustomSizeTest, PointThenCancelLeavesCancelledOn) {
  frmCustomSize dlg;
  Prepare(dlg, 24, "px");
  QString seen;
  ASSERT_TRUE(RunModal(dlg, [&] {
    QTest::mouseClick(dlg.Opt[2], Qt::LeftButton);
    seen = dlg.tFontSize->text();
    ClickCancel(dlg);
  }));
  EXPECT_EQ(seen, "24pt");
  EXPECT_TRUE(CustomSizeCancelled);
  EXPECT_FALSE(dlg.isVisible());
}

TEST_F(CustomSizeTest, CloseBoxActsAsCancel) {
  frmCustomSize dlg;
  Prepare(dlg, 60, "%");
  ASSERT_TRUE(RunModal(dlg, [&] {
    ClickDown(dlg, 2);
    dlg.windowHandle()->close();
  }));
  EXPECT_TRUE(CustomSizeCancelled);
  EXPECT_FALSE(dlg.isVisible());
  // Still readable after closing, though the opener ignores them now.
  EXPECT_EQ(dlg.fSize, "58%");
}

TEST_F(CustomSizeTest, MembersOutliveTheClosedWindow) {
  short number = 0;
  QString unit, size;
  {
    frmCustomSize dlg;
    Prepare(dlg, 30, "%");
    ASSERT_TRUE(RunModal(dlg, [&] {
      ClickUp(dlg, 3);
      QTest::mouseClick(dlg.Opt[2], Qt::LeftButton);
      ClickOk(dlg);
    }));
    ASSERT_FALSE(dlg.isVisible());
    // Read after ShowModal returned, as the opener does.
    number = dlg.FSNum;
    unit = dlg.SType;
    size = dlg.fSize;
  }
  EXPECT_FALSE(CustomSizeCancelled);
  EXPECT_EQ(number, 33);
  EXPECT_EQ(unit, "pt");
  EXPECT_EQ(size, "33pt");
}

struct WideCase {
  short number;
  int option;
  const char* shown;
  const char* name;
};
void PrintTo(const WideCase& c, std::ostream* os) { *os << c.name; }

class CustomSizeWide : public CustomSizeTest, public ::testing::WithParamInterface<WideCase> {};

// A value too wide for the box scrolls and loses its first digit behind the
// frame. Each value shows the same with the cursor at its start or its end
// (so the box did not scroll), its ink clear of the frame, as wide as the
// text drawn with nothing to clip it, and black.
TEST_P(CustomSizeWide, SizeBoxShowsTheValueWhole) {
  const WideCase c = GetParam();
  frmCustomSize dlg;
  Prepare(dlg, c.number == 0 ? 1 : c.number - 1, "%");
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  c.number == 0 ? ClickDown(dlg) : ClickUp(dlg);
  QTest::mouseClick(dlg.Opt[c.option], Qt::LeftButton);
  QLineEdit* box = dlg.tFontSize;
  ASSERT_EQ(box->text(), c.shown);
  EXPECT_EQ(box->geometry(), QRect(163, 71, 41, 18));

  // The room the line edit lays its text in: its contents after the frame,
  // less the 2 pixels it keeps either side; the text and a pixel for the
  // cursor must fit.
  QStyleOptionFrame opt;
  opt.initFrom(box);
  opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
  const QRect contents = box->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &opt, box)
                             .marginsRemoved(box->textMargins());
  EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()) + 1, contents.width() - 2 * 2);

  // As the dialog shows it, with the scroll bar over its right column.
  const QImage shown = dlg.grab(box->geometry()).toImage();
  ASSERT_EQ(shown.size(), QSize(41, 18));
  box->setCursorPosition(box->text().size());
  const QImage atEnd = box->grab().toImage();
  box->setCursorPosition(0);
  EXPECT_TRUE(atEnd == box->grab().toImage()) << "the text scrolled";

  const QRect inside = shown.rect().adjusted(1, 1, -1, -1);
  const auto [first, last] = InkColumns(shown, inside);
  ASSERT_GE(first, 0) << "no text shown";
  EXPECT_GT(first, inside.left());
  EXPECT_LT(last, inside.right());
  EXPECT_GE(last - first + 1, InkWidth(c.shown, box->font()) - 1);
  int darkest = 255;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = first; x <= last; ++x) darkest = std::min(darkest, qGray(shown.pixel(x, y)));
  EXPECT_LT(darkest, 32);
  dlg.close();
}

INSTANTIATE_TEST_SUITE_P(Widest, CustomSizeWide,
                         ::testing::Values(WideCase{100, 0, "100%", "Percent100"},
                                           WideCase{100, 1, "100px", "Pixels100"},
                                           WideCase{100, 2, "100pt", "Point100"},
                                           WideCase{0, 0, "0%", "Percent0"}),
                         [](const ::testing::TestParamInfo<WideCase>& info) {
                           return std::string(info.param.name);
                         });
