// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeView;
class RoomList;
class WorldMap;

// The room a script starts in, chosen from a world map's rooms by their number, name and area:
// the words typed in the find field narrow the list, the arrows move in it from there, and Enter
// takes the room the list stands on. A room whose number is typed whole comes first.
class RoomChooser : public QDialog {
    Q_OBJECT
public:
    // `current` is the room (an index into the map's rooms) the list starts on, or -1.
    RoomChooser(QWidget* parent, const WorldMap& map, int current);

    // The room the list stands on, or -1.
    int Chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Narrow(const QString& words);

    QLineEdit* find_;
    QTreeView* view_;
    RoomList* rooms_;
    QPushButton* ok_;
};

// The rooms, each by its number, name and area, that hold every word (case aside), in the map's
// order but for the room whose number is a word whole, which comes first.
std::vector<int> RoomsMatching(const std::vector<QString>& haystacks, const WorldMap& map,
                               const QString& words);
// What RoomsMatching looks in: each room's number, name and area, case-folded.
std::vector<QString> RoomHaystacks(const WorldMap& map);
