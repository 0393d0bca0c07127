// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TextCodec.h"

#include <QStatusBar>
#include <array>
#include <optional>

class KeptPanel;
class QLabel;
class ScriptBox;
class ScriptDocument;

// The window's status bar: its three panels show the script's line count, "Modified" while there
// are changes not saved, and the kept lines' count; what the find bar says shows over them for a
// while.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget* parent);

    // Shows the box's line count and caret and the document's modified state as they change.
    void Follow(const ScriptBox* box, const ScriptDocument& document);

    void ShowLineCount(qsizetype count);
    void ShowModified(bool modified);
    // The caret's line and column, from 1; line 0 shows nothing, as while no script is open.
    void ShowCaret(int line, int column);
    // The open file's encoding by its usual name; nothing while no file is open.
    void ShowEncoding(std::optional<TextEncoding> encoding);
    // "Not found", or how many were replaced; an empty text clears what was said.
    void Say(const QString& text);
    // What a menu item does, while it is highlighted; an empty tip clears it.
    void ShowTip(const QString& tip);

    // The third panel, whose texts are the kept report's.
    KeptPanel* Kept() const;
    QString Text(int panel) const;

private:
    std::array<QLabel*, 3> panels_;
    QLabel* caret_;
    QLabel* encoding_;
};
