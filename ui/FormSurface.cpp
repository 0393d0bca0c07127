// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormSurface.h"

#include "files/ScriptDocument.h"
#include "ui/CommentBox.h"
#include "ui/KeptReport.h"
#include "ui/MainForm.h"
#include "ui/ScriptBox.h"
#include "ui/StatusPanels.h"

#include <QApplication>

FormSurface::FormSurface(QWidget* window, const MainForm& form, const ScriptDocument& document,
                         KeptReport& kept)
    : window_(window), form_(form), document_(document), kept_(kept) {}

ScriptText FormSurface::Script() const { return form_.MemScript->Script(); }

void FormSurface::SetScript(const ScriptText& script) { form_.MemScript->SetScript(script); }

void FormSurface::FillScript(const BoxFill& fill, qsizetype expected) {
    form_.MemScript->FillScript(fill, expected);
}

void FormSurface::ReplaceScript(const ScriptText& script) {
    // The text read again from disk ends what was told of the lines the last tool kept.
    kept_.Clear();
    form_.MemScript->ReplaceScript(script);
}

qsizetype FormSurface::ScriptSize() const { return form_.MemScript->ByteCount(); }

QByteArray FormSurface::ScriptBytes(qsizetype from, qsizetype length) const {
    return form_.MemScript->BytesFrom(from, length);
}

void FormSurface::EditScript(qsizetype position, qsizetype removed, QByteArrayView inserted) {
    form_.MemScript->EditBytes(position, removed, inserted);
}

void FormSurface::BeginUndoStep() { form_.MemScript->BeginUndoStep(); }

void FormSurface::EndUndoStep() { form_.MemScript->EndUndoStep(); }

QString FormSurface::Comment() const { return form_.MemComment->text(); }

void FormSurface::SetComment(const QString& text) { form_.MemComment->setText(text); }

void FormSurface::SetCaption(const QString& caption) { window_->setWindowTitle(caption); }

void FormSurface::FocusScript() {
    if (document_.IsOpen())
        form_.MemScript->setFocus();
}

void FormSurface::SetWaitCursor(bool waiting) {
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void FormSurface::ShowEncoding(std::optional<TextEncoding> encoding) {
    form_.sBar->ShowEncoding(encoding);
}
