// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlainTextBox.h"

#include "ui/LineRoom.h"
#include "ui/Look.h"
#include "ui/MenuChords.h"
#include "ui/PastedText.h"
#include "ui/QuietScrollBar.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>
#include <Qsci/qscicommandset.h>
#include <algorithm>

namespace {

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

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsCtrlChord(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::ControlModifier ||
           modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
}

// Whether the text begins with a printable character, one beyond the 16-bit range too.
bool StartsPrintable(const QString& text) {
    if (text.isEmpty())
        return false;
    if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::isPrint(QChar::surrogateToUcs4(text[0], text[1]));
    return text[0].isPrint();
}

// Mouse modifiers that would make Scintilla select a rectangle or add a caret.
constexpr Qt::KeyboardModifiers ChordModifiers =
    Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

} // namespace

PlainTextBox::PlainTextBox(QWidget* parent) : QsciScintilla(parent) {
    // A document without style bytes: the box draws every character alike, and a large text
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
    SetTextFont(CourierFont(false));
    replaceVerticalScrollBar(new QuietScrollBar(Qt::Vertical, this));
    replaceHorizontalScrollBar(new QuietScrollBar(Qt::Horizontal, this));
    // Scroll bars only when the text is longer or wider than the box.
    setScrollWidth(1);
    setScrollWidthTracking(true);
    SendScintilla(SCI_SETMULTIPLESELECTION, 0L);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1L);
    // Scintilla reports a change before it is made; the box tells of it once the event that made
    // it is through. Reporting inserted text after the fact would make QScintilla count
    // characters from the start of the text on every key.
    // The steps of its own that a container puts in the undo history are told when undone or
    // redone.
    SendScintilla(SCI_SETMODEVENTMASK,
                  long(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length, int, int, int, int,
                   int token, int) {
                if (type & SC_MOD_CONTAINER) {
                    // A step of the container's own may be all an undo takes, as it moves the
                    // undo history and its save point.
                    ChangePending();
                    StepTaken(token, type & SC_PERFORMED_UNDO);
                } else {
                    TextAboutToChange(position, type, text, length);
                }
            });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &PlainTextBox::CaretMoved);
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, &PlainTextBox::FitCaretJumps);
    BindPlatformKeys();
}

void PlainTextBox::FitCaretJumps() {
    // Typing past the right edge scrolls the text ten characters on, as a plain edit box does,
    // rather than one at every key, each of which would draw the whole box again. Scintilla jumps
    // by three times the slop.
    const long ten = SendScintilla(SCI_TEXTWIDTH, uintptr_t(STYLE_DEFAULT), "0000000000");
    SendScintilla(SCI_SETXCARETPOLICY, ulong(CARET_SLOP | CARET_EVEN | CARET_JUMPS), ten / 3);
}

void PlainTextBox::TakeColours() {
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::Active, QPalette::Text);
    setColor(text);
    setPaper(colours.color(QPalette::Active, QPalette::Base));
    setCaretForegroundColor(text);
    setSelectionBackgroundColor(colours.color(QPalette::Active, QPalette::Highlight));
    setSelectionForegroundColor(colours.color(QPalette::Active, QPalette::HighlightedText));
    SendScintilla(SCI_STYLECLEARALL);
    setMarginsBackgroundColor(colours.color(QPalette::Active, QPalette::Window));
    setMarginsForegroundColor(colours.color(QPalette::Active, QPalette::WindowText));
}

void PlainTextBox::SetTextFont(QFont font) {
    // Scintilla sizes fonts in points.
    font.setPointSizeF(PointsOf(font, this));
    setFont(font);
    TakeColours();
    FitCaretJumps();
}

void PlainTextBox::AboutToChange(int, bool, const char*, int) {}

void PlainTextBox::ChangesMade() {}

void PlainTextBox::StepTaken(int, bool) {}

void PlainTextBox::ChangedByCall() {
    changePending_ = true;
    FlushChange();
}

void PlainTextBox::changeEvent(QEvent* event) {
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        TakeColours();
}

void PlainTextBox::BindPlatformKeys() {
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
            boundKeys_.insert(sequence[0].toCombined(), message);
        }
    }
    // A plain box takes Backspace, with Shift too, whatever the platform binds.
    for (Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
        const QKeyCombination backspace(modifier, Qt::Key_Backspace);
        SendScintilla(SCI_ASSIGNCMDKEY, ulong(ScintillaKey(backspace)), long(SCI_DELETEBACK));
        boundKeys_.insert(backspace.toCombined(), SCI_DELETEBACK);
    }
}

