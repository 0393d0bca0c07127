// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

// The bytes of a result gathered into pieces of a good size for a write, each line made in the
// encoding written, with a CR LF after it: the bytes as they are, Latin-1 as UTF-8, or UTF-16 in
// either order.
class ByteOutput {
public:
    enum class Made { AsRead, Latin1AsUtf8, Utf16LE, Utf16BE };

    ByteOutput(const std::function<void(QByteArrayView)>& write, qsizetype size, Made made)
        : write_(write), bytes_(size_t(size)), made_(made) {}

    template <typename Unit> void Line(std::basic_string_view<Unit> line) {
        if constexpr (sizeof(Unit) == 1)
            if (made_ == Made::AsRead)
                return Ascii(line);
        Room(Widest() * line.size() + 4);
        for (const Unit c : line)
            Put(char16_t(std::make_unsigned_t<Unit>(c)));
        Put(u'\r');
        Put(u'\n');
    }
    // A line of bytes already as written (ASCII, or those of a byte encoding written as read).
    void Ascii(std::string_view line) {
        if (made_ == Made::AsRead || made_ == Made::Latin1AsUtf8) {
            Room(line.size() + 2);
            std::memcpy(bytes_.data() + used_, line.data(), line.size());
            used_ += line.size();
            bytes_[used_++] = '\r';
            bytes_[used_++] = '\n';
        } else {
            Line(line);
        }
    }
    void Bytes(QByteArrayView bytes) {
        Room(size_t(bytes.size()));
        std::memcpy(bytes_.data() + used_, bytes.data(), size_t(bytes.size()));
        used_ += size_t(bytes.size());
    }
    void Flush() {
        if (used_ > 0)
            write_(QByteArrayView(bytes_.data(), qsizetype(used_)));
        used_ = 0;
    }

private:
    size_t Widest() const { return made_ == Made::AsRead ? 1 : 2; }
    void Room(size_t size) {
        if (used_ + size > bytes_.size())
            Flush();
        if (size > bytes_.size())
            bytes_.resize(size);
    }
    void Put(char16_t unit) {
        switch (made_) {
        case Made::AsRead:
            bytes_[used_++] = char(unit);
            break;
        case Made::Latin1AsUtf8:
            if (unit < 0x80) {
                bytes_[used_++] = char(unit);
            } else {
                bytes_[used_++] = char(0xC0 | unit >> 6);
                bytes_[used_++] = char(0x80 | (unit & 0x3F));
            }
            break;
        case Made::Utf16LE:
            bytes_[used_++] = char(unit & 0xFF);
            bytes_[used_++] = char(unit >> 8);
            break;
        case Made::Utf16BE:
            bytes_[used_++] = char(unit >> 8);
            bytes_[used_++] = char(unit & 0xFF);
            break;
        }
    }

    const std::function<void(QByteArrayView)>& write_;
    std::vector<char> bytes_;
    size_t used_ = 0;
    Made made_;
};
