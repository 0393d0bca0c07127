// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The bar under the script box in which Find and Replace take what to look for, what to put in
// its place and how to match. It only asks; the window searches the script box.
class FindBar : public QFrame {
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent);

    // Shows the bar, with the replacement field when replacing, the text to find offered and
    // selected in its focused field.
    void Open(bool replacing, const QString& offered);

    QString Text() const;
    QString Replacement() const;
    bool MatchCase() const;
    bool WholeLine() const;
    bool Wrap() const;

signals:
    void FindRequested(bool forward);
    void ReplaceRequested();
    void ReplaceAllRequested();
    // Escape or its close button: the bar is hidden.
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* find_;
    QLabel* replaceLabel_;
    QLineEdit* replacement_;
    QCheckBox* matchCase_;
    QCheckBox* wholeLine_;
    QCheckBox* wrap_;
    QPushButton* replace_;
    QPushButton* replaceAll_;
};
