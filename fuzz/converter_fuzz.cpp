// libFuzzer target for the page writer and the character sources.
//
// The input decodes into a small picture, the page options, the custom text,
// the gray ramp and a script for the Stop button; the target runs
// ConvertPicToHtml into a temporary page and checks the page against what the
// options determine: the head, the body (font runs of the picture's colours
// with the cells the character source gives, or gray rows), the closing
// lines, and the shared state left behind. A stop, a refusal and an error each
// leave a page of a known shape.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/modMain.h"
#include "converter/modImgCommon.h"
#include "converter/modQRL.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"

namespace {

using platform::ColorValue;
using platform::RGB;

// Custom-text and title pieces: blanks, line breaks, ideographic spaces,
// characters the page escapes, double-byte characters and characters that
// the page cannot hold.
QString TextPiece(std::uint8_t b) {
  static const char16_t kWide[] = {u'中', u'文', u'字', u'画', u'图', u'像', u'你', u'好',
                                   u'，', u'。', u'ぁ', u'한', u'€',  u'é',  u'ü',  u'Ω'};
  switch (b >> 4) {
    case 0x8:
      return QString(QChar(0x3000));
    case 0x9:
      return QStringLiteral("\r\n");
    case 0xA:
      return QString(QChar(kWide[b & 15]));
    case 0xB:
      return QStringLiteral(" ");
    case 0xC:
      return QString(QLatin1Char("&<>\""[b & 3]));
    case 0xD:
      if (b & 1) return QString::fromUtf8("\xF0\x9F\x98\x80");                  // outside the BMP
      return QString(QChar(static_cast<char16_t>((b & 2) ? 0xD83D : 0xDE00)));  // lone half
    case 0xE:
      return QString(QChar(static_cast<char16_t>(0xA0 + (b & 15) * 6)));
    case 0xF:
      return QString(QLatin1Char((b & 1) ? '\r' : '\n'));
    default:
      return QString(QChar(static_cast<char16_t>(b)));  // ASCII, controls included
  }
}

QString Text(fuzz::Reader& in, int pieces) {
  QString out;
  for (int i = 0; i < pieces; ++i) out += TextPiece(in.Byte());
  return out;
}

QChar RampChar(std::uint8_t b) {
  static const char16_t kOdd[] = {u'中', u'é', u'&', u'<', u'€', u'한', u'\t', u'"'};
  if (b >= 0xF8) return QChar(kOdd[b & 7]);
  return QChar(static_cast<char16_t>(0x20 + b % 95));
}

struct Case {
  int width = 1;
  int height = 1;
  std::vector<ColorValue> pixels;  // row by row
  QString customText;
  bool longText = false;
  QString ramp;
  QString modeKey;
  bool gray = false;
  bool enlarge = false;
  bool useCss = false;
  QString fontSize;
  QString title;
  ColorValue pageColor = 0;
  ColorValue charColor = 0;
  int codePage = 1252;
  int runs = 1;
  short startPos = 0;
  bool chaos = false;  // the options change between rows
  // A picture chosen between rows replaces the working picture; the run reads
  // the picture as it was when it started.
  bool repaint = false;
  // Yield n sets StopConvert when stopEvery divides n + 1 (0: never); the k-th
  // stop question is answered Yes when bit k % 8 of answers is set.
  int stopEvery = 0;
  std::uint8_t answers = 0;
};

ColorValue PaletteColor(fuzz::Reader& in) {
  static const ColorValue kFixed[] = {RGB(0, 0, 0),   RGB(255, 255, 255), RGB(255, 0, 0),
                                      RGB(0, 0, 255), RGB(0, 255, 0),     RGB(128, 128, 128),
                                      RGB(254, 0, 0), RGB(255, 0, 1)};
  const std::uint8_t sel = in.Byte();
  if (sel < 0xC0) return kFixed[sel & 7];
  const int r = in.Byte(), g = in.Byte(), b = in.Byte();
  return RGB(r, g, b);
}

int Side(fuzz::Reader& in, int max) {
  const std::uint8_t b = in.Byte();
  if (b & 0x80) return 1 + (b & 1);  // 1 or 2 pixels
  return 1 + b % max;
}

Case Decode(fuzz::Reader& in) {
  Case c;
  const std::uint8_t f0 = in.Byte();
  const std::uint8_t f1 = in.Byte();
  c.codePage = (f0 & 1) ? 936 : 1252;
  c.gray = f0 & 2;
  c.enlarge = f0 & 4;
  c.useCss = f0 & 8;
  c.chaos = (f0 & 0x30) == 0x30;
  c.runs = (f0 & 0x40) ? 2 : 1;
  // Rare on purpose: a text this long costs a thousand ordinary cases.
  c.longText = (f1 & 0x0F) == 0x0F && (f0 & 0x80) && in.Byte() == 0x4C;
  c.stopEvery = (f1 >> 4) & 7;
  c.repaint = f1 & 0x80;
  c.answers = in.Byte();
  // Where earlier conversions left the custom-text position: at the start, a
  // little way in, or near the end of its 16-bit range.
  const std::uint8_t posSel = in.Byte();
  c.startPos = posSel >= 0xC0 ? 32767 - (posSel & 0x3F) : (posSel >= 0x80 ? posSel & 0x7F : 0);

  static const char* const kKeys[] = {"user", "rl",  "rll", "rlu", "rn",  "bn",    "hn", "USER",
                                      "Rl",   "rLu", "HN",  "",    "xyz", "user ", "r",  " rn"};
  c.modeKey = QString::fromLatin1(kKeys[in.Below(16)]);

  c.width = Side(in, 24);
  c.height = Side(in, 24);
  std::vector<ColorValue> palette(static_cast<size_t>(in.Range(1, 4)));
  for (ColorValue& colour : palette) colour = PaletteColor(in);
  c.pageColor = PaletteColor(in);
  c.charColor = PaletteColor(in);

  c.customText = Text(in, in.Below(24));
  if (c.longText) {
    // Around the 16-bit limit of the text's count and position.
    const int length = 32760 + in.Below(12);
    QString piece = c.customText.isEmpty() ? QStringLiteral("ab") : c.customText;
    QString longText;
    while (longText.size() < length) longText += piece;
    c.customText = longText.left(length);
  }

  const std::uint8_t rampSel = in.Byte();
  int rampLength = 0;
  if (rampSel == 0)
    rampLength = 0;
  else if (rampSel & 0x80)
    rampLength = 1 + rampSel % 7;  // shorter than the ramp box allows
  else
    rampLength = 8 + in.Word() % 249;
  for (int i = 0; i < rampLength; ++i) c.ramp += RampChar(in.Byte());

  static const char* const kSizes[] = {"-1", "+2", " 3 ", "60%", "", "   ", "12pt", "<b>"};
  const int sizeSel = in.Below(10);
  c.fontSize = sizeSel < 8 ? QString::fromLatin1(kSizes[sizeSel]) : Text(in, in.Below(6));
  c.title = Text(in, in.Below(8));

  // The pixels come last, two bits each, so short inputs give one-colour pictures.
  const int n = c.width * c.height;
  c.pixels.resize(static_cast<size_t>(n));
  std::uint8_t bits = 0;
  for (int i = 0; i < n; ++i) {
    if (i % 4 == 0) bits = in.Byte();
    c.pixels[static_cast<size_t>(i)] = palette[((bits >> (2 * (i % 4))) & 3) % palette.size()];
  }
  return c;
}

// What the page holds, as pieces: literal bytes, or random cells of an
// alphabet (count characters each from it).
struct Piece {
  QByteArray literal;
  const char* alphabet = nullptr;
  int count = 0;
};

QByteArray CellBytes(const QString& cell) {
  QByteArray out;
  for (QChar unit : cell) {
    if (unit == QLatin1Char('&'))
      out += "&amp;";
    else if (unit == QLatin1Char('<'))
      out += "&lt;";
    else
      out += platform::CodePage::Current().Encode(QString(unit));
  }
  return out;
}

QByteArray Hex(ColorValue c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRed(c), GetGreen(c), GetBlue(c));
  return QByteArray(text);
}

