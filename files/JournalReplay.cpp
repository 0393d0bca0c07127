// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/JournalReplay.h"

#include "document/Utf8Script.h"
#include "platform/Failure.h"
#include "tools/ToolStep.h"

namespace {

QByteArray Utf8Of(const ScriptText& script) {
    QByteArray text;
    EncodeUtf8Script(script, [&text](QByteArrayView chunk) { text += chunk; });
    return text;
}

// A position between two characters of UTF-8 text.
bool Boundary(const ReplayTarget& target, qsizetype at) {
    return at == target.TextSize() ||
           (static_cast<unsigned char>(target.TextBytes(at, 1).front()) & 0xC0) != 0x80;
}

// Whether the edit fits the text: it removes what the text holds there, between characters, and
// inserts whole characters, so that the text stays UTF-8 as the box holds it.
bool Fits(const ReplayTarget& target, const Journal::Edit& edit) {
    const qsizetype size = target.TextSize();
    return edit.position <= size && edit.removed.size() <= size - edit.position &&
           Boundary(target, edit.position) &&
           Boundary(target, edit.position + edit.removed.size()) &&
           target.TextBytes(edit.position, edit.removed.size()) == edit.removed &&
           edit.inserted.isValidUtf8();
}

bool Put(ReplayTarget& target, const Journal::Edit& edit) {
    switch (edit.kind) {
    case Journal::Edit::Comment:
        if (!edit.inserted.isValidUtf8())
            return false;
        target.SetComment(QString::fromUtf8(edit.inserted));
        return true;
    case Journal::Edit::Tool: {
        const std::optional<ScriptTool> tool = ToolNamed(QString::fromUtf8(edit.inserted));
        if (!tool)
            return false;
        try {
            target.RunTool(*tool);
        } catch (const Failure&) {
            return false;
        }
        return true;
    }
    case Journal::Edit::Text:
        if (!Fits(target, edit))
            return false;
        target.ReplaceText(edit.position, edit.removed.size(), edit.inserted);
        return true;
    }
    return false;
}

} // namespace

std::size_t Replay(ReplayTarget& target, const std::vector<Journal::Edit>& edits) {
    std::size_t put = 0;
    while (put < edits.size() && Put(target, edits[put]))
        ++put;
    return put;
}

void Replayed::RunTool(ScriptTool tool) {
    ScriptText script = ScriptFromUtf8(text);
    SilentMeter meter;
    RunToolStep(tool, script, meter, comment, false);
    text = Utf8Of(script);
}
