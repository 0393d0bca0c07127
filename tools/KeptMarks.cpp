// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/KeptMarks.h"

#include <algorithm>

void KeptMarks::Mark(const MarkedText& text, const std::vector<KeptLine>& kept) {
    Clear();
    entries_.reserve(kept.size());
    for (const KeptLine& line : kept) {
        const QByteArray bytes = line.text.toUtf8();
        entries_.push_back({text.LineStart(line.line - 1), uint32_t(texts_.size()),
                            int32_t(bytes.size()), 0, Shown, uint8_t(line.why)});
        texts_.append(bytes.constData(), size_t(bytes.size()));
    }
    count_ = int(entries_.size());
}

void KeptMarks::Clear() {
    entries_.clear();
    entries_.shrink_to_fit();
    texts_.clear();
    texts_.shrink_to_fit();
    touched_.clear();
    stepFrom_ = 0;
    stepBy_ = 0;
    count_ = 0;
}

qsizetype KeptMarks::PositionOf(size_t k) const {
    return entries_[k].position + (k >= stepFrom_ ? stepBy_ : 0);
}

void KeptMarks::SetPosition(size_t k, qsizetype position) {
    entries_[k].position = position - (k >= stepFrom_ ? stepBy_ : 0);
}

void KeptMarks::MoveStepTo(size_t k) {
    // Edits in one place move the step a little at a time, as typing does.
    for (; stepFrom_ < k; ++stepFrom_)
        entries_[stepFrom_].position += stepBy_;
    for (; stepFrom_ > k; --stepFrom_)
        entries_[stepFrom_ - 1].position -= stepBy_;
}

size_t KeptMarks::FirstAtOrAfter(qsizetype position) const {
    size_t low = 0, high = entries_.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (PositionOf(middle) < position)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

std::string_view KeptMarks::TextOf(const Entry& entry) const {
    return std::string_view(texts_).substr(entry.textAt, size_t(entry.textLength));
}

void KeptMarks::Touch(size_t k) {
    if (entries_[k].flags & Dirty)
        return;
    entries_[k].flags |= Dirty;
    touched_.push_back(k);
}

void KeptMarks::Inserted(const MarkedText& text, qsizetype position, qsizetype length,
                         bool endsLine) {
    if (entries_.empty() || length <= 0)
        return;
    // The line the text goes into changes; a kept line that starts where it goes in moves on with
    // it when the text ends in a break, as a line typed above it does.
    size_t k = FirstAtOrAfter(text.LineStartAt(position));
    size_t after = FirstAtOrAfter(position);
    while (after < entries_.size() && PositionOf(after) == position)
        ++after;
    MoveStepTo(after);
    qsizetype least = position;
    for (; k < after; ++k) {
        Entry& entry = entries_[k];
        qsizetype to = entry.position;
        if (to == position) {
            if (entry.flags & Gone) {
                if (entry.depth < length) {
                    to = position + entry.depth;
                    entry.flags &= uint8_t(~Gone);
                }
            } else if (endsLine) {
                to = position + length;
            }
            // Kept in order, for the searches.
            to = std::max(to, least);
            least = to;
        }
        entry.position = to;
        Touch(k);
    }
    stepBy_ += length;
}

void KeptMarks::Deleting(const MarkedText& text, qsizetype position, qsizetype length) {
    if (entries_.empty() || length <= 0)
        return;
    const qsizetype end = position + length;
    size_t k = FirstAtOrAfter(text.LineStartAt(position));
    const size_t through = FirstAtOrAfter(end);
    MoveStepTo(through);
    for (; k < through; ++k) {
        Entry& entry = entries_[k];
        if (entry.position >= position) {
            // A line deleted with its break is gone until an insertion puts it back; one cut in
            // part stays where its rest now stands.
            if (entry.flags & Gone)
                entry.depth += entry.position - position;
            else if (text.LineEndAt(entry.position) < end) {
                entry.flags |= Gone;
                entry.depth = entry.position - position;
            }
            entry.position = position;
        }
        Touch(k);
    }
    // A kept line right after the deletion joins the line before it when the break went.
    for (size_t next = through; next < entries_.size() && PositionOf(next) == end; ++next)
        Touch(next);
    stepBy_ -= length;
}

bool KeptMarks::StandsAsItWas(const MarkedText& text, size_t k) const {
    const Entry& entry = entries_[k];
    if (entry.flags & Gone)
        return false;
    const qsizetype at = PositionOf(k);
    if (text.LineStartAt(at) != at || text.LineEndAt(at) - at != entry.textLength ||
        !text.Holds(at, TextOf(entry)))
        return false;
    // One mark a line, however many kept lines were joined on it.
    for (size_t other = k; other > 0 && PositionOf(other - 1) == at; --other)
        if (entries_[other - 1].flags & Shown)
            return false;
    for (size_t other = k + 1; other < entries_.size() && PositionOf(other) == at; ++other)
        if (entries_[other].flags & Shown)
            return false;
    return true;
}

bool KeptMarks::Recheck(const MarkedText& text) {
    const int before = count_;
    for (const size_t k : touched_) {
        Entry& entry = entries_[k];
        entry.flags &= uint8_t(~Dirty);
        const bool was = entry.flags & Shown;
        entry.flags &= uint8_t(~Shown);
        const bool now = StandsAsItWas(text, k);
        if (now)
            entry.flags |= Shown;
        count_ += int(now) - int(was);
    }
    touched_.clear();
    return count_ != before;
}

bool KeptMarks::Marked(const MarkedText& text, int line) const {
    if (count_ == 0)
        return false;
    const qsizetype start = text.LineStart(line);
    for (size_t k = FirstAtOrAfter(start); k < entries_.size() && PositionOf(k) == start; ++k)
        if (entries_[k].flags & Shown)
            return true;
    return false;
}

int KeptMarks::LineFrom(const MarkedText& text, int line, bool forward) const {
    if (count_ == 0)
        return -1;
    const size_t n = entries_.size();
    // From the entries of the lines after the line, or of those before it, round to the line.
    size_t k = FirstAtOrAfter(text.LineStart(line) + (forward ? 1 : 0));
    for (size_t looked = 0; looked < n; ++looked) {
        k = forward ? (k == n ? 0 : k) : (k == 0 ? n : k) - 1;
        if (entries_[k].flags & Shown)
            return text.LineAt(PositionOf(k));
        if (forward)
            ++k;
    }
    return -1;
}

std::vector<KeptLine> KeptMarks::First(const MarkedText& text, size_t most) const {
    std::vector<KeptLine> first;
    for (size_t k = 0; k < entries_.size() && first.size() < most && first.size() < size_t(count_);
         ++k)
        if (entries_[k].flags & Shown) {
            const std::string_view bytes = TextOf(entries_[k]);
            first.push_back({text.LineAt(PositionOf(k)) + 1,
                             QString::fromUtf8(bytes.data(), qsizetype(bytes.size())),
                             KeptWhy(entries_[k].why)});
        }
    return first;
}
