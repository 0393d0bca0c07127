// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

// The program's message boxes: the application title as their caption, in the window manager's
// frame without minimise or maximise. A question takes Yes and No, Cancel or both; Escape and the
// close box are Cancel, or No where there is no Cancel, which is then the default too, as a
// question without Cancel asks before something is overwritten. An error's reason and path are its
// details, behind the box's own button. The box stays centred on its window while it is open, as
// a window the window manager maximizes only after a question at start has come up.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    enum class Kind { Error, Warning, YesNo, YesNoCancel, YesCancel };

    MessageBox(Kind kind, const QString& text, QWidget* parent, const QString& detail = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CentreOnWindow();
};
