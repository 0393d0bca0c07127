// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class ScriptDocument;

// The bar over the script box that says at once when another program changed or removed the open
// file, as the document tells it, with Reload and Keep My Version; it goes each time the boxes
// rest on what the disk holds.
class DiskChangeBar : public QFrame {
    Q_OBJECT
public:
    DiskChangeBar(QWidget* parent, const ScriptDocument& document);

signals:
    void ReloadAsked();

private:
    void Tell(bool removed);

    QLabel* text_;
    QPushButton* reload_;
};
