// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

class QWidget;
class SettingValues;

// Where the main window opens: as it was left, maximized or not, with the restored place and size
// it had, kept in the settings; the first time maximized over the place it was designed with.
namespace WindowPlace {

// The place the window was designed with, without its frame.
inline constexpr QRect DesignPlace{208, 171, 395, 266};

// The restored place to give the window: the kept one when a screen's room holds the middle of
// its top edge, where the title bar is grabbed, no larger than that room; otherwise, as for a
// place no screen shows, the design's.
QRect Usable(const QRect& kept, const QList<QRect>& rooms);

// Places the window, before it is first shown, as the settings keep it.
void Restore(QWidget& window, const SettingValues& settings);
// Keeps the window's state and restored place in the settings.
void Keep(const QWidget& window, SettingValues& settings);

} // namespace WindowPlace
