#include "ui/WindowRules.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

namespace {

// Room a title bar takes besides the caption: the window icon and up to four buttons.
constexpr int TitleBarAllowance = 130;

} // namespace

NeverMinimised::NeverMinimised(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
}

bool NeverMinimised::eventFilter(QObject* watched, QEvent* event) {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange && window->isMinimized())
        QTimer::singleShot(0, window, [window] { window->setWindowState(Qt::WindowNoState); });
    return false;
}

int CaptionWidth(const QWidget* window) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + TitleBarAllowance;
}

void FitCaption(QWidget* window) {
    const int needed = CaptionWidth(window);
    if (window->width() < needed)
        window->setFixedWidth(needed);
}
