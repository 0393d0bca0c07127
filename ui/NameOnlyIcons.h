// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileIconProvider>

// Icons and type names for the file dialogs from names alone. Qt's own provider reads the start
// of a file whose name says nothing, which blocks for good on some files (/proc/kmsg) and leaves
// the dialog frozen.
class NameOnlyIcons : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
