// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's variables, owned by the main window for the whole run; the open script's own are
// its ScriptDocument's, the folder last used and the recent files are settings.
struct EditorState {
    bool StartUpDone = false;
};
