// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/Journal.h"

#include <QByteArray>
#include <QString>

// The text and the comment a journal's edits give, replayed on the text they began from.
struct Replayed {
    QByteArray text; // the script box's UTF-8 text
    QString comment;
    bool whole = true; // false when an edit did not fit the text and the rest was left out
};

// The script box's text and the comment of a file's bytes, as Open fills the boxes.
Replayed BoxesOfFile(const QByteArray& bytes, const QString& path);

// Each edit in turn: a text edit where the text holds what it removed, a tool run again on the
// text, the comment's new text.
Replayed Replay(Replayed boxes, const std::vector<Journal::Edit>& edits);
