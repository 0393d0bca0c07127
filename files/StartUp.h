// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorState.h"

#include <QtGlobal>
#include <functional>

// The start-up modes of Options > Start-Up.
namespace StartUpModes {
inline constexpr qint32 NoDialog = 0;
inline constexpr qint32 OpenFileDialog = 1;
inline constexpr qint32 NewFileDialog = 2;
} // namespace StartUpModes

struct StartUpActions {
    std::function<void(qint32 mode)> checkItem; // checks the radio item of mode 0, 1 or 2
    // Each runs its command and returns false when the command ended with an error box.
    std::function<bool()> open;
    std::function<bool()> create;
    // Set when a file was named on the command line: it is opened in place of the start-up
    // dialog, and a failure to read it ends with its error box.
    std::function<void()> openFileAtStart;
};

// Runs at every activation of the main window, for the start-up mode of the settings; only the
// first one that ends without a failure counts: a command that fails leaves StartUpDone false, so
// it runs again next time.
void FirstActivation(EditorState& state, qint32 mode, const StartUpActions& actions);
