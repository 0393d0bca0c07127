// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ReverseScript.h"

#include <QObject>
#include <vector>

class KeptPanel;
class ScriptBox;

// What Reverse Script kept as it was, told until the script changes: "Kept: N" in its status
// panel, the first kept lines in the panel's tooltip and accessible description, the lines marked
// in the script box, and the way from one kept line to the next.
class KeptReport : public QObject {
    Q_OBJECT
public:
    KeptReport(QObject* parent, KeptPanel* panel, ScriptBox* box);

    // The panel's longest text, for its width.
    static QString LongestText();

    // Tells of the kept lines; none tells nothing.
    void Show(const std::vector<KeptLine>& kept);
    void Clear();
    bool Shown() const;
    // Puts the caret on the next kept line after it, or the one before, and the focus in the box.
    void GoToKeptLine(bool forward);

signals:
    // The report was shown or cleared.
    void Changed();

private:
    KeptPanel* panel_;
    ScriptBox* box_;
};
