// The page options of the main window, driven as a user drives them: entries
// chosen from the open lists, check boxes and swatches clicked, the custom
// font-size dialog answered while it is shown modally.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "MainWindowFixture.h"
#include "ScrollBarArrows.h"
#include "common/modMain.h"
#include "shell/frmCustomSize.h"
#include "shell/frmMain.h"
#include "shell/modMainApp.h"
#include "tests/support/FakeUi.h"

using platform::ColorValue;
using platform::RGB;

namespace {

// Expected colours, compared with the window's colour fields, the swatches' BackColor() and a
// pixel painted on each swatch's surface.
constexpr ColorValue kBlack = RGB(0, 0, 0);
constexpr ColorValue kWhite = RGB(255, 255, 255);
constexpr ColorValue kRed = RGB(255, 0, 0);
constexpr ColorValue kCancel = -2;  // what FakeUi takes for a cancelled colour dialog

// Entries of the font-size and mode lists.
constexpr int kMinus1 = 0, kMinus2 = 1, kCss60 = 2, kCss30 = 5, kCss10 = 7, kCustom = 8;
// Indexes in the mode list. The test of the mode list maps them to CharModeKey, where the
// gray-character entry is the one whose key is empty.
constexpr int kCustomText = 0, kGrayChars = 7;

// Opens the list and clicks the entry in its popup.
void Choose(DropDownList* list, int index) {
  // Opening the popup and clicking the entry's centre goes through the same path a user's pick
  // takes, unlike setCurrentIndex. The popup has to be visible first, or visualRect has no valid
  // place to click.
  list->showPopup();
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(view->isVisible());
  const QRect r = view->visualRect(list->model()->index(index, 0));
  ASSERT_FALSE(r.isEmpty());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(list->currentIndex(), index);
}

// Clicks the centre of the indicator rectangle the style reports, so the click lands on the box
// itself whatever the label's width. The label text goes into the option because the style may
// place the indicator by it.
void ClickBox(QCheckBox* box) {
  QStyleOptionButton opt;
  opt.initFrom(box);
  opt.text = box->text();
  const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
  QTest::mouseClick(box, Qt::LeftButton, {}, r.center());
}

// The lower arrow of the size's scroll bar, `times` times.
void ClickDown(frmCustomSize& dlg, int times) {
  // Each click on the lower arrow lowers the dialog's number by one: five clicks from 60 give 55.
  const QRect r = ArrowRect(dlg.VS, QStyle::SC_ScrollBarAddLine);
  ASSERT_FALSE(r.isEmpty());
  for (int i = 0; i < times; ++i) QTest::mouseClick(dlg.VS, Qt::LeftButton, {}, r.center());
}

void ClickOk(frmCustomSize& dlg) { QTest::mouseClick(dlg.Btn[0], Qt::LeftButton); }
void ClickCancel(frmCustomSize& dlg) { QTest::mouseClick(dlg.Btn[1], Qt::LeftButton); }
// Closes through the window handle, as a title-bar close box does, so neither OK nor Cancel is
// pressed.
void CloseBox(frmCustomSize& dlg) { dlg.windowHandle()->close(); }

// Returns the first visible dialog among the top-level widgets, or null. ChooseCustom uses it both
// to find the dialog and to check that it has gone.
frmCustomSize* ShownCustomSize() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* dlg = qobject_cast<frmCustomSize*>(top); dlg && dlg->isVisible()) return dlg;
  return nullptr;
}

// What the dialog showed when it came up.
struct Opening {
  QString size;
  // -1 means no option button was checked.
  int option = -1;
  int number = -1;
};

