#pragma once
#include <QString>

// Program-wide state shared by the windows, the page writer and the effects.
inline bool StopConvert = false;     // set by Stop; the page writer asks before each row
inline bool GrayCharMode = false;    // the gray-character mode is chosen
inline QString GrayChars;            // the ordered gray ramp, 8 to 256 characters
inline bool EnlargeWidth = false;    // two characters per cell
inline bool StopHandling = false;    // set when the editor closes; effects stop at the next unit
inline bool CharSourceOK = true;     // false after the custom text was refused as empty
inline short CustomSizeNum = 60;     // last custom CSS size accepted with OK
inline QString CustomSizeUnit = QStringLiteral("%");
inline QString CustomSizeText = QStringLiteral("60%");
inline bool CustomSizeCancelled = false;
