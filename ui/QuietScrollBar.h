// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QScrollBar>
#include <optional>

// A scroll bar that draws itself again on a new range or value only when that changes how it
// looks, and then only where: the bar of a long text gets a new range at every line typed, which
// moves its handle by less than a pixel, and drawing the bar cost more than drawing the line.
class QuietScrollBar : public QScrollBar {
public:
    QuietScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the bar shows of its range and value: where its handle is, and whether it is at either
    // end, where the style may draw that arrow disabled.
    struct Look {
        QRect handle;
        bool scrolls, atStart, atEnd;
        bool operator==(const Look&) const = default;
    };
    Look LookNow() const;
    // Where the bar, drawn as `drawn_`, must be drawn again to look as it does now.
    QRect Stale(const Look& now) const;
    void DrawIfChanged();

    std::optional<Look> drawn_;
    bool lookPosted_ = false;
};
