// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeEditor.h"
#include "TempFolder.h"
#include "ui/Main.h"
#include "ui/ScriptBox.h"

#include <QAction>

// The editor's window, shown, its questions answered by script and its settings store at `store`.
struct ShownWindow {
    explicit ShownWindow(const QString& store) : main(store, &questions) { main.show(); }
    ScriptedQuestions questions;
    TFrmMain main;
};

inline QAction* MenuItem(TFrmMain& main, const char* name) {
    return main.findChild<QAction*>(QString::fromLatin1(name));
}

inline ScriptBox* ScriptBoxOf(TFrmMain& main) {
    return main.findChild<ScriptBox*>(QStringLiteral("MemScript"));
}

// Writes the bytes to `path` and opens it by File > Open, its dialog answered with the path.
inline void OpenBytes(ShownWindow& window, const QString& path, const QByteArray& bytes) {
    WriteBytes(path, bytes);
    window.questions.answers.push_back(path);
    window.main.Open1Click();
}
