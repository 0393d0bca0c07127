#include "ui/MessageBox.h"

#include "platform/Messages.h"
#include "ui/WindowRules.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// What the box adds around its text label: its margins and the space for an icon.
constexpr int BoxMargins = 60;

Qt::WindowFlags BoxFlags(MessageBox::Kind kind) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (kind == MessageBox::Kind::Error)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

MessageBox::MessageBox(Kind kind, const QString& text, QWidget* parent)
    : QMessageBox(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromLatin1(Messages::AppTitle), text,
                  kind == Kind::Error ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No,
                  parent, BoxFlags(kind)),
      kind_(kind) {
    new NeverMinimised(this);
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if (kind_ == Kind::YesNo && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void MessageBox::closeEvent(QCloseEvent* event) {
    if (kind_ == Kind::YesNo) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

void MessageBox::showEvent(QShowEvent* event) {
    // The box sizes itself to its text when shown; a text label at least as wide as the caption
    // needs makes it wide enough for the title bar.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(CaptionWidth(this) - BoxMargins);
    QMessageBox::showEvent(event);
}
