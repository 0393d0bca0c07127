// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <Qsci/qsciscintilla.h>
#include <functional>

class QMimeData;

// Scintilla's editing component made to behave as a plain text box: a plain box's keys as the
// platform binds them and no others, the mouse without rectangles or extra carets, the wheel
// without zoom, pasted and dropped text as lines, a font given in pixels, the colours of the
// style. It holds UTF-8 with LF breaks; only CR, LF and CR LF break a line, so U+2028, U+2029 and
// the like stay inside their line. It tells of every change once, after the event that made it,
// and tells a screen reader of each as a Qt text box does. Ctrl and the wheel ask for a zoom
// rather than Scintilla's own.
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

signals:
    // Once for every change of the text, after it: typing, pasting, undoing, loading, a tool.
    void Changed();
    // Ctrl and the wheel: zoom in (+1) or out (-1).
    void ZoomAsked(int step);
    // The caret moved, to this line and index from 0: told once the event that moved it is through,
    // so that what shows it is drawn with the text, and else when the box is drawn, after a call.
    void CaretPlaced(int line, int index);

protected:
    // A change about to be made: text about to be inserted at a position, or the length about to
    // be deleted from it (text is null then).
    virtual void AboutToChange(int position, bool deleting, const char* text, int length);
    // The changes since the last event are through, just before Changed is sent.
    virtual void ChangesMade();
    // A step of the container's own (SCI_ADDUNDOACTION) was undone or redone, with its token.
    virtual void StepTaken(int token);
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
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    void BindPlatformKeys();
    // The text, paper, caret, selection and margins in the colours of the style.
    void TakeColours();
    // How far the text scrolls when the caret passes an edge, in characters of the font shown.
    void FitCaretJumps();
    void TextAboutToChange(int position, int type, const char* text, int length);
    void ResolvePendingInsert();
    void CaretMoved();
    void TellCaret();
    void UseUtf16Index() const;
    // Hands a mouse event on without the modifiers that would select a rectangle or add a caret.
    void PlainMouse(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler);

    QSet<int> boundKeys_;
    bool changePending_ = false;
    bool flushQueued_ = false;
    // An insertion a screen reader is yet to be told of: its byte range, taken before it.
    qsizetype insertAt_ = -1;
    qsizetype insertLength_ = 0;
    int caretOffset_ = -1;
    qsizetype caretTold_ = -1;
    mutable bool utf16Index_ = false;
};
