// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/RecentFiles.h"

#include <QString>

// The editor's variables, owned by the main window for the whole run; the open script's own
// (CurrentFile, its encoding and stamp) are its ScriptDocument's.
struct EditorState {
    // The file commands' own; ReadSettings and WriteSettings hand them to and from the settings.
    QString LastFolder; // ends in "/", or empty
    RecentFileList RecentFiles;
    bool StartUpDone = false;
};
