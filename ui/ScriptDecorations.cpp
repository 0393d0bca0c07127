// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScriptDecorations.h"

#include "map/Contrast.h"

#include <QPalette>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

constexpr int KeptMarker = 0;

// The indicators of the kinds of lines, in the range Scintilla leaves to its containers: a colour
// for each kind, and a mark under puts and unknown lines, so that no kind is told by hue alone.
constexpr int MovementColour = 8;
constexpr int PutColour = 9;
constexpr int PutMark = 10;
constexpr int UnknownColour = 11;
constexpr int UnknownMark = 12;
constexpr int CommandIndicators[] = {MovementColour, PutColour, PutMark, UnknownColour,
                                     UnknownMark};
// The line a walk on the world map cannot take, over any kind's colour.
constexpr int WorldFailureColour = 13;
constexpr int WorldFailureMark = 14;

// The box's text as the kept marks see it.
class BoxLines : public MarkedText {
public:
    explicit BoxLines(const QsciScintilla* box) : box_(box) {}
    qsizetype LineStartAt(qsizetype position) const override { return LineStart(LineAt(position)); }
    qsizetype LineEndAt(qsizetype position) const override {
        return box_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, ulong(LineAt(position)));
    }
    bool Holds(qsizetype position, std::string_view text) const override {
        std::string bytes(text.size(), '\0');
        // Copied without moving the gap in Scintilla's buffer, which stays where the user types.
        box_->SendScintilla(Sci::SCI_GETTEXTRANGE, long(position),
                            long(position + qsizetype(text.size())), bytes.data());
        return bytes == text;
    }
    int LineAt(qsizetype position) const override {
        return int(box_->SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(position)));
    }
    qsizetype LineStart(int line) const override {
        return box_->SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(line));
    }

private:
    const QsciScintilla* box_;
};

} // namespace

ScriptDecorations::ScriptDecorations(QsciScintilla* box) : box_(box) {
    box_->SendScintilla(Sci::SCI_MARKERDEFINE, KeptMarker, long(Sci::SC_MARK_BACKGROUND));
    for (int indicator : {MovementColour, PutColour, UnknownColour, WorldFailureColour})
        box_->SendScintilla(Sci::SCI_INDICSETSTYLE, ulong(indicator), long(Sci::INDIC_TEXTFORE));
    box_->SendScintilla(Sci::SCI_INDICSETSTYLE, ulong(PutMark), long(Sci::INDIC_DOTS));
    for (int indicator : {UnknownMark, WorldFailureMark})
        box_->SendScintilla(Sci::SCI_INDICSETSTYLE, ulong(indicator), long(Sci::INDIC_SQUIGGLE));
    TakeColours(box_->palette());
}

void ScriptDecorations::TakeColours(const QPalette& colours) {
    box_->SendScintilla(Sci::SCI_MARKERSETBACK, KeptMarker, KeptBackground(colours));
    const std::pair<int, CommandKind> indicators[] = {{MovementColour, CommandKind::Movement},
                                                      {PutColour, CommandKind::Put},
                                                      {PutMark, CommandKind::Put},
                                                      {UnknownColour, CommandKind::Unknown},
                                                      {UnknownMark, CommandKind::Unknown},
                                                      {WorldFailureColour, CommandKind::Unknown},
                                                      {WorldFailureMark, CommandKind::Unknown}};
    for (const auto& [indicator, kind] : indicators)
        box_->SendScintilla(Sci::SCI_INDICSETFORE, ulong(indicator), CommandColour(kind, colours));
}

void ScriptDecorations::MarkOnScreen() {
    MarkKeptOnScreen();
    MarkCommandsOnScreen();
}

QColor ScriptDecorations::KeptBackground(const QPalette& colours) {
    // On a dark base the light yellow would carry light text; a touch of it on the base instead,
    // so slight that the kinds' colours read on it without paling toward white.
    const QColor base = colours.color(QPalette::Active, QPalette::Base);
    if (base.lightness() >= 128)
        return KeptColour;
    constexpr double Touch = 0.08;
    return Blend(base, KeptColour, Touch);
}

void ScriptDecorations::MarkKept(const std::vector<KeptLine>& kept) {
    kept_.Mark(BoxLines(box_), kept);
    box_->viewport()->update();
}

