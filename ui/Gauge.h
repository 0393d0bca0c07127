// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/GaugeValues.h"

#include <QWidget>

// A horizontal bar in a black frame with the percentage across its middle, drawn by
// exclusive-or so that it shows inverted over both the bar and the background.
class TGauge : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb BarColor = 0xFF00FF80; // red 0, green 255, blue 128

    explicit TGauge(QWidget* parent);

    const GaugeValues& Values() const { return values_; }
    QString PercentText() const;
    void SetMaximum(int maximum);
    void SetPosition(int position);
    // The gauge as drawn, for the window and the tests alike.
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GaugeValues values_;
};
