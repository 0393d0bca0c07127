// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

// The program's message boxes: the application title as their caption, in the window manager's
// frame without minimise or maximise. A question takes Yes, No or Cancel; Escape and the close box
// are Cancel.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    enum class Kind { Error, YesNoCancel };

    MessageBox(Kind kind, const QString& text, QWidget* parent);
};
