// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorWindow.h"
#include "files/Journal.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class EditJournal;
class FileCommands;
class ScriptDocument;

// A journal left by a copy of the editor that no longer runs.
struct LeftJournal {
    QString file;
    QDateTime changed; // when it was last written
    std::optional<Journal::Identity> identity;
    QString unreadable; // why it cannot be read, when it cannot
};

// The journals of the user's own in the folder that no running copy holds, the oldest first; of
// one script alone when it is named. Only their headers are read.
std::vector<LeftJournal> LeftJournals(const QString& folder, const QString& script = QString());

// What a window shows of the recovered edits besides the text: the caret's place, as a byte of the
// script box's UTF-8 text, and the lines the last tool kept.
struct RecoveredViews {
    std::function<void(qsizetype)> placeCaret;
    std::function<void(const std::vector<KeptLine>&)> showKept;
};

// Offers the unsaved changes of a stopped run back: Recover opens the script as it was when they
// began, puts them back as one undo step and leaves the script modified, writing nothing but the
// journal, which this run takes over, with the caret and the kept lines as they were; undone back
// to the file's text, it is not modified unless the file changed since; Discard removes the
// journal; Later keeps it for the next start.
class Recovery {
public:
    Recovery(EditorWindow& window, EditorQuestions& questions, FileCommands& commands,
             ScriptDocument& document, EditJournal& journal, RecoveredViews views = {});
    // Every journal left, until one is recovered: once, as the editor starts, however often the
    // window is activated after.
    void OfferAtStart();
    // The journals left of one script, as when it is opened.
    void Offer(const QString& script);

private:
    // True when the changes were recovered.
    bool Ask(const LeftJournal& left);
    void Recover(const LeftJournal& left);

    EditorWindow& window_;
    EditorQuestions& questions_;
    FileCommands& commands_;
    ScriptDocument& document_;
    EditJournal& journal_;
    RecoveredViews views_;
    bool offering_ = false;
    bool offeredAtStart_ = false;
};
