// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of 64-bit keys in one flat table, open addressed: a map of a long walk asks it about
// every segment, where a node-based set would cost an allocation and a cache miss each.
class KeySet {
public:
    // Whether the key was new.
    bool Insert(uint64_t key);

private:
    void Grow();

    std::vector<uint64_t> slots_ = std::vector<uint64_t>(64, 0);
    size_t count_ = 0;
    bool holdsZero_ = false; // 0 marks an empty slot
};
