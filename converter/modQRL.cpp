#include "converter/modQRL.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "common/modMain.h"
#include "converter/modImgCommon.h"
#include "converter/modTools.h"
#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Ui.h"

using platform::Fault;

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");
const QString kBinary = QStringLiteral("01");
const QString kHex = QStringLiteral("0123456789ABCDEF");

// The alphabet of a random key (already in lower case), or null.
const QString* Alphabet(const QString& key) {
  if (key == QLatin1String("rn")) return &kDigits;
  if (key == QLatin1String("rl")) return &kLetters;
  if (key == QLatin1String("rll")) return &kLower;
  if (key == QLatin1String("rlu")) return &kUpper;
  if (key == QLatin1String("bn")) return &kBinary;
  if (key == QLatin1String("hn")) return &kHex;
  return nullptr;
}

// One UTF-16 unit in the page's bytes. Every page in use is a superset of ASCII.
QByteArray EncodeUnit(QChar unit) {
  if (unit.unicode() < 0x80) return QByteArray(1, static_cast<char>(unit.unicode()));
  return platform::CodePage::Current().Encode(QString(unit));
}

// A double-byte character: its code in the page, read as 16-bit signed, is negative.
bool IsDoubleByteUnit(QChar unit) {
  const QByteArray bytes = EncodeUnit(unit);
  return bytes.size() >= 2 && static_cast<short>((static_cast<unsigned char>(bytes[0]) << 8) |
                                                 static_cast<unsigned char>(bytes[1])) < 0;
}

// A cell's bytes in the page body: "&" and "<" are escaped so that a cell can
// never open a tag or an entity.
QByteArray CellBytes(QChar unit) {
  if (unit == QLatin1Char('&')) return QByteArrayLiteral("&amp;");
  if (unit == QLatin1Char('<')) return QByteArrayLiteral("&lt;");
  return EncodeUnit(unit);
}

// The cell bytes of one character, copied eight at a time (the buffers keep
// slack for that). One UTF-16 unit is at most two bytes in these pages, five
// when escaped.
struct Glyph {
  char bytes[8] = {};
  std::uint8_t size = 0;
  bool doubleByte = false;
};

Glyph MakeGlyph(QChar unit) {
  Glyph g;
  const QByteArray bytes = CellBytes(unit);
  g.size = static_cast<std::uint8_t>(std::min<qsizetype>(bytes.size(), sizeof g.bytes));
  std::memcpy(g.bytes, bytes.constData(), g.size);
  g.doubleByte = IsDoubleByteUnit(unit);
  return g;
}

inline char* PutGlyph(char* dst, const Glyph& g) {
  std::memcpy(dst, g.bytes, sizeof g.bytes);
  return dst + g.size;
}

// A growable byte buffer written through a raw pointer: callers reserve room
// for a whole row first, so the per-pixel loop never checks or allocates.
class ByteBuffer {
 public:
  static constexpr std::size_t kSlack = 16;

