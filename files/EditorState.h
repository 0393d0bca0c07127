// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TextCodec.h"
#include "files/RecentFiles.h"
#include "platform/FileStamp.h"

#include <QString>
#include <QStringList>

// The editor's variables, owned by the main window for the whole run.
struct EditorState {
    QString CurrentFile;
    QString LastFolder; // ends in "/", or empty
    qint32 StartUpMode = 0;
    RecentFileList RecentFiles;
    bool StartUpDone = false;
    // The View menu's check items.
    bool LineNumbers = false;
    bool ShowCommands = true;
    bool ShowSpaces = false;
    bool ShowMap = false;
    bool HighlightLine = false;
    qint32 MapWidth = 0;
    // The boxes' zoom, in points, and their font; an empty one is the design font.
    qint32 Zoom = 0;
    QString Font;
    // The settings that could not be read at start, by name: written back as they are stored
    // unless this run set them.
    QStringList UnreadSettings;
    // The encoding the current file was read with, so that it is written back in it.
    TextEncoding CurrentEncoding = TextEncoding::Utf8;
    // The current file as it was when it was last read or written here, so that a save can tell
    // whether another program changed it meanwhile.
    FileStamp CurrentStamp;
};
