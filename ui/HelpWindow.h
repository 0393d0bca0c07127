// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTextDocument>

class QLabel;
class QLayout;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QTextBrowser;

// Help > Contents: the user's manual in a window of its own beside the editor, its headings
// listed to go to, and a find field that searches it; Escape closes it.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);

    // Shows the window's one copy, made the first time, over the window and with the focus.
    static HelpWindow* ShowFor(QWidget* window);

    QString Text() const;

private:
    // The find field with its buttons and keys, in a row.
    QLayout* MakeFindBar();
    // Finds the text from the selection on, round past the end; false when it is nowhere.
    bool Find(const QString& text, QTextDocument::FindFlags flags);
    void ListHeadings();
    void GoToHeading(const QTreeWidgetItem* heading);
    // The search of the find field: typing extends the match in place, Next and Previous go on.
    void Search(QTextDocument::FindFlags flags, bool fromStart);

    QLineEdit* find_;
    QLabel* said_;
    QTreeWidget* contents_;
    QTextBrowser* text_;
};
