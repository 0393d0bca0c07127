// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Artwork.h"

#include "resources/velkar_icon.xpm"
#include "resources/velkar_picture.xpm"

// Turns image data compiled into the program into pixmaps and an icon.
QPixmap VelkarPicture() { return QPixmap(velkar_picture); }

QPixmap VelkarIcon() { return QPixmap(velkar_icon); }

QIcon ProgramIcon() {
    // Needed when the resources sit in a static library, whose initialiser the linker may drop.
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
