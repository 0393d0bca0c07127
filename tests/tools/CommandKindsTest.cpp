// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/CommandKinds.h"

#include "tools/ReverseScript.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

struct KindCase {
    const char* line;
    CommandKind kind;
};

const KindCase Cases[] = {
    {"move n", CommandKind::Movement},     {"move sneak e", CommandKind::Movement},
    {"move go up", CommandKind::Movement}, {"move sneak down", CommandKind::Movement},
    {"put w", CommandKind::Put},           {"put sneak ne", CommandKind::Put},
    {"put go down", CommandKind::Put},     {"", CommandKind::Empty},
    {"Move n", CommandKind::Unknown},      {"move n ", CommandKind::Unknown},
    {"open door", CommandKind::Unknown},   {"move sneak go up", CommandKind::Unknown},
    {"put", CommandKind::Unknown},         {"move", CommandKind::Unknown},
    {"put zoë", CommandKind::Unknown},     {" move n", CommandKind::Unknown},
};

TEST(CommandKinds, ALineIsOfTheKindTheToolsMakeOfIt) {
    for (const KindCase& c : Cases)
        EXPECT_EQ(KindOfLine(QByteArray(c.line)), c.kind) << c.line;
}

// A line that Reverse Script keeps is never shown as one it turns round, and the other way round.
TEST(CommandKinds, TheKindsAgreeWithTheLinesReverseScriptKeeps) {
    QStringList lines;
    for (const KindCase& c : Cases)
        lines << QString::fromUtf8(c.line);
    const ScriptText script = ScriptText::FromRuns(lines);
    std::vector<bool> kept(lines.size(), false);
    for (const KeptLine& k : ReverseKeptLines(script))
        kept[size_t(lines.size() - k.line)] = true; // numbered in the reversed script
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const CommandKind kind = KindOfLine(lines[k].toUtf8());
        EXPECT_EQ(kept[size_t(k)], kind == CommandKind::Put || kind == CommandKind::Unknown)
            << lines[k].toStdString();
    }
}

} // namespace
