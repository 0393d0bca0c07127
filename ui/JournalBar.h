// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class JournalKeeper;
class QLabel;

// The bar over the script box that says, with the system's reason, that the journal of unsaved
// changes cannot be written, so that the edits go on without one. It takes no key from the
// script: what is typed meanwhile goes on into the script.
class JournalBar : public QFrame {
    Q_OBJECT
public:
    // Put first in the panel, over what it holds.
    JournalBar(QWidget* panel, const JournalKeeper& keeper);

private:
    void Tell(const QString& message, const QString& reason);

    QLabel* text_;
};
