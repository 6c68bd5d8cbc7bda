#include "converter/modTools.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <map>

#include "platform/core/CodePage.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"

using platform::Fault;

ProgressState& ProgressStateOf(const platform::Surface& stripBox) {
  static std::map<const platform::Surface*, ProgressState> states;
  return states[&stripBox];
}

void InitProgress(platform::Surface& stripBox, platform::ColorValue backColor, int stepCount,
                  const ProgressColor& startColor, const ProgressColor& endColor) {
  ProgressState& s = ProgressStateOf(stripBox);
  stripBox.Clear(backColor);
  s.PosX = 0;
  s.PosY = 0;
  const float w = static_cast<float>(stripBox.Width());
  s.BarHeight = static_cast<float>(stripBox.Height());
  if (stepCount == 0) throw Fault(Fault::kDivisionByZero, "progress step count 0");
  s.StepWidth = static_cast<float>(static_cast<double>(w) / stepCount);
  if (w == 0) throw Fault(Fault::kDivisionByZero, "progress strip width 0");
  s.ColorStep.BlueLevel = (endColor.BlueLevel - startColor.BlueLevel) / w;
  s.ColorStep.RedLevel = (endColor.RedLevel - startColor.RedLevel) / w;
  s.ColorStep.GreenLevel = (endColor.GreenLevel - startColor.GreenLevel) / w;
}

namespace {
// Nearest whole number, halves to even, held in 16 bits; a component above
// 255 counts as 255.
int RampComponent(double v) {
  const double rounded = std::nearbyint(v);
  if (!(rounded >= -32768.0 && rounded <= 32767.0))
    throw Fault(Fault::kOverflow, "colour component out of range");
  const short level = static_cast<short>(rounded);
  if (level < 0) throw Fault(Fault::kInvalidCall, "negative colour component");
  return level > 255 ? 255 : level;
}
}  // namespace

void DrawProgress(platform::Surface& stripBox, float fraction, const ProgressColor& startColor,
                  const ProgressColor& /*endColor*/) {
  ProgressState& s = ProgressStateOf(stripBox);
  const double w = stripBox.Width();
  const double product = w * static_cast<double>(fraction);
  if (!(product >= -32768.0 && product < 32768.0))
    throw Fault(Fault::kOverflow, "progress fraction out of range");
  const short b = platform::CheckedInt16(static_cast<long long>(std::floor(product)));
  const int red = RampComponent(startColor.RedLevel + b * s.ColorStep.RedLevel);
  const int green = RampComponent(startColor.GreenLevel + b * s.ColorStep.GreenLevel);
  const int blue = RampComponent(startColor.BlueLevel + b * s.ColorStep.BlueLevel);
  stripBox.FillBox(s.PosX, s.PosY, s.PosX + s.StepWidth, s.PosY + s.BarHeight,
                   platform::RGB(red, green, blue));
  s.PosX = s.PosX + s.StepWidth;
}

short CountChnNum(const QString& SStr) {
  // The loop position is a 16-bit count that steps past the length at the
  // end, so 32,767 characters are already too many.
  if (SStr.size() >= 32767) throw platform::Fault(platform::Fault::kOverflow, "text too long");
  const QList<uint> chars = SStr.toUcs4();
  const auto& page = platform::CodePage::Current();
  short count = 0;
  for (uint ch : chars)
    if (page.IsDoubleByte(ch)) count = platform::CheckedInt16(count + 1);
  return count;
}

bool CheckFilePath(const QString& path) {
  if (platform::FileExists(path)) return true;
  // Something other than an ordinary file (a folder, a hidden file, a link to
  // nowhere) is there: the probe could only touch what was there before, so
  // the path is refused.
  const QFileInfo info(path);
  if (info.exists() || info.isSymLink()) return false;
  // The probe creates the file only where none is (an exclusive create), so
  // the file it deletes is always its own, even when another program puts a
  // file at the path between the test above and the probe.
  QFile probe(path);
  if (!probe.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::NewOnly)) return false;
  probe.close();
  const bool closed = probe.error() == QFileDevice::NoError;
  return platform::DeleteFile(path) && closed;
}

QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}
