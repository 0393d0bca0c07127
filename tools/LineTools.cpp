// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/LineTools.h"

#include "tools/LineTool.h"

#include <iterator>

namespace {

bool StartsWithEither(QStringView line, char a, char b) {
    return CharacterIs(line, 1, a) || CharacterIs(line, 1, b);
}

// Test and rewrite of one line.
struct PrefixRow {
    bool (*test)(QStringView line);
    Rewrite rewrite;
};

const PrefixRow PutTools[] = {
    // Insert > Put, Move, Move Sneak
    {[](QStringView l) { return !l.isEmpty() && !StartsWithEither(l, 'p', 'm'); }, {u"put ", 0}},
    {[](QStringView l) { return !l.isEmpty() && !StartsWithEither(l, 'm', 'p'); }, {u"move ", 0}},
    {[](QStringView l) { return !l.isEmpty() && !StartsWithEither(l, 'm', 'p'); },
     {u"move sneak ", 0}},
    // Delete > Put, Move, Sneak, Move Sneak
    {[](QStringView l) { return CharacterIs(l, 1, 'p'); }, {{}, 4}},
    {[](QStringView l) { return CharacterIs(l, 1, 'm'); }, {{}, 5}},
    {[](QStringView l) { return CharacterIs(l, 1, 's') && CharacterIs(l, 2, 'n'); }, {{}, 6}},
    {[](QStringView l) {
         return CharacterIs(l, 1, 'm') && CharacterIs(l, 6, 's') && CharacterIs(l, 7, 'n');
     },
     {{}, 11}},
    // Change > Put To Move, Move To Put: the prefix goes, then the other comes.
    {[](QStringView l) { return CharacterIs(l, 1, 'p'); }, {u"move ", 4}},
    {[](QStringView l) { return CharacterIs(l, 1, 'm'); }, {u"put ", 5}},
};
// A row for each tool from Insert > Put to Change > Move To Put but Double Spacing.
static_assert(std::size(PutTools) == size_t(ScriptTool::MoveToPut) - size_t(ScriptTool::InsertPut));

// The rows stand in the order of the tools, Double Spacing left out.
const PrefixRow& PutToolOf(ScriptTool tool) {
    const auto at = size_t(tool) - size_t(ScriptTool::InsertPut);
    return PutTools[tool < ScriptTool::DeleteDoubleSpacing ? at : at - 1];
}

// Delete > Double Spacing walks without stepping back: after a deletion the line that moved up
// into place i is not examined. The result is built in one pass with the same steps.
void DeleteDoubleSpacing(ScriptText& script, ProgressMeter& meter) {
    MeterSession session(meter, script.Count() / 2);
    // The runs not yet decided; place i holds the first of them. The pass ends where the lines
    // do, before an uncounted empty last run.
    qsizetype undecided = script.RunCount();
    const qsizetype notCounted = undecided - script.Count();
    RunWriter kept;
    bool deleted = false;
    auto next = script.begin();
    for (int i = 0; undecided > notCounted;) {
        if ((*next).isEmpty()) {
            // Deleted; the run after it moves into place i and stays as it is.
            deleted = true;
            ++next;
            --undecided;
        }
        kept.Append(*next++);
        --undecided;
        ++i;
        meter.SetPosition(i);
    }
    for (; next != script.end(); ++next)
        kept.Append(*next);
    script.ReplaceRuns(std::move(kept), deleted);
}

} // namespace

void RunLineTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter) {
    if (tool == ScriptTool::DeleteDoubleSpacing)
        return DeleteDoubleSpacing(script, meter);
    const PrefixRow& row = PutToolOf(tool);
    RunPutTool(script, meter, script.Count(), [&row](QStringView line, int) {
        return row.test(line) ? std::optional(row.rewrite) : std::nullopt;
    });
}
