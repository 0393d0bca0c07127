// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ViewOptions.h"

#include "files/EditorState.h"
#include "files/Settings.h"
#include "ui/CommentBox.h"
#include "ui/Look.h"
#include "ui/MainMenu.h"
#include "ui/MapPane.h"
#include "ui/ScriptBox.h"

#include <QFontDialog>
#include <QSplitter>
#include <algorithm>

namespace {

// The zoom Scintilla takes, in points.
constexpr int LeastZoom = -10;
constexpr int MostZoom = 20;

} // namespace

ViewOptions::ViewOptions(QObject* parent, EditorState& state, const MainMenuItems& items,
                         ScriptBox* box, CommentBox* comment, QSplitter* split, MapPane* pane)
    : QObject(parent), state_(state), items_(items), box_(box), comment_(comment), split_(split),
      pane_(pane) {
    connect(box_, &PlainTextBox::ZoomAsked, this, &ViewOptions::Zoom);
    connect(comment_, &CommentBox::ZoomAsked, this, &ViewOptions::Zoom);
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
    ShowTextSize();
}

void ViewOptions::ShowTextSize() {
    QFont font = CourierFont(false);
    if (!state_.Font.isEmpty())
        font.fromString(state_.Font);
    const int zoom = std::clamp(state_.Zoom, LeastZoom, MostZoom);
    box_->SetTextSize(font, zoom);
    comment_->SetTextSize(font, zoom);
}

void ViewOptions::Zoom(int step) {
    SetZoom(state_, std::clamp(state_.Zoom + step, LeastZoom, MostZoom));
    ShowTextSize();
}

void ViewOptions::ResetZoom() {
    SetZoom(state_, 0);
    ShowTextSize();
}

void ViewOptions::ChooseFont(QWidget* parent) {
    QFont current = CourierFont(false);
    if (!state_.Font.isEmpty())
        current.fromString(state_.Font);
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, current, parent,
                                            //: The title of View > Font's dialog.
                                            tr("Script Font"), QFontDialog::MonospacedFonts);
    if (!chosen)
        return;
    SetFont(state_, font.toString());
    ShowTextSize();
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
