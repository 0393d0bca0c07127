// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReverseBytes.h"

#include "document/LineWalk.h"
#include "platform/Failure.h"
#include "platform/FileRead.h"
#include "tools/ReverseScript.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

bool Marked(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

// The lines of `text`, which starts where a line starts, from the last to the first, each given to
// `visit`; an empty last line, after the last break, is none, as at a file's end.
template <typename Visit> void EachLineBackwards(std::string_view text, Visit visit) {
    for (const TextLine line : WalkLinesBackward(text))
        if (!line.Last() || line.Length() > 0 || line.start == 0)
            visit(text.substr(size_t(line.start), size_t(line.Length())));
}

// Where the line after the first break of `text` starts; its size when it holds no break.
size_t AfterFirstBreak(std::string_view text) { return size_t(LineFrom(text, 0).Next()); }

// Bytes gathered into pieces of a good size for a write.
class Output {
public:
    Output(const std::function<void(QByteArrayView)>& write, qsizetype size)
        : write_(write), bytes_(size_t(size)) {}
    void Line(std::string_view line) {
        if (used_ + line.size() + 2 > bytes_.size())
            Flush();
        if (line.size() + 2 > bytes_.size())
            bytes_.resize(line.size() + 2);
        std::memcpy(bytes_.data() + used_, line.data(), line.size());
        used_ += line.size();
        bytes_[used_++] = '\r';
        bytes_[used_++] = '\n';
    }
    void Flush() {
        if (used_ > 0)
            write_(QByteArrayView(bytes_.data(), qsizetype(used_)));
        used_ = 0;
    }

private:
    const std::function<void(QByteArrayView)>& write_;
    std::vector<char> bytes_;
    size_t used_ = 0;
};

bool ReadAt(QFile& file, char* into, size_t count, qint64 at) {
    if (!file.seek(at))
        return false;
    while (count > 0) {
        const qint64 got = file.read(into, qint64(count));
        if (got <= 0)
            return false;
        into += got;
        count -= size_t(got);
    }
    return true;
}

// The file opened for reading when it is a regular file that holds something and not more than
// is reversed here; its size, else 0. What keeps it from opening is told by the whole way.
size_t OpenToReverse(const QString& path, QFile& file) {
    try {
        const OpenedFile opened = OpenFileToRead(path, file);
        if (!opened.regular || opened.size > BytesReversedUpTo)
            return 0;
        return size_t(opened.size);
    } catch (const Failure&) {
        return 0;
    }
}

bool Clean(std::string_view bytes) {
    return !std::memchr(bytes.data(), '\0', bytes.size()) &&
           QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8();
}

} // namespace

ReversedFile::ReversedFile(const QString& path, qsizetype piece) : piece_(piece) {
    size_ = OpenToReverse(path, file_);
    if (size_ == 0)
        return;
    // The header and the break after it, read a piece at first and more while no break shows.
    std::vector<char> buffer;
    std::string_view head;
    TextLine header;
    for (size_t reach = size_t(piece);; reach *= 2) {
        // One byte more, for the LF of a CR LF.
        buffer.resize(std::min(size_, reach + 1));
        if (!ReadAt(file_, buffer.data(), buffer.size(), 0))
            return;
        head = std::string_view(buffer.data(), buffer.size());
        header = LineFrom(head, 0);
        if (header.end < qsizetype(head.size()) - 1 || buffer.size() == size_)
            break;
    }
    if (Marked(QByteArrayView(head.data(), qsizetype(head.size()))) || !head.starts_with('#') ||
        header.Last() || header.end < 2)
        return;
    header_ = std::string(head.substr(0, size_t(header.end)));
    scriptStart_ = size_t(header.Next());
    fits_ = scriptStart_ < size_ && Clean(header_);
}

bool ReversedFile::Write(const std::function<void(QByteArrayView)>& write) const {
    return Walk(&write);
}

bool ReversedFile::Check() const { return Walk(nullptr); }

bool ReversedFile::Walk(const std::function<void(QByteArrayView)>* write) const {
    if (!fits_)
        return false;
    const auto turned = [](std::string_view line) { return SwappedBytes(line).value_or(line); };
    std::optional<Output> out;
    if (write) {
        out.emplace(*write, piece_);
        out->Line(header_);
    }
    std::vector<char> buffer;
    // The lines are taken from the end, a piece at a time: each piece read ends where the last
    // began, and what it holds from its first break on is whole lines.
    size_t end = size_;
    while (end > scriptStart_) {
        size_t reach = size_t(piece_);
        size_t from = 0;
        std::string_view lines;
        for (;;) {
            from = end - std::min(end - scriptStart_, reach);
            buffer.resize(end - from);
            if (!ReadAt(file_, buffer.data(), buffer.size(), qint64(from)))
                return false;
            const std::string_view read(buffer.data(), buffer.size());
            if (from == scriptStart_) {
                lines = read;
                break;
            }
            const size_t whole = AfterFirstBreak(read);
            // No whole line in the piece, a line longer than it: read further back.
            if (whole == read.size()) {
                reach *= 2;
                continue;
            }
            lines = read.substr(whole);
            from += whole;
            break;
        }
        if (!Clean(lines))
            return false;
        // As a file's end: an empty last line, after the last break, is none.
        if (out)
            EachLineBackwards(lines, [&](std::string_view line) { out->Line(turned(line)); });
        end = from;
    }
    if (out)
        out->Flush();
    return true;
}