// Chooses the custom entry and runs `answer` on the dialog once it is shown.
// Fails (and closes the dialog) when no dialog came up or `answer` left it open.
Opening ChooseCustom(frmMain& w, const std::function<void(frmCustomSize&)>& answer) {
  // Both timers must run before Choose, because the dialog is modal and Choose returns only after
  // it closes. The timers fire inside the dialog's own event loop.
  Opening seen;
  bool answered = false, forced = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    frmCustomSize* dlg = ShownCustomSize();
    // The dialog can stay visible for a few ticks after `answer`, so the flag keeps its state from
    // being read and answered twice.
    if (!dlg || answered) return;
    answered = true;
    seen.size = dlg->tFontSize->text();
    seen.number = dlg->VSPosition();
    // The last checked button of the three wins; if none is checked, the option stays -1.
    for (int i = 0; i < 3; ++i)
      if (dlg->Opt[i]->isChecked()) seen.option = i;
    answer(*dlg);
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // After 5 s a dialog still shown is closed, so the test fails instead of hanging. `forced`
  // records that it happened.
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (frmCustomSize* dlg = ShownCustomSize()) {
      forced = true;
      dlg->close();
    }
  });
  poll.start();
  watchdog.start(5000);
  Choose(w.cFSize, kCustom);
  EXPECT_TRUE(answered) << "the custom font-size dialog did not come up";
  EXPECT_FALSE(forced) << "the custom font-size dialog stayed open";
  EXPECT_EQ(ShownCustomSize(), nullptr);
  return seen;
}

class PageOptions : public MainWindowTest {
 protected:
  // Checks the value the page will use, whether it is a CSS size, and the list's tooltip.
  void ExpectSize(const char* value, bool css, const QString& tip) {
    EXPECT_EQ(w->FontSizeValue, QString::fromLatin1(value));
    EXPECT_EQ(w->UseCssFontSize, css);
    EXPECT_EQ(w->cFSize->toolTip(), tip);
  }
  // A custom size is always a CSS size, and its value shows in the tooltip, as in "Font-Size:[CSS
  // - Custom...(24px)]".
  void ExpectCustomSize(const char* value) {
    ExpectSize(value, true,
               QStringLiteral("Font-Size:[CSS - Custom...(") + value + QStringLiteral(")]"));
    EXPECT_EQ(w->cFSize->currentText(), QStringLiteral("CSS - Custom..."));
  }
  // Checks the stored custom size, which outlives the choice of other entries and sets where the
  // dialog next opens.
  void ExpectStored(short number, const char* unit, const char* text) {
    EXPECT_EQ(CustomSizeNum, number);
    EXPECT_EQ(CustomSizeUnit, QString::fromLatin1(unit));
    EXPECT_EQ(CustomSizeText, QString::fromLatin1(text));
  }
};

}  // namespace

TEST_F(PageOptions, ModeListSwitchesTheGrayGroupAndTheCustomText) {
  QWidget* const group[] = {w->Frame[3],      w->LblGC,         w->LblGCC,
                            w->textMYGraySet, w->GrayCharColor, w->Chk[3]};
  const char* keys[] = {"user", "rl", "rll", "rlu", "rn", "bn", "hn", ""};
  // Gray is chosen between the other entries several times, so the group is both enabled and
  // disabled on each switch.
  for (int index : {kGrayChars, 3, kCustomText, kGrayChars, 6, 1, kGrayChars, 2, 4, 5}) {
    SCOPED_TRACE(index);
    Choose(w->cFMode, index);
    EXPECT_EQ(w->CharModeKey, QString::fromLatin1(keys[index]));
    EXPECT_EQ(w->CharModeKey.isEmpty(), index == kGrayChars);
    EXPECT_EQ(GrayCharMode, index == kGrayChars);
    for (QWidget* c : group) EXPECT_EQ(c->isEnabled(), index == kGrayChars);
    EXPECT_EQ(w->txtUserChar->isEnabled(), index == kCustomText);
    EXPECT_TRUE(w->pageBGColor->isEnabled());
    EXPECT_TRUE(w->LblFM->isEnabled());
  }
}

