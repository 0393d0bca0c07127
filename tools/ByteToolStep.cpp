// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ByteToolStep.h"

#include "document/ScriptFile.h"
#include "document/Utf8Script.h"
#include "platform/Failure.h"
#include "platform/Messages.h"
#include "tools/LineTool.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

// How many moves of the meter a tool makes at most, each a step of its bar or less: the bar
// moves on smoothly, and a long script is not slowed by a move for every line.
constexpr int MeterMoves = 1024;

// The lines of the bytes: every LF ends one, and what follows the last LF is one unless empty.
int LineCount(std::string_view bytes) {
    if (bytes.empty())
        return 0;
    const auto breaks = std::count(bytes.begin(), bytes.end(), '\n');
    return int(breaks + (bytes.back() == '\n' ? 0 : 1));
}

// Bytes written one after another into room made ahead (not cleared first, as it is written
// whole), grown when a line needs more.
class Output {
public:
    explicit Output(qsizetype room) : bytes_(room, Qt::Uninitialized) {}
    void Put(std::string_view text) {
        const auto size = qsizetype(text.size());
        if (used_ + size + 1 > bytes_.size())
            bytes_.resize(std::max(2 * bytes_.size(), used_ + size + 1));
        std::memcpy(bytes_.data() + used_, text.data(), text.size());
        used_ += size;
        bytes_[used_++] = '\n';
    }
    QByteArray Take() {
        bytes_.truncate(used_);
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    qsizetype used_ = 0;
};

// The line's text, a U+FEFF at its start a character of it, as ScriptFromUtf8 reads it.
QString TextOf(std::string_view line) {
    const QByteArrayView bytes(line.data(), qsizetype(line.size()));
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

struct WayBack {
    // UTF-16 units the lines gained (or lost, below 0) as they were turned round.
    qsizetype unitsGained = 0;
    // The bytes of the longest line, before it was turned round or after.
    qsizetype longestLine = 0;
};

// The way back of the `lines` lines of `script` put out, each with its LF, as ReverseScript makes
// it; the lines it keeps numbered from `firstNumber`, when asked for.
WayBack PutWayBack(std::string_view script, int lines, Output& out, std::vector<KeptLine>* kept,
                   int firstNumber, ProgressMeter& meter) {
    WayBack made;
    const int every = std::max(1, lines / MeterMoves);
    // The empty last line after the last break is none.
    size_t end = script.size() - (script.ends_with('\n') ? 1 : 0);
    for (int k = 0; k < lines; ++k) {
        size_t start = end;
        while (start > 0 && script[start - 1] != '\n')
            --start;
        const std::string_view line = script.substr(start, end - start);
        if (const std::optional<std::string_view> back = SwappedBytes(line)) {
            out.Put(*back);
            made.unitsGained += qsizetype(back->size()) - qsizetype(line.size());
            made.longestLine = std::max(made.longestLine, qsizetype(back->size()));
        } else {
            out.Put(line);
            if (kept && !line.empty())
                kept->push_back({firstNumber + k, TextOf(line)});
        }
        made.longestLine = std::max(made.longestLine, qsizetype(line.size()));
        // The one walk stands for both of the general way's passes.
        if ((k + 1) % every == 0)
            meter.SetPosition(2 * (k + 1));
        end = start == 0 ? 0 : start - 1;
    }
    return made;
}

// Fails as CheckFileCapacity does for a script of `lines` lines, its last line ended by a break,
// holding `units` UTF-16 units besides its breaks.
void CheckCapacity(const QString& header, int lines, qsizetype units) {
    if (1 + header.size() + 2 + units + 2 * qsizetype(lines) > MemoCapacity)
        throw Failure(Messages::TextExceedsCapacity(), Messages::CapacityReason(MemoCapacity));
}

} // namespace

bool HasByteForm(ScriptTool tool) {
    return tool == ScriptTool::Reverse || tool == ScriptTool::AddWayBack;
}

std::optional<ByteToolStep> RunByteToolStep(ScriptTool tool, std::string_view bytes,
                                            ProgressMeter& meter, const QString& header,
                                            bool wantKept) {
    if (!HasByteForm(tool) || std::memchr(bytes.data(), '\r', bytes.size()) ||
        !QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8())
        return std::nullopt;
    const int lines = LineCount(bytes);
    ByteToolStep made;
    MeterSession session(meter, 2 * lines);
    if (lines == 0)
        return made;
    const bool addsWayBack = tool == ScriptTool::AddWayBack;
    // Add Way Back puts the way back after the script's own lines, each ended by a break.
    Output out(qsizetype(bytes.size() + (addsWayBack ? bytes.size() + 1 : 0) + 64));
    // Room for every line, of which only what is used is ever touched: the list is not moved
    // as it grows.
    if (wantKept)
        made.step.kept.reserve(size_t(lines));
    if (addsWayBack) {
        const std::string_view own =
            bytes.substr(0, bytes.size() - (bytes.ends_with('\n') ? 1 : 0));
        out.Put(own);
    }
    const WayBack back = PutWayBack(bytes, lines, out, wantKept ? &made.step.kept : nullptr,
                                    addsWayBack ? lines + 1 : 1, meter);
    meter.SetPosition(2 * lines);
    // The script's own units, its breaks left out, and those of the way back.
    const qsizetype own = Utf16Units(QByteArrayView(bytes.data(), qsizetype(bytes.size()))) -
                          qsizetype(std::count(bytes.begin(), bytes.end(), '\n'));
    const qsizetype units = (addsWayBack ? 2 * own : own) + back.unitsGained;
    const int resultLines = addsWayBack ? 2 * lines : lines;
    CheckCapacity(header, resultLines, units);
    made.bytes = out.Take();
    made.step.changed =
        QByteArrayView(made.bytes) != QByteArrayView(bytes.data(), qsizetype(bytes.size()));
    made.step.linesGone = lines - resultLines;
    made.longestLine = back.longestLine;
    if (!made.step.changed)
        made.bytes.clear();
    return made;
}
