// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Journal.h"
#include "tools/ScriptTools.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Where a journal's edits are put back: the script box's text, as its UTF-8 bytes with LF breaks,
// and the comment.
class ReplayTarget {
public:
    virtual ~ReplayTarget() = default;
    virtual qsizetype TextSize() const = 0;
    // `length` bytes from `from`, fewer where the text ends.
    virtual QByteArray TextBytes(qsizetype from, qsizetype length) const = 0;
    virtual void ReplaceText(qsizetype position, qsizetype removed, QByteArrayView inserted) = 0;
    // The tool run on the whole script, its result put in place only when it holds what a file
    // opens and its HashOf is `hash` (any, when empty); false, the text as it was, otherwise.
    virtual bool RunTool(ScriptTool tool, const QByteArray& hash) = 0;
    virtual QString Comment() const = 0;
    virtual void SetComment(const QString& comment) = 0;
    // Where the caret was and the lines the last tool kept, which only a window shows.
    virtual void PlaceCaret(qsizetype) {}
    virtual void ShowKept(const std::vector<KeptLine>&) {}
};

// Each edit in turn: a text edit where the text holds what it removed, between characters, a tool
// run again on the text, the undo or redo of a tool's step, the comment's new text, the caret's
// place between characters, the kept lines (which an undone tool's step ends). Stops at the
// first edit that does not fit, or that would leave another text than it left; how many were put
// back.
std::size_t Replay(ReplayTarget& target, const std::vector<Journal::Edit>& edits);

// The edits on the bytes of a text alone.
struct Replayed : ReplayTarget {
    Replayed(QByteArray text, QString comment)
        : text(std::move(text)), comment(std::move(comment)) {}

    qsizetype TextSize() const override { return text.size(); }
    QByteArray TextBytes(qsizetype from, qsizetype length) const override {
        return text.mid(from, length);
    }
    void ReplaceText(qsizetype position, qsizetype removed, QByteArrayView inserted) override {
        text.replace(position, removed, inserted);
    }
    bool RunTool(ScriptTool tool, const QByteArray& hash) override;
    QString Comment() const override { return comment; }
    void SetComment(const QString& value) override { comment = value; }

    QByteArray text;
    QString comment;
};

// The script a tool makes of the script, as the window would put it in the box; none when the
// result would not open again or its HashOf is not `hash` (any, when empty). Fails as the tool
// fails.
std::optional<ScriptText> ToolResult(ScriptTool tool, ScriptText script, const QString& comment,
                                     const QByteArray& hash);
