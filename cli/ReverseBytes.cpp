// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ReverseBytes.h"

#include "cli/ByteOutput.h"
#include "document/CommandLookup.h"
#include "document/LineWalk.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/FileReadAt.h"
#include "platform/Messages.h"
#include "tools/ScriptTools.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <optional>

namespace {

using Form = ReversedFile::Form;

// No byte becomes less than a third of a UTF-16 unit, so more bytes than this cannot open.
qsizetype ByteLimit(qsizetype capacity) { return 3 * capacity; }

template <typename Unit> using Units = std::basic_string_view<Unit>;

// The lines of `text`, which starts where a line starts, from the last to the first, each given
// to `visit`; an empty last line, after the last break, is none, as at a file's end.
template <typename Unit, typename Visit> void EachLineBackwards(Units<Unit> text, Visit visit) {
    for (const TextLine line : BackwardLines<Unit>(text.data(), qsizetype(text.size())))
        if (!line.Last() || line.Length() > 0 || line.start == 0)
            visit(text.substr(size_t(line.start), size_t(line.Length())));
}

// What Reverse Script turns a line into, in ASCII, or none when no row of the grammar is it.
template <typename Unit>
[[gnu::always_inline]] inline std::optional<std::string_view> Turned(Units<Unit> line) {
    const int row = RowOfCommand(line.data(), qsizetype(line.size()));
    if (row < 0)
        return std::nullopt;
    return Commands[row].back;
}

// The most a line grows by being turned, and the shortest line that is turned.
constexpr qsizetype MostGrowth() {
    qsizetype most = 0;
    for (const Command& command : Commands)
        most = std::max(most, qsizetype(command.back.size()) - qsizetype(command.line.size()));
    return most;
}
constexpr qsizetype ShortestTurned() {
    qsizetype shortest = qsizetype(Commands[0].line.size());
    for (const Command& command : Commands)
        shortest = std::min(shortest, qsizetype(command.line.size()));
    return shortest;
}

// The longest prefix a tool puts before a line.
constexpr qsizetype LongestPrefix = qsizetype(std::string_view("move sneak ").size());

// The UTF-16 units the line's text takes.
template <typename Unit> qsizetype Utf16Size(Units<Unit> line, Form form) {
    if (form != Form::Utf8)
        return qsizetype(line.size());
    qsizetype size = 0;
    for (const Unit c : line) {
        const auto byte = uint8_t(c);
        // A lead byte or ASCII starts a character; one of four bytes takes two units.
        size += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    }
    return size;
}

// What a piece of text holds that its encoding may not: a NUL, and whether it is valid UTF-8 or
// whole UTF-16. Bytes are looked at eight at a time, as most scripts are ASCII throughout.
struct PieceSeen {
    bool valid = true;
    bool nul = false;
};
template <typename Unit> PieceSeen SeenIn(Units<Unit> piece, Form form) {
    if constexpr (sizeof(Unit) == 2) {
        return {QStringView(piece.data(), qsizetype(piece.size())).isValidUtf16(),
                std::find(piece.begin(), piece.end(), Unit(0)) != piece.end()};
    } else {
        constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
        uint64_t high = 0, zero = 0;
        size_t k = 0;
        for (; k + 8 <= piece.size(); k += 8) {
            uint64_t word;
            std::memcpy(&word, piece.data() + k, 8);
            high |= word;
            zero |= (word - ones) & ~word & highs;
        }
        for (; k < piece.size(); ++k) {
            high |= uint8_t(piece[k]);
            zero |= piece[k] == 0 ? highs : 0;
        }
        const bool ascii = (high & highs) == 0;
        return {form != Form::Utf8 || ascii ||
                    QByteArrayView(piece.data(), qsizetype(piece.size())).isValidUtf8(),
                zero != 0};
    }
}

template <typename Unit> bool HasNul(Units<Unit> text) {
    return std::find(text.begin(), text.end(), Unit(0)) != text.end();
}

// The text of a line in its encoding, a U+FEFF at its start kept as a character, as reading does.
template <typename Unit> QString TextOf(Units<Unit> line, Form form) {
    if constexpr (sizeof(Unit) == 2) {
        return QString(reinterpret_cast<const QChar*>(line.data()), qsizetype(line.size()));
    } else {
        const QByteArrayView bytes(line.data(), qsizetype(line.size()));
        if (form == Form::Latin1)
            return QString::fromLatin1(bytes);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        return utf8(bytes);
    }
}

Failure ExceedsCapacity(qsizetype capacity, const QString& path = QString()) {
    return Failure(Messages::TextExceedsCapacity(), Messages::CapacityReason(capacity),
                   path.isEmpty() ? QString() : AbsoluteFileName(path));
}

} // namespace

