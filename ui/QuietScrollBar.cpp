// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuietScrollBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

QuietScrollBar::QuietScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

QuietScrollBar::Look QuietScrollBar::LookNow() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        maximum() > minimum(), value() == minimum(), value() == maximum()};
}

void QuietScrollBar::sliderChange(SliderChange change) {
    if (change == SliderOrientationChange || !drawn_) {
        QScrollBar::sliderChange(change);
        return;
    }
    // A text box sets a new range and then the value that follows it: the bar is looked at once
    // both are in, as the range alone may take the handle off the end for a moment.
    if (!lookPosted_) {
        lookPosted_ = true;
        QMetaObject::invokeMethod(this, &QuietScrollBar::DrawIfChanged, Qt::QueuedConnection);
    }
}

void QuietScrollBar::DrawIfChanged() {
    lookPosted_ = false;
    if (!drawn_ || LookNow() != *drawn_)
        update();
}

void QuietScrollBar::paintEvent(QPaintEvent* event) {
    drawn_ = LookNow();
    QScrollBar::paintEvent(event);
}
