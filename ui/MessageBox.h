// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

class CaptionFrame;

// The program's message boxes: the application title as their own caption, shown whole, without
// minimise or maximise, and never left minimised behind the window they block. A question is
// answered by its buttons alone: Escape and the window manager's close request do nothing, so no
// answer is ever taken for the user.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    enum class Kind { Error, YesNo };

    MessageBox(Kind kind, const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Kind kind_;
    CaptionFrame* caption_;
};
