// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// Runs of a script held back to back in one buffer, with where each ends: one allocation for many
// lines rather than one for every line, which is most of what a large script costs.
class RunBlock {
public:
    RunBlock() = default;
    // The runs ending at `ends` in the text.
    RunBlock(QStringView text, std::vector<qsizetype> ends)
        : text_(text.toString()), ends_(std::move(ends)) {}

    qsizetype Size() const { return qsizetype(ends_.size()); }
    qsizetype Characters() const { return text_.size(); }
    // Calls `visit` with the runs from `from` up to `to` in order: a pass over them without
    // locating each one.
    template <class Visit> void ForEach(qsizetype from, qsizetype to, Visit&& visit) const {
        const QChar* chars = text_.constData();
        qsizetype start = Start(from);
        for (qsizetype i = from; i < to; ++i) {
            const qsizetype end = ends_[size_t(i)];
            visit(QStringView(chars + start, end - start));
            start = end;
        }
    }
    QStringView At(qsizetype i) const {
        const qsizetype start = Start(i);
        return QStringView(text_).sliced(start, ends_[size_t(i)] - start);
    }

    // The runs given must not lie in this block's own buffer.
    void Append(QStringView run) { Append(run, {}); }
    void Append(QStringView prefix, QStringView rest);
    void Insert(qsizetype i, QStringView run);
    void Replace(qsizetype i, QStringView run);
    void Erase(qsizetype i);
    // Moves the runs from `at` on into a block of their own.
    RunBlock SplitOff(qsizetype at);

private:
    qsizetype Start(qsizetype i) const { return i == 0 ? 0 : ends_[size_t(i - 1)]; }
    void ShiftEnds(qsizetype from, qsizetype delta);

    QString text_;
    std::vector<qsizetype> ends_;
};
