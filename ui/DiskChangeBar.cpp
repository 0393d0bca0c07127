// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DiskChangeBar.h"

#include "files/ScriptDocument.h"
#include "ui/Accessibility.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

DiskChangeBar::DiskChangeBar(QWidget* parent, const ScriptDocument& document)
    : QFrame(parent), text_(new QLabel(this)),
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
    connect(&document, &ScriptDocument::SavedOrRead, this, &QWidget::hide);
    connect(&document, &ScriptDocument::ChangedOnDisk, this, &DiskChangeBar::Tell);
    hide();
}

void DiskChangeBar::Tell(bool removed) {
    text_->setText(removed ? tr("The file has been removed by another program.")
                           : tr("The file has been changed by another program."));
    reload_->setEnabled(!removed);
    show();
}
