// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/LiveWalk.h"
#include "world/WorldMap.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class QLabel;
class ScriptBox;
class StatusPanels;

// The script box's lines walked on a world map from a start room while it is loaded, following
// every edit of the box as it is told, line by line: each line's room in a margin of its own and
// in its tooltip, the caret's line's room in a status panel, and the first line that tries an
// exit its room does not have drawn as a line no tool knows, its reason in the panel and the
// tooltips. An edit walks the lines it changed, and the lines after them only as far as their
// rooms change, a slice of lines at a time, the rest at the next turns of the event loop; the
// margin is written only for the lines on screen, after an edit and before
// they are drawn, and only where its text changed, so that the box draws no more than it would.
class WorldCheck : public QObject {
    Q_OBJECT
public:
    WorldCheck(QObject* parent, ScriptBox* box, StatusPanels* status);

    // Walks the box's lines on the map from the room (an index into its rooms), in place of any
    // map checked before.
    void Check(std::shared_ptr<const WorldMap> map, int start);
    void Stop();
    bool Checking() const { return walk_.has_value(); }
    const WorldMap& Map() const { return *map_; }
    const std::shared_ptr<const WorldMap>& MapShared() const { return map_; }
    int Start() const { return walk_->Start(); }
    // Whether lines are still to walk, and the walk taken to its end now.
    bool Pending() const { return walk_ && walk_->Pending(); }
    void Finish();

    // The room the walk stands in after the line (from 0), -1 from the failing line on and while
    // it is still to walk; the first failing line, or -1; its message, lines numbered from 1.
    int RoomAfter(int line) const { return walk_->RoomAfter(line); }
    int FailedLine() const { return walk_->FailedLine(); }
    QString FailureText() const { return walk_->FailureText(); }
    // What the status panel and a line's tooltip say of the line (from 0).
    QString LineText(int line) const;

signals:
    // The rooms or the failing line may have changed, or the check stopped.
    void Walked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LinesEdited(int first, int removed, int added);
    void WalkAll();
    void Show();
    void ShowCaretRoom();
    // The margin's text of the lines on screen, set where it changed.
    void MarginOnScreen();
    QString MarginText(int line) const;

    ScriptBox* box_;
    // Kept rather than asked of the box, whose events come on while it is being destroyed.
    QWidget* viewport_;
    QLabel* panel_;
    std::shared_ptr<const WorldMap> map_;
    std::optional<LiveWalk> walk_;
    // The next slice of the lines still to walk, at the next turn of the event loop.
    QTimer more_;
    // The margin's longest text, by which it is as wide as it needs.
    QString widest_;
};
