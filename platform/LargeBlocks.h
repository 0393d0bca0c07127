// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Blocks of a mebibyte and more are given back to the system as soon as they are freed. The C
// library would otherwise raise its threshold for that once the first large block is freed, and
// keep every later one after it is freed: the copy of the file the journal makes at the first
// edit, a tool's run over a long script, each drawing of the map.
void ReturnLargeBlocksWhenFreed();
