// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Meter.h"

#include "platform/Messages.h"
#include "ui/Artwork.h"
#include "ui/Gauge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <utility>

namespace {

constexpr QSize ClientSize(265, 31);

// How long the meter waits at most for the window system to put it on the screen.
constexpr int MapTimeoutMs = 500;

// Lets the window system map and paint the meter without handing the user any input. The tools
// give the event loop no turn, so a meter painted before it is on the screen would stay blank.
void ShowOnScreen(QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!window->windowHandle()->isExposed() && waited.elapsed() < MapTimeoutMs) {
        QThread::msleep(2);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    window->repaint();
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Eats every key and click that reaches the program while it is installed.
class InputDrop : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!IsUserInput(event->type()))
            return false;
        event->accept();
        return true;
    }
};

// Keys and clicks given while a tool ran were held back by the window system; they are dropped,
// so that none of them acts on the script once the window takes input again.
void DropPendingInput() {
    InputDrop drop;
    qApp->installEventFilter(&drop);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&drop);
}

} // namespace

TFrmMeter::TFrmMeter(QWidget* mainWindow)
    : QWidget(mainWindow, DialogFrame), mainWindow_(mainWindow), client_(new QWidget(this)),
      MtrProgress(new TGauge(client_)) {
    setObjectName(QStringLiteral("FrmMeter"));
    setWindowIcon(ProgramIcon());
    setWindowTitle(QString::fromLatin1(Messages::AppTitle));
    setFont(SansFont());
    setFixedSize(ClientSize);
    client_->setGeometry(QRect(QPoint(0, 0), ClientSize));
    MtrProgress->setObjectName(QStringLiteral("MtrProgress"));
    MtrProgress->setGeometry(2, 3, 261, 25);
}

void TFrmMeter::Reset() { MtrProgress->SetPosition(0); }

void TFrmMeter::Show() {
    closePending_ = false;
    centring_.Place(this);
    show();
    raise();
    FormShow();
    ShowOnScreen(this);
}

void TFrmMeter::SetMaximum(int maximum) { MtrProgress->SetMaximum(maximum); }

void TFrmMeter::SetPosition(int position) {
    // While held, the full bar waits for the window to have taken the result.
    const int maximum = MtrProgress->Values().Maximum();
    heldBack_ = held_ && maximum > 0 && position >= maximum;
    MtrProgress->SetPosition(heldBack_ ? maximum - 1 : position);
}

void TFrmMeter::Close() {
    if (!isVisible())
        return;
    if (held_) {
        closePending_ = true;
        return;
    }
    // The input given during the tool goes while the meter still shows, so that nothing typed
    // once it has gone is lost with it.
    DropPendingInput();
    hide();
    FormHide();
}

void TFrmMeter::closeEvent(QCloseEvent* event) { event->ignore(); }

void TFrmMeter::FormShow() {
    mainWindow_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

void TFrmMeter::FormHide() {
    mainWindow_->setEnabled(true);
    QApplication::restoreOverrideCursor();
    // The meter hands the focus back to the main window.
    mainWindow_->activateWindow();
}

TFrmMeter::Hold::Hold(TFrmMeter& meter) : meter_(meter) { meter_.held_ = true; }

TFrmMeter::Hold::~Hold() {
    meter_.held_ = false;
    if (std::exchange(meter_.heldBack_, false))
        meter_.MtrProgress->SetPosition(meter_.MtrProgress->Values().Maximum());
    if (meter_.closePending_) {
        meter_.closePending_ = false;
        meter_.Close();
    }
}