void ScriptDecorations::ClearKept() {
    if (kept_.Empty())
        return;
    kept_.Clear();
    box_->SendScintilla(Sci::SCI_MARKERDELETEALL, long(KeptMarker));
}

std::vector<KeptLine> ScriptDecorations::FirstKept(size_t most) const {
    return kept_.First(BoxLines(box_), most);
}

int ScriptDecorations::KeptLineFrom(bool forward) const {
    int line = 0, index = 0;
    box_->getCursorPosition(&line, &index);
    return kept_.LineFrom(BoxLines(box_), line, forward);
}

void ScriptDecorations::Deleting(int position, int length) {
    if (!kept_.Empty())
        kept_.Deleting(BoxLines(box_), position, length);
}

void ScriptDecorations::Inserted(qsizetype position, qsizetype length) {
    if (length <= 0 || kept_.Empty())
        return;
    const bool endsLine =
        box_->SendScintilla(Sci::SCI_GETCHARAT, ulong(position + length - 1)) == '\n';
    kept_.Inserted(BoxLines(box_), position, length, endsLine);
}

bool ScriptDecorations::KeptChecked() {
    if (kept_.Empty())
        return false;
    // A line whose mark comes or goes was changed, and is drawn again by the box itself.
    return kept_.Recheck(BoxLines(box_));
}

int ScriptDecorations::CommandIndicator(CommandKind kind) {
    switch (kind) {
    case CommandKind::Movement:
        return MovementColour;
    case CommandKind::Put:
        return PutColour;
    case CommandKind::Unknown:
        return UnknownColour;
    case CommandKind::Empty:
        break;
    }
    return -1;
}

QColor ScriptDecorations::CommandColour(CommandKind kind, const QPalette& colours) {
    const QColor base = colours.color(QPalette::Active, QPalette::Base);
    const bool light = base.lightness() >= 128;
    QColor colour;
    switch (kind) {
    case CommandKind::Movement:
        colour = light ? QColor(0x1c, 0x4f, 0x9c) : QColor(40, 110, 255);
        break;
    case CommandKind::Put:
        colour = light ? QColor(0x00, 0x6a, 0x39) : QColor(0, 190, 70);
        break;
    case CommandKind::Unknown:
        colour = light ? QColor(0xa3, 0x2e, 0x1a) : QColor(255, 60, 40);
        break;
    case CommandKind::Empty:
        return colours.color(QPalette::Active, QPalette::Text);
    }
    // Readable on the base and on a kept line's mark alike, whatever the style's colours. On a
    // dark base each starts at its hue's full strength, as it pales the more the lighter the base.
    return ReadableOn(colour, {base, KeptBackground(colours)});
}

void ScriptDecorations::ShowCommands(bool shown) {
    commands_ = shown;
    commandLines_.clear();
    if (!shown) {
        const long length = box_->SendScintilla(Sci::SCI_GETLENGTH);
        for (int indicator : CommandIndicators) {
            box_->SendScintilla(Sci::SCI_SETINDICATORCURRENT, ulong(indicator));
            box_->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, length);
        }
    }
    box_->viewport()->update();
}

void ScriptDecorations::TakeRules(const WayBackRules& rules) {
    rules_ = &rules;
    RulesChanged();
}

void ScriptDecorations::RulesChanged() {
    commandLines_.clear();
    box_->viewport()->update();
}

void ScriptDecorations::LinesEdited(int first, int removed, int added) {
    if (!commands_ || commandLines_.isEmpty())
        return;
    const int end = first + removed;
    // A key changes one line, whose kind alone may change.
    if (removed == added && removed <= commandLines_.size()) {
        for (int line = first; line < end; ++line)
            commandLines_.remove(line);
        return;
    }
    // A new line or a paste renumbers the lines after it; lines seen far off the screen, as
    // after scrolling through a long script, are forgotten rather than renumbered at every key.
    constexpr qsizetype MostRenumbered = 1 << 12;
    if (commandLines_.size() > MostRenumbered) {
        commandLines_.clear();
        return;
    }
    QSet<int> renumbered;
    renumbered.reserve(commandLines_.size());
    for (const int line : std::as_const(commandLines_))
        if (line < first)
            renumbered.insert(line);
        else if (line >= end)
            renumbered.insert(line + added - removed);
    commandLines_ = std::move(renumbered);
}

