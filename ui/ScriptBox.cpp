// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScriptBox.h"

#include "document/Utf8Script.h"
#include "ui/PastedText.h"
#include "ui/Look.h"
#include "ui/ScriptBoxAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>
#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <cstring>

namespace {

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

// The editing keys a plain text box has, as the platform binds them, and what each does here.
const std::pair<QKeySequence::StandardKey, int> PlainBoxKeys[] = {
    {QKeySequence::Undo, QsciScintillaBase::SCI_UNDO},
    {QKeySequence::Redo, QsciScintillaBase::SCI_REDO},
    {QKeySequence::Cut, QsciScintillaBase::SCI_CUT},
    {QKeySequence::Copy, QsciScintillaBase::SCI_COPY},
    {QKeySequence::Paste, QsciScintillaBase::SCI_PASTE},
    {QKeySequence::Delete, QsciScintillaBase::SCI_CLEAR},
    {QKeySequence::Backspace, QsciScintillaBase::SCI_DELETEBACK},
    {QKeySequence::SelectAll, QsciScintillaBase::SCI_SELECTALL},
    {QKeySequence::DeleteStartOfWord, QsciScintillaBase::SCI_DELWORDLEFT},
    {QKeySequence::DeleteEndOfWord, QsciScintillaBase::SCI_DELWORDRIGHT},
    {QKeySequence::DeleteEndOfLine, QsciScintillaBase::SCI_DELLINERIGHT},
    {QKeySequence::MoveToNextChar, QsciScintillaBase::SCI_CHARRIGHT},
    {QKeySequence::MoveToPreviousChar, QsciScintillaBase::SCI_CHARLEFT},
    {QKeySequence::MoveToNextWord, QsciScintillaBase::SCI_WORDRIGHT},
    {QKeySequence::MoveToPreviousWord, QsciScintillaBase::SCI_WORDLEFT},
    {QKeySequence::MoveToNextLine, QsciScintillaBase::SCI_LINEDOWN},
    {QKeySequence::MoveToPreviousLine, QsciScintillaBase::SCI_LINEUP},
    {QKeySequence::MoveToNextPage, QsciScintillaBase::SCI_PAGEDOWN},
    {QKeySequence::MoveToPreviousPage, QsciScintillaBase::SCI_PAGEUP},
    {QKeySequence::MoveToStartOfLine, QsciScintillaBase::SCI_HOME},
    {QKeySequence::MoveToEndOfLine, QsciScintillaBase::SCI_LINEEND},
    {QKeySequence::MoveToStartOfDocument, QsciScintillaBase::SCI_DOCUMENTSTART},
    {QKeySequence::MoveToEndOfDocument, QsciScintillaBase::SCI_DOCUMENTEND},
    {QKeySequence::SelectNextChar, QsciScintillaBase::SCI_CHARRIGHTEXTEND},
    {QKeySequence::SelectPreviousChar, QsciScintillaBase::SCI_CHARLEFTEXTEND},
    {QKeySequence::SelectNextWord, QsciScintillaBase::SCI_WORDRIGHTEXTEND},
    {QKeySequence::SelectPreviousWord, QsciScintillaBase::SCI_WORDLEFTEXTEND},
    {QKeySequence::SelectNextLine, QsciScintillaBase::SCI_LINEDOWNEXTEND},
    {QKeySequence::SelectPreviousLine, QsciScintillaBase::SCI_LINEUPEXTEND},
    {QKeySequence::SelectNextPage, QsciScintillaBase::SCI_PAGEDOWNEXTEND},
    {QKeySequence::SelectPreviousPage, QsciScintillaBase::SCI_PAGEUPEXTEND},
    {QKeySequence::SelectStartOfLine, QsciScintillaBase::SCI_HOMEEXTEND},
    {QKeySequence::SelectEndOfLine, QsciScintillaBase::SCI_LINEENDEXTEND},
    {QKeySequence::SelectStartOfDocument, QsciScintillaBase::SCI_DOCUMENTSTARTEXTEND},
    {QKeySequence::SelectEndOfDocument, QsciScintillaBase::SCI_DOCUMENTENDEXTEND},
};

// Scintilla's form of a key combination, as QsciScintillaBase reads a key press.
int ScintillaKey(QKeyCombination combination) {
    int modifiers = 0;
    const Qt::KeyboardModifiers qt = combination.keyboardModifiers();
    if (qt & Qt::ShiftModifier)
        modifiers |= QsciScintillaBase::SCMOD_SHIFT;
    if (qt & Qt::ControlModifier)
        modifiers |= QsciScintillaBase::SCMOD_CTRL;
    if (qt & Qt::AltModifier)
        modifiers |= QsciScintillaBase::SCMOD_ALT;
    if (qt & Qt::MetaModifier)
        modifiers |= QsciScintillaBase::SCMOD_META;
    const int key = QsciScintillaBase::commandKey(combination.key(), modifiers);
    return key ? key | (modifiers << 16) : 0;
}

QFont PointSized(QFont font, const QWidget* widget) {
    // Scintilla sizes fonts in points; the box's font is given in pixels.
    font.setPointSizeF(font.pixelSize() * 72.0 / widget->logicalDpiY());
    return font;
}

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsCtrlChord(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::ControlModifier ||
           modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
}

// Mouse modifiers that would make Scintilla select a rectangle or add a caret.
constexpr Qt::KeyboardModifiers ChordModifiers =
    Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

} // namespace

