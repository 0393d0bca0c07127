// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include "platform/Messages.h"
#include "ui/Look.h"

#include <QEvent>

namespace {

QMessageBox::Icon IconOf(MessageBox::Kind kind) {
    switch (kind) {
    case MessageBox::Kind::Error:
        return QMessageBox::Critical;
    case MessageBox::Kind::Warning:
        return QMessageBox::Warning;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(MessageBox::Kind kind) {
    switch (kind) {
    case MessageBox::Kind::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageBox::Kind::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBox::Kind::YesCancel:
        return QMessageBox::Yes | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::StandardButton EscapeOf(MessageBox::Kind kind) {
    switch (kind) {
    case MessageBox::Kind::YesNo:
        return QMessageBox::No;
    case MessageBox::Kind::YesNoCancel:
    case MessageBox::Kind::YesCancel:
        return QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

MessageBox::MessageBox(Kind kind, const QString& text, QWidget* parent, const QString& detail)
    : QMessageBox(IconOf(kind), QString::fromLatin1(Messages::AppTitle), text, ButtonsOf(kind),
                  parent, DialogFrame | Qt::WindowCloseButtonHint) {
    setEscapeButton(EscapeOf(kind));
    if (kind == Kind::YesNo)
        setDefaultButton(QMessageBox::No);
    if (!detail.isEmpty())
        setDetailedText(detail);
    if (parent)
        parent->window()->installEventFilter(this);
}

bool MessageBox::eventFilter(QObject* watched, QEvent* event) {
    if (isVisible() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        CentreOnWindow();
    return QMessageBox::eventFilter(watched, event);
}

void MessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    CentreOnWindow();
}

void MessageBox::CentreOnWindow() {
    const QWidget* parent = parentWidget();
    if (!parent || !parent->window()->isVisible())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(parent->window()->frameGeometry().center());
    move(frame.topLeft());
}
