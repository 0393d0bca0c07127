// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/ReverseScript.h"

#include <QObject>
#include <vector>

class KeptPanel;
class QAction;
class ScriptBox;
class ScriptDocument;

// What the last way back made kept as it was, told while those lines stand as they were: "Kept: N"
// in its status panel, the first of them in the panel's tooltip and accessible description, the
// lines marked in the script box, and the way from one kept line to the next, whose items it
// enables while it is shown. It follows the edits: a kept line fixed leaves it, the fix undone
// comes back, and it ends when another tool runs or its step is undone.
class KeptReport : public QObject {
    Q_OBJECT
public:
    KeptReport(QObject* parent, const ScriptDocument& document, KeptPanel* panel, ScriptBox* box,
               QAction* next, QAction* previous);

    // The panel's longest text, for its width.
    static QString LongestText();
    // Why the first line of a step that the world map's way back took round the map by `steps`
    // steps is listed: "one-way, taken round by N steps", or "one-way" past the steps it can tell.
    static KeptWhy TakenRound(int steps);

    // Tells of the kept lines (numbered from 1) in place of any told before; none tells nothing.
    void Show(const std::vector<KeptLine>& kept);
    void Clear();
    bool Shown() const;
    // Puts the caret on the next kept line after it, or the one before, and the focus in the box.
    void GoToKeptLine(bool forward);

signals:
    // Each time a tool's kept lines are told, none when it kept none.
    void Told(const std::vector<KeptLine>& kept);

private:
    void ShowWhatIsLeft();
    void EnableItems();

    const ScriptDocument& document_;
    KeptPanel* panel_;
    ScriptBox* box_;
    QAction* next_;
    QAction* previous_;
    QString told_; // the kept lines as the panel lists them
};
