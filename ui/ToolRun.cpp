// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ToolRun.h"

#include "document/LineCapacity.h"
#include "document/Utf8Script.h"
#include "tools/ByteToolStep.h"
#include "tools/ScriptTools.h"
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
    if (HasByteForm(tool) && (!bytesMay_ || bytesMay_()) && RunOnBytes(tool))
        return;
    ScriptText script = box_->Script();
    const ToolStep step = RunToolStep(tool, script, meter_, comment_->text(), true, *rules_);
    if (step.changed) {
        // The box holds no line longer than a file it opens may have.
        CheckLineLengths(script, 1);
        box_->ReplaceScript(script, ScriptBox::Step::Tool);
        // A run that went by the exit pairs gives its result again only with the pairs of its
        // day, which a later run may no longer have.
        if (rules_->Empty() || !UsesRules(tool))
            journal_.ToolRan(ToolName(tool));
        else
            journal_.ResultPut();
    }
    Tell(tool, step);
}

void ToolRun::Put(const ScriptText& script, const std::vector<KeptLine>& kept) {
    kept_.Clear();
    CheckLineLengths(script, 1);
    box_->ReplaceScript(script, ScriptBox::Step::Tool);
    journal_.ResultPut();
    kept_.Show(kept);
}

bool ToolRun::RunOnBytes(ScriptTool tool) {
    const QByteArrayView held = box_->AllBytes();
    std::optional<ByteToolStep> made = RunByteToolStep(
        tool, std::string_view(held.data(), size_t(held.size())), meter_, comment_->text());
    if (!made)
        return false;
    if (made->step.changed) {
        // A line may be longer than its bytes only as UTF-16, never the other way round.
        if (made->longestLine > LineCapacity)
            CheckLineLengths(ScriptFromUtf8(made->bytes), 1);
        box_->ReplaceBytes(made->bytes, ScriptBox::Step::Tool);
        // Let go of before the journal and the kept lines are told, which take time and memory.
        made->bytes = QByteArray();
        journal_.ToolRan(ToolName(tool));
    }
    Tell(tool, made->step);
    return true;
}

void ToolRun::Tell(ScriptTool tool, const ToolStep& step) {
    kept_.Show(step.kept);
    if (tool == ScriptTool::ShortenWalk)
        status_->Say(step.linesGone == 1
                         //: The status bar after Tools > Shorten Walk cut one line.
                         ? tr("Shortened: 1 line")
                         //: The status bar after Tools > Shorten Walk; %1 is 0 or more than 1.
                         : tr("Shortened: %1 lines").arg(step.linesGone));
}
