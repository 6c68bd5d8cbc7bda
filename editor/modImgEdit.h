#pragma once
#include <QString>

#include "converter/ProgressHost.h"
#include "converter/modTools.h"
#include "platform/core/Surface.h"

// The image editor's effect engines. Each reads the source surface (the
// editor's sPic) as it was when the run started and draws into the destination
// (ePic, white and as large as the source for HandlePic and HandleSpecialPic).
// Progress, the label and the yield go through the host (the editor window).
// Every engine catches its own errors, reports them in a message box and
// returns normally; the destination keeps whatever was drawn before the error.

// Colours of the editor's progress strip: RGB(102,170,221) to white.
inline ProgressColor ProgStartColor;
inline ProgressColor ProgEndColor;

void initProgColor();

// Gives dstBox the new size and the whole of srcBox scaled into it.
void StretchPic(platform::Surface& srcBox, platform::Surface& dstBox, int newWidth, int newHeight);

// Inverse, flips ("newmethod" family) and the colour channels and gray (any
// other AddInf). Keywords are compared in lower case; an unknown pair leaves
// dstBox white.
void HandlePic(ProgressHost& host, platform::Surface& srcBox, platform::Surface& dstBox,
               const QString& EStyle, const QString& AddInf);

// Quality ("fbl" with "1/2", "1/3", "1/5"), mosaic ("msk"), sharpen ("ruihua"),
// soften ("rh"), relief ("fd"), woodcut ("mk"), canvas ("yh"), light or shade
// ("ml" with "bright" or anything else). An unknown EStyle leaves dstBox white.
void HandleSpecialPic(ProgressHost& host, platform::Surface& srcBox, platform::Surface& dstBox,
                      const QString& EStyle, const QString& AddInf);
