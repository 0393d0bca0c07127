// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScriptBox.h"

#include "document/LineCapacity.h"
#include "document/Utf8Script.h"
#include "files/Journal.h"
#include "ui/ScriptBoxAccessible.h"

#include <algorithm>
#include <cstdlib>

ScriptBox::ScriptBox(QWidget* parent) : PlainTextBox(parent), decorations_(this) {
    ScriptBoxAccessible::Install();
    // Columns as the status bar counts them.
    setTabWidth(8);
    SetLineCapacity(LineCapacity);
}

ScriptText ScriptBox::Script() const {
    const qsizetype length = SendScintilla(SCI_GETLENGTH);
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return ScriptFromUtf8(QByteArrayView(bytes, length));
}

void ScriptBox::FillWith(const Fill& fill) {
    SendScintilla(SCI_CLEARALL);
    fill([this](QByteArrayView chunk) {
        SendScintilla(SCI_APPENDTEXT, uintptr_t(chunk.size()), chunk.data());
    });
}

void ScriptBox::SetScript(const ScriptText& script) {
    FillScript([&script](const auto& put) { EncodeUtf8Script(script, put); }, 0);
}

void ScriptBox::FillScript(const Fill& fill, qsizetype expected) {
    // The box is emptied only once the first bytes come, so that a fill that fails before any
    // leaves the box, its undo history and its kept lines as they were.
    bool begun = false;
    const auto begin = [&] {
        if (std::exchange(begun, true))
            return;
        EndKeptReport();
        SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
        quiet_ = true;
        SendScintilla(SCI_CLEARALL);
        // Room made once, rather than the buffer grown and moved as the pieces come.
        if (expected > 0)
            SendScintilla(SCI_ALLOCATE, ulong(expected));
    };
    // What was filled in before a failure is left as filled, told as any fill is.
    const auto end = [this] {
        quiet_ = false;
        SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
        SendScintilla(SCI_EMPTYUNDOBUFFER);
        toolViews_.clear();
        SendScintilla(SCI_GOTOPOS, 0L);
        ChangedByCall();
    };
    try {
        fill([&](QByteArrayView chunk) {
            begin();
            SendScintilla(SCI_APPENDTEXT, uintptr_t(chunk.size()), chunk.data());
        });
    } catch (...) {
        if (begun)
            end();
        throw;
    }
    begin();
    end();
}

void ScriptBox::ReplaceScript(const ScriptText& script, Step step) {
    // Inside one undo action the replacement keeps the undo history, and the whole of it is one
    // step.
    View before = CurrentView();
    before.tool = step == Step::Tool;
    toolViews_.push_back(before);
    const long token = long(toolViews_.size());
    SendScintilla(SCI_BEGINUNDOACTION);
    // Undone, a step meets its end's mark first; redone, its start's.
    if (before.tool)
        SendScintilla(SCI_ADDUNDOACTION, ulong(-token), 0L);
    quiet_ = true;
    FillWith([&script](const auto& put) { EncodeUtf8Script(script, put); });
    quiet_ = false;
    SendScintilla(SCI_ADDUNDOACTION, ulong(token), 0L);
    SendScintilla(SCI_ENDUNDOACTION);
    Restore(before);
    FlushChange();
}

QByteArray ScriptBox::Hash() const {
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return Journal::HashOf(QByteArrayView(bytes, ByteCount()));
}

bool ScriptBox::AwayFromSavePoint() const { return SendScintilla(SCI_GETMODIFY) != 0; }

qsizetype ScriptBox::ByteCount() const { return SendScintilla(SCI_GETLENGTH); }

QByteArray ScriptBox::BytesFrom(qsizetype from, qsizetype length) const {
    return Bytes(from, std::min(from + length, ByteCount()));
}

void ScriptBox::EditBytes(qsizetype position, qsizetype removed, QByteArrayView inserted) {
    SendScintilla(SCI_SETTARGETRANGE, ulong(position), long(position + removed));
    SendScintilla(SCI_REPLACETARGET, long(inserted.size()), inserted.data());
}

void ScriptBox::BeginUndoStep() { SendScintilla(SCI_BEGINUNDOACTION); }

void ScriptBox::EndUndoStep() {
    SendScintilla(SCI_ENDUNDOACTION);
    FlushChange();
}

int ScriptBox::LineCount() const {
    const int lines = int(SendScintilla(SCI_GETLINECOUNT));
    const bool lastEmpty =
        SendScintilla(SCI_POSITIONFROMLINE, ulong(lines - 1)) == SendScintilla(SCI_GETLENGTH);
    return lastEmpty ? lines - 1 : lines;
}

std::string ScriptBox::LineBytes(int first, int end) const {
    if (end <= first)
        return {};
    const qsizetype from = SendScintilla(SCI_POSITIONFROMLINE, ulong(first));
    const qsizetype to = SendScintilla(SCI_GETLINEENDPOSITION, ulong(end - 1));
    std::string bytes(size_t(std::max<qsizetype>(0, to - from)), '\0');
    if (!bytes.empty())
        SendScintilla(SCI_GETTEXTRANGE, long(from), long(to), bytes.data());
    return bytes;
}

int ScriptBox::BoxLines() const { return int(SendScintilla(SCI_GETLINECOUNT)); }

qsizetype ScriptBox::Caret() const { return SendScintilla(SCI_GETCURRENTPOS); }

void ScriptBox::PutCaretNear(qsizetype position) {
    const qsizetype length = SendScintilla(SCI_GETLENGTH);
    qsizetype at = std::min(position, length);
    if (at < length)
        at = SendScintilla(SCI_POSITIONBEFORE, SendScintilla(SCI_POSITIONAFTER, ulong(at)));
    SendScintilla(SCI_GOTOPOS, ulong(at));
}

