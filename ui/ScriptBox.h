// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "tools/CommandKinds.h"

#include <QColor>
#include <QSet>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <string>
#include <vector>

class QMimeData;

// The script box: Scintilla's editing component with the keys, menu and line breaks of a plain
// text box. It holds UTF-8 with LF breaks; only CR, LF and CR LF break a line, so U+2028, U+2029
// and the like stay inside their line.
class ScriptBox : public QsciScintilla {
    Q_OBJECT
public:
    // The background of the lines Reverse Script kept as they were, on a light base, and what it
    // is on the base of the given colours, readable under the text of the style.
    static inline const QColor KeptColour{255, 244, 196};
    static QColor KeptBackground(const QPalette& colours);

    explicit ScriptBox(QWidget* parent);

    // The box's lines as the runs of a script.
    ScriptText Script() const;
    // The box's bytes as they stand: UTF-8, lines broken as the box breaks them.
    std::string Utf8Text() const;
    // Fills the box anew; the undo history starts afresh.
    void SetScript(const ScriptText& script);
    // Puts the script in place of all the box holds as one undo step and one notification.
    void ReplaceScript(const ScriptText& script);
    // The lines, less an empty last one.
    int LineCount() const;

    // The caret's byte position, and the caret put at the character boundary nearest before a
    // position, or at the end.
    qsizetype Caret() const;
    void PutCaretNear(qsizetype position);

    // Gives lines (counted from 0, ascending) the kept lines' background, until ClearKept. The
    // marks are set on the lines on screen as they are drawn, so that they cost nothing that
    // grows with the script.
    void MarkKept(std::vector<int> lines);
    void ClearKept();
    // The kept line after the caret's line, or before it, going round at the end; -1 when none
    // is marked.
    int KeptLineFrom(bool forward) const;
    // The caret at the start of the line (from 0), scrolled into view.
    void GoToLine(int line);

    // A margin with the line numbers, as wide as the largest needs; spaces and tabs shown.
    void ShowLineNumbers(bool shown);
    void ShowSpaces(bool shown);
    // Each line drawn by what the tools make of it: movements in one colour, puts in a second and
    // dotted under, lines no tool knows in a third and waved under. Only lines on screen are
    // looked at, as they are drawn.
    void ShowCommands(bool shown);
    // The indicator that shows a kind of line in its colour; -1 for an empty line.
    static int CommandIndicator(CommandKind kind);
    // The colour of a kind of line on the base of the given colours.
    static QColor CommandColour(CommandKind kind, const QPalette& colours);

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

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    void BindPlatformKeys();
    // The text, paper, caret, selection and marks in the colours of the style.
    void TakeColours();
    void TextAboutToChange(int position, int type, const char* text, int length);
    // Lets go of the lines whose kind a change may alter, so that they are looked at anew.
    void ForgetCommandLines(int position, int type, const char* text, int length);
    // Sends what is pending since the last event: the change notification and what a screen
    // reader is told of the change.
    void FlushChange();
    void ResolvePendingInsert();
    void CaretMoved();
    void UseUtf16Index() const;
    void MarkKeptOnScreen();
    void MarkCommandsOnScreen();
    // Closes the undo step being typed, so that what follows starts a new one.
    void CloseUndoStep();
    // Hands a mouse event on without the modifiers that would select a rectangle or add a caret.
    void PlainMouse(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler);
    void FillWith(const ScriptText& script);
    void FitLineNumbers();

    QSet<int> boundKeys_;
    bool changePending_ = false;
    bool flushQueued_ = false;
    // An insertion a screen reader is yet to be told of: its byte range, taken before it.
    qsizetype insertAt_ = -1;
    qsizetype insertLength_ = 0;
    int caretOffset_ = -1;
    mutable bool utf16Index_ = false;
    std::vector<int> kept_;
    bool lineNumbers_ = false;
    bool commands_ = false;
    // The lines whose kind is drawn since the text last changed.
    QSet<int> commandLines_;
    int numberDigits_ = 0;
};
