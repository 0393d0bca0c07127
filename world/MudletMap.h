// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/WorldMap.h"

#include <QByteArray>

// Whether bytes look like Mudlet's JSON map: an object, past white space.
bool IsMudletMap(const QByteArray& bytes);

// Reads Mudlet's JSON map (formatVersion 1.0): its areas, their rooms (id, name, exits), each
// exit's room (exitId), name, door, weight and lock. An exit named none of the twelve directions
// north ... down, in, out is a special exit, its name the command typed. A locked exit or a
// locked door is a blocked one. A damaged map fails (MapFailure) with its line and the reason.
WorldMap ReadMudletMap(const QByteArray& bytes);
