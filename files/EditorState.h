// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TextCodec.h"
#include "files/RecentFiles.h"
#include "platform/FileStamp.h"

#include <QString>

// The editor's variables, owned by the main window for the whole run.
struct EditorState {
    QString CurrentFile;
    // The file commands' own; ReadSettings and WriteSettings hand them to and from the settings.
    QString LastFolder; // ends in "/", or empty
    RecentFileList RecentFiles;
    bool StartUpDone = false;
    // The encoding the current file was read with, so that it is written back in it.
    TextEncoding CurrentEncoding = TextEncoding::Utf8;
    // The current file as it was when it was last read or written here, so that a save can tell
    // whether another program changed it meanwhile.
    FileStamp CurrentStamp;
};
