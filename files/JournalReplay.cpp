// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/JournalReplay.h"

#include "document/LineCapacity.h"
#include "document/Utf8Script.h"
#include "platform/Failure.h"
#include "tools/ToolStep.h"

#include <algorithm>

namespace {

using Journal::Edit;

// A position between two characters of UTF-8 text.
bool Boundary(const ReplayTarget& target, qsizetype at) {
    return at == target.TextSize() ||
           (static_cast<unsigned char>(target.TextBytes(at, 1).front()) & 0xC0) != 0x80;
}

// Whether the edit fits the text: it removes what the text holds there, between characters, and
// inserts whole characters, so that the text stays UTF-8 as the box holds it.
bool Fits(const ReplayTarget& target, const Edit& edit) {
    const qsizetype size = target.TextSize();
    return edit.position <= size && edit.removed.size() <= size - edit.position &&
           Boundary(target, edit.position) &&
           Boundary(target, edit.position + edit.removed.size()) &&
           target.TextBytes(edit.position, edit.removed.size()) == edit.removed &&
           edit.inserted.isValidUtf8();
}

// One journal's edits put back. The tools' steps that stand and those undone are kept by the
// index of their run, so that an undo or a redo puts back the text the edits before that run
// left, or the run itself, replayed from the start.
class Replaying {
public:
    Replaying(ReplayTarget& target, const std::vector<Edit>& edits)
        : target_(target), edits_(edits) {
        const bool steps = std::any_of(edits.begin(), edits.end(), [](const Edit& edit) {
            return edit.kind == Edit::Undo || edit.kind == Edit::Redo;
        });
        if (steps)
            start_.emplace(target.TextBytes(0, target.TextSize()), target.Comment());
    }

    std::size_t Run() {
        std::size_t put = 0;
        while (put < edits_.size() && Put(put))
            ++put;
        return put;
    }

private:
    bool Put(std::size_t at) {
        const Edit& edit = edits_[at];
        switch (edit.kind) {
        case Edit::Comment:
            if (!edit.inserted.isValidUtf8())
                return false;
            target_.SetComment(QString::fromUtf8(edit.inserted));
            return true;
        case Edit::Tool:
            return RunTool(at);
        case Edit::Result:
            return PutResult(at);
        case Edit::Undo:
            if (!TakeStep(standing_, undone_, edit.hash, 0))
                return false;
            target_.ShowKept({});
            return true;
        case Edit::Caret:
            if (edit.position > target_.TextSize() || !Boundary(target_, edit.position))
                return false;
            target_.PlaceCaret(edit.position);
            return true;
        case Edit::Kept:
            target_.ShowKept(
                Journal::KeptFromRecord(edit.inserted).value_or(std::vector<KeptLine>()));
            return true;
        case Edit::Redo:
            return TakeStep(undone_, standing_, edit.hash, 1);
        case Edit::Text:
            if (!Fits(target_, edit))
                return false;
            target_.ReplaceText(edit.position, edit.removed.size(), edit.inserted);
            return true;
        }
        return false;
    }

    bool RunTool(std::size_t at) {
        const Edit& edit = edits_[at];
        const std::optional<ScriptTool> tool = ToolNamed(QString::fromUtf8(edit.inserted));
        try {
            if (!tool || !target_.RunTool(*tool, edit.hash))
                return false;
        } catch (const Failure&) {
            return false;
        }
        standing_.push_back(at);
        undone_.clear();
        return true;
    }

    // The step's text as it left it, where it holds what a file opens.
    bool PutResult(std::size_t at) {
        const Edit& edit = edits_[at];
        if (!edit.inserted.isValidUtf8() || Journal::HashOf(edit.inserted) != edit.hash)
            return false;
        try {
            CheckLineLengths(ScriptFromUtf8(edit.inserted), 1);
        } catch (const Failure&) {
            return false;
        }
        target_.ReplaceText(0, target_.TextSize(), edit.inserted);
        standing_.push_back(at);
        undone_.clear();
        return true;
    }

    // The last step of `from` undone, or redone when `runs` is 1, to stand in `to`.
    bool TakeStep(std::vector<std::size_t>& from, std::vector<std::size_t>& to,
                  const QByteArray& hash, std::size_t runs) {
        if (from.empty() || !start_)
            return false;
        const std::size_t run = from.back();
        Replayed text(start_->text, start_->comment);
        const std::vector<Edit> before(edits_.begin(), edits_.begin() + run + runs);
        if (Replaying(text, before).Run() != before.size() || Journal::HashOf(text.text) != hash)
            return false;
        target_.ReplaceText(0, target_.TextSize(), text.text);
        from.pop_back();
        to.push_back(run);
        return true;
    }

    ReplayTarget& target_;
    const std::vector<Edit>& edits_;
    // What the target held before the first edit, where a step may be undone or redone.
    std::optional<Replayed> start_;
    std::vector<std::size_t> standing_, undone_;
};

// Rebuilds the boxes by applying journal edits, in order, to UTF-8 text. BoxesOfFile gives the
// starting text and comment, and Replay changes its own copy of them, stopping at the first edit
// that does not fit.
QByteArray Utf8Of(const ScriptText& script) {
    QByteArray text;
    EncodeUtf8Script(script, [&text](QByteArrayView chunk) { text += chunk; });
    return text;
}

} // namespace

std::size_t Replay(ReplayTarget& target, const std::vector<Journal::Edit>& edits) {
    return Replaying(target, edits).Run();
}

std::optional<ScriptText> ToolResult(ScriptTool tool, ScriptText script, const QString& comment,
                                     const QByteArray& hash) {
    SilentMeter meter;
    RunToolStep(tool, script, meter, comment, false);
    CheckLineLengths(script, 1);
    if (!hash.isEmpty() && Journal::HashOf(script) != hash)
        return std::nullopt;
    return script;
}

bool Replayed::RunTool(ScriptTool tool, const QByteArray& hash) {
    const std::optional<ScriptText> result = ToolResult(tool, ScriptFromUtf8(text), comment, hash);
    if (result)
        text = Utf8Of(*result);
    return result.has_value();
}
