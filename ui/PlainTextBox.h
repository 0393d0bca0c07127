// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <limits>

class QMimeData;

// Scintilla's editing component made to behave as a plain text box: a plain box's keys as the
// platform binds them and no others, the mouse without rectangles or extra carets, the wheel
// without zoom, pasted and dropped text as lines, a font given in pixels, the colours of the
// style. It holds UTF-8 with LF breaks; only CR, LF and CR LF break a line, so U+2028, U+2029 and
// the like stay inside their line. It tells of every change once, after the event that made it,
// and tells a screen reader of each as a Qt text box does. Ctrl and the wheel ask for a zoom
// rather than Scintilla's own. No edit of the user's makes a line longer than it may be. Every
// character a key carries is typed, one beyond the 16-bit range too; what is typed after the caret
// moved away from the last edit starts an undo step of its own; a drop from another program
// leaves the caret drawn where it is.
class PlainTextBox : public QsciScintilla {
    Q_OBJECT
public:
    explicit PlainTextBox(QWidget* parent);

    // The text's font, given in points or pixels, in the colours of the style.
    void SetTextFont(QFont font);

    // Text offsets as a screen reader counts them: UTF-16 units, one for each line break.
    // They go through Scintilla's line index in UTF-16 units, which is kept only from the first
    // call on, so that the box costs nothing for it while no screen reader asks.
    int OffsetAt(qsizetype position) const;
    qsizetype PositionAt(int offset) const;
    int OffsetLength() const;
    // The text between two byte positions, each line break as '\n'.
    QString TextBetween(qsizetype from, qsizetype to) const;

    // The most UTF-16 units a line may hold, its break left out. An edit of the user's (a key,
    // a paste, a drop, a cut) that would make a line longer is not made, and LineRefused tells of
    // it; text set by a call is not weighed.
    void SetLineCapacity(qsizetype units) { lineCapacity_ = units; }
    // Whether the bytes from `from` to `to` may be replaced by `inserted` (UTF-8, LF breaks), or
    // a line grow by `units`; LineRefused tells of it when not.
    bool Allows(qsizetype from, qsizetype to, QByteArrayView inserted);
    bool AllowsGrowth(int line, qsizetype units);

signals:
    // Once for every change of the text, after it: typing, pasting, undoing, loading, a tool.
    void Changed();
    // Ctrl and the wheel: zoom in (+1) or out (-1).
    void ZoomAsked(int step);
    // The caret moved, to this line and index from 0: told once the event that moved it is through,
    // so that what shows it is drawn with the text, or the change that moved it is told, and else
    // when the box is drawn, after a call.
    void CaretPlaced(int line, int index);
    // An edit was not made, as it would have made this line (from 0) longer than a line may be.
    void LineRefused(int line);

public slots:
    void cut() override;
    void paste() override;
    void removeSelectedText() override;
    // Told at once, as the Edit items call them outside the box's own events.
    void undo() override;
    void redo() override;

protected:
    // A change about to be made: text about to be inserted at a position, or the length about to
    // be deleted from it (text is null then).
    virtual void AboutToChange(int position, bool deleting, const char* text, int length);
    // The changes since the last event are through, just before Changed is sent.
    virtual void ChangesMade();
    // A step of the container's own (SCI_ADDUNDOACTION) was undone or redone, with its token.
    virtual void StepTaken(int token, bool undone);
    // Sends what is pending since the last event: the change notification and what a screen
    // reader is told of the change.
    void FlushChange();
    // A change made by a call rather than an event, to be told now.
    void ChangedByCall();
    // Closes the undo step being typed, so that what follows starts a new one.
    void CloseUndoStep();

    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    void BindPlatformKeys();
    // The text, paper, caret, selection and margins in the colours of the style.
    void TakeColours();
    // How far the text scrolls when the caret passes an edge, in characters of the font shown.
    void FitCaretJumps();
    void ChangePending();
    void TextAboutToChange(int position, int type, const char* text, int length);
    void ResolvePendingInsert();
    void CaretMoved();
    void TellCaret();
    void UseUtf16Index() const;
    // Hands a mouse event on without the modifiers that would select a rectangle or add a caret.
    void PlainMouse(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler);
    // Whether the edit the key makes, if any, leaves every line within the capacity.
    bool KeyFits(const QKeyEvent* event);
    // Whether the selection may be removed.
    bool SelectionMayGo();
    // A paste or a drop refused while Scintilla asked whether it may insert, told after.
    void TellRefusal();
    // A key or an input method about to type: when the caret left the place the last edit put
    // it, what is typed starts an undo step of its own.
    void StepAtJump();
    // Text a key carries that Scintilla would drop, as it weighs its first UTF-16 unit alone:
    // typed as an input method commits it.
    bool TypeWholeText(const QKeyEvent* event);

    // The keys of a plain box, each with the message of what it does.
    QHash<int, int> boundKeys_;
    bool changePending_ = false;
    bool flushQueued_ = false;
    // An insertion a screen reader is yet to be told of: its byte range, taken before it.
    qsizetype insertAt_ = -1;
    qsizetype insertLength_ = 0;
    int caretOffset_ = -1;
    qsizetype caretTold_ = -1;
    // Where the last edit left the caret.
    qsizetype editCaret_ = -1;
    mutable bool utf16Index_ = false;
    qsizetype lineCapacity_ = std::numeric_limits<qsizetype>::max();
    // Where a drag over the box would drop, while one is, and whether it is being dropped.
    qsizetype dropAt_ = -1;
    bool dropping_ = false;
    // The line a paste or a drop was refused for, until it is told.
    mutable int refused_ = -1;
};
