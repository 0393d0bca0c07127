// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LargeBlocks.h"

#include <malloc.h>

void ReturnLargeBlocksWhenFreed() {
    // A threshold set by hand is one the library no longer moves.
    constexpr int LargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}