ScriptBox::ScriptBox(QWidget* parent) : QsciScintilla(parent) {
    ScriptBoxAccessible::Install();
    // A document without style bytes: the box draws every character alike, and a large script
    // then costs one byte a character less. The document's own settings come after.
    const long document =
        SendScintilla(SCI_CREATEDOCUMENT, 0UL, long(SC_DOCUMENTOPTION_STYLES_NONE));
    SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
    setUtf8(true);
    setEolMode(EolUnix);
    setWrapMode(WrapNone);
    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    const QFont courier = PointSized(CourierFont(false), this);
    setFont(courier);
    SendScintilla(SCI_MARKERDEFINE, KeptMarker, long(SC_MARK_BACKGROUND));
    for (int indicator : {MovementColour, PutColour, UnknownColour})
        SendScintilla(SCI_INDICSETSTYLE, ulong(indicator), long(INDIC_TEXTFORE));
    SendScintilla(SCI_INDICSETSTYLE, ulong(PutMark), long(INDIC_DOTS));
    SendScintilla(SCI_INDICSETSTYLE, ulong(UnknownMark), long(INDIC_SQUIGGLE));
    TakeColours();
    // Scroll bars only when the text is longer or wider than the box.
    setScrollWidth(1);
    setScrollWidthTracking(true);
    SendScintilla(SCI_SETMULTIPLESELECTION, 0L);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1L);
    // Scintilla reports a change before it is made; the box tells of it once the event that made
    // it is through. Reporting inserted text after the fact would make QScintilla count
    // characters from the start of the text on every key.
    SendScintilla(SCI_SETMODEVENTMASK, long(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length) {
                TextAboutToChange(position, type, text, length);
            });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &ScriptBox::CaretMoved);
    BindPlatformKeys();
}

QColor ScriptBox::KeptBackground(const QPalette& colours) {
    // On a dark base the light yellow would carry light text; a touch of it on the base instead.
    const QColor base = colours.color(QPalette::Active, QPalette::Base);
    if (base.lightness() >= 128)
        return KeptColour;
    constexpr double Touch = 0.25;
    auto mix = [](int from, int to) { return int(from + (to - from) * Touch + 0.5); };
    return QColor(mix(base.red(), KeptColour.red()), mix(base.green(), KeptColour.green()),
                  mix(base.blue(), KeptColour.blue()));
}

void ScriptBox::TakeColours() {
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::Active, QPalette::Text);
    setColor(text);
    setPaper(colours.color(QPalette::Active, QPalette::Base));
    setCaretForegroundColor(text);
    setSelectionBackgroundColor(colours.color(QPalette::Active, QPalette::Highlight));
    setSelectionForegroundColor(colours.color(QPalette::Active, QPalette::HighlightedText));
    SendScintilla(SCI_STYLECLEARALL);
    SendScintilla(SCI_MARKERSETBACK, KeptMarker, KeptBackground(colours));
    const std::pair<int, CommandKind> indicators[] = {{MovementColour, CommandKind::Movement},
                                                      {PutColour, CommandKind::Put},
                                                      {PutMark, CommandKind::Put},
                                                      {UnknownColour, CommandKind::Unknown},
                                                      {UnknownMark, CommandKind::Unknown}};
    for (const auto& [indicator, kind] : indicators)
        SendScintilla(SCI_INDICSETFORE, ulong(indicator), CommandColour(kind, colours));
    setMarginsBackgroundColor(colours.color(QPalette::Active, QPalette::Window));
    setMarginsForegroundColor(colours.color(QPalette::Active, QPalette::WindowText));
}

