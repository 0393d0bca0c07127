// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowRules.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

// Filters its window's events and answers a minimise with a queued return to the normal state, run
// after the current event is handled.
NeverMinimised::NeverMinimised(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
}

bool NeverMinimised::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange && window->isMinimized())
        QTimer::singleShot(0, window, [window] { window->setWindowState(Qt::WindowNoState); });
    // The window still receives every event.
    return false;
}
