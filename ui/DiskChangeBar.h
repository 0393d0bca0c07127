// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileStamp.h"

#include <QFrame>

class QFileSystemWatcher;
class QLabel;
class QPushButton;
struct EditorState;

// The bar over the script box that says at once when another program changed or removed the open
// file, with Reload and Keep My Version. It watches the file and its folder, so that a file
// replaced by a rename is seen too, and says so again only after a further change.
class DiskChangeBar : public QFrame {
    Q_OBJECT
public:
    DiskChangeBar(QWidget* parent, const EditorState& state);

    // The file at path, open, as read or written just now: a change on disk from here on is
    // another program's, and a bar about an earlier change goes. An empty path watches nothing.
    void Watch(const QString& path);

signals:
    void ReloadAsked();

private:
    void Look();

    const EditorState& state_;
    QFileSystemWatcher* watcher_;
    QLabel* text_;
    QPushButton* reload_;
    QString path_;
    // What the bar last told of, so that the same change is not told twice.
    FileStamp told_;
};
