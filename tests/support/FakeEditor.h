// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Utf8Script.h"
#include "files/EditorWindow.h"
#include "files/ScriptDocument.h"

#include <QStringList>
#include <deque>

// A window without widgets: it holds what the commands set.
class FakeWindow : public EditorWindow {
public:
    ScriptText Script() const override { return ScriptText(script); }
    void SetScript(const ScriptText& text) override {
        script = text.Text();
        Changed();
    }
    void FillScript(const BoxFill& fill, qsizetype) override {
        QByteArray bytes;
        fill([&bytes](QByteArrayView piece) { bytes += piece; });
        SetScript(ScriptFromUtf8(bytes));
    }
    void ReplaceScript(const ScriptText& text) override { SetScript(text); }
    qsizetype ScriptSize() const override { return Utf8().size(); }
    QByteArray ScriptBytes(qsizetype from, qsizetype length) const override {
        return Utf8().mid(from, length);
    }
    void EditScript(qsizetype position, qsizetype removed, QByteArrayView inserted) override {
        QByteArray bytes = Utf8();
        bytes.replace(position, removed, inserted);
        SetScript(ScriptFromUtf8(bytes));
    }
    void BeginUndoStep() override {}
    void EndUndoStep() override {}
    QString Comment() const override { return comment; }
    void SetComment(const QString& text) override {
        comment = text;
        Changed();
    }
    void SetCaption(const QString& text) override { caption = text; }
    void FocusScript() override { focused = document.IsOpen(); }
    void SetWaitCursor(bool waiting) override { waitCursor = waiting; }
    void ShowEncoding(std::optional<TextEncoding> encoding) override { shownEncoding = encoding; }

    QByteArray Utf8() const {
        QByteArray bytes;
        EncodeUtf8Script(Script(), [&bytes](QByteArrayView chunk) { bytes += chunk; });
        return bytes;
    }
    // What the boxes' change notifications do.
    void Changed() { document.Changed(); }

    QString script, comment, caption = QStringLiteral("Morvane's Script Velkar");
    bool focused = false, waitCursor = false;
    // The open script's state, which the commands keep.
    ScriptDocument document;
    std::optional<TextEncoding> shownEncoding;
};

// Answers the questions from a script of answers, and records what was asked.
class ScriptedQuestions : public EditorQuestions {
public:
    std::optional<QString> AskOpenPath(const QString& folder) override {
        asked << QStringLiteral("open in ") + folder;
        return NextPath();
    }
    std::optional<QString> AskSavePath(const QString& title, const QString& folder) override {
        asked << title + QStringLiteral(" in ") + folder;
        return NextPath();
    }
    Answer AskYesNoCancel(const QString& question) override {
        asked << question;
        const QString answer = answers.empty() ? QString() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (answer == QStringLiteral("yes"))
            return Answer::Yes;
        return answer == QStringLiteral("cancel") ? Answer::Cancel : Answer::No;
    }
    Answer AskYesNo(const QString& question) override {
        return AskYesNoCancel(question) == Answer::Yes ? Answer::Yes : Answer::No;
    }
    Answer AskYesCancel(const QString& question) override {
        return AskYesNoCancel(question) == Answer::Yes ? Answer::Yes : Answer::Cancel;
    }
    void ShowError(const QString& message, const QString& detail) override {
        errors << message;
        details << detail;
    }
    void Tell(const QString& message) override { told << message; }
    // "yes" recovers, "no" discards; anything else, or no answer, is Later.
    Answer AskRecover(const QString& question) override {
        asked << question;
        if (answers.empty())
            return Answer::Cancel;
        const QString answer = answers.front();
        answers.pop_front();
        return answer == QStringLiteral("yes")  ? Answer::Yes
               : answer == QStringLiteral("no") ? Answer::No
                                                : Answer::Cancel;
    }

    // Paths for the file dialogs ("" cancels) and "yes", "no" or "cancel" for the prompt, in
    // order.
    std::deque<QString> answers;
    QStringList asked;
    QStringList errors;
    QStringList details; // the details of each error, in order
    QStringList told;

private:
    std::optional<QString> NextPath() {
        if (answers.empty())
            return std::nullopt;
        const QString path = answers.front();
        answers.pop_front();
        if (path.isEmpty())
            return std::nullopt;
        return path;
    }
};
