// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/WorldMap.h"

#include <QByteArray>
#include <QStringList>

// A small town in each form a map file takes: a path north to a temple square whose south exit
// leads to the altar (the way back is sw), a spacer room on the way east to the market, a tree
// climbed by a special exit, a one-way exit north of the market to a well, a garden whose way
// back east is to be avoided, stairs up to a tower and a pit with no way out.

// TinTin++'s compact form, LF.
inline const QByteArray TinTinTown = R"(C 500

V 2020

R {1} {0} {} {Path} { } {A dusty path.} {Town} {} {} {} {1.000} {}
E {2} {n} {n} {1} {0} {} {1.000}
E {12} {d} {d} {32} {0} {} {1.000}
R {2} {0} {<178>} {Temple Square} {+} {A square {with} a \{fountain\}.} {Town} {} {} {} {1.000} {}
E {3} {s} {s} {4} {0} {} {1.000}
E {1} {sw} {sw} {12} {0} {} {1.000}
E {4} {e} {e} {2} {0} {} {1.000}
E {6} {tree} {climb tree} {0} {0} {} {1.000}
E {9} {w} {w} {8} {0} {} {1.000}
E {11} {u} {u} {16} {0} {} {1.000}
R {3} {0} {} {Altar} { } {} {Town} {} {} {} {1.000} {}
E {2} {n} {n} {1} {0} {} {1.000}
R {4} {8} {} {} { } {} {Town} {} {} {} {1.000} {}
E {5} {e} {e} {2} {0} {} {1.000}
E {2} {w} {w} {8} {0} {} {1.000}
R {5} {0} {} {Market} { } {} {Town} {} {} {} {1.000} {}
E {4} {w} {w} {8} {0} {} {1.000}
E {7} {n} {n} {1} {0} {} {1.000}
R {6} {0} {} {Treetop} { } {} {Town} {} {} {} {1.000} {}
E {2} {climb down} {} {0} {0} {} {1.000}
R {7} {0} {} {Well} { } {} {Town} {} {} {} {1.000} {}
E {8} {e} {e} {2} {0} {} {1.000}
R {8} {0} {} {Gate} { } {} {Town} {} {} {} {1.000} {}
E {5} {s} {s} {4} {0} {} {1.000}
R {9} {0} {} {Garden} { } {} {Town} {} {} {} {1.000} {}
E {2} {e} {e} {2} {2} {} {1.000}
E {10} {n} {n} {1} {0} {} {1.000}
R {10} {0} {} {Shed} { } {} {Town} {} {} {} {1.000} {}
E {2} {e} {e} {2} {0} {} {1.000}
R {11} {0} {} {Tower} { } {} {Town} {} {} {} {1.000} {}
E {2} {d} {d} {32} {0} {} {1.000}
R {12} {0} {} {Pit} { } {} {Town} {} {} {} {1.000} {}
)";

// The older space-padded form of fewer fields, CR LF, with client commands among the lines.
inline QByteArray PaddedTinTinTown() {
    QByteArray text = R"(C 500
#nop {an older map} ;#map goto 1
R {    1} {0} {} {Path} { } {A dusty path.} {Town}
E {    2} {n} {n} {1} {0} {}
E {   12} {d} {d} {32} {0} {}
R {    2} {0} {} {Temple Square} {+} {} {Town}
E {    3} {s} {s} {4} {0} {}
E {    1} {sw} {sw} {12} {0} {}
E {    4} {e} {e} {2} {0} {}
E {    6} {tree} {climb tree} {0} {0} {}
E {    9} {w} {w} {8} {0} {}
E {   11} {u} {u} {16} {0} {}
R {    3} {0} {} {Altar} { } {} {Town}
E {    2} {n} {n} {1} {0} {}
#map delete 3
R {    4} {8} {} {} { } {} {Town}
E {    5} {e} {e} {2} {0} {}
E {    2} {w} {w} {8} {0} {}
R {    5} {0} {} {Market} { } {} {Town}
E {    4} {w} {w} {8} {0} {}
E {    7} {n} {n} {1} {0} {}
R {    6} {0} {} {Treetop} { } {} {Town}
E {    2} {climb down} {} {0} {0} {}
R {    7} {0} {} {Well} { } {} {Town}
E {    8} {e} {e} {2} {0} {}
R {    8} {0} {} {Gate} { } {} {Town}
E {    5} {s} {s} {4} {0} {}
R {    9} {0} {} {Garden} { } {} {Town}
E {    2} {e} {e} {2} {2} {}
E {   10} {n} {n} {1} {0} {}
R {   10} {0} {} {Shed} { } {} {Town}
E {    2} {e} {e} {2} {0} {}
R {   11} {0} {} {Tower} { } {} {Town}
E {    2} {d} {d} {32} {0} {}
R {   12} {0} {} {Pit} { } {} {Town}
)";
    return text.replace("\n", "\r\n");
}

