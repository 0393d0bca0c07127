// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Utf8Script.h"

#include "document/BreakSplitter.h"
#include "document/TextCodec.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QStringEncoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void EncodeUtf8Script(const ScriptText& script, const std::function<void(QByteArrayView)>& chunk) {
    constexpr qsizetype ChunkSize = 1024 * 1024;
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    qsizetype used = 0;
    auto put = [&](QStringView text) {
        const qsizetype room = utf8.requiredSpace(text.size());
        if (used + room > buffer.size()) {
            chunk(QByteArrayView(buffer.constData(), used));
            used = 0;
            if (room > buffer.size())
                buffer.resize(room);
        }
        used = utf8.appendToBuffer(buffer.data() + used, text) - buffer.constData();
        if (utf8.hasError())
            throw Failure(Messages::CannotEncode());
    };
    for (auto run = script.begin(); run != script.end(); ++run) {
        if (run != script.begin())
            put(u"\n");
        put(*run);
    }
    if (used > 0)
        chunk(QByteArrayView(buffer.constData(), used));
}

ScriptText ScriptFromUtf8(QByteArrayView bytes) {
    BreakSplitter splitter;
    if (!DecodeUtf8Slices(bytes, [&splitter](QStringView slice) { splitter.Feed(slice); }))
        throw Failure(Messages::BoxNotUtf8());
    return ScriptText(splitter.Finish());
}

qsizetype Utf16Units(QByteArrayView utf8) {
    qsizetype units = 0;
    const char* c = utf8.data();
    const char* const end = c + utf8.size();
#if defined(__SSE2__)
    // As signed bytes, a trailing byte is below -64 and a lead byte of four is from -16 to -1.
    const __m128i trailing = _mm_set1_epi8(-65);
    const __m128i fourFrom = _mm_set1_epi8(-17);
    const __m128i zero = _mm_setzero_si128();
    while (end - c >= 16) {
        // Each byte of the sum counts up to two a block, 127 blocks before it is added up.
        __m128i counts = zero;
        for (int k = 0; k < 127 && end - c >= 16; ++k, c += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
            const __m128i starts = _mm_cmpgt_epi8(bytes, trailing);
            const __m128i fours =
                _mm_and_si128(_mm_cmpgt_epi8(bytes, fourFrom), _mm_cmplt_epi8(bytes, zero));
            counts = _mm_sub_epi8(counts, _mm_add_epi8(starts, fours));
        }
        const __m128i sums = _mm_sad_epu8(counts, zero);
        units += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; c != end; ++c) {
        const auto byte = uint8_t(*c);
        units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    }
    return units;
}
