/*
 * Implements the image editor window: it builds its scrolling canvas, buttons, Effects menu and
 * status strip in code, and puts every control back to a fixed design state each time the window
 * is loaded. Each picture operation copies the canvas into sPic, runs an engine from modImgEdit
 * into ePic, puts ePic's picture back on the canvas, then resets ePic to white at the canvas's
 * size. Btn_Click disables the buttons, runs one action and enables them again only if nothing
 * threw. Menu items run inside the pop-up's exec; a fault there is stored in menuFault_ and
 * rethrown by Btn_Click once exec returns. Load runs RestoreDesignState before Form_Load, and
 * closeEvent clears loaded_ so that the next Load repeats both.
 */
#include "editor/frmImgEdit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <new>
#include <utility>

#include "common/modMain.h"
#include "editor/EditorArt.h"
#include "editor/modImgEdit.h"
#include "platform/core/Errors.h"
#include "platform/core/Ui.h"

using platform::RGB;

namespace {

constexpr platform::ColorValue kWhite = RGB(255, 255, 255);
constexpr platform::ColorValue kBlack = RGB(0, 0, 0);
// The usual sunken single border of a picture box.
constexpr int kSunkenBorder = 2;
// Design values.
constexpr QRect kCanvasDesign(96, 36, 112, 152);
constexpr int kWorkDesignWidth = 81;
constexpr int kWorkDesignHeight = 33;
// The maximum of both bars in the design state; InitFirst's thTable_Resize replaces it with how
// far the canvas extends past the frame.
constexpr int kDesignScrollMax = 32767;
// The canvas moves by minus the bar's value, so an arrow click shifts it 3 pixels and a page click
// 15.
constexpr int kArrowStep = 3;
constexpr int kPageStep = 15;
const QPoint kLabelDesign(121, 4);
// The desktop's menu colour, the window's background until InitForm sets its own.
constexpr platform::ColorValue kDesignBack = RGB(240, 240, 240);
// The two lines of the etched separator: the desktop's window background and
// its inactive caption colour.
constexpr platform::ColorValue kLineLight = RGB(255, 255, 255);
constexpr platform::ColorValue kLineDark = RGB(128, 128, 128);

// The same text EndSteps puts on the label when an engine run finishes.
const QString kIdle = QStringLiteral("State:Idle :)");

// A plain child QWidget paints no background of its own, so the Window colour only shows once
// autoFillBackground is on.
void FillWidget(QWidget* w, platform::ColorValue c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(platform::ToArgb(c)));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// Turns a caught exception into the number InitFirst reports: a Fault's own number, the
// out-of-memory number for bad_alloc, and the invalid-call number for anything else.
int ErrorNumber(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const platform::Fault& f) {
    return f.number();
  } catch (const std::bad_alloc&) {
    return platform::Fault::kOutOfMemory;
  } catch (...) {
    return platform::Fault::kInvalidCall;
  }
}

}  // namespace

// Controls and menu must exist before Load, because RestoreDesignState and InitForm reach every
// control and button.
frmImgEdit::frmImgEdit(QWidget* parent) : LookWindow(parent) {
  setWindowTitle(QStringLiteral("QRL Image Editor"));
  setWindowIcon(EditorWindowIcon());
  // Fixed single border: close box, no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  SetClientSize(489, 353);
  BuildControls();
  BuildMenu();
  Load();
}

