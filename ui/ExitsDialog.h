// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WayBackRules.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// Options > Exits...: the exit pairs the way back knows beyond the compass, each a line and its
// way back or a one-way exit, and the lines that prepare a step, one rule a line. Every control
// is reached by its access key or Tab, a pair typed cell by cell.
class ExitsDialog : public QDialog {
    Q_OBJECT
public:
    ExitsDialog(QWidget* parent, const WayBackRules& rules);

    // The pairs and rules as the dialog holds them: rows without a line and empty rules left out.
    WayBackRules Rules() const;

    // A new row, its line's cell being edited.
    void AddPair();
    // Adds the pairs at the end.
    void AddPairs(const std::vector<ExitPair>& pairs);

private:
    void AddRow(const ExitPair& pair);
    void RemovePair();
    void Import();
    std::vector<ExitPair> Pairs() const;

    QTableWidget* pairs_;
    QPlainTextEdit* rules_;
    QPushButton* remove_;
};
