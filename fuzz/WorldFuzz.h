// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FuzzCheck.h"
#include "document/ScriptText.h"
#include "platform/Failure.h"
#include "world/WorldMap.h"
#include "world/WorldWalk.h"
#include "world/WorldWayBack.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

// What every map reader holds to, whatever the bytes: a map whose every exit leads to a room of
// it, past spacer rooms to one that is no spacer room, or a failure naming a line of the input;
// and a map read is walked, and its way back taken, without a fault.
inline void CheckMapReader(const QByteArray& bytes, const std::function<WorldMap()>& read) {
    WorldMap map;
    try {
        map = read();
    } catch (const Failure& failure) {
        const QString message = failure.Message();
        FUZZ_CHECK(message.startsWith(QLatin1String("line ")));
        bool number = false;
        const int line = message.mid(5).section(u':', 0, 0).toInt(&number);
        FUZZ_CHECK(number && line >= 1 && line <= bytes.count('\n') + bytes.count('\r') + 1);
        return;
    }
    FUZZ_CHECK(!map.rooms.empty());
    for (const WorldExit& exit : map.exits) {
        FUZZ_CHECK(exit.to >= 0 && exit.to < int(map.rooms.size()));
        FUZZ_CHECK(exit.landing < int(map.rooms.size()));
        FUZZ_CHECK(exit.landing < 0 || !map.rooms[size_t(exit.landing)].isVoid);
    }
    QStringList lines;
    for (const WorldExit& exit : map.ExitsOf(0)) {
        const QString word = CompassWord(exit.compass);
        lines << (word.isEmpty() ? exit.command : QStringLiteral("move ") + word);
    }
    const ScriptText script = ScriptText::FromRuns(lines.mid(0, 1));
    const WorldWalk walk = WalkScript(map, 0, script);
    FUZZ_CHECK(walk.Lines() == script.Count());
    try {
        const WorldWayBack back = MakeWorldWayBack(map, 0, script);
        FUZZ_CHECK(back.end == 0);
    } catch (const Failure&) {
    }
}
