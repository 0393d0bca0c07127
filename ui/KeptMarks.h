#pragma once

#include "tools/ReverseScript.h"

#include <QColor>
#include <QObject>
#include <vector>

class QPlainTextEdit;

// Gives the lines Reverse Script kept a light background in the script box. The marks are painted
// under the text of the lines on screen only, so they cost nothing that grows with the script, and
// they are no part of the text, its undo steps or what is saved.
class KeptMarks : public QObject {
    Q_OBJECT
public:
    static inline const QColor Colour{255, 244, 196};

    explicit KeptMarks(QPlainTextEdit* box);

    void Show(const std::vector<KeptLine>& kept);
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(const QRect& area);

    QPlainTextEdit* box_;
    std::vector<int> blocks_; // every kept line's block, ascending
};
