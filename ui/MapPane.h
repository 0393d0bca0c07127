// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "map/MapScene.h"
#include "ui/LiveRoute.h"

#include <QFrame>
#include <QFutureWatcher>
#include <QTimer>
#include <memory>

class QLabel;
class MapView;
class ScriptBox;

// The pane beside the script box: the map of the script's walk, and under it where the walk and
// its way back end, the line that sends the way back astray a link to it. While shown it follows
// the box's lines as they change, and a moment after typing stops makes the map anew on a worker
// thread, so that no key waits for it; a pause after keys that changed no line's step makes none.
// Tab passes it by; it takes the focus by a click, and shows a frame while it has it.
class MapPane : public QFrame {
    Q_OBJECT
public:
    MapPane(QWidget* parent, ScriptBox* box);
    ~MapPane() override;

    // The box's lines changed, as it tells them.
    void LinesEdited(int first, int removed, int added);
    // The script changed: its map is made again once the changes pause.
    void ScriptChanged();
    // The exit pairs, whose lines are steps of their own: the map is made again with them.
    void TakeRules(const WayBackRules& rules);
    // The map read again at once, as when a file is opened or the pane shown.
    void Refresh();
    void MarkLine(int line);

    MapView* View() const { return view_; }
    QString Summary() const;
    // Whether a reading is under way or waiting.
    bool Busy() const;

signals:
    void LineClicked(int line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether a reading was started: none is while one runs, or when no line became something
    // else to the route.
    bool Read();
    void Take();
    void TakeLines();

    LiveRoute route_;
    MapView* view_;
    QLabel* summary_;
    QString summaryText_;
    // The last put's text as the last reading took it.
    QString readPut_;
    QTimer pause_;
    QFutureWatcher<std::shared_ptr<const MapScene>> reading_;
    // The lines of a long change, read on a worker before the map is made of them.
    QFutureWatcher<LinesRead> lines_;
    // From a reading's start until its result is taken, a moment after it ends.
    bool untaken_ = false;
    bool readAgain_ = false;
};