  void Reserve(std::size_t extra) {
    const std::size_t need = size_ + extra + kSlack;
    if (need <= capacity_) return;
    const std::size_t capacity = std::max({need, capacity_ * 2, std::size_t{1} << 16});
    auto next = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_) std::memcpy(next.get(), data_.get(), size_);
    data_ = std::move(next);
    capacity_ = capacity;
  }
  char* Begin() { return data_.get(); }
  char* End() { return data_.get() + size_; }
  void SetEnd(char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  std::size_t Size() const { return size_; }
  void Append(const char* bytes, std::size_t count) {
    Reserve(count);
    std::memcpy(End(), bytes, count);
    size_ += count;
  }
  void EraseFront(std::size_t count) {
    std::memmove(data_.get(), data_.get() + count, size_ - count);
    size_ -= count;
  }
  void Clear() { size_ = 0; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The page file. Opened unbuffered: what has been handed over is in the file,
// so a program that ends between rows leaves the page as far as it was written.
class PageFile {
 public:
  explicit PageFile(const QString& path) : file_(path) {
    // Only an ordinary file is written: opening a named pipe would wait for a
    // reader for ever, and a device or a folder is no page.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) throw Fault(Fault::kPathAccess, "no ordinary file");
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
      throw Fault(Fault::kPathAccess, "cannot open the page");
  }
  void Write(const char* bytes, std::size_t count) {
    if (count == 0) return;
    if (file_.write(bytes, static_cast<qint64>(count)) != static_cast<qint64>(count))
      throw Fault(Fault::kDiskFull, "cannot write the page");
  }
  void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }
  void Close() {
    file_.close();
    if (file_.error() != QFileDevice::NoError) throw Fault(Fault::kDiskFull, "cannot close");
  }

 private:
  QFile file_;
};

constexpr char kCrLf[] = "\r\n";
constexpr char kFontEnd[] = "</font>";
constexpr std::size_t kFontEndSize = sizeof kFontEnd - 1;
// "<font color="#RRGGBB">"
constexpr std::size_t kFontStartSize = 22;
// Pixels outside the picture read as -1; pixels of the picture (low 24 bits)
// never equal it.
constexpr std::uint32_t kOutside = 0xFFFFFFFFu;

char* PutFontStart(char* dst, ColorValue c) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::memcpy(dst, "<font color=\"#", 14);
  dst += 14;
  for (int component : {GetRed(c), GetGreen(c), GetBlue(c)}) {
    *dst++ = digits[component >> 4];
    *dst++ = digits[component & 15];
  }
  *dst++ = '"';
  *dst++ = '>';
  return dst;
}

ColorValue KeyColor(std::uint32_t key) {
  return key == kOutside ? platform::kInvalidColor : platform::FromArgb(key);
}

// "</font>" ending the run before, then the font start of the next run's
// colour: 29 bytes, the colour's digits from a table. The colour is a pixel
// key (0xRRGGBB) or kOutside, which reads as -1 and so writes #FF0000.
struct HexTable {
  char pair[256][2];
};
constexpr HexTable kHexPairs = [] {
  constexpr char digits[] = "0123456789ABCDEF";
  HexTable table{};
  for (int i = 0; i < 256; ++i) {
    table.pair[i][0] = digits[i >> 4];
    table.pair[i][1] = digits[i & 15];
  }
  return table;
}();
constexpr char kFontSwitch[] = "</font><font color=\"#";
constexpr std::size_t kFontSwitchHead = sizeof kFontSwitch - 1;
static_assert(kFontSwitchHead + 8 == kFontEndSize + kFontStartSize);

inline char* PutFontSwitch(char* dst, std::uint32_t key) {
  const std::uint32_t rgb = key == kOutside ? 0xFF0000u : key;
  std::memcpy(dst, kFontSwitch, kFontSwitchHead);
  dst += kFontSwitchHead;
  std::memcpy(dst, kHexPairs.pair[rgb >> 16], 2);
  std::memcpy(dst + 2, kHexPairs.pair[(rgb >> 8) & 255], 2);
  std::memcpy(dst + 4, kHexPairs.pair[rgb & 255], 2);
  std::memcpy(dst + 6, "\">", 2);
  return dst + 8;
}

// Cell makers of the colour rows. Each reseeds the random source as the
// character source does on every call, and gives the same cells as NextChar.
// A row works on a cursor: a copy of what the cells change (the generator's
// state, the custom-text position) and of the options, which Load takes
// before the row and Store puts back after it, also when the row fails. A
// cursor held in a local stays in registers across the clock reads; nothing
// else draws from the generator while a row is converted.
struct CellMaker {
  explicit CellMaker(platform::RandomSource& source) : shared(source) {}
  platform::RandomSource& shared;
};

struct EmptyCells : CellMaker {
  using CellMaker::CellMaker;
  struct Cursor {
    platform::RandomSource rng;
  };
  Cursor Load() const { return {shared}; }
  void Store(const Cursor& c) const { shared = c.rng; }
  std::size_t MaxBytes() const { return 0; }
  char* operator()(char* dst, Cursor& c) const {
    c.rng.Randomize(platform::TimerSeconds());
    return dst;
  }
};

