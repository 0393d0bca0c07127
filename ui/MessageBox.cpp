// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include "platform/Messages.h"
#include "ui/CaptionFrame.h"
#include "ui/WindowRules.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace {

// What the box adds around its text label: its margins and the space for an icon.
constexpr int BoxMargins = 60;

} // namespace

MessageBox::MessageBox(Kind kind, const QString& text, QWidget* parent)
    : QMessageBox(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromLatin1(Messages::AppTitle), text,
                  kind == Kind::Error ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No,
                  parent, Qt::Dialog),
      kind_(kind),
      caption_(new CaptionFrame(this, kind == Kind::Error ? CaptionFrame::CloseBox::Shown
                                                          : CaptionFrame::CloseBox::None)) {
    new NeverMinimised(this);
    setContentsMargins(0, CaptionFrame::Height, 0, 0);
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if (kind_ == Kind::YesNo && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent* event) {
    if (kind_ == Kind::YesNo) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

void MessageBox::showEvent(QShowEvent* event) {
    // The box sizes itself to its text when shown; a text label at least as wide as the caption
    // needs makes it wide enough for its caption.
    // The label is never made narrower than its own text.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(
            std::max(label->sizeHint().width(), caption_->CaptionWidth() - BoxMargins));
    QMessageBox::showEvent(event);
}