void ScriptBox::GoToLine(int line) {
    SendScintilla(SCI_GOTOLINE, ulong(line));
    ShowCaretLineInMiddle();
}

void ScriptBox::ShowCaretLineInMiddle() {
    // Lines of context above and below, as far as the box has them.
    const long line = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    const long first = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long shown = std::max(1L, long(SendScintilla(SCI_LINESONSCREEN)));
    if (line < first + shown / 3 || line >= first + shown - shown / 3)
        SendScintilla(SCI_SETFIRSTVISIBLELINE, ulong(std::max(0L, line - shown / 2)));
    SendScintilla(SCI_SCROLLCARET);
}

ScriptBox::View ScriptBox::CurrentView() const {
    return {Caret(), long(SendScintilla(SCI_GETFIRSTVISIBLELINE))};
}

void ScriptBox::Restore(const View& view) {
    PutCaretNear(view.caret);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, ulong(view.firstLine));
}

void ScriptBox::StepTaken(int token) {
    const std::size_t step = std::size_t(std::abs(token));
    if (step == 0 || step > toolViews_.size())
        return;
    if (token > 0) {
        restoring_ = token;
        // A tool's step undone or redone ends what was told of the lines the last tool kept.
        EndKeptReport();
    }
    if (!toolViews_[step - 1].tool)
        return;
    // The first of its marks quiets the edits of the whole text; the second ends the step, undone
    // when that is its start's.
    stepQuiet_ = !stepQuiet_;
    if (!stepQuiet_)
        stepUndone_ = token < 0;
}

void ScriptBox::EndKeptReport() {
    if (!decorations_.HoldsKept())
        return;
    decorations_.ClearKept();
    emit KeptChanged();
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

void ScriptBox::SetTextSize(const QFont& font, int zoom) {
    SetTextFont(font);
    zoomTo(zoom);
    numberDigits_ = 0;
    FitLineNumbers();
}

void ScriptBox::HighlightCaretLine(bool shown) {
    caretLine_ = shown;
    setCaretLineVisible(shown);
    TakeCaretLineColour();
}

void ScriptBox::TakeCaretLineColour() {
    // The highlight's colour, a touch of it, so that the text and a kept line's mark show through.
    QColor touch = palette().color(QPalette::Active, QPalette::Highlight);
    touch.setAlpha(48);
    setCaretLineBackgroundColor(touch);
}

int ScriptBox::CaretColumn() const {
    return int(SendScintilla(SCI_GETCOLUMN, SendScintilla(SCI_GETCURRENTPOS)));
}

void ScriptBox::AboutToChange(int position, bool deleting, const char*, int length) {
    TellEdits();
    // The lines from the change's first to its last; the lines after them keep their text.
    const int before = BoxLines();
    const auto lineOf = [this](qsizetype at) {
        return int(SendScintilla(SCI_LINEFROMPOSITION, ulong(at)));
    };
    lines_ = {lineOf(position), std::min(before, lineOf(position + (deleting ? length : 0)) + 1),
              before};
    if (!deleting) {
        insert_ = {position, length, quiet_ || stepQuiet_};
        return;
    }
    decorations_.Deleting(position, length);
    if (!quiet_ && !stepQuiet_)
        emit Edited(position, Bytes(position, position + length), QByteArray());
}

QByteArray ScriptBox::Bytes(qsizetype from, qsizetype to) const {
    if (to <= from)
        return {};
    QByteArray bytes(to - from, Qt::Uninitialized);
    // Copied without moving the gap in Scintilla's buffer.
    SendScintilla(SCI_GETTEXTRANGE, long(from), long(to), bytes.data());
    return bytes;
}

void ScriptBox::TellLines() {
    if (lines_.first < 0)
        return;
    const Lines lines = std::exchange(lines_, {});
    const int removed = lines.end - lines.first;
    const int added = removed + BoxLines() - lines.countBefore;
    decorations_.LinesEdited(lines.first, removed, added);
    emit LinesEdited(lines.first, removed, added);
}

void ScriptBox::TellEdits() {
    TellLines();
    // Scintilla names no inserted text before it is inserted: it is read once it is.
    if (insert_.at < 0)
        return;
    const Insert insert = std::exchange(insert_, {});
    decorations_.Inserted(insert.at, insert.length);
    if (!insert.quiet)
        emit Edited(insert.at, QByteArray(), Bytes(insert.at, insert.at + insert.length));
}

void ScriptBox::ChangesMade() {
    TellEdits();
    FitLineNumbers();
    if (decorations_.KeptChecked())
        emit KeptChanged();
    // Undo and Redo leave the caret where the step began; a tool's step goes back to its view.
    if (restoring_ > 0)
        Restore(toolViews_[size_t(std::exchange(restoring_, 0) - 1)]);
    if (const std::optional<bool> undone = std::exchange(stepUndone_, std::nullopt))
        emit ToolStepTaken(*undone);
    // The lines now on screen marked before the paint the change asks for, so that those it
    // marks afresh are drawn with it rather than once more after it.
    decorations_.MarkOnScreen();
}

void ScriptBox::paintEvent(QPaintEvent* event) {
    TellEdits();
    decorations_.MarkOnScreen();
    PlainTextBox::paintEvent(event);
}

void ScriptBox::changeEvent(QEvent* event) {
    PlainTextBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        decorations_.TakeColours(palette());
    if (event->type() == QEvent::PaletteChange && caretLine_)
        TakeCaretLineColour();
}
