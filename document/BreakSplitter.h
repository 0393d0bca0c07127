// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ScriptText.h"

#include <QString>
#include <QStringView>

// Splits text given in slices into runs at every CR LF, lone CR and lone LF. No slice may end
// between the CR and the LF of one break.
class BreakSplitter {
public:
    void Feed(QStringView text);
    // The characters so far as a file holds them, each break counted as its CR LF.
    qsizetype Size() const { return runs_.Characters() + 2 * runs_.Runs() + tail_.size(); }
    // The runs so far, the text after the last break being the last of them.
    RunWriter Finish();

private:
    RunWriter runs_;
    QString tail_; // the start of a run the next slice goes on with
};
