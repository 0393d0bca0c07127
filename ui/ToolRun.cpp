// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ToolRun.h"

#include "document/LineCapacity.h"
#include "tools/ToolStep.h"
#include "ui/CommentBox.h"
#include "ui/JournalKeeper.h"
#include "ui/KeptReport.h"
#include "ui/Meter.h"
#include "ui/ScriptBox.h"
#include "ui/StatusPanels.h"

ToolRun::ToolRun(ScriptBox* box, const CommentBox* comment, TFrmMeter& meter, KeptReport& kept,
                 JournalKeeper& journal, StatusPanels* status)
    : box_(box), comment_(comment), meter_(meter), kept_(kept), journal_(journal), status_(status) {
}

void ToolRun::Run(ScriptTool tool) {
    // Another tool's run ends what was told of the lines the last one kept.
    kept_.Clear();
    TFrmMeter::Hold hold(meter_);
    ScriptText script = box_->Script();
    const ToolStep step = RunToolStep(tool, script, meter_, comment_->text());
    if (step.changed) {
        // The box holds no line longer than a file it opens may have.
        CheckLineLengths(script, 1);
        box_->ReplaceScript(script, ScriptBox::Step::Tool);
        journal_.ToolRan(ToolName(tool));
    }
    kept_.Show(step.kept);
    if (tool == ScriptTool::ShortenWalk)
        status_->Say(step.linesGone == 1
                         //: The status bar after Tools > Shorten Walk cut one line.
                         ? tr("Shortened: 1 line")
                         //: The status bar after Tools > Shorten Walk; %1 is 0 or more than 1.
                         : tr("Shortened: %1 lines").arg(step.linesGone));
}
