// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ScriptDocument.h"

#include "platform/FileName.h"

ScriptDocument::ScriptDocument() {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ScriptDocument::Look);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ScriptDocument::Look);
}

void ScriptDocument::Open(const QString& path) {
    open_ = true;
    path_ = path;
    emit Opened(path);
}

void ScriptDocument::Close() {
    if (std::exchange(open_, false))
        emit Closed();
}

void ScriptDocument::Rest() {
    const bool was = IsModified();
    away_ = changed_ = gone_ = false;
    TellModified(was);
    const QString path = open_ ? path_ : QString();
    Watch(path);
    emit SavedOrRead(path);
}

void ScriptDocument::Watch(const QString& path) {
    told_ = stamp_;
    if (path == watched_)
        return;
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty())
        watcher_.removePaths(watched);
    watched_ = path;
    if (watched_.isEmpty())
        return;
    watcher_.addPath(FolderOfFileName(watched_));
    watcher_.addPath(watched_);
}

void ScriptDocument::Look() {
    if (watched_.isEmpty())
        return;
    // A file replaced by a rename is a new file to watch.
    if (!watcher_.files().contains(watched_))
        watcher_.addPath(watched_);
    const FileStamp now = StampOf(watched_);
    // A script never written has no file for another program to remove.
    gone_ = stamp_.exists && !now.exists;
    if (now == stamp_ || now == told_)
        return;
    told_ = now;
    emit ChangedOnDisk(!now.exists);
}

void ScriptDocument::ScriptMoved(bool awayFromSavePoint) {
    const bool was = IsModified();
    away_ = awayFromSavePoint;
    TellModified(was);
}

void ScriptDocument::Changed() {
    const bool was = IsModified();
    changed_ = true;
    TellModified(was);
}

void ScriptDocument::TellModified(bool was) {
    if (IsModified() != was)
        emit ModifiedChanged(IsModified());
}
