// The main window: layout, the state after start-up, the flat look of its
// buttons, and the page-option handlers its set-up runs.
#include "shell/frmMain.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <set>

#include "common/modMain.h"
#include "converter/modImgCommon.h"
#include "shell/frmCustomSize.h"
#include "shell/modMainApp.h"
#include "tests/support/FakeUi.h"

using platform::ColorValue;
using platform::RGB;

namespace {

// The window's background gray. The tests expect it on the form, on the frames and check boxes,
// and on buttons at rest. They also expect it on the pixels just outside a button's frame ring.
constexpr ColorValue kBack = RGB(243, 243, 243);
// The frame colour a button shows when the pointer is not over it, or when it is disabled; the
// window's NormalBoxColor must equal it.
constexpr ColorValue kRestBox = RGB(118, 118, 118);
// The frame colour while the pointer is over an enabled button. kHotBack below is the button's
// background in that same state.
constexpr ColorValue kHotBox = RGB(49, 106, 197);
constexpr ColorValue kHotBack = RGB(192, 210, 238);

// Converts a palette colour to a ColorValue through RGB, dropping alpha, so it compares directly
// with the window's ColorValue fields.
ColorValue PaletteColor(const QWidget* w, QPalette::ColorRole role) {
  const QColor c = w->palette().color(role);
  return RGB(c.red(), c.green(), c.blue());
}

// The same conversion for one pixel of a grabbed screen image, so on-screen pixels compare with
// the kept surface's values.
ColorValue PixelOf(const QImage& img, int x, int y) {
  const QRgb p = img.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

// The colours of the one-pixel ring just outside a button, on the kept surface.
std::set<ColorValue> RingColors(frmMain& w, const QWidget* b) {
  // QRect's right() is left + width − 1, so Convert at 440, 196, 113 × 25 gives a ring of columns
  // 439..553 and rows 195..221. A set holding one colour means the whole ring is that colour.
  const QRect g = b->geometry();
  std::set<ColorValue> colors;
  // The row loops cover the corners and the column loops read them again; duplicates vanish in the
  // set.
  for (int x = g.left() - 1; x <= g.right() + 1; ++x) {
    colors.insert(w.Kept().GetPixel(x, g.top() - 1));
    colors.insert(w.Kept().GetPixel(x, g.bottom() + 1));
  }
  for (int y = g.top() - 1; y <= g.bottom() + 1; ++y) {
    colors.insert(w.Kept().GetPixel(g.left() - 1, y));
    colors.insert(w.Kept().GetPixel(g.right() + 1, y));
  }
  return colors;
}

// Cancels every custom font-size dialog as soon as it is shown, so that the
// entry "CSS - Custom..." gives the last size accepted with OK.
class CancelCustomSize : public QObject {
 protected:
  // The click is queued with a zero-delay timer so it runs after the show has finished, from the
  // dialog's own event loop if it is modal. The timer uses dlg as its context, so the call is
  // dropped if the dialog is destroyed first.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* dlg = qobject_cast<frmCustomSize*>(watched))
        QTimer::singleShot(0, dlg, [dlg] { dlg->Btn_Click(1); });
    // Returning false lets the Show event, and every other event in the application, go on
    // unchanged.
    return false;
  }
};

// Each test runs against the window that the program's own start-up creates, rather than one the
// test builds, so the start-up path is what is checked.
class MainWindow : public ::testing::Test {
 protected:
  // The filter is installed before Main() so that a custom-size dialog raised during start-up is
  // dismissed too. The hook counts end-program requests instead of letting them end the test
  // process.
  void SetUp() override {
    qApp->installEventFilter(&cancelCustomSize);
    SetEndProgramHook([this] { ++ends; });
    // Shared values the window's set-up must give.
    EnlargeWidth = false;
    // Each global is set to the opposite of what start-up must leave, so StateAfterStartUp can
    // tell that Main() assigned it.
    GrayCharMode = true;
    StopConvert = true;
    // Emptied so the later check that it equals DefaultGrayChars proves start-up filled it.
    GrayChars.clear();
    // A failed ASSERT here aborts the test before any body runs on a null window.
    Main();
    ASSERT_NE(MainForm(), nullptr);
    w = MainForm();
    // Waiting for exposure gives later mouse moves and grabs a window that has been shown and
    // painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  }
  void TearDown() override {
    // Undoes SetUp in reverse order. The filter object is a member of the fixture, so it is
    // removed from qApp before the fixture is destroyed.
    delete MainForm();
    UnloadImgEditForm();
    StopHandling = false;
    SetEndProgramHook(nullptr);
    qApp->removeEventFilter(&cancelCustomSize);
  }
  CancelCustomSize cancelCustomSize;
  FakeUi ui;
  frmMain* w = nullptr;
  // Incremented by the end-program hook; the Exit test expects exactly one call.
  int ends = 0;
};

}  // namespace

TEST_F(MainWindow, StateAfterStartUp) {
  // Enabled and disabled controls.
  for (QWidget* c : std::initializer_list<QWidget*>{
           w->Btn[1], w->Btn[2], w->cmdOpen, w->cmdSave, w->txtPageCaption, w->txtUserChar,
           w->pageBGColor, w->cFSize, w->cFMode, w->LblFM, w->Chk[0], w->Chk[4]})
    EXPECT_TRUE(c->isEnabled()) << c->metaObject()->className();
  // Convert, Stop, Browse and Image Editor start disabled, as does the whole gray-char group
  // (Frame[3] and its contents).
  for (QWidget* c : std::initializer_list<QWidget*>{
           w->Btn[0], w->Btn[3], w->Btn[5], w->Btn[4], w->Chk[1], w->Chk[2], w->Frame[3], w->LblGC,
           w->LblGCC, w->textMYGraySet, w->GrayCharColor, w->Chk[3]})
    EXPECT_FALSE(c->isEnabled()) << c->metaObject()->className();
  EXPECT_TRUE(w->Chk[0]->isChecked());
  EXPECT_TRUE(w->Chk[4]->isChecked());
  EXPECT_FALSE(w->Chk[1]->isChecked());
  EXPECT_FALSE(w->Chk[2]->isChecked());
  EXPECT_FALSE(w->Chk[3]->isChecked());

  // Texts and lists.
  EXPECT_TRUE(w->txtInputFile->text().isEmpty());
  EXPECT_TRUE(w->txtOutputFile->text().isEmpty());
  EXPECT_TRUE(w->txtPageCaption->text().isEmpty());
  EXPECT_TRUE(w->txtInputFile->isReadOnly());
  EXPECT_TRUE(w->txtOutputFile->isReadOnly());
  EXPECT_FALSE(w->txtPageCaption->isReadOnly());
  EXPECT_EQ(w->txtUserChar->toPlainText(), QStringLiteral("TARN"));
  QStringList sizes, modes;
  for (int i = 0; i < w->cFSize->count(); ++i) sizes << w->cFSize->itemText(i);
  for (int i = 0; i < w->cFMode->count(); ++i) modes << w->cFMode->itemText(i);
  EXPECT_EQ(sizes, QStringList({"-1", "-2", "CSS - 60%", "CSS - 50%", "CSS - 40%", "CSS - 30%",
                                "CSS - 20%", "CSS - 10%", "CSS - Custom..."}));
  EXPECT_EQ(modes, QStringList({"Custom Text", "Random Letters(All)", "Random Letters(Lowercase)",
                                "Random Letters(Uppercase)", "Random Numbers", "Binary Numbers",
                                "Hex Numbers", "QRL Gray Chars"}));
  // Index 0 is "-1", which agrees with FontSizeValue and the "Font-Size:[-1]" tooltip checked
  // below.
  EXPECT_EQ(w->cFSize->currentIndex(), 0);
  EXPECT_EQ(w->cFMode->currentIndex(), 0);
  EXPECT_FALSE(w->cFSize->isEditable());
  EXPECT_FALSE(w->cFMode->isEditable());
  EXPECT_EQ(w->cFSize->toolTip(), QStringLiteral("Font-Size:[-1]"));
  EXPECT_EQ(w->lblState->text(), QStringLiteral("State:Idle :)"));

  // Window-level state.
  EXPECT_EQ(w->PageBackColor, 0);
  EXPECT_EQ(w->CharColor, 0);
  EXPECT_EQ(w->FontSizeValue, QStringLiteral("-1"));
  EXPECT_FALSE(w->UseCssFontSize);
  EXPECT_EQ(w->CharModeKey, QStringLiteral("user"));
  EXPECT_TRUE(w->AutoBrowse);
  // These four are the opposites of what SetUp wrote, so each passing check shows that start-up
  // assigned the value.
  EXPECT_TRUE(EnlargeWidth);
  EXPECT_FALSE(GrayCharMode);
  EXPECT_FALSE(StopConvert);
  EXPECT_EQ(GrayChars, w->DefaultGrayChars);
  EXPECT_EQ(w->CurGrayChars, w->DefaultGrayChars);
  EXPECT_EQ(w->HotBoxColor, kHotBox);
  EXPECT_EQ(w->NormalBoxColor, kRestBox);
  EXPECT_EQ(w->HotBackColor, kHotBack);
  EXPECT_EQ(w->CurrentFileWidth, 0);
  EXPECT_EQ(w->CurrentFileHeight, 0);

  // The preview shows nothing: no picture, and out of the box's sight.
  EXPECT_TRUE(w->imgMYPre->Picture().isNull());
  // rect() and the child's geometry are both in the box's own coordinates. With left −16, top −100
  // and 49 × 41, as the layout test checks, the view ends above row 0 of the box.
  EXPECT_FALSE(w->picMYPreBox->rect().intersects(w->imgMYPre->geometry()));

  // Colours: the page stays black (Chk(3) did not run), the look's gray elsewhere.
  EXPECT_EQ(w->BackColor(), kBack);
  EXPECT_EQ(w->pageBGColor->BackColor(), 0);
  EXPECT_EQ(w->GrayCharColor->BackColor(), 0);
  // Reads the drawn surface as well as the property, so a colour that was set but never painted
  // would fail.
  EXPECT_EQ(w->pageBGColor->surface().GetPixel(5, 5), 0);
  EXPECT_EQ(w->picMYPreBox->BackColor(), RGB(255, 255, 255));
  EXPECT_EQ(w->pState->BackColor(), kBack);
  EXPECT_EQ(w->pState->surface().GetPixel(3, 3), kBack);
  for (QWidget* c : std::initializer_list<QWidget*>{w->Frame[0], w->Frame[1], w->Frame[2],
                                                    w->Frame[3], w->Chk[0], w->Chk[1], w->Chk[2],
                                                    w->Chk[3], w->Chk[4], w->cmdOpen, w->cmdSave}) {
    // Each control gets the gray in its palette and fills its own background, rather than showing
    // its parent's.
    EXPECT_EQ(PaletteColor(c, QPalette::Window), kBack);
    EXPECT_TRUE(c->autoFillBackground());
  }
  EXPECT_EQ(PaletteColor(w->cmdOpen, QPalette::Button), kBack);
  // Every button, disabled ones included, must show only the rest colour on its whole ring after
  // start-up.
  for (FlatButton* b : w->Btn) {
    EXPECT_EQ(b->BackColor(), kBack);
    EXPECT_EQ(b->ForeColor(), 0);
    EXPECT_EQ(RingColors(*w, b), std::set<ColorValue>{kRestBox}) << qPrintable(b->text());
  }
}

TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThem) {
  struct Place {
    QWidget* control;
    QWidget* container;
    QRect geometry;
  };
  // Each rectangle is x, y, width, height relative to the container in the same entry; the parent
  // check below confirms which container that is.
  const Place places[] = {
      {w->Logo, w, {8, 12, 108, 310}},
      {w->Frame[1], w, {120, 8, 313, 41}},
      {w->txtInputFile, w->Frame[1], {56, 16, 185, 19}},
      {w->cmdOpen, w->Frame[1], {240, 15, 65, 21}},
      {w->Frame[2], w, {120, 52, 313, 297}},
      {w->txtOutputFile, w->Frame[2], {104, 19, 137, 19}},
      {w->cmdSave, w->Frame[2], {240, 18, 65, 21}},
      {w->txtPageCaption, w->Frame[2], {104, 41, 201, 19}},
      {w->pageBGColor, w->Frame[2], {104, 62, 201, 17}},
      {w->cFSize, w->Frame[2], {104, 80, 201, 21}},
      {w->cFMode, w->Frame[2], {104, 104, 201, 21}},
      {w->txtUserChar, w->Frame[2], {104, 127, 201, 41}},
      {w->Frame[3], w->Frame[2], {8, 168, 297, 53}},
      {w->textMYGraySet, w->Frame[3], {64, 13, 225, 18}},
      {w->GrayCharColor, w->Frame[3], {64, 32, 65, 17}},
      {w->Frame[0], w, {440, 8, 113, 145}},
      {w->picMYPreBox, w->Frame[0], {8, 16, 97, 121}},
      {w->pState, w, {8, 328, 108, 20}},
      {w->picMYTemp, w, {272, 408, 150, 60}},
      {w->picMYGrayReSortTemp, w, {280, 420, 57, 49}},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.control->metaObject()->className());
    EXPECT_EQ(p.control->parentWidget(), p.container);
    EXPECT_EQ(p.control->geometry(), p.geometry);
  }
  EXPECT_EQ(w->Frame[0]->title(), QStringLiteral("Preview Image "));
  EXPECT_EQ(w->Frame[1]->title(), QStringLiteral("Input"));
  EXPECT_EQ(w->Frame[2]->title(), QStringLiteral("Output Formatting"));
  EXPECT_EQ(w->Frame[3]->title(), QStringLiteral("QRL Gray Char"));
  // The preview's inner box, and the image view's place inside it.
  EXPECT_EQ(w->picMYPreBox->InnerWidth(), 93);
  EXPECT_EQ(w->picMYPreBox->InnerHeight(), 117);
  EXPECT_EQ(w->imgMYPre->parentWidget(), w->picMYPreBox);
  // The view reports its place as floating-point values, hence the double comparisons.
  EXPECT_DOUBLE_EQ(w->imgMYPre->Left(), -16);
  EXPECT_DOUBLE_EQ(w->imgMYPre->Top(), -100);
  EXPECT_DOUBLE_EQ(w->imgMYPre->Width(), 49);
  EXPECT_DOUBLE_EQ(w->imgMYPre->Height(), 41);

  // Check boxes: captions, containers, places; wide enough for the caption.
  struct CheckPlace {
    int index;
    QWidget* container;
    QPoint at;
    const char* caption;
  };
  const CheckPlace checks[] = {
      {3, w->Frame[3], {144, 32}, "Default Background Color"},
      {4, w->Frame[2], {8, 224}, "Auto enlarge the width of the output QRL picture"},
      {1, w->Frame[2], {8, 241}, "Auto fill the output file path"},
      {2, w->Frame[2], {8, 258}, "Auto fill the page caption"},
      {0, w->Frame[2], {8, 275}, "Auto browse in the Browser"},
  };
  for (const CheckPlace& c : checks) {
    QCheckBox* box = w->Chk[c.index];
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(box->text(), QString::fromLatin1(c.caption));
    EXPECT_EQ(box->parentWidget(), c.container);
    EXPECT_EQ(box->pos(), c.at);
    EXPECT_EQ(box->height(), 17);
    // The size-hint check keeps the whole caption unclipped. The right-edge check keeps 2 px clear
    // of the frame: in Frame[2], 313 wide, the right edge must be 311 or less.
    EXPECT_LE(box->sizeHint().width(), box->width());
    EXPECT_LE(box->geometry().right(), c.container->width() - 2);
  }

  // Hidden pictures: the placeholder and the measuring surface.
  EXPECT_FALSE(w->picMYTemp->isVisibleTo(w));
  EXPECT_FALSE(w->picMYGrayReSortTemp->isVisibleTo(w));
  EXPECT_EQ(w->picMYTemp->surface().Width(), 150);
  EXPECT_EQ(w->picMYTemp->surface().Height(), 60);
  EXPECT_EQ(w->picMYGrayReSortTemp->InnerWidth(), 53);
  EXPECT_EQ(w->picMYGrayReSortTemp->InnerHeight(), 45);
  EXPECT_EQ(w->Logo->surface().Width(), 108);
  EXPECT_EQ(w->Logo->surface().Height(), 310);
  EXPECT_EQ(w->txtUserChar->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(MainWindow, LabelsShowTheirWholeCaptionsBesideTheirControls) {
  struct Caption {
    QLabel* label;
    const char* text;
    // A label's x + width must equal this value. For example, Label1 ends at 51 and the input box
    // starts at 56; Label2 ends at 98 and its controls start at 104.
    int rightEdge;  // -1: centred
  };
  const Caption captions[] = {
      {w->Label1, "File path:", 51},      {w->Label2, "Output file:", 98},
      {w->Label3, "Page caption:", 98},   {w->Label6, "Background color:", 98},
      {w->Label5, "Font size:", 98},      {w->LblFM, "Char mode:", 98},
      {w->Label4, "Custom text:", 98},    {w->LblGC, "Gray char:", 59},
      {w->LblGCC, "Char color:", 59},     {w->Label8, "VERSION 1.0 En", -1},
      {w->lblState, "State:Idle :)", -1},
  };
  for (const Caption& c : captions) {
    SCOPED_TRACE(c.text);
    QLabel* l = c.label;
    EXPECT_EQ(l->text(), QString::fromLatin1(c.text));
    EXPECT_FALSE(l->autoFillBackground());
    EXPECT_LE(l->sizeHint().width(), l->width());
    EXPECT_GE(l->x(), 2);
    // At most parent width − 3 keeps the caption off the frame's edge, and x ≥ 2 does the same on
    // the left.
    EXPECT_LE(l->geometry().right(), l->parentWidget()->width() - 3);
    if (c.rightEdge >= 0) {
      EXPECT_EQ(l->x() + l->width(), c.rightEdge);
    }
    // No control of the same container covers any part of the caption.
    for (QObject* o : l->parentWidget()->children()) {
      auto* other = qobject_cast<QWidget*>(o);
      // Non-widgets, the label itself, other labels and hidden widgets are skipped. Only visible
      // non-label controls must stay clear of the caption.
      if (!other || other == l || qobject_cast<QLabel*>(other) || other->isHidden()) continue;
      EXPECT_FALSE(l->geometry().intersects(other->geometry()))
          << "covered by " << other->metaObject()->className();
    }
  }
  // The version line is white on the logo's dark band.
  EXPECT_EQ(PaletteColor(w->Label8, QPalette::WindowText), RGB(255, 255, 255));
  EXPECT_EQ(w->Label8->parentWidget(), w->Logo);
  // Sums GetGray over 83 columns (11..93) by 13 rows (112..124). An average below 80 means the
  // white version text sits on a dark part of the logo.
  int light = 0;
  for (int y = 112; y < 125; ++y)
    for (int x = 11; x < 94; ++x) light += GetGray(w->Logo->surface().GetPixel(x, y));
  EXPECT_LT(light / (13 * 83), 80);
  // The state label stays centred on the strip.
  EXPECT_EQ(w->lblState->parentWidget(), w->pState);
  // QRect's centre is (left + right) / 2. For pState 108 wide, the expected centre is 108 / 2 − 1
  // = 53, as a label spanning 0..107 would give.
  EXPECT_EQ(w->lblState->geometry().center().x(), w->pState->width() / 2 - 1);
}

TEST_F(MainWindow, ButtonsCarryTheirCaptionsIconsAndPlaces) {
  struct Button {
    int index;
    QString caption;
    int top;
  };
  // The table is ordered by position down the column, not by index. Tops step by 32 px, except
  // Exit, which is 30 px below About.
  const Button buttons[] = {
      {5, QStringLiteral("Image Editor"), 164},
      {0, QStringLiteral("Convert") + QString(11, ' ') + QStringLiteral("|=>"), 196},
      {3, QStringLiteral("Stop") + QString(15, ' ') + QStringLiteral("<|:>"), 228},
      {4, QStringLiteral("Browse QRL  <P>"), 260},
      {1, QStringLiteral("About [QRL]") + QString(5, ' ') + QStringLiteral(":-)"), 292},
      {2, QStringLiteral("Exit"), 322},
  };
  // Guards the indexes 0..5 used in the table below.
  ASSERT_EQ(w->Btn.size(), 6);
  for (const Button& b : buttons) {
    FlatButton* btn = w->Btn[b.index];
    SCOPED_TRACE(b.index);
    EXPECT_EQ(btn->text(), b.caption);
    EXPECT_EQ(btn->geometry(), QRect(440, b.top, 113, 25));
    EXPECT_EQ(btn->parentWidget(), w);
    EXPECT_EQ(btn->icon().availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_EQ(btn->iconSize(), QSize(16, 16));
    // Icon, blanks and all of the caption fit inside the button.
    EXPECT_LE(btn->IconRoom() + QFontMetrics(btn->CaptionFont()).horizontalAdvance(btn->text()),
              btn->width() - 2);
  }
}

// A button at 440, 196, 113 x 25 (Convert) has its frame in columns 439 and
// 553 from row 195 to 221, and in rows 195 and 221 between them.
TEST_F(MainWindow, ButtonFrameAtRestAndUnderThePointer) {
  FlatButton* convert = w->Btn[0];
  ASSERT_EQ(convert->geometry(), QRect(440, 196, 113, 25));
  // Checks the full ring and then one pixel beyond it on each side, so a frame drawn a pixel off
  // would fail.
  const auto frameIs = [&](ColorValue c) {
    for (int y = 195; y <= 221; ++y) {
      if (w->Kept().GetPixel(439, y) != c || w->Kept().GetPixel(553, y) != c) return false;
    }
    for (int x = 439; x <= 553; ++x) {
      if (w->Kept().GetPixel(x, 195) != c || w->Kept().GetPixel(x, 221) != c) return false;
    }
    // Just inside and just outside the ring stays the window's background.
    return w->Kept().GetPixel(438, 200) == kBack && w->Kept().GetPixel(554, 200) == kBack &&
           w->Kept().GetPixel(500, 194) == kBack && w->Kept().GetPixel(500, 222) == kBack;
  };
  EXPECT_TRUE(frameIs(kRestBox));

  // The signals are emitted directly, with no real pointer, so only the button's hot and rest
  // drawing is tested here.
  emit convert->mouseMoved();
  EXPECT_TRUE(frameIs(kHotBox));
  EXPECT_EQ(convert->BackColor(), kHotBack);
  EXPECT_EQ(convert->ForeColor(), 0);
  emit convert->mouseMoved();  // drawing the same look twice changes nothing
  EXPECT_TRUE(frameIs(kHotBox));

  // Leaving restores both the ring and the background, with no hot pixel left anywhere on the
  // ring.
  emit convert->mouseLeft();
  EXPECT_TRUE(frameIs(kRestBox));
  EXPECT_EQ(RingColors(*w, convert), std::set<ColorValue>{kRestBox});
  EXPECT_EQ(convert->BackColor(), kBack);
}

TEST_F(MainWindow, PointerOverAButtonShowsTheHotLookOnScreen) {
  FlatButton* about = w->Btn[1];
  // A real pointer move, so the hot look must come from the button's own event handling. Column
  // 439 at row 300 lies on About's left ring (rows 291..317), and (442, 293) is inside it.
  QTest::mouseMove(about, QPoint(50, 12));
  QCoreApplication::processEvents();
  EXPECT_EQ(RingColors(*w, about), std::set<ColorValue>{kHotBox});
  QImage shot = w->grab().toImage();
  EXPECT_EQ(PixelOf(shot, 439, 300), kHotBox);
  EXPECT_EQ(PixelOf(shot, 442, 293), kHotBack);

  // (300, 5) is over the window but outside every button, so About receives a leave.
  QTest::mouseMove(w, QPoint(300, 5));
  QCoreApplication::processEvents();
  EXPECT_EQ(RingColors(*w, about), std::set<ColorValue>{kRestBox});
  shot = w->grab().toImage();
  EXPECT_EQ(PixelOf(shot, 439, 300), kRestBox);
  EXPECT_EQ(PixelOf(shot, 442, 293), kBack);
}

TEST_F(MainWindow, DisabledButtonGetsNoHotLook) {
  FlatButton* convert = w->Btn[0];
  // Relies on start-up leaving Convert disabled, as StateAfterStartUp checks.
  ASSERT_FALSE(convert->isEnabled());
  QTest::mouseMove(convert, QPoint(50, 12));
  QCoreApplication::processEvents();
  EXPECT_EQ(RingColors(*w, convert), std::set<ColorValue>{kRestBox});
  EXPECT_EQ(convert->BackColor(), kBack);
}

TEST_F(MainWindow, ExitShowsTheButtonAtRestAndEndsTheProgram) {
  FlatButton* exitButton = w->Btn[2];
  // The pointer is moved over the button first, so the click starts from the hot look and the test
  // can see it return to rest.
  QTest::mouseMove(exitButton, QPoint(50, 12));
  QCoreApplication::processEvents();
  ASSERT_EQ(RingColors(*w, exitButton), std::set<ColorValue>{kHotBox});
  QTest::mouseClick(exitButton, Qt::LeftButton, {}, QPoint(50, 12));
  // The hook counts the end request; it must run exactly once, and the image editor form must not
  // be left loaded.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(RingColors(*w, exitButton), std::set<ColorValue>{kRestBox});
  EXPECT_EQ(exitButton->BackColor(), kBack);
  EXPECT_FALSE(ImgEditFormLoaded());
}

TEST_F(MainWindow, ChoosingTheShownEntryAgainIsAClickButSettingItIsNot) {
  // Index 8 is "CSS - Custom...", so any custom-size dialog it brings up is dismissed by the
  // fixture's filter. Setting the same index a second time is no change, so no Click follows.
  QSignalSpy clicks(w->cFSize, &DropDownList::Click);
  w->cFSize->setCurrentIndex(8);
  EXPECT_EQ(clicks.count(), 1);
  w->cFSize->setCurrentIndex(8);
  EXPECT_EQ(clicks.count(), 1);
  // The user opens the list and picks the entry already shown.
  w->cFSize->showPopup();
  w->cFSize->hidePopup();
  // activated fires even when the entry picked is the one already shown, and the window counts it
  // as a click.
  emit w->cFSize->activated(8);
  EXPECT_EQ(clicks.count(), 2);
  // A change the user makes is one click, not two.
  w->cFSize->showPopup();
  w->cFSize->hidePopup();
  // A user's pick both changes the index and fires activated. Together they must produce one
  // Click, not two.
  w->cFSize->setCurrentIndex(3);
  emit w->cFSize->activated(3);
  EXPECT_EQ(clicks.count(), 3);
}
