// Bad picture files and odd paths met through the main window: a file that
// is no whole picture of a sane size gives the read error and leaves the
// earlier picture where it was; blanks, quotes, semicolons and letters beyond
// ASCII in a path are only characters of the name.
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include "MainWindowFixture.h"
#include "PictureBytes.h"

using platform::RGB;

namespace {

const QByteArray kHtmlClosing = "\r\n</font></pre></center>\r\n</body>\r\n</html>\r\n";

QByteArray Encoded(const QImage& picture, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

// A bitmap header of the given depth and compression claiming the size, with
// a few bytes of pixel data after it.
QByteArray BmpClaiming(qint32 width, qint32 height, int bits, quint32 compression) {
  using namespace picture_bytes;
  QByteArray b("BM");
  Put32(b, 54 + 64);
  Put32(b, 0);
  Put32(b, 54);
  Put32(b, 40);
  Put32(b, static_cast<quint32>(width));
  Put32(b, static_cast<quint32>(height));
  Put16(b, 1);
  Put16(b, bits);
  Put32(b, compression);
  Put32(b, compression == 0 ? 0 : 64);
  for (int i = 0; i < 4; ++i) Put32(b, 0);
  return b + QByteArray(64, '\x11');
}

// A one-image icon whose directory entry gives entrySize (0: "take the size
// from the image") and whose image header claims the size.
QByteArray IconClaiming(int entrySize, qint32 width, qint32 height, int bits) {
  QByteArray b = picture_bytes::Icon({{16, 16, bits, qRgb(1, 2, 3)}});
  b[6] = static_cast<char>(entrySize);
  b[7] = static_cast<char>(entrySize);
  // The image header follows the 6-byte head and the one 16-byte entry.
  qToLittleEndian<qint32>(width, b.data() + 22 + 4);
  qToLittleEndian<qint32>(height * 2, b.data() + 22 + 8);  // colour rows and mask
  return b;
}

// A whole JPEG whose frame header claims the size.
QByteArray JpegClaiming(quint16 width, quint16 height) {
  QByteArray b = Encoded(QImage(8, 8, QImage::Format_RGB32), "JPEG");
  const qsizetype sof = b.indexOf("\xFF\xC0");
  if (sof < 0) return {};
  qToBigEndian<quint16>(height, b.data() + sof + 5);
  qToBigEndian<quint16>(width, b.data() + sof + 7);
  return b;
}

class BadPictures : public MainWindowTest {
 protected:
  // A good picture first, so that a failed load has something to keep.
  void LoadEarlier() {
    QImage picture = Filled(50, 40, qRgb(10, 20, 30));
    picture.setPixel(49, 39, qRgb(200, 100, 50));
    OpenPicture(SavePicture("earlier.bmp", picture));
    ASSERT_TRUE(ui.messages.empty());
    ASSERT_EQ(w->CurrentFileWidth, 50);
  }
  // The read error, exactly once; the earlier picture kept; the failed file's
  // path taken as the input path, as after any load.
  void ExpectRefused(const QString& path) {
    const Shown before = Current();
    const QByteArray bytes = Read(path);
    ui.messages.clear();
    OpenPicture(path);
    ExpectReadError();
    ExpectSame(Current(), before);
    EXPECT_EQ(w->txtInputFile->text(), path);
    EXPECT_EQ(Read(path), bytes);  // read, never written
  }
};

}  // namespace

// Every file that once broke the picture loader is kept here; each must give
// the read error and leave the earlier picture.
TEST_F(BadPictures, EveryFileOfTheBadFolderGivesTheReadErrorAndKeepsTheEarlierPicture) {
  const QFileInfoList files =
      QDir(QStringLiteral(QUORLAN_TEST_DATA "/bad")).entryInfoList(QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  LoadEarlier();
  for (const QFileInfo& file : files) {
    SCOPED_TRACE(qPrintable(file.fileName()));
    ExpectRefused(file.absoluteFilePath());
  }
}

TEST_F(BadPictures, HeadersClaimingHugeSizesAreRefusedWithoutTakingTheMemory) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"bmp 24 bits 100000 x 100000.bmp", BmpClaiming(100000, 100000, 24, 0)},
      {"bmp 1 bit 100000 x 100000.bmp", BmpClaiming(100000, 100000, 1, 0)},
      {"bmp top-down 100000 x 100000.bmp", BmpClaiming(100000, -100000, 24, 0)},
      {"bmp run-length 100000 x 100000.bmp", BmpClaiming(100000, 100000, 8, 1)},
      {"bmp bit fields 100000 x 100000.bmp", BmpClaiming(100000, 100000, 32, 3)},
      {"bmp no depth 100000 x 100000.bmp", BmpClaiming(100000, 100000, 0, 0)},
      // Run-length data may skip every pixel, so a tiny file can claim a size
      // whose 32-bit working picture passes the allocation limit.
      {"bmp run-length 12000 x 12000.bmp", BmpClaiming(12000, 12000, 8, 1)},
      {"ico 32 bits 100000 x 100000.ico", IconClaiming(0, 100000, 100000, 32)},
      {"ico 8 bits 100000 x 100000.ico", IconClaiming(0, 100000, 100000, 8)},
      {"jpeg 65500 x 65500.jpg", JpegClaiming(65500, 65500)},
  };
  LoadEarlier();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.bytes.size(), 54);
    ExpectRefused(WriteFile(c.name, c.bytes));
  }
}

