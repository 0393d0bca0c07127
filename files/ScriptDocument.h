// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TextCodec.h"
#include "platform/FileStamp.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// The open script's state, in one place: whether a script is open and the file it is under, the
// encoding it is read and written in, the file's stamp as it was last read or written here,
// whether the script is modified since, and what another program did to the file meanwhile. The
// window's parts follow its signals, and the file commands and the recovery set it.
class ScriptDocument : public QObject {
    Q_OBJECT
public:
    bool IsOpen() const { return open_; }
    // The file of the script open, or the last one while none is.
    const QString& Path() const { return path_; }
    TextEncoding Encoding() const { return encoding_; }
    const FileStamp& Stamp() const { return stamp_; }
    bool IsModified() const { return away_ || changed_; }
    // Whether the open script stands under a name it has not been written to yet, started there
    // or recovered unsaved, so that its first save makes the file.
    bool IsUnwritten() const { return open_ && !stamp_.exists; }
    // Whether another program removed the file since the boxes rested on it, so that the window
    // holds the only copy of the script, modified or not.
    bool IsGone() const { return open_ && gone_; }
    // Whether closing the script would lose text no file holds: it asks to be saved first.
    bool HoldsUnsaved() const { return IsModified() || IsGone(); }

    ScriptDocument();

    // The script is open under path: read anew, started, or saved under another name.
    void Open(const QString& path);
    void Close();
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
    void SetStamp(const FileStamp& stamp) { stamp_ = stamp; }
    // The boxes hold what the disk holds of the open script, or nothing is open: not modified,
    // and a change on disk from here on is another program's.
    void Rest();
    // The script box stands away from its save point, or back at it.
    void ScriptMoved(bool awayFromSavePoint);
    // A change no save point of the script box covers, the comment's or a recovery's: the script
    // is modified until it rests.
    void Changed();

signals:
    // Each time a script is opened, started or saved under another name.
    void Opened(const QString& path);
    void Closed();
    void ModifiedChanged(bool modified);
    // The boxes hold what the disk holds at path, or nothing is open when path is empty.
    void SavedOrRead(const QString& path);
    // Another program changed or removed the open file since the boxes rested on it; told again
    // only after a further change.
    void ChangedOnDisk(bool removed);

private:
    void TellModified(bool was);
    // The file and its folder watched, so that a file replaced by a rename is seen too.
    void Watch(const QString& path);
    void Look();

    bool open_ = false;
    QString path_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    FileStamp stamp_;
    bool away_ = false;
    bool changed_ = false;
    bool gone_ = false;
    QFileSystemWatcher watcher_;
    QString watched_;
    FileStamp told_; // what was last told of, so that the same change is not told twice
};
