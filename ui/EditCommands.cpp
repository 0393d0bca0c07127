// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EditCommands.h"

#include "files/ScriptDocument.h"
#include "ui/CommentBox.h"
#include "ui/MainMenu.h"
#include "ui/ScriptBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>

EditCommands::EditCommands(QMainWindow* window, const ScriptDocument& document, ScriptBox* script,
                           CommentBox* comment, const MainMenuItems& items)
    : QObject(window), window_(window), document_(document), script_(script), comment_(comment),
      items_(items) {
    const std::pair<QAction*, void (EditCommands::*)()> handlers[] = {
        {items_.Undo1, &EditCommands::Undo},
        {items_.Redo1, &EditCommands::Redo},
        {items_.Cut1, &EditCommands::Cut},
        {items_.Copy1, &EditCommands::Copy},
        {items_.Paste1, &EditCommands::Paste},
        {items_.DeleteText1, &EditCommands::Delete},
        {items_.SelectAll1, &EditCommands::SelectAll}};
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, handler);
    connect(&document_, &ScriptDocument::Opened, this, &EditCommands::Update);
    connect(&document_, &ScriptDocument::Closed, this, &EditCommands::Update);
    connect(script_, &ScriptBox::Changed, this, &EditCommands::Update);
    connect(script_, &QsciScintilla::selectionChanged, this, &EditCommands::Update);
    connect(comment_, &QLineEdit::textChanged, this, &EditCommands::Update);
    connect(comment_, &QLineEdit::selectionChanged, this, &EditCommands::Update);
    // Asking the clipboard may wait on the program that owns it, so it is asked only when it
    // changes or the Edit menu opens, never on a key.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &EditCommands::ClipboardChanged);
    connect(items_.Edit1->menu(), &QMenu::aboutToShow, this, &EditCommands::ClipboardChanged);
    connect(qApp, &QApplication::focusChanged, this, &EditCommands::FocusMoved);
    // A step shared by both boxes, as Reload's, is the comment box's to undo too.
    comment_->ShareStepsWith(script_);
    connect(script_, &ScriptBox::CommentStepMoved, this, &EditCommands::Update);
    // The comment box's own menu would paste line breaks: its menu is the Edit items, which act
    // on it once the click has given it the focus.
    auto separator = [this] {
        auto* line = new QAction(comment_);
        line->setSeparator(true);
        return line;
    };
    comment_->setContextMenuPolicy(Qt::ActionsContextMenu);
    comment_->addActions({items_.Undo1, items_.Redo1, separator(), items_.Cut1, items_.Copy1,
                          items_.Paste1, items_.DeleteText1, separator(), items_.SelectAll1});
}

bool EditCommands::CommentFocused() const {
    QWidget* focused = window_->focusWidget();
    if (qobject_cast<QMenuBar*>(focused))
        focused = beforeMenuBar_;
    return focused == comment_;
}

void EditCommands::FocusMoved(QWidget* from, QWidget* to) {
    if (qobject_cast<QMenuBar*>(to))
        beforeMenuBar_ = from;
    Update();
}

template <typename Act> void EditCommands::OnFocusedBox(Act act) {
    if (CommentFocused())
        act(comment_);
    else
        act(script_);
}

void EditCommands::Undo() {
    OnFocusedBox([](auto* box) { box->undo(); });
}
void EditCommands::Redo() {
    OnFocusedBox([](auto* box) { box->redo(); });
}
void EditCommands::Cut() {
    OnFocusedBox([](auto* box) { box->cut(); });
}
void EditCommands::Copy() {
    OnFocusedBox([](auto* box) { box->copy(); });
}
void EditCommands::Paste() {
    OnFocusedBox([](auto* box) { box->paste(); });
}
void EditCommands::Delete() {
    OnFocusedBox([](auto* box) { box->removeSelectedText(); });
}
void EditCommands::SelectAll() {
    OnFocusedBox([](auto* box) { box->selectAll(); });
}

void EditCommands::ClipboardChanged() {
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    clipboardText_ = clipboard && clipboard->hasText();
    Update();
}

void EditCommands::Update() {
    const bool open = document_.IsOpen();
    const bool comment = CommentFocused();
    const bool undo = comment ? comment_->isUndoAvailable() : script_->isUndoAvailable();
    const bool redo = comment ? comment_->isRedoAvailable() : script_->isRedoAvailable();
    const bool selected = comment ? comment_->hasSelectedText() : script_->hasSelectedText();
    items_.Undo1->setEnabled(open && undo);
    items_.Redo1->setEnabled(open && redo);
    for (QAction* item : {items_.Cut1, items_.Copy1, items_.DeleteText1})
        item->setEnabled(open && selected);
    items_.Paste1->setEnabled(open && clipboardText_);
    items_.SelectAll1->setEnabled(open);
}
