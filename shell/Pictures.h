#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "common/Art.h"

// The main window's pictures, drawn when the program starts.

// The vertical logo of the main window: 108 x 310, opaque, with "Quorlan"
// and a dark band behind the version line (at 11..94, 112..125).
QImage LogoPicture();
// The program's 32 x 32 icon.
QIcon ProgramIcon();
// The 16 x 16 icon of the main window's button Btn(index), 0 to 5.
QIcon MainButtonIcon(int index);
// The picture the working picture holds until one is read: 150 x 60.
QImage PlaceholderPicture();