ReversedFile::ReversedFile(const QString& path, const QString& target, ScriptTool tool,
                           qsizetype piece, qsizetype capacity)
    : path_(path), target_(target.isEmpty() ? path : target), piece_(piece), capacity_(capacity),
      tool_(tool) {
    try {
        ReadHead(path);
    } catch (const Failure&) {
        fits_ = false;
    }
}

void ReversedFile::ReadHead(const QString& path) {
    const OpenedFile opened = OpenFileToRead(path, file_);
    if (!opened.regular || opened.size > ByteLimit(capacity_))
        return;
    const size_t size = size_t(opened.size);
    char start[3] = {};
    const qsizetype got = ReadFileAt(file_, path, start, std::min<qsizetype>(3, opened.size), 0);
    const QByteArrayView head(start, got);
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        // Not whole UTF-16, such a file is read as other bytes are: left to the whole way.
        if (size % 2 != 0)
            return;
        form_ = head.startsWith("\xFF\xFE") ? Form::Utf16LE : Form::Utf16BE;
        markBytes_ = 2;
    } else {
        markBytes_ = head.startsWith(Utf8Mark()) ? size_t(Utf8Mark().size()) : 0;
    }
    units_ = (size - markBytes_) / (Utf16() ? 2 : 1);
    // The first line and its break, read a piece at first and more while no break shows.
    const auto first = [&](auto& units) {
        using Unit = typename std::decay_t<decltype(units)>::value_type;
        TextLine line;
        for (size_t reach = size_t(piece_);; reach *= 2) {
            // One unit more, for the LF of a CR LF.
            if (!ReadUnits(0, std::min(units_, reach + 1), units))
                return false;
            // A file without a "#" line keeps its first line in the script, which is read with
            // it; an empty first line is an empty header.
            hasHeader_ = units.empty() || units[0] == Unit('#') || IsLineBreak(units[0]);
            line = LineFrom(units.data(), qsizetype(units.size()), 0);
            if (!hasHeader_ || line.end < qsizetype(units.size()) - 1 || units.size() == units_)
                break;
        }
        units.resize(hasHeader_ ? size_t(line.end) : 0);
        headerBreak_ = !line.Last();
        scriptStart_ = hasHeader_ ? size_t(line.Next()) : 0;
        std::vector<Unit> last;
        finalBreak_ = units_ > 0 && ReadUnits(units_ - 1, units_, last) && IsLineBreak(last[0]);
        return true;
    };
    if (!(Utf16() ? first(headUnits_) : first(headBytes_)))
        return;
    // A header that is not UTF-8 makes the whole file Latin-1.
    if (!Utf16() && !SeenIn(Units<char>(headBytes_.data(), headBytes_.size()), Form::Utf8).valid)
        form_ = Form::Latin1;
    if (Utf16() && !SeenIn(Units<char16_t>(headUnits_.data(), headUnits_.size()), form_).valid)
        return;
    SetHeader();
    fits_ = header_.isValidUtf16();
}

