// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Descriptor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// A journal file this copy of the editor writes: readable by the user alone, and locked while it
// is open, so that another copy knows it is still being written.
//
// Journals are kept only in a folder that is the user's own: a real folder, not a link, owned by
// the user, that neither the group nor others may write (the user's own folder has those bits
// taken away). Any other folder fails with the reason, so that no one else can plant a journal
// or take one away. On Windows, where the folder's access list keeps others out, the folder and
// the journals must be no link (no reparse point), the journals regular files; the lock is
// LockFileEx's, on a byte past any journal's end, so that what a journal holds stays readable.
class JournalFile {
public:
    // Makes the file, which must not exist yet, and its folder; fails with the reason.
    explicit JournalFile(const QString& path);
    // Takes over the journal a stopped copy left at path, so that this copy writes on where it
    // stopped: a regular file of the user's own, opened without following a link, and locked.
    // Fails with the reason, also when a running copy holds it.
    static std::unique_ptr<JournalFile> TakeOver(const QString& path);

    // Its bytes from the start; one larger than `limit` fails, unread.
    QByteArray Read(qint64 limit);
    // The bytes after `length` cut off, so that what is appended follows the last record kept.
    void CutTo(qint64 length);
    // Writes the bytes and waits until the disk holds them.
    void Append(QByteArrayView bytes);
    // Appends the first `length` bytes of the regular file at `source`, holding no more than a
    // piece of them in memory at once: shared with the file where the file system can, else
    // passed through in pieces past the system's cache, else copied by the system. Not waited
    // for: the next Append or Overwrite waits for it too. Fails with the reason when the journal
    // cannot be written.
    enum class Copied {
        Not,           // the source is no regular file or cannot be read so far: nothing appended
        BySystem,      // the bytes did not all pass through the program
        ThroughPieces, // every byte went to `passed` in turn, as it was written
    };
    Copied AppendCopyOf(const QString& source, qint64 length,
                        const std::function<void(QByteArrayView)>& passed);
    // Its `length` bytes from `offset`, piece by piece, which the bytes live no longer than.
    void ReadPieces(qint64 offset, qint64 length, const std::function<void(QByteArrayView)>& piece);
    // Writes the bytes over those at `offset` and waits until the disk holds them, and all those
    // written before; what is appended next still goes at the end.
    void Overwrite(qint64 offset, QByteArrayView bytes);
    qint64 Size() const;
    // The file gone, and the lock with it.
    void Remove();
    const QString& Path() const { return path_; }

private:
    JournalFile(QString path, Descriptor fd);

    QString path_;
    Descriptor fd_;
};

// A journal that no running copy of the editor holds.
struct LeftJournalFile {
    QString path;
    QDateTime changed;  // when it was last written
    QByteArray head;    // its first bytes
    QString unreadable; // why it is not read, when it is larger than the limit
};

// The journals in the folder that no running copy holds, the oldest first, each with its first
// `headBytes` bytes unless it is larger than `sizeLimit`: regular files of the user's own, named
// "*.journal", that hold something, found without following a link. None when the folder is
// missing; one that is not the user's own fails with the reason.
std::vector<LeftJournalFile> LeftJournalFiles(const QString& folder, qint64 headBytes,
                                              qint64 sizeLimit);

// Fails with the reason when the folder of the journals is there and is not the user's own.
void CheckJournalFolder(const QString& folder);

// Whether a running copy of the editor holds the journal at path.
bool JournalHeld(const QString& path);

// The folder of the user's journals: $XDG_STATE_HOME/script-velkar, by default
// ~/.local/state/script-velkar; on Windows %LOCALAPPDATA%\Script Velkar\journal.
QString UserJournalFolder();
