// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FindBar.h"

#include "ui/Accessibility.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The access keys leave alone those of the menu bar (F, E, V, O, T, H), which the window's
// Alt keys reach wherever the focus is.
template <typename Widget>
Widget* Named(Widget* widget, const char* name, const QString& spoken = QString()) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!spoken.isEmpty())
        widget->setAccessibleName(spoken);
    return widget;
}

QString NotFoundText() {
    //: Said in the status bar when a search finds nothing.
    return FindBar::tr("Not found");
}

} // namespace

FindBar::FindBar(QWidget* parent, ScriptBox* box) : QFrame(parent), box_(box) {
    setObjectName(QStringLiteral("FindBar"));
    // A group of controls to a screen reader, as the window's other panels are.
    Accessibility::MarkPane(this);
    //: What a screen reader calls the find bar and its search field.
    setAccessibleName(tr("Find"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setVerticalSpacing(2);

    auto* findLabel = new QLabel(tr("Fi&nd:"), this);
    find_ = Named(new QLineEdit(this), "FindText", tr("Find"));
    findLabel->setBuddy(find_);
    replaceLabel_ = new QLabel(tr("Rep&lace with:"), this);
    replacement_ = Named(new QLineEdit(this), "ReplaceText", tr("Replace with"));
    replaceLabel_->setBuddy(replacement_);
    matchCase_ = Named(new QCheckBox(tr("Match &case"), this), "MatchCase");
    wholeLine_ = Named(new QCheckBox(tr("Whole l&ine"), this), "WholeLine");
    wrap_ = Named(new QCheckBox(tr("&Wrap around"), this), "WrapAround");
    wrap_->setChecked(true);
    auto* next = Named(new QPushButton(tr("Ne&xt"), this), "FindNextButton");
    auto* previous = Named(new QPushButton(tr("&Previous"), this), "FindPreviousButton");
    replace_ = Named(new QPushButton(tr("&Replace"), this), "ReplaceButton");
    replaceAll_ = Named(new QPushButton(tr("Replace &All"), this), "ReplaceAllButton");
    auto* close = Named(new QToolButton(this), "CloseFindBar", tr("Close"));
    close->setText(QStringLiteral("×"));
    close->setToolTip(tr("Close (Escape)"));
    for (QPushButton* button : {next, previous, replace_, replaceAll_})
        button->setAutoDefault(true); // Enter on a focused button presses it

    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(find_, 0, 1);
    layout->addWidget(next, 0, 2);
    layout->addWidget(previous, 0, 3);
    layout->addWidget(matchCase_, 0, 4);
    layout->addWidget(wholeLine_, 0, 5);
    layout->addWidget(wrap_, 0, 6);
    layout->addWidget(close, 0, 7);
    layout->addWidget(replaceLabel_, 1, 0);
    layout->addWidget(replacement_, 1, 1);
    layout->addWidget(replace_, 1, 2);
    layout->addWidget(replaceAll_, 1, 3);
    layout->setColumnStretch(1, 1);

    connect(next, &QPushButton::clicked, this, [this] { FindAgain(true); });
    connect(previous, &QPushButton::clicked, this, [this] { FindAgain(false); });
    connect(replace_, &QPushButton::clicked, this, &FindBar::ReplaceOne);
    connect(replaceAll_, &QPushButton::clicked, this, &FindBar::ReplaceAll);
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        emit Closed();
    });
    hide();
}

void FindBar::ConnectItems(QAction* find, QAction* replace, QAction* next, QAction* previous) {
    connect(find, &QAction::triggered, this, [this] { Open(false); });
    connect(replace, &QAction::triggered, this, [this] { Open(true); });
    connect(next, &QAction::triggered, this, [this] { FindAgain(true); });
    connect(previous, &QAction::triggered, this, [this] { FindAgain(false); });
}

void FindBar::Open(bool replacing) {
    for (QWidget* part :
         std::initializer_list<QWidget*>{replaceLabel_, replacement_, replace_, replaceAll_})
        part->setVisible(replacing);
    // A selection within one line is what the user most likely looks for.
    const QString selected = box_->selectedText();
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')))
        find_->setText(selected);
    show();
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
}

SearchTerms FindBar::Terms() const {
    return {find_->text(), replacement_->text(), matchCase_->isChecked(), wholeLine_->isChecked(),
            wrap_->isChecked()};
}

void FindBar::FindAgain(bool forward) {
    if (find_->text().isEmpty()) {
        Open(false);
        return;
    }
    emit Said(QString());
    if (!FindInBox(*box_, Terms(), forward))
        emit Said(NotFoundText());
}

void FindBar::ReplaceOne() {
    emit Said(QString());
    if (!ReplaceInBox(*box_, Terms()))
        emit Said(NotFoundText());
}

void FindBar::ReplaceAll() {
    const std::optional<int> count = ReplaceAllInBox(*box_, Terms());
    if (!count) {
        emit Said(QString()); // the box tells why nothing was replaced
        return;
    }
    //: Said in the status bar after Replace All; %1 is how many were replaced.
    emit Said(*count == 0 ? NotFoundText() : tr("Replaced: %1").arg(*count));
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        emit Closed();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter in the replacement field replaces; anywhere else it finds, Shift going back.
        if (replacement_->hasFocus())
            ReplaceOne();
        else
            FindAgain(!(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QFrame::keyPressEvent(event);
}
