// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Recovery.h"

#include "document/ScriptFile.h"
#include "document/Utf8Script.h"
#include "files/EditJournal.h"
#include "files/FileCommands.h"
#include "files/JournalReplay.h"
#include "platform/Failure.h"
#include "platform/FileRead.h"
#include "platform/JournalFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>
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

// Whether the disk still holds the file the edits began from.
bool DiskHoldsTheStart(const Journal::Identity& identity) {
    const FileStamp now = StampOf(identity.path);
    if (!identity.stamp.exists)
        return !now.exists;
    // With no file or no hash there are no contents to compare, so the stamps decide. Otherwise
    // the bytes do, and a file merely rewritten with the same contents still counts as unchanged.
    if (!now.exists || identity.hash.isEmpty())
        return now == identity.stamp;
    try {
        return QCryptographicHash::hash(ReadWholeFile(identity.path), QCryptographicHash::Sha256) ==
               identity.hash;
    } catch (const Failure&) {
        // A file that cannot be read counts as changed, which only adds the warning to the
        // question.
        return false;
    }
}

} // namespace

std::vector<LeftJournal> LeftJournals(const QString& folder, const QString& script) {
    std::vector<LeftJournal> left;
    // Time sorts the newest first, and Reversed turns that round.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.journal")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& info : files) {
        if (JournalHeld(info.filePath()))
            continue;
        LeftJournal journal{info.filePath(), info.lastModified(), std::nullopt, QString()};
        try {
            journal.contents = Journal::Read(ReadWholeFile(info.filePath()));
        } catch (const Failure& failure) {
            journal.unreadable = failure.OneLine();
        }
        // An unreadable journal names no script, so it is listed only when no script is asked for.
        if (!script.isEmpty() && (!journal.contents || journal.contents->identity.path != script))
            continue;
        left.push_back(std::move(journal));
    }
    return left;
}

Recovery::Recovery(EditorWindow& window, EditorQuestions& questions, FileCommands& commands,
                   EditJournal& journal)
    : window_(window), questions_(questions), commands_(commands), journal_(journal) {}

void Recovery::Offer(const QString& script) {
    // Recovering opens a file, which offers its journals in turn.
    if (std::exchange(offering_, true))
        return;
    for (const LeftJournal& left : LeftJournals(journal_.Folder(), script))
        if (Ask(left))
            break;
    offering_ = false;
}

bool Recovery::Ask(const LeftJournal& left) {
    if (!left.contents) {
        questions_.Tell(QCoreApplication::translate(
                            "Recovery", "A journal of unsaved changes cannot be read, and is "
                                        "kept: %1 (%2)")
                            .arg(QDir::toNativeSeparators(left.file), left.unreadable));
        return false;
    }
    const Journal::Identity& identity = left.contents->identity;
    const QString name = FileNameOf(identity.path);
    QString question =
        QCoreApplication::translate(
            "Recovery", "Script Velkar stopped with unsaved changes to %1, last changed %2.")
            .arg(name, LastChanged(left.changed));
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
        // Only a refusal deletes the journal here; Cancel leaves it in the folder, and both let
        // Offer go on to the next one.
        QFile::remove(left.file);
        return false;
    case Answer::Cancel:
        break;
    }
    return false;
}

void Recovery::Recover(const LeftJournal& left) {
    const Journal::Contents& contents = *left.contents;
    const QString& path = contents.identity.path;
    // The edits began from the journal's own copy of the file, or from nothing for a script
    // never saved.
    Replayed start;
    if (contents.base)
        start = BoxesOfFile(*contents.base, path);
    else if (contents.identity.stamp.exists)
        start = BoxesOfFile(ReadWholeFile(path), path);
    // Replayed before the prompt and before the window is touched, so a failure to read the
    // starting file leaves the boxes as they were.
    const Replayed recovered = Replay(start, contents.edits);
    // Cancelling returns before the removal at the end, so the old journal stays.
    if (!commands_.SavePrompt())
        return;
    commands_.OpenOrStart(path);
    // The box as the file filled it, so that this copy's journal holds the recovered edits too.
    QByteArray opened;
    EncodeUtf8Script(window_.Script(), [&opened](QByteArrayView chunk) { opened += chunk; });
    // The whole text is replaced because the file just opened may differ from the one the edits
    // began from, and their positions would not hold in it.
    window_.ReplaceScript(ScriptFromUtf8(recovered.text));
    // Recorded as one edit at byte 0 that removes all the box held. Replay accepts an edit only
    // where the removed bytes match, so opened has to be taken before the replacement.
    journal_.Add({Journal::Edit::Text, 0, opened, recovered.text});
    if (window_.Comment() != recovered.comment)
        window_.SetComment(recovered.comment);
    window_.SetModified(true);
    // This comes before the removal so that the old journal is not given up until the new one has
    // been synced.
    journal_.SyncNow();
    QFile::remove(left.file);
}
