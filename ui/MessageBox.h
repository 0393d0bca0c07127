#pragma once

#include <QMessageBox>

// The program's message boxes: the application title as caption, shown whole, and never left
// minimised behind the window it blocks. A question is answered by its buttons alone: Escape and
// the window manager's close request do nothing, so no answer is ever taken for the user.
class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    enum class Kind { Error, YesNo };

    MessageBox(Kind kind, const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Kind kind_;
};
