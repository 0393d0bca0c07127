// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Window managers may offer a minimise button on any window; a modal box minimised would leave
// the editor blocked by something the user cannot see, so such a box comes straight back.
class NeverMinimised : public QObject {
    Q_OBJECT
public:
    explicit NeverMinimised(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