void PlainTextBox::UseUtf16Index() const {
    if (utf16Index_)
        return;
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, long(SC_LINECHARACTERINDEX_UTF16));
    utf16Index_ = true;
}

int PlainTextBox::OffsetAt(qsizetype position) const {
    UseUtf16Index();
    const long line = SendScintilla(SCI_LINEFROMPOSITION, ulong(position));
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, ulong(line));
    return int(
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, ulong(line), long(SC_LINECHARACTERINDEX_UTF16)) +
        SendScintilla(SCI_COUNTCODEUNITS, ulong(lineStart), long(position)));
}

qsizetype PlainTextBox::PositionAt(int offset) const {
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

int PlainTextBox::OffsetLength() const { return OffsetAt(SendScintilla(SCI_GETLENGTH)); }

QString PlainTextBox::TextBetween(qsizetype from, qsizetype to) const {
    if (to <= from)
        return QString();
    const auto* bytes = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, ulong(from), long(to - from)));
    QString text = QString::fromUtf8(bytes, to - from);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void PlainTextBox::ChangePending() {
    changePending_ = true;
    // A change may move the caret's line while it keeps its byte position: it is told anew.
    caretTold_ = -1;
    if (!flushQueued_) {
        // Nothing may go untold when the change came from a call rather than an event.
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, &PlainTextBox::FlushChange, Qt::QueuedConnection);
    }
}

void PlainTextBox::TextAboutToChange(int position, int type, const char* text, int length) {
    ChangePending();
    AboutToChange(position, type & SC_MOD_BEFOREDELETE, text, length);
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

void PlainTextBox::ResolvePendingInsert() {
    if (insertAt_ < 0)
        return;
    QAccessibleTextInsertEvent inserted(this, OffsetAt(insertAt_),
                                        TextBetween(insertAt_, insertAt_ + insertLength_));
    insertAt_ = -1;
    QAccessible::updateAccessibility(&inserted);
}

void PlainTextBox::FlushChange() {
    flushQueued_ = false;
    if (!changePending_)
        return;
    changePending_ = false;
    if (QAccessible::isActive())
        ResolvePendingInsert();
    ChangesMade();
    editCaret_ = SendScintilla(SCI_GETCURRENTPOS);
    emit Changed();
    // Where the change left the caret, shown with it rather than at the next drawing.
    TellCaret();
}

void PlainTextBox::TellCaret() {
    // Asked after every event, the pointer's moves too: the line and index are counted only for
    // a new position, as the index costs a step for each character before the caret.
    const qsizetype at = SendScintilla(SCI_GETCURRENTPOS);
    if (at == caretTold_)
        return;
    caretTold_ = at;
    int line = 0, index = 0;
    lineIndexFromPosition(int(at), &line, &index);
    emit CaretPlaced(line, index);
}

void PlainTextBox::CaretMoved() {
    // Scintilla tells of a moved caret only as it draws; whatever shows it, drawn after that,
    // would cost the window a drawing more.
    TellCaret();
    if (!QAccessible::isActive())
        return;
    const int offset = OffsetAt(SendScintilla(SCI_GETCURRENTPOS));
    if (offset == caretOffset_)
        return;
    caretOffset_ = offset;
    QAccessibleTextCursorEvent moved(this, offset);
    QAccessible::updateAccessibility(&moved);
}

void PlainTextBox::CloseUndoStep() {
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_ENDUNDOACTION);
}

void PlainTextBox::StepAtJump() {
    // Scintilla joins a deletion to the last one at the same position, wherever the caret went
    // between them; a plain box, as gedit, starts a new step once the caret moved away.
    if (SendScintilla(SCI_GETCURRENTPOS) != editCaret_)
        CloseUndoStep();
}

void PlainTextBox::undo() {
    QsciScintilla::undo();
    FlushChange();
}

void PlainTextBox::redo() {
    QsciScintilla::redo();
    FlushChange();
}

bool PlainTextBox::event(QEvent* event) {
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
    TellCaret();
    TellRefusal();
    return handled;
}

bool PlainTextBox::viewportEvent(QEvent* event) {
    const bool handled = QsciScintilla::viewportEvent(event);
    FlushChange();
    TellCaret();
    TellRefusal();
    return handled;
}