void frmImgEdit::BuildControls() {
  // The 2-pixel border is why the client widget is inset by kSunkenBorder; its 454 x 238 size
  // equals ClientWidth() x ClientHeight().
  thContainer = new platform::SurfaceBox(this, kSunkenBorder);
  thContainer->setGeometry(8, 8, 458, 242);
  thContainer->setFocusPolicy(Qt::StrongFocus);
  thContainerClient = new QWidget(thContainer);
  thContainerClient->setGeometry(kSunkenBorder, kSunkenBorder, 458 - 2 * kSunkenBorder,
                                 242 - 2 * kSunkenBorder);
  // A child of the client widget, so the border never covers it and anything outside 454 x 238 is
  // clipped; scrolling moves it to negative positions.
  thTable = new platform::SurfaceBox(thContainerClient);

  thVS = new QScrollBar(Qt::Vertical, this);
  thVS->setGeometry(464, 8, 17, 241);
  thHS = new QScrollBar(Qt::Horizontal, this);
  thHS->setGeometry(8, 248, 457, 17);
  for (QScrollBar* bar : {thVS, thHS}) {
    bar->setSingleStep(kArrowStep);
    bar->setPageStep(kPageStep);
  }
  connect(thVS, &QScrollBar::valueChanged, this, [this] { thVS_Change(); });
  connect(thHS, &QScrollBar::valueChanged, this, [this] { thHS_Change(); });

  // Index selects the Btn slot and its icon, and every button is 25 high. The Resize button (8) is
  // placed over the frame, but RestoreDesignState keeps it hidden.
  static const struct {
    int index;
    const char* caption;
    int left, top, width;
  } kButtons[] = {
      {4, "Flip H", 8, 280, 57},   {5, "Flip V", 80, 280, 57},   {3, "Shrink", 152, 280, 57},
      {6, "Grow", 224, 280, 57},   {0, "Effects", 296, 280, 65}, {7, "Reload", 408, 280, 65},
      {8, "Resize", 288, 208, 65}, {1, "     OK", 312, 320, 81}, {2, "   Cancel", 400, 320, 81},
  };
  for (const auto& b : kButtons)
    AddBtn(b.index, QString::fromLatin1(b.caption), b.left, b.top, b.width, 25,
           EditorButtonIcon(b.index));

  // An etched separator: the dark two-pixel line with the light one over its
  // lower row.
  Line3 = new QWidget(this);
  // Line3 is created first, so Line2 stacks above it: the top row (311) stays dark and the bottom
  // row (312) is light.
  Line3->setGeometry(8, 311, 472, 2);
  FillWidget(Line3, kLineDark);
  Line2 = new QWidget(this);
  Line2->setGeometry(8, 312, 472, 1);
  FillWidget(Line2, kLineLight);

  pState = new platform::SurfaceBox(this, kSunkenBorder);
  pState->setGeometry(8, 321, 297, 24);
  pState->setFont([this] {
    QFont f = font();
    f.setPixelSize(12);  // 9 points at 96 dpi
    return f;
  }());
  // The label is transparent so the progress that engines draw on pState's surface shows behind
  // its text.
  lblState = new QLabel(pState);
  lblState->setFont(font());
  lblState->setAlignment(Qt::AlignCenter);
  lblState->setAttribute(Qt::WA_TranslucentBackground);
  lblState->setAutoFillBackground(false);

  // The scroll bars lie over the frame's border, as they were placed.
  thVS->raise();
  thHS->raise();
}

void frmImgEdit::BuildMenu() {
  MenuEffect = new QMenu(QStringLiteral("Effect"), this);
  const auto item = [](QMenu* menu, const char* caption) {
    return menu->addAction(QString::fromLatin1(caption));
  };
  eRed = item(MenuEffect, "RGB Red");
  eGreen = item(MenuEffect, "RGB Green");
  eBlue = item(MenuEffect, "RGB Blue");
  mline = MenuEffect->addSeparator();
  eGray = item(MenuEffect, "Grayscale");
  eInverse = item(MenuEffect, "Inverse Color");
  eMA = MenuEffect->addMenu(QStringLiteral("Light and Shade"));
  eML = item(eMA, "Light");
  eBA = item(eMA, "Shade");
  mline1 = MenuEffect->addSeparator();
  eRH = item(MenuEffect, "Soften");
  eRuiHua = item(MenuEffect, "Sharpen");
  eFD = item(MenuEffect, "Rilievo");
  eYH = item(MenuEffect, "Canvas");
  eMK = item(MenuEffect, "Woodcut");
  eMSK = item(MenuEffect, "Mosaic");
  mline2 = MenuEffect->addSeparator();
  eFBL = MenuEffect->addMenu(QStringLiteral("Quality"));
  eFBL50 = item(eFBL, "Become 1/2");
  eFBL33 = item(eFBL, "Become 1/3");
  eFBL20 = item(eFBL, "Become 1/5");

  // Each item's Click handler makes its one call.
  enum Method { Pic, Special };
  // With Pic the item goes through PicHandle, otherwise through SpecialPicHandle. "newmethod"
  // sends Inverse down HandlePic's block-copy path (NotSrcCopy), and the fbl fractions become
  // block sizes 2, 3 and 5.
  const struct {
    QAction* action;
    Method method;
    const char* EStyle;
    const char* AddInf;
  } kItems[] = {
      {eRed, Pic, "red", ""},
      {eGreen, Pic, "green", ""},
      {eBlue, Pic, "blue", ""},
      {eGray, Pic, "gray", ""},
      {eInverse, Pic, "inverse", "newmethod"},
      {eML, Special, "ml", "bright"},
      {eBA, Special, "ml", "dark"},
      {eRH, Special, "rh", ""},
      {eRuiHua, Special, "ruihua", ""},
      {eFD, Special, "fd", ""},
      {eYH, Special, "yh", ""},
      {eMK, Special, "mk", ""},
      {eMSK, Special, "msk", ""},
      {eFBL50, Special, "fbl", "1/2"},
      {eFBL33, Special, "fbl", "1/3"},
      {eFBL20, Special, "fbl", "1/5"},
  };
  for (const auto& it : kItems) {
    const QString EStyle = QString::fromLatin1(it.EStyle);
    const QString AddInf = QString::fromLatin1(it.AddInf);
    const Method method = it.method;
    // The strings are captured by value because kItems is a local that is gone once BuildMenu
    // returns.
    connect(it.action, &QAction::triggered, this, [this, method, EStyle, AddInf] {
      RunMenuItem([&] {
        if (method == Pic)
          PicHandle(EStyle, AddInf);
        else
          SpecialPicHandle(EStyle, AddInf);
      });
    });
  }
}

