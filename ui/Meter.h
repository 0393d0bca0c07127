// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ProgressMeter.h"

#include "ui/Look.h"

#include <QWidget>

class TGauge;

// The progress window: shown while a tool works, with the main window disabled and the no-entry
// cursor over the whole program. It has the window manager's frame without a close box, and
// ignores a close request: only the tool closes it.
class TFrmMeter : public QWidget, public ProgressMeter {
    Q_OBJECT
public:
    explicit TFrmMeter(QWidget* mainWindow);

    TGauge* Gauge() const { return MtrProgress; }
    // The client area, 265 x 31, that holds the gauge.
    QWidget* ClientArea() const { return client_; }

    void Reset() override;
    void Show() override;
    void SetMaximum(int maximum) override;
    void SetPosition(int position) override;
    void Close() override;

    // Keeps the meter up, and the main window disabled, past the tool's own close until the
    // window has taken the tool's result; then closes it if the tool did. Until then the bar stops
    // short of full.
    class Hold {
    public:
        explicit Hold(TFrmMeter& meter);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        TFrmMeter& meter_;
    };

protected:
    // Only the tool closes the meter.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormHide();

    QWidget* mainWindow_;
    QWidget* client_;
    TGauge* MtrProgress;
    FirstShowCentring centring_;
    bool held_ = false;
    bool closePending_ = false;
    bool heldBack_ = false;
};
