// The main window's picture and output paths and the preview.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>

#include "converter/modTools.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Ui.h"
#include "shell/frmMain.h"

using platform::Fault;

namespace {

// A picture that would take more memory than this is refused, and so is a
// file larger than that (no picture of the accepted formats decodes smaller
// than its file).
constexpr int kAllocationLimitMb = 256;
constexpr qint64 kLimitBytes = qint64{kAllocationLimitMb} * 1024 * 1024;

[[noreturn]] void Unreadable(const char* why) { throw Fault(Fault::kInvalidCall, why); }

quint16 Le16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 Le32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 Be16(const QByteArray& b, qsizetype at) {
  return qFromBigEndian<quint16>(b.constData() + at);
}
unsigned char Byte(const QByteArray& b, qsizetype at) { return static_cast<uchar>(b[at]); }

// The formats of the open dialog; others are no picture here, whatever else
// the image plugins can read.
bool AcceptedFormat(const QByteArray& format) {
  return format == "bmp" || format == "jpeg" || format == "gif" || format == "ico";
}

// The pixel rows the headers describe are all in the file. Qt's reader gives a
// full-size picture for a short file, its missing rows filled in.
bool BmpComplete(const QByteArray& b) {
  if (b.size() < 26) return false;
  const quint64 dataStart = Le32(b, 10);
  const quint32 infoSize = Le32(b, 14);
  qint64 width = 0, height = 0;
  int bits = 0;
  quint32 compression = 0, imageSize = 0;
  if (infoSize == 12) {  // the old core header: 16-bit sizes
    width = Le16(b, 18);
    height = Le16(b, 20);
    bits = Le16(b, 24);
  } else {
    if (b.size() < 38) return false;
    width = static_cast<qint32>(Le32(b, 18));
    height = static_cast<qint32>(Le32(b, 22));  // negative: rows from the top
    bits = Le16(b, 28);
    compression = Le32(b, 30);
    imageSize = Le32(b, 34);
  }
  quint64 dataBytes = imageSize;
  // Uncompressed rows (plain or with bit-field masks) have a known size;
  // compressed ones only the size the header gives.
  if (compression == 0 || compression == 3 || compression == 6) {
    const quint64 rowBytes = (static_cast<quint64>(std::llabs(width)) * bits + 31) / 32 * 4;
    const quint64 rows = static_cast<quint64>(std::llabs(height));
    if (rowBytes != 0 && rows > static_cast<quint64>(kLimitBytes) / rowBytes) return false;
    dataBytes = rowBytes * rows;
  }
  return static_cast<quint64>(b.size()) >= dataStart + dataBytes;
}

// The marker segments lead to the end-of-image marker. A file cut short lacks
// it, and libjpeg then fills the missing rows in, sometimes silently.
bool JpegComplete(const QByteArray& b) {
  const qsizetype n = b.size();
  if (n < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return false;
  qsizetype pos = 2;
  while (pos < n) {
    if (Byte(b, pos) != 0xFF) return false;
    while (pos < n && Byte(b, pos) == 0xFF) ++pos;  // fill bytes
    if (pos >= n) return false;
    const unsigned char marker = Byte(b, pos++);
    if (marker == 0xD9) return true;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (pos + 2 > n) return false;
    const quint16 length = Be16(b, pos);
    if (length < 2) return false;
    pos += length;
    if (pos > n) return false;
    if (marker == 0xDA) {
      // Coded data up to the next marker: 0xFF is followed by a stuffed zero,
      // a restart marker or more fill inside it.
      for (;;) {
        if (pos + 1 >= n) return false;
        if (Byte(b, pos) != 0xFF) {
          ++pos;
          continue;
        }
        const unsigned char next = Byte(b, pos + 1);
        if (next == 0xFF) {
          ++pos;
        } else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
          pos += 2;
        } else {
          break;
        }
      }
    }
  }
  return false;
}

// The blocks up to the end of the first frame's data are all in the file.
// Qt's reader gives a picture of the screen's size even when the frame's data
// is missing.
bool GifComplete(const QByteArray& b) {
  const qsizetype n = b.size();
  if (n < 13) return false;
  qsizetype pos = 13;
  if (Byte(b, 10) & 0x80) pos += 3 * (qsizetype{2} << (Byte(b, 10) & 7));
  const auto skipSubBlocks = [&] {
    for (;;) {
      if (pos >= n) return false;
      const int size = Byte(b, pos++);
      if (size == 0) return true;
      pos += size;
    }
  };
  while (pos < n) {
    const unsigned char block = Byte(b, pos++);
    if (block == 0x21) {  // extension: label, then sub-blocks
      ++pos;
      if (!skipSubBlocks()) return false;
    } else if (block == 0x2C) {  // the first frame
      if (pos + 9 > n) return false;
      const unsigned char packed = Byte(b, pos + 8);
      pos += 9;
      if (packed & 0x80) pos += 3 * (qsizetype{2} << (packed & 7));
      ++pos;  // the code size
      return skipSubBlocks();
    } else {
      return false;  // the trailer before any frame, or no block at all
    }
  }
  return false;
}

// Warnings a decoder logs while it reads ("Corrupt JPEG data" and the like)
// mean the picture is damaged, even when a full-size picture comes back.
class DecoderWarnings {
 public:
  DecoderWarnings() {
    active_ = this;
    previous_ = qInstallMessageHandler(&Handle);
  }
  ~DecoderWarnings() {
    qInstallMessageHandler(previous_);
    active_ = nullptr;
  }
  DecoderWarnings(const DecoderWarnings&) = delete;
  DecoderWarnings& operator=(const DecoderWarnings&) = delete;
  bool Any() const { return count_ > 0; }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (active_ && (type == QtWarningMsg || type == QtCriticalMsg))
      ++active_->count_;
    else if (previous_)
      previous_(type, context, text);
  }
  static inline DecoderWarnings* active_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
  int count_ = 0;
};

