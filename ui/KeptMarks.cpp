/*
 * Keeps the block numbers of marked lines and fills their backgrounds from an event filter on the
 * box's viewport. Showing or clearing marks changes that list and asks for an update; the next
 * paint event draws from it and then goes on to the box.
 */
#include "ui/KeptMarks.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

KeptMarks::KeptMarks(QPlainTextEdit* box) : QObject(box), box_(box) {
    box->viewport()->installEventFilter(this);
}

void KeptMarks::Show(const std::vector<KeptLine>& kept) {
    blocks_.clear();
    blocks_.reserve(kept.size());
    // Kept lines count from 1, blocks from 0. They must come in ascending order for the binary
    // search in Paint.
    for (const KeptLine& line : kept)
        blocks_.push_back(line.line - 1);
    box_->viewport()->update();
}

void KeptMarks::Clear() {
    if (blocks_.empty())
        return;
    blocks_.clear();
    box_->viewport()->update();
}

bool KeptMarks::eventFilter(QObject* watched, QEvent* event) {
    // Painted before the box paints its text over it.
    if (event->type() == QEvent::Paint && !blocks_.empty())
        Paint(static_cast<QPaintEvent*>(event)->rect());
    return QObject::eventFilter(watched, event);
}

void KeptMarks::Paint(const QRect& area) {
    QPainter painter(box_->viewport());
    // Without wrapping, the box scrolls by lines: its scroll position is the first line on screen.
    const int first = box_->verticalScrollBar()->value();
    // Skips the marks above the screen: with 2, 7 and 12 and first at 5, it starts at 7.
    auto kept = std::lower_bound(blocks_.begin(), blocks_.end(), first);
    const int end = box_->viewport()->width();
    for (QTextBlock block = box_->document()->findBlockByNumber(first);
         block.isValid() && kept != blocks_.end(); block = block.next()) {
        const QRect line = box_->cursorRect(QTextCursor(block));
        if (line.top() > area.bottom())
            break;
        // Blocks and marks both ascend, so one pass pairs them, the mark waiting for its block.
        if (block.blockNumber() != *kept)
            continue;
        painter.fillRect(QRect(0, line.top(), end, line.height()), Colour);
        ++kept;
    }
}
