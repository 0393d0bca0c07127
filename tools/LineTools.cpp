#include "tools/LineTools.h"

#include "tools/LineTool.h"

#include <array>

namespace {

bool StartsWithEither(const QString& line, char a, char b) {
    return CharacterIs(line, 1, a) || CharacterIs(line, 1, b);
}

// Test and rewrite of one line; the rewrite gives the line's new text.
struct ToolRow {
    bool (*test)(const QString& line);
    QString (*rewrite)(const QString& line);
};

const std::array<ToolRow, 9> PutTools = {{
    // Insert > Put, Move, Move Sneak
    {[](const QString& l) { return !l.isEmpty() && !StartsWithEither(l, 'p', 'm'); },
     [](const QString& l) { return QStringLiteral("put ") + l; }},
    {[](const QString& l) { return !l.isEmpty() && !StartsWithEither(l, 'm', 'p'); },
     [](const QString& l) { return QStringLiteral("move ") + l; }},
    {[](const QString& l) { return !l.isEmpty() && !StartsWithEither(l, 'm', 'p'); },
     [](const QString& l) { return QStringLiteral("move sneak ") + l; }},
    // Delete > Put, Move, Sneak, Move Sneak
    {[](const QString& l) { return CharacterIs(l, 1, 'p'); },
     [](const QString& l) { return WithoutFirstCharacters(l, 4); }},
    {[](const QString& l) { return CharacterIs(l, 1, 'm'); },
     [](const QString& l) { return WithoutFirstCharacters(l, 5); }},
    {[](const QString& l) { return CharacterIs(l, 1, 's') && CharacterIs(l, 2, 'n'); },
     [](const QString& l) { return WithoutFirstCharacters(l, 6); }},
    {[](const QString& l) {
         return CharacterIs(l, 1, 'm') && CharacterIs(l, 6, 's') && CharacterIs(l, 7, 'n');
     },
     [](const QString& l) { return WithoutFirstCharacters(l, 11); }},
    // Change > Put To Move, Move To Put: the prefix goes, then the other comes.
    {[](const QString& l) { return CharacterIs(l, 1, 'p'); },
     [](const QString& l) { return QStringLiteral("move ") + WithoutFirstCharacters(l, 4); }},
    {[](const QString& l) { return CharacterIs(l, 1, 'm'); },
     [](const QString& l) { return WithoutFirstCharacters(l, 5).prepend(QLatin1String("put ")); }},
}};

// The rows stand in the order of the tools, Double Spacing left out.
const ToolRow& PutToolOf(ScriptTool tool) {
    const auto at = size_t(tool) - size_t(ScriptTool::InsertPut);
    return PutTools[tool < ScriptTool::DeleteDoubleSpacing ? at : at - 1];
}

// Delete > Double Spacing walks without stepping back: after a deletion the line that moved up
// into place i is not examined. The result is built in one pass with the same steps.
void DeleteDoubleSpacing(ScriptText& script, ProgressMeter& meter) {
    const int count = script.Count();
    MeterSession session(meter, count / 2);
    QStringList runs = script.TakeRuns();
    const qsizetype total = runs.size();
    const int notCounted = runs.constLast().isEmpty() ? 1 : 0;
    QStringList kept;
    kept.reserve(total);
    qsizetype next = 0; // the first run not yet decided; place i holds it
    bool deleted = false;
    for (int i = 0; i < int(kept.size() + (total - next)) - notCounted;) {
        if (runs[next].isEmpty()) {
            // Deleted; the run after it moves into place i and stays as it is.
            deleted = true;
            kept << std::move(runs[next + 1]);
            next += 2;
        } else {
            kept << std::move(runs[next++]);
        }
        ++i;
        meter.SetPosition(i);
    }
    for (; next < total; ++next)
        kept << std::move(runs[next]);
    script.ReplaceRuns(std::move(kept), deleted);
}

} // namespace

void RunLineTool(ScriptTool tool, ScriptText& script, ProgressMeter& meter) {
    if (tool == ScriptTool::DeleteDoubleSpacing)
        return DeleteDoubleSpacing(script, meter);
    const ToolRow& row = PutToolOf(tool);
    RunPutTool(script, meter, script.Count(), [&row](QString& line, int) {
        if (!row.test(line))
            return false;
        line = row.rewrite(line);
        return true;
    });
}
