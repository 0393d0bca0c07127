// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Manual.h"

#include "files/EditorWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

void ShowManual(EditorQuestions& questions) {
    if (QDesktopServices::openUrl(QUrl(QStringLiteral("man:script-velkar(1)"))))
        return;
    //: Help > Contents, when the desktop has no viewer for manual pages.
    questions.Tell(QCoreApplication::translate(
        "Manual", "The manual is the page script-velkar(1). Read it in a terminal with: "
                  "man script-velkar"));
}
