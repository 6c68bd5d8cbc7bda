/*
 * Tests for the image editor window, driven through Qt Test: its layout at load, the Effect menu,
 * the button frames, Shrink and Grow, handing results to an owner on OK, Cancel and Reload, scroll
 * bars, menu effects checked against the engine functions run directly, stopping through the close
 * box, and error handling. FakeOwner records what OK hands back and can throw instead.
 * ProbedEditor counts Yield and InitForm calls and can inject a failure into initEdit. QuietHost
 * lets HandlePic and HandleSpecialPic run outside the window. Modal tests go through OpenAndRun,
 * which queues the test's steps before OpenOn blocks and uses a watchdog so a fault cannot hang
 * the run.
 */
#include "editor/frmImgEdit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../support/FakeUi.h"
#include "common/WindowFont.h"
#include "common/modMain.h"
#include "editor/modImgEdit.h"
#include "platform/core/Errors.h"
#include "platform/core/RandomSource.h"

using platform::ColorValue;
using platform::RGB;
using platform::Surface;

namespace {

// The canvas background, and the colour every ePic pixel must hold between operations.
constexpr ColorValue kWhite = RGB(255, 255, 255);
// The window's grey; the progress strip and button faces at rest use it too.
constexpr ColorValue kBack = RGB(243, 243, 243);
// The grey of the one-pixel frame drawn around each visible button at rest.
constexpr ColorValue kRestFrame = RGB(118, 118, 118);
// What lblState shows when no effect is running; tests compare against it after each effect.
const QString kIdle = QStringLiteral("State:Idle :)");
// The inside of the clipping frame.
constexpr int kInnerW = 454;
// thContainer is 458 x 242 with a 2-pixel border, so the inside is 458 - 2*2 = 454 wide and 242 -
// 2*2 = 238 high; a scroll bar turns on only when the canvas is larger than this in its direction.
constexpr int kInnerH = 238;

// Every pixel a different colour, so that a pixel from the wrong place shows.
QImage Noise(int w, int h, unsigned seed = 7) {
  // Fixed seed, so the same size and seed always give the same picture; tests rebuild expected
  // results from it, and seed 9 gives a second, different picture.
  std::mt19937 gen(seed);
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    // Only the low 24 bits are random; alpha is forced opaque so comparisons with RGB32 canvases
    // are exact.
    for (int x = 0; x < w; ++x) row[x] = 0xff000000u | (gen() & 0xffffffu);
  }
  return img;
}

// Every pixel's colour made from its place, so the shown edge tells which
// row and column it is.
QImage Numbered(int w, int h) {
  // Pixel (0,0) is black and pixel (1,0) gets 0x3779B1, the multiplier's low 24 bits, so
  // neighbouring pixels differ widely and a shown edge pixel identifies its place.
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x)
      row[x] = 0xff000000u |
               ((static_cast<QRgb>(x) * 2654435761u ^ static_cast<QRgb>(y) * 40503u) & 0xffffffu);
  }
  return img;
}

// The main window as the editor reaches it: its preview takes what OK accepts.
class FakeOwner : public EditorOwner {
 public:
  // One hand-off from OK: the picture and the size passed alongside it.
  struct Accepted {
    QImage picture;
    int width, height;
  };
  // What PreviewPicture returns; tests also pass it to OpenOn, so updating it on accept makes the
  // next opening start from the last accepted picture.
  QImage preview;
  std::vector<Accepted> accepted;
  // When set, AcceptEditedPicture throws an overflow Fault instead of recording, to drive the
  // editor's error path after OK.
  bool failOnAccept = false;

  QImage PreviewPicture() const override { return preview; }
  // Records and then replaces preview; Reload test relies on preview becoming the accepted
  // picture.
  void AcceptEditedPicture(const QImage& picture, int width, int height) override {
    if (failOnAccept) throw platform::Fault(platform::Fault::kOverflow, "overflow");
    accepted.push_back({picture, width, height});
    preview = picture;
  }
};

// The editor with a look into its yields and a count of its set-ups.
class ProbedEditor : public frmImgEdit {
 public:
  // Counts every Yield the effect engines make through the editor.
  int yields = 0;
  // Counts InitForm calls; one per opening means only the opening's InitFirst ran, two means the
  // Load handler ran again before it.
  int initForms = 0;
  // Runs before the base Yield, so it sees the window mid-effect (buttons, label) and can queue a
  // close that the effect then meets.
  std::function<void(ProbedEditor&)> onYield;
  // Thrown from before the base initEdit, so the steps of InitFirst that come after initEdit are
  // skipped.
  std::function<void()> failInitEdit;

  void Yield() override {
    ++yields;
    if (onYield) onYield(*this);
    frmImgEdit::Yield();
  }
  void InitForm() override {
    ++initForms;
    frmImgEdit::InitForm();
  }
  void initEdit() override {
    if (failInitEdit) failInitEdit();
    frmImgEdit::initEdit();
  }
};

// The engines' host for running an engine directly, as the editor would.
class QuietHost : public ProgressHost {
 public:
  // Same 293 x 20 size as the editor's strip (pState 297 x 24 less its 2-pixel border each side),
  // filled with the window grey.
  Surface strip{293, 20, kBack};
  Surface& Strip() override { return strip; }
  void SetLabel(const QString&) override {}
  ColorValue BackColor() override { return kBack; }
  // Does nothing, so an engine run here goes through every row unless StopHandling is set
  // beforehand.
  void Yield() override {}
};

// Opens the editor the way the main window does and runs `act` once it is
// shown. Returns false when the watchdog had to close it (a fault fails the
// test instead of hanging it).
bool OpenAndRun(frmImgEdit& ed, const QImage& picture, const std::function<void()>& act,
                const std::function<void()>& beforeShow = {}) {
  // Set only by the watchdog; the return value is its negation.
  bool forced = false;
  // Queued before OpenOn blocks, so `act` runs from the event loop OpenOn enters once the editor
  // is shown.
  QTimer::singleShot(0, &ed, act);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    forced = true;
    // The Effects handler can be sitting inside a pop-up's own loop; closing that pop-up first
    // lets the close of the editor return control.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ed.close();
  });
  // Twenty seconds, longer than the dialog test's watchdog, since some tests run effects over tall
  // pictures.
  watchdog.start(20000);
  // beforeShow is passed through; a test shows it runs after InitFirst and before the window
  // becomes visible.
  ed.OpenOn(picture, beforeShow);
  return !forced;
}