// Every control as it was laid out, the way loading the window finds it.
void frmImgEdit::RestoreDesignState() {
  SetBackColor(kDesignBack);

  thContainer->SetAutoSize(false);
  // The frame's own surface is sized to its inside, 454 x 238.
  thContainer->surface().Resize(ClientWidth(), ClientHeight(), kWhite);
  thContainer->SetBackColor(kWhite);

  // AutoSize stays off while the design geometry and a blank 112 x 152 surface are set, and is
  // turned on afterwards so that later pictures resize the canvas.
  thTable->SetAutoSize(false);
  thTable->setGeometry(kCanvasDesign);
  thTable->surface() = platform::Surface(kCanvasDesign.width(), kCanvasDesign.height(), kWhite);
  thTable->SetBackColor(kWhite);
  thTable->SetAutoSize(true);

  sPic = platform::Surface(kWorkDesignWidth, kWorkDesignHeight, kWhite);
  ePic = platform::Surface(kWorkDesignWidth, kWorkDesignHeight, kWhite);

  for (QScrollBar* bar : {thVS, thHS}) {
    const QSignalBlocker quiet(bar);  // no Change handler runs while loading
    bar->setRange(0, kDesignScrollMax);
    bar->setValue(0);
    bar->setEnabled(true);
  }

  for (int i = 0; i < Btn.size(); ++i) {
    Btn[i]->setEnabled(true);
    Btn[i]->setVisible(i != 8);  // the Resize button is never shown
    Btn[i]->SetBackColor(kDesignBack);
    Btn[i]->SetForeColor(kBlack);
  }

  // The strip's surface covers the inside of its border: 297 - 4 by 24 - 4, so 293 x 20.
  pState->surface().Resize(pState->width() - 2 * kSunkenBorder,
                           pState->height() - 2 * kSunkenBorder, kDesignBack);
  pState->SetBackColor(kDesignBack);
  // Design position plus border offset, which puts the label at (123, 6).
  lblState->move(kSunkenBorder + kLabelDesign.x(), kSunkenBorder + kLabelDesign.y());
  SetLabel(kIdle);

  CenterOnScreen();
}

void frmImgEdit::Load() {
  // Returning early here makes Load a no-op while the window is loaded, so OpenOn on a window that
  // is still loaded skips the design reset.
  if (loaded_) return;
  RestoreDesignState();
  loaded_ = true;
  Form_Load();
}

// If the window was unloaded, InitFirst runs twice: once inside Form_Load on the blank design
// canvas, then again after the canvas takes the picture.
void frmImgEdit::OpenOn(const QImage& picture, const std::function<void()>& beforeShow) {
  Load();
  SetCanvasPicture(picture);
  InitFirst();
  if (beforeShow) beforeShow();
  ShowModal();
}

int frmImgEdit::ClientWidth() const { return thContainer->width() - 2 * kSunkenBorder; }
int frmImgEdit::ClientHeight() const { return thContainer->height() - 2 * kSunkenBorder; }

void frmImgEdit::Abled(bool Flag) {
  // Expects at least nine buttons, since it indexes Btn[0] to Btn[8].
  for (int i = 0; i <= 8; ++i) Btn[i]->setEnabled(Flag);
}