// The colour depth an icon image was stored in: its directory entry's bit count.
int IconDepth(const QByteArray& b, int index, const QImage& image) {
  const qsizetype entry = 6 + qsizetype{16} * index;
  const int bits = entry + 8 <= b.size() ? Le16(b, entry + 6) : 0;
  return bits > 0 ? bits : image.depth();
}

// The largest image of an icon, the deepest colour among equals. Any image
// that cannot be read makes the file unreadable.
QImage LargestIcon(QImageReader& reader, const QByteArray& bytes) {
  QImage best;
  qint64 bestArea = -1;
  int bestDepth = -1;
  const int count = reader.imageCount();
  for (int i = 0; i < count; ++i) {
    if (!reader.jumpToImage(i)) Unreadable("icon image");
    QImage image = reader.read();
    if (image.isNull()) Unreadable("icon image");
    const qint64 area = qint64{image.width()} * image.height();
    const int depth = IconDepth(bytes, i, image);
    if (area > bestArea || (area == bestArea && depth > bestDepth)) {
      best = std::move(image);
      bestArea = area;
      bestDepth = depth;
    }
  }
  return best;
}

// The picture of a BMP, JPEG, GIF (its first frame) or ICO file, told apart by
// content. A damaged or oversized file fails.
QImage LoadPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Unreadable("cannot open the picture");
  QByteArray bytes = file.read(kLimitBytes + 1);
  if (bytes.size() > kLimitBytes || file.error() != QFileDevice::NoError)
    Unreadable("picture file too large or unreadable");
  file.close();

  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAllocationLimit(kAllocationLimitMb);
  if (!reader.canRead()) Unreadable("no picture");
  const QByteArray format = reader.format();
  if (!AcceptedFormat(format)) Unreadable("not an accepted format");
  if ((format == "bmp" && !BmpComplete(bytes)) || (format == "jpeg" && !JpegComplete(bytes)) ||
      (format == "gif" && !GifComplete(bytes)))
    Unreadable("picture file cut short");

  DecoderWarnings warnings;
  QImage picture = format == "ico" ? LargestIcon(reader, bytes) : reader.read();
  if (picture.isNull() || warnings.Any()) Unreadable("damaged picture");
  return picture;
}

}  // namespace

// ---------------------------------------------------------------- the picture

