#include "ui/Artwork.h"

#include "resources/velkar_icon.xpm"
#include "resources/velkar_picture.xpm"

QPixmap VelkarPicture() { return QPixmap(velkar_picture); }

QPixmap VelkarIcon() { return QPixmap(velkar_icon); }