// Btn indices, from the layout test: 0 Effects, 1 OK, 2 Cancel, 3 Shrink, 4 Flip H, 5 Flip V, 6
// Grow, 7 Reload, 8 Resize.
void Click(frmImgEdit& ed, int index) { QTest::mouseClick(ed.Btn[index], Qt::LeftButton); }

// Chooses `item` in the pop-up menu once it is open (the Effects handler waits
// in the pop-up meanwhile).
void ChooseWhenOpen(QMenu* menu, QAction* item) {
  // Queued on the menu so it fires inside the pop-up's event loop after it opens; the ASSERT only
  // returns from this lambda.
  QTimer::singleShot(0, menu, [menu, item] {
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  });
}

// One flag per button in Btn order, to compare with the two nine-entry constants below.
std::vector<bool> EnabledStates(const frmImgEdit& ed) {
  std::vector<bool> states;
  for (FlatButton* b : ed.Btn) states.push_back(b->isEnabled());
  return states;
}
const std::vector<bool> kAllEnabled(9, true);
const std::vector<bool> kAllDisabled(9, false);

::testing::AssertionResult WhiteOfSize(const Surface& s, int w, int h) {
  // Size is checked first so the pixel loop never reads outside the surface; the first non-white
  // pixel is reported.
  if (s.Width() != w || s.Height() != h)
    return ::testing::AssertionFailure()
           << "size " << s.Width() << "x" << s.Height() << " instead of " << w << "x" << h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (s.GetPixel(x, y) != kWhite)
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " not white";
  return ::testing::AssertionSuccess();
}

// After every operation: ePic white and as large as the canvas.
::testing::AssertionResult WorkPicturesAtRest(const frmImgEdit& ed) {
  // ePic must match the canvas size and be all white after every operation.
  return WhiteOfSize(ed.ePic, ed.thTable->width(), ed.thTable->height());
}

// A copy of what the canvas surface holds.
QImage Canvas(const frmImgEdit& ed) { return ed.thTable->surface().Image(); }

class ImgEditTest : public ::testing::Test {
 protected:
  // Set before each test so a test can see Load or InitFirst clear it.
  void SetUp() override { StopHandling = true; }
  FakeUi fakeUi;
  FakeOwner owner;
};

}  // namespace

// Constructing the editor runs its Load handler but does not show it.
TEST_F(ImgEditTest, LoadsHiddenWithItsLayout) {
  frmImgEdit ed;
  EXPECT_TRUE(ed.IsLoaded());
  EXPECT_FALSE(ed.isVisible());
  EXPECT_FALSE(StopHandling);  // the Load handler ran InitFirst
  EXPECT_TRUE(fakeUi.messages.empty());

  EXPECT_EQ(ed.windowTitle(), "QRL Image Editor");
  EXPECT_EQ(ed.size(), QSize(489, 353));
  // Equal minimum and maximum sizes make the window fixed-size.
  EXPECT_EQ(ed.minimumSize(), ed.maximumSize());
  EXPECT_FALSE(ed.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(ed.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(ed.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  ASSERT_FALSE(ed.windowIcon().isNull());
  EXPECT_TRUE(ed.windowIcon().availableSizes().contains(QSize(32, 32)));
  EXPECT_EQ(ed.BackColor(), kBack);

  EXPECT_EQ(ed.thContainer->geometry(), QRect(8, 8, 458, 242));
  EXPECT_EQ(ed.thContainer->BorderWidth(), 2);
  EXPECT_EQ(ed.thContainer->BackColor(), kWhite);
  EXPECT_EQ(ed.thContainerClient->geometry(), QRect(2, 2, kInnerW, kInnerH));
  EXPECT_EQ(ed.thTable->parentWidget(), ed.thContainerClient);
  // The empty canvas keeps its laid-out size and sits at the top-left corner.
  EXPECT_EQ(ed.thTable->geometry(), QRect(0, 0, 112, 152));
  EXPECT_EQ(ed.thVS->geometry(), QRect(464, 8, 17, 241));
  EXPECT_EQ(ed.thHS->geometry(), QRect(8, 248, 457, 17));
  for (QScrollBar* bar : {ed.thVS, ed.thHS}) {
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->singleStep(), 3);
    EXPECT_EQ(bar->pageStep(), 15);
    EXPECT_FALSE(bar->isEnabled());
  }
  EXPECT_EQ(ed.Line2->geometry(), QRect(8, 312, 472, 1));
  EXPECT_EQ(ed.pState->geometry(), QRect(8, 321, 297, 24));
  EXPECT_EQ(ed.pState->BorderWidth(), 2);
  EXPECT_EQ(ed.pState->BackColor(), kBack);
  EXPECT_EQ(&ed.Strip(), &ed.pState->surface());
  EXPECT_EQ(ed.Strip().Width(), 293);
  EXPECT_EQ(ed.Strip().Height(), 20);
  EXPECT_EQ(ed.lblState->parentWidget(), ed.pState);
  EXPECT_EQ(ed.lblState->text(), kIdle);
  // 2 pixels of pState border plus the label's own offset of 121 across and 4 down.
  EXPECT_EQ(ed.lblState->pos(), QPoint(2 + 121, 2 + 4));
  EXPECT_TRUE(ed.lblState->alignment().testFlag(Qt::AlignHCenter));

  struct Button {
    int index;
    const char* caption;
    QRect geometry;
  };
  // Index into Btn, caption (leading spaces leave room for the icon) and geometry for each button.
  const Button buttons[] = {
      {4, "Flip H", {8, 280, 57, 25}},      {5, "Flip V", {80, 280, 57, 25}},
      {3, "Shrink", {152, 280, 57, 25}},    {6, "Grow", {224, 280, 57, 25}},
      {0, "Effects", {296, 280, 65, 25}},   {7, "Reload", {408, 280, 65, 25}},
      {8, "Resize", {288, 208, 65, 25}},    {1, "     OK", {312, 320, 81, 25}},
      {2, "   Cancel", {400, 320, 81, 25}},
  };
  // Nine buttons, which the nine-entry enabled-state constants depend on.
  ASSERT_EQ(ed.Btn.size(), 9);
  const QFontMetrics fm(WindowFont());
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.caption);
    FlatButton* btn = ed.Btn[b.index];
    EXPECT_EQ(btn->text(), b.caption);
    EXPECT_EQ(btn->geometry(), b.geometry);
    EXPECT_TRUE(btn->isEnabled());
    EXPECT_FALSE(btn->icon().isNull());
    // Icon, gap and caption fit inside the button.
    EXPECT_LE(16 + 3 + fm.horizontalAdvance(btn->text()), btn->width() - 2);
  }
  // Resize is built but hidden; all other buttons are shown.
  EXPECT_TRUE(ed.Btn[8]->isHidden());
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(ed.Btn[i]->isHidden()) << i;

  // The longest progress label stays inside the strip.
  ed.SetLabel(QStringLiteral("Handling the image:100%"));
  // Right and bottom edges stay 3 pixels inside pState: its 2-pixel border plus one.
  EXPECT_LE(ed.lblState->geometry().right(), ed.pState->width() - 3);
  EXPECT_LE(ed.lblState->geometry().bottom(), ed.pState->height() - 3);
}

