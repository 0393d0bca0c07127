// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/RunBlock.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

class ScriptText;

// Builds the runs of a script one after another: a file being read, or a tool's result.
class RunWriter {
public:
    void Append(QStringView run) { Append(run, {}); }
    // One run made of two parts, without joining them first.
    void Append(QStringView prefix, QStringView rest);
    qsizetype Runs() const { return runs_; }
    qsizetype Characters() const { return characters_; }

private:
    friend class ScriptText;
    // The runs are gathered here and each block made at its exact size, so that a large script
    // is neither copied while it grows nor held with room to spare.
    void CloseBlock();

    std::vector<RunBlock> blocks_;
    std::u16string pending_;
    std::vector<qsizetype> pendingEnds_;
    qsizetype runs_ = 0;
    qsizetype characters_ = 0;
};

// The script as lines. Line k is the run of characters after the k-th CR LF of the text, up to the
// next one or the end; an empty last run is not counted as a line. Runs are held in blocks with a
// Fenwick index over the block sizes, so every line operation costs O(log N) plus a small constant.
class ScriptText {
public:
    static constexpr int MaxGetLength = 4096;

    // Walks the runs in order, the uncounted empty last one included.
    class RunIterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = QStringView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QStringView;

        RunIterator() = default;
        QStringView operator*() const { return (*blocks_)[block_].At(offset_); }
        RunIterator& operator++();
        RunIterator& operator--();
        RunIterator operator++(int) {
            RunIterator was = *this;
            ++*this;
            return was;
        }
        RunIterator operator--(int) {
            RunIterator was = *this;
            --*this;
            return was;
        }
        bool operator==(const RunIterator&) const = default;

    private:
        friend class ScriptText;
        RunIterator(const std::vector<RunBlock>* blocks, size_t block)
            : blocks_(blocks), block_(block) {}
        const std::vector<RunBlock>* blocks_ = nullptr;
        size_t block_ = 0;
        qsizetype offset_ = 0;
    };

    ScriptText();
    explicit ScriptText(const QString& crlfText);
    explicit ScriptText(RunWriter runs);
    // Builds from runs that hold no line break themselves (the blocks of a text box, say).
    static ScriptText FromRuns(const QStringList& runs);

    int Count() const;
    // Every run, the uncounted empty last one included: one more than Count() when it is there.
    int RunCount() const { return runs_; }
    // The first MaxGetLength characters of line k; empty for a line that does not exist.
    QString Get(int k) const;
    // The whole of line k; empty for a line that does not exist.
    QString Line(int k) const;

    void Put(int k, const QString& s);
    void Insert(int k, const QString& s);
    void Delete(int k);
    void SetText(const QString& crlfText);

    QString Text() const;
    QStringList Runs() const;
    // Two scripts are equal when their runs are.
    bool operator==(const ScriptText& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }
    // Calls `visit` with `count` runs in order from run `first` (from 0), the uncounted empty
    // last one included; quicker than the iterators for one pass over a long script.
    template <class Visit> void ForEachRun(int first, int count, Visit&& visit) const {
        if (count <= 0)
            return;
        Place at = Locate(first);
        for (; count > 0; ++at.block, at.offset = 0) {
            const RunBlock& block = blocks_[at.block];
            const qsizetype to = std::min(block.Size(), at.offset + count);
            block.ForEach(at.offset, to, visit);
            count -= int(to - at.offset);
        }
    }
    RunIterator begin() const { return RunIterator(&blocks_, 0); }
    RunIterator end() const { return RunIterator(&blocks_, blocks_.size()); }
    // Replaces every run at once, as the result of a whole-script tool: one notification when
    // `changed` says the text is not what it was.
    void ReplaceRuns(RunWriter runs, bool changed);

    // Called once for every operation that changes the text.
    void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    struct Place {
        size_t block;
        qsizetype offset;
    };

    Place Locate(int run) const;
    QStringView RunAt(int run) const;
    void InsertRuns(int run, const QStringList& parts);
    void InsertRun(int run, QStringView text);
    void EraseRun(int run);
    void Assign(RunWriter runs);
    void RebuildIndex();
    void AddToIndex(size_t block, int delta);
    void Changed();

    std::vector<RunBlock> blocks_;
    std::vector<int> index_; // Fenwick tree over block sizes, 1-based
    int runs_ = 0;
    std::function<void()> listener_;
};
