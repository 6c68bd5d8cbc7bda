#pragma once
#include <QString>

#include "converter/ProgressHost.h"
#include "platform/core/Color.h"
#include "platform/core/Surface.h"

using platform::ColorValue;

// Where the character source stands: the prepared custom text (or the alphabet
// last drawn from) and the position, counted from 1, of the last character
// taken. It lives for the whole program; no conversion resets the position.
struct CharSourceRecord {
  QString CharText;
  short CharPos = 0;  // a 16-bit count: stepping past 32,767 is an overflow
};
inline CharSourceRecord CharSource;
// Set at the start of every conversion; the first custom-text cell takes the
// text anew and clears it.
inline bool ReloadCustomText = false;
// The conversion's custom text holds a double-byte character: single-byte
// characters then go in pairs whether or not the cells are double width.
inline bool CustomTextWide = false;

// Writes the picture as a character-picture page in the system code page with
// CR LF line ends: the head (HTML or CSS font size), then one cell for every
// pixel row by row, as font runs of one colour that run on across row ends
// (a run is written when a pixel of another colour is met, so the row below
// the picture, which reads as -1, writes the last one) or, in the gray mode,
// as ramp characters inside one font element; then the closing lines. Cells
// "&" and "<" and a "<" in the title are escaped. The picture is read as it
// was when the run started. Progress goes to the host's strip and label, with
// one yield per row before the stop question. Failures end in a message box.
// The result tells the caller how the run ended, so that only a complete page
// is shown; StopConvert stays set after a confirmed stop as well.
enum class ConvertResult {
  Completed,  // every row written, with the closing lines
  Stopped,    // the user confirmed a stop: the closing lines follow the rows written
  Refused,    // the custom text was refused as empty; nothing was written
  Failed,     // an error was reported; the page holds what was written before it
};
ConvertResult ConvertPicToHtml(ConverterHost& host, const platform::Surface& sourceBox,
                               const QString& outFile, ColorValue pageColor, ColorValue charColor,
                               const QString& fontSize, const QString& pageTitle, bool useCss,
                               const QString& modeKey);

// "#RRGGBB", upper-case hexadecimal.
QString ColorToHex(ColorValue colorValue);
// One font element of the colour around the text.
QString FontRun(const QString& hexColor, const QString& runText);
// The ramp character (darkest first) for a gray level 0..255. An empty ramp
// fails with a division by zero.
QString PickGrayChar(const QString& rampText, int grayLevel);

// The custom text as the cells use it: every U+3000 becomes two blanks, every
// CR LF one blank, and blanks (only blanks) are trimmed from both ends.
QString PrepareCustomText(const QString& text);

// The text of the next cell for a character-mode key ("user", "rl", "rll",
// "rlu", "rn", "bn", "hn", any case); other keys give an empty cell. Reseeds
// the random source on every call. The host gives the custom text when
// ReloadCustomText is set; an empty one is refused with a message box, an
// empty cell and CharSourceOK false.
QString NextChar(ConverterHost& host, const QString& modeKey);