TEST_F(ImgEditTest, EffectMenuItemsInOrder) {
  frmImgEdit ed;
  EXPECT_EQ(ed.MenuEffect->title(), "Effect");
  QStringList top;
  for (QAction* a : ed.MenuEffect->actions())
    top << (a->isSeparator() ? QStringLiteral("-") : a->text());
  // "-" stands for a separator; items inside submenus are checked separately below.
  EXPECT_EQ(top, QStringList({"RGB Red", "RGB Green", "RGB Blue", "-", "Grayscale", "Inverse Color",
                              "Light and Shade", "-", "Soften", "Sharpen", "Rilievo", "Canvas",
                              "Woodcut", "Mosaic", "-", "Quality"}));
  // The three separators sit at indices 3, 7 and 14.
  EXPECT_EQ(ed.MenuEffect->actions().at(3), ed.mline);
  EXPECT_EQ(ed.MenuEffect->actions().at(7), ed.mline1);
  EXPECT_EQ(ed.MenuEffect->actions().at(14), ed.mline2);
  // The Light and Shade submenu is the seventh entry and the Quality submenu the last.
  EXPECT_EQ(ed.eMA->menuAction(), ed.MenuEffect->actions().at(6));
  EXPECT_EQ(ed.eFBL->menuAction(), ed.MenuEffect->actions().at(15));
  EXPECT_EQ(ed.eMA->actions(), QList<QAction*>({ed.eML, ed.eBA}));
  EXPECT_EQ(ed.eML->text(), "Light");
  EXPECT_EQ(ed.eBA->text(), "Shade");
  EXPECT_EQ(ed.eFBL->actions(), QList<QAction*>({ed.eFBL50, ed.eFBL33, ed.eFBL20}));
  EXPECT_EQ(ed.eFBL50->text(), "Become 1/2");
  EXPECT_EQ(ed.eFBL33->text(), "Become 1/3");
  EXPECT_EQ(ed.eFBL20->text(), "Become 1/5");
  // Every item in all three menus is enabled, plain and without a shortcut.
  for (QMenu* m : {ed.MenuEffect, ed.eMA, ed.eFBL})
    for (QAction* a : m->actions()) {
      EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
      EXPECT_FALSE(a->isCheckable()) << a->text().toStdString();
      EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
}

TEST_F(ImgEditTest, ButtonFramesAtRestOnKeptSurface) {
  frmImgEdit ed;
  ed.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed));
  const QImage shown = ed.grab().toImage();
  // Only buttons 0 to 7; the hidden Resize button gets no frame.
  for (int i = 0; i <= 7; ++i) {
    SCOPED_TRACE(i);
    FlatButton* b = ed.Btn[i];
    const QRect g = b->geometry();
    // The frame lies one pixel outside each button: l and t are left and top minus one, r and bt
    // are right and bottom plus one.
    const int l = g.left() - 1, t = g.top() - 1, r = g.left() + g.width(),
              bt = g.top() + g.height();
    for (int x = l; x <= r; ++x)
      for (int y : {t, bt}) {
        // Checked both on the kept surface and on a grab of the shown window, so the frame is
        // drawn where it appears.
        EXPECT_EQ(ed.Kept().GetPixel(x, y), kRestFrame) << x << "," << y;
        EXPECT_EQ(shown.pixel(x, y), qRgb(118, 118, 118)) << x << "," << y;
      }
    for (int y = t; y <= bt; ++y)
      for (int x : {l, r}) {
        EXPECT_EQ(ed.Kept().GetPixel(x, y), kRestFrame) << x << "," << y;
        EXPECT_EQ(shown.pixel(x, y), qRgb(118, 118, 118)) << x << "," << y;
      }
    EXPECT_EQ(ed.Kept().GetPixel(l + 1, t + 1), kBack);
    EXPECT_EQ(ed.Kept().GetPixel(l - 1, t - 1), kBack);
    EXPECT_EQ(b->BackColor(), kBack);
    EXPECT_EQ(b->ForeColor(), RGB(0, 0, 0));
  }
  // The hidden Resize button gets no frame.
  EXPECT_NE(ed.Kept().GetPixel(287, 207), kRestFrame);
  // The etched separator under the buttons.
  EXPECT_EQ(shown.pixel(100, 311), qRgb(128, 128, 128));
  EXPECT_EQ(shown.pixel(100, 312), qRgb(255, 255, 255));
  ed.close();
}