void ReversedFile::SetHeader() {
    QString line;
    if (Utf16()) {
        line = TextOf(Units<char16_t>(headUnits_.data(), headUnits_.size()), form_);
        headNul_ = HasNul(Units<char16_t>(headUnits_.data(), headUnits_.size()));
    } else {
        line = TextOf(Units<char>(headBytes_.data(), headBytes_.size()), form_);
        headNul_ = HasNul(Units<char>(headBytes_.data(), headBytes_.size()));
    }
    if (!hasHeader_) {
        header_ = NameAsComment(path_);
        headIn_ = 0;
        headNul_ = false;
    } else {
        header_ = line.size() > 1 ? line.mid(1) : NameAsComment(target_);
        headIn_ = line.size() + (headerBreak_ ? 2 : 0);
    }
    const bool latin1Holds =
        std::all_of(header_.begin(), header_.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    latin1AsUtf8_ = form_ == Form::Latin1 && !latin1Holds;
    // Each unit is at most one of the text and each break counts two; each line turned grows by
    // at most a few: a file far enough within the limit need not be measured.
    const qsizetype units = qsizetype(units_);
    const qsizetype growth = tool_ == ScriptTool::Reverse
                                 ? MostGrowth() * (units / ShortestTurned() + 1)
                                 : LongestPrefix * (units + 1);
    bounded_ = 3 + header_.size() + 2 * units + growth <= capacity_;
}

template <typename Unit>
bool ReversedFile::ReadUnits(size_t from, size_t to, std::vector<Unit>& into) const {
    into.resize(to - from);
    char* bytes = reinterpret_cast<char*>(into.data());
    const qsizetype count = qsizetype((to - from) * sizeof(Unit));
    if (ReadFileAt(file_, path_, bytes, count, qint64(markBytes_ + from * sizeof(Unit))) != count)
        return false;
    if constexpr (sizeof(Unit) == 2) {
        const bool little = form_ == Form::Utf16LE;
        for (Unit& unit : into) {
            const auto* pair = reinterpret_cast<const uint8_t*>(&unit);
            unit = little ? Unit(pair[0] | pair[1] << 8) : Unit(pair[0] << 8 | pair[1]);
        }
    }
    return true;
}

template <typename Unit, bool Lines, typename Piece, typename Visit>
bool ReversedFile::EachLineBackward(Piece piece, Visit visit) const {
    std::vector<Unit> buffer;
    // The lines are taken from the end, a piece at a time: each piece read ends where the last
    // began, and what it holds from its first break on is whole lines.
    size_t end = units_;
    while (end > scriptStart_) {
        size_t reach = std::max<size_t>(size_t(piece_) / sizeof(Unit), 1);
        size_t from = 0;
        Units<Unit> lines;
        for (;;) {
            from = end - std::min(end - scriptStart_, reach);
            if (!ReadUnits(from, end, buffer))
                return false;
            const Units<Unit> read(buffer.data(), buffer.size());
            if (from == scriptStart_) {
                lines = read;
                break;
            }
            const size_t whole = size_t(LineFrom(read.data(), qsizetype(read.size()), 0).Next());
            // No whole line in the piece, a line longer than it: read further back.
            if (whole == read.size()) {
                reach *= 2;
                continue;
            }
            lines = read.substr(whole);
            from += whole;
            break;
        }
        if (!piece(lines))
            return false;
        if constexpr (Lines)
            EachLineBackwards<Unit>(lines, visit);
        end = from;
    }
    return true;
}

ByteOutput ReversedFile::Begin(const std::function<void(QByteArrayView)>& write) const {
    ByteOutput::Made made =
        latin1AsUtf8_ ? ByteOutput::Made::Latin1AsUtf8 : ByteOutput::Made::AsRead;
    if (Utf16())
        made = form_ == Form::Utf16LE ? ByteOutput::Made::Utf16LE : ByteOutput::Made::Utf16BE;
    ByteOutput out(write, piece_, made);
    if (Utf16())
        out.Bytes(form_ == Form::Utf16LE ? "\xFF\xFE" : "\xFE\xFF");
    else if (markBytes_ > 0)
        out.Bytes(Utf8Mark());
    out.Bytes(Encoded(QLatin1Char('#') + header_ + QStringLiteral("\r\n")));
    return out;
}

QByteArray ReversedFile::Encoded(QStringView text) const {
    if (!Utf16())
        return form_ == Form::Latin1 && !latin1AsUtf8_ ? text.toLatin1() : text.toUtf8();
    QByteArray bytes(2 * text.size(), Qt::Uninitialized);
    char* at = bytes.data();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        *at++ = char(form_ == Form::Utf16LE ? unit & 0xFF : unit >> 8);
        *at++ = char(form_ == Form::Utf16LE ? unit >> 8 : unit & 0xFF);
    }
    return bytes;
}

