// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JournalKeeper.h"

#include "files/ScriptDocument.h"
#include "platform/Failure.h"
#include "ui/CommentBox.h"
#include "ui/KeptReport.h"
#include "ui/ScriptBox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace {

// How long an edit may wait before the disk holds it.
constexpr int SyncMs = 1000;

} // namespace

JournalKeeper::JournalKeeper(QObject* parent, const QString& folder, const ScriptDocument& document,
                             ScriptBox* script, CommentBox* comment, KeptReport* kept)
    : QObject(parent), script_(script), kept_(kept),
      journal_(folder, [this](const Failure& failure) {
          // Told on the window's thread, once.
          QMetaObject::invokeMethod(
              this,
              [this, message = failure.Message(), reason = failure.Reason()] {
                  emit Failed(message, reason);
              },
              Qt::QueuedConnection);
      }) {
    connect(&document, &ScriptDocument::SavedOrRead, this, &JournalKeeper::Rest);
    sync_.setSingleShot(true);
    sync_.setInterval(SyncMs);
    connect(&sync_, &QTimer::timeout, this, &JournalKeeper::Sync);
    connect(script, &ScriptBox::Edited, this,
            [this](qsizetype position, const QByteArray& removed, const QByteArray& inserted) {
                Add({Journal::Edit::Text, position, removed, inserted});
            });
    // A tool's step undone or redone is the journal's own record, not the whole text twice.
    connect(script, &ScriptBox::ToolStepTaken, this, [this](bool undone) {
        Add({undone ? Journal::Edit::Undo : Journal::Edit::Redo, 0, {}, {}, script_->Hash()});
    });
    // The kept lines and the caret matter only to edits that are journalled.
    connect(kept, &KeptReport::Told, this, [this](const std::vector<KeptLine>& lines) {
        if (journal_.HoldsEdits())
            Add({Journal::Edit::Kept, 0, {}, Journal::KeptRecordText(lines)});
    });
    connect(script, &PlainTextBox::CaretPlaced, this, [this] {
        if (journal_.HoldsEdits() && !sync_.isActive())
            sync_.start();
    });
    connect(comment, &QLineEdit::textChanged, this, [this](const QString& text) {
        Add({Journal::Edit::Comment, 0, {}, text.toUtf8()});
    });
    // A dialog holds the window's event loop until it is answered, and may be where the session
    // ends: what is gathered is on disk before it shows.
    qApp->installEventFilter(this);
}

bool JournalKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) && journal_.Gathered())
        SyncNow();
    return QObject::eventFilter(watched, event);
}

void JournalKeeper::Add(const Journal::Edit& edit) {
    journal_.Add(edit);
    if (!sync_.isActive())
        sync_.start();
}

void JournalKeeper::Rest(const QString& path) {
    sync_.stop();
    caret_ = -1;
    journal_.Rest(path);
}

void JournalKeeper::Sync() {
    if (journal_.HoldsEdits() && script_->Caret() != caret_) {
        caret_ = script_->Caret();
        journal_.Add({Journal::Edit::Caret, caret_});
    }
    journal_.Sync();
}

RecoveredViews JournalKeeper::Views() const {
    return {[box = script_](qsizetype position) {
                box->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, ulong(position));
                box->ShowCaretLineInMiddle();
            },
            [kept = kept_](const std::vector<KeptLine>& lines) { kept->Show(lines); }};
}

void JournalKeeper::ToolRan(const QString& name) {
    Add({Journal::Edit::Tool, 0, {}, name.toUtf8(), script_->Hash()});
}

void JournalKeeper::ResultPut() {
    Add({Journal::Edit::Result, 0, {}, script_->AllBytes().toByteArray(), script_->Hash()});
}

void JournalKeeper::SyncNow() {
    sync_.stop();
    Sync();
    journal_.SyncNow();
}
