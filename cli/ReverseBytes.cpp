// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReverseBytes.h"

#include "platform/Descriptor.h"
#include "platform/FileName.h"
#include "tools/ReverseScript.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool Marked(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF");
}

} // namespace

namespace {

bool Break(char c) { return c == '\r' || c == '\n'; }

// The script's lines from the last to the first, each given to `visit`, read backwards from the
// end down to the header's break at `headerEnd`: a break is CR LF, a lone CR or a lone LF, as
// reading splits, and an empty last line, after the last break, is none.
template <typename Visit>
void EachLineBackwards(std::string_view text, size_t headerEnd, Visit visit) {
    // Where the break before `end` begins.
    const auto breakStart = [&text](size_t last) {
        return text[last] == '\n' && last > 0 && text[last - 1] == '\r' ? last - 1 : last;
    };
    size_t end = text.size();
    if (Break(text[end - 1]))
        end = breakStart(end - 1);
    while (end > headerEnd) {
        size_t start = end;
        while (!Break(text[start - 1]))
            --start;
        visit(text.substr(start, end - start));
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
    EachLineBackwards(text, headerEnd,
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
    EachLineBackwards(text, headerEnd, [&](std::string_view line) { put(turned(line)); });
    return reversed;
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
