// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WorldCheck.h"

#include "ui/ScriptBox.h"
#include "ui/StatusPanels.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <string_view>

namespace {

using Sci = QsciScintillaBase;

// The margin of the rooms, after the line numbers' (0) and the one Scintilla keeps for symbols.
constexpr int RoomMargin = 2;
// Room names longer than this are cut short in the margin; the tooltip gives them whole.
constexpr int MarginLetters = 28;
// The status panel's width in average letters; a longer text is cut short there too.
constexpr int PanelLetters = 44;
// The lines walked at once, about a millisecond's worth where every step exists.
constexpr int SliceLines = 100'000;

// Before a room's text in the margin, apart from the line's number: the room the line reaches;
// before a failure, as much room.
const QString Reached = QStringLiteral("\u2192 ");
const QString Failed = QStringLiteral("  ");

QString CutShort(const QString& text, int letters) {
    return text.size() <= letters ? text : text.left(letters - 1) + QChar(0x2026);
}

QString NoExitMargin(const QString& word) {
    //: The margin of the line a world map's walk cannot take; %1 the direction tried.
    return WorldCheck::tr("no exit \"%1\"").arg(word);
}

// The moves of the box's lines from `first` to `end` (left out).
std::vector<LineMove> MovesOf(const ScriptBox& box, int first, int end) {
    std::vector<LineMove> moves;
    moves.reserve(size_t(end - first));
    const std::string bytes = box.LineBytes(first, end);
    const std::string_view text(bytes);
    size_t from = 0;
    for (int line = first; line < end; ++line) {
        size_t to = text.find('\n', from);
        if (to == std::string_view::npos)
            to = text.size();
        const QString decoded = QString::fromUtf8(text.data() + from, qsizetype(to - from));
        moves.push_back(MoveOfLine(decoded));
        from = to + 1;
    }
    return moves;
}

} // namespace

WorldCheck::WorldCheck(QObject* parent, ScriptBox* box, StatusPanels* status)
    : QObject(parent), box_(box), viewport_(box->viewport()) {
    panel_ = new QLabel(status);
    panel_->setObjectName(QStringLiteral("sBarWorld"));
    //: What a screen reader calls the status panel of the world map's room of the caret's line.
    panel_->setAccessibleName(tr("World map room"));
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A fixed size, so that a new text at every key repaints the panel alone.
    panel_->setText(QStringLiteral("0"));
    panel_->setFixedSize(panel_->fontMetrics().averageCharWidth() * PanelLetters,
                         panel_->sizeHint().height());
    panel_->setText(QString());
    panel_->hide();
    // The first of the panels that stay at the right end, before the caret's place.
    constexpr int AfterTheThreePanels = 3;
    status->insertPermanentWidget(AfterTheThreePanels, panel_);
    // Told through the box's window, which stops hearing the box before the box goes.
    connect(box_, &ScriptBox::LinesEdited, box_->window(),
            [this](int first, int removed, int added) { LinesEdited(first, removed, added); });
    connect(box_, &PlainTextBox::CaretPlaced, box_->window(), [this] { ShowCaretRoom(); });
    viewport_->installEventFilter(this);
    more_.setSingleShot(true);
    more_.setInterval(0);
    connect(&more_, &QTimer::timeout, this, [this] {
        if (walk_ && walk_->Continue())
            more_.start();
        if (walk_)
            Show();
    });
}

void WorldCheck::Check(std::shared_ptr<const WorldMap> map, int start) {
    walk_.reset();
    map_ = std::move(map);
    walk_.emplace(*map_, start, SliceLines);
    widest_ = NoExitMargin(QStringLiteral("nw"));
    for (int room = 0; room < int(map_->rooms.size()); ++room)
        if (const QString text = CutShort(map_->RoomText(room), MarginLetters);
            text.size() > widest_.size())
            widest_ = text;
    widest_ = Reached + widest_ + QStringLiteral("  ");
    box_->setMarginType(RoomMargin, QsciScintilla::TextMargin);
    box_->SendScintilla(Sci::SCI_MARGINTEXTCLEARALL);
    WalkAll();
    panel_->show();
}

