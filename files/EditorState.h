// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TextCodec.h"
#include "files/RecentFiles.h"

#include <QString>

// The editor's variables, owned by the main window for the whole run.
struct EditorState {
    QString CurrentFile;
    QString LastFolder; // ends in "/", or empty
    qint32 StartUpMode = 0;
    RecentFileList RecentFiles;
    bool StartUpDone = false;
    // The encoding the current file was read with, so that it is written back in it.
    TextEncoding CurrentEncoding = TextEncoding::Utf8;
};
