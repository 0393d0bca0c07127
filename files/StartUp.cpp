// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/StartUp.h"

void FirstActivation(EditorState& state, qint32 mode, const StartUpActions& actions) {
    if (state.StartUpDone)
        return;
    if (actions.openFileAtStart) {
        if (mode >= StartUpModes::NoDialog && mode <= StartUpModes::NewFileDialog)
            actions.checkItem(mode);
        actions.openFileAtStart();
        state.StartUpDone = true;
        return;
    }
    switch (mode) {
    case StartUpModes::NoDialog:
        actions.checkItem(StartUpModes::NoDialog);
        break;
    case StartUpModes::OpenFileDialog:
        actions.checkItem(StartUpModes::OpenFileDialog);
        if (!actions.open())
            return;
        break;
    case StartUpModes::NewFileDialog:
        actions.checkItem(StartUpModes::NewFileDialog);
        if (!actions.create())
            return;
        break;
    default:
        break;
    }
    state.StartUpDone = true;
}