TEST_F(PageOptions, FixedSizesGiveTheirValueKindAndTooltip) {
  struct Case {
    int index;
    const char* value;
    bool css;
    const char* tip;
  };
  // The cases end on -1, so a switch from a CSS size back to a plain one is checked too.
  const Case cases[] = {
      {kMinus2, "-2", false, "Font-Size:[-2]"},
      {kCss60, "60%", true, "Font-Size:[CSS - 60%]"},
      {kCss30, "30%", true, "Font-Size:[CSS - 30%]"},
      {kCss10, "10%", true, "Font-Size:[CSS - 10%]"},
      {kMinus1, "-1", false, "Font-Size:[-1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const QString entry = w->cFSize->itemText(c.index);
    Choose(w->cFSize, c.index);
    ExpectSize(c.value, c.css, QString::fromLatin1(c.tip));
    EXPECT_EQ(w->cFSize->currentText(), entry);  // entries never change
  }
}

TEST_F(PageOptions, FirstCustomSizeCancelledGives60PercentEvenAfterMinus1) {
  Choose(w->cFSize, kMinus2);
  Choose(w->cFSize, kMinus1);
  // The dialog opens on 60% in option 0 even though -1 was the size in use, and a Cancel takes
  // that 60%.
  const Opening seen = ChooseCustom(*w, ClickCancel);
  EXPECT_EQ(seen.size, QStringLiteral("60%"));
  EXPECT_EQ(seen.option, 0);
  EXPECT_EQ(seen.number, 60);
  ExpectCustomSize("60%");
  ExpectStored(60, "%", "60%");
}

TEST_F(PageOptions, OkStoresTheSizeAndTheNextOpeningStartsThere) {
  // 60 down to 24, then Pixels.
  ChooseCustom(*w, [](frmCustomSize& dlg) {
    // 36 clicks from 60 give 24, and Opt[1] makes the unit px.
    ClickDown(dlg, 36);
    QTest::mouseClick(dlg.Opt[1], Qt::LeftButton);
    ClickOk(dlg);
  });
  ExpectCustomSize("24px");
  ExpectStored(24, "px", "24px");

  // Another entry takes its own value and leaves the custom size stored.
  Choose(w->cFSize, kMinus2);
  ExpectSize("-2", false, QStringLiteral("Font-Size:[-2]"));
  ExpectStored(24, "px", "24px");

  // A Cancel falls back to the size accepted with OK, whatever was shown.
  Opening seen = ChooseCustom(*w, [](frmCustomSize& dlg) {
    // Opt[2] and four clicks would show 20pt. The Cancel discards both, so the next opening below
    // starts on 24 in option 1.
    QTest::mouseClick(dlg.Opt[2], Qt::LeftButton);
    ClickDown(dlg, 4);
    ClickCancel(dlg);
  });
  EXPECT_EQ(seen.size, QStringLiteral("24px"));
  EXPECT_EQ(seen.option, 1);
  EXPECT_EQ(seen.number, 24);
  ExpectCustomSize("24px");
  ExpectStored(24, "px", "24px");

  // Choosing the entry already shown opens the dialog again.
  seen = ChooseCustom(*w, ClickCancel);
  EXPECT_EQ(seen.size, QStringLiteral("24px"));
  ExpectCustomSize("24px");
}

TEST_F(PageOptions, OkWithoutTouchingKeepsTheSizeItOpenedWith) {
  const Opening seen = ChooseCustom(*w, ClickOk);
  EXPECT_EQ(seen.size, QStringLiteral("60%"));
  ExpectCustomSize("60%");
  ExpectStored(60, "%", "60%");
}

TEST_F(PageOptions, FiveDownFrom60ThenPixelsGives55px) {
  QString shown;
  ChooseCustom(*w, [&](frmCustomSize& dlg) {
    // 60 - 5 = 55, shown as 55px once Opt[1] is chosen, before OK is pressed.
    ClickDown(dlg, 5);
    QTest::mouseClick(dlg.Opt[1], Qt::LeftButton);
    shown = dlg.tFontSize->text();
    ClickOk(dlg);
  });
  EXPECT_EQ(shown, QStringLiteral("55px"));
  ExpectCustomSize("55px");
  ExpectStored(55, "px", "55px");
}

TEST_F(PageOptions, CloseBoxActsAsCancel) {
  ChooseCustom(*w, [](frmCustomSize& dlg) {
    // 10 clicks from 60 give 50px. The second opening moves to 48 and Opt[2], shows 48pt, and is
    // then closed.
    ClickDown(dlg, 10);
    QTest::mouseClick(dlg.Opt[1], Qt::LeftButton);
    ClickOk(dlg);
  });
  ExpectCustomSize("50px");
  QString shown;
  ChooseCustom(*w, [&](frmCustomSize& dlg) {
    ClickDown(dlg, 2);
    QTest::mouseClick(dlg.Opt[2], Qt::LeftButton);
    shown = dlg.tFontSize->text();
    CloseBox(dlg);
  });
  EXPECT_EQ(shown, QStringLiteral("48pt"));
  ExpectCustomSize("50px");
  ExpectStored(50, "px", "50px");
}

TEST_F(PageOptions, DefaultColourBoxSetsWhitePageAndBlackCharsOnTickAndClear) {
  Choose(w->cFMode, kGrayChars);
  for (bool ticks : {true, false}) {
    SCOPED_TRACE(ticks);
    // Other colours first, through the swatches.
    ui.colors = {RGB(1, 2, 3), RGB(4, 5, 6)};
    QTest::mouseClick(w->pageBGColor, Qt::LeftButton);
    QTest::mouseClick(w->GrayCharColor, Qt::LeftButton);
    ASSERT_EQ(w->PageBackColor, RGB(1, 2, 3));
    ASSERT_EQ(w->CharColor, RGB(4, 5, 6));

    // A tick and a clear both reset the colours. The pixel checks show that the swatches were
    // repainted, not only given a new property value.
    ClickBox(w->Chk[3]);
    EXPECT_EQ(w->Chk[3]->isChecked(), ticks);
    EXPECT_EQ(w->PageBackColor, kWhite);
    EXPECT_EQ(w->CharColor, kBlack);
    EXPECT_EQ(w->pageBGColor->BackColor(), kWhite);
    EXPECT_EQ(w->GrayCharColor->BackColor(), kBlack);
    EXPECT_EQ(w->pageBGColor->surface().GetPixel(10, 5), kWhite);
    EXPECT_EQ(w->GrayCharColor->surface().GetPixel(10, 5), kBlack);
  }
}

TEST_F(PageOptions, OutputPathFillEndsAtTheLastDotOfTheWholePath) {
  struct Case {
    const char* input;
    const char* output;
  };
  // Everything after the last dot of the whole path becomes "html", even a dot in a folder name:
  // "/home/a.b/pic" gives "/home/a.html", and a path with no dot gives "html" alone.
  const Case cases[] = {
      {"C:\\a.b\\pic.jpg", "C:\\a.b\\pic.html"},
      {"/home/a.b/pic.jpg", "/home/a.b/pic.html"},
      {"/home/a.b/pic", "/home/a.html"},
      {"/home/u/pic", "html"},
      {"noextension", "html"},
      {"/tmp/x.tar.gz", "/tmp/x.tar.html"},
  };
  w->Chk[1]->setEnabled(true);  // the picture choice enables it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    w->txtInputFile->setText(QString::fromLatin1(c.input));
    // The output is reset before each tick, so the result shows what the fill wrote. Clearing the
    // box leaves the text as it is.
    w->txtOutputFile->setText(QStringLiteral("/out/kept.html"));
    ClickBox(w->Chk[1]);
    ASSERT_TRUE(w->Chk[1]->isChecked());
    EXPECT_EQ(w->txtOutputFile->text(), QString::fromLatin1(c.output));
    w->txtOutputFile->setText(QStringLiteral("/out/kept.html"));
    ClickBox(w->Chk[1]);
    ASSERT_FALSE(w->Chk[1]->isChecked());
    EXPECT_EQ(w->txtOutputFile->text(), QStringLiteral("/out/kept.html"));
  }
}

