// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Look.h"

#include <QDialog>

// Help > About: the program's name, maker and version.
class TFrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAbout(QWidget* parent);

    // Shows the box modally: centred the first time, later where it was last closed.
    void ShowModal();
    // The client area, 262 x 145, that holds the box's controls.
    QWidget* ClientArea() const { return client_; }

private:
    QWidget* client_;
    FirstShowCentring centring_;
};