void PlainTextBox::keyPressEvent(QKeyEvent* event) {
    StepAtJump();
    if (IsEnter(event)) {
        // Every Enter is a line break, and starts a new undo step as it does in a plain box.
        CloseUndoStep();
        SendScintilla(SCI_NEWLINE);
        CloseUndoStep();
        event->accept();
    } else if (event->key() == Qt::Key_Tab && !(event->modifiers() & ~Qt::ShiftModifier)) {
        // A tab character in place of the selection, never an indent of its lines.
        if (Allows(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND), "\t"))
            SendScintilla(SCI_REPLACESEL, "\t");
        event->accept();
    } else if (event->matches(QKeySequence::SelectAll)) {
        // The caret at the end, as a plain box leaves it.
        SendScintilla(SCI_SETSEL, 0UL, SendScintilla(SCI_GETLENGTH));
        event->accept();
    } else if ((IsCtrlChord(event) || IsMenuChord(event)) &&
               !boundKeys_.contains(event->keyCombination().toCombined())) {
        // A Ctrl key the box has no use for types nothing, as in any Qt text box, and neither
        // does an Alt key no menu took.
        event->ignore();
    } else if (!KeyFits(event) || TypeWholeText(event)) {
        event->accept();
    } else {
        QsciScintilla::keyPressEvent(event);
    }
}

bool PlainTextBox::TypeWholeText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || text.front().isPrint() || !StartsPrintable(text))
        return false;
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QsciScintilla::inputMethodEvent(&typed);
    return true;
}

bool PlainTextBox::KeyFits(const QKeyEvent* event) {
    const qsizetype start = SendScintilla(SCI_GETSELECTIONSTART);
    const qsizetype end = SendScintilla(SCI_GETSELECTIONEND);
    const qsizetype caret = SendScintilla(SCI_GETCURRENTPOS);
    const auto bound = boundKeys_.constFind(event->keyCombination().toCombined());
    if (bound == boundKeys_.cend()) {
        // A key's text is typed when it begins with a printable character, one beyond the
        // 16-bit range too.
        const QString text = event->text();
        return !StartsPrintable(text) || Allows(start, end, text.toUtf8());
    }
    switch (bound.value()) {
    case SCI_DELETEBACK:
        if (start == end)
            return caret == 0 || Allows(SendScintilla(SCI_POSITIONBEFORE, ulong(caret)), caret, {});
        return Allows(start, end, {});
    case SCI_CLEAR:
        if (start == end)
            return Allows(caret, SendScintilla(SCI_POSITIONAFTER, ulong(caret)), {});
        return Allows(start, end, {});
    case SCI_CUT:
        return Allows(start, end, {});
    // A word's deletion leaves the selection as it is.
    case SCI_DELWORDLEFT:
        return Allows(WordDeletionStart(*this, caret), caret, {});
    case SCI_DELWORDRIGHT:
        return Allows(caret, WordDeletionEnd(*this, caret), {});
    default:
        return true; // a move, or a paste, which canInsertFromMimeData weighs
    }
}

bool PlainTextBox::Allows(qsizetype from, qsizetype to, QByteArrayView inserted) {
    const std::optional<int> line = LineOverflow(*this, lineCapacity_, from, to, inserted);
    if (line)
        emit LineRefused(*line);
    return !line;
}

bool PlainTextBox::AllowsGrowth(int line, qsizetype units) {
    const qsizetype start = SendScintilla(SCI_POSITIONFROMLINE, ulong(line));
    const qsizetype end = SendScintilla(SCI_GETLINEENDPOSITION, ulong(line));
    if ((end - start) + units <= lineCapacity_ ||
        SendScintilla(SCI_COUNTCODEUNITS, ulong(start), long(end)) + units <= lineCapacity_)
        return true;
    emit LineRefused(line);
    return false;
}

bool PlainTextBox::SelectionMayGo() {
    return Allows(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND), {});
}

void PlainTextBox::cut() {
    if (SelectionMayGo())
        QsciScintilla::cut();
}

void PlainTextBox::removeSelectedText() {
    if (SelectionMayGo())
        QsciScintilla::removeSelectedText();
}

void PlainTextBox::paste() {
    QsciScintilla::paste();
    TellRefusal();
}

void PlainTextBox::TellRefusal() {
    if (refused_ >= 0)
        emit LineRefused(std::exchange(refused_, -1));
}

void PlainTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty())
        StepAtJump();
    // What an input method commits is typed text; what it shows while composing is not kept.
    if (!event->commitString().isEmpty() &&
        !Allows(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND),
                event->commitString().toUtf8())) {
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QsciScintilla::inputMethodEvent(&composing);
        return;
    }
    QsciScintilla::inputMethodEvent(event);
}

void PlainTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Its Delete removes the selection as Edit > Delete does, weighed first as that is.
    for (QAction* action : menu->actions())
        if (disconnect(action, nullptr, this, SLOT(delete_selection())))
            connect(action, &QAction::triggered, this, &PlainTextBox::removeSelectedText);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void PlainTextBox::dragEnterEvent(QDragEnterEvent* event) {
    dropAt_ = SendScintilla(SCI_POSITIONFROMPOINT, ulong(event->position().x()),
                            long(event->position().y()));
    QsciScintilla::dragEnterEvent(event);
    dropAt_ = -1;
}

void PlainTextBox::dragMoveEvent(QDragMoveEvent* event) {
    dropAt_ = SendScintilla(SCI_POSITIONFROMPOINT, ulong(event->position().x()),
                            long(event->position().y()));
    QsciScintilla::dragMoveEvent(event);
    dropAt_ = -1;
}

void PlainTextBox::dropEvent(QDropEvent* event) {
    dropAt_ = SendScintilla(SCI_POSITIONFROMPOINT, ulong(event->position().x()),
                            long(event->position().y()));
    dropping_ = true;
    QsciScintilla::dropEvent(event);
    dropping_ = false;
    dropAt_ = -1;
    // Scintilla forgets where a drag would drop only when it leaves the box or ends a drag of the
    // box's own: after a drop from another program it would draw the caret and its line's band
    // there for good, wherever the caret goes.
    QDragLeaveEvent over;
    QsciScintilla::dragLeaveEvent(&over);
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const {
    if (!QsciScintilla::canInsertFromMimeData(source))
        return false;
    // A paste replaces the selection; a drop goes in where it is dropped. Text a drag moves
    // within the box is weighed as if it stayed where it was too.
    const bool dragged = dropAt_ >= 0;
    const qsizetype from = dragged ? dropAt_ : SendScintilla(SCI_GETSELECTIONSTART);
    const qsizetype to = dragged ? dropAt_ : SendScintilla(SCI_GETSELECTIONEND);
    bool rectangular = false;
    const std::optional<int> line =
        LineOverflow(*this, lineCapacity_, from, to, fromMimeData(source, rectangular));
    // Scintilla asks at every move of a drag; only a paste or a drop is told of.
    if (line && (!dragged || dropping_))
        refused_ = *line;
    return !line;
}

void PlainTextBox::wheelEvent(QWheelEvent* event) {
    // Ctrl and the wheel zoom, as the window's View items do; the wheel alone scrolls.
    if (event->modifiers() & Qt::ControlModifier) {
        if (const int steps = event->angleDelta().y(); steps != 0)
            emit ZoomAsked(steps > 0 ? 1 : -1);
        event->accept();
        return;
    }
    QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(),
                      event->angleDelta(), event->buttons(),
                      event->modifiers() & ~Qt::ControlModifier, event->phase(), event->inverted(),
                      event->source(), event->pointingDevice());
    QsciScintilla::wheelEvent(&plain);
    event->setAccepted(plain.isAccepted());
}

void PlainTextBox::PlainMouse(QMouseEvent* event,
                              const std::function<void(QMouseEvent*)>& handler) {
    QMouseEvent plain(event->type(), event->position(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers() & ~ChordModifiers, event->pointingDevice());
    handler(&plain);
    event->setAccepted(plain.isAccepted());
}

void PlainTextBox::mousePressEvent(QMouseEvent* event) {
    PlainMouse(event, [this](QMouseEvent* plain) { QsciScintilla::mousePressEvent(plain); });
}

void PlainTextBox::mouseMoveEvent(QMouseEvent* event) {
    PlainMouse(event, [this](QMouseEvent* plain) { QsciScintilla::mouseMoveEvent(plain); });
}

void PlainTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    PlainMouse(event, [this](QMouseEvent* plain) { QsciScintilla::mouseDoubleClickEvent(plain); });
}

QByteArray PlainTextBox::fromMimeData(const QMimeData* source, bool& rectangular) const {
    // Pasted or dropped text is a stream of lines, every break of it one of the box's.
    rectangular = false;
    return NormalizedBreaks(source->text()).toUtf8();
}