struct RandomCells : CellMaker {
  using CellMaker::CellMaker;
  struct Cursor {
    platform::RandomSource rng;
    bool twice;
  };
  char alphabet[64] = {};
  int size = 0;
  Cursor Load() const { return {shared, EnlargeWidth}; }
  void Store(const Cursor& c) const { shared = c.rng; }
  std::size_t MaxBytes() const { return 2; }
  char* operator()(char* dst, Cursor& c) const {
    c.rng.Randomize(platform::TimerSeconds());
    *dst++ = alphabet[c.rng.Below(size)];
    if (c.twice) *dst++ = alphabet[c.rng.Below(size)];
    return dst;
  }
};

struct UserCells : CellMaker {
  using CellMaker::CellMaker;
  struct Cursor {
    platform::RandomSource rng;
    int pos;
    bool pairs;
  };
  std::vector<Glyph> glyphs;
  int length = 0;
  Cursor Load() const { return {shared, CharSource.CharPos, EnlargeWidth || CustomTextWide}; }
  void Store(const Cursor& c) const {
    shared = c.rng;
    CharSource.CharPos = static_cast<short>(c.pos);
  }
  std::size_t MaxBytes() const { return 2 * sizeof(Glyph::bytes); }
  static void Step(Cursor& c) {
    if (c.pos >= 32767) throw Fault(Fault::kOverflow, "custom text position");
    ++c.pos;
  }
  char* operator()(char* dst, Cursor& c) const {
    c.rng.Randomize(platform::TimerSeconds());
    Step(c);
    if (c.pos > length) c.pos = 1;
    if (c.pos < 1) throw Fault(Fault::kInvalidCall, "custom text position");
    const Glyph& first = glyphs[c.pos - 1];
    dst = PutGlyph(dst, first);
    if (!first.doubleByte && c.pairs) {
      Step(c);
      if (c.pos <= length) dst = PutGlyph(dst, glyphs[c.pos - 1]);
      if (c.pos % length == 0) c.pos = 0;
    }
    return dst;
  }
};

const ProgressColor kStripStart{208, 129, 115};
const ProgressColor kStripEnd{255, 255, 255};

// One conversion: the snapshot, the page file and the pending run.
class PageWriter {
 public:
  PageWriter(ConverterHost& host, const QImage& picture) : host_(host), picture_(picture) {}

  ConvertResult Run(const QString& outFile, ColorValue pageColor, ColorValue charColor,
                    const QString& fontSize, const QString& pageTitle, bool useCss,
                    const QString& modeKey);
  // After a failure: what was handed over stays in the file, which is closed.
  void Abandon();

 private:
  template <class Cells>
  void ColourRow(int row, Cells& cells);
  // False when the user confirmed a stop.
  template <class Cells>
  bool Rows(int rowCount, Cells& cells);
  void GrayRow(int row);

  ConverterHost& host_;
  const QImage& picture_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<PageFile> file_;
  // out_ holds the runs of the current row not yet in the file, then the
  // pending run: its font start followed by its cells (row ends included).
  ByteBuffer out_;
  std::size_t committed_ = 0;  // out_[0, committed_) is written at the row's end
  std::uint32_t runKey_ = kOutside;
  ByteBuffer grayRow_;
  QString grayRamp_;
  bool grayTwice_ = false;
  bool grayTableReady_ = false;
  Glyph grayTable_[256][2];
};

void PageWriter::Abandon() {
  if (!file_) return;
  try {
    file_->Write(out_.Begin(), committed_);
    file_->Close();
  } catch (const std::exception&) {
  }
  file_.reset();
}

