// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <Qt>

class QWidget;

// The fonts the windows were designed with; fontconfig picks the nearest installed face.
QFont SansFont();               // "MS Sans Serif", 11 pixels; on Windows its dialogs' font
QFont CourierFont(bool italic); // "Courier", 11 pixels, by its metric twin "Courier New"
// The points a font of the given size in points or pixels has on the widget's screen.
qreal PointsOf(const QFont& font, const QWidget* widget);

// A dialog's frame from the window manager, with a title and neither minimise nor maximise where
// the window manager honours the hints; transient for its parent, so kept above that window alone.
inline constexpr Qt::WindowFlags DialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Makes a dialog at least wide enough for the window manager to show its title whole, beside the
// title bar's icon and buttons.
void MakeRoomForTitle(QWidget* dialog);

// Centres a window on the screen the first time it is shown; afterwards it stays where it was.
class FirstShowCentring {
public:
    void Place(QWidget* window);

private:
    bool placed_ = false;
};