QByteArray FontStart(ColorValue c) { return "<font color=\"" + Hex(c) + "\">"; }

const char* AlphabetOf(const QString& key) {
  const QString k = key.toLower();
  if (k == QLatin1String("rl")) return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (k == QLatin1String("rll")) return "abcdefghijklmnopqrstuvwxyz";
  if (k == QLatin1String("rlu")) return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (k == QLatin1String("rn")) return "0123456789";
  if (k == QLatin1String("bn")) return "01";
  if (k == QLatin1String("hn")) return "0123456789ABCDEF";
  return nullptr;
}

// The expected outcome of one conversion, worked out from the options and the
// character source's state before it.
struct Expected {
  bool opened = false;   // the page file was written at all
  bool refused = false;  // the empty custom text
  bool error = false;
  int yields = 0;
  std::vector<Piece> body;  // what reaches the file
  short charPos = 0;
  QString charText;
};

Expected Predict(const Case& c, fuzz::QuietHost& host, const CharSourceRecord& before,
                 int stoppedRow) {
  Expected e;
  const QString prepared = PrepareCustomText(c.customText);
  if (prepared.size() >= 32767) {
    e.error = true;  // the double-byte count passes its limit before the file is opened
    e.charPos = before.CharPos;
    e.charText = before.CharText;
    return e;
  }
  bool wide = false;
  QList<uint> seen;  // a long text repeats a few characters
  for (uint ch : prepared.toUcs4()) {
    if (seen.contains(ch)) continue;
    seen.append(ch);
    if (platform::CodePage::Current().IsDoubleByte(ch)) wide = true;
  }

  // Replays the character source from the state the conversion started with.
  CharSource = before;
  ReloadCustomText = true;
  CustomTextWide = wide && c.modeKey == QLatin1String("user");
  const bool user = c.modeKey.toLower() == QLatin1String("user");
  const char* alphabet = AlphabetOf(c.modeKey);
  const int rows = c.gray ? c.height : c.height + 1;

  std::vector<Piece> pieces;
  std::size_t committed = 0;
  try {
    NextChar(host, c.modeKey);
    if (!CharSourceOK) {
      e.refused = true;
      e.charPos = CharSource.CharPos;
      e.charText = CharSource.CharText;
      return e;
    }
    e.opened = true;
    ColorValue run = c.pixels[0];
    if (!c.gray) pieces.push_back({FontStart(run)});
    for (int i = 0; i < rows; ++i) {
      ++e.yields;
      if (i == stoppedRow) break;
      if (c.gray) {
        QByteArray line;
        for (int x = 0; x < c.width; ++x) {
          const QString ch = PickGrayChar(c.ramp, GetGray(c.pixels[i * c.width + x]));
          line += CellBytes(ch);
          if (c.enlarge) line += CellBytes(ch);
        }
        pieces.push_back({line + "\r\n"});
        committed = pieces.size();
        continue;
      }
      for (int x = 0; x < c.width; ++x) {
        const ColorValue px = i < c.height ? c.pixels[i * c.width + x] : platform::kInvalidColor;
        if (px != run) {
          pieces.push_back({"</font>"});
          committed = pieces.size();
          pieces.push_back({FontStart(px)});
          run = px;
        }
        if (user)
          pieces.push_back({CellBytes(NextChar(host, c.modeKey))});
        else if (alphabet)
          pieces.push_back({{}, alphabet, c.enlarge ? 2 : 1});
      }
      pieces.push_back({"\r\n"});
    }
  } catch (const platform::Fault&) {
    e.error = true;
  }
  pieces.resize(committed);
  e.body = std::move(pieces);
  e.charPos = CharSource.CharPos;
  e.charText = CharSource.CharText;
  return e;
}

