// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WayBackRules.h"
#include "tools/ExitImport.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// Import... of the exits dialog: pairs pasted or read from a file in a MUD client's notation,
// each row shown with what becomes of it before the taken ones are added.
class ExitImportDialog : public QDialog {
    Q_OBJECT
public:
    ExitImportDialog(QWidget* parent, std::vector<ExitPair> table);

    // The rows as the text stands, and the pairs that would be added.
    const std::vector<ImportedRow>& Rows() const { return rows_; }
    std::vector<ExitPair> Taken() const { return TakenPairs(rows_); }

    // The text to read, as pasted or opened.
    void SetText(const QString& text);
    // Reads a file's text in place of what the box holds; a failure is told under the preview.
    void OpenFile(const QString& path);

private:
    void ShowRows();

    std::vector<ExitPair> table_;
    std::vector<ImportedRow> rows_;
    QPlainTextEdit* text_;
    QTreeWidget* preview_;
    QLabel* said_;
    QPushButton* take_;
};

// What becomes of a row, as the preview says it.
QString VerdictText(const ImportedRow& row);
