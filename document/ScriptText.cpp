// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ScriptText.h"

#include <bit>

namespace {

// Keeps text as runs, the pieces between CR LF breaks, packed into blocks so that an edit touches
// one block rather than the whole text. RunWriter fills the blocks, and Assign takes them over and
// builds a Fenwick index of their run counts. Lookups and edits go through Locate, which turns a
// run number into a block and an offset. The blocks, the index and the run count must agree after
// every edit, and no block may stay empty. Public edits call the listener last, once the text is
// whole again.
constexpr qsizetype BlockSize = 128;
constexpr qsizetype MaxBlockSize = 2 * BlockSize;

const QString CrLf = QStringLiteral("\r\n");

// Gives one run more than there are breaks: "a\r\n" makes "a" and an empty run, and empty text
// makes one empty run. A lone CR or LF stays inside its run.
RunWriter SplitRuns(QStringView text) {
    RunWriter runs;
    for (qsizetype start = 0;;) {
        const qsizetype at = text.indexOf(CrLf, start);
        if (at < 0) {
            runs.Append(text.sliced(start));
            return runs;
        }
        runs.Append(text.sliced(start, at - start));
        start = at + CrLf.size();
    }
}

} // namespace

void RunWriter::Append(QStringView prefix, QStringView rest) {
    pending_.append(prefix.utf16(), size_t(prefix.size()))
        .append(rest.utf16(), size_t(rest.size()));
    // Ends count from the start of the pending block, not of the whole text, as RunBlock expects.
    pendingEnds_.push_back(qsizetype(pending_.size()));
    ++runs_;
    characters_ += prefix.size() + rest.size();
    if (qsizetype(pendingEnds_.size()) == BlockSize)
        CloseBlock();
}

void RunWriter::CloseBlock() {
    blocks_.emplace_back(QStringView(pending_), pendingEnds_);
    pending_.clear();
    pendingEnds_.clear();
}

ScriptText::RunIterator& ScriptText::RunIterator::operator++() {
    // Moves on by one block at most, which is enough only because no block is empty. Past the last
    // run it rests at offset 0 of the block after the last.
    if (++offset_ == (*blocks_)[block_].Size()) {
        ++block_;
        offset_ = 0;
    }
    return *this;
}

ScriptText::RunIterator& ScriptText::RunIterator::operator--() {
    if (offset_ == 0) {
        --block_;
        offset_ = (*blocks_)[block_].Size();
    }
    --offset_;
    return *this;
}

ScriptText::ScriptText() { Assign({}); }

ScriptText::ScriptText(const QString& crlfText) { Assign(SplitRuns(crlfText)); }

ScriptText::ScriptText(RunWriter runs) { Assign(std::move(runs)); }

ScriptText ScriptText::FromRuns(const QStringList& runs) {
    RunWriter writer;
    for (const QString& run : runs)
        writer.Append(run);
    return ScriptText(std::move(writer));
}

void ScriptText::Assign(RunWriter runs) {
    // There is always a run, if only the empty one.
    if (runs.Runs() == 0)
        runs.Append({});
    // The writer closes only full blocks, so the rest is closed here: 300 runs give blocks of 128,
    // 128 and 44.
    if (!runs.pendingEnds_.empty())
        runs.CloseBlock();
    blocks_ = std::move(runs.blocks_);
    runs_ = int(runs.Runs());
    RebuildIndex();
}

// Builds the index in one pass: each entry, complete when reached, is added to the next entry that
// covers it. Entries count from 1, blocks from 0.
void ScriptText::RebuildIndex() {
    const size_t n = blocks_.size();
    index_.assign(n + 1, 0);
    for (size_t i = 1; i <= n; ++i) {
        index_[i] += int(blocks_[i - 1].Size());
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            index_[parent] += index_[i];
    }
}

void ScriptText::AddToIndex(size_t block, int delta) {
    for (size_t i = block + 1; i < index_.size(); i += i & (~i + 1))
        index_[i] += delta;
}

// With blocks of 128, 128 and 44 runs, run 200 skips the first block and gives block 1, offset 72.
ScriptText::Place ScriptText::Locate(int run) const {
    // Fenwick descent: the last block whose preceding runs number at most `run`.
    size_t block = 0;
    int remaining = run;
    const size_t n = blocks_.size();
    for (size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        const size_t next = block + step;
        if (next <= n && index_[next] <= remaining) {
            block = next;
            remaining -= index_[next];
        }
    }
    // Put gets here when it splits the last run, and the new runs are then added to the last
    // block.
    if (block == n) // run == runs_: one past the end, at the end of the last block
        return {n - 1, blocks_.back().Size()};
    return {block, remaining};
}

