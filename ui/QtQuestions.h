// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/EditorWindow.h"

#include <QSize>

class QWidget;

// The questions asked with Qt's dialogs. A file dialog is made when it is asked and gone when it
// closes, so that nothing touches the disk before the user opens one and no part of it (its
// completion list) outlives it; what each keeps between runs, the path and the file type chosen in
// it last, is kept here.
class QtQuestions : public EditorQuestions {
public:
    explicit QtQuestions(QWidget* window);

    std::optional<QString> AskOpenPath(const QString& folder) override;
    std::optional<QString> AskSavePath(const QString& title, const QString& folder) override;
    Answer AskYesNoCancel(const QString& question) override;
    Answer AskYesNo(const QString& question) override;
    Answer AskYesCancel(const QString& question) override;
    void ShowError(const QString& message, const QString& detail) override;
    void Tell(const QString& message) override;
    Answer AskRecover(const QString& question) override;

    // What a file dialog keeps from one run to the next.
    struct DialogMemory {
        QString path;
        QString nameFilter;
        QSize size; // as the user left it
    };

private:
    QWidget* window_;
    DialogMemory OpenDialog1;
    DialogMemory SaveDialog1;
};
