// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DiskChangeBar.h"

#include "files/EditorState.h"
#include "platform/FileName.h"
#include "ui/Accessibility.h"

#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

DiskChangeBar::DiskChangeBar(QWidget* parent, const EditorState& state)
    : QFrame(parent), state_(state), watcher_(new QFileSystemWatcher(this)),
      text_(new QLabel(this)),
      //: The disk change bar's button that reads the file again, one undo step away.
      reload_(new QPushButton(tr("&Reload"), this)) {
    setObjectName(QStringLiteral("DiskChangeBar"));
    Accessibility::MarkPane(this);
    //: What a screen reader calls the bar that says the file changed on disk.
    setAccessibleName(tr("File changed on disk"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // As high as its line, the script box below taking the rest.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    reload_->setObjectName(QStringLiteral("ReloadFile"));
    //: The disk change bar's button that keeps the text in the editor as it is.
    auto* keep = new QPushButton(tr("&Keep My Version"), this);
    keep->setObjectName(QStringLiteral("KeepMyVersion"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(reload_);
    layout->addWidget(keep);
    connect(reload_, &QPushButton::clicked, this, [this] {
        hide();
        emit ReloadAsked();
    });
    connect(keep, &QPushButton::clicked, this, &QWidget::hide);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DiskChangeBar::Look);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DiskChangeBar::Look);
    hide();
}

void DiskChangeBar::Watch(const QString& path) {
    hide();
    told_ = state_.CurrentStamp;
    if (path == path_)
        return;
    const QStringList watched = watcher_->files() + watcher_->directories();
    if (!watched.isEmpty())
        watcher_->removePaths(watched);
    path_ = path;
    if (path_.isEmpty())
        return;
    watcher_->addPath(FolderOfFileName(path_));
    watcher_->addPath(path_);
}

void DiskChangeBar::Look() {
    if (path_.isEmpty())
        return;
    // A file replaced by a rename is a new file to watch.
    if (!watcher_->files().contains(path_))
        watcher_->addPath(path_);
    const FileStamp now = StampOf(path_);
    if (now == state_.CurrentStamp || now == told_)
        return;
    told_ = now;
    text_->setText(now.exists ? tr("The file has been changed by another program.")
                              : tr("The file has been removed by another program."));
    reload_->setEnabled(now.exists);
    show();
}
