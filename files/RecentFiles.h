// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// Five slots of full paths, slot 1 (index 0) the newest; an empty string is an empty slot.
struct RecentFileList {
    static constexpr int SlotCount = 5;
    std::array<QString, SlotCount> paths;
    // How many of the first slots were recorded in this run, the rest having been read.
    int recorded = 0;
};

// Enters a path unless it is already listed (compared exactly); returns whether the list changed.
bool RecordRecent(RecentFileList& recent, const QString& path);

// "&1 " + path for slot 1; an "&" in the path shows as itself.
QString RecentCaption(int slot, const QString& path);
