// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Recovery.h"

#include "files/EditJournal.h"
#include "files/FileCommands.h"
#include "files/JournalReplay.h"
#include "files/ScriptDocument.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileStamp.h"
#include "platform/JournalFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <utility>

namespace {

// Finds journals left behind, asks about each, and rebuilds the unsaved text from those accepted.
// Offer walks the list from LeftJournals and hands each entry to Ask, which warns when the
// script's file differs from the one the edits began from, and calls Recover on a yes. Recover
// replays the edits apart from the window, then opens the script and puts the result in its boxes.
// The offering_ flag keeps the opening from starting a second round of questions.
QString LastChanged(const QDateTime& when) {
    const QLocale locale;
    const QString time = locale.toString(when.time(), QLocale::ShortFormat);
    return when.date() == QDate::currentDate()
               ? time
               : locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
}

// Whether the disk still holds the file the edits began from, as far as its stamp tells: the
// file is never opened before the user chose to recover, since it may be a FIFO or a device.
bool DiskHoldsTheStart(const Journal::Identity& identity) {
    const FileStamp now = StampOf(identity.path);
    return identity.stamp.exists ? now == identity.stamp : !now.exists;
}

// The edits put back in the window's boxes.
class WindowTarget : public ReplayTarget {
public:
    WindowTarget(EditorWindow& window, const RecoveredViews& views)
        : window_(window), views_(views) {}

    qsizetype TextSize() const override { return window_.ScriptSize(); }
    QByteArray TextBytes(qsizetype from, qsizetype length) const override {
        return window_.ScriptBytes(from, length);
    }
    void ReplaceText(qsizetype position, qsizetype removed, QByteArrayView inserted) override {
        window_.EditScript(position, removed, inserted);
    }
    bool RunTool(ScriptTool tool, const QByteArray& hash) override {
        const std::optional<ScriptText> result =
            ToolResult(tool, window_.Script(), window_.Comment(), hash);
        if (result)
            window_.ReplaceScript(*result);
        return result.has_value();
    }
    QString Comment() const override { return window_.Comment(); }
    void SetComment(const QString& comment) override { window_.SetComment(comment); }
    void PlaceCaret(qsizetype position) override { caret_ = position; }
    void ShowKept(const std::vector<KeptLine>& kept) override {
        if (views_.showKept)
            views_.showKept(kept);
    }
    // The caret goes where it was once the text is whole.
    void PlaceCaretAtLast() const {
        if (caret_ >= 0 && views_.placeCaret)
            views_.placeCaret(caret_);
    }

private:
    EditorWindow& window_;
    const RecoveredViews& views_;
    qsizetype caret_ = -1;
};

} // namespace

std::vector<LeftJournal> LeftJournals(const QString& folder, const QString& script) {
    std::vector<LeftJournal> left;
    for (const LeftJournalFile& file :
         LeftJournalFiles(folder, Journal::HeaderLimit, Journal::SizeLimit)) {
        LeftJournal journal{file.path, file.changed, std::nullopt, file.unreadable};
        if (journal.unreadable.isEmpty()) {
            try {
                journal.identity = Journal::ReadIdentity(file.head);
            } catch (const Failure& failure) {
                journal.unreadable = failure.OneLine();
            }
        }
        if (!script.isEmpty() && (!journal.identity || journal.identity->path != script))
            continue;
        left.push_back(std::move(journal));
    }
    return left;
}

Recovery::Recovery(EditorWindow& window, EditorQuestions& questions, FileCommands& commands,
                   ScriptDocument& document, EditJournal& journal, RecoveredViews views)
    : window_(window), questions_(questions), commands_(commands), document_(document),
      journal_(journal), views_(std::move(views)) {}

void Recovery::OfferAtStart() {
    if (!std::exchange(offeredAtStart_, true))
        Offer(QString());
}

void Recovery::Offer(const QString& script) {
    // Recovering opens a file, which offers its journals in turn.
    if (std::exchange(offering_, true))
        return;
    std::vector<LeftJournal> left;
    try {
        left = LeftJournals(journal_.Folder(), script);
    } catch (const Failure&) {
        // A folder that is not the user's own offers nothing; the journal tells why.
    }
    for (const LeftJournal& journal : left)
        if (Ask(journal))
            break;
    offering_ = false;
}

bool Recovery::Ask(const LeftJournal& left) {
    if (!left.identity) {
        questions_.Tell(QCoreApplication::translate(
                            "Recovery", "A journal of unsaved changes cannot be read, and is "
                                        "kept: %1 (%2)")
                            .arg(QDir::toNativeSeparators(left.file), left.unreadable));
        return false;
    }
    const Journal::Identity& identity = *left.identity;
    QString question =
        QCoreApplication::translate(
            "Recovery", "Script Velkar stopped with unsaved changes to %1, last changed %2.")
            .arg(ShownFileName(QDir::toNativeSeparators(identity.path)), LastChanged(left.changed));
    if (!DiskHoldsTheStart(identity))
        question += QLatin1Char(' ') +
                    QCoreApplication::translate(
                        "Recovery", "The file has changed on disk since: recovered, they wait in "
                                    "the window to be saved over it or under another name.");
    question += QLatin1Char(' ') + QCoreApplication::translate("Recovery", "Recover them?");
    switch (questions_.AskRecover(question)) {
    case Answer::Yes:
        Recover(left);
        return true;
    case Answer::No:
        QFile::remove(left.file);
        return false;
    case Answer::Cancel:
        break;
    }
    return false;
}

void Recovery::Recover(const LeftJournal& left) {
    // Locked from here, so that no other copy recovers the same edits meanwhile.
    std::unique_ptr<JournalFile> file = JournalFile::TakeOver(left.file);
    const Journal::Contents contents = Journal::Read(file->Read(Journal::SizeLimit));
    if (!commands_.SavePrompt())
        return;
    commands_.OpenAsItWas(contents.identity.path, contents.base, contents.identity.stamp);
    WindowTarget target(window_, views_);
    window_.BeginUndoStep();
    const std::size_t put = Replay(target, contents.edits);
    window_.EndUndoStep();
    target.PlaceCaretAtLast();
    // The file's text stays the save point that Undo comes back to, unless the file changed.
    if (!DiskHoldsTheStart(contents.identity))
        document_.Changed();
    // What could not be put back goes, so that this run's edits follow the last one that was.
    file->CutTo(put == 0 ? contents.startEnd : contents.editEnds[put - 1]);
    journal_.TakeOver(std::move(file));
}
