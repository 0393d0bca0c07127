// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/StartUp.h"

void FirstActivation(EditorState& state, const StartUpActions& actions) {
    if (state.StartUpDone)
        return;
    if (actions.openFileAtStart) {
        if (state.StartUpMode >= StartUpModes::NoDialog &&
            state.StartUpMode <= StartUpModes::NewFileDialog)
            actions.checkItem(state.StartUpMode);
        actions.openFileAtStart();
        state.StartUpDone = true;
        return;
    }
    switch (state.StartUpMode) {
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