TEST_F(PageOptions, CaptionFillLocksTheCaptionAndClearingUnlocksIt) {
  w->Chk[2]->setEnabled(true);  // the picture choice enables it
  w->txtInputFile->setText(QStringLiteral("/p/a.b/pic.gif"));
  w->txtPageCaption->setText(QStringLiteral("mine"));
  const QString filled = QStringLiteral("Quorlan - Image from:[/p/a.b/pic.gif]");

  // Once filled, the caption is read-only and typing into it changes nothing.
  ClickBox(w->Chk[2]);
  EXPECT_TRUE(w->txtPageCaption->isReadOnly());
  EXPECT_EQ(w->txtPageCaption->text(), filled);
  QTest::keyClicks(w->txtPageCaption, QStringLiteral("x"));
  EXPECT_EQ(w->txtPageCaption->text(), filled);

  ClickBox(w->Chk[2]);
  EXPECT_FALSE(w->txtPageCaption->isReadOnly());
  EXPECT_EQ(w->txtPageCaption->text(), filled);
  w->txtPageCaption->setFocus();
  // Moves the cursor to the end, so the typed "x" is appended to the filled text.
  w->txtPageCaption->end(false);
  QTest::keyClicks(w->txtPageCaption, QStringLiteral("x"));
  EXPECT_EQ(w->txtPageCaption->text(), filled + QStringLiteral("x"));
}

