// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Journal.h"
#include "platform/FileStamp.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class Failure;
class JournalFile;

// The journal of the open script's unsaved edits. Edits are gathered as they are made, at no
// cost that grows with the script, and written with the file the script was read from on a thread
// of its own, each write waited for until the disk holds it.
class EditJournal {
public:
    // Journals go into the folder; `failed` is told, on the writing thread, of the first journal
    // that cannot be written, after which the edits go unjournaled.
    EditJournal(QString folder, std::function<void(const Failure&)> failed);
    // What is gathered is written first; the journal stays, as it does when the program is killed.
    ~EditJournal();
    EditJournal(const EditJournal&) = delete;
    EditJournal& operator=(const EditJournal&) = delete;

    // The script rests as the disk holds it at path (none while no script is open): the journal of
    // the edits before, if any, is removed, and the file's stamp kept for the next.
    void Rest(const QString& path);
    // The script rests on the journal a stopped copy left, taken over with the edits it holds put
    // back: this copy's edits follow them there.
    void TakeOver(std::unique_ptr<JournalFile> file);
    void Add(const Journal::Edit& edit);
    // Writes what is gathered; SyncNow waits until the disk holds it.
    void Sync();
    void SyncNow();
    bool Gathered() const { return !gathered_.isEmpty(); }
    // Whether edits were journalled since the script rested.
    bool HoldsEdits() const { return begun_ || Gathered(); }
    const QString& Folder() const { return folder_; }
    // The journal being written, once it is; empty before.
    QString Path() const;

private:
    void Post(std::function<void()> task);
    void Work();
    void Begin(const QString& path, const FileStamp& stamp, const QString& name);

    const QString folder_;
    const std::function<void(const Failure&)> failed_;
    // The window's side.
    QString script_;
    FileStamp stamp_;
    QByteArray gathered_;
    bool begun_ = false;
    // The writing thread's side.
    std::unique_ptr<JournalFile> file_;
    bool broken_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread worker_;
};

// How the names of the journals of the script begin, whichever copy writes them.
QString JournalNamePrefix(const QString& script);

// The folder of the journals: $XDG_STATE_HOME/script-velkar, by default
// ~/.local/state/script-velkar.
QString JournalFolder();
