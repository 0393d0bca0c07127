// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/WorldMap.h"

#include <QByteArray>
#include <QString>

// A map file's bytes, whichever of the two open forms they are: TinTin++'s or Mudlet's JSON.
// TinTin++'s text is UTF-8 where it is valid UTF-8, else Latin-1, as a script's is. Bytes of
// neither form fail (MapFailure) at line 1.
WorldMap ReadWorldBytes(const QByteArray& bytes);
// The same of a file, its failure naming the file: "Cannot read map town.tt", with the line and
// the reason.
WorldMap ReadWorldFile(const QString& path);