TEST_F(PageOptions, BrowseIsEnabledExactlyWhileAutoBrowseIsOff) {
  // The first click clears the box, so auto-browse starts out ticked. Chk[4], below, starts clear.
  for (bool ticked : {false, true, false}) {
    ClickBox(w->Chk[0]);
    ASSERT_EQ(w->Chk[0]->isChecked(), ticked);
    EXPECT_EQ(w->AutoBrowse, ticked);
    EXPECT_EQ(w->Btn[4]->isEnabled(), !ticked);
  }
  for (bool ticked : {false, true}) {
    ClickBox(w->Chk[4]);
    ASSERT_EQ(w->Chk[4]->isChecked(), ticked);
    EXPECT_EQ(EnlargeWidth, ticked);
  }
}

TEST_F(PageOptions, CancelledColourDialogGivesTheColourLastChosenForEitherSwatch) {
  Choose(w->cFMode, kGrayChars);
  // The character swatch takes red. The page dialog is cancelled and then gives red as well: the
  // colour last chosen, whichever swatch it was chosen for.
  ui.colors = {kRed, kCancel};
  QTest::mouseClick(w->GrayCharColor, Qt::LeftButton);
  EXPECT_EQ(w->CharColor, kRed);
  EXPECT_EQ(w->GrayCharColor->BackColor(), kRed);
  EXPECT_EQ(w->PageBackColor, kBlack);

  QTest::mouseClick(w->pageBGColor, Qt::LeftButton);
  EXPECT_EQ(w->PageBackColor, kRed);
  EXPECT_EQ(w->pageBGColor->BackColor(), kRed);
  EXPECT_EQ(w->pageBGColor->surface().GetPixel(10, 5), kRed);
  // The dialog opens on its own colour, black before any choice.
  EXPECT_EQ(ui.colorPresets, (std::vector<ColorValue>{kBlack, kRed}));
}

TEST_F(PageOptions, CancelBeforeAnyChoiceGivesBlackOverTheDefaultWhite) {
  Choose(w->cFMode, kGrayChars);
  ClickBox(w->Chk[3]);
  ASSERT_EQ(w->PageBackColor, kWhite);
  // The white set by the default box does not count as a choice, so a Cancel gives the black that
  // was in place before any choice.
  ui.colors = {kCancel};
  QTest::mouseClick(w->pageBGColor, Qt::LeftButton);
  EXPECT_EQ(w->PageBackColor, kBlack);
  EXPECT_EQ(w->pageBGColor->BackColor(), kBlack);
}

TEST_F(PageOptions, CharColourSwatchTakesNoClickOutsideTheGrayMode) {
  ui.colors = {kRed, kRed};
  // No dialog comes up outside the gray mode, so no preset is recorded and no queued colour is
  // used.
  QTest::mouseClick(w->GrayCharColor, Qt::LeftButton);
  EXPECT_TRUE(ui.colorPresets.empty());
  EXPECT_EQ(w->CharColor, kBlack);
  EXPECT_EQ(w->GrayCharColor->BackColor(), kBlack);

  Choose(w->cFMode, kGrayChars);
  Choose(w->cFMode, kCustomText);
  QTest::mouseClick(w->GrayCharColor, Qt::LeftButton);
  EXPECT_TRUE(ui.colorPresets.empty());

  // The page swatch answers in every mode; only a left press is a click.
  QTest::mouseClick(w->pageBGColor, Qt::RightButton);
  EXPECT_TRUE(ui.colorPresets.empty());
  // The queue's first red is still unused, so the page takes it.
  QTest::mouseClick(w->pageBGColor, Qt::LeftButton);
  EXPECT_EQ(ui.colorPresets.size(), 1u);
  EXPECT_EQ(w->PageBackColor, kRed);
}
