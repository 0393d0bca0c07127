// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuietScrollBar.h"

#include <QPaintEvent>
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

QRect QuietScrollBar::Stale(const Look& now) const {
    if (!drawn_)
        return rect();
    if (now == *drawn_)
        return {};
    // A handle that only moved is drawn again where it was and where it is, with a margin as wide
    // as the bar for the outline and shade a style draws around it: the bar's full length would be
    // drawn for a handle a pixel on.
    if (now.scrolls == drawn_->scrolls && now.atStart == drawn_->atStart &&
        now.atEnd == drawn_->atEnd) {
        const int margin = orientation() == Qt::Vertical ? width() : height();
        return now.handle.united(drawn_->handle).adjusted(-margin, -margin, margin, margin) &
               rect();
    }
    return rect();
}

void QuietScrollBar::DrawIfChanged() {
    lookPosted_ = false;
    if (const QRect stale = Stale(LookNow()); !stale.isEmpty())
        update(stale);
}

void QuietScrollBar::paintEvent(QPaintEvent* event) {
    // A paint of another part, as for the pointer over an arrow, leaves the handle as drawn.
    const Look now = LookNow();
    if ((QRegion(Stale(now)) - event->region()).isEmpty())
        drawn_ = now;
    QScrollBar::paintEvent(event);
}