void ScriptBox::changeEvent(QEvent* event) {
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        TakeColours();
}

void ScriptBox::BindPlatformKeys() {
    // None of Scintilla's own bindings beyond a plain box's: no line duplication, case change,
    // zoom, overtype or rectangular selection.
    for (QsciCommand* command : standardCommands()->commands()) {
        command->setKey(0);
        command->setAlternateKey(0);
    }
    SendScintilla(SCI_CLEARALLCMDKEYS);
    for (const auto& [standard, message] : PlainBoxKeys) {
        for (const QKeySequence& sequence : QKeySequence::keyBindings(standard)) {
            if (sequence.count() != 1)
                continue;
            const int key = ScintillaKey(sequence[0]);
            if (!key)
                continue;
            SendScintilla(SCI_ASSIGNCMDKEY, ulong(key), long(message));
            boundKeys_.insert(sequence[0].toCombined());
        }
    }
    // A plain box takes Backspace, with Shift too, whatever the platform binds.
    for (Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        const QKeyCombination backspace(modifier, Qt::Key_Backspace);
        SendScintilla(SCI_ASSIGNCMDKEY, ulong(ScintillaKey(backspace)), long(SCI_DELETEBACK));
        boundKeys_.insert(backspace.toCombined());
    }
}

ScriptText ScriptBox::Script() const {
    const qsizetype length = SendScintilla(SCI_GETLENGTH);
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return ScriptFromUtf8(QByteArrayView(bytes, length));
}

std::string ScriptBox::Utf8Text() const {
    // Copied in the two parts on either side of Scintilla's gap, which is left where it is, so
    // that the next key typed does not move the text back.
    const qsizetype length = SendScintilla(SCI_GETLENGTH);
    const qsizetype gap = std::clamp<qsizetype>(SendScintilla(SCI_GETGAPPOSITION), 0, length);
    std::string text;
    text.reserve(size_t(length));
    for (const auto& [from, to] : {std::pair{qsizetype(0), gap}, std::pair{gap, length}}) {
        if (to == from)
            continue;
        const auto* bytes = reinterpret_cast<const char*>(
            SendScintilla(SCI_GETRANGEPOINTER, ulong(from), long(to - from)));
        text.append(bytes, size_t(to - from));
    }
    return text;
}

void ScriptBox::FillWith(const ScriptText& script) {
    SendScintilla(SCI_CLEARALL);
    EncodeUtf8Script(script, [this](QByteArrayView chunk) {
        SendScintilla(SCI_APPENDTEXT, ulong(chunk.size()), chunk.data());
    });
}

void ScriptBox::SetScript(const ScriptText& script) {
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    FillWith(script);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_GOTOPOS, 0L);
    changePending_ = true;
    FlushChange();
}

void ScriptBox::ReplaceScript(const ScriptText& script) {
    // Inside one undo action the replacement keeps the undo history, and the whole of it is one
    // step.
    SendScintilla(SCI_BEGINUNDOACTION);
    FillWith(script);
    SendScintilla(SCI_ENDUNDOACTION);
    FlushChange();
}

int ScriptBox::LineCount() const {
    const int lines = int(SendScintilla(SCI_GETLINECOUNT));
    const bool lastEmpty =
        SendScintilla(SCI_POSITIONFROMLINE, ulong(lines - 1)) == SendScintilla(SCI_GETLENGTH);
    return lastEmpty ? lines - 1 : lines;
}

qsizetype ScriptBox::Caret() const { return SendScintilla(SCI_GETCURRENTPOS); }

void ScriptBox::PutCaretNear(qsizetype position) {
    const qsizetype length = SendScintilla(SCI_GETLENGTH);
    qsizetype at = std::min(position, length);
    if (at < length)
        at = SendScintilla(SCI_POSITIONBEFORE, SendScintilla(SCI_POSITIONAFTER, ulong(at)));
    SendScintilla(SCI_GOTOPOS, ulong(at));
}

void ScriptBox::MarkKept(std::vector<int> lines) {
    kept_ = std::move(lines);
    viewport()->update();
}

