// The editor as the main window opens it: on the preview's full picture, and
// OK's picture is what the next conversion reads.
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>

#include "MainWindowFixture.h"
#include "converter/modImgCommon.h"
#include "editor/frmImgEdit.h"
#include "editor/modImgEdit.h"

using platform::ColorValue;
using platform::RGB;
using platform::Surface;

namespace {

// A converter host for driving the engines outside the window: its strip is a 108 × 20 surface,
// its back colour is the main window's 243 grey, label and yield calls are dropped, and it always
// answers the same custom text.
class QuietHost : public ConverterHost {
 public:
  Surface strip{108, 20};
  Surface& Strip() override { return strip; }
  void SetLabel(const QString&) override {}
  ColorValue BackColor() override { return RGB(243, 243, 243); }
  void Yield() override {}
  QString CustomText() override { return QStringLiteral("TARN"); }
};

// The three channels change at different rates along x, y and the diagonal, so a flipped, shifted
// or resampled result cannot match by chance; pixel (1, 2), for example, is (70, 180, 150).
QImage Colourful(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.setPixel(x, y, qRgb((x * 70) % 256, (y * 90) % 256, ((x + y) * 50) % 256));
  return picture;
}

class EditorFlow : public MainWindowTest {
 protected:
  // Runs `act` inside the editor once the window's own opening has shown it;
  // a watchdog closes it so a fault fails the test instead of hanging it.
  void InEditor(const std::function<void()>& open, const std::function<void(frmImgEdit&)>& act) {
    bool ran = false;
    // open() blocks while the editor is shown modally, so this zero-delay timer fires inside the
    // editor's own event loop; ran records that the editor was already visible by then.
    QTimer::singleShot(0, [&] {
      ran = ImgEditForm().isVisible();
      act(ImgEditForm());
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
      // Any open popup, such as the effect menu, is closed before the editor so the blocked open()
      // can return.
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      ImgEditForm().close();
      ADD_FAILURE() << "the editor had to be closed by the watchdog";
    });
    // Twenty seconds; the timer is local, so it is stopped when InEditor returns after a normal
    // run.
    watchdog.start(20000);
    open();
    EXPECT_TRUE(ran);
  }
  static void Click(frmImgEdit& ed, int index) { QTest::mouseClick(ed.Btn[index], Qt::LeftButton); }
  // The item click is queued before Click(ed, 0) because that button is expected to pop up
  // MenuEffect and stay in its loop until the queued click lands on the item's centre.
  static void ChooseEffect(frmImgEdit& ed, const QString& caption) {
    QAction* item = nullptr;
    for (QAction* a : ed.MenuEffect->actions())
      if (a->text() == caption) item = a;
    // ASSERT returns from this helper only, so a missing caption fails the test without pressing
    // button 0.
    ASSERT_NE(item, nullptr) << qPrintable(caption);
    QTimer::singleShot(0, ed.MenuEffect, [&ed, item] {
      QTest::mouseClick(ed.MenuEffect, Qt::LeftButton, {},
                        ed.MenuEffect->actionGeometry(item).center());
    });
    Click(ed, 0);
  }
};

TEST_F(EditorFlow, CanvasGetsThePreviewsFullPictureAndOkAfterShrinkWritesItBack) {
  const QImage file = Colourful(400, 300);
  OpenPicture(SavePicture("wide.bmp", file));
  // The preview's place before the edit, compared after OK.
  const QRect previewPlace = w->imgMYPre->geometry();
  QImage onCanvas;
  InEditor([&] { w->Btn[5]->click(); },
           [&](frmImgEdit& ed) {
             onCanvas = ed.thTable->surface().Image();
             Click(ed, 3);  // Shrink
             Click(ed, 1);  // OK
           });
  // The canvas got the file's full 400 × 300 picture, not the scaled-down preview.
  EXPECT_EQ(onCanvas.size(), QSize(400, 300));
  EXPECT_EQ(onCanvas.convertToFormat(QImage::Format_RGB32), file);
  // Shrink halves each side: 400 × 300 becomes 200 × 150, recorded both as the current size and in
  // the working surface.
  EXPECT_EQ(w->CurrentFileWidth, 200);
  EXPECT_EQ(w->CurrentFileHeight, 150);
  EXPECT_EQ(w->picMYTemp->surface().Width(), 200);
  EXPECT_EQ(w->picMYTemp->surface().Height(), 150);
  EXPECT_EQ(w->imgMYPre->Picture().size(), QSize(200, 150));
  EXPECT_EQ(w->imgMYPre->geometry(), previewPlace);  // keeps the box fitted to the file
  // OK leaves StopHandling set, which the direct-engine run below has to clear first.
  EXPECT_TRUE(StopHandling);
}

// Flip H changes the pixels, so an unchanged working surface and preview after Cancel show the
// edit was dropped.
TEST_F(EditorFlow, CancelLeavesTheMainWindowAsItWas) {
  const QImage file = Colourful(40, 30);
  OpenPicture(SavePicture("small.bmp", file));
  InEditor([&] { w->Btn[5]->click(); },
           [&](frmImgEdit& ed) {
             Click(ed, 4);  // Flip H
             Click(ed, 2);  // Cancel
           });
  EXPECT_EQ(w->CurrentFileWidth, 40);
  EXPECT_EQ(w->picMYTemp->surface().Image(), file);
  EXPECT_EQ(w->imgMYPre->Picture().convertToFormat(QImage::Format_RGB32), file);
}

// The preview's double-click opens the same editor as button 5, with the full 20 × 10 picture on
// the canvas.
TEST_F(EditorFlow, DoubleClickOnThePreviewOpensTheEditor) {
  OpenPicture(SavePicture("small.bmp", Colourful(20, 10)));
  QSize onCanvas;
  InEditor([&] { QTest::mouseDClick(w->imgMYPre, Qt::LeftButton); },
           [&](frmImgEdit& ed) {
             onCanvas = ed.thTable->surface().Image().size();
             Click(ed, 2);
           });
  EXPECT_EQ(onCanvas, QSize(20, 10));
}

// Load, Grayscale and Shrink in the editor, OK, convert: the page is the page
// writer's page for the edited picture.
TEST_F(EditorFlow, ConvertReadsThePictureAcceptedInTheEditor) {
  const QImage file = Colourful(7, 5);
  OpenPicture(SavePicture("picture.bmp", file));
  const QString page = Path("page.html");
  ChooseOutput(page);
  InEditor([&] { w->Btn[5]->click(); },
           [&](frmImgEdit& ed) {
             ChooseEffect(ed, QStringLiteral("Grayscale"));
             Click(ed, 3);  // Shrink
             Click(ed, 1);  // OK
           });
  // Shrink halves 7 × 5 with integer division, giving 3 × 2.
  ASSERT_EQ(w->CurrentFileWidth, 3);
  ASSERT_EQ(w->CurrentFileHeight, 2);

  // The character source record is reset before each conversion, so both pages start from the same
  // state.
  CharSource = CharSourceRecord{};
  ui.messages.clear();
  // Button 0 converts through the window into page.html; no message means it completed.
  w->Btn[0]->click();
  EXPECT_TRUE(ui.messages.empty());
  const QByteArray viaWindow = Read(page);

  // The same edits straight through the engines, then the page writer.
  QuietHost host;
  StopHandling = false;  // OK set it; the engines would stop at once
  Surface source(file), gray(7, 5), half;
  HandlePic(host, source, gray, QStringLiteral("gray"), QString());
  // Resizes gray to the 3 × 2 that Shrink gave; each pixel must then equal the window's working
  // surface.
  StretchPic(gray, half, 3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      ASSERT_EQ(half.GetPixel(x, y), w->picMYTemp->surface().GetPixel(x, y)) << x << "," << y;
  CharSource = CharSourceRecord{};
  ASSERT_EQ(ConvertPicToHtml(host, half, Path("direct.html"), RGB(0, 0, 0), RGB(0, 0, 0), "-1",
                             QString(), false, "user"),
            ConvertResult::Completed);
  // The window's page and the direct page must be byte for byte the same.
  EXPECT_EQ(Read(Path("direct.html")), viaWindow);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const ColorValue c = half.GetPixel(x, y);
      // Grayscale leaves every pixel with equal red, green and blue.
      EXPECT_EQ(GetRed(c), GetGreen(c));
      EXPECT_EQ(GetGreen(c), GetBlue(c));
    }
}

}  // namespace