template <typename Unit>
ReversedFile::Walked ReversedFile::WalkUnits(const std::function<void(QByteArrayView)>* write,
                                             bool throughNul) const {
    Walked walked;
    walked.nul = headNul_;
    walked.in = headIn_;
    // "#", the header and its break, then each line with its break.
    walked.out = 3 + header_.size();
    std::optional<ByteOutput> out;
    if (write)
        out.emplace(Begin(*write));
    // Every line but a file's last without a break has one.
    qsizetype breaks = finalBreak_ ? 0 : -1;
    const auto piece = [&](Units<Unit> lines) {
        const PieceSeen seen = SeenIn(lines, form_);
        walked.nul = walked.nul || seen.nul;
        return seen.valid && (throughNul || !walked.nul);
    };
    const auto measured = [&](Units<Unit> line, std::optional<std::string_view> turned) {
        ++breaks;
        const qsizetype size = Utf16Size(line, form_);
        walked.in += size;
        walked.out += (turned ? qsizetype(turned->size()) : size) + 2;
    };
    bool walkedThrough = false;
    if (out) {
        walkedThrough = EachLineBackward<Unit, true>(piece, [&](Units<Unit> line) {
            const std::optional<std::string_view> turned = Turned(line);
            if (!bounded_)
                measured(line, turned);
            if (turned)
                out->Ascii(*turned);
            else
                out->Line(line);
        });
    } else if (!bounded_) {
        walkedThrough = EachLineBackward<Unit, true>(
            piece, [&](Units<Unit> line) { measured(line, Turned(line)); });
    } else {
        walkedThrough = EachLineBackward<Unit, false>(piece, [](Units<Unit>) {});
    }
    walked.in += 2 * std::max<qsizetype>(breaks, 0);
    walked.read = walkedThrough;
    if (out && walkedThrough && !walked.nul && walked.in <= capacity_ && walked.out <= capacity_)
        out->Flush();
    return walked;
}

template <typename Unit, typename Piece> bool ReversedFile::EachPieceForward(Piece piece) const {
    std::vector<Unit> buffer;
    for (size_t from = scriptStart_; from < units_;) {
        size_t reach = std::max<size_t>(size_t(piece_) / sizeof(Unit), 1);
        Units<Unit> lines;
        for (;;) {
            const size_t to = std::min(units_, from + reach);
            if (!ReadUnits(from, to, buffer))
                return false;
            const Units<Unit> read(buffer.data(), buffer.size());
            if (to == units_) {
                lines = read;
                break;
            }
            // Up to the last break, but for a CR at the very end, which an LF may follow.
            size_t end = read.size();
            while (end > 0 && (!IsLineBreak(read[end - 1]) ||
                               (end == read.size() && read[end - 1] == Unit('\r'))))
                --end;
            // No whole line in the piece, a line longer than it: read further on.
            if (end == 0) {
                reach *= 2;
                continue;
            }
            lines = read.substr(0, end);
            break;
        }
        from += lines.size();
        if (!piece(lines, from == units_))
            return false;
    }
    return true;
}

