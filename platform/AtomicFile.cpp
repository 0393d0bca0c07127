// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    WriteFileAtomically(path, [&bytes](const auto& write) {
        write(bytes);
        return true;
    });
}

std::optional<QByteArray> GatheredBytes(const ByteSource& source) {
    QByteArray bytes;
    if (!source([&bytes](QByteArrayView piece) { bytes += piece; }))
        return std::nullopt;
    return bytes;
}
