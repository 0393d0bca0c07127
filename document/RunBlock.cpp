// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RunBlock.h"

void RunBlock::Append(QStringView prefix, QStringView rest) {
    text_.append(prefix).append(rest);
    ends_.push_back(text_.size());
}

void RunBlock::Insert(qsizetype i, QStringView run) {
    const qsizetype start = Start(i);
    text_.insert(start, run);
    ends_.insert(ends_.begin() + i, start);
    ShiftEnds(i, run.size());
}

void RunBlock::Replace(qsizetype i, QStringView run) {
    const qsizetype start = Start(i);
    const qsizetype size = ends_[size_t(i)] - start;
    text_.replace(start, size, run.data(), run.size());
    ShiftEnds(i, run.size() - size);
}

void RunBlock::Erase(qsizetype i) {
    const qsizetype start = Start(i);
    const qsizetype size = ends_[size_t(i)] - start;
    text_.remove(start, size);
    ends_.erase(ends_.begin() + i);
    ShiftEnds(i, -size);
}

RunBlock RunBlock::SplitOff(qsizetype at) {
    RunBlock tail;
    const qsizetype start = Start(at);
    tail.text_ = text_.sliced(start);
    tail.ends_.reserve(ends_.size() - size_t(at));
    for (size_t k = size_t(at); k < ends_.size(); ++k)
        tail.ends_.push_back(ends_[k] - start);
    text_.truncate(start);
    ends_.resize(size_t(at));
    return tail;
}

void RunBlock::ShiftEnds(qsizetype from, qsizetype delta) {
    if (delta == 0)
        return;
    for (size_t k = size_t(from); k < ends_.size(); ++k)
        ends_[k] += delta;
}
