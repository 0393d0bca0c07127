#pragma once

#include <QPlainTextEdit>

// A multi-line text box whose every line break is a real one. The script box takes Enter and
// Shift+Enter as a break; the comment box drops a typed Enter and takes Ctrl+Enter.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class EnterKey { Breaks, OnlyWithCtrl };

    MemoBox(EnterKey enterKey, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    EnterKey enterKey_;
};
