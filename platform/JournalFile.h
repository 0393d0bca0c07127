// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Descriptor.h"

#include <QByteArrayView>
#include <QString>

// A journal file this copy of the editor writes: readable by the user alone, and locked while it
// is open, so that another copy knows it is still being written.
class JournalFile {
public:
    // Makes the file, which must not exist yet, and its folder; fails with the reason.
    explicit JournalFile(const QString& path);
    // Writes the bytes and waits until the disk holds them.
    void Append(QByteArrayView bytes);
    // The file gone, and the lock with it.
    void Remove();
    const QString& Path() const { return path_; }

private:
    QString path_;
    Descriptor fd_;
};

// Whether a running copy of the editor holds the journal at path.
bool JournalHeld(const QString& path);
