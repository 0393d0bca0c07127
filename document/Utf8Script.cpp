// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Utf8Script.h"

#include "document/BreakSplitter.h"
#include "document/TextCodec.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QStringEncoder>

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
    for (const char c : utf8) {
        const auto byte = uint8_t(c);
        units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    }
    return units;
}
