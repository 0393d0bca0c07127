// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include "ui/ScriptSearch.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ScriptBox;

// The bar under the script box in which Find and Replace take what to look for, what to put in
// its place and how to match, and which searches the box with them.
class FindBar : public QFrame {
    Q_OBJECT
public:
    FindBar(QWidget* parent, ScriptBox* box);

    // Shows the bar, with the replacement field when replacing, and the box's selection within
    // one line offered and selected in its focused field.
    void Open(bool replacing);
    // Finds the next match, or the one before it; with nothing to find yet, opens the bar.
    void FindAgain(bool forward);
    void ReplaceOne();
    void ReplaceAll();
    // The Edit menu's Find, Replace, Find Next and Find Previous items act on the bar.
    void ConnectItems(QAction* find, QAction* replace, QAction* next, QAction* previous);

signals:
    // What the last search came to ("Not found", "Replaced: 3"), or an empty text when a
    // search begins.
    void Said(const QString& text);
    // Escape or its close button: the bar is hidden.
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    SearchTerms Terms() const;

    ScriptBox* box_;
    QLineEdit* find_;
    QLabel* replaceLabel_;
    QLineEdit* replacement_;
    QCheckBox* matchCase_;
    QCheckBox* wholeLine_;
    QCheckBox* wrap_;
    QPushButton* replace_;
    QPushButton* replaceAll_;
};
