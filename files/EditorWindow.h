// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "document/TextCodec.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

// What the file commands need of the main window.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;

    // The script as lines, and the comment's text with CR LF breaks; setting the script fills its
    // box in one step.
    virtual ScriptText Script() const = 0;
    virtual void SetScript(const ScriptText& script) = 0;
    // The box filled anew as SetScript fills it, from the bytes the box holds (UTF-8, lines broken
    // by LF): `fill` gives them to `put` in pieces, about `expected` bytes in all, for which room
    // is made at once. Should `fill` fail before it gives any, the box is left as it was; part way,
    // with what it was given. The failure goes on.
    using BoxFill = std::function<void(const std::function<void(QByteArrayView)>& put)>;
    virtual void FillScript(const BoxFill& fill, qsizetype expected) = 0;
    // The script put in place of the box's as one undo step, so that Undo brings the old back.
    virtual void ReplaceScript(const ScriptText& script) = 0;
    // The box's own bytes (UTF-8, lines broken by LF): how many, `length` of them from `from`
    // (fewer where they end), and `removed` of them at `position` replaced as a key would.
    virtual qsizetype ScriptSize() const = 0;
    virtual QByteArray ScriptBytes(qsizetype from, qsizetype length) const = 0;
    virtual void EditScript(qsizetype position, qsizetype removed, QByteArrayView inserted) = 0;
    // The changes of the script between the two are one undo step.
    virtual void BeginUndoStep() = 0;
    virtual void EndUndoStep() = 0;
    virtual QString Comment() const = 0;
    virtual void SetComment(const QString& text) = 0;

    virtual void SetCaption(const QString& caption) = 0;
    // Focuses the script box when it is enabled.
    virtual void FocusScript() = 0;
    virtual void SetWaitCursor(bool waiting) = 0;
    // The encoding the open file is read and written in; nothing while no file is open.
    virtual void ShowEncoding(std::optional<TextEncoding> encoding) = 0;
};

enum class Answer { Yes, No, Cancel };

// The questions the commands ask the user; the window answers with Qt's dialogs, tests by script.
class EditorQuestions {
public:
    virtual ~EditorQuestions() = default;

    virtual std::optional<QString> AskOpenPath(const QString& folder) = 0;
    virtual std::optional<QString> AskSavePath(const QString& title, const QString& folder) = 0;
    virtual Answer AskYesNoCancel(const QString& question) = 0;
    // A question that has no Cancel: Yes or No (Escape and the close box are No, and No is the
    // default).
    virtual Answer AskYesNo(const QString& question) = 0;
    // A question that has no No: Yes or Cancel (Escape and the close box are Cancel).
    virtual Answer AskYesCancel(const QString& question) = 0;
    // The error box: the message, with the reason and the full path behind it as its details.
    virtual void ShowError(const QString& message, const QString& detail) = 0;
    // Something the user must know that is no error.
    virtual void Tell(const QString& message) = 0;
    // Recover (Yes, the default), Discard (No) or Later (Cancel, as Escape and the close box are).
    virtual Answer AskRecover(const QString& question) = 0;
};