void ScriptBox::ClearKept() {
    if (kept_.empty())
        return;
    kept_.clear();
    SendScintilla(SCI_MARKERDELETEALL, long(KeptMarker));
}

int ScriptBox::KeptLineFrom(bool forward) const {
    if (kept_.empty())
        return -1;
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    if (forward) {
        const auto next = std::upper_bound(kept_.begin(), kept_.end(), line);
        return next == kept_.end() ? kept_.front() : *next;
    }
    const auto at = std::lower_bound(kept_.begin(), kept_.end(), line);
    return at == kept_.begin() ? kept_.back() : *std::prev(at);
}

void ScriptBox::GoToLine(int line) {
    SendScintilla(SCI_GOTOLINE, ulong(line));
    // Some lines of context above and below, as far as the box has them.
    SendScintilla(SCI_SCROLLCARET);
}

void ScriptBox::ShowLineNumbers(bool shown) {
    lineNumbers_ = shown;
    numberDigits_ = 0;
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, shown);
    if (shown)
        FitLineNumbers();
    else
        setMarginWidth(0, 0);
}

void ScriptBox::FitLineNumbers() {
    if (!lineNumbers_)
        return;
    const int digits = int(QString::number(std::max(LineCount(), 1)).size());
    if (digits == numberDigits_)
        return;
    numberDigits_ = digits;
    // A digit's room more than the largest number needs, for the margin's edges.
    setMarginWidth(0, QString(digits + 1, QLatin1Char('9')));
}

void ScriptBox::ShowSpaces(bool shown) { setWhitespaceVisibility(shown ? WsVisible : WsInvisible); }

int ScriptBox::CommandIndicator(CommandKind kind) {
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

QColor ScriptBox::CommandColour(CommandKind kind, const QPalette& colours) {
    // Dark enough on a light base for a contrast of 6 or more, light enough on a dark one.
    const bool light = colours.color(QPalette::Active, QPalette::Base).lightness() >= 128;
    switch (kind) {
    case CommandKind::Movement:
        return light ? QColor(0x1c, 0x4f, 0x9c) : QColor(0x8a, 0xb4, 0xf8);
    case CommandKind::Put:
        return light ? QColor(0x00, 0x6a, 0x39) : QColor(0x6f, 0xcf, 0x97);
    case CommandKind::Unknown:
        return light ? QColor(0xa3, 0x2e, 0x1a) : QColor(0xff, 0x8a, 0x75);
    case CommandKind::Empty:
        break;
    }
    return colours.color(QPalette::Active, QPalette::Text);
}

void ScriptBox::ShowCommands(bool shown) {
    commands_ = shown;
    commandLines_.clear();
    if (!shown) {
        const long length = SendScintilla(SCI_GETLENGTH);
        for (int indicator : CommandIndicators) {
            SendScintilla(SCI_SETINDICATORCURRENT, ulong(indicator));
            SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, length);
        }
    }
    viewport()->update();
}

void ScriptBox::ForgetCommandLines(int position, int type, const char* text, int length) {
    if (!commands_ || commandLines_.isEmpty())
        return;
    // A change within one line changes that line's kind alone, as a key does; one that makes or
    // takes line breaks moves the lines after it, which are all looked at anew when drawn.
    const long line = SendScintilla(SCI_LINEFROMPOSITION, ulong(position));
    const bool withinLine =
        type & SC_MOD_BEFOREDELETE
            ? SendScintilla(SCI_LINEFROMPOSITION, ulong(position + length)) == line
            : text && !std::memchr(text, '\n', size_t(length)) &&
                  !std::memchr(text, '\r', size_t(length));
    if (withinLine)
        commandLines_.remove(int(line));
    else
        commandLines_.clear();
}

