// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/JournalReplay.h"

#include "document/ScriptFile.h"
#include "document/Utf8Script.h"
#include "tools/ScriptTools.h"

namespace {

// Rebuilds the boxes by applying journal edits, in order, to UTF-8 text. BoxesOfFile gives the
// starting text and comment, and Replay changes its own copy of them, stopping at the first edit
// that does not fit.
QByteArray Utf8Of(const ScriptText& script) {
    QByteArray text;
    EncodeUtf8Script(script, [&text](QByteArrayView chunk) { text += chunk; });
    return text;
}

// A position between two characters of UTF-8 text.
bool Boundary(const QByteArray& text, qsizetype at) {
    // Continuation bytes have the form 10xxxxxx. In C3 A9, one character, position 1 holds A9,
    // which masks to 80 and is refused; the end is accepted without reading a byte there.
    return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

// Whether the edit fits the text: it removes what the text holds there, between characters, and
// inserts whole characters, so that the text stays UTF-8 as the box holds it.
bool Fits(const QByteArray& text, const Journal::Edit& edit) {
    // The size tests come first because sliced needs a range inside the text. Subtracting avoids
    // an overflowing sum: in 10 bytes, position 8 leaves room to remove 2.
    return edit.position <= text.size() && edit.removed.size() <= text.size() - edit.position &&
           QByteArrayView(text).sliced(edit.position, edit.removed.size()) == edit.removed &&
           Boundary(text, edit.position) && Boundary(text, edit.position + edit.removed.size()) &&
           edit.inserted.isValidUtf8();
}

} // namespace

Replayed BoxesOfFile(const QByteArray& bytes, const QString& path) {
    const ScriptFile file = ScriptFileFromBytes(bytes, path);
    return {Utf8Of(file.script), file.comment};
}

Replayed Replay(Replayed boxes, const std::vector<Journal::Edit>& edits) {
    for (const Journal::Edit& edit : edits) {
        switch (edit.kind) {
        case Journal::Edit::Comment:
            if (!edit.inserted.isValidUtf8())
                break;
            boxes.comment = QString::fromUtf8(edit.inserted);
            continue;
        case Journal::Edit::Tool: {
            const std::optional<ScriptTool> tool = ToolNamed(QString::fromUtf8(edit.inserted));
            if (!tool)
                break;
            // The journal holds only the tool's name, so its effect is computed again; later
            // positions count in the resulting text.
            ScriptText script = ScriptFromUtf8(boxes.text);
            SilentMeter meter;
            RunScriptTool(*tool, script, meter);
            boxes.text = Utf8Of(script);
            continue;
        }
        case Journal::Edit::Text:
            if (!Fits(boxes.text, edit))
                break;
            boxes.text.replace(edit.position, edit.removed.size(), edit.inserted);
            continue;
        }
        boxes.whole = false;
        break;
    }
    return boxes;
}
