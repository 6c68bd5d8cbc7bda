// Choosing the picture and the output path, loading and fitting the preview,
// and the Change handlers of the path boxes.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>

#include "MainWindowFixture.h"
#include "PictureBytes.h"
#include "editor/frmImgEdit.h"

using platform::MsgIcon;
using platform::RGB;

namespace {

// The filters the open and save dialogs must be given, and the refusal text for a path that names
// no file.
const QString kOpenFilter = QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO|*.jpg;*.bmp;*.gif;*.ico");
const QString kSaveFilter = QStringLiteral("HTML File(*.html;*.htm)|*.html;*.htm");
const QString kRefused = QStringLiteral("The file path is invalid or the file is nonexistent!");

class PictureFiles : public MainWindowTest {
 protected:
  // Lists every entry in the test folder, hidden and system ones included, leaving out only . and
  // .., so a probe that creates or deletes anything shows up.
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
  }
};

}  // namespace

TEST_F(PictureFiles, PreviewIsShrunkToFitCentredAndNeverEnlarged) {
  struct Case {
    int width, height;
    double viewWidth, viewHeight, left, top;
  };
  // Each picture is scaled by the smaller of 93/width and 117/height, never above 1, then centred.
  // 640 × 480: 93/640 = 0.1453 is below 117/480, giving 93 × 69.75 and top (117 − 69.75)/2 =
  // 23.625. 300 × 600: 117/600 = 0.195 gives 58.5 × 117, left 17.25. 32 × 32 keeps its size: left
  // 30.5, top 42.5. 186 × 234 is exactly half. 800 × 100: 93/800 gives height 11.625, top 52.6875.
  const Case cases[] = {
      {640, 480, 93, 69.75, 0, 23.625}, {300, 600, 58.5, 117, 17.25, 0},
      {32, 32, 32, 32, 30.5, 42.5},     {93, 117, 93, 117, 0, 0},
      {186, 234, 93, 117, 0, 0},        {800, 100, 93, 11.625, 0, 52.6875},
  };
  ASSERT_EQ(w->picMYPreBox->InnerWidth(), 93);
  ASSERT_EQ(w->picMYPreBox->InnerHeight(), 117);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    QImage picture = Filled(c.width, c.height, qRgb(10, 20, 30));
    // A different last pixel shows that the far corner survives loading in place.
    picture.setPixel(c.width - 1, c.height - 1, qRgb(200, 100, 50));
    const QString path =
        SavePicture(QStringLiteral("p%1x%2.bmp").arg(c.width).arg(c.height), picture);
    OpenPicture(path);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(w->txtInputFile->text(), path);

    EXPECT_EQ(w->CurrentFileWidth, c.width);
    EXPECT_EQ(w->CurrentFileHeight, c.height);
    EXPECT_EQ(w->picMYTemp->surface().Width(), c.width);
    EXPECT_EQ(w->picMYTemp->surface().Height(), c.height);
    EXPECT_EQ(w->picMYTemp->surface().GetPixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(w->picMYTemp->surface().GetPixel(c.width - 1, c.height - 1), RGB(200, 100, 50));
    // Sizes and positions can be fractional, so they are checked to a thousandth.
    EXPECT_NEAR(w->imgMYPre->Width(), c.viewWidth, 1e-3);
    EXPECT_NEAR(w->imgMYPre->Height(), c.viewHeight, 1e-3);
    EXPECT_NEAR(w->imgMYPre->Left(), c.left, 1e-3);
    EXPECT_NEAR(w->imgMYPre->Top(), c.top, 1e-3);
    // The view holds the full picture, the working picture's own.
    EXPECT_EQ(w->imgMYPre->Picture().size(), QSize(c.width, c.height));
    EXPECT_EQ(w->imgMYPre->Picture(), w->picMYTemp->surface().Image());
    // The fitted view never reaches outside the box's contents.
    EXPECT_TRUE(w->picMYPreBox->contentsRect().contains(w->imgMYPre->geometry()));
  }
}

