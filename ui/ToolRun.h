// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ScriptTools.h"

#include <QCoreApplication>

class CommentBox;
class JournalKeeper;
class KeptReport;
class ScriptBox;
class StatusPanels;
class TFrmMeter;

// A tool of the Tools menu run on the script box as one undo step: under the meter, the lines it
// kept reported, its run journalled, and the caret left on its line and column for the user to go
// on typing.
class ToolRun {
    Q_DECLARE_TR_FUNCTIONS(ToolRun)
public:
    ToolRun(ScriptBox* box, const CommentBox* comment, TFrmMeter& meter, KeptReport& kept,
            JournalKeeper& journal, StatusPanels* status);

    // A failure leaves the box as it was.
    void Run(ScriptTool tool);

private:
    ScriptBox* box_;
    const CommentBox* comment_;
    TFrmMeter& meter_;
    KeptReport& kept_;
    JournalKeeper& journal_;
    StatusPanels* status_;
};
