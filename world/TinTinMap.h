// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/WorldMap.h"

#include <QStringView>

// Whether text looks like a TinTin++ map file: its first line, past empty ones, "C <size>".
bool IsTinTinMap(QStringView text);

// Reads the text of a map TinTin++'s "#map write" wrote: "R" room lines, each followed by its
// "E" exit lines, fields in braces that may nest and escape a character with "\", in the compact
// form and in the older space-padded one of fewer fields. A line starting with "#" is a client's
// command there: it is skipped, never run; so are lines of other kinds. CR LF or LF. A damaged
// file fails (MapFailure) with its line and the reason, and gives nothing.
WorldMap ReadTinTinMap(QStringView text);
