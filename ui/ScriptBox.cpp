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

ScriptText ScriptBox::Script() const { return ScriptFromUtf8(AllBytes()); }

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
        marks_.clear();
        SetCommentStep(CommentStep::None);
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
    QByteArray bytes;
    EncodeUtf8Script(script, [&bytes](QByteArrayView chunk) { bytes.append(chunk); });
    ReplaceBytes(bytes, step);
}

void ScriptBox::ReplaceBytes(QByteArrayView bytes, Step step) {
    // Inside one undo action the replacement keeps the undo history, and the whole of it is one
    // step.
    const View before = CurrentView();
    marks_.push_back({step == Step::Tool ? Mark::Kind::Tool : Mark::Kind::Text, {}});
    const long token = long(marks_.size());
    SendScintilla(SCI_BEGINUNDOACTION);
    // Undone, a step meets its end's mark first; redone, its start's: the first keeps the view.
    SendScintilla(SCI_ADDUNDOACTION, ulong(-token), 0L);
    quiet_ = true;
    SendScintilla(SCI_SETTARGETRANGE, 0UL, long(ByteCount()));
    SendScintilla(SCI_REPLACETARGET, long(bytes.size()), bytes.data());
    quiet_ = false;
    SendScintilla(SCI_ADDUNDOACTION, ulong(token), 0L);
    SendScintilla(SCI_ENDUNDOACTION);
    Restore(before);
    FlushChange();
}

QByteArrayView ScriptBox::AllBytes() const {
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(bytes, ByteCount());
}

QByteArray ScriptBox::Hash() const { return Journal::HashOf(AllBytes()); }

bool ScriptBox::AwayFromSavePoint() const { return SendScintilla(SCI_GETMODIFY) != 0; }

qsizetype ScriptBox::ByteCount() const { return SendScintilla(SCI_GETLENGTH); }

QByteArray ScriptBox::BytesFrom(qsizetype from, qsizetype length) const {
    return Bytes(from, std::min(from + length, ByteCount()));
}

void ScriptBox::EditBytes(qsizetype position, qsizetype removed, QByteArrayView inserted) {
    SendScintilla(SCI_SETTARGETRANGE, ulong(position), long(position + removed));
    SendScintilla(SCI_REPLACETARGET, long(inserted.size()), inserted.data());
}

void ScriptBox::BeginUndoStep() {
    if (stepDepth_++ == 0 && comment_) {
        commentBefore_ = comment_->text();
        commentMarked_ = false;
    }
    SendScintilla(SCI_BEGINUNDOACTION);
}

void ScriptBox::EndUndoStep() {
    SendScintilla(SCI_ENDUNDOACTION);
    FlushChange();
    if (--stepDepth_ == 0)
        SetCommentStep(std::exchange(commentMarked_, false) ? CommentStep::Undo
                                                            : CommentStep::None);
}

void ScriptBox::TieComment(QLineEdit* comment) {
    comment_ = comment;
    connect(comment_, &QLineEdit::textChanged, this, &ScriptBox::CommentChanged);
}

void ScriptBox::CommentChanged() {
    if (stepDepth_ == 0 || commentMarked_ || comment_->text() == commentBefore_)
        return;
    // Its mark goes into the step being made, to be crossed when the step is undone or redone.
    commentMarked_ = true;
    marks_.push_back({Mark::Kind::Comment, commentBefore_});
    SendScintilla(SCI_ADDUNDOACTION, ulong(marks_.size()), 0L);
}

void ScriptBox::CrossCommentMark(int step) {
    // The box takes the text the mark holds, and the mark the text it had, for the way back.
    Mark& mark = marks_[size_t(step)];
    QString now = comment_->text();
    comment_->setText(mark.comment);
    mark.comment = std::move(now);
}

void ScriptBox::SetCommentStep(CommentStep step) {
    if (std::exchange(commentStep_, step) != step)
        emit CommentStepMoved();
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
    const qsizetype caret = Caret();
    return {long(SendScintilla(SCI_LINEFROMPOSITION, ulong(caret))),
            long(SendScintilla(SCI_GETCOLUMN, ulong(caret))),
            long(SendScintilla(SCI_GETFIRSTVISIBLELINE)), long(SendScintilla(SCI_GETXOFFSET))};
}

void ScriptBox::Restore(const View& view) {
    // The same column, or the line's end where it is shorter now; the last line where the text
    // has fewer.
    const long line = std::min(view.line, long(BoxLines()) - 1);
    SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_FINDCOLUMN, ulong(line), view.column));
    SendScintilla(SCI_SETFIRSTVISIBLELINE, ulong(view.firstLine));
    SendScintilla(SCI_SETXOFFSET, ulong(view.xOffset));
}

void ScriptBox::StepTaken(int token, bool undone) {
    const std::size_t step = std::size_t(std::abs(token));
    if (step == 0 || step > marks_.size())
        return;
    const Mark::Kind kind = marks_[step - 1].kind;
    if (kind == Mark::Kind::Comment) {
        CrossCommentMark(int(step - 1));
        commentCrossed_ = undone ? CommentStep::Redo : CommentStep::Undo;
        return;
    }
    // A whole-text step undone or redone ends what was told of the lines the last tool kept.
    if (token > 0)
        EndKeptReport();
    if (!std::exchange(stepOpen_, !stepOpen_)) {
        // The first of its marks: the view as the undo or redo found it, and a tool's edits of
        // the whole text told to no journal.
        if (!viewBefore_)
            viewBefore_ = CurrentView();
        stepQuiet_ = kind == Mark::Kind::Tool;
        return;
    }
    restoreView_ = true;
    stepQuiet_ = false;
    if (kind == Mark::Kind::Tool)
        stepUndone_ = undone;
}

void ScriptBox::EndKeptReport() {
    if (!decorations_.HoldsKept())
        return;
    decorations_.ClearKept();
    emit KeptChanged();
}

void ScriptBox::ShowLineNumbers(bool shown) {
    lineNumbers_ = shown;
    ShowMargin();
}

void ScriptBox::ShowMargin() {
    // The box is disabled while no script is open: an empty window shows no number.
    marginShown_ = lineNumbers_ && !testAttribute(Qt::WA_ForceDisabled);
    numberDigits_ = 0;
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, marginShown_);
    if (marginShown_)
        FitLineNumbers();
    else
        setMarginWidth(0, 0);
}

void ScriptBox::FitLineNumbers() {
    if (!marginShown_)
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
    // Undo and Redo leave the caret where the step began; a whole-text step keeps the caret's
    // line and column and the view as they found them.
    if (std::exchange(restoreView_, false) && viewBefore_)
        Restore(*viewBefore_);
    viewBefore_.reset();
    if (const std::optional<bool> undone = std::exchange(stepUndone_, std::nullopt))
        emit ToolStepTaken(*undone);
    // Any other change than the crossing of a comment's mark leaves steps between the comment
    // and its mark.
    if (stepDepth_ == 0)
        SetCommentStep(std::exchange(commentCrossed_, CommentStep::None));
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
    if (event->type() == QEvent::EnabledChange && lineNumbers_)
        ShowMargin();
}
