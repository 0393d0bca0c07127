// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ViewOptions.h"

#include "files/EditorState.h"
#include "files/Settings.h"
#include "ui/MainMenu.h"
#include "ui/MapPane.h"
#include "ui/ScriptBox.h"

#include <QSplitter>
#include <algorithm>

ViewOptions::ViewOptions(QObject* parent, EditorState& state, const MainMenuItems& items,
                         ScriptBox* box, QSplitter* split, MapPane* pane)
    : QObject(parent), state_(state), items_(items), box_(box), split_(split), pane_(pane) {
    connect(split_, &QSplitter::splitterMoved, this,
            [this] { SetMapWidth(state_, split_->sizes().value(1)); });
}

void ViewOptions::Show() {
    items_.LineNumbers1->setChecked(state_.LineNumbers);
    items_.ShowCommands1->setChecked(state_.ShowCommands);
    items_.ShowSpaces1->setChecked(state_.ShowSpaces);
    box_->ShowLineNumbers(state_.LineNumbers);
    box_->Decorations().ShowCommands(state_.ShowCommands);
    box_->ShowSpaces(state_.ShowSpaces);
    items_.HighlightLine1->setChecked(state_.HighlightLine);
    box_->HighlightCaretLine(state_.HighlightLine);
    items_.Map1->setChecked(state_.ShowMap);
    ShowMapPane();
}

void ViewOptions::ShowMapPane() {
    const bool shown = state_.ShowMap && box_->isEnabled();
    if (shown == !pane_->isHidden())
        return;
    pane_->setVisible(shown);
    if (!shown)
        return;
    const int total = split_->width();
    const int width = state_.MapWidth > 0 ? state_.MapWidth : total / 3;
    split_->setSizes({std::max(1, total - width), width});
    pane_->Refresh();
}

void ViewOptions::Checked(const QAction* item, const QString& setting) {
    SetViewItem(state_, setting, item->isChecked());
    Show();
}