namespace {

// One Shrink or Grow run: source size, which button, and the size expected after it.
struct ResizeCase {
  int w, h;
  bool grow;
  int wantW, wantH;  // 0: refused
  // Row by row; empty: a noise picture, and the result the stretch gives.
  std::vector<QRgb> pixels = {}, want = {};
};
void PrintTo(const ResizeCase& c, std::ostream* os) {
  *os << (c.grow ? "grow " : "shrink ") << c.w << "x" << c.h << " to " << c.wantW << "x" << c.wantH
      << (c.pixels.empty() ? "" : " (pixels given)");
}

// Row-major: entry i fills column i % w of row i / w.
QImage FromPixels(int w, int h, const std::vector<QRgb>& pixels) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int i = 0; i < w * h; ++i) img.setPixel(i % w, i / w, pixels[i]);
  return img;
}

// Each pixel of this 5 x 2 picture clears a bit of its own, so the halves
// show which pixels were ANDed: columns 0..2 of both rows, then 3..4.
const std::vector<QRgb> kShrinkBits = {
    qRgb(254, 255, 255), qRgb(253, 255, 255), qRgb(255, 254, 255), qRgb(255, 255, 254),
    qRgb(255, 255, 253), qRgb(251, 255, 255), qRgb(255, 253, 255), qRgb(255, 251, 255),
    qRgb(247, 255, 255), qRgb(255, 255, 251)};
// ANDing the red and green of columns 0..2 in both rows gives 248, 248, with blue 255; columns
// 3..4 give red 247 and blue 254 & 253 & 251 = 248, so each half shows exactly which pixels it
// combined.
const std::vector<QRgb> kShrinkBitsHalved = {qRgb(248, 248, 255), qRgb(247, 255, 248)};

class ImgEditResize : public ImgEditTest, public ::testing::WithParamInterface<ResizeCase> {};

}  // namespace

TEST_P(ImgEditResize, ShrinkAndGrow) {
  const ResizeCase c = GetParam();
  frmImgEdit ed;
  const QImage before = c.pixels.empty() ? Noise(c.w, c.h) : FromPixels(c.w, c.h, c.pixels);
  ed.thTable->SetPicture(before);
  // Puts Grow in its hover state, so the refusal path must restore its resting look.
  ed.Btn_MouseMove(6);  // the pointer is on Grow
  bool restingAtMessage = false;
  // Captures the window's state at the moment the message is raised: Grow's frame pixel at (223,
  // 279), one up-left of Grow, back to rest grey, its colour at rest, and the button disabled.
  fakeUi.onMessage = [&](const FakeUi::Message&) {
    restingAtMessage = ed.Kept().GetPixel(223, 279) == kRestFrame &&
                       ed.Btn[6]->BackColor() == kBack && !ed.Btn[6]->isEnabled();
  };
  ed.Btn_Click(c.grow ? 6 : 3);
  // Whether refused or done, every button is enabled again afterwards.
  EXPECT_EQ(EnabledStates(ed), kAllEnabled);
  if (c.wantW == 0) {
    ASSERT_EQ(fakeUi.messages.size(), 1u);
    const FakeUi::Message& m = fakeUi.messages[0];
    EXPECT_EQ(m.text, QStringLiteral("The image size:[width X height:%1X%2pixel]\r\nThe image "
                                     "size should be less then 1600X1200(pixel)!The Image is "
                                     "too large!")
                          .arg(c.w)
                          .arg(c.h));
    EXPECT_EQ(m.title, "Information:O");
    EXPECT_EQ(m.icon, platform::MsgIcon::Information);
    EXPECT_EQ(m.buttons, platform::MsgButtons::Ok);
    EXPECT_TRUE(restingAtMessage);
    // A refused Grow leaves the canvas untouched.
    EXPECT_EQ(Canvas(ed), before);
    return;
  }
  EXPECT_TRUE(fakeUi.messages.empty());
  EXPECT_EQ(ed.thTable->size(), QSize(c.wantW, c.wantH));
  // The canvas's Resize handler ran for the new size.
  EXPECT_EQ(ed.thHS->isEnabled(), c.wantW > kInnerW);
  EXPECT_EQ(ed.thVS->isEnabled(), c.wantH > kInnerH);
  // The bar's maximum is the overflow past the inside; for 3198 x 2398 that is 3198 - 454 = 2744
  // and 2398 - 238 = 2160.
  EXPECT_EQ(ed.thHS->maximum(), std::max(c.wantW - kInnerW, 0));
  EXPECT_EQ(ed.thVS->maximum(), std::max(c.wantH - kInnerH, 0));
  if (c.want.empty()) {
    Surface src(before), want;
    // Noise cases compare against StretchPic run on the same source, so the test does not restate
    // the scaling.
    StretchPic(src, want, c.wantW, c.wantH);
    EXPECT_TRUE(Canvas(ed) == want.Image());
  } else {
    EXPECT_EQ(Canvas(ed), FromPixels(c.wantW, c.wantH, c.want));
  }
  // sPic keeps the picture as it was before the operation.
  EXPECT_TRUE(ed.sPic.Image() == before);
  EXPECT_TRUE(WorkPicturesAtRest(ed));
}

// Grow doubles 1599 x 1199 to 3198 x 2398 but refuses 1600 wide or 1200 high, so both sides must
// be under the limit. Shrink halves with integer division (5 x 3 to 2 x 1, 3 x 5 to 1 x 2) and
// leaves 1 x 1 at 1 x 1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ImgEditResize,
    ::testing::Values(ResizeCase{1599, 1199, true, 3198, 2398}, ResizeCase{1600, 900, true, 0, 0},
                      ResizeCase{10, 1200, true, 0, 0}, ResizeCase{3, 2, true, 6, 4},
                      ResizeCase{5, 3, false, 2, 1}, ResizeCase{1, 1, false, 1, 1},
                      ResizeCase{3, 5, false, 1, 2},
                      ResizeCase{5, 2, false, 2, 1, kShrinkBits, kShrinkBitsHalved}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) {
      // Test names read like Grow1599x1199 or Shrink5x3, from the direction and source size.
      return std::string(info.param.grow ? "Grow" : "Shrink") + std::to_string(info.param.w) + "x" +
             std::to_string(info.param.h);
    });

