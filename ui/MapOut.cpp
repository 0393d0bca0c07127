// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MapOut.h"

#include "cli/Said.h"
#include "document/ScriptFile.h"
#include "files/SettingValues.h"
#include "map/MapFile.h"
#include "platform/Failure.h"
#include "platform/RegistryKey.h"
#include "platform/StandardStreams.h"

#include <QCoreApplication>
#include <QTextStream>

int WriteMapOfFile(const CommandLine& line, QTextStream& errors) {
    try {
        SaySaveLeftovers(errors, line.file);
        const bool standardInput = line.file == QLatin1String("-");
        const ScriptFile file = standardInput ? ReadScriptStream(StandardInputDescriptor, line.file)
                                              : ReadScriptFile(line.file);
        const QString title =
            //: The map's title when the script was read from standard input.
            standardInput ? QCoreApplication::translate("MapOut", "Standard input")
                          : NameAsComment(line.file);
        // The exit pairs the window keeps, so that the map is the window's.
        RegistryKey store(RegistryKey::DefaultStorePath());
        MapScene scene = SceneOfRoute(ReadRoute(file.script, ReadExitRules(store)));
        scene.linesBefore = file.headerLines;
        MapFile::Write(line.output, scene, title);
        return 0;
    } catch (const Failure& failure) {
        SayFailure(errors, failure);
        return 1;
    }
}