void frmImgEdit::SetCanvasPicture(const QImage& picture) {
  const QSize before = thTable->size();
  thTable->SetPicture(picture);
  // The scroll bars are only recomputed when the size changes; a 200 x 100 picture replaced by
  // another 200 x 100 leaves them as they are.
  if (thTable->size() != before) thTable_Resize();
}

void frmImgEdit::SpecialPicHandle(const QString& EStyle, const QString& AddInf) {
  // The engines copy srcBox before reading it, so a later change to sPic does not affect a run
  // that is in progress.
  sPic = thTable->surface();
  ePic.Clear(kWhite);
  // Before the run, the destination is white and the size of the source.
  ePic.Resize(sPic.Width(), sPic.Height(), kWhite);
  HandleSpecialPic(*this, sPic, ePic, EStyle, AddInf);
  SetCanvasPicture(ePic.Image());
  ePic.Clear(kWhite);
  // Afterwards ePic is reset to the canvas's new size, which keeps the invariant that frmImgEdit.h
  // states for ePic.
  ePic.Resize(thTable->width(), thTable->height(), kWhite);
}

void frmImgEdit::PicHandle(const QString& EStyle, const QString& AddInf) {
  sPic = thTable->surface();
  ePic.Clear(kWhite);
  ePic.Resize(sPic.Width(), sPic.Height(), kWhite);
  HandlePic(*this, sPic, ePic, EStyle, AddInf);
  SetCanvasPicture(ePic.Image());
  ePic.Clear(kWhite);
  ePic.Resize(thTable->width(), thTable->height(), kWhite);
}

void frmImgEdit::ResizePic(int w, int h) {
  try {
    sPic = thTable->surface();
    // The stretch covers all of ePic, so it is not cleared first.
    StretchPic(sPic, ePic, w == 0 ? 1 : w, h == 0 ? 1 : h);
    SetCanvasPicture(ePic.Image());
    thTable->SetAutoSize(true);
    ePic.Clear(kWhite);
    ePic.Resize(thTable->width(), thTable->height(), kWhite);
  } catch (...) {
    // Ends silently; what was done stays done.
  }
}

void frmImgEdit::InitFirst() {
  try {
    // Cleared first, so engine runs started after a close-box unload no longer stop at their first
    // stop test.
    StopHandling = false;
    InitForm();
    initPic();
    initEdit();
    thTable_Resize();
  } catch (...) {
    // An error in any step skips the steps after it, and the box shows the number ErrorNumber
    // derives.
    platform::ui().MessageBox(
        QStringLiteral("Unknown Error!The error number is:") +
            QString::number(ErrorNumber(std::current_exception())) + QStringLiteral("\r\n") +
            QStringLiteral("Please E-mail the ErrNum to me in order to improve this "
                           "software.Thank you!^_^"),
        QStringLiteral("Information :I"), platform::MsgIcon::Information, platform::MsgButtons::Ok,
        platform::MsgAnswer::Ok);
  }
}

void frmImgEdit::initEdit() {
  thTable->SetAutoSize(true);
  // Moves the top to 0 first and then the left, which puts the canvas in the frame's top-left
  // corner.
  thTable->move(thTable->x(), 0);
  thTable->move(0, thTable->y());
  thContainer->SetBackColor(kWhite);
}

// The work pictures are surfaces that are never shown, have no border and
// always take the size of their picture: there is nothing left to set.
void frmImgEdit::initPic() {}

void frmImgEdit::InitForm() {
  initColor();
  SetBackColor(RGB(243, 243, 243));
  // Only buttons 0 to 7 are restyled; the hidden Resize button keeps its design look.
  for (int i = 0; i <= 7; ++i) {
    Btn[i]->setText(CC(Btn[i]->text()));
    DealCap(Btn[i]);
    DrawBtnBox(Btn[i], NormalBoxColor, BackColor(), kBlack);
  }
  letBackColor(pState);
  pState->SetBackColor(BackColor());  // a picture box's background clears it
  // Wipes any leftover progress drawing from the strip's surface and asks for a repaint.
  pState->surface().Clear(pState->BackColor());
  pState->Changed();
}

void frmImgEdit::Form_Load() { InitFirst(); }

// RunUnits tests StopHandling before every unit, so an effect that is running returns early; the
// flips never test it.
void frmImgEdit::Form_Unload() { StopHandling = true; }