// Shrink halves 400 x 300 to 200 x 150, and OK hands that to the owner.
TEST_F(ImgEditTest, OkAfterShrinkHandsTheHalvesToTheOwner) {
  ProbedEditor ed;
  ed.SetOwner(&owner);
  owner.preview = Noise(400, 300);
  bool lookedAtRestFirst = false;
  ASSERT_TRUE(OpenAndRun(
      ed, owner.preview,
      [&] {
        EXPECT_FALSE(StopHandling);
        // Shrink, then OK; OK hides the editor and OpenOn returns.
        Click(ed, 3);
        Click(ed, 1);
      },
      [&] { lookedAtRestFirst = ed.initForms == 1 && !ed.isVisible(); }));
  EXPECT_TRUE(lookedAtRestFirst);  // the caller's step runs after InitFirst, before the show
  EXPECT_FALSE(ed.isVisible());
  EXPECT_TRUE(ed.IsLoaded());
  // OK sets it again, after the opening cleared it.
  EXPECT_TRUE(StopHandling);
  ASSERT_EQ(owner.accepted.size(), 1u);
  EXPECT_EQ(owner.accepted[0].width, 200);
  EXPECT_EQ(owner.accepted[0].height, 150);
  EXPECT_EQ(owner.accepted[0].picture.size(), QSize(200, 150));
  EXPECT_TRUE(owner.accepted[0].picture == Canvas(ed));
}

TEST_F(ImgEditTest, ReloadBringsBackThePictureOfTheLastOk) {
  frmImgEdit ed;
  ed.SetOwner(&owner);
  const QImage file = Noise(40, 30);
  owner.preview = file;
  ASSERT_TRUE(OpenAndRun(ed, owner.preview, [&] {
    Click(ed, 4);  // Flip H
    Click(ed, 1);
  }));
  ASSERT_EQ(owner.accepted.size(), 1u);
  // The flipped picture is now the owner's preview, which the second opening starts from.
  const QImage flipped = owner.accepted[0].picture;
  EXPECT_FALSE(flipped == file);
  QImage afterGray, afterReload;
  ASSERT_TRUE(OpenAndRun(ed, owner.preview, [&] {
    ed.eGray->trigger();
    afterGray = Canvas(ed);
    // Reload after Grayscale returns the canvas to the picture it was opened with, the flipped
    // one, not the original file.
    Click(ed, 7);
    afterReload = Canvas(ed);
    Click(ed, 2);
  }));
  EXPECT_FALSE(afterGray == flipped);
  EXPECT_TRUE(afterReload == flipped);
  // Cancel after Reload hands nothing further.
  EXPECT_EQ(owner.accepted.size(), 1u);
}

TEST_F(ImgEditTest, CancelHandsNothingAndTheNextOpeningStartsAgain) {
  ProbedEditor ed;
  ed.SetOwner(&owner);
  owner.preview = Noise(30, 20);
  ASSERT_TRUE(OpenAndRun(ed, owner.preview, [&] {
    // Flip V, then Grow doubles 30 x 20 to the 60 x 40 checked below.
    Click(ed, 5);
    Click(ed, 6);
    Click(ed, 2);
  }));
  EXPECT_TRUE(owner.accepted.empty());
  EXPECT_FALSE(ed.isVisible());
  EXPECT_TRUE(StopHandling);
  // Hidden, still loaded: the canvas keeps the edits until the next opening.
  EXPECT_TRUE(ed.IsLoaded());
  EXPECT_EQ(ed.thTable->size(), QSize(60, 40));
  const int setUps = ed.initForms;
  QImage opened;
  ASSERT_TRUE(OpenAndRun(ed, owner.preview, [&] {
    opened = Canvas(ed);
    Click(ed, 2);
  }));
  // A new opening replaces the kept edits with the owner's preview.
  EXPECT_TRUE(opened == owner.preview);
  EXPECT_EQ(ed.initForms, setUps + 1);  // loaded already: only the opening's own InitFirst
  EXPECT_TRUE(owner.accepted.empty());
}

namespace {

// Picture size, whether each bar is enabled, and each bar's maximum.
struct ScrollCase {
  int w, h;
  bool hsOn, vsOn;
  int hsMax, vsMax;
};
void PrintTo(const ScrollCase& c, std::ostream* os) {
  *os << c.w << "x" << c.h << ": bars " << c.hsOn << "," << c.vsOn << ", most " << c.hsMax << ","
      << c.vsMax;
}

class ImgEditScroll : public ImgEditTest, public ::testing::WithParamInterface<ScrollCase> {};

}  // namespace

