// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include "platform/Messages.h"
#include "ui/Look.h"

MessageBox::MessageBox(Kind kind, const QString& text, QWidget* parent)
    : QMessageBox(kind == Kind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromLatin1(Messages::AppTitle), text,
                  kind == Kind::Error ? QMessageBox::Ok
                                      : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  parent, DialogFrame | Qt::WindowCloseButtonHint) {
    setEscapeButton(kind == Kind::Error ? QMessageBox::Ok : QMessageBox::Cancel);
}
