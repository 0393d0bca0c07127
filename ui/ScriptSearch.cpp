// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScriptSearch.h"

#include "ui/ScriptBox.h"

namespace {

using Base = QsciScintillaBase;

struct Match {
    long start = -1;
    long end = -1;
};

bool IsWholeLine(ScriptBox& box, const Match& match) {
    const long line = box.SendScintilla(Base::SCI_LINEFROMPOSITION, ulong(match.start));
    return box.SendScintilla(Base::SCI_POSITIONFROMLINE, ulong(line)) == match.start &&
           box.SendScintilla(Base::SCI_GETLINEENDPOSITION, ulong(line)) == match.end;
}

// The first match from `from` towards `to` (backwards when to < from).
Match Search(ScriptBox& box, const SearchTerms& terms, long from, long to) {
    const QByteArray needle = terms.text.toUtf8();
    if (needle.isEmpty())
        return {};
    box.SendScintilla(Base::SCI_SETSEARCHFLAGS,
                      terms.matchCase ? long(Base::SCFIND_MATCHCASE) : 0L);
    const bool forward = from <= to;
    for (;;) {
        box.SendScintilla(Base::SCI_SETTARGETRANGE, ulong(from), to);
        const long start =
            box.SendScintilla(Base::SCI_SEARCHINTARGET, uintptr_t(needle.size()), needle.constData());
        if (start < 0)
            return {};
        const Match match{start, long(box.SendScintilla(Base::SCI_GETTARGETEND))};
        if (!terms.wholeLine || IsWholeLine(box, match))
            return match;
        // A match inside a line: the search goes on past it.
        from = forward ? match.start + 1 : match.start;
        if (forward ? from >= to : from <= to)
            return {};
    }
}

Match Selected(ScriptBox& box) {
    return {long(box.SendScintilla(Base::SCI_GETSELECTIONSTART)),
            long(box.SendScintilla(Base::SCI_GETSELECTIONEND))};
}

// Whether the selection is exactly a match, as Replace must know before it replaces it.
bool SelectionMatches(ScriptBox& box, const SearchTerms& terms) {
    const Match selected = Selected(box);
    if (selected.start == selected.end)
        return false;
    const Match found = Search(box, terms, selected.start, selected.end);
    return found.start == selected.start && found.end == selected.end;
}

// Whether the lines keep within the box's capacity once every match is replaced: only a
// replacement longer than the text it replaces lengthens a line.
bool EveryLineFits(ScriptBox& box, const SearchTerms& terms) {
    const qsizetype units = terms.replacement.size();
    if (units <= terms.text.size())
        return true;
    const long length = long(box.SendScintilla(Base::SCI_GETLENGTH));
    int line = -1;
    qsizetype growth = 0;
    for (Match found = Search(box, terms, 0, length); found.start >= 0;
         found = Search(box, terms, found.end, length)) {
        const int at = int(box.SendScintilla(Base::SCI_LINEFROMPOSITION, ulong(found.start)));
        if (at != line && line >= 0 && !box.AllowsGrowth(line, growth))
            return false;
        growth = (at == line ? growth : 0) + units -
                 box.SendScintilla(Base::SCI_COUNTCODEUNITS, ulong(found.start), found.end);
        line = at;
    }
    return line < 0 || box.AllowsGrowth(line, growth);
}

} // namespace

bool FindInBox(ScriptBox& box, const SearchTerms& terms, bool forward) {
    const long length = long(box.SendScintilla(Base::SCI_GETLENGTH));
    const Match selected = Selected(box);
    const long from = forward ? selected.end : selected.start;
    Match found = Search(box, terms, from, forward ? length : 0);
    if (found.start < 0 && terms.wrap)
        found = Search(box, terms, forward ? 0 : length, from);
    if (found.start < 0)
        return false;
    box.SendScintilla(Base::SCI_SETSEL, ulong(found.start), found.end);
    box.ShowCaretLineInMiddle();
    return true;
}

bool ReplaceInBox(ScriptBox& box, const SearchTerms& terms) {
    if (SelectionMatches(box, terms)) {
        const QByteArray replacement = terms.replacement.toUtf8();
        const Match selected = Selected(box);
        if (!box.Allows(selected.start, selected.end, replacement))
            return true;
        box.SendScintilla(Base::SCI_SETTARGETRANGE, ulong(selected.start), selected.end);
        box.SendScintilla(Base::SCI_REPLACETARGET, uintptr_t(replacement.size()),
                          replacement.constData());
        box.SendScintilla(Base::SCI_GOTOPOS, ulong(selected.start + replacement.size()));
    }
    return FindInBox(box, terms, true);
}

std::optional<int> ReplaceAllInBox(ScriptBox& box, const SearchTerms& terms) {
    const QByteArray replacement = terms.replacement.toUtf8();
    if (!EveryLineFits(box, terms))
        return std::nullopt;
    int count = 0;
    box.SendScintilla(Base::SCI_BEGINUNDOACTION);
    for (long from = 0;;) {
        const Match found = Search(box, terms, from, long(box.SendScintilla(Base::SCI_GETLENGTH)));
        if (found.start < 0)
            break;
        box.SendScintilla(Base::SCI_SETTARGETRANGE, ulong(found.start), found.end);
        box.SendScintilla(Base::SCI_REPLACETARGET, uintptr_t(replacement.size()),
                          replacement.constData());
        from = found.start + long(replacement.size());
        ++count;
    }
    box.SendScintilla(Base::SCI_ENDUNDOACTION);
    return count;
}
