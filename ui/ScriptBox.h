// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"
#include "ui/PlainTextBox.h"
#include "ui/ScriptDecorations.h"

#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The script box: the script in and out of a plain text box, a tool's result put in as one undo
// step, steps shared with the comment box, the caret, going to a line, the line-number margin,
// and what it draws over the script.
class ScriptBox : public PlainTextBox {
    Q_OBJECT
public:
    explicit ScriptBox(QWidget* parent);

    // The box's lines as the runs of a script.
    ScriptText Script() const;
    // Fills the box anew; the undo history starts afresh.
    void SetScript(const ScriptText& script);
    // The same from the box's own bytes, which `fill` gives to its argument in pieces, about
    // `expected` in all, for which room is made at once. A failure before the first piece leaves
    // the box as it was; one part way leaves what was given. Either goes on.
    using Fill = std::function<void(const std::function<void(QByteArrayView)>& put)>;
    void FillScript(const Fill& fill, qsizetype expected);
    // Puts the script in place of all the box holds as one undo step and one notification. The
    // caret keeps its line and column, as far as the line reaches, and the view stays put, as they
    // do when the step is undone or redone. A tool's step, undone or redone, is told as such by
    // ToolStepTaken rather than as edits of the whole text.
    enum class Step { Plain, Tool };
    void ReplaceScript(const ScriptText& script, Step step = Step::Plain);
    // The same with the script in the box's own bytes (UTF-8, LF breaks), put in as one
    // replacement, which Scintilla's own undo history takes back.
    void ReplaceBytes(QByteArrayView bytes, Step step = Step::Plain);
    // All the box's bytes, good until its next change.
    QByteArrayView AllBytes() const;
    // The hash of the box's text, as the journal records it.
    QByteArray Hash() const;
    // Whether the text stands away from its save point, as Scintilla's undo history tells it:
    // a tool's step begins with a mark of its own, after which Scintilla sends no notice of
    // leaving the save point, so QScintilla's own flag may lag.
    bool AwayFromSavePoint() const;
    // The box's bytes: how many, `length` of them from `from` (fewer where they end), and
    // `removed` of them at `position` replaced, told as an edit typed there is.
    qsizetype ByteCount() const;
    QByteArray BytesFrom(qsizetype from, qsizetype length) const;
    void EditBytes(qsizetype position, qsizetype removed, QByteArrayView inserted);
    // The edits between the two are one undo step, and so is a change of the tied comment box
    // made meanwhile: undone or redone with the script's, it gives the box back its text then.
    void BeginUndoStep();
    void EndUndoStep();
    void TieComment(QLineEdit* comment);
    // Whether the next undo, or redo, is a step that changes the tied comment box too, as far as
    // the box knows: right after such a step is made, undone or redone, and before any other
    // change of the script.
    bool NextUndoTakesComment() const { return commentStep_ == CommentStep::Undo; }
    bool NextRedoTakesComment() const { return commentStep_ == CommentStep::Redo; }
    // The lines, less an empty last one.
    int LineCount() const;
    // The bytes of lines `first` to `end` (from 0, the last left out), their breaks between them.
    std::string LineBytes(int first, int end) const;
    // The lines as the box counts them, an empty last one included.
    int BoxLines() const;

    // The caret's byte position.
    qsizetype Caret() const;
    // The caret at the start of the line (from 0), the line in the middle third of the view.
    void GoToLine(int line);
    // The view scrolled, when it must, to have the caret's line in its middle third.
    void ShowCaretLineInMiddle();

    // A margin with the line numbers, as wide as the largest needs; spaces and tabs shown.
    void ShowLineNumbers(bool shown);
    void ShowSpaces(bool shown);
    // The text in the font, given in points or pixels, enlarged by zoom points, and the line
    // numbers' margin fitted to it.
    void SetTextSize(const QFont& font, int zoom);
    // The caret's line on a background of its own, over the kept lines' too.
    void HighlightCaretLine(bool shown);
    // The caret's column from 0, in characters, a tab reaching the next multiple of 8.
    int CaretColumn() const;

