// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GoToLine.h"

#include "ui/Look.h"
#include "ui/ScriptBox.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <algorithm>

int AskLineToGoTo(QWidget* parent, const ScriptBox& box) {
    const int lines = std::max(box.LineCount(), 1);
    int line = 0, index = 0;
    box.getCursorPosition(&line, &index);
    bool ok = false;
    const int chosen = QInputDialog::getInt(
        //: The title of Edit > Go to Line's dialog.
        parent, QCoreApplication::translate("TFrmMain", "Go to Line"),
        //: %1 is the script's number of lines.
        QCoreApplication::translate("TFrmMain", "&Line (1 to %1):").arg(lines),
        std::min(line + 1, lines), 1, lines, 1, &ok, DialogFrame | Qt::WindowCloseButtonHint);
    return ok ? chosen : 0;
}
