// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpWindow.h"

#include "ui/Artwork.h"
#include "ui/Manual.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

template <typename Widget> Widget* Named(Widget* widget, const char* name, const QString& spoken) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(spoken);
    return widget;
}

// Enter in the find field goes to the next match, Shift+Enter to the one before.
class FindField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void(bool backward)> entered;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            entered(event->modifiers() & Qt::ShiftModifier);
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// Markdown's blocks of code end without the room below that a paragraph has.
void SpaceCodeBlocks(QTextDocument* document, qreal room) {
    const auto isCode = [](const QTextBlock& block) {
        return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
    };
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!isCode(block) || isCode(block.next()))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setBottomMargin(room);
        QTextCursor(block).setBlockFormat(format);
    }
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("FrmHelp"));
    setWindowIcon(ProgramIcon());
    //: The title of the window that shows the user's manual.
    setWindowTitle(tr("Script Velkar Manual"));
    QLayout* findBar = MakeFindBar();

    //: The list of the manual's headings.
    contents_ = Named(new QTreeWidget(this), "HelpContents", tr("Contents"));
    contents_->setHeaderHidden(true);
    text_ = Named(new QTextBrowser(this), "HelpText", tr("Manual"));
    // Selectable by keys too, so that a match found stands out and can be copied.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setOpenExternalLinks(true);
    text_->document()->setMarkdown(ManualMarkdown(), QTextDocument::MarkdownDialectGitHub);
    SpaceCodeBlocks(text_->document(), fontMetrics().height() / 2.0);
    text_->moveCursor(QTextCursor::Start);
    ListHeadings();
    connect(contents_, &QTreeWidget::currentItemChanged, this, &HelpWindow::GoToHeading);
    auto* split = new QSplitter(this);
    split->addWidget(contents_);
    split->addWidget(text_);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findBar);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);

    // Room for the headings and for lines of a readable length, within the screen.
    contents_->resizeColumnToContents(0);
    const int headings = std::min(contents_->columnWidth(0) + 2 * contents_->indentation(), 300);
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    resize(QSize(headings + fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 45)
               .boundedTo(room));
    split->setSizes({headings, width() - headings});
    text_->setFocus();
}

QLayout* HelpWindow::MakeFindBar() {
    auto* field = new FindField(this);
    find_ = Named(field, "HelpFind", tr("Find in the manual"));
    //: Beside the field that searches the manual.
    auto* label = new QLabel(tr("Fi&nd:"), this);
    label->setBuddy(find_);
    auto* previous = Named(new QPushButton(tr("&Previous"), this), "HelpFindPrevious",
                           tr("Find the previous match"));
    auto* next =
        Named(new QPushButton(tr("Ne&xt"), this), "HelpFindNext", tr("Find the next match"));
    said_ = new QLabel(this);
    said_->setObjectName(QStringLiteral("HelpFindSaid"));

    const std::function<void()> forward = [this] { Search({}, false); };
    const std::function<void()> backward = [this] { Search(QTextDocument::FindBackward, false); };
    connect(find_, &QLineEdit::textEdited, this, [this] { Search({}, true); });
    field->entered = [=](bool back) { back ? backward() : forward(); };
    for (QPushButton* button : {previous, next})
        button->setAutoDefault(false);
    connect(next, &QPushButton::clicked, this, forward);
    connect(previous, &QPushButton::clicked, this, backward);
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, forward);
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this, backward);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        find_->setFocus(Qt::ShortcutFocusReason);
        find_->selectAll();
    });

    auto* bar = new QHBoxLayout;
    bar->addWidget(label);
    bar->addWidget(find_, 1);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(said_, 1);
    return bar;
}

HelpWindow* HelpWindow::ShowFor(QWidget* window) {
    auto* help = window->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new HelpWindow(window);
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

QString HelpWindow::Text() const { return text_->document()->toPlainText(); }

void HelpWindow::ListHeadings() {
    // The title and the sections stand at the top, each section's parts under it.
    QTreeWidgetItem* section = nullptr;
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level < 1 || level > 3)
            continue;
        auto* item =
            level == 3 && section ? new QTreeWidgetItem(section) : new QTreeWidgetItem(contents_);
        item->setText(0, block.text().trimmed());
        item->setData(0, Qt::UserRole, block.position());
        if (level < 3)
            section = item;
    }
    contents_->expandAll();
}

void HelpWindow::GoToHeading(const QTreeWidgetItem* heading) {
    if (!heading)
        return;
    const int position = heading->data(0, Qt::UserRole).toInt();
    QTextCursor cursor(text_->document());
    cursor.setPosition(position);
    text_->setTextCursor(cursor);
    // The heading at the top of the view, not just somewhere in it.
    const QRectF place = text_->document()->documentLayout()->blockBoundingRect(cursor.block());
    text_->verticalScrollBar()->setValue(int(place.top()));
}

bool HelpWindow::Find(const QString& text, QTextDocument::FindFlags flags) {
    if (text.isEmpty())
        return false;
    if (text_->find(text, flags))
        return true;
    // Round past the end, or the start going back.
    QTextCursor from = text_->textCursor();
    from.movePosition((flags & QTextDocument::FindBackward) ? QTextCursor::End
                                                            : QTextCursor::Start);
    text_->setTextCursor(from);
    return text_->find(text, flags);
}

void HelpWindow::Search(QTextDocument::FindFlags flags, bool fromStart) {
    const QTextCursor before = text_->textCursor();
    if (fromStart) {
        // Typing goes on matching where the match began.
        QTextCursor cursor = text_->textCursor();
        cursor.setPosition(cursor.selectionStart());
        text_->setTextCursor(cursor);
    }
    const QString text = find_->text();
    const bool found = !text.isEmpty() && Find(text, flags);
    // What is not found leaves the last match where it was; a match stands a third down the
    // view, with what follows it in sight.
    QScrollBar* scroll = text_->verticalScrollBar();
    if (!found)
        text_->setTextCursor(before);
    else
        scroll->setValue(scroll->value() + text_->cursorRect().top() -
                         text_->viewport()->height() / 3);
    //: Said beside the manual's find field when the text is nowhere in the manual.
    said_->setText(found || text.isEmpty() ? QString() : tr("Not found"));
}