TEST_P(ImgEditScroll, BarsFollowTheCanvas) {
  const ScrollCase c = GetParam();
  frmImgEdit ed;
  const QImage picture = Numbered(c.w, c.h);
  ASSERT_TRUE(OpenAndRun(ed, picture, [&] {
    // Activated so the focus check below is meaningful.
    ed.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ed));
    EXPECT_EQ(ed.thHS->isEnabled(), c.hsOn);
    EXPECT_EQ(ed.thVS->isEnabled(), c.vsOn);
    EXPECT_EQ(ed.thHS->maximum(), c.hsMax);
    EXPECT_EQ(ed.thVS->maximum(), c.vsMax);
    EXPECT_EQ(ed.thHS->minimum(), 0);
    EXPECT_EQ(ed.thVS->minimum(), 0);
    // Opening places the canvas at the top-left corner.
    EXPECT_EQ(ed.thTable->pos(), QPoint(0, 0));
    ed.thVS->setValue(c.vsMax);
    ed.thHS->setValue(c.hsMax);
    // The canvas moves by the negated bar values.
    EXPECT_EQ(ed.thTable->pos(), QPoint(-c.hsMax, -c.vsMax));
    if (c.vsMax > 0 || c.hsMax > 0) {
      EXPECT_TRUE(ed.thContainer->hasFocus());
    }
    // At the ends, the last row and column lie at the inner edges (or the
    // picture at the top-left corner when it fits).
    const QImage shown = ed.thContainer->grab().toImage();
    // After scrolling to both ends, the picture's last pixel lies at the inner edge, or at the
    // picture's own last column and row when it fits.
    const int lastX = std::min(c.w, kInnerW) - 1;
    const int lastY = std::min(c.h, kInnerH) - 1;
    EXPECT_EQ(shown.pixel(2 + lastX, 2 + lastY), picture.pixel(c.w - 1, c.h - 1));
    // The inner top-left pixel then shows picture pixel (hsMax, vsMax).
    EXPECT_EQ(shown.pixel(2, 2), picture.pixel(c.hsMax, c.vsMax));
    if (c.h < kInnerH) {
      // Below a picture shorter than the inside, the container's white shows.
      EXPECT_EQ(shown.pixel(2, 2 + c.h), qRgb(255, 255, 255));
    }
    // The border stays over the canvas.
    EXPECT_NE(shown.pixel(0, 0), picture.pixel(0, 0));
    Click(ed, 2);
  }));
}

// 454 wide fits exactly with no bar; 455 wide turns the bar on with maximum 1. The 40000 cases
// need maxima of 39762 and 39546, above 32,767.
INSTANTIATE_TEST_SUITE_P(Pictures, ImgEditScroll,
                         ::testing::Values(ScrollCase{100, 80, false, false, 0,
                                                      0},  // smaller than the frame
                                           ScrollCase{kInnerW, 100, false, false, 0, 0},
                                           ScrollCase{kInnerW + 1, kInnerH, true, false, 1, 0},
                                           ScrollCase{200, kInnerH + 100, false, true, 0, 100},
                                           // more than 32,767 pixels beyond the frame
                                           ScrollCase{1, 40000, false, true, 0, 40000 - kInnerH},
                                           ScrollCase{40000, 1, true, false, 40000 - kInnerW, 0}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST_F(ImgEditTest, ArrowsAndPageMoveTheCanvas) {
  frmImgEdit ed;
  ASSERT_TRUE(OpenAndRun(ed, Numbered(kInnerW + 50, kInnerH + 100), [&] {
    // singleStep is 3 and pageStep 15, so down one step then one page gives 3 + 15 = 18.
    ed.thVS->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ed.thTable->y(), -3);
    ed.thVS->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(ed.thTable->y(), -18);
    ed.thHS->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(ed.thTable->x(), -15);
    Click(ed, 2);
  }));
  // Positions survive the hiding; a new opening puts the canvas at the corner
  // and leaves the bars where they were until their next change.
  ASSERT_TRUE(OpenAndRun(ed, Numbered(kInnerW + 50, kInnerH + 100), [&] {
    // The bars keep 18 and 15 while the canvas starts at the corner again.
    EXPECT_EQ(ed.thVS->value(), 18);
    EXPECT_EQ(ed.thHS->value(), 15);
    EXPECT_EQ(ed.thTable->pos(), QPoint(0, 0));
    // The next change re-applies the bars: one step up gives 15 vertically, and the horizontal
    // bar's 15 moves x too, hence (0, -15).
    ed.thVS->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(ed.thTable->pos(), QPoint(0, -15));
    Click(ed, 2);
  }));
}

namespace {

// An Effect menu action, chosen by pointer to member, with the engine and keyword pair it should
// call.
struct MenuCase {
  QAction* frmImgEdit::*item;
  // True when the item goes through HandleSpecialPic, false for HandlePic.
  bool special;
  const char* EStyle;
  const char* AddInf;
};

}  // namespace

// Every item makes its one call: the canvas shows what the engine gives for the
// item's keyword pair, at the same size, and ePic is left clean.
TEST_F(ImgEditTest, MenuItemsPassTheirKeywordPairs) {
  const MenuCase cases[] = {
      {&frmImgEdit::eRed, false, "red", ""},
      {&frmImgEdit::eGreen, false, "green", ""},
      {&frmImgEdit::eBlue, false, "blue", ""},
      {&frmImgEdit::eGray, false, "gray", ""},
      {&frmImgEdit::eInverse, false, "inverse", "newmethod"},
      {&frmImgEdit::eML, true, "ml", "bright"},
      {&frmImgEdit::eBA, true, "ml", "dark"},
      {&frmImgEdit::eRH, true, "rh", ""},
      {&frmImgEdit::eRuiHua, true, "ruihua", ""},
      {&frmImgEdit::eFD, true, "fd", ""},
      {&frmImgEdit::eYH, true, "yh", ""},
      {&frmImgEdit::eMK, true, "mk", ""},
      {&frmImgEdit::eMSK, true, "msk", ""},
      {&frmImgEdit::eFBL50, true, "fbl", "1/2"},
      {&frmImgEdit::eFBL33, true, "fbl", "1/3"},
      {&frmImgEdit::eFBL20, true, "fbl", "1/5"},
  };
  frmImgEdit ed;
  const QImage before = Noise(23, 17);
  QuietHost host;
  std::vector<QImage> results;
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.EStyle + std::string(" ") + c.AddInf);
    // Reset for each item so effects do not compound.
    ed.thTable->SetPicture(before);
    // Seeded identically before both runs so any engine drawing from RandomSource gets the same
    // numbers in the editor and here.
    platform::RandomSource::Instance().Seed(42);
    (ed.*c.item)->trigger();
    const QImage got = Canvas(ed);

    platform::RandomSource::Instance().Seed(42);
    // The expected result is computed into a surface the size of the source.
    Surface src(before), want(before.width(), before.height());
    if (c.special)
      HandleSpecialPic(host, src, want, c.EStyle, c.AddInf);
    else
      HandlePic(host, src, want, c.EStyle, c.AddInf);
    EXPECT_TRUE(got == want.Image());
    // Every item changes the picture, so an item that did nothing would fail.
    EXPECT_FALSE(got == before);
    EXPECT_TRUE(ed.sPic.Image() == before);
    EXPECT_TRUE(WorkPicturesAtRest(ed));
    EXPECT_EQ(ed.lblState->text(), kIdle);
    // Each item's result differs from all earlier ones, so no two items share a keyword pair by
    // mistake.
    for (const QImage& other : results) EXPECT_FALSE(got == other);
    results.push_back(got);
  }
  EXPECT_TRUE(fakeUi.messages.empty());
}

