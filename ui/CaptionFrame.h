// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QToolButton;
class QWidget;

// A small caption the window draws itself, with a close box only where it is asked for: the
// window is frameless, so no window manager can add minimise or maximise buttons to it, and it
// still moves when its caption is dragged. The window lays its content out below the caption:
// its contents margins (for a layout), or ClientTop() (for fixed places).
class CaptionFrame : public QObject {
    Q_OBJECT
public:
    static constexpr int Height = 17;

    enum class CloseBox { None, Shown };

    CaptionFrame(QWidget* window, CloseBox closeBox);

    // How wide the window must be to show its caption whole.
    int CaptionWidth() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();

    QWidget* window_;
    QToolButton* close_ = nullptr;
    QPoint dragFrom_;
    bool dragging_ = false;
};