void ScriptDecorations::MarkCommandsOnScreen() {
    if (!commands_)
        return;
    const long first = box_->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long end = std::min<long>(first + box_->SendScintilla(Sci::SCI_LINESONSCREEN) + 1,
                                    box_->SendScintilla(Sci::SCI_GETLINECOUNT));
    QByteArray text;
    for (long line = first; line < end; ++line) {
        if (commandLines_.contains(int(line)))
            continue;
        commandLines_.insert(int(line));
        const long start = box_->SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(line));
        const long stop = box_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, ulong(line));
        if (start == stop)
            continue; // an empty line has nothing to draw
        // The line comes with its break, which is no part of its kind.
        text.resize(box_->SendScintilla(Sci::SCI_LINELENGTH, ulong(line)));
        box_->SendScintilla(Sci::SCI_GETLINE, uintptr_t(line), text.data());
        text.truncate(stop - start);
        const CommandKind kind = KindOfLine(text, *rules_);
        const int colour = CommandIndicator(kind);
        const int mark = kind == CommandKind::Put       ? PutMark
                         : kind == CommandKind::Unknown ? UnknownMark
                                                        : -1;
        // Each indicator over the whole line when it is the kind's, nowhere on it otherwise.
        for (int indicator : CommandIndicators) {
            const bool wanted = indicator == colour || indicator == mark;
            const bool on =
                box_->SendScintilla(Sci::SCI_INDICATORVALUEAT, ulong(indicator), start) != 0;
            const long end = box_->SendScintilla(Sci::SCI_INDICATOREND, ulong(indicator), start);
            // An indicator set nowhere in the text ends nowhere, at 0.
            const bool drawn = on == wanted && (end >= stop || (!on && end == 0));
            if (drawn)
                continue; // changed only where it must be, so that the line is drawn once
            box_->SendScintilla(Sci::SCI_SETINDICATORCURRENT, ulong(indicator));
            box_->SendScintilla(wanted ? Sci::SCI_INDICATORFILLRANGE : Sci::SCI_INDICATORCLEARRANGE,
                                ulong(start), stop - start);
        }
    }
}

void ScriptDecorations::MarkKeptOnScreen() {
    if (kept_.Empty())
        return;
    // Scintilla's markers move with their lines too, but join when lines do: each line on screen
    // has the mark exactly when a kept line stands there as it was.
    const BoxLines text(box_);
    const long first = box_->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long end = std::min<long>(first + box_->SendScintilla(Sci::SCI_LINESONSCREEN) + 1,
                                    box_->SendScintilla(Sci::SCI_GETLINECOUNT));
    for (long line = first; line < end; ++line) {
        const bool marked =
            box_->SendScintilla(Sci::SCI_MARKERGET, ulong(line)) & (1 << KeptMarker);
        if (kept_.Marked(text, int(line)) == marked)
            continue;
        if (marked)
            box_->SendScintilla(Sci::SCI_MARKERDELETE, ulong(line), long(KeptMarker));
        else
            box_->SendScintilla(Sci::SCI_MARKERADD, ulong(line), long(KeptMarker));
    }
}

void ScriptDecorations::MarkWorldFailure(int line) {
    long start = -1, stop = -1;
    if (line >= 0 && line < box_->SendScintilla(Sci::SCI_GETLINECOUNT)) {
        start = box_->SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(line));
        stop = box_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, ulong(line));
    }
    // Text replaced over the line takes its indicators with it.
    const bool drawn = start < 0 || box_->SendScintilla(Sci::SCI_INDICATORVALUEAT,
                                                        ulong(WorldFailureColour), start) != 0;
    if (start == failureStart_ && stop == failureStop_ && drawn)
        return;
    failureStart_ = start;
    failureStop_ = stop;
    const long length = box_->SendScintilla(Sci::SCI_GETLENGTH);
    for (int indicator : {WorldFailureColour, WorldFailureMark}) {
        box_->SendScintilla(Sci::SCI_SETINDICATORCURRENT, ulong(indicator));
        box_->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, length);
        if (start < stop)
            box_->SendScintilla(Sci::SCI_INDICATORFILLRANGE, ulong(start), stop - start);
    }
}
