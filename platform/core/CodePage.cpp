/*
 * Converts text into the bytes of a Windows-style code page using iconv. Current lazily builds one
 * process-wide page from the system locale name through NumberForLocale, and SetCurrent replaces
 * that page. Encode runs UTF-8 through a cached converter for the page and writes "?" for each
 * character the page cannot hold. Code packs the resulting bytes into a number, and IsDoubleByte
 * tests only that number's sign.
 */
#include "platform/core/CodePage.h"

#include <iconv.h>

#include <QLocale>
#include <array>
#include <cerrno>
#include <memory>
#include <mutex>

namespace platform {
namespace {

// The page Current returns. SetCurrent destroys the previous object, so a reference taken from
// Current must not be kept across a SetCurrent call.
std::unique_ptr<CodePage> g_current;

// Any number not listed maps to the CP1252 name. For example, 437 opens "CP1252".
const char* IconvName(int number) {
  switch (number) {
    case 936: return "CP936";
    case 950: return "CP950";
    case 932: return "CP932";
    case 949: return "CP949";
    case 874: return "CP874";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    default: return "CP1252";
  }
}

// One converter per page, opened once; iconv keeps no state between whole
// characters of these pages.
iconv_t Converter(int number) {
  // A slot whose number is 0 is empty. Once all 16 slots are taken, a newly opened converter is
  // returned without being stored.
  static std::mutex lock;
  static std::array<std::pair<int, iconv_t>, 16> open{};
  std::lock_guard<std::mutex> guard(lock);
  for (auto& [n, cd] : open)
    if (n == number) return cd;
  iconv_t cd = iconv_open(IconvName(number), "UTF-8");
  // If iconv does not know the page's name, the CP1252 converter is opened instead. It is cached
  // under the requested number, so the fallback is reused on later calls.
  if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("CP1252", "UTF-8");
  for (auto& slot : open)
    if (slot.first == 0) {
      slot = {number, cd};
      break;
    }
  return cd;
}

}  // namespace

CodePage::CodePage(int number) : number_(number) {}

CodePage& CodePage::Current() {
  if (!g_current) g_current.reset(new CodePage(NumberForLocale(QLocale::system().name())));
  return *g_current;
}

void CodePage::SetCurrent(int number) { g_current.reset(new CodePage(number)); }

int CodePage::NumberForLocale(const QString& localeName) {
  // Example: "zh-TW.UTF-8" becomes "zh_TW", which gives lang "zh" and region "TW", so the result
  // is 950. "en_US" matches no row and gives 1252.
  const QString name = localeName.section('.', 0, 0).replace('-', '_');
  const QString lang = name.section('_', 0, 0).toLower();
  const QString region = name.section('_', 1, 1).toUpper();
  if (lang == "zh") {
    if (region == "TW" || region == "HK" || region == "MO") return 950;
    return 936;
  }
  static const struct {
    const char* lang;
    int page;
  } table[] = {
      {"ja", 932},   {"ko", 949},   {"ru", 1251},  {"uk", 1251},  {"be", 1251},  {"bg", 1251},
      {"sr", 1251},  {"mk", 1251},  {"pl", 1250},  {"cs", 1250},  {"sk", 1250},  {"hu", 1250},
      {"sl", 1250},  {"hr", 1250},  {"ro", 1250},  {"sq", 1250},  {"el", 1253},  {"tr", 1254},
      {"az", 1254},  {"he", 1255},  {"ar", 1256},  {"fa", 1256},  {"ur", 1256},  {"et", 1257},
      {"lv", 1257},  {"lt", 1257},  {"vi", 1258},  {"th", 874},
  };
  for (const auto& row : table)
    if (lang == QLatin1String(row.lang)) return row.page;
  return 1252;
}

QByteArray CodePage::Encode(const QString& text) const {
  QByteArray out;
  out.reserve(text.size() * 2);
  iconv_t cd = Converter(number_);
  const QByteArray utf8 = text.toUtf8();
  char* in = const_cast<char*>(utf8.constData());
  size_t inLeft = static_cast<size_t>(utf8.size());
  // iconv fills a 256-byte buffer. Whatever it produced is appended on every pass, including the
  // pass where it stopped. E2BIG only means the buffer filled up, so the loop goes round again
  // with an empty buffer.
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<int>(outPtr - buffer));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // A character the page cannot hold (or a broken sequence): one "?" and
      // skip that one UTF-8 character.
      out.append('?');
      // When iconv stops, in points at the offending lead byte. The following 10xxxxxx
      // continuation bytes are skipped with it; for example, the two bytes C3 A9 of "é" are
      // skipped together.
      size_t skip = 1;
      while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) ++skip;
      in += skip;
      inLeft -= skip;
      // Resets the converter's shift state before conversion resumes after the skipped character.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

int CodePage::Code(char32_t ch) const {
  const QByteArray bytes = Encode(QString::fromUcs4(&ch, 1));
  // Example: the bytes B0 A1 give 0xB0A1, which read as a signed 16-bit value is -20319. A single
  // byte 'A' gives 65, and no bytes at all give 0.
  if (bytes.size() >= 2)
    return static_cast<short>((static_cast<unsigned char>(bytes[0]) << 8) |
                              static_cast<unsigned char>(bytes[1]));
  if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
  return 0;
}

// The result is negative only when two or more bytes come out and the first of them is 0x80 or
// above.
bool CodePage::IsDoubleByte(char32_t ch) const { return Code(ch) < 0; }

}  // namespace platform