// A named pipe is no ordinary file: refused as a path, never opened (reading
// it would wait for a writer).
TEST_F(BadPictures, NamedPipeIsRefusedAsAPath) {
  LoadEarlier();
  const Shown before = Current();
  const QString pipe = Path("pipe.jpg");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  OpenPicture(pipe);
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{"The file path is invalid or the file is nonexistent!"});
  ExpectSame(Current(), before);
  EXPECT_EQ(w->txtInputFile->text(), Path("earlier.bmp"));
}

// An icon's directory gives the size of its image; a header claiming more is
// not taken at its word.
TEST_F(BadPictures, IconDirectorySizeWinsOverAHugeImageHeader) {
  OpenPicture(WriteFile("claims.ico", IconClaiming(16, 100000, 100000, 32)));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(w->CurrentFileWidth, 16);
  EXPECT_EQ(w->CurrentFileHeight, 16);
}

TEST_F(BadPictures, GifWithManyFramesConvertsItsFirstFrame) {
  using namespace picture_bytes;
  QVector<GifFrame> frames{{12, 9, 1}};  // blue
  for (int i = 1; i < 600; ++i) frames.push_back({12, 9, i % 2 == 0 ? 0 : 2});
  const QString gif = WriteFile(
      "many frames.gif",
      Gif(12, 9, {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)}, std::as_const(frames)));
  OpenPicture(gif);
  ASSERT_TRUE(ui.messages.empty());
  EXPECT_EQ(w->CurrentFileWidth, 12);
  EXPECT_EQ(w->CurrentFileHeight, 9);
  ChooseOutput(Path("frames.htm"));
  w->Btn[0]->click();
  EXPECT_TRUE(ui.messages.empty());
  const QByteArray page = Read(Path("frames.htm"));
  EXPECT_TRUE(page.endsWith(kHtmlClosing));
  // One colour: a single run, of the first frame's colour.
  EXPECT_EQ(page.count("<font color="), 1);
  EXPECT_TRUE(page.contains("<font color=\"#0000FF\">"));
  EXPECT_EQ(ui.opened, QStringList{Path("frames.htm")});
}

// The picture loads from such a path and the page is written to such a path;
// the shell gets the path as it is, never a command line.
TEST_F(BadPictures, PathsWithBlanksQuotesSemicolonsAndLettersBeyondAsciiWork) {
  const QString folder = Path(QStringLiteral("my pictures; \"new\" 'ones' \u00e9t\u00e9 \u56fe"));
  ASSERT_TRUE(QDir().mkpath(folder));
  struct Case {
    QString picture;  // file name inside the folder
    QString page;     // a name for the save dialog, or empty: the output-path fill
  };
  const Case cases[] = {
      {QStringLiteral("a b; c.bmp"), QStringLiteral("page; \"q\" 'r' \u00fc.htm")},
      {QStringLiteral("\"quoted\" 'too'.jpg"), QString()},
      {QStringLiteral("\u00c5ngstr\u00f6m \u56fe\u7247 ;;.gif"), QStringLiteral("  out .html")},
  };
  QImage picture = Filled(6, 4, qRgb(0, 128, 0));
  picture.setPixel(5, 3, qRgb(255, 255, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture.toStdString());
    ui.messages.clear();
    ui.opened.clear();
    // A bitmap under every name: the content decides, not the extension.
    const QString path = folder + QLatin1Char('/') + c.picture;
    ASSERT_TRUE(picture.save(path, "BMP"));
    w->Chk[1]->setChecked(c.page.isEmpty());
    OpenPicture(path);
    ASSERT_TRUE(ui.messages.empty());
    EXPECT_EQ(w->txtInputFile->text(), path);
    EXPECT_EQ(w->CurrentFileWidth, 6);
    EXPECT_EQ(w->picMYTemp->surface().GetPixel(5, 3), RGB(255, 255, 0));
    QString page;
    if (c.page.isEmpty()) {
      page = path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".html");
      EXPECT_EQ(w->txtOutputFile->text(), page);
    } else {
      page = folder + QLatin1Char('/') + c.page;
      ChooseOutput(page);
    }
    w->Btn[0]->click();
    EXPECT_TRUE(ui.messages.empty());
    const QByteArray bytes = Read(page);
    EXPECT_TRUE(bytes.startsWith("<html><head>\r\n"));
    EXPECT_TRUE(bytes.endsWith(kHtmlClosing));
    EXPECT_TRUE(bytes.contains("<font color=\"#FFFF00\">"));
    EXPECT_EQ(ui.opened, QStringList{page});
  }
  // Only the pictures and their pages are in the folder.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 6);
}
