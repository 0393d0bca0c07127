// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptPanel.h"

#include <QMouseEvent>

// Reports a click when the left button is released inside the panel; QLabel handles other
// releases.
void KeptPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
