// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Gauge.h"

#include <QPainter>

// Draws a progress gauge: a setter repaints at once, without waiting for the event loop, when the
// values report a change, and painting copies a freshly rendered image to the widget.
TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

QString TGauge::PercentText() const {
    //: The progress window's gauge; %1 is a whole number from 0 to 100.
    return tr("%1%").arg(values_.Percent());
}

void TGauge::SetMaximum(int maximum) {
    if (values_.SetMaximum(maximum))
        repaint();
}

void TGauge::SetPosition(int position) {
    if (values_.SetPosition(position))
        repaint();
}

QImage TGauge::Render() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect inside = image.rect().adjusted(1, 1, -1, -1);
    const int maximum = values_.Maximum();
    // A zero maximum leaves the bar empty instead of dividing by zero, and 64 bits keep the
    // product from overflowing. Width 200 at 1 of 3 fills 66 pixels.
    const int filled =
        maximum == 0 ? 0 : int(qint64(inside.width()) * values_.Position() / maximum);
    painter.fillRect(QRect(inside.topLeft(), QSize(filled, inside.height())), QColor(BarColor));
    painter.setPen(Qt::black);
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    // White combined by exclusive-or inverts what is there: black over white, 0xFF007F over the
    // bar.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(inside, Qt::AlignCenter, PercentText());
    return image;
}

void TGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Render());
}
