// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/Speedwalk.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The dialects in a box to choose from, by their clients' names, `chosen` current.
QComboBox* DialectChooser(QWidget* parent, SpeedwalkDialect chosen);

// Paste Speedwalk and Import Speedwalk: the speedwalk, its dialect chosen, and the lines it
// reads as, or where and why it cannot be read; Insert is enabled only when it reads.
class SpeedwalkReadDialog : public QDialog {
    Q_OBJECT
public:
    SpeedwalkReadDialog(QWidget* parent, const QString& title, const QString& speedwalk,
                        SpeedwalkDialect dialect);

    SpeedwalkDialect Dialect() const;
    // What the speedwalk reads as, or nothing when it cannot be read.
    const std::optional<SpeedwalkLines>& Read() const { return read_; }

private:
    void ShowLines();

    QComboBox* dialect_;
    QPlainTextEdit* text_;
    QPlainTextEdit* lines_;
    QLabel* said_;
    QPushButton* insert_;
    std::optional<SpeedwalkLines> read_;
};

// Copy as Speedwalk: the script's lines written in the dialect chosen, and the lines it cannot
// hold, numbered as the box's margin numbers them; Copy puts the speedwalk on the clipboard.
class SpeedwalkWriteDialog : public QDialog {
    Q_OBJECT
public:
    // `pairs` are the ways back a dialect that holds them writes beside their lines.
    SpeedwalkWriteDialog(QWidget* parent, const QStringList& lines, SpeedwalkDialect dialect,
                         std::vector<WayBackPair> pairs);

    SpeedwalkDialect Dialect() const;
    QString Speedwalk() const { return written_.text; }

private:
    void ShowSpeedwalk();

    QStringList lines_;
    std::vector<WayBackPair> pairs_;
    QComboBox* dialect_;
    QPlainTextEdit* text_;
    QPlainTextEdit* unheld_;
    QPushButton* copy_;
    WrittenSpeedwalk written_;
};
