// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A status panel that takes a click, as the kept lines' panel does to go to the first of them.
class KeptPanel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