    // The kept lines' marks and Show Commands.
    ScriptDecorations& Decorations() { return decorations_; }
    const ScriptDecorations& Decorations() const { return decorations_; }
    // Lets go of the kept lines, as when the text is filled anew or a tool's step is undone.
    void EndKeptReport();
    // Tells the change made and not yet told at once, as before the text is read whole: an
    // insertion to the kept lines and as an edit, and its lines.
    void TellEdits();

signals:
    // How many kept lines stand as they were changed, or the kept lines were let go of.
    void KeptChanged();
    // Each edit of the text, in order, as bytes of its UTF-8 text: what it removed at a position
    // and what it inserted there. The text filled anew or replaced by a tool is told by no edit.
    void Edited(qsizetype position, const QByteArray& removed, const QByteArray& inserted);
    // Every change of the text as lines, once it is made, those filling it anew included:
    // `removed` lines from line `first` (from 0) stand where `added` lines stand now. A line
    // beside them whose break alone changed, as a CR joined to an LF, keeps its text.
    void LinesEdited(int first, int removed, int added);
    // A tool's step undone, or redone, once the change is through.
    void ToolStepTaken(bool undone);
    // What NextUndoTakesComment or NextRedoTakesComment tell changed.
    void CommentStepMoved();

protected:
    void AboutToChange(int position, bool deleting, const char* text, int length) override;
    void ChangesMade() override;
    void StepTaken(int token, bool undone) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void TakeCaretLineColour();
    // Where the caret stood, by line and column, and the view: a whole-text step keeps them.
    struct View {
        long line = 0;
        long column = 0;
        long firstLine = 0;
        long xOffset = 0;
    };
    View CurrentView() const;
    void Restore(const View& view);
    // The line numbers' margin shown while they are asked for and a script is open.
    void ShowMargin();
    void FitLineNumbers();
    QByteArray Bytes(qsizetype from, qsizetype to) const;
    // Tells the lines of the change still untold, once it is made.
    void TellLines();
    void CommentChanged();
    void CrossCommentMark(int step);
    enum class CommentStep { None, Undo, Redo };
    void SetCommentStep(CommentStep step);

    ScriptDecorations decorations_;
    // The box's own steps in its undo history, by token less one: a whole text put in, marked at
    // both its ends, or a change of the comment, marked once with the text the comment box is to
    // take when the mark is crossed.
    struct Mark {
        enum class Kind { Text, Tool, Comment } kind = Kind::Text;
        QString comment;
    };
    std::vector<Mark> marks_;
    // Between the two marks of a whole-text step being undone or redone, and whether a tool's;
    // the view before the undo or redo, to be restored once it is through, and a tool's step
    // undone or redone, told then.
    bool stepOpen_ = false;
    bool stepQuiet_ = false;
    std::optional<View> viewBefore_;
    bool restoreView_ = false;
    std::optional<bool> stepUndone_;
    // The comment box tied to the undo steps, its text when the step being made began, and how
    // deep steps are nested; whether a change of it is marked in the step.
    QLineEdit* comment_ = nullptr;
    QString commentBefore_;
    int stepDepth_ = 0;
    bool commentMarked_ = false;
    CommentStep commentStep_ = CommentStep::None;
    CommentStep commentCrossed_ = CommentStep::None;
    bool lineNumbers_ = false;
    bool marginShown_ = false;
    bool caretLine_ = false;
    int numberDigits_ = 0;
    // While the text is filled anew or replaced, and an insertion made but not yet told.
    bool quiet_ = false;
    struct Insert {
        qsizetype at = -1;
        qsizetype length = 0;
        bool quiet = false; // made while filling or replacing: told to no journal
    };
    Insert insert_;
    // The lines a change about to be made reaches, and how many lines there were before it.
    struct Lines {
        int first = -1;
        int end = 0;
        int countBefore = 0;
    };
    Lines lines_;
};