template <class Cells>
void PageWriter::ColourRow(int row, Cells& cells) {
  const auto* line =
      row < height_ ? reinterpret_cast<const QRgb*>(picture_.constScanLine(row)) : nullptr;
  out_.Reserve(
      static_cast<std::size_t>(width_) * (cells.MaxBytes() + kFontEndSize + kFontStartSize) + 2);
  char* const base = out_.Begin();
  char* dst = out_.End();
  char* committed = base + committed_;
  std::uint32_t runKey = runKey_;
  auto cursor = cells.Load();
  try {
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t key = line ? (line[x] & 0xFFFFFFu) : kOutside;
      if (key != runKey) {
        committed = dst + kFontEndSize;
        dst = PutFontSwitch(dst, key);
        runKey = key;
      }
      dst = cells(dst, cursor);
    }
  } catch (...) {
    cells.Store(cursor);
    out_.SetEnd(dst);
    committed_ = static_cast<std::size_t>(committed - base);
    runKey_ = runKey;
    throw;
  }
  cells.Store(cursor);
  std::memcpy(dst, kCrLf, 2);
  out_.SetEnd(dst + 2);
  runKey_ = runKey;
  if (committed != base) {
    // Cleared first: after a failed write nothing is handed over twice.
    const auto count = static_cast<std::size_t>(committed - base);
    committed_ = 0;
    file_->Write(out_.Begin(), count);
    out_.EraseFront(count);
  }
}

void PageWriter::GrayRow(int row) {
  const bool twice = EnlargeWidth;
  grayRow_.Clear();
  if (width_ > 0) {
    // The ramp and the option only change between rows, while events run.
    if (!grayTableReady_ || twice != grayTwice_ || GrayChars != grayRamp_) {
      for (int level = 0; level < 256; ++level) {
        const QString ch = PickGrayChar(GrayChars, level);
        Glyph g = ch.isEmpty() ? Glyph{} : MakeGlyph(ch[0]);
        grayTable_[level][0] = g;
        grayTable_[level][1] = twice ? g : Glyph{};
      }
      grayRamp_ = GrayChars;
      grayTwice_ = twice;
      grayTableReady_ = true;
    }
    grayRow_.Reserve(static_cast<std::size_t>(width_) * 2 * sizeof(Glyph::bytes) + 2);
    char* dst = grayRow_.End();
    if (row < height_) {
      const auto* line = reinterpret_cast<const QRgb*>(picture_.constScanLine(row));
      for (int x = 0; x < width_; ++x) {
        const Glyph* cell = grayTable_[GetGray(platform::FromArgb(line[x]))];
        dst = PutGlyph(dst, cell[0]);
        dst = PutGlyph(dst, cell[1]);
      }
    } else {
      // Only when the mode changed to gray during a colour run: the row below
      // the picture reads as -1.
      const Glyph* cell = grayTable_[GetGray(platform::kInvalidColor)];
      for (int x = 0; x < width_; ++x) {
        dst = PutGlyph(dst, cell[0]);
        dst = PutGlyph(dst, cell[1]);
      }
    }
    grayRow_.SetEnd(dst);
  }
  grayRow_.Append(kCrLf, 2);
  // A colour run still pending stays pending behind the row (the rows are all
  // of one kind unless the mode changes during the run).
  file_->Write(grayRow_.Begin(), grayRow_.Size());
}

template <class Cells>
bool PageWriter::Rows(int rowCount, Cells& cells) {
  for (int i = 0; i < rowCount; ++i) {
    const double done = static_cast<double>(i) / height_;
    DrawProgress(host_.Strip(), static_cast<float>(done), kStripStart, kStripEnd);
    host_.SetLabel(QStringLiteral("Converting:") +
                   QString::number(static_cast<long long>(std::floor(done * 100 + 0.5))) +
                   QStringLiteral("%"));
    host_.Yield();
    if (StopConvert) {
      if (platform::ui().MessageBox(QStringLiteral("Do you want to stop converting?"),
                                    QStringLiteral("Information :O"), platform::MsgIcon::Question,
                                    platform::MsgButtons::YesNo,
                                    platform::MsgAnswer::Yes) == platform::MsgAnswer::Yes)
        return false;
      StopConvert = false;
    }
    if (GrayCharMode) {
      GrayRow(i);
    } else {
      ColourRow(i, cells);
    }
  }
  return true;
}

