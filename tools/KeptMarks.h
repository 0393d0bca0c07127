// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ReverseScript.h"

#include <QtGlobal>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text the kept lines stand in, as an editor holds it: bytes, each line ended by LF.
class MarkedText {
public:
    virtual ~MarkedText() = default;
    // The start and the end, before its break, of the line that holds a position.
    virtual qsizetype LineStartAt(qsizetype position) const = 0;
    virtual qsizetype LineEndAt(qsizetype position) const = 0;
    // Whether the bytes from a position are the text.
    virtual bool Holds(qsizetype position, std::string_view text) const = 0;
    // Lines counted from 0.
    virtual int LineAt(qsizetype position) const = 0;
    virtual qsizetype LineStart(int line) const = 0;
};

// The lines Reverse Script kept as they were, followed through the edits made after it: each
// keeps its mark while it stands as it was, wherever edits above move it, loses it while its text
// is changed, and has it again when the change is undone. Each stands at the position where its
// line starts, and those move with the edits as the editor's own positions do, so that an edit
// costs what it touches, never what the script holds.
class KeptMarks {
public:
    // Marks the kept lines (numbered from 1) of the text as it stands.
    void Mark(const MarkedText& text, const std::vector<KeptLine>& kept);
    void Clear();
    bool Empty() const { return entries_.empty(); }

    // Told of each change of the text: bytes inserted at a position, told before the next change
    // (whether they end in a line break), or a length about to be deleted from a position.
    void Inserted(const MarkedText& text, qsizetype position, qsizetype length, bool endsLine);
    void Deleting(const MarkedText& text, qsizetype position, qsizetype length);
    // Once the changes are made: looks again at the kept lines they touched. True when the count
    // of marked lines changed.
    bool Recheck(const MarkedText& text);

    // How many kept lines stand as they were.
    int Count() const { return count_; }
    bool Marked(const MarkedText& text, int line) const;
    // The marked line after the line or before it (lines from 0), going round at the end; -1 when
    // none is marked.
    int LineFrom(const MarkedText& text, int line, bool forward) const;
    // The first marked lines, at most `most`, numbered from 1.
    std::vector<KeptLine> First(const MarkedText& text, size_t most) const;

private:
    enum Flag : uint8_t { Gone = 1, Shown = 2, Dirty = 4 };
    struct Entry {
        qsizetype position; // less the pending shift, from stepFrom_ on
        uint32_t textAt;
        int32_t textLength;
        // A line deleted whole waits where the deletion was, this far into it, for an insertion
        // there, as an undo makes, to put it back.
        qsizetype depth;
        uint8_t flags;
        uint8_t why; // a KeptWhy, for the report
    };

    qsizetype PositionOf(size_t k) const;
    void SetPosition(size_t k, qsizetype position);
    // The shift of every entry from k on is pending, as one number, until an edit elsewhere.
    void MoveStepTo(size_t k);
    size_t FirstAtOrAfter(qsizetype position) const;
    std::string_view TextOf(const Entry& entry) const;
    void Touch(size_t k);
    bool StandsAsItWas(const MarkedText& text, size_t k) const;

    std::vector<Entry> entries_;
    std::string texts_;
    std::vector<size_t> touched_;
    size_t stepFrom_ = 0;
    qsizetype stepBy_ = 0;
    int count_ = 0;
};