// Matches the body pieces at the front of page, from pos; false on a mismatch.
bool MatchBody(const QByteArray& page, qsizetype& pos, const std::vector<Piece>& body) {
  for (const Piece& p : body) {
    if (!p.alphabet) {
      if (page.mid(pos, p.literal.size()) != p.literal) return false;
      pos += p.literal.size();
      continue;
    }
    for (int k = 0; k < p.count; ++k) {
      if (pos >= page.size() || !std::strchr(p.alphabet, page[pos]) || page[pos] == 0) return false;
      ++pos;
    }
  }
  return true;
}

QByteArray Head(const Case& c) {
  QString size = c.fontSize;
  while (size.startsWith(QLatin1Char(' '))) size.remove(0, 1);
  while (size.endsWith(QLatin1Char(' '))) size.chop(1);
  QString title = c.title;
  title.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  QString head = QStringLiteral(
                     "<html><head>\r\n<meta name=\"Generator\" content=\"Quorlan By Orsolan\"> "
                     "\r\n<title>") +
                 title + QStringLiteral("</title></head>\r\n<body bgcolor=\"") +
                 QString::fromLatin1(Hex(c.pageColor)) + QStringLiteral("\">");
  if (c.useCss)
    head += QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n  pre { font-size: ") + size +
            QStringLiteral(" }\r\n -->\r\n</style><center><pre>\r\n");
  else
    head += QStringLiteral("<center><pre><font size=\"") + size + QStringLiteral("\">\r\n");
  return platform::CodePage::Current().Encode(head);
}

QByteArray Closing(bool useCss) {
  return QByteArray("\r\n") + (useCss ? "</pre></center>" : "</font></pre></center>") +
         "\r\n</body>\r\n</html>\r\n";
}

QByteArray ReadPage(const QString& path, bool& exists) {
  QFile f(path);
  exists = f.exists();
  if (!exists || !f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

bool HasColour(const Case& c, ColorValue colour) {
  for (ColorValue px : c.pixels)
    if (px == colour) return true;
  return false;
}

const QString& PagePath() {
  static QTemporaryDir dir;
  static const QString path = dir.filePath(QStringLiteral("page.htm"));
  return path;
}

void RunOnce(const Case& c, fuzz::Reader& in, fuzz::QuietHost& host, fuzz::QuietUi& ui) {
  platform::Surface picture(c.width, c.height);
  for (int i = 0; i < c.width * c.height; ++i)
    picture.SetPixel(i % c.width, i / c.width, c.pixels[static_cast<size_t>(i)]);
  QFile::remove(PagePath());
  const CharSourceRecord before = CharSource;
  const bool grayAtStart = GrayCharMode;
  StopConvert = false;
  host.yields = 0;
  ui.Reset();

  int stoppedRow = -1;
  int questions = 0;
  ui.stopAnswer = [&] {
    const bool yes = (c.answers >> (questions++ % 8)) & 1;
    if (yes) stoppedRow = host.yields - 1;
    return yes;
  };
  host.onYield = [&](int n) {
    if (c.stopEvery && (n + 1) % c.stopEvery == 0) StopConvert = true;
    if (c.repaint) {
      if (n % 2 == 0)
        picture.Clear(RGB(255, 0, 0));
      else
        picture.Resize(1 + n % 3, 1 + n % 2, RGB(0, 0, 255));
    }
    if (c.chaos) {
      const std::uint8_t b = in.Byte();
      if (b & 1) GrayCharMode = !GrayCharMode;
      if (b & 2) EnlargeWidth = !EnlargeWidth;
      if (b & 4) GrayChars = QStringLiteral("MNQOH$C>7?!;-:. ").left(8 + (b >> 4) % 9);
    }
  };

  ConvertPicToHtml(host, picture, PagePath(), c.pageColor, c.charColor, c.fontSize, c.title,
                   c.useCss, c.modeKey);
  host.onYield = nullptr;
  const CharSourceRecord after = CharSource;
  const bool reloadAfter = ReloadCustomText;
  const bool wideAfter = CustomTextWide;
  const bool stopAfter = StopConvert;
  bool exists = false;
  const QByteArray page = ReadPage(PagePath(), exists);

  FUZZ_CHECK(ui.others == 0 && ui.engineErrors == 0);
  FUZZ_CHECK(ui.refusals + ui.converterErrors <= 1);
  if (exists) FUZZ_CHECK(page.startsWith("<html><head>\r\n"));
  const bool completed = exists && ui.converterErrors == 0 && ui.refusals == 0;
  if (completed) FUZZ_CHECK(page.endsWith(Closing(c.useCss)));
  // Only a run that got past the check call opens the page.
  if (ui.refusals) FUZZ_CHECK(!exists);

  if (c.chaos) {
    // The mode, the width and the ramp changed between rows: only the frame holds,
    // and errors come only from an empty ramp, an overlong text, or a custom-text
    // position already at its 16-bit limit (a shorter text wraps before it).
    const bool atLimit = c.startPos == 32767 && c.modeKey.toLower() == QLatin1String("user");
    if (ui.converterErrors) FUZZ_CHECK(c.ramp.isEmpty() || c.longText || atLimit);
    FUZZ_CHECK(stopAfter == (stoppedRow >= 0));
    GrayCharMode = grayAtStart;
    EnlargeWidth = c.enlarge;
    GrayChars = c.ramp;
    return;
  }

  // The replay shows the refusal again: count what the conversion showed first.
  const int refusals = ui.refusals;
  const int errors = ui.converterErrors;
  const Expected e = Predict(c, host, before, stoppedRow);
  // The next run goes on from the state the conversion left.
  CharSource = after;
  ReloadCustomText = reloadAfter;
  CustomTextWide = wideAfter;

  FUZZ_CHECK(exists == e.opened);
  FUZZ_CHECK((refusals == 1) == e.refused);
  FUZZ_CHECK((errors == 1) == e.error);
  FUZZ_CHECK(host.yields == e.yields);
  FUZZ_CHECK(stopAfter == (stoppedRow >= 0));
  FUZZ_CHECK(after.CharPos == e.charPos);
  FUZZ_CHECK(after.CharText == e.charText);
  if (!e.refused && !(e.error && !e.opened))
    FUZZ_CHECK(reloadAfter == (c.modeKey.toLower() != QLatin1String("user")));
  if (!e.opened) return;

  const QByteArray head = Head(c);
  FUZZ_CHECK(page.startsWith(head));
  qsizetype pos = head.size();
  if (c.gray) {
    const QByteArray line5 = FontStart(c.charColor) + "\r\n";
    FUZZ_CHECK(page.mid(pos, line5.size()) == line5);
    pos += line5.size();
  }
  const qsizetype bodyStart = pos;
  FUZZ_CHECK(MatchBody(page, pos, e.body));
  QByteArray tail;
  if (!e.error) tail = QByteArray(c.gray ? "</font>\r\n" : "") + Closing(c.useCss);
  FUZZ_CHECK(page.mid(pos) == tail);

  if (!c.gray && !HasColour(c, RGB(255, 0, 0))) {
    // Points below the picture read as -1, whose colour text is #FF0000; they are never written.
    FUZZ_CHECK(!page.mid(bodyStart, pos - bodyStart).contains("<font color=\"#FF0000\">"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  const Case c = Decode(in);
  fuzz::QuietUi& ui = fuzz::TheUi();
  platform::CodePage::SetCurrent(c.codePage);

  // The program's state at start-up, then this case's options.
  CharSource = CharSourceRecord{};
  CharSource.CharPos = c.startPos;
  ReloadCustomText = false;
  CustomTextWide = false;
  CharSourceOK = true;
  GrayCharMode = c.gray;
  GrayChars = c.ramp;
  EnlargeWidth = c.enlarge;

  fuzz::QuietHost host;
  host.customText = c.customText;

  for (int run = 0; run < c.runs; ++run) RunOnce(c, in, host, ui);
  return 0;
}
