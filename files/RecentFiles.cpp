// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecentFiles.h"

#include <algorithm>

// Shifts new paths in at the front and leaves an already listed path where it stands.
bool RecordRecent(RecentFileList& recent, const QString& path) {
    auto& paths = recent.paths;
    if (std::find(paths.begin(), paths.end(), path) != paths.end())
        return false;
    // With A to E listed, this moves A to D one slot on and drops E, freeing the front.
    std::move_backward(paths.begin(), paths.end() - 1, paths.end());
    paths.front() = path;
    recent.recorded = std::min(recent.recorded + 1, RecentFileList::SlotCount);
    return true;
}

QString RecentCaption(int slot, const QString& path) {
    return QStringLiteral("&%1 ").arg(slot) +
           QString(path).replace(QStringLiteral("&"), QStringLiteral("&&"));
}
