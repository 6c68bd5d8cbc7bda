#pragma once
#include <QString>

// The built-in gray ramp as the main window orders it: by ink, blank last.
inline const QString kOrderedDefault = QStringLiteral("MMMNNQOH$C>7?!\";-':. ");
