#pragma once

#include "tools/ProgressMeter.h"

#include "ui/Look.h"

#include <QWidget>

class TGauge;

// The progress window: shown while a tool works, with the main window disabled and the no-entry
// cursor over the whole program.
class TFrmMeter : public QWidget, public ProgressMeter {
    Q_OBJECT
public:
    explicit TFrmMeter(QWidget* mainWindow);

    TGauge* Gauge() const { return MtrProgress; }

    void Reset() override;
    void Show() override;
    void SetMaximum(int maximum) override;
    void SetPosition(int position) override;
    void Close() override;

protected:
    // Only the tool closes the meter; a window manager's close button does nothing.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormHide();

    QWidget* mainWindow_;
    TGauge* MtrProgress;
    FirstShowCentring centring_;
};
