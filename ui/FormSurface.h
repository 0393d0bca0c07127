// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorWindow.h"

class KeptReport;
class QWidget;
class ScriptDocument;
struct MainForm;

// What the file commands and the recovery see of the main window: its boxes, its caption, the
// encoding's panel and the wait cursor.
class FormSurface : public EditorWindow {
public:
    FormSurface(QWidget* window, const MainForm& form, const ScriptDocument& document,
                KeptReport& kept);

    ScriptText Script() const override;
    void SetScript(const ScriptText& script) override;
    void FillScript(const BoxFill& fill, qsizetype expected) override;
    void ReplaceScript(const ScriptText& script) override;
    qsizetype ScriptSize() const override;
    QByteArray ScriptBytes(qsizetype from, qsizetype length) const override;
    void EditScript(qsizetype position, qsizetype removed, QByteArrayView inserted) override;
    void BeginUndoStep() override;
    void EndUndoStep() override;
    QString Comment() const override;
    void SetComment(const QString& text) override;
    void SetCaption(const QString& caption) override;
    void FocusScript() override;
    void SetWaitCursor(bool waiting) override;
    void ShowEncoding(std::optional<TextEncoding> encoding) override;

private:
    QWidget* window_;
    const MainForm& form_;
    const ScriptDocument& document_;
    KeptReport& kept_;
};
