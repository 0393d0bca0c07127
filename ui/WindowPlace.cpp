// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlace.h"

#include "files/SettingValues.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace WindowPlace {

QRect Usable(const QRect& kept, const QList<QRect>& rooms) {
    if (kept.isEmpty())
        return DesignPlace;
    const QPoint grip(kept.left() + kept.width() / 2, kept.top());
    for (const QRect& room : rooms)
        if (room.contains(grip))
            return QRect(kept.topLeft(), kept.size().boundedTo(room.size()));
    return DesignPlace;
}

void Restore(QWidget& window, const SettingValues& settings) {
    QList<QRect> rooms;
    for (const QScreen* screen : QGuiApplication::screens())
        rooms << screen->availableGeometry();
    const QRect kept(settings.Number(Setting::WindowLeft), settings.Number(Setting::WindowTop),
                     settings.Number(Setting::WindowWidth), settings.Number(Setting::WindowHeight));
    // The layout's minimum size first: a maximized window that grows to it when shown loses
    // the restored place it was given.
    if (QLayout* layout = window.layout())
        layout->activate();
    window.setGeometry(Usable(kept, rooms));
    if (settings.Flag(Setting::Maximized))
        window.setWindowState(Qt::WindowMaximized);
}

void Keep(const QWidget& window, SettingValues& settings) {
    settings.Set(Setting::Maximized, window.isMaximized());
    const QRect place = window.normalGeometry();
    if (place.isEmpty())
        return;
    settings.Set(Setting::WindowLeft, place.left());
    settings.Set(Setting::WindowTop, place.top());
    settings.Set(Setting::WindowWidth, place.width());
    settings.Set(Setting::WindowHeight, place.height());
}

} // namespace WindowPlace
