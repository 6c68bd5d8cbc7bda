#pragma once
#include <QIcon>
#include <QPixmap>

// The small pictures of the font-size dialog and the about box, drawn in code
// so that the program ships no picture files of anyone else's.

// 18 x 18, transparent: a frowning yellow face (Cancel).
QPixmap FrowningFaceIcon();
// 18 x 18, transparent: a smiling yellow face holding a red heart (OK).
QPixmap HeartFaceIcon();
// 16 x 16, transparent: a red book (help).
QPixmap RedBookIcon();
// 281 x 49, opaque: the program's logo and name.
QPixmap AboutBanner();
// 80 x 95, transparent background: a small cartoon portrait of the maker.
QPixmap AboutPortrait();
// The about box's window icon.
QIcon AboutWindowIcon();