TEST_F(ImgEditTest, FlipButtonsAndEffectsAddUp) {
  frmImgEdit ed;
  const QImage before = Noise(9, 7);
  ed.thTable->SetPicture(before);
  // Flip H, then Flip V on its result: the two mirrorings add up.
  ed.Btn_Click(4);
  EXPECT_TRUE(Canvas(ed) == before.mirrored(true, false));
  EXPECT_TRUE(WorkPicturesAtRest(ed));
  ed.Btn_Click(5);
  EXPECT_TRUE(Canvas(ed) == before.mirrored(true, true));
  ed.Btn_Click(3);  // Shrink, then Grayscale on the half-size picture
  ed.eGray->trigger();
  // Shrink takes 9 x 7 to 4 x 3 by integer halving.
  EXPECT_EQ(ed.thTable->size(), QSize(4, 3));
  const QImage gray = Canvas(ed);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) {
      const QRgb p = gray.pixel(x, y);
      // Grayscale leaves every pixel with equal red, green and blue.
      EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
    }
  EXPECT_TRUE(WorkPicturesAtRest(ed));
  EXPECT_EQ(EnabledStates(ed), kAllEnabled);
}

TEST_F(ImgEditTest, DismissingTheMenuChangesNothingAndEnablesTheButtons) {
  frmImgEdit ed;
  const QImage picture = Noise(50, 40);
  std::vector<bool> whileOpen;
  bool menuShown = false;
  ASSERT_TRUE(OpenAndRun(ed, picture, [&] {
    // Queued on the menu, so it runs inside the pop-up loop that Click(ed, 0) enters.
    QTimer::singleShot(0, ed.MenuEffect, [&] {
      menuShown = ed.MenuEffect->isVisible();
      whileOpen = EnabledStates(ed);
      ed.MenuEffect->close();
    });
    // Returns only after the menu closes, with nothing chosen.
    Click(ed, 0);
    EXPECT_EQ(EnabledStates(ed), kAllEnabled);
    Click(ed, 2);
  }));
  EXPECT_TRUE(menuShown);
  // The buttons are disabled while the pop-up is open and re-enabled once it is dismissed.
  EXPECT_EQ(whileOpen, kAllDisabled);
  EXPECT_TRUE(Canvas(ed) == picture);
  EXPECT_TRUE(fakeUi.messages.empty());
}

TEST_F(ImgEditTest, MenuChoiceRunsTheEffectBeforeThePopupReturns) {
  ProbedEditor ed;
  ed.SetOwner(&owner);
  owner.preview = Noise(60, 30);
  std::vector<std::vector<bool>> statesAtYields;
  QStringList labels;
  ed.onYield = [&](ProbedEditor& e) {
    statesAtYields.push_back(EnabledStates(e));
    labels << e.lblState->text();
  };
  QImage afterMenu;
  ASSERT_TRUE(OpenAndRun(ed, owner.preview, [&] {
    // Queued before Click because Click blocks inside the pop-up until an item is chosen.
    ChooseWhenOpen(ed.MenuEffect, ed.eMK);
    Click(ed, 0);
    // The Woodcut result is already on the canvas when the Effects click returns.
    afterMenu = Canvas(ed);
    EXPECT_EQ(EnabledStates(ed), kAllEnabled);
    Click(ed, 1);
  }));
  // Woodcut: one yield per row, all buttons disabled at each.
  EXPECT_EQ(ed.yields, 30);
  // Each of the 30 yields sees every button disabled.
  for (const auto& states : statesAtYields) EXPECT_EQ(states, kAllDisabled);
  ASSERT_FALSE(labels.isEmpty());
  // The first yield shows progress starting at 0%.
  EXPECT_EQ(labels.front(), "Handling the image:0%");
  EXPECT_EQ(ed.lblState->text(), kIdle);
  QuietHost host;
  StopHandling = false;  // OK set it; the engine run here must not stop
  Surface src(Noise(60, 30)), want(60, 30);
  HandleSpecialPic(host, src, want, "mk", "");
  EXPECT_TRUE(afterMenu == want.Image());
  ASSERT_EQ(owner.accepted.size(), 1u);
  // What OK handed over is the Woodcut result itself.
  EXPECT_TRUE(owner.accepted[0].picture == want.Image());
}

