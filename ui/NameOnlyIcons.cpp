// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NameOnlyIcons.h"

#include <QMimeDatabase>

// Picks the icon by folder or file alone, and a file's type by extension, so no content is read.
QIcon NameOnlyIcons::icon(const QFileInfo& info) const {
    return QFileIconProvider::icon(info.isDir() ? QAbstractFileIconProvider::Folder
                                                : QAbstractFileIconProvider::File);
}

QString NameOnlyIcons::type(const QFileInfo& info) const {
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    // A type with no description falls back to its MIME name.
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}
