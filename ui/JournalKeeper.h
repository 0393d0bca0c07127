// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditJournal.h"
#include "files/Recovery.h"

#include <QObject>
#include <QTimer>

class Failure;
class KeptReport;
class ScriptBox;
class ScriptDocument;
class CommentBox;

// Keeps the journal of the open script's unsaved edits: every edit of the script box and the
// comment, a tool's run by its name and the lines it kept, the caret's place, written at most a
// second after it was made and at once before a dialog would hold the window.
class JournalKeeper : public QObject {
    Q_OBJECT
public:
    // It follows the document: each time the boxes rest on what the disk holds, the journal of
    // the edits before is removed.
    JournalKeeper(QObject* parent, const QString& folder, const ScriptDocument& document,
                  ScriptBox* script, CommentBox* comment, KeptReport* kept);

    // The script rests as the disk holds it at path (none while no script is open): its journal
    // is removed.
    void Rest(const QString& path);
    void ToolRan(const QString& name);
    // A step the journal keeps by its result, the box's whole text, as no tool run alone gives
    // it again.
    void ResultPut();
    void SyncNow();
    EditJournal& Journal() { return journal_; }
    // How a recovery puts the caret and the kept lines back in the window.
    RecoveredViews Views() const;

signals:
    // The journal could not be written, and the system's reason; the edits go on without one.
    void Failed(const QString& message, const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add(const Journal::Edit& edit);
    // What is gathered written, after the caret's place when it moved since the last.
    void Sync();

    ScriptBox* script_;
    KeptReport* kept_;
    qsizetype caret_ = -1; // the caret's place as last journalled
    EditJournal journal_;
    QTimer sync_;
};
