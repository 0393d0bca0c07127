// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ScriptFile.h"

#include "document/BoxBytes.h"
#include "document/BreakSplitter.h"
#include "document/LineWalk.h"
#include "document/Utf8Script.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <memory>

namespace {

// How much of a file is read at a time, so that a large one is never held whole as bytes.
constexpr qsizetype PieceSize = 256 * 1024;

// Where a piece of the buffer ends: after its last line break that is not a CR at the very end,
// where an LF may follow, so that no CR LF and no character is cut in two; 0 when it holds none.
// Only the bytes from `from` on are searched: the ones before hold no break, so that a long run
// without one is not searched again for every piece read.
qsizetype PieceEnd(QByteArrayView buffer, qsizetype from) {
    const QByteArrayView searched = buffer.sliced(from);
    for (const TextLine line : WalkLinesBackward(searched)) {
        // A CR at the very end may be the first half of a CR LF.
        if (line.start == searched.size() && searched.endsWith('\r'))
            continue;
        return line.start == 0 ? 0 : from + line.start;
    }
    return 0;
}

Failure ReadError(const QString& path, const QFile& file) {
    return Failure(Messages::CannotOpenFile(path), file.errorString(), AbsoluteFileName(path));
}

// Names the file too where the text comes from one.
Failure ExceedsCapacity(qsizetype capacity, const QString& path = QString()) {
    return Failure(Messages::TextExceedsCapacity(), Messages::CapacityReason(capacity),
                   path.isEmpty() || path == QLatin1String("-") ? QString()
                                                                : AbsoluteFileName(path));
}

// No byte becomes less than a third of a UTF-16 unit, so more bytes than this cannot fit.
qsizetype ByteLimit(qsizetype capacity) { return 3 * capacity; }

// The runs as a script, when they fit. Measured as the file is saved, with CR LF breaks, so that
// what opens can be saved and opened again.
ScriptText Fitting(RunWriter runs, qsizetype capacity, const QString& path) {
    if (runs.Characters() + 2 * (runs.Runs() - 1) > capacity)
        throw ExceedsCapacity(capacity, path);
    return ScriptText(std::move(runs));
}

// The pieces of an open file, read from its start every time they are asked for.
BytePieces FilePieces(QFile& file, const QString& path) {
    return [&file, path](const std::function<void(QByteArrayView)>& piece) {
        if (!file.seek(0))
            throw ReadError(path, file);
        QByteArray buffer;
        for (;;) {
            const qsizetype kept = buffer.size();
            buffer.resize(kept + PieceSize);
            const qint64 got = file.read(buffer.data() + kept, PieceSize);
            if (got < 0)
                throw ReadError(path, file);
            buffer.resize(kept + got);
            if (got == 0) {
                if (!buffer.isEmpty())
                    piece(buffer);
                return;
            }
            // What was kept holds no break, but for a CR it may have ended with.
            const qsizetype end = PieceEnd(buffer, std::max<qsizetype>(kept - 1, 0));
            if (end == 0)
                continue;
            piece(QByteArrayView(buffer).first(end));
            buffer.remove(0, end);
        }
    };
}

ScriptText ScriptFromPieces(const BytePieces& pieces, const QString& path, TextEncoding& encoding,
                            qsizetype capacity) {
    const BytePieces checked = [&](const auto& piece) {
        pieces([&](QByteArrayView bytes) {
            if (bytes.contains('\0'))
                throw Failure(Messages::HoldsNulByte(path));
            piece(bytes);
        });
    };
    auto splitter = std::make_unique<BreakSplitter>();
    // Too much text is refused as soon as it shows, before it is all held.
    const TextEncoding decoded = DecodePieces(
        checked,
        [&splitter, capacity, &path](QStringView slice) {
            splitter->Feed(slice);
            if (splitter->Size() > capacity)
                throw ExceedsCapacity(capacity, path);
        },
        [&splitter] { splitter = std::make_unique<BreakSplitter>(); });
    ScriptText script = Fitting(splitter->Finish(), capacity, path);
    encoding = decoded;
    return script;
}

// UTF-16 bytes behind their mark; nothing when they are not whole UTF-16, and are then read as
// any other bytes.
std::optional<ScriptText> ScriptFromUtf16(QByteArrayView bytes, const QString& path,
                                          TextEncoding& encoding, qsizetype capacity) {
    const std::optional<TextEncoding> marked = Utf16MarkOf(bytes);
    if (!marked)
        return std::nullopt;
    const std::optional<QString> text = DecodeUtf16(bytes, *marked);
    if (!text)
        return std::nullopt;
    if (text->contains(QChar(0)))
        throw Failure(Messages::HoldsNulByte(path));
    BreakSplitter splitter;
    splitter.Feed(*text);
    ScriptText script = Fitting(splitter.Finish(), capacity, path);
    encoding = *marked;
    return script;
}

// A pipe, a terminal or a device, read to its end but no further than any script can reach: a
// NUL byte ends an endless stream of zeros at once, other endless input at the limit.
ScriptText StreamScript(int fd, const QString& name, TextEncoding& encoding, qsizetype capacity) {
    QByteArray start;
    const QByteArray bytes = ReadStream(fd, name, ByteLimit(capacity), [&](QByteArrayView piece) {
        if (start.size() < 2)
            start += piece.first(std::min<qsizetype>(2 - start.size(), piece.size()));
        if (start.size() == 2 && !Utf16MarkOf(start) && piece.contains('\0'))
            throw Failure(Messages::HoldsNulByte(name));
    });
    if (bytes.size() > ByteLimit(capacity))
        throw ExceedsCapacity(capacity, name);
    return ScriptFromBytes(bytes, name, encoding, capacity);
}

} // namespace

