// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapScene.h"

#include <QFrame>
#include <QFutureWatcher>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class MapView;

// The pane beside the script box: the map of the script's walk, and under it where the walk and
// its way back end, the line that sends the way back astray a link to it. It follows the script's
// changes a moment after typing stops, reading the route on a worker thread, so that no key waits
// for it.
class MapPane : public QFrame {
    Q_OBJECT
public:
    // `text` gives the script box's bytes, read on the window's thread.
    MapPane(QWidget* parent, std::function<std::string()> text);
    ~MapPane() override;

    // The script changed: its map is read again once the changes pause.
    void ScriptChanged();
    // The map read again at once, as when a file is opened or the pane shown.
    void Refresh();
    void MarkLine(int line);

    MapView* View() const { return view_; }
    QString Summary() const;
    // Whether a reading is under way or waiting.
    bool Busy() const;

signals:
    void LineClicked(int line);
    // A new map is shown.
    void Shown();

private:
    void Read();
    void Take();

    std::function<std::string()> text_;
    MapView* view_;
    QLabel* summary_;
    QString summaryText_;
    QTimer pause_;
    QFutureWatcher<std::shared_ptr<const MapScene>> reading_;
    bool readAgain_ = false;
};