// The close box during Soften: the effect ends before its next row, the main
// window gets nothing, and the next opening loads the window afresh.
TEST_F(ImgEditTest, CloseBoxDuringSoftenStopsBeforeTheNextRow) {
  ProbedEditor ed;
  ed.SetOwner(&owner);
  const QImage tall = Noise(40, 600);
  owner.preview = tall;
  std::vector<std::vector<bool>> statesAtYields;
  ed.onYield = [&](ProbedEditor& e) {
    statesAtYields.push_back(EnabledStates(e));
    // Queued, so the close is delivered by the event loop rather than from within this hook.
    if (e.yields == 3)  // the user closes the window while rows are drawn
      QMetaObject::invokeMethod(
          &e, [&e] { e.windowHandle()->close(); }, Qt::QueuedConnection);
  };
  ASSERT_TRUE(OpenAndRun(ed, tall, [&] {
    ChooseWhenOpen(ed.MenuEffect, ed.eRH);
    Click(ed, 0);
  }));
  // No further yield after the third, so the effect stopped at the next row boundary.
  EXPECT_EQ(ed.yields, 3);
  for (const auto& states : statesAtYields) EXPECT_EQ(states, kAllDisabled);
  EXPECT_TRUE(StopHandling);
  EXPECT_FALSE(ed.isVisible());
  // The close box unloads the window, unlike Cancel, which keeps it loaded.
  EXPECT_FALSE(ed.IsLoaded());
  EXPECT_TRUE(owner.accepted.empty());
  EXPECT_TRUE(fakeUi.messages.empty());
  // Rows 1 and 2 were softened; row 3 was never drawn.
  QuietHost host;
  StopHandling = false;
  Surface src(tall), full(40, 600);
  // Taken before the reopening, which is expected to add two set-ups.
  const int setUpsBefore = ed.initForms;
  HandleSpecialPic(host, src, full, "rh", "");
  const QImage partial = Canvas(ed);
  EXPECT_EQ(partial.size(), tall.size());
  // Columns 1 to 38 of rows 2 and 3: row 2 matches the full Soften result and row 3 is still
  // white.
  for (int x = 1; x < 39; ++x) {
    EXPECT_EQ(partial.pixel(x, 2), full.Image().pixel(x, 2)) << x;
    EXPECT_EQ(partial.pixel(x, 3), qRgb(255, 255, 255)) << x;
  }

  // Opened again: loaded afresh (Load handler, then the opening's InitFirst),
  // every button enabled, the new picture on the canvas.
  StopHandling = true;
  // Counts since before the close box, so the reopening's Load handler and InitFirst are each
  // counted.
  const int setUps = setUpsBefore;
  ed.onYield = nullptr;
  const QImage next = Noise(20, 10, 9);
  bool stopClear = false;
  std::vector<bool> statesShown;
  QImage shownCanvas;
  ASSERT_TRUE(OpenAndRun(ed, next, [&] {
    stopClear = !StopHandling;
    statesShown = EnabledStates(ed);
    shownCanvas = Canvas(ed);
    Click(ed, 2);
  }));
  // Two set-ups: the Load handler's InitFirst and the opening's own.
  EXPECT_EQ(ed.initForms, setUps + 2);
  EXPECT_TRUE(stopClear);
  EXPECT_EQ(statesShown, kAllEnabled);
  EXPECT_TRUE(shownCanvas == next);
  EXPECT_TRUE(ed.IsLoaded());
}

TEST_F(ImgEditTest, ButtonErrorEndsSilentlyAndTheButtonsStayDisabledUntilClosed) {
  ProbedEditor ed;
  owner.failOnAccept = true;
  ed.SetOwner(&owner);
  std::vector<bool> afterOk;
  bool stillShown = false;
  ASSERT_TRUE(OpenAndRun(ed, Noise(10, 10), [&] {
    // The owner throws during OK; the window stays up with every button disabled and no message.
    Click(ed, 1);
    afterOk = EnabledStates(ed);
    stillShown = ed.isVisible();
    // The close box still works and unloads the window.
    ed.windowHandle()->close();
  }));
  EXPECT_EQ(afterOk, kAllDisabled);
  EXPECT_TRUE(stillShown);
  EXPECT_TRUE(fakeUi.messages.empty());
  EXPECT_FALSE(ed.IsLoaded());
  owner.failOnAccept = false;
  std::vector<bool> reopened;
  ASSERT_TRUE(OpenAndRun(ed, Noise(10, 10), [&] {
    reopened = EnabledStates(ed);
    Click(ed, 2);
  }));
  // A fresh load on the next opening enables every button again.
  EXPECT_EQ(reopened, kAllEnabled);
}

namespace {

// A failure to raise from initEdit and the error number the message must carry.
struct SetUpFailure {
  std::function<void()> raise;
  int number;
};

}  // namespace

TEST_F(ImgEditTest, InitFirstReportsAnErrorAndSkipsTheRest) {
  // An out-of-range Fault must be reported as 9 and std::bad_alloc as 7.
  const SetUpFailure failures[] = {
      {[] { throw platform::Fault(platform::Fault::kSubscriptOutOfRange, "index"); }, 9},
      {[] { throw std::bad_alloc(); }, 7},
  };
  for (const SetUpFailure& f : failures) {
    SCOPED_TRACE(f.number);
    // A separate FakeUi per case; the message is expected to be recorded in this one.
    FakeUi ui;
    ProbedEditor ed;
    // A taller picture that only the skipped Resize step would account for.
    ed.thTable->SetPicture(Numbered(20, kInnerH + 100));
    // Moved away from the corner so a skipped reset would show.
    ed.thTable->move(5, 5);
    ed.failInitEdit = f.raise;
    StopHandling = true;
    // InitFirst called directly; the window is never shown.
    ed.InitFirst();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Unknown Error!The error number is:%1\r\nPlease E-mail the ErrNum "
                             "to me in order to improve this software.Thank you!^_^")
                  .arg(f.number));
    EXPECT_EQ(ui.messages[0].title, "Information :I");
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
    // StopHandling is cleared even though a later step failed.
    EXPECT_FALSE(StopHandling);
    EXPECT_EQ(ed.initForms, 1);  // the steps before the failing one ran
    EXPECT_EQ(ed.thTable->pos(), QPoint(5, 5));
    // The bar keeps its maximum of 0 because the step that would size it for the taller picture
    // was skipped.
    EXPECT_EQ(ed.thVS->maximum(), 0);
    EXPECT_FALSE(ed.thVS->isEnabled());
  }
}

TEST_F(ImgEditTest, StripShowsTheEditorsBackgroundAfterAnEffect) {
  frmImgEdit ed;
  ed.thTable->SetPicture(Noise(30, 30));
  ed.eRH->trigger();
  // Every seventh column along row 10 is checked for the window grey after Soften.
  for (int x = 0; x < ed.Strip().Width(); x += 7) EXPECT_EQ(ed.Strip().GetPixel(x, 10), kBack) << x;
  EXPECT_EQ(ed.lblState->text(), kIdle);
}