void ScriptBox::MarkCommandsOnScreen() {
    if (!commands_)
        return;
    const long first = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long end = std::min<long>(first + SendScintilla(SCI_LINESONSCREEN) + 1,
                                    SendScintilla(SCI_GETLINECOUNT));
    QByteArray text;
    for (long line = first; line < end; ++line) {
        if (commandLines_.contains(int(line)))
            continue;
        commandLines_.insert(int(line));
        const long start = SendScintilla(SCI_POSITIONFROMLINE, ulong(line));
        const long stop = SendScintilla(SCI_GETLINEENDPOSITION, ulong(line));
        if (start == stop)
            continue; // an empty line has nothing to draw
        // The line comes with its break, which is no part of its kind.
        text.resize(SendScintilla(SCI_LINELENGTH, ulong(line)));
        SendScintilla(SCI_GETLINE, ulong(line), text.data());
        text.truncate(stop - start);
        const CommandKind kind = KindOfLine(text);
        const int colour = CommandIndicator(kind);
        const int mark = kind == CommandKind::Put       ? PutMark
                         : kind == CommandKind::Unknown ? UnknownMark
                                                        : -1;
        // Each indicator over the whole line when it is the kind's, nowhere on it otherwise.
        for (int indicator : CommandIndicators) {
            const bool wanted = indicator == colour || indicator == mark;
            const bool drawn =
                bool(SendScintilla(SCI_INDICATORVALUEAT, ulong(indicator), start)) == wanted &&
                SendScintilla(SCI_INDICATOREND, ulong(indicator), start) >= stop;
            if (drawn)
                continue; // changed only where it must be, so that the line is drawn once
            SendScintilla(SCI_SETINDICATORCURRENT, ulong(indicator));
            SendScintilla(wanted ? SCI_INDICATORFILLRANGE : SCI_INDICATORCLEARRANGE, ulong(start),
                          stop - start);
        }
    }
}

void ScriptBox::MarkKeptOnScreen() {
    if (kept_.empty())
        return;
    const long first = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long end = first + SendScintilla(SCI_LINESONSCREEN) + 1;
    for (auto line = std::lower_bound(kept_.begin(), kept_.end(), first);
         line != kept_.end() && *line < end; ++line)
        if (!(SendScintilla(SCI_MARKERGET, ulong(*line)) & (1 << KeptMarker)))
            SendScintilla(SCI_MARKERADD, ulong(*line), long(KeptMarker));
}

void ScriptBox::paintEvent(QPaintEvent* event) {
    MarkKeptOnScreen();
    MarkCommandsOnScreen();
    QsciScintilla::paintEvent(event);
}

void ScriptBox::UseUtf16Index() const {
    if (utf16Index_)
        return;
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, long(SC_LINECHARACTERINDEX_UTF16));
    utf16Index_ = true;
}

int ScriptBox::OffsetAt(qsizetype position) const {
    UseUtf16Index();
    const long line = SendScintilla(SCI_LINEFROMPOSITION, ulong(position));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, ulong(line));
    return int(
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, ulong(line), long(SC_LINECHARACTERINDEX_UTF16)) +
        SendScintilla(SCI_COUNTCODEUNITS, ulong(lineStart), long(position)));
}

qsizetype ScriptBox::PositionAt(int offset) const {
    UseUtf16Index();
    if (offset <= 0)
        return 0;
    if (offset >= OffsetLength())
        return SendScintilla(SCI_GETLENGTH);
    const long line =
        SendScintilla(SCI_LINEFROMINDEXPOSITION, ulong(offset), long(SC_LINECHARACTERINDEX_UTF16));
    const long lineOffset =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, ulong(line), long(SC_LINECHARACTERINDEX_UTF16));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, ulong(line));
    if (offset == lineOffset)
        return lineStart;
    const qsizetype position =
        SendScintilla(SCI_POSITIONRELATIVECODEUNITS, ulong(lineStart), long(offset - lineOffset));
    // An offset between the two halves of a surrogate pair stands for the character they make.
    if (position == 0)
        return SendScintilla(SCI_POSITIONRELATIVECODEUNITS, ulong(lineStart),
                             long(offset - lineOffset - 1));
    return position;
}

int ScriptBox::OffsetLength() const { return OffsetAt(SendScintilla(SCI_GETLENGTH)); }

QString ScriptBox::TextBetween(qsizetype from, qsizetype to) const {
    if (to <= from)
        return QString();
    const auto* bytes = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, ulong(from), long(to - from)));
    QString text = QString::fromUtf8(bytes, to - from);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void ScriptBox::TextAboutToChange(int position, int type, const char* text, int length) {
    changePending_ = true;
    ForgetCommandLines(position, type, text, length);
    if (!flushQueued_) {
        // Nothing may go untold when the change came from a call rather than an event.
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &ScriptBox::FlushChange, Qt::QueuedConnection);
    }
    if (!QAccessible::isActive())
        return;
    ResolvePendingInsert();
    if (type & SC_MOD_BEFOREDELETE) {
        QAccessibleTextRemoveEvent removed(this, OffsetAt(position),
                                           TextBetween(position, position + length));
        QAccessible::updateAccessibility(&removed);
    } else {
        insertAt_ = position;
        insertLength_ = length;
    }
}