TEST_F(PictureFiles, SizeTooltipIsBuiltAtEveryMoveOfThePointer) {
  OpenPicture(SavePicture("wide.bmp", Filled(640, 480, qRgb(1, 2, 3))));
  // Sends a bare move with no button to the preview, which rebuilds its tooltip from
  // CurrentFileWidth and CurrentFileHeight at that moment.
  const auto move = [&] {
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->imgMYPre->mapToGlobal(QPointF(5, 5)),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->imgMYPre, &e);
  };
  move();
  EXPECT_EQ(w->imgMYPre->toolTip(),
            QStringLiteral("The image real size:[width X height:640X480(pixel)]"));
  // A size recorded later (as the editor's OK does) shows at the next move.
  w->CurrentFileWidth = 12;
  w->CurrentFileHeight = 7;
  move();
  EXPECT_EQ(w->imgMYPre->toolTip(),
            QStringLiteral("The image real size:[width X height:12X7(pixel)]"));
}

TEST_F(PictureFiles, ContentDecidesNotTheName) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool loads;
  };
  // The same blue 20 × 10 picture encoded three ways in memory; the file names below then disagree
  // with the content.
  QByteArray jpeg, bmp, png;
  {
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    Filled(20, 10, qRgb(0, 0, 255)).save(&b, "JPEG");
  }
  {
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    Filled(20, 10, qRgb(0, 0, 255)).save(&b, "BMP");
  }
  {
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    Filled(20, 10, qRgb(0, 0, 255)).save(&b, "PNG");
  }
  // Loading follows the bytes: JPEG data named .bmp and bitmap data under any name load, while PNG
  // data, text and an empty file are read errors even under a picture extension.
  const Case cases[] = {
      {"jpeg named.bmp", jpeg, true},
      {"bitmap named.jpg", bmp, true},
      {"bitmap without extension", bmp, true},
      // Only the open dialog's formats are pictures here.
      {"png named.jpg", png, false},
      {"text named.jpg", "This is no picture at all.\n", false},
      {"empty.gif", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // Cleared before each case, so a width of 20 can only come from this load.
    w->CurrentFileWidth = 0;
    const QString path = WriteFile(c.name, c.bytes);
    OpenPicture(path);
    EXPECT_EQ(w->txtInputFile->text(), path);
    if (c.loads) {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_EQ(w->CurrentFileWidth, 20);
    } else {
      // A refused file leaves the width at the 0 set above.
      ExpectReadError();
      EXPECT_EQ(w->CurrentFileWidth, 0);
    }
  }
}

TEST_F(PictureFiles, UnreadableFileKeepsThePictureButIsTakenAsInputPath) {
  // Before any picture: the layout's picture, no size, the preview out of sight.
  const Shown start = Current();
  const QString text = WriteFile("notes.jpg", "just some words\n");
  OpenPicture(text);
  ExpectReadError();
  ExpectSame(Current(), start);
  // With no picture loaded, the preview sits outside its box.
  EXPECT_FALSE(w->picMYPreBox->rect().intersects(w->imgMYPre->geometry()));
  EXPECT_EQ(w->txtInputFile->text(), text);
  // The editor button and both fills are enabled because the path box now holds text, though the
  // file failed to load.
  EXPECT_TRUE(w->Btn[5]->isEnabled());
  EXPECT_TRUE(w->Chk[1]->isEnabled());
  EXPECT_TRUE(w->Chk[2]->isEnabled());

  // After a good picture, with both fills on: the fills follow the failed path.
  const QString good = SavePicture("good.bmp", Filled(300, 600, qRgb(9, 8, 7)));
  OpenPicture(good);
  w->Chk[1]->setChecked(true);
  w->Chk[2]->setChecked(true);
  const Shown loaded = Current();
  ui.messages.clear();
  OpenPicture(text);
  ExpectReadError();
  ExpectSame(Current(), loaded);
  EXPECT_EQ(w->CurrentFileWidth, 300);
  EXPECT_EQ(w->txtInputFile->text(), text);
  // With both fills ticked, the output path swaps the failed file's extension for .html and the
  // caption is built from its full path, while the picture and its 300 width stay those of
  // good.bmp.
  EXPECT_EQ(w->txtOutputFile->text(), Path("notes.html"));
  EXPECT_EQ(w->txtPageCaption->text(), "Quorlan - Image from:[" + text + "]");
  // An output path is set, so Convert is enabled: it converts the picture kept.
  EXPECT_TRUE(w->Btn[0]->isEnabled());
}

