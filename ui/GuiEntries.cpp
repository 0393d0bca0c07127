// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GuiEntries.h"

#include "cli/CommandLine.h"
#include "cli/Said.h"
#include "platform/FileName.h"
#include "platform/Messages.h"
#include "platform/QuitSignals.h"
#include "platform/RegistryKey.h"
#include "platform/Translations.h"
#include "ui/Main.h"
#include "ui/MapOut.h"

#include <QApplication>
#include <QSettings>
#include <QTextStream>

int VelkarRunWindow(int argc, char* argv[]) {
    // Taken before Qt takes its own options out; a file name keeps its bytes, UTF-8 or not.
    const CommandLine line = ReadCommandLine(ProgramArguments(argc, argv));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(Messages::AppTitle));
    const Translations translations;
    // Qt's file dialog keeps a history of its own in QtProject.conf. The editor keeps no state
    // but its settings store, so Qt's per-user settings go to a folder that cannot be made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    TFrmMain FrmMain(RegistryKey::DefaultStorePath());
    if (!line.file.isEmpty())
        FrmMain.OpenAtStart(AbsoluteFileName(line.file));
    FrmMain.show();
    const QuitSignals quit(nullptr, [&FrmMain] { FrmMain.EndKeepingEdits(); });
    return QApplication::exec();
}

int VelkarWriteMap(int argc, char* argv[]) {
    const QStringList arguments = ProgramArguments(argc, argv);
    // The map is drawn without a display: on Qt's offscreen platform, which still has the fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const Translations translations;
    QTextStream errors(stderr);
    return StatusOnceSaid(WriteMapOfFile(ReadCommandLine(arguments), errors), errors);
}
