// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

// Takes a local file dragged onto the widgets it watches, ahead of their own handling of drops,
// and hands its path on when dropped: a file is opened, never inserted as its address. Other
// drags, text among them, go to the widgets as before.
class FileDrops : public QObject {
    Q_OBJECT
public:
    FileDrops(QObject* parent, std::function<void(const QString&)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> dropped_;
};
