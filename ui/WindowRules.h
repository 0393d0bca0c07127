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

// How wide a window must be for the window manager's title bar to show its caption whole.
int CaptionWidth(const QWidget* window);

// Widens a fixed-size window so that the window manager's title bar shows its caption whole.
void FitCaption(QWidget* window);
