#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// The system's 8-bit code page, picked once from the locale the way the
// desktop picks its ANSI code page. Pages are written in it.
class CodePage {
 public:
  // The page in use (picked from the locale on first use).
  static CodePage& Current();
  // Picks a page by number (1252, 936, ...); tests use it to switch pages.
  static void SetCurrent(int number);
  // The number the locale name (e.g. "zh_CN.UTF-8") selects.
  static int NumberForLocale(const QString& localeName);

  int Number() const { return number_; }
  // One character (a UTF-16 code unit or a surrogate pair) in the page's bytes;
  // a character the page cannot hold becomes "?".
  QByteArray Encode(const QString& text) const;
  // True when the page writes the character as two bytes.
  bool IsDoubleByte(char32_t ch) const;
  // The character's code in the page as the original read it: the bytes as a
  // big-endian number (a double-byte code reads negative as 16-bit signed).
  int Code(char32_t ch) const;

 private:
  explicit CodePage(int number);
  int number_;
};

}  // namespace platform
