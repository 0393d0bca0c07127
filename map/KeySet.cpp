// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/KeySet.h"

#include <utility>

namespace {

size_t Slot(uint64_t key, size_t mask) {
    return size_t((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

} // namespace

bool KeySet::Insert(uint64_t key) {
    if (key == 0)
        return !std::exchange(holdsZero_, true);
    const size_t mask = slots_.size() - 1;
    for (size_t at = Slot(key, mask);; at = (at + 1) & mask) {
        if (slots_[at] == key)
            return false;
        if (slots_[at] != 0)
            continue;
        slots_[at] = key;
        if (++count_ * 2 > slots_.size())
            Grow();
        return true;
    }
}

void KeySet::Grow() {
    std::vector<uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const uint64_t key : old) {
        if (key == 0)
            continue;
        size_t at = Slot(key, mask);
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = key;
    }
}
