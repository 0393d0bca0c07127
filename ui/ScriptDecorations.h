// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/CommandKinds.h"
#include "tools/KeptMarks.h"

#include <QColor>
#include <QSet>
#include <vector>

class QPalette;
class QsciScintilla;

// What the script box draws over its text: the background of the lines Reverse Script kept as
// they were, as long as they stand so through the edits, and with Show Commands each line by what
// the tools make of it. Both are set only on the lines on screen, as they are drawn, so that they
// cost nothing that grows with the script.
class ScriptDecorations {
public:
    // The background of the kept lines on a light base, and what it is on the base of the given
    // colours, readable under the text of the style.
    static inline const QColor KeptColour{255, 244, 196};
    static QColor KeptBackground(const QPalette& colours);
    // The indicator that shows a kind of line in its colour; -1 for an empty line.
    static int CommandIndicator(CommandKind kind);
    // The colour of a kind of line on the base of the given colours.
    static QColor CommandColour(CommandKind kind, const QPalette& colours);

    explicit ScriptDecorations(QsciScintilla* box);

    // The marks and indicators in the colours of the style.
    void TakeColours(const QPalette& colours);

    // Gives the kept lines (numbered from 1, ascending, as the box holds them) the kept lines'
    // background while each stands as it was, until ClearKept.
    void MarkKept(const std::vector<KeptLine>& kept);
    void ClearKept();
    // How many kept lines stand as they were, and the first of them.
    int KeptCount() const { return kept_.Count(); }
    bool HoldsKept() const { return !kept_.Empty(); }
    std::vector<KeptLine> FirstKept(size_t most) const;
    // The kept line after the caret's line, or before it, going round at the end; -1 when none
    // is marked.
    int KeptLineFrom(bool forward) const;

    // Each line drawn by what the tools make of it: movements in one colour, puts in a second and
    // dotted under, lines no tool knows in a third and waved under.
    void ShowCommands(bool shown);
    // The exit pairs, whose lines are drawn as movements, held where they live; each line is
    // looked at anew when they change.
    void TakeRules(const WayBackRules& rules);
    void RulesChanged();
    // The kept lines follow a deletion about to be made, and an insertion once it is made, before
    // the next change.
    void Deleting(int position, int length);
    void Inserted(qsizetype position, qsizetype length);
    // The lines a change made, as the box tells them: they are looked at anew for their kind,
    // and the lines after them keep their marks, which move with the text.
    void LinesEdited(int first, int removed, int added);
    // The changes are made: true when the count of kept lines that stand as they were changed.
    bool KeptChecked();

    // Sets the marks and indicators of the lines on screen, before they are drawn.
    void MarkOnScreen();

    // The first line (from 0) that a walk on a world map cannot take, drawn as Show Commands draws
    // a line no tool knows, whether it is on or not; -1 for none. Changed only where it moved.
    void MarkWorldFailure(int line);

private:
    void MarkKeptOnScreen();
    void MarkCommandsOnScreen();

    QsciScintilla* box_;
    KeptMarks kept_;
    bool commands_ = false;
    const WayBackRules* rules_ = &WayBackRules::None();
    // The lines whose kind is drawn, by their numbers now.
    QSet<int> commandLines_;
    // The bytes the world map's failing line was drawn over.
    long failureStart_ = -1;
    long failureStop_ = -1;
};
