#pragma once
#include <QString>

#include "platform/core/Color.h"
#include "platform/core/Surface.h"

// A ramp colour, stored blue, red, green.
struct ProgressColor {
  double BlueLevel = 0;
  double RedLevel = 0;
  double GreenLevel = 0;
};

// Where the next segment of a strip goes and how the ramp advances per pixel.
struct ProgressState {
  float PosX = 0;
  float PosY = 0;
  float StepWidth = 0;
  float BarHeight = 0;
  ProgressColor ColorStep;
};

// Each strip keeps its own progress state, so an editor effect run while a
// conversion waits between rows does not disturb the main window's strip.
ProgressState& ProgressStateOf(const platform::Surface& stripBox);

// Clears the strip to backColor and divides it into stepCount segments.
// stepCount 0 or a strip of width 0 fail with a division-by-zero fault.
void InitProgress(platform::Surface& stripBox, platform::ColorValue backColor, int stepCount,
                  const ProgressColor& startColor, const ProgressColor& endColor);
// Paints the next segment in the ramp colour at `fraction` of the strip.
void DrawProgress(platform::Surface& stripBox, float fraction, const ProgressColor& startColor,
                  const ProgressColor& endColor);

// Number of double-byte characters of the text in the system code page;
// a text of 32,767 characters or more overflows the 16-bit counter.
short CountChnNum(const QString& SStr);

// True when a file is at the path or one can be created (and removed) there.
// The probe never removes a file that was there before it.
bool CheckFilePath(const QString& path);

// The text without its leading and trailing blanks (tabs and line breaks stay).
QString TrimBlanks(const QString& text);
