#include "ui/Meter.h"

#include "platform/Messages.h"
#include "ui/Gauge.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

// Lets the window system map and paint the meter without handing the user any input.
void FlushPaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

TFrmMeter::TFrmMeter(QWidget* mainWindow)
    : QWidget(mainWindow,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainWindow_(mainWindow), MtrProgress(new TGauge(this)) {
    setObjectName(QStringLiteral("FrmMeter"));
    setWindowTitle(QString::fromLatin1(Messages::AppTitle));
    setFont(SansFont());
    setFixedSize(265, 31);
    MtrProgress->setObjectName(QStringLiteral("MtrProgress"));
    MtrProgress->setGeometry(2, 3, 261, 25);
}

void TFrmMeter::Reset() { MtrProgress->SetPosition(0); }

void TFrmMeter::Show() {
    centring_.Place(this);
    show();
    raise();
    FormShow();
    FlushPaint();
}

void TFrmMeter::SetMaximum(int maximum) { MtrProgress->SetMaximum(maximum); }

void TFrmMeter::SetPosition(int position) { MtrProgress->SetPosition(position); }

void TFrmMeter::Close() {
    if (!isVisible())
        return;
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
}
