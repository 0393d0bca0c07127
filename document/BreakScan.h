// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first CR or LF from `from` on, or `to` when there is none: sixteen bytes at a time where
// the processor compares them at once, as the lines of a long script are found one by one.
inline const char* FindLineBreak(const char* from, const char* to) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; to - from >= 16; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
        if (mask != 0)
            return from + std::countr_zero(mask);
    }
#endif
    while (from != to && *from != '\r' && *from != '\n')
        ++from;
    return from;
}

// The CRs and LFs of a stretch one after another, found 64 bytes at a time, as a long script
// has a break every few bytes.
class BreakFinder {
public:
    BreakFinder(const char* from, const char* to) : to_(to), block_(from), blockEnd_(from) {}

    // The first break at `at` or after it, or the stretch's end.
    const char* Next(const char* at) {
        for (;;) {
            if (at >= blockEnd_) {
                if (at >= to_)
                    return to_;
                Load(at);
            }
            const unsigned long long after = mask_ & (~0ULL << (at - block_));
            if (after != 0)
                return block_ + std::countr_zero(after);
            at = blockEnd_;
        }
    }

private:
    void Load(const char* at) {
        block_ = at;
        mask_ = 0;
        if (to_ - at < 64) {
            blockEnd_ = to_;
            for (const char* c = at; c != to_; ++c)
                if (*c == '\r' || *c == '\n')
                    mask_ |= 1ULL << (c - at);
            return;
        }
        blockEnd_ = at + 64;
#if defined(__SSE2__)
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        for (int k = 0; k < 4; ++k) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * k));
            const auto found = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
            mask_ |= (unsigned long long)found << (16 * k);
        }
#else
        for (int k = 0; k < 64; ++k)
            if (at[k] == '\r' || at[k] == '\n')
                mask_ |= 1ULL << k;
#endif
    }

    const char* to_;
    const char* block_;
    const char* blockEnd_;
    unsigned long long mask_ = 0;
};
