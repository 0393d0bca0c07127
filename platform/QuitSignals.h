// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// SIGTERM and SIGHUP, as a shutdown or a logout sends them, told on the event loop's thread
// rather than ending the program at once.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    QuitSignals(QObject* parent, std::function<void()> quit);
    ~QuitSignals() override;

private:
    std::function<void()> quit_;
};
