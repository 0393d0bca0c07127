#pragma once

#include <QPixmap>

// The main window's 187 x 197 picture, transparent where it has no colour.
QPixmap VelkarPicture();
// The 32 x 32 icon of the About box and of the program.
QPixmap VelkarIcon();