ConvertResult PageWriter::Run(const QString& outFile, ColorValue pageColor, ColorValue charColor,
                              const QString& fontSize, const QString& pageTitle, bool useCss,
                              const QString& modeKey) {
  width_ = picture_.width();
  height_ = picture_.height();

  const QString size = TrimBlanks(fontSize);
  QString title = pageTitle;
  title.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  QString head = QStringLiteral(
                     "<html><head>\r\n"
                     "<meta name=\"Generator\" content=\"Quorlan By Orsolan\"> \r\n"
                     "<title>") +
                 title + QStringLiteral("</title></head>\r\n");
  if (useCss)
    head += QStringLiteral("<body bgcolor=\"") + ColorToHex(pageColor) +
            QStringLiteral("\"><style type=\"text/css\">\r\n<!--\r\n  pre { font-size: ") + size +
            QStringLiteral(" }\r\n -->\r\n</style><center><pre>\r\n");
  else
    head += QStringLiteral("<body bgcolor=\"") + ColorToHex(pageColor) +
            QStringLiteral("\"><center><pre><font size=\"") + size + QStringLiteral("\">\r\n");
  const QString closing =
      QStringLiteral("\r\n") +
      (useCss ? QStringLiteral("</pre></center>") : QStringLiteral("</font></pre></center>")) +
      QStringLiteral("\r\n</body>\r\n</html>\r\n");
  const auto& page = platform::CodePage::Current();

  const std::uint32_t firstKey =
      width_ > 0 && height_ > 0
          ? (reinterpret_cast<const QRgb*>(picture_.constScanLine(0))[0] & 0xFFFFFFu)
          : kOutside;

  ReloadCustomText = true;
  CustomTextWide = false;
  if (CountChnNum(PrepareCustomText(host_.CustomText())) != 0 && modeKey == QLatin1String("user"))
    CustomTextWide = true;

  NextChar(host_, modeKey);
  if (!CharSourceOK) return ConvertResult::Refused;

  file_ = std::make_unique<PageFile>(outFile);
  file_->Write(page.Encode(head));
  InitProgress(host_.Strip(), host_.BackColor(), height_, kStripStart, kStripEnd);

  runKey_ = firstKey;
  out_.Reserve(kFontStartSize);
  out_.SetEnd(PutFontStart(out_.End(), KeyColor(firstKey)));

  auto& rng = platform::RandomSource::Instance();
  int rowCount = height_ + 1;
  if (GrayCharMode) {
    file_->Write(page.Encode(QStringLiteral("<font color=\"") + ColorToHex(charColor) +
                             QStringLiteral("\">\r\n")));
    rowCount = height_;
  }
  const QString key = modeKey.toLower();
  bool complete = true;
  if (key == QLatin1String("user")) {
    UserCells cells(rng);
    cells.length = static_cast<int>(CharSource.CharText.size());
    cells.glyphs.reserve(cells.length);
    for (QChar unit : CharSource.CharText) cells.glyphs.push_back(MakeGlyph(unit));
    complete = Rows(rowCount, cells);
  } else if (const QString* alphabet = Alphabet(key)) {
    RandomCells cells(rng);
    cells.size = static_cast<int>(alphabet->size());
    for (int k = 0; k < cells.size; ++k) cells.alphabet[k] = alphabet->at(k).toLatin1();
    complete = Rows(rowCount, cells);
  } else {
    EmptyCells cells(rng);
    complete = Rows(rowCount, cells);
  }

  host_.SetLabel(QStringLiteral("State:Idle :)"));
  InitProgress(host_.Strip(), host_.BackColor(), height_, kStripStart, kStripEnd);
  if (GrayCharMode) file_->Write(page.Encode(QStringLiteral("</font>\r\n")));
  file_->Write(page.Encode(closing));
  file_->Close();
  file_.reset();
  return complete ? ConvertResult::Completed : ConvertResult::Stopped;
}

}  // namespace

QString ColorToHex(ColorValue colorValue) {
  return QStringLiteral("#%1%2%3")
      .arg(GetRed(colorValue), 2, 16, QLatin1Char('0'))
      .arg(GetGreen(colorValue), 2, 16, QLatin1Char('0'))
      .arg(GetBlue(colorValue), 2, 16, QLatin1Char('0'))
      .toUpper();
}

