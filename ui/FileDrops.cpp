// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileDrops.h"

#include "platform/FileName.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// The first local file a drag brings, or an empty string.
QString DroppedFile(const QMimeData* source) {
    for (const QUrl& url : source->urls())
        if (url.isLocalFile())
            return FileNameOfUrl(url);
    return QString();
}

} // namespace

FileDrops::FileDrops(QWidget* window, const QList<QObject*>& watched,
                     std::function<void(const QString&)> dropped)
    : QObject(window), dropped_(std::move(dropped)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    for (QObject* widget : watched)
        widget->installEventFilter(this);
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    const QString path = DroppedFile(drag->mimeData());
    if (path.isEmpty())
        return QObject::eventFilter(watched, event);
    // A file is only read: taken as a copy, so that no drag source deletes its original, as it
    // may when the action it proposed, a move, is accepted.
    if (!(drag->possibleActions() & Qt::CopyAction)) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (type == QEvent::Drop)
        dropped_(path);
    return true;
}
