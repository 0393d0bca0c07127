// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class ScriptBox;

// What Find and Replace look for in the script box, and how.
struct SearchTerms {
    QString text;
    QString replacement;
    bool matchCase = false;
    bool wholeLine = false; // the text must be a line's whole text
    bool wrap = true;       // goes on from the other end when the search reaches one
};

// Selects the next match after the selection, or the one before it, scrolled into view; false
// when there is none. Through Scintilla's own search, on the box's text alone.
bool FindInBox(ScriptBox& box, const SearchTerms& terms, bool forward);
// Replaces the selection when it is a match, then finds the next one; false when none is left.
// A replacement that would make its line longer than the box lets a line be is not made, and the
// match stays selected.
bool ReplaceInBox(ScriptBox& box, const SearchTerms& terms);
// Replaces every match as one undo step; the count of them. None is replaced, and there is no
// count, when that would make a line longer than the box lets a line be.
std::optional<int> ReplaceAllInBox(ScriptBox& box, const SearchTerms& terms);