void WorldCheck::Stop() {
    if (!walk_)
        return;
    walk_.reset();
    map_.reset();
    more_.stop();
    box_->SendScintilla(Sci::SCI_MARGINTEXTCLEARALL);
    box_->setMarginWidth(RoomMargin, 0);
    box_->Decorations().MarkWorldFailure(-1);
    panel_->hide();
    panel_->setText(QString());
    emit Walked();
}

void WorldCheck::WalkAll() {
    walk_->Replace(0, walk_->Lines(), MovesOf(*box_, 0, box_->BoxLines()));
    Show();
}

void WorldCheck::LinesEdited(int first, int removed, int added) {
    if (!walk_)
        return;
    // The box tells every change in order, so the walk holds a line for each of its lines; were
    // one ever missed, the whole is walked again rather than shown wrong.
    if (walk_->Lines() - removed + added != box_->BoxLines() || first + removed > walk_->Lines())
        return WalkAll();
    walk_->Replace(first, removed, MovesOf(*box_, first, first + added));
    Show();
}

void WorldCheck::Finish() {
    if (!walk_)
        return;
    while (walk_->Continue()) {
    }
    more_.stop();
    Show();
}

void WorldCheck::Show() {
    if (walk_->Pending() && !more_.isActive())
        more_.start();
    box_->Decorations().MarkWorldFailure(walk_->FailedLine());
    ShowCaretRoom();
    // The margin's texts on screen set at once: the box draws again those that changed alone.
    MarginOnScreen();
    emit Walked();
}

QString WorldCheck::LineText(int line) const {
    if (!walk_ || line < 0 || line >= walk_->Lines())
        return QString();
    if (walk_->FailedLine() >= 0 && line >= walk_->FailedLine())
        return walk_->FailureText();
    if (walk_->RoomAfter(line) < 0)
        return QString(); // still to walk
    //: The status panel of the world map's room after the caret's line; %1 its number and name.
    return tr("Room %1").arg(map_->RoomText(walk_->RoomAfter(line)));
}

void WorldCheck::ShowCaretRoom() {
    if (!walk_)
        return;
    int line = 0, index = 0;
    box_->getCursorPosition(&line, &index);
    const QString text = LineText(line);
    panel_->setText(CutShort(text, PanelLetters - 4));
    panel_->setToolTip(walk_->FailedLine() >= 0 ? walk_->FailureText() : text);
}

QString WorldCheck::MarginText(int line) const {
    const int failed = walk_->FailedLine();
    if (failed >= 0 && line > failed)
        return QString();
    if (line == failed) {
        const std::string bytes = box_->LineBytes(line, line + 1);
        return Failed +
               NoExitMargin(CompassWord(MoveOfLine(QString::fromStdString(bytes)).compass));
    }
    const int after = walk_->RoomAfter(line);
    return after < 0 || after == walk_->RoomBefore(line)
               ? QString()
               : Reached + CutShort(map_->RoomText(after), MarginLetters);
}

void WorldCheck::MarginOnScreen() {
    // As wide as the longest text it may hold, in the margin's font, which zoom changes.
    box_->setMarginWidth(RoomMargin, widest_);
    const long first = box_->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long end =
        std::min<long>(first + box_->SendScintilla(Sci::SCI_LINESONSCREEN) + 1, walk_->Lines());
    QByteArray held;
    for (long line = first; line < end; ++line) {
        const QByteArray wanted = MarginText(int(line)).toUtf8();
        held.resize(box_->SendScintilla(Sci::SCI_MARGINGETTEXT, uintptr_t(line),
                                        static_cast<char*>(nullptr)));
        if (!held.isEmpty())
            box_->SendScintilla(Sci::SCI_MARGINGETTEXT, uintptr_t(line), held.data());
        if (held == wanted)
            continue; // set only where it changed, so that the box is drawn once
        box_->SendScintilla(Sci::SCI_MARGINSETTEXT, uintptr_t(line), wanted.constData());
        box_->SendScintilla(Sci::SCI_MARGINSETSTYLE, ulong(line), long(Sci::STYLE_LINENUMBER));
    }
}

bool WorldCheck::eventFilter(QObject* watched, QEvent* event) {
    if (!walk_ || watched != viewport_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Paint) {
        MarginOnScreen();
    } else if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int line = box_->lineAt(help->pos());
        if (const QString text = LineText(line); line >= 0 && !text.isEmpty()) {
            QToolTip::showText(help->globalPos(), text, box_->viewport());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