void frmImgEdit::closeEvent(QCloseEvent* e) {
  Form_Unload();
  // Unloading always goes ahead; the object stays for whatever still runs on it.
  loaded_ = false;
  e->accept();
}

void frmImgEdit::RunMenuItem(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    // An exception cannot be allowed through exec's event loop, so it is stored here and rethrown
    // by Btn_Click.
    menuFault_ = std::current_exception();
  }
}

void frmImgEdit::Btn_Click(int index) {
  try {
    // Disabled first because the engines yield to the event loop, and a second click could
    // otherwise start another operation in the middle of this one.
    Abled(false);
    switch (index) {
      case 0:
        menuFault_ = nullptr;
        // The chosen item's whole effect runs before exec returns.
        MenuEffect->exec(QCursor::pos());
        // exchange clears menuFault_ before the rethrow, so the next pop-up starts with nothing
        // stored.
        if (menuFault_) std::rethrow_exception(std::exchange(menuFault_, nullptr));
        break;
      case 1: {
        const QImage picture = thTable->surface().Image();
        if (owner_) owner_->AcceptEditedPicture(picture, thTable->width(), thTable->height());
        hide();
        StopHandling = true;
        break;
      }
      case 2:
        hide();
        StopHandling = true;
        break;
      case 3:
        // Integer halving: 301 x 200 becomes 150 x 100.
        ResizePic(thTable->width() / 2, thTable->height() / 2);
        break;
      case 4:
        PicHandle(QStringLiteral("fliph"), QStringLiteral("newmethod"));
        break;
      case 5:
        PicHandle(QStringLiteral("flipv"), QStringLiteral("newmethod"));
        break;
      case 6: {
        const int W = thTable->width();
        const int H = thTable->height();
        // Refuses once either side reaches the limit: 800 x 600 grows to 1600 x 1200, which cannot
        // grow again, while 1599 x 1199 still doubles to 3198 x 2398.
        if (W >= 1600 || H >= 1200) {
          Btn_MouseLeave(index);
          platform::ui().MessageBox(
              QStringLiteral("The image size:[width X height:") + QString::number(W) +
                  QStringLiteral("X") + QString::number(H) + QStringLiteral("pixel]") +
                  QStringLiteral("\r\n") +
                  QStringLiteral("The image size should be less then 1600X1200(pixel)!The "
                                 "Image is too large!"),
              QStringLiteral("Information:O"), platform::MsgIcon::Information,
              platform::MsgButtons::Ok, platform::MsgAnswer::Ok);
        } else {
          ResizePic(W * 2, H * 2);
        }
        break;
      }
      case 7:
        if (owner_) SetCanvasPicture(owner_->PreviewPicture());
        break;
      default:
        break;  // the hidden Resize button has no action
    }
    // Only reached when nothing above threw.
    Abled(true);
  } catch (...) {
    // Ends silently; the buttons stay disabled until the window is closed
    // with its close box and opened again.
  }
}

void frmImgEdit::thTable_Resize() {
  const int W = thTable->width();
  const int H = thTable->height();
  // Example: a 600 x 300 canvas in the 454 x 238 client area enables both bars, with maxima 146
  // horizontally and 62 vertically.
  thHS->setEnabled(W > ClientWidth());
  thVS->setEnabled(H > ClientHeight());
  // A bar's range cannot end below its start, so a canvas that fits leaves
  // the maximum at 0 (the bar is disabled then).
  thVS->setMaximum(std::max(H - ClientHeight(), 0));
  thHS->setMaximum(std::max(W - ClientWidth(), 0));
}

void frmImgEdit::thVS_Change() {
  thTable->move(thTable->x(), -thVS->value());
  thContainer->setFocus();
}

void frmImgEdit::thHS_Change() {
  thTable->move(-thHS->value(), thTable->y());
  thContainer->setFocus();
}

// The engines draw their progress segments on this surface.
platform::Surface& frmImgEdit::Strip() { return pState->surface(); }

void frmImgEdit::SetLabel(const QString& text) {
  lblState->setText(text);
  // The label's left edge stays at its design position, so longer text widens it toward the right.
  lblState->adjustSize();
}

void frmImgEdit::Yield() {
  // The strip and label are repainted before the platform yield, so each progress step is visible
  // while pending events run.
  pState->Changed();
  lblState->update();
  platform::Yield();
}