void frmMain::cmdOpen_Click() {
  const QString name = platform::ui().ShowOpen(
      QString(), QStringLiteral("*.JPG;*.BMP;*.GIF;*.ICO|*.jpg;*.bmp;*.gif;*.ico"));
  const QString path = TrimBlanks(name);
  if (!path.isEmpty()) {
    // Both tests run; where no file is, the path check probes the path.
    const bool missing = !platform::FileExists(path);
    const bool refused = !CheckFilePath(path);
    if (missing || refused) {
      platform::ui().MessageBox(
          QStringLiteral("The file path is invalid or the file is nonexistent!"),
          QStringLiteral("Quorlan information :)"), platform::MsgIcon::Information,
          platform::MsgButtons::Ok, platform::MsgAnswer::Ok);
      return;
    }
    ReadPicFile(name);
    txtInputFile->setText(name);
    Btn[5]->setEnabled(true);
  }
  // The fills work from the current input path, also after a cancelled dialog.
  Chk_Click(2);
  Chk_Click(1);
}

void frmMain::ReadPicFile(const QString& fileN) {
  try {
    picMYTemp->SetPicture(LoadPicture(fileN));
    CurrentFileWidth = picMYTemp->InnerWidth();
    CurrentFileHeight = picMYTemp->InnerHeight();

    // Shrunk to fit the box along the ratio that needs it most, never enlarged.
    // The ratios and sizes are single precision, as the layout measures them.
    const int boxWidth = picMYPreBox->InnerWidth();
    const int boxHeight = picMYPreBox->InnerHeight();
    const auto horizontal = static_cast<float>(static_cast<double>(CurrentFileWidth) / boxWidth);
    const auto vertical = static_cast<float>(static_cast<double>(CurrentFileHeight) / boxHeight);
    float f = horizontal > vertical ? horizontal : vertical;
    if (f < 1) f = 1;
    const float width = static_cast<float>(picMYTemp->InnerWidth()) / f;
    const float height = static_cast<float>(picMYTemp->InnerHeight()) / f;
    imgMYPre->Place(imgMYPre->Left(), imgMYPre->Top(), width, height);
    // Centred from the size the view reports back.
    const float top = (static_cast<float>(boxHeight) - static_cast<float>(imgMYPre->Height())) / 2;
    const float left = (static_cast<float>(boxWidth) - static_cast<float>(imgMYPre->Width())) / 2;
    imgMYPre->Place(left, top, imgMYPre->Width(), imgMYPre->Height());
    imgMYPre->SetPicture(picMYTemp->surface().Image());
  } catch (const std::exception&) {
    platform::ui().MessageBox(
        QStringLiteral("Image reading error!"), QStringLiteral("Failed reading the image file :("),
        platform::MsgIcon::Exclamation, platform::MsgButtons::Ok, platform::MsgAnswer::Ok);
  }
}

// ---------------------------------------------------------------- the output path

void frmMain::cmdSave_Click() {
  const QString name = platform::ui().ShowSave(
      txtOutputFile->text(), QStringLiteral("HTML File(*.html;*.htm)|*.html;*.htm"));
  // Taken as it is: no extension added, no question about a file already there.
  if (!TrimBlanks(name).isEmpty()) txtOutputFile->setText(name);
}

// ---------------------------------------------------------------- Change handlers

void frmMain::txtInputFile_Change() {
  const QString input = txtInputFile->text();
  const bool inputSet = !TrimBlanks(input).isEmpty();
  Chk[1]->setEnabled(inputSet);
  Chk[2]->setEnabled(inputSet);
  Btn[0]->setEnabled(inputSet && !TrimBlanks(txtOutputFile->text()).isEmpty() && !Converting);
  txtInputFile->setToolTip(QStringLiteral("The image file path:[") + input + QStringLiteral("]"));
}

void frmMain::txtOutputFile_Change() {
  const QString output = txtOutputFile->text();
  Btn[0]->setEnabled(!TrimBlanks(txtInputFile->text()).isEmpty() && !Converting);
  txtOutputFile->setToolTip(QStringLiteral("The HTML file path:[") + output + QStringLiteral("]"));
}

void frmMain::txtPageCaption_Change() {
  txtPageCaption->setToolTip(QStringLiteral("The page caption of the HTML file:[") +
                             txtPageCaption->text() + QStringLiteral("]"));
}

// ---------------------------------------------------------------- the preview

void frmMain::imgMYPre_DblClick() { Btn_Click(5); }

void frmMain::imgMYPre_MouseMove() {
  imgMYPre->setToolTip(QStringLiteral("The image real size:[width X height:") +
                       QString::number(CurrentFileWidth) + QStringLiteral("X") +
                       QString::number(CurrentFileHeight) + QStringLiteral("(pixel)]"));
}