void ScriptBox::ResolvePendingInsert() {
    if (insertAt_ < 0)
        return;
    QAccessibleTextInsertEvent inserted(this, OffsetAt(insertAt_),
                                        TextBetween(insertAt_, insertAt_ + insertLength_));
    insertAt_ = -1;
    QAccessible::updateAccessibility(&inserted);
}

void ScriptBox::FlushChange() {
    flushQueued_ = false;
    if (!changePending_)
        return;
    changePending_ = false;
    if (QAccessible::isActive())
        ResolvePendingInsert();
    FitLineNumbers();
    emit Changed();
}

void ScriptBox::CaretMoved() {
    if (!QAccessible::isActive())
        return;
    const int offset = OffsetAt(SendScintilla(SCI_GETCURRENTPOS));
    if (offset == caretOffset_)
        return;
    caretOffset_ = offset;
    QAccessibleTextCursorEvent moved(this, offset);
    QAccessible::updateAccessibility(&moved);
}

void ScriptBox::CloseUndoStep() {
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_ENDUNDOACTION);
}

bool ScriptBox::event(QEvent* event) {
    // The plain box's keys are the box's own, ahead of any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (boundKeys_.contains(key->keyCombination().toCombined()) || IsEnter(key)) {
            event->accept();
            return true;
        }
    }
    const bool handled = QsciScintilla::event(event);
    FlushChange();
    return handled;
}

bool ScriptBox::viewportEvent(QEvent* event) {
    const bool handled = QsciScintilla::viewportEvent(event);
    FlushChange();
    return handled;
}

void ScriptBox::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        // Every Enter is a line break, and starts a new undo step as it does in a plain box.
        CloseUndoStep();
        SendScintilla(SCI_NEWLINE);
        CloseUndoStep();
        event->accept();
    } else if (event->key() == Qt::Key_Tab && !(event->modifiers() & ~Qt::ShiftModifier)) {
        // A tab character in place of the selection, never an indent of its lines.
        SendScintilla(SCI_REPLACESEL, "\t");
        event->accept();
    } else if (event->matches(QKeySequence::SelectAll)) {
        // The caret at the end, as a plain box leaves it.
        SendScintilla(SCI_SETSEL, 0UL, SendScintilla(SCI_GETLENGTH));
        event->accept();
    } else if (IsCtrlChord(event) && !boundKeys_.contains(event->keyCombination().toCombined())) {
        // A Ctrl key the box has no use for types nothing, as in any Qt text box.
        event->ignore();
    } else {
        QsciScintilla::keyPressEvent(event);
    }
}

void ScriptBox::wheelEvent(QWheelEvent* event) {
    // The wheel scrolls, with Ctrl too: no zoom.
    QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(),
                      event->angleDelta(), event->buttons(),
                      event->modifiers() & ~Qt::ControlModifier, event->phase(), event->inverted(),
                      event->source(), event->pointingDevice());
    QsciScintilla::wheelEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void ScriptBox::PlainMouse(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler) {
    QMouseEvent plain(event->type(), event->position(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers() & ~ChordModifiers, event->pointingDevice());
    handler(&plain);
    event->setAccepted(plain.isAccepted());
}

void ScriptBox::mousePressEvent(QMouseEvent* event) {
    PlainMouse(event, [this](QMouseEvent* plain) { QsciScintilla::mousePressEvent(plain); });
}

void ScriptBox::mouseMoveEvent(QMouseEvent* event) {
    PlainMouse(event, [this](QMouseEvent* plain) { QsciScintilla::mouseMoveEvent(plain); });
}

void ScriptBox::mouseDoubleClickEvent(QMouseEvent* event) {
    PlainMouse(event, [this](QMouseEvent* plain) { QsciScintilla::mouseDoubleClickEvent(plain); });
}

QByteArray ScriptBox::fromMimeData(const QMimeData* source, bool& rectangular) const {
    // Pasted or dropped text is a stream of lines, every break of it one of the box's.
    rectangular = false;
    return NormalizedBreaks(source->text()).toUtf8();
}
