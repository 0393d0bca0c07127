// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <functional>

// Takes a local file dragged onto the widgets it watches, ahead of their own handling of drops,
// and hands its path on when dropped: a file is opened, never inserted as its address. Other
// drags, text among them, go to the widgets as before. It watches the window it is made for and
// the widgets given, and makes the window take drops.
class FileDrops : public QObject {
    Q_OBJECT
public:
    FileDrops(QWidget* window, const QList<QObject*>& watched,
              std::function<void(const QString&)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> dropped_;
};
