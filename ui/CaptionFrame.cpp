// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionFrame.h"

#include "ui/Look.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

namespace {

// Gives a window a caption and border by filtering its events, so the window needs no subclass.
// Painting runs before the window's own paint handler, so whatever the window paints lands on top.
// A left press in the caption starts a drag, mouse moves shift the window, and a release ends it.
constexpr int TextIndent = 4;

QFont CaptionFont() {
    QFont font = SansFont();
    font.setBold(true);
    return font;
}

} // namespace

CaptionFrame::CaptionFrame(QWidget* window, CloseBox closeBox) : QObject(window), window_(window) {
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    if (closeBox == CloseBox::Shown) {
        close_ = new QToolButton(window);
        close_->setObjectName(QStringLiteral("CaptionClose"));
        close_->setText(QStringLiteral("\u00D7"));
        close_->setAutoRaise(true);
        // A click here leaves the keyboard focus on the window's own controls.
        close_->setFocusPolicy(Qt::NoFocus);
        close_->setFixedSize(Height - 2, Height - 2);
        connect(close_, &QToolButton::clicked, window, &QWidget::close);
    }
    window->installEventFilter(this);
}

// Allows for the same margins as Paint(): a 100-pixel title with a close box needs 100 + 8 + 17 =
// 125.
int CaptionFrame::CaptionWidth() const {
    return QFontMetrics(CaptionFont()).horizontalAdvance(window_->windowTitle()) + 2 * TextIndent +
           (close_ ? Height : 0);
}

bool CaptionFrame::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        Paint();
        break;
    case QEvent::Resize:
        if (close_)
            close_->move(window_->width() - Height, 1);
        break;
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton && press->position().y() < Height) {
            dragging_ = true;
            // Pressed at global (310, 205) with the window at (300, 200), the grip is (10, 5);
            // moving to (330, 215) then puts the window at (320, 210).
            dragFrom_ = press->globalPosition().toPoint() - window_->pos();
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            window_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragFrom_);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        break;
    default:
        break;
    }
    return false;
}

void CaptionFrame::Paint() {
    QPainter painter(window_);
    // The Active group is named throughout, so the caption looks the same when the window is
    // inactive.
    const QPalette& colours = window_->palette();
    const QRect caption(0, 0, window_->width(), Height);
    painter.fillRect(caption, colours.color(QPalette::Active, QPalette::Highlight));
    painter.setFont(CaptionFont());
    painter.setPen(colours.color(QPalette::Active, QPalette::HighlightedText));
    painter.drawText(caption.adjusted(TextIndent, 0, -TextIndent - (close_ ? Height : 0), 0),
                     Qt::AlignLeft | Qt::AlignVCenter, window_->windowTitle());
    painter.setPen(colours.color(QPalette::Active, QPalette::Dark));
    // A one-pixel outline reaches one pixel past the rectangle's size, hence the -1.
    painter.drawRect(window_->rect().adjusted(0, 0, -1, -1));
}