namespace {

// The file opened for reading; a larger file than can fit is refused before it is read.
void OpenScriptFile(const QString& path, QFile& file, qsizetype capacity) {
    const OpenedFile opened = OpenFileToRead(path, file);
    if (opened.folder)
        throw FileFailure(Messages::CannotOpenFile(path), path, EISDIR);
    if (opened.regular && opened.size > ByteLimit(capacity))
        throw ExceedsCapacity(capacity, path);
}

// The UTF-16 form whose mark the file begins with; read from its start again after.
std::optional<TextEncoding> MarkedUtf16(QFile& file, const QString& path) {
    char start[2];
    const std::optional<TextEncoding> marked =
        file.read(start, 2) == 2 ? Utf16MarkOf(QByteArrayView(start, 2)) : std::nullopt;
    if (!file.seek(0))
        throw ReadError(path, file);
    return marked;
}

// The text of UTF-16 behind its mark, a piece at a time to `text`, each piece whole characters;
// false, found by the end, when the bytes are not whole UTF-16: an odd count, or half a
// character.
bool Utf16Slices(QFile& file, const QString& path, TextEncoding form,
                 const std::function<void(QStringView)>& text) {
    if (file.size() % 2 != 0)
        return false;
    if (!file.seek(2))
        throw ReadError(path, file);
    // A second mark after the first is a character of the text, in every piece.
    QStringDecoder utf16(form == TextEncoding::Utf16LE ? QStringDecoder::Utf16LE
                                                       : QStringDecoder::Utf16BE,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QByteArray bytes(PieceSize, Qt::Uninitialized);
    QString carried;
    for (;;) {
        qsizetype got = 0;
        while (got < PieceSize) {
            const qint64 read = file.read(bytes.data() + got, PieceSize - got);
            if (read < 0)
                throw ReadError(path, file);
            if (read == 0)
                break;
            got += qsizetype(read);
        }
        if (got == 0)
            return carried.isEmpty();
        QString slice = carried + utf16(QByteArrayView(bytes).first(got));
        carried.clear();
        // The first half of a pair the next piece ends.
        if (!slice.isEmpty() && slice.back().isHighSurrogate()) {
            carried = slice.back();
            slice.chop(1);
        }
        if (utf16.hasError() || !slice.isValidUtf16())
            return false;
        text(slice);
    }
}

// UTF-16 into the box: read through once to find it whole UTF-16 that fits, then decoded a piece
// at a time; none when it is not whole UTF-16, and is then read as any other bytes.
std::optional<ScriptFileHead> Utf16ForBox(QFile& file, const QString& path, TextEncoding form,
                                          const std::function<void(QByteArrayView)>& piece,
                                          qsizetype capacity, qsizetype lineCapacity) {
    BoxBytes checked(BoxBytes::From::Utf8);
    bool nul = false;
    if (!Utf16Slices(file, path, form, [&](QStringView text) {
            nul = nul || text.contains(QChar(0));
            checked.Take(text.toUtf8());
        }))
        return std::nullopt;
    if (nul)
        throw Failure(Messages::HoldsNulByte(path));
    if (checked.Size() > capacity)
        throw ExceedsCapacity(capacity, path);
    if (const BoxBytes::LineLength longest = checked.LongestLine(); longest.units > lineCapacity)
        throw LineTooLong(longest.number, lineCapacity, path);
    BoxBytes box(BoxBytes::From::Utf8, piece);
    const bool same = Utf16Slices(file, path, form, [&](QStringView text) {
        if (text.contains(QChar(0)) || !box.Take(text.toUtf8()) || box.Size() > capacity ||
            box.LongestLine().units > lineCapacity)
            throw Failure(Messages::CannotOpenFile(path), Messages::ChangedWhileRead(),
                          AbsoluteFileName(path));
    });
    if (!same)
        throw Failure(Messages::CannotOpenFile(path), Messages::ChangedWhileRead(),
                      AbsoluteFileName(path));
    box.Finish();
    const std::optional<QString> comment = box.Comment();
    return ScriptFileHead{comment.value_or(NameAsComment(path)), form, comment ? 1 : 0};
}

} // namespace

ScriptText LoadScript(const QString& path, TextEncoding& encoding, qsizetype capacity) {
    QFile file;
    OpenScriptFile(path, file, capacity);
    if (file.isSequential())
        return StreamScript(file.handle(), path, encoding, capacity);
    if (MarkedUtf16(file, path).has_value()) {
        // UTF-16 has no byte that ends a line on its own, so such a file is decoded whole.
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw ReadError(path, file);
        return ScriptFromBytes(bytes, path, encoding, capacity);
    }
    return ScriptFromPieces(FilePieces(file, path), path, encoding, capacity);
}

ScriptFileHead ReadScriptFileForBox(const QString& path,
                                    const std::function<void(QByteArrayView)>& piece,
                                    qsizetype capacity, qsizetype lineCapacity) {
    QFile file;
    OpenScriptFile(path, file, capacity);
    // A pipe or a device is read to its end first, as it cannot be read twice.
    if (file.isSequential()) {
        const ScriptFile read = ReadScriptStream(file.handle(), path, capacity);
        CheckLineLengths(read.script, read.headerLines + 1, lineCapacity, path);
        EncodeUtf8Script(read.script, piece);
        return {read.comment, read.encoding, read.headerLines};
    }
    if (const std::optional<TextEncoding> form = MarkedUtf16(file, path))
        if (std::optional<ScriptFileHead> head =
                Utf16ForBox(file, path, *form, piece, capacity, lineCapacity))
            return *head;
    return ScriptPiecesForBox(FilePieces(file, path), path, piece, capacity, lineCapacity);
}

ScriptFileHead ScriptPiecesForBox(const BytePieces& pieces, const QString& path,
                                  const std::function<void(QByteArrayView)>& piece,
                                  qsizetype capacity, qsizetype lineCapacity) {
    // The bytes are read through once to find what they are, and whether they fit, before the
    // box is given any: a file that fails leaves the box as it was.
    const auto read = [&](BoxBytes& box, bool& marked) {
        bool first = true, valid = true;
        pieces([&](QByteArrayView bytes) {
            if (bytes.contains('\0'))
                throw Failure(Messages::HoldsNulByte(path));
            if (std::exchange(first, false) && bytes.startsWith(Utf8Mark())) {
                marked = true;
                bytes = bytes.sliced(Utf8Mark().size());
            }
            valid = valid && box.Take(bytes);
            if (box.Size() > capacity)
                throw ExceedsCapacity(capacity, path);
            if (const BoxBytes::LineLength longest = box.LongestLine();
                longest.units > lineCapacity)
                throw LineTooLong(longest.number, lineCapacity, path);
        });
        box.Finish();
        return valid;
    };
    bool marked = false;
    BoxBytes checked(BoxBytes::From::Utf8);
    // Not UTF-8, the bytes are Latin-1, so that every byte survives. Measured as UTF-8 only up to
    // where they were found not to be, they are read through as Latin-1 once more to be measured.
    BoxBytes::From from = BoxBytes::From::Utf8;
    if (!read(checked, marked)) {
        from = BoxBytes::From::Latin1;
        BoxBytes measured(from);
        read(measured, marked);
    }
    BoxBytes box(from, piece);
    bool markedNow = false;
    if (!read(box, markedNow) || markedNow != marked)
        throw Failure(Messages::CannotOpenFile(path), Messages::ChangedWhileRead(),
                      AbsoluteFileName(path));
    const std::optional<QString> comment = box.Comment();
    TextEncoding encoding =
        from == BoxBytes::From::Utf8 ? TextEncoding::Utf8 : TextEncoding::Latin1;
    if (marked)
        encoding = from == BoxBytes::From::Utf8 ? TextEncoding::Utf8WithMark
                                                : TextEncoding::Latin1WithMark;
    return {comment.value_or(NameAsComment(path)), encoding, comment ? 1 : 0};
}

ScriptText ScriptFromBytes(QByteArray bytes, const QString& path, TextEncoding& encoding,
                           qsizetype capacity) {
    if (std::optional<ScriptText> script = ScriptFromUtf16(bytes, path, encoding, capacity))
        return std::move(*script);
    return ScriptFromPieces([&bytes](const auto& piece) { piece(bytes); }, path, encoding,
                            capacity);
}

ScriptFile ReadScriptStream(int fd, const QString& name, qsizetype capacity) {
    ScriptFile file;
    file.script = StreamScript(fd, name, file.encoding, capacity);
    SplitHeader(file, name);
    return file;
}

void CheckFileCapacity(const QString& header, const ScriptText& script, qsizetype capacity) {
    // "#", the header and its break, then the script with its CR LF breaks.
    qsizetype size = 1 + header.size() + 2;
    for (auto run = script.begin(); run != script.end(); ++run)
        size += (run == script.begin() ? 0 : 2) + (*run).size();
    if (size > capacity)
        throw ExceedsCapacity(capacity);
}

ScriptFile ReadScriptFile(const QString& path, qsizetype capacity) {
    ScriptFile file;
    file.script = LoadScript(path, file.encoding, capacity);
    SplitHeader(file, path);
    return file;
}

ScriptFile ScriptFileFromBytes(const QByteArray& bytes, const QString& path) {
    ScriptFile file;
    file.script = ScriptFromBytes(bytes, path, file.encoding);
    SplitHeader(file, path);
    return file;
}

void SplitHeader(ScriptFile& file, const QString& path) {
    // The whole first line, so that a long header is not cut short.
    QString headerLine = file.script.Line(0);
    if (headerLine.isEmpty())
        headerLine = QStringLiteral("#");
    if (headerLine.startsWith(QLatin1Char('#'))) {
        file.comment = headerLine.mid(1);
        file.script.Delete(0);
        file.headerLines = 1;
    } else {
        file.comment = NameAsComment(path);
    }
}

namespace {

// The encoding changes only once the file holds it.
template <typename Script>
void Compose(const QString& header, const Script& script, const QString& target,
             TextEncoding& encoding) {
    TextEncoding used = encoding;
    WriteFileAtomically(target, FileBytes(header, script, used));
    encoding = used;
}

} // namespace

void ComposeFileText(const QString& header, const QString& crlfScript, const QString& target,
                     TextEncoding& encoding) {
    Compose(header, crlfScript, target, encoding);
}

void ComposeFileText(const QString& header, const ScriptText& script, const QString& target,
                     TextEncoding& encoding) {
    Compose(header, script, target, encoding);
}

QByteArray FileBytes(const QString& header, const QString& crlfScript, TextEncoding& encoding) {
    return EncodePieces(
        [&](const auto& piece) {
            piece(u"#");
            piece(header);
            piece(u"\r\n");
            piece(crlfScript);
        },
        encoding);
}

QByteArray FileBytes(const QString& header, const ScriptText& script, TextEncoding& encoding) {
    return EncodePieces(
        [&](const auto& piece) {
            piece(u"#");
            piece(header);
            // The header's break, then one before every further run.
            for (QStringView run : script) {
                piece(u"\r\n");
                piece(run);
            }
        },
        encoding);
}

QString SaveHeader(const QString& crlfComment, const QString& target) {
    return crlfComment.isEmpty() ? NameAsComment(target) : FirstLineOf(crlfComment);
}

QString FirstLineOf(const QString& crlfText) {
    return crlfText.left(crlfText.indexOf(QStringLiteral("\r\n")));
}

bool EncodingHolds(TextEncoding encoding, const QString& header, const ScriptText& script) {
    if (encoding != TextEncoding::Latin1 && encoding != TextEncoding::Latin1WithMark)
        return true;
    const auto latin1 = [](QStringView text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    };
    return latin1(header) && std::all_of(script.begin(), script.end(), latin1);
}

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

QString NameAsComment(const QString& path) {
    QString name = ShownFileName(FileNameOf(path));
    // C0, DEL and C1 would break the header line or steer a terminal that shows it; a space keeps
    // the name's shape. A tab is text a header line holds as any other.
    for (QChar& c : name) {
        const char16_t unit = c.unicode();
        if ((unit < 0x20 && unit != u'\t') || (unit >= 0x7F && unit < 0xA0))
            c = QLatin1Char(' ');
    }
    return name;
}
