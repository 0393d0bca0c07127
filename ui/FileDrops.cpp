// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileDrops.h"

#include "ui/BoxText.h"

#include <QDropEvent>

FileDrops::FileDrops(QObject* parent, std::function<void(const QString&)> dropped)
    : QObject(parent), dropped_(std::move(dropped)) {}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    const QString path = DroppedFile(drag->mimeData());
    if (path.isEmpty())
        return QObject::eventFilter(watched, event);
    drag->acceptProposedAction();
    if (type == QEvent::Drop)
        dropped_(path);
    return true;
}
