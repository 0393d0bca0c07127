// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ScriptTools.h"
#include "tools/ToolStep.h"

#include <QCoreApplication>
#include <functional>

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
    // The exit pairs and preparing lines the way back's tools go by, held where they live.
    void TakeRules(const WayBackRules& rules) { rules_ = &rules; }
    // Whether a tool that has a form on the box's bytes may take it (it may not while rules of
    // its own are set that only the general way follows); it may, unless told.
    void TakeBytesWhen(std::function<bool()> may) { bytesMay_ = std::move(may); }
    // A script a tool outside the tool table made, as the world map's way back, put in as a
    // tool's is: one undo step, journalled by its result, its kept lines reported.
    void Put(const ScriptText& script, const std::vector<KeptLine>& kept);

private:
    // Runs the tool on the box's bytes; false, with nothing done, when they are not in that form.
    bool RunOnBytes(ScriptTool tool);
    // The lines the step kept, and what it tells in the status bar.
    void Tell(ScriptTool tool, const ToolStep& step);

    ScriptBox* box_;
    const CommentBox* comment_;
    TFrmMeter& meter_;
    KeptReport& kept_;
    JournalKeeper& journal_;
    StatusPanels* status_;
    const WayBackRules* rules_ = &WayBackRules::None();
    std::function<bool()> bytesMay_;
};