QStringView ScriptText::RunAt(int run) const {
    const Place place = Locate(run);
    return blocks_[place.block].At(place.offset);
}

// An empty last run is not counted as a line: "a\r\n" counts 1 and empty text 0, though Line still
// accepts that run's number.
int ScriptText::Count() const { return RunAt(runs_ - 1).isEmpty() ? runs_ - 1 : runs_; }

QString ScriptText::Line(int k) const {
    if (k < 0 || k >= runs_)
        return QString();
    return RunAt(k).toString();
}

QString ScriptText::Get(int k) const { return Line(k).left(MaxGetLength); }

void ScriptText::Put(int k, const QString& s) {
    if (k < 0 || k >= runs_)
        return;
    const Place place = Locate(k);
    RunBlock& block = blocks_[place.block];
    if (!s.contains(CrLf)) {
        if (block.At(place.offset) == s)
            return;
        block.Replace(place.offset, s);
    } else {
        // A break inside S splits the line, exactly as writing S into the text would.
        QStringList parts = s.split(CrLf);
        // The first part takes the old run's place and the others follow it. InsertRuns may move
        // the blocks, so `block` must not be used after it.
        block.Replace(place.offset, parts.takeFirst());
        InsertRuns(k + 1, parts);
    }
    Changed();
}

void ScriptText::Insert(int k, const QString& s) {
    if (k < 0 || k >= runs_)
        return;
    if (s.contains(CrLf))
        InsertRuns(k, s.split(CrLf));
    else
        InsertRun(k, s);
    Changed();
}

void ScriptText::InsertRuns(int run, const QStringList& parts) {
    for (const QString& part : parts)
        InsertRun(run++, part);
}

// A block reaching 257 runs is split into 128 and 129. That shifts the later blocks' numbers, so
// the index is rebuilt; otherwise one count is adjusted.
void ScriptText::InsertRun(int run, QStringView text) {
    const Place place = Locate(run);
    RunBlock& block = blocks_[place.block];
    block.Insert(place.offset, text);
    ++runs_;
    if (block.Size() > MaxBlockSize) {
        RunBlock tail = block.SplitOff(BlockSize);
        blocks_.insert(blocks_.begin() + qsizetype(place.block) + 1, std::move(tail));
        RebuildIndex();
    } else {
        AddToIndex(place.block, 1);
    }
}

void ScriptText::Delete(int k) {
    if (k < 0 || k >= runs_)
        return;
    if (k == runs_ - 1) {
        // The last run has no break after it: only its characters go.
        const Place place = Locate(k);
        RunBlock& block = blocks_[place.block];
        if (block.At(place.offset).isEmpty())
            return;
        block.Replace(place.offset, {});
    } else {
        EraseRun(k);
    }
    Changed();
}

void ScriptText::EraseRun(int run) {
    const Place place = Locate(run);
    RunBlock& block = blocks_[place.block];
    block.Erase(place.offset);
    --runs_;
    // An emptied block is removed, since the iterators cannot step over one. Delete never erases
    // the last run, so a block always remains.
    if (block.Size() == 0) {
        blocks_.erase(blocks_.begin() + qsizetype(place.block));
        RebuildIndex();
    } else {
        AddToIndex(place.block, -1);
    }
}

void ScriptText::SetText(const QString& crlfText) {
    if (crlfText == Text())
        return;
    Assign(SplitRuns(crlfText));
    Changed();
}

QStringList ScriptText::Runs() const {
    QStringList runs;
    runs.reserve(runs_);
    for (QStringView run : *this)
        runs << run.toString();
    return runs;
}

QString ScriptText::Text() const {
    // Sized once, then filled: no join of a copied list.
    qsizetype size = 2 * (qsizetype(runs_) - 1);
    for (const RunBlock& block : blocks_)
        size += block.Characters();
    QString text;
    text.reserve(size);
    bool first = true;
    for (QStringView run : *this) {
        if (!first)
            text += CrLf;
        text += run;
        first = false;
    }
    return text;
}

// With `changed` false the runs are replaced without the listener being called.
void ScriptText::ReplaceRuns(RunWriter runs, bool changed) {
    Assign(std::move(runs));
    if (changed)
        Changed();
}

void ScriptText::Changed() {
    if (listener_)
        listener_();
}
