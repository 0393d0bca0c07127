// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ViewOptions.h"

#include "files/ScriptDocument.h"
#include "files/SettingValues.h"
#include "ui/CommentBox.h"
#include "ui/Look.h"
#include "ui/MainMenu.h"
#include "ui/MapPane.h"
#include "ui/ScriptBox.h"

#include <QEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QSplitter>
#include <algorithm>

namespace {

// The zoom Scintilla takes, in points.
constexpr int LeastZoom = -10;
constexpr int MostZoom = 20;

} // namespace

ViewOptions::ViewOptions(QObject* parent, SettingValues& settings, const ScriptDocument& document,
                         const MainMenuItems& items, ScriptBox* box, CommentBox* comment,
                         QSplitter* split, MapPane* pane)
    : QObject(parent), settings_(settings), document_(document), items_(items), box_(box),
      comment_(comment), split_(split), pane_(pane) {
    // The map shows a script's walk, so only while one is open.
    connect(&document_, &ScriptDocument::Opened, this, &ViewOptions::ShowMapPane);
    connect(&document_, &ScriptDocument::Closed, this, &ViewOptions::ShowMapPane);
    connect(box_, &PlainTextBox::ZoomAsked, this, &ViewOptions::Zoom);
    connect(comment_, &CommentBox::ZoomAsked, this, &ViewOptions::Zoom);
    connect(split_, &QSplitter::splitterMoved, this,
            [this] { settings_.Set(Setting::MapWidth, split_->sizes().value(1)); });
    split_->installEventFilter(this);
    connect(&settings_, &SettingValues::Changed, this, &ViewOptions::Show);
    const std::pair<QAction*, Setting> checks[] = {{items_.LineNumbers1, Setting::LineNumbers},
                                                   {items_.ShowCommands1, Setting::ShowCommands},
                                                   {items_.ShowSpaces1, Setting::ShowSpaces},
                                                   {items_.Map1, Setting::Map},
                                                   {items_.HighlightLine1, Setting::HighlightLine}};
    for (const auto& [item, setting] : checks)
        connect(item, &QAction::triggered, this,
                [this, setting = setting](bool on) { settings_.Set(setting, on); });
    connect(items_.ZoomIn1, &QAction::triggered, this, [this] { Zoom(+1); });
    connect(items_.ZoomOut1, &QAction::triggered, this, [this] { Zoom(-1); });
    connect(items_.ResetZoom1, &QAction::triggered, this, &ViewOptions::ResetZoom);
    connect(items_.Font1, &QAction::triggered, this, &ViewOptions::ChooseFont);
    for (std::size_t k = 0; k < SettingCount; ++k)
        Show(Setting(k));
}

void ViewOptions::Show(Setting setting) {
    const bool on = settings_.Flag(setting);
    switch (setting) {
    case Setting::LineNumbers:
        items_.LineNumbers1->setChecked(on);
        box_->ShowLineNumbers(on);
        break;
    case Setting::ShowCommands:
        items_.ShowCommands1->setChecked(on);
        box_->Decorations().ShowCommands(on);
        break;
    case Setting::ShowSpaces:
        items_.ShowSpaces1->setChecked(on);
        box_->ShowSpaces(on);
        break;
    case Setting::HighlightLine:
        items_.HighlightLine1->setChecked(on);
        box_->HighlightCaretLine(on);
        break;
    case Setting::Map:
        items_.Map1->setChecked(on);
        ShowMapPane();
        break;
    case Setting::Zoom:
    case Setting::Font:
        ShowTextSize();
        break;
    default:
        // Shown elsewhere; the map's width when the pane is next shown.
        break;
    }
}

QFont ViewOptions::BoxFont() const {
    QFont font = CourierFont(false);
    if (const QString chosen = settings_.Text(Setting::Font); !chosen.isEmpty())
        font.fromString(chosen);
    return font;
}

void ViewOptions::ShowTextSize() {
    const QFont font = BoxFont();
    const int zoom = std::clamp(settings_.Number(Setting::Zoom), LeastZoom, MostZoom);
    box_->SetTextSize(font, zoom);
    comment_->SetTextSize(font, zoom);
}

void ViewOptions::Zoom(int step) {
    settings_.Set(Setting::Zoom,
                  std::clamp(settings_.Number(Setting::Zoom) + step, LeastZoom, MostZoom));
}

void ViewOptions::ResetZoom() { settings_.Set(Setting::Zoom, 0); }

void ViewOptions::ChooseFont() {
    // The dialog opens on the face, style and size the boxes show, not on the families asked for:
    // it would otherwise fall on another installed face and style.
    const QFont current = BoxFont();
    const QFontInfo shown(current);
    QFont start(shown.family());
    start.setStyleName(shown.styleName());
    start.setPointSize(qRound(PointsOf(current, box_)));
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, start, box_->window(),
                                            //: The title of View > Font's dialog.
                                            tr("Script Font"), QFontDialog::MonospacedFonts);
    if (!chosen)
        return;
    const QFontInfo picked(font);
    const bool same = picked.family() == shown.family() &&
                      picked.styleName() == shown.styleName() &&
                      qRound(PointsOf(font, box_)) == start.pointSize();
    if (!same)
        settings_.Set(Setting::Font, font.toString());
}

void ViewOptions::ShowMapPane() {
    const bool shown = settings_.Flag(Setting::Map) && document_.IsOpen();
    if (shown == !pane_->isHidden())
        return;
    pane_->setVisible(shown);
    if (!shown)
        return;
    PlaceMapPane();
    pane_->Refresh();
}

void ViewOptions::PlaceMapPane() {
    const int total = split_->width();
    const int mapWidth = settings_.Number(Setting::MapWidth);
    const int width = mapWidth > 0 ? mapWidth : total / 3;
    split_->setSizes({std::max(1, total - width), width});
}

bool ViewOptions::eventFilter(QObject* watched, QEvent* event) {
    // The splitter has its width only once the window is laid out, after the pane may have been
    // shown: a pane never dragged keeps its third as the splitter takes its width.
    if (watched == split_ && event->type() == QEvent::Resize && !pane_->isHidden() &&
        settings_.Number(Setting::MapWidth) <= 0)
        PlaceMapPane();
    return QObject::eventFilter(watched, event);
}
