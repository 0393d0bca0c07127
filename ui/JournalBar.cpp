// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/JournalBar.h"

#include "ui/Accessibility.h"
#include "ui/JournalKeeper.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

JournalBar::JournalBar(QWidget* panel, const JournalKeeper& keeper)
    : QFrame(panel), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("JournalBar"));
    Accessibility::MarkPane(this);
    //: What a screen reader calls the bar that says the journal of unsaved changes fails.
    setAccessibleName(tr("Unsaved changes not journaled"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // As high as its line, the script box below taking the rest; a line longer than the window
    // is cut at its edge, and shown whole as the tip.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    // Clicked, never tabbed to: the keyboard stays with the script.
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("CloseJournalBar"));
    close->setFocusPolicy(Qt::NoFocus);
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    //: The button that closes the bar saying the journal of unsaved changes fails.
    close->setToolTip(tr("Close"));
    close->setAccessibleName(close->toolTip());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(text_, 1);
    layout->addWidget(close);
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    connect(&keeper, &JournalKeeper::Failed, this, &JournalBar::Tell);
    hide();
    if (auto* box = qobject_cast<QBoxLayout*>(panel->layout()))
        box->insertWidget(0, this);
}

void JournalBar::Tell(const QString& message, const QString& reason) {
    //: Over the script when the journal of unsaved changes cannot be written; %1 says what
    //: failed, %2 the system's reason.
    text_->setText(reason.isEmpty()
                       ? tr("Unsaved changes will not outlive a crash in this run: %1").arg(message)
                       : tr("Unsaved changes will not outlive a crash in this run: %1 (%2)")
                             .arg(message, reason));
    text_->setToolTip(text_->text());
    show();
}
