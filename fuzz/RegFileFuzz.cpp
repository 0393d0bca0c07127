// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: whatever a store file holds, what is parsed, written and parsed again gives
// the same values, and a string the program writes into it reads back exactly.

#include "FuzzCheck.h"
#include "platform/Failure.h"
#include "platform/RegFile.h"
#include "platform/RegistryKey.h"

#include <QStringDecoder>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RegFile file;
    try {
        file = RegFile::Parse(bytes);
    } catch (const Failure&) {
        return 0;
    }
    const RegFile again = RegFile::Parse(file.Compose());
    FUZZ_CHECK(again.Values() == file.Values());

    // The input's first half, read as UTF-16, is the string the program stores.
    const QString key = QString::fromLatin1(RegistryKey::KeyPath);
    const QString text =
        QStringDecoder(QStringDecoder::Utf16LE,
                       QStringDecoder::Flag::ConvertInitialBom)(bytes.left(bytes.size() / 2));
    RegValue value{QStringLiteral("Reopen1"), RegType::String, RegFile::StringData(text)};
    file.SetValue(key, value);
    const std::optional<RegValue> read = RegFile::Parse(file.Compose()).Value(key, value.name);
    FUZZ_CHECK(read.has_value());
    // A string reads back up to its first NUL, whatever form it was written in.
    FUZZ_CHECK(RegFile::StringText(read->data) == text.section(QChar(0), 0, 0));
    return 0;
}
