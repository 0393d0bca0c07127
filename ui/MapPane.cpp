// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MapPane.h"

#include "ui/Accessibility.h"
#include "ui/MapView.h"
#include "ui/ScriptBox.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// How long the script must rest before its map is read again.
constexpr int PauseMs = 100;
// The room around the map and its summary for the frame that shows the pane has the focus.
constexpr int FocusFrameWidth = 2;

std::shared_ptr<const MapScene> SceneOf(const RouteBlocks& blocks, const QString& lastPutText) {
    return std::make_shared<const MapScene>(blocks, lastPutText);
}

} // namespace

MapPane::MapPane(QWidget* parent, ScriptBox* box)
    : QFrame(parent), route_(box), view_(new MapView(this)), summary_(new QLabel(this)) {
    setObjectName(QStringLiteral("MapPane"));
    //: What a screen reader calls the pane of View > Map.
    setAccessibleName(tr("Map pane"));
    Accessibility::MarkPane(this);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    summary_->setObjectName(QStringLiteral("MapSummary"));
    summary_->setWordWrap(true);
    // The line that sends the way back astray is a link to it, by mouse and by keyboard.
    summary_->setTextFormat(Qt::RichText);
    summary_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    summary_->setContentsMargins(4, 2, 4, 2);
    // Neither the map nor its link is a stop for Tab, where a stop shows no mark and takes keys
    // that do nothing: a click gives them the focus, and the pane its frame.
    summary_->setFocusPolicy(Qt::ClickFocus);
    view_->setFocusPolicy(Qt::ClickFocus);
    connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(FocusFrameWidth, FocusFrameWidth, FocusFrameWidth, FocusFrameWidth);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(summary_);
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMs);
    connect(&pause_, &QTimer::timeout, this, &MapPane::Read);
    connect(&reading_, &QFutureWatcher<std::shared_ptr<const MapScene>>::finished, this,
            &MapPane::Take);
    connect(&lines_, &QFutureWatcher<LinesRead>::finished, this, &MapPane::TakeLines);
    connect(view_, &MapView::LineClicked, this, &MapPane::LineClicked);
    // The map follows the box's edits and its caret.
    connect(box, &ScriptBox::LinesEdited, this, &MapPane::LinesEdited);
    connect(box, &ScriptBox::Changed, this, &MapPane::ScriptChanged);
    connect(box, &PlainTextBox::CaretPlaced, this, [this](int line, int) { MarkLine(line + 1); });
    connect(summary_, &QLabel::linkActivated, this, [this](const QString& link) {
        if (const int line = link.section(u':', 1).toInt(); line > 0)
            emit LineClicked(line);
    });
}

MapPane::~MapPane() {
    // A reading's lines, once taken, leave no future to wait for.
    if (lines_.future().isValid())
        lines_.waitForFinished();
    reading_.waitForFinished();
}

void MapPane::LinesEdited(int first, int removed, int added) {
    // A hidden pane follows nothing, and reads the lines afresh when shown.
    if (isHidden())
        route_.LetGo();
    else
        route_.LinesEdited(first, removed, added);
}

void MapPane::ScriptChanged() {
    if (!route_.Following())
        return;
    if (!route_.ManyToRead())
        route_.CatchUp();
    pause_.start();
}

void MapPane::TakeRules(const WayBackRules& rules) {
    route_.TakeRules(rules);
    ScriptChanged();
}

void MapPane::Refresh() {
    if (!route_.Following())
        route_.Follow();
    pause_.stop();
    Read();
}

bool MapPane::Read() {
    if (!route_.Following())
        return false;
    if (untaken_) {
        readAgain_ = true;
        return false;
    }
    if (route_.ManyToRead()) {
        untaken_ = true;
        lines_.setFuture(QtConcurrent::run(
            [lines = route_.HandOut()]() mutable { return ReadLines(std::move(lines)); }));
        return true;
    }
    // A key that leaves its line what it was to the route, as most keys do, changes no map. The
    // lines are caught up before the last put is looked for.
    const bool changed = route_.Changed();
    QString put = route_.LastPutText();
    if (!changed && put == readPut_)
        return false;
    readPut_ = put;
    untaken_ = true;
    reading_.setFuture(QtConcurrent::run(SceneOf, route_.Blocks(), std::move(put)));
    return true;
}

void MapPane::Take() {
    untaken_ = false;
    if (std::exchange(readAgain_, false) && Read())
        return;
    const std::shared_ptr<const MapScene> scene = reading_.result();
    view_->Show(scene);
    const QStringList said = WhereItEnds(scene->End(), scene->Back());
    summaryText_ = said.join(QLatin1Char('\n'));
    QString shown = said.value(0).toHtmlEscaped() + QStringLiteral("<br>");
    if (scene->Back().astrayLine > 0 && !scene->Back().AtTheStart())
        shown += QStringLiteral("<a href=\"line:%1\">%2</a>")
                     .arg(scene->Back().astrayLine)
                     .arg(said.value(1).toHtmlEscaped());
    else
        shown += said.value(1).toHtmlEscaped();
    summary_->setText(shown);
}

void MapPane::TakeLines() {
    untaken_ = false;
    // The reading that follows takes in whatever was asked for meanwhile.
    readAgain_ = false;
    route_.TakeBack(lines_.future().takeResult());
    Read();
}

void MapPane::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!isAncestorOf(QApplication::focusWidget()))
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), FocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(inside).adjusted(FocusFrameWidth / 2.0, FocusFrameWidth / 2.0,
                                             -FocusFrameWidth / 2.0, -FocusFrameWidth / 2.0));
}

void MapPane::MarkLine(int line) { view_->MarkLine(line); }

QString MapPane::Summary() const { return summaryText_; }

bool MapPane::Busy() const { return pause_.isActive() || untaken_ || view_->Drawing(); }
