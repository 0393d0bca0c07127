#pragma once

#include "document/ScriptText.h"
#include "tools/ProgressMeter.h"

// The ten tools of the Insert, Delete and Change submenus.
enum class LineToolId {
    InsertPut,
    InsertMove,
    InsertMoveSneak,
    DeletePut,
    DeleteMove,
    DeleteSneak,
    DeleteMoveSneak,
    DeleteDoubleSpacing,
    ChangePutToMove,
    ChangeMoveToPut,
};

// Runs one of them over the whole script. An empty line is passed over by every prefix test.
void RunLineTool(LineToolId tool, ScriptText& script, ProgressMeter& meter);
