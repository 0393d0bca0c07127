// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The main window's 187 x 197 picture, transparent where it has no colour.
QPixmap VelkarPicture();
// The 32 x 32, 16-colour icon of the About box.
QPixmap VelkarIcon();
// The program's icon, as installed for the desktop, for every window's title bar.
QIcon ProgramIcon();