QString FontRun(const QString& hexColor, const QString& runText) {
  return QStringLiteral("<font color=\"") + hexColor + QStringLiteral("\">") + runText +
         QStringLiteral("</font>");
}

QString PickGrayChar(const QString& rampText, int grayLevel) {
  const auto n = rampText.size();
  if (n == 0) throw Fault(Fault::kDivisionByZero, "empty gray ramp");
  // The step is single precision, so at some levels the quotient falls just
  // below a whole number; the tiny addend keeps exact halves from rounding to even.
  const float step = static_cast<float>(256.0 / static_cast<double>(n));
  const double position =
      std::nearbyint(static_cast<double>(grayLevel) / static_cast<double>(step) + 0.50000000001);
  if (position < 1) throw Fault(Fault::kInvalidCall, "gray level below the ramp");
  if (position > static_cast<double>(n)) return {};
  return rampText.mid(static_cast<qsizetype>(position) - 1, 1);
}

QString PrepareCustomText(const QString& text) {
  QString prepared = text;
  prepared.replace(QChar(0x3000), QLatin1String("  "));
  prepared.replace(QLatin1String("\r\n"), QLatin1String(" "));
  return TrimBlanks(prepared);
}

QString NextChar(ConverterHost& host, const QString& modeKey) {
  CharSourceOK = true;
  auto& rng = platform::RandomSource::Instance();
  rng.Randomize(platform::TimerSeconds());
  const QString key = modeKey.toLower();

  if (key == QLatin1String("user")) {
    if (ReloadCustomText) {
      ReloadCustomText = false;
      CharSource.CharText = PrepareCustomText(host.CustomText());
      if (CharSource.CharText.isEmpty()) {
        platform::ui().MessageBox(
            QStringLiteral("The custom text can not be only blanks or empty!"),
            QStringLiteral("Information :)"), platform::MsgIcon::Information,
            platform::MsgButtons::Ok, platform::MsgAnswer::Ok);
        CharSourceOK = false;
        return {};
      }
    }
    const QString& text = CharSource.CharText;
    const auto length = text.size();
    short& pos = CharSource.CharPos;
    pos = platform::CheckedInt16(pos + 1);
    if (pos > length) pos = 1;
    // Only reachable outside a conversion, before any text was taken.
    if (length == 0) return {};
    if (pos < 1) throw Fault(Fault::kInvalidCall, "custom text position");
    QString cell(text[pos - 1]);
    if (!IsDoubleByteUnit(text[pos - 1]) && (EnlargeWidth || CustomTextWide)) {
      pos = platform::CheckedInt16(pos + 1);
      if (pos <= length) cell += text[pos - 1];
      if (pos % length == 0) pos = 0;
    }
    return cell;
  }

  const QString* alphabet = Alphabet(key);
  if (!alphabet) return {};
  CharSource.CharText = *alphabet;
  const auto n = alphabet->size();
  const auto draw = [&] {
    return alphabet->at(static_cast<qsizetype>(static_cast<double>(rng.Rnd()) * n));
  };
  QString cell(draw());
  if (EnlargeWidth) cell += draw();
  return cell;
}

ConvertResult ConvertPicToHtml(ConverterHost& host, const platform::Surface& sourceBox,
                               const QString& outFile, ColorValue pageColor, ColorValue charColor,
                               const QString& fontSize, const QString& pageTitle, bool useCss,
                               const QString& modeKey) {
  // A snapshot (shared, copy-on-write): a picture replaced or edited while
  // events run between rows does not reach this conversion.
  QImage picture = sourceBox.Image();
  if (!picture.isNull() && picture.format() != QImage::Format_RGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
  PageWriter writer(host, picture);
  try {
    return writer.Run(outFile, pageColor, charColor, fontSize, pageTitle, useCss, modeKey);
  } catch (const std::exception&) {
    writer.Abandon();
    platform::ui().MessageBox(
        QStringLiteral("Some errors have occurred in the converting process!"),
        QStringLiteral("Error information :O"), platform::MsgIcon::Information,
        platform::MsgButtons::Ok, platform::MsgAnswer::Ok);
    return ConvertResult::Failed;
  }
}
