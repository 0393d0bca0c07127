// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

// The fonts the windows were designed with; fontconfig picks the nearest installed face.
QFont SansFont();               // "MS Sans Serif", 11 pixels
QFont CourierFont(bool italic); // "Courier", 11 pixels

// Centres a window on the screen the first time it is shown; afterwards it stays where it was.
class FirstShowCentring {
public:
    void Place(QWidget* window);

private:
    bool placed_ = false;
};
