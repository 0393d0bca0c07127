// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReverseBytes.h"

#include "platform/AtomicFile.h"
#include "platform/Descriptor.h"
#include "platform/FileName.h"
#include "tools/ReverseScript.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Marked(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

} // namespace

namespace {

bool Break(char c) { return c == '\r' || c == '\n'; }

// The lines of `text` from `begin` on, where a line starts, from the last to the first, each given
// to `visit`: a break is CR LF, a lone CR or a lone LF, as reading splits, and an empty last line,
// after the last break, is none.
template <typename Visit> void EachLineBackwards(std::string_view text, size_t begin, Visit visit) {
    // Where the break before `end` begins.
    const auto breakStart = [&text](size_t last) {
        return text[last] == '\n' && last > 0 && text[last - 1] == '\r' ? last - 1 : last;
    };
    size_t end = text.size();
    if (end > begin && Break(text[end - 1]))
        end = breakStart(end - 1);
    for (;;) {
        size_t start = end;
        while (start > begin && !Break(text[start - 1]))
            --start;
        visit(text.substr(start, end - start));
        if (start == begin)
            return;
        end = breakStart(start - 1);
    }
}

} // namespace

std::optional<QByteArray> ReversedFileBytes(QByteArrayView bytes) {
    if (bytes.size() > BytesReversedUpTo || Marked(bytes) || !bytes.startsWith('#') ||
        std::memchr(bytes.data(), '\0', size_t(bytes.size())) || !bytes.isValidUtf8())
        return std::nullopt;
    const std::string_view text(bytes.data(), size_t(bytes.size()));
    const size_t headerEnd = size_t(std::find_if(text.begin(), text.end(), Break) - text.begin());
    const std::string_view header = text.substr(0, headerEnd);
    // The break after the header, and no line after it but an empty last one, is no script.
    const size_t scriptStart = headerEnd + (text.substr(headerEnd).starts_with("\r\n") ? 2 : 1);
    if (header.size() < 2 || scriptStart >= text.size())
        return std::nullopt;
    const auto turned = [](std::string_view line) { return SwappedBytes(line).value_or(line); };
    // Measured first and filled in place, as the result is about the file's size.
    qsizetype length = qsizetype(header.size()) + 2;
    EachLineBackwards(text, scriptStart,
                      [&](std::string_view line) { length += qsizetype(turned(line).size()) + 2; });
    QByteArray reversed(length, Qt::Uninitialized);
    char* out = reversed.data();
    const auto put = [&out](std::string_view line) {
        std::memcpy(out, line.data(), line.size());
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    };
    put(header);
    EachLineBackwards(text, scriptStart, [&](std::string_view line) { put(turned(line)); });
    return reversed;
}

namespace {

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

bool ReadAt(int fd, char* into, size_t count, off_t at) {
    while (count > 0) {
        const ssize_t got = ::pread(fd, into, count, at);
        if (got <= 0)
            return false;
        into += got;
        count -= size_t(got);
        at += got;
    }
    return true;
}

bool Clean(std::string_view bytes) {
    return !std::memchr(bytes.data(), '\0', bytes.size()) &&
           QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8();
}

} // namespace

bool WriteReversedFile(const QString& path, const QString& target, qsizetype piece) {
    const Descriptor fd(::open(EncodeFileName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!fd.Valid() || ::fstat(fd.Fd(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > BytesReversedUpTo)
        return false;
    const auto size = size_t(status.st_size);
    if (size == 0)
        return false;
    // The header and the break after it, read a piece at first and more while no break shows.
    std::vector<char> buffer;
    std::string_view head;
    size_t headerEnd = 0;
    for (size_t reach = size_t(piece);; reach *= 2) {
        // One byte more, for the LF of a CR LF.
        buffer.resize(std::min(size, reach + 1));
        if (!ReadAt(fd.Fd(), buffer.data(), buffer.size(), 0))
            return false;
        head = std::string_view(buffer.data(), buffer.size());
        headerEnd = size_t(std::find_if(head.begin(), head.end(), Break) - head.begin());
        if (headerEnd < head.size() - 1 || buffer.size() == size)
            break;
    }
    if (Marked(QByteArrayView(head.data(), qsizetype(head.size()))) || !head.starts_with('#') ||
        headerEnd == head.size() || headerEnd < 2)
        return false;
    const std::string header(head.substr(0, headerEnd));
    const size_t scriptStart = headerEnd + (head.substr(headerEnd).starts_with("\r\n") ? 2 : 1);
    if (scriptStart >= size || !Clean(header))
        return false;
    const auto turned = [](std::string_view line) { return SwappedBytes(line).value_or(line); };
    return WriteFileAtomically(target, [&](const std::function<void(QByteArrayView)>& write) {
        Output out(write, piece);
        out.Line(header);
        // The lines are taken from the end, a piece at a time: each piece read ends where the
        // last began, and what it holds from its first break on is whole lines.
        size_t end = size;
        while (end > scriptStart) {
            size_t reach = size_t(piece);
            size_t from = 0;
            std::string_view lines;
            for (;;) {
                from = end - std::min(end - scriptStart, reach);
                buffer.resize(end - from);
                if (!ReadAt(fd.Fd(), buffer.data(), buffer.size(), off_t(from)))
                    return false;
                const std::string_view read(buffer.data(), buffer.size());
                if (from == scriptStart) {
                    lines = read;
                    break;
                }
                const size_t first =
                    size_t(std::find_if(read.begin(), read.end(), Break) - read.begin());
                const size_t whole =
                    first == read.size()
                        ? first
                        : first + 1 + (read.substr(first).starts_with("\r\n") ? 1 : 0);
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
            EachLineBackwards(lines, 0, [&](std::string_view line) { out.Line(turned(line)); });
            end = from;
        }
        out.Flush();
        return true;
    });
}

std::optional<QByteArray> SmallRegularFile(const QString& path, qsizetype limit) {
    const Descriptor fd(::open(EncodeFileName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!fd.Valid() || ::fstat(fd.Fd(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > limit)
        return std::nullopt;
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.Fd(), bytes.data() + done, size_t(bytes.size() - done));
        if (got <= 0)
            return std::nullopt;
        done += got;
    }
    // Grown meanwhile: the whole way reads it as it now stands.
    char more;
    if (::read(fd.Fd(), &more, 1) != 0)
        return std::nullopt;
    return bytes;
}