TEST_F(PictureFiles, DamagedAndOversizedFilesAreRefusedWholeFilesLoad) {
  QByteArray bmp, jpeg;
  {
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 255));
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    picture.save(&b, "BMP");
    QBuffer j(&jpeg);
    j.open(QIODevice::WriteOnly);
    picture.save(&j, "JPEG");
  }
  using namespace picture_bytes;
  const QByteArray gif = Gif(10, 8, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, {{10, 8, 0}});
  const QByteArray icon = Icon({{32, 32, 32, qRgba(0, 128, 0, 255)}});
  // A bitmap header claiming 16000 x 16000 pixels in 24 bits, with no rows.
  QByteArray hugeBmp = bmp.left(54);
  // Offsets 18 and 22 of the bitmap header hold the width and height as little-endian 32-bit
  // values; only the 54 header bytes are kept, so 16000 × 16000 × 3 = 768 000 000 bytes of pixels
  // are claimed but absent.
  qToLittleEndian<qint32>(16000, hugeBmp.data() + 18);
  qToLittleEndian<qint32>(16000, hugeBmp.data() + 22);
  struct Case {
    const char* name;
    QByteArray bytes;
    bool loads;
  };
  // Each whole file loads, and each cut copy keeps only a prefix: half the bytes, all but the last
  // 64 × 4 = 256, the first 60, or for the GIF the first 40. The two large screens come from 4
  // bytes a pixel: 30000 × 30000 × 4 = 3 600 000 000 and 9000 × 9000 × 4 = 324 000 000.
  const Case cases[] = {
      {"whole.bmp", bmp, true},
      {"whole.jpg", jpeg, true},
      {"whole.gif", gif, true},
      {"whole.ico", icon, true},
      {"half.bmp", bmp.left(bmp.size() / 2), false},
      {"one row short.bmp", bmp.left(bmp.size() - 64 * 4), false},
      {"header only.bmp", bmp.left(60), false},
      {"half.jpg", jpeg.left(jpeg.size() / 2), false},
      {"no end marker.jpg", jpeg.left(jpeg.size() - 2), false},
      // The end marker is there, but the decoder finds the data cut short.
      {"cut in the middle.jpg", jpeg.left(jpeg.size() / 2) + "\xFF\xD9", false},
      {"half.gif", gif.left(gif.size() / 2), false},
      {"frame data missing.gif", gif.left(40), false},
      {"half.ico", icon.left(icon.size() / 2), false},
      {"huge.bmp", hugeBmp, false},
      // A valid GIF whose screen would take 3.6 GB.
      {"huge screen.gif", Gif(30000, 30000, {qRgb(255, 0, 0)}, {{2, 2, 0}}), false},
      {"324 MB screen.gif", Gif(9000, 9000, {qRgb(255, 0, 0)}, {{2, 2, 0}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // Reset per case, so a positive width can only come from this file.
    w->CurrentFileWidth = 0;
    OpenPicture(WriteFile(c.name, c.bytes));
    if (c.loads) {
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_GT(w->CurrentFileWidth, 0);
    } else {
      ExpectReadError();
      EXPECT_EQ(w->CurrentFileWidth, 0);
    }
  }
}

TEST_F(PictureFiles, IconGivesItsLargestImageDeepestAmongEqualsGifItsFirstFrame) {
  using namespace picture_bytes;
  struct Case {
    const char* name;
    QByteArray bytes;
    QSize size;
    platform::ColorValue color;
  };
  // Largest: the 48 × 48 image wins at only 4 bits over two 32-bit ones, so size ranks before
  // depth. Deepest: among three 32 × 32 images the 24-bit green one beats 8 and 4 bits, and the
  // 32-bit 16 × 16 loses on size. Frames: the first frame, filled with palette entry 0, red, is
  // kept over the blue second one.
  const Case cases[] = {
      {"largest.ico",
       Icon({{16, 16, 32, qRgb(1, 1, 1)},
             {48, 48, 4, qRgb(255, 0, 0)},
             {32, 32, 32, qRgb(2, 2, 2)}}),
       {48, 48},
       RGB(255, 0, 0)},
      {"deepest.ico",
       Icon({{32, 32, 8, qRgb(0, 0, 255)},
             {32, 32, 24, qRgb(0, 255, 0)},
             {32, 32, 4, qRgb(255, 0, 0)},
             {16, 16, 32, qRgb(3, 3, 3)}}),
       {32, 32},
       RGB(0, 255, 0)},
      {"frames.gif",
       Gif(10, 8, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, {{10, 8, 0}, {10, 8, 1}}),
       {10, 8},
       RGB(255, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(WriteFile(c.name, c.bytes));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(QSize(w->CurrentFileWidth, w->CurrentFileHeight), c.size);
    // Samples the centre pixel, (24, 24) for the 48 × 48 case.
    EXPECT_EQ(w->picMYTemp->surface().GetPixel(c.size.width() / 2, c.size.height() / 2), c.color);
  }
}

TEST_F(PictureFiles, TransparentPixelsBecomeTheirBlendOverWhite) {
  using namespace picture_bytes;
  // The single 6 × 4 frame uses palette entry 2; reading pure white at (3, 2) rather than green
  // shows its pixels count as fully transparent.
  OpenPicture(WriteFile(
      "clear.gif", Gif(6, 4, {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)}, {{6, 4, 2, 2}})));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(w->picMYTemp->surface().GetPixel(3, 2), RGB(255, 255, 255));

  OpenPicture(WriteFile("half.ico", Icon({{16, 16, 32, qRgba(200, 0, 100, 128)}})));
  EXPECT_TRUE(ui.messages.empty());
  // Red 200 × 128/255 + 255 × 127/255 ≈ 100.4 + 127 = 227; green 0 gives 127; blue 100 gives about
  // 50.2 + 127 = 177. The shifts read red from the low byte, then green, then blue.
  const platform::ColorValue c = w->picMYTemp->surface().GetPixel(8, 8);
  // 128/255 of the colour over white.
  EXPECT_NEAR(c & 255, 227, 1);
  EXPECT_NEAR((c >> 8) & 255, 127, 1);
  EXPECT_NEAR((c >> 16) & 255, 177, 1);
  // The preview shows the same opaque picture as the converter reads.
  EXPECT_EQ(w->imgMYPre->Picture(), w->picMYTemp->surface().Image());
}

TEST_F(PictureFiles, PathWithoutAFileIsRefusedAndChangesNothing) {
  const QString picture = SavePicture("first.bmp", Filled(40, 30, qRgb(5, 5, 5)));
  OpenPicture(picture);
  w->Chk[1]->setChecked(true);
  w->Chk[2]->setChecked(true);
  ChooseOutput(Path("elsewhere.htm"));
  w->txtPageCaption->setReadOnly(false);
  w->txtPageCaption->setText("typed caption");
  // A folder named like a picture, and a hidden file holding bytes, must get the same refusal as a
  // missing path.
  const QString folder = Path("folder.jpg");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString hidden = WriteFile(".hidden.jpg", "hidden");
  // The window snapshot and the folder listing are taken before the probes, to prove afterwards
  // that nothing changed.
  const Shown before = Current();
  const QStringList entries = Entries();
  for (const QString& name :
       {Path("nothing here.jpg"), Path("missing/inside.jpg"), folder, hidden}) {
    SCOPED_TRACE(qPrintable(name));
    ui.messages.clear();
    OpenPicture(name);
    // Exactly one message per path: an information box with OK only.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kRefused);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Quorlan information :)"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
    ExpectSame(Current(), before);
    // The input path, output path, typed caption and its editable state all keep what they held.
    EXPECT_EQ(w->txtInputFile->text(), picture);
    EXPECT_EQ(w->txtOutputFile->text(), Path("elsewhere.htm"));
    EXPECT_EQ(w->txtPageCaption->text(), QStringLiteral("typed caption"));
    EXPECT_FALSE(w->txtPageCaption->isReadOnly());
  }
  // The probe left nothing behind and removed nothing.
  EXPECT_EQ(Entries(), entries);
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(Read(hidden), "hidden");
  EXPECT_FALSE(QFileInfo::exists(Path("nothing here.jpg")));
}

TEST_F(PictureFiles, RefusedBeforeAnyPictureLeavesTheStartState) {
  // Refused before any picture, the path never reaches the input box.
  OpenPicture(Path("typed.jpg"));
  ASSERT_EQ(MessageTexts(), std::vector<QString>{kRefused});
  EXPECT_FALSE(QFileInfo::exists(Path("typed.jpg")));
  EXPECT_TRUE(w->txtInputFile->text().isEmpty());
  // The editor button and both fills stay disabled, as no path text was taken.
  EXPECT_FALSE(w->Btn[5]->isEnabled());
  EXPECT_FALSE(w->Chk[1]->isEnabled());
  EXPECT_FALSE(w->Chk[2]->isEnabled());
  EXPECT_EQ(w->CurrentFileWidth, 0);
  EXPECT_TRUE(w->imgMYPre->Picture().isNull());
}

TEST_F(PictureFiles, OpenDialogStartsEmptyWithThePictureFilter) {
  // An empty name answers the open dialog as cancelled; the dialog must have been shown once, with
  // an empty preset.
  OpenPicture(QString());
  ASSERT_EQ(ui.openPresets.size(), 1);
  EXPECT_EQ(ui.openPresets[0], QString());
  EXPECT_EQ(ui.openFilters[0], kOpenFilter);
}

TEST_F(PictureFiles, CancelledDialogRunsOnlyTheFillsFromThePathChosenBefore) {
  // Before any picture: nothing changes.
  OpenPicture(QString());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(w->txtInputFile->text().isEmpty());
  EXPECT_TRUE(w->txtOutputFile->text().isEmpty());
  EXPECT_TRUE(w->txtPageCaption->text().isEmpty());
  EXPECT_FALSE(w->txtPageCaption->isReadOnly());
  EXPECT_FALSE(w->Btn[5]->isEnabled());

  // Blanks only count as cancelled too.
  const QString picture = SavePicture("pic.bmp", Filled(8, 8, qRgb(1, 1, 1)));
  OpenPicture(picture);
  w->Chk[1]->setChecked(true);
  ChooseOutput(Path("other.htm"));
  ASSERT_EQ(w->txtOutputFile->text(), Path("other.htm"));
  // A name of blanks counts as cancelled, but with the output fill ticked the fill runs again from
  // the picture chosen before, so other.htm is replaced by pic.html.
  OpenPicture(QStringLiteral("   "));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(w->txtInputFile->text(), picture);
  EXPECT_EQ(w->txtOutputFile->text(), Path("pic.html"));

  ChooseOutput(Path("other.htm"));
  w->Chk[2]->setChecked(true);
  w->txtPageCaption->setText("changed");
  // With the caption fill ticked too, a cancel also rebuilds the caption from the picture path and
  // makes the box read-only, overwriting the typed text.
  OpenPicture(QString());
  EXPECT_EQ(w->txtOutputFile->text(), Path("pic.html"));
  EXPECT_EQ(w->txtPageCaption->text(), "Quorlan - Image from:[" + picture + "]");
  EXPECT_TRUE(w->txtPageCaption->isReadOnly());
}

TEST_F(PictureFiles, SaveDialogTakesANameAsReturnedAndKeepsThePathOtherwise) {
  // The returned name is taken as it is.
  ChooseOutput(Path("page"));
  EXPECT_EQ(w->txtOutputFile->text(), Path("page"));  // no extension added
  EXPECT_EQ(w->txtOutputFile->toolTip(), "The HTML file path:[" + Path("page") + "]");
  // Empty and blank results keep the path chosen before.
  for (const QString& name : {QString(), QStringLiteral("    "), QStringLiteral("")}) {
    ChooseOutput(name);
    EXPECT_EQ(w->txtOutputFile->text(), Path("page"));
  }
  // Four save dialogs were shown: the first with an empty preset, the second preset with the path
  // the first returned.
  ASSERT_EQ(ui.savePresets.size(), 4);
  EXPECT_EQ(ui.savePresets[0], QString());
  EXPECT_EQ(ui.savePresets[1], Path("page"));
  for (const QString& f : ui.saveFilters) EXPECT_EQ(f, kSaveFilter);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PictureFiles, ConvertIsEnabledExactlyWhenBothPathsAreSetInEitherOrder) {
  const QString picture = SavePicture("pic.bmp", Filled(8, 8, qRgb(1, 1, 1)));
  // Output first.
  ChooseOutput(Path("a.htm"));
  EXPECT_FALSE(w->Btn[0]->isEnabled());
  OpenPicture(picture);
  EXPECT_TRUE(w->Btn[0]->isEnabled());
  EXPECT_EQ(w->txtInputFile->toolTip(), "The image file path:[" + picture + "]");
  // Rebuilding the fixture resets the window, so the second order starts from the start state.
  TearDown();
  SetUp();

  // Picture first.
  OpenPicture(picture);
  EXPECT_FALSE(w->Btn[0]->isEnabled());
  EXPECT_TRUE(w->Chk[1]->isEnabled());
  EXPECT_TRUE(w->Chk[2]->isEnabled());
  ChooseOutput(Path("a.htm"));
  EXPECT_TRUE(w->Btn[0]->isEnabled());

  // Enabling or disabling the fills leaves their ticks alone.
  w->Chk[2]->setChecked(true);
  // A blank input path disables the fills and Convert but leaves the fill's tick, and the tooltip
  // shows the blanks as typed.
  w->txtInputFile->setText("   ");
  EXPECT_FALSE(w->Chk[2]->isEnabled());
  EXPECT_TRUE(w->Chk[2]->isChecked());
  EXPECT_FALSE(w->Btn[0]->isEnabled());
  EXPECT_EQ(w->txtInputFile->toolTip(), QStringLiteral("The image file path:[   ]"));
}

TEST_F(PictureFiles, CaptionTooltipFollowsTheCaption) {
  // The tooltip wraps the caption exactly as typed, outer spaces and angle brackets kept.
  w->txtPageCaption->setText("  My <page>  ");
  EXPECT_EQ(w->txtPageCaption->toolTip(),
            QStringLiteral("The page caption of the HTML file:[  My <page>  ]"));
}

TEST_F(PictureFiles, DoubleClickOnThePreviewOpensTheEditorEvenWhileItsButtonIsDisabled) {
  // No picture yet, so button 5 is disabled.
  ASSERT_FALSE(w->Btn[5]->isEnabled());
  bool shown = false;
  // The double-click blocks while the modal editor is up; this timer checks it from inside and
  // hides it so the click can return.
  QTimer::singleShot(0, [&] {
    shown = ImgEditFormLoaded() && ImgEditForm().isVisible() && ImgEditForm().isModal();
    ImgEditForm().hide();
  });
  QTest::mouseDClick(w->imgMYPre, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(ImgEditForm().isVisible());
}
