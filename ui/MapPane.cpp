// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MapPane.h"

#include "ui/Accessibility.h"
#include "ui/MapView.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// How long the script must rest before its map is read again.
constexpr int PauseMs = 150;

std::shared_ptr<const MapScene> SceneOf(const std::string& text) {
    return std::make_shared<const MapScene>(MakeMapScene(ReadRouteOfText(text)));
}

} // namespace

MapPane::MapPane(QWidget* parent, std::function<std::string()> text)
    : QFrame(parent), text_(std::move(text)), view_(new MapView(this)), summary_(new QLabel(this)) {
    setObjectName(QStringLiteral("MapPane"));
    //: What a screen reader calls the pane of View > Map.
    setAccessibleName(tr("Map pane"));
    Accessibility::MarkPane(this);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    summary_->setObjectName(QStringLiteral("MapSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setContentsMargins(4, 2, 4, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(summary_);
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMs);
    connect(&pause_, &QTimer::timeout, this, &MapPane::Read);
    connect(&reading_, &QFutureWatcher<std::shared_ptr<const MapScene>>::finished, this,
            &MapPane::Take);
    connect(view_, &MapView::LineClicked, this, &MapPane::LineClicked);
}

MapPane::~MapPane() { reading_.waitForFinished(); }

void MapPane::ScriptChanged() {
    if (!isHidden())
        pause_.start();
}

void MapPane::Refresh() {
    pause_.stop();
    Read();
}

void MapPane::Read() {
    if (reading_.isRunning()) {
        readAgain_ = true;
        return;
    }
    reading_.setFuture(QtConcurrent::run(SceneOf, text_()));
}

void MapPane::Take() {
    if (std::exchange(readAgain_, false)) {
        Read();
        return;
    }
    const std::shared_ptr<const MapScene> scene = reading_.result();
    view_->Show(scene);
    summary_->setText(WhereItEnds(scene->route, scene->back).join(QLatin1Char('\n')));
    emit Shown();
}

void MapPane::MarkLine(int line) { view_->MarkLine(line); }

QString MapPane::Summary() const { return summary_->text(); }

bool MapPane::Busy() const { return pause_.isActive() || reading_.isRunning(); }
