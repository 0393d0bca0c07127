#pragma once

#include "files/EditorWindow.h"

class QFileDialog;
class QWidget;

// The questions asked with Qt's dialogs. The two file dialogs live as long as the window, so
// each keeps the path and the file type chosen in it last.
class QtQuestions : public EditorQuestions {
public:
    explicit QtQuestions(QWidget* window);

    std::optional<QString> AskOpenPath(const QString& folder) override;
    std::optional<QString> AskSavePath(const QString& title, const QString& folder) override;
    bool AskYesNo(const QString& question) override;
    void ShowError(const QString& message) override;

private:
    std::optional<QString> Run(QFileDialog* dialog, const QString& folder, QString& lastPath);

    QWidget* window_;
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;
    QString lastOpenPath_;
    QString lastSavePath_;
};