// Mudlet's JSON map of the same town, which knows no spacer room (the square's east exit leads
// to the market) and blocks the garden's way east by a lock.
inline const QByteArray MudletTown = R"({
  "formatVersion": 1.0,
  "areas": [
    {
      "id": 1,
      "name": "Town",
      "rooms": [
        {"id": 1, "name": "Path", "coordinates": [0, 0, 0],
         "exits": [{"exitId": 2, "name": "north"}, {"exitId": 12, "name": "down"}]},
        {"id": 2, "name": "Temple Square", "coordinates": [0, 1, 0],
         "exits": [{"exitId": 3, "name": "south"}, {"exitId": 1, "name": "southwest"},
                   {"exitId": 5, "name": "east", "door": 1, "weight": 2},
                   {"exitId": 6, "name": "climb tree"}, {"exitId": 9, "name": "west"},
                   {"exitId": 11, "name": "up"}]},
        {"id": 3, "name": "Altar", "coordinates": [0, 0, 0],
         "exits": [{"exitId": 2, "name": "north"}]},
        {"id": 5, "name": "Market", "coordinates": [2, 1, 0],
         "exits": [{"exitId": 2, "name": "west"}, {"exitId": 7, "name": "north"}]},
        {"id": 6, "name": "Treetop", "coordinates": [0, 1, 1],
         "exits": [{"exitId": 2, "name": "climb down"}]},
        {"id": 7, "name": "Well", "coordinates": [2, 2, 0],
         "exits": [{"exitId": 8, "name": "east"}]},
        {"id": 8, "name": "Gate", "coordinates": [3, 2, 0],
         "exits": [{"exitId": 5, "name": "south"}]},
        {"id": 9, "name": "Garden", "coordinates": [-1, 1, 0],
         "exits": [{"exitId": 2, "name": "east", "locked": true}, {"exitId": 10, "name": "north"}]},
        {"id": 10, "name": "Shed", "coordinates": [-1, 2, 0],
         "exits": [{"exitId": 2, "name": "east"}]},
        {"id": 11, "name": "Tower", "coordinates": [0, 1, 1],
         "exits": [{"exitId": 2, "name": "down"}]},
        {"id": 12, "name": "Pit", "coordinates": [0, 0, -1], "exits": []}
      ]
    }
  ]
}
)";

// The rooms of a map a line each: "2 Temple Square: s>3, sw>1, e>5 ..." naming each exit by its
// compass word or command and the room it leads to past spacer rooms, "!" after one the way back
// never takes; "(void)" after a spacer room.
inline QStringList Summary(const WorldMap& map) {
    QStringList lines;
    for (int room = 0; room < int(map.rooms.size()); ++room) {
        QStringList exits;
        for (const WorldExit& exit : map.ExitsOf(room)) {
            const QString word = CompassWord(exit.compass);
            exits << QStringLiteral("%1>%2%3")
                         .arg(word.isEmpty() ? exit.command : word)
                         .arg(exit.landing < 0 ? -1 : map.rooms[size_t(exit.landing)].number)
                         .arg(exit.Avoided() ? QStringLiteral("!") : QString());
        }
        lines << QStringLiteral("%1%2: %3")
                     .arg(map.RoomText(room))
                     .arg(map.rooms[size_t(room)].isVoid ? QStringLiteral(" (void)") : QString())
                     .arg(exits.join(QStringLiteral(", ")));
    }
    return lines;
}