template <typename Unit>
ReversedFile::Walked ReversedFile::RewriteUnits(const std::function<void(QByteArrayView)>* write,
                                                bool throughNul) const {
    Walked walked;
    walked.nul = headNul_;
    walked.in = headIn_;
    // "#" and the header, then each line after a break.
    walked.out = 1 + header_.size();
    std::optional<ByteOutput> out;
    if (write)
        out.emplace(Begin(*write));
    const QByteArray lineBreak = Encoded(u"\r\n");
    bool first = true;
    const auto put = [&](const ScriptText& script) {
        for (const QStringView run : script) {
            walked.out += 2 + run.size();
            if (!out)
                continue;
            if (!std::exchange(first, false))
                out->Bytes(lineBreak);
            out->Bytes(Encoded(run));
        }
    };
    SilentMeter meter;
    const bool walkedThrough = EachPieceForward<Unit>([&](Units<Unit> lines, bool last) {
        const PieceSeen seen = SeenIn(lines, form_);
        walked.nul = walked.nul || seen.nul;
        if (!seen.valid || (!throughNul && walked.nul))
            return false;
        // The piece's lines through the tool as the whole way takes them; the empty one after
        // the piece's last break is the first of the next piece's.
        const QString text = TextOf(lines, form_);
        RunWriter runs;
        for (const TextLine line : WalkLines(text)) {
            if (line.Last() && !last)
                break;
            walked.in += line.Length() + (line.Last() ? 0 : 2);
            runs.Append(QStringView(text).sliced(line.start, line.Length()));
        }
        ScriptText script(std::move(runs));
        RunScriptTool(tool_, script, meter);
        put(script);
        return true;
    });
    // A script without a line but the empty one is that line.
    if (walkedThrough && scriptStart_ == units_)
        put(ScriptText());
    walked.read = walkedThrough;
    if (out && walkedThrough && !walked.nul && walked.in <= capacity_ && walked.out <= capacity_)
        out->Flush();
    return walked;
}

ReversedFile::Walked ReversedFile::Walk(const std::function<void(QByteArrayView)>* write,
                                        bool throughNul) const {
    if (tool_ != ScriptTool::Reverse)
        return Utf16() ? RewriteUnits<char16_t>(write, throughNul)
                       : RewriteUnits<char>(write, throughNul);
    return Utf16() ? WalkUnits<char16_t>(write, throughNul) : WalkUnits<char>(write, throughNul);
}

bool ReversedFile::Check() {
    if (!fits_)
        return false;
    Walked walked;
    try {
        walked = Walk(nullptr, true);
        // Not UTF-8 part way, the file is Latin-1 from its start, as reading finds.
        if (!walked.read && form_ == Form::Utf8) {
            form_ = Form::Latin1;
            SetHeader();
            walked = Walk(nullptr, true);
        }
    } catch (const Failure&) {
        return false;
    }
    if (!walked.read)
        return false;
    const bool tooMuch = walked.in > capacity_;
    // Bytes are read a piece at a time, a NUL refused as its piece comes, too much text as soon
    // as it shows: with both, which comes first is the whole way's to tell. UTF-16 is read whole
    // before either is looked for.
    if (walked.nul && tooMuch && !Utf16())
        return false;
    if (walked.nul)
        throw Failure(Messages::HoldsNulByte(path_));
    if (tooMuch)
        throw ExceedsCapacity(capacity_, path_);
    if (walked.out > capacity_)
        throw ExceedsCapacity(capacity_);
    return true;
}

bool ReversedFile::Write(const std::function<void(QByteArrayView)>& write) const {
    if (!fits_)
        return false;
    try {
        const Walked walked = Walk(&write, false);
        return walked.read && !walked.nul && walked.in <= capacity_ && walked.out <= capacity_;
    } catch (const Failure&) {
        return false;
    }
}

template <typename Unit>
bool ReversedFile::KeptUnits(const std::function<void(qsizetype, const QString&)>& kept) const {
    // The header is line 1 of the result.
    qsizetype number = 1;
    return EachLineBackward<Unit, true>([](Units<Unit>) { return true; },
                                        [&](Units<Unit> line) {
                                            ++number;
                                            if (!line.empty() && !Turned(line))
                                                kept(number, TextOf(line, form_));
                                        });
}

bool ReversedFile::Kept(const std::function<void(qsizetype, const QString&)>& kept) const {
    if (tool_ != ScriptTool::Reverse)
        return true;
    try {
        return Utf16() ? KeptUnits<char16_t>(kept) : KeptUnits<char>(kept);
    } catch (const Failure&) {
        return false;
    }
}

bool RewritesEachLine(ScriptTool tool) {
    switch (tool) {
    case ScriptTool::InsertPut:
    case ScriptTool::InsertMove:
    case ScriptTool::InsertMoveSneak:
    case ScriptTool::DeletePut:
    case ScriptTool::DeleteMove:
    case ScriptTool::DeleteSneak:
    case ScriptTool::DeleteMoveSneak:
    case ScriptTool::PutToMove:
    case ScriptTool::MoveToPut:
        return true;
    default:
        return false;
    }
}
