#include "tools/LineTools.h"

#include "tools/LineTool.h"

#include <array>

namespace {

bool StartsWithEither(const QString& line, char a, char b) {
    return CharacterIs(line, 1, a) || CharacterIs(line, 1, b);
}

struct ToolRow {
    bool (*test)(const QString& line);
    void (*step)(ScriptText& script, int i, const QString& line);
};

void PutPrefixed(ScriptText& script, int i, const QString& prefix, const QString& line) {
    script.Put(i, prefix + line);
}

const std::array<ToolRow, 10> Tools = {{
    // Insert > Put, Move, Move Sneak
    {[](const QString& l) { return !l.isEmpty() && !StartsWithEither(l, 'p', 'm'); },
     [](ScriptText& s, int i, const QString& l) { PutPrefixed(s, i, QStringLiteral("put "), l); }},
    {[](const QString& l) { return !l.isEmpty() && !StartsWithEither(l, 'm', 'p'); },
     [](ScriptText& s, int i, const QString& l) { PutPrefixed(s, i, QStringLiteral("move "), l); }},
    {[](const QString& l) { return !l.isEmpty() && !StartsWithEither(l, 'm', 'p'); },
     [](ScriptText& s, int i, const QString& l) {
         PutPrefixed(s, i, QStringLiteral("move sneak "), l);
     }},
    // Delete > Put, Move, Sneak, Move Sneak, Double Spacing
    {[](const QString& l) { return CharacterIs(l, 1, 'p'); },
     [](ScriptText& s, int i, const QString& l) { s.Put(i, WithoutFirstCharacters(l, 4)); }},
    {[](const QString& l) { return CharacterIs(l, 1, 'm'); },
     [](ScriptText& s, int i, const QString& l) { s.Put(i, WithoutFirstCharacters(l, 5)); }},
    {[](const QString& l) { return CharacterIs(l, 1, 's') && CharacterIs(l, 2, 'n'); },
     [](ScriptText& s, int i, const QString& l) { s.Put(i, WithoutFirstCharacters(l, 6)); }},
    {[](const QString& l) {
         return CharacterIs(l, 1, 'm') && CharacterIs(l, 6, 's') && CharacterIs(l, 7, 'n');
     },
     [](ScriptText& s, int i, const QString& l) { s.Put(i, WithoutFirstCharacters(l, 11)); }},
    {[](const QString& l) { return l.isEmpty(); },
     [](ScriptText& s, int i, const QString&) { s.Delete(i); }},
    // Change > Put To Move, Move To Put: the line is replaced twice, as two edits.
    {[](const QString& l) { return CharacterIs(l, 1, 'p'); },
     [](ScriptText& s, int i, const QString& l) {
         s.Put(i, WithoutFirstCharacters(l, 4));
         s.Put(i, QStringLiteral("move ") + s.Line(i));
     }},
    {[](const QString& l) { return CharacterIs(l, 1, 'm'); },
     [](ScriptText& s, int i, const QString& l) {
         s.Put(i, WithoutFirstCharacters(l, 5));
         s.Put(i, QStringLiteral("put ") + s.Line(i));
     }},
}};

} // namespace

void RunLineTool(LineToolId tool, ScriptText& script, ProgressMeter& meter) {
    const ToolRow& row = Tools[size_t(tool)];
    const int count = script.Count();
    const int maximum = tool == LineToolId::DeleteDoubleSpacing ? count / 2 : count;
    RunLineTool(script, meter, maximum, [&row](ScriptText& s, int i) {
        const QString line = s.Line(i);
        if (row.test(line))
            row.step(s, i, line);
    });
}
