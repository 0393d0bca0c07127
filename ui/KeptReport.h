// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ReverseScript.h"

#include <QObject>
#include <vector>

class KeptPanel;
class QAction;
class ScriptBox;

// What Reverse Script kept as it was, told until the script changes: "Kept: N" in its status
// panel, the first kept lines in the panel's tooltip and accessible description, the lines marked
// in the script box, and the way from one kept line to the next, whose items it enables while it
// is shown.
class KeptReport : public QObject {
    Q_OBJECT
public:
    KeptReport(QObject* parent, KeptPanel* panel, ScriptBox* box, QAction* next, QAction* previous);

    // The panel's longest text, for its width.
    static QString LongestText();

    // Tells of the kept lines; none tells nothing.
    void Show(const std::vector<KeptLine>& kept);
    void Clear();
    bool Shown() const;
    // Puts the caret on the next kept line after it, or the one before, and the focus in the box.
    void GoToKeptLine(bool forward);

private:
    void EnableItems();

    KeptPanel* panel_;
    ScriptBox* box_;
    QAction* next_;
    QAction* previous_;
};
