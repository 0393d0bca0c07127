// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GoToLine.h"

#include "ui/Look.h"
#include "ui/ScriptBox.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <algorithm>

// Runs a modal number dialog and returns the line counted from 1, which leaves 0 free to mean that
// nothing was chosen.
int AskLineToGoTo(QWidget* parent, const ScriptBox& box) {
    // A count of 0 still gives a valid range, 1 to 1.
    const int lines = std::max(box.LineCount(), 1);
    int line = 0, index = 0;
    box.getCursorPosition(&line, &index);
    QInputDialog dialog(parent, DialogFrame | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("GoToLineDialog"));
    //: The title of Edit > Go to Line's dialog.
    dialog.setWindowTitle(QCoreApplication::translate("TFrmMain", "Go to Line"));
    //: %1 is the script's number of lines.
    dialog.setLabelText(QCoreApplication::translate("TFrmMain", "&Line (1 to %1):").arg(lines));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(1, lines);
    dialog.setIntValue(std::min(line + 1, lines));
    MakeRoomForTitle(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.intValue() : 0;
}
