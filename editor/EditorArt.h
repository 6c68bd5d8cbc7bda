#pragma once
#include <QIcon>
#include <QPixmap>

// The editor's pictures, drawn in code so that the program ships no picture
// files of anyone else's.

// 32 x 32, transparent: a pencil lying over a sheet of paper.
QPixmap EditorPicture();
// The editor's window icon (the picture above).
QIcon EditorWindowIcon();
// 16 x 16, transparent: the small picture of the editor's button Btn(index),
// 0 to 8; an empty icon for any other index.
QIcon EditorButtonIcon(int index);
