// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ApplyTools.h"

#include "cli/ReverseBytes.h"
#include "cli/Said.h"
#include "document/ScriptFile.h"
#include "files/SettingValues.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/Messages.h"
#include "platform/RegistryKey.h"
#include "platform/StandardStreams.h"
#include "tools/ToolStep.h"

#include <QTextStream>

namespace {

const QString StandardStream = QStringLiteral("-");

// Where the command line's work is done on the file's bytes, as they are read, rather than on
// its text: Reverse Script, or a tool that rewrites each line where it stands, alone on a file
// (standard input cannot be read twice), which gives the same bytes at a fraction of the time
// and memory, whatever the file's size.
bool StreamsOnBytes(const CommandLine& line) {
    return line.file != StandardStream && line.tools.size() == 1 &&
           (line.tools[0] == ScriptTool::Reverse || RewritesEachLine(line.tools[0]));
}

// The tool on the file's bytes, the kept lines told after for --report; false, with
// nothing written, when the file is left to the whole way. A file target takes the bytes as they
// are made and is left as it was when a late piece shows the file to be other than assumed (then
// read through once to learn what it is); standard output cannot take bytes back, so the file is
// read through first.
bool ToolOnBytes(const CommandLine& line, const QString& target, QTextStream& errors) {
    ReversedFile reversed(line.file, target, line.tools[0]);
    if (!reversed.Fits())
        return false;
    const ByteSource source = [&reversed](const auto& write) { return reversed.Write(write); };
    if (target == StandardStream) {
        if (!reversed.Check())
            return false;
        if (!reversed.Write(WriteStandardOutput))
            throw Failure(Messages::CannotOpenFile(line.file), Messages::ChangedWhileRead());
    } else if (!WriteFileAtomically(target, source) &&
               (!reversed.Check() || !WriteFileAtomically(target, source))) {
        return false;
    }
    if (line.report) {
        // Numbered as the lines of the file written, whose header is line 1.
        if (!reversed.Kept([&errors](qsizetype number, const QString& text) {
                errors << number << ": " << Printable(text) << '\n';
            }))
            throw Failure(Messages::CannotOpenFile(line.file), Messages::ChangedWhileRead());
        errors.flush();
    }
    return true;
}

// The exit pairs and preparing lines the window keeps in the settings store, for a run of a tool
// of the way back; the other tools leave the store alone.
WayBackRules StoredExitRules(const CommandLine& line) {
    for (const ScriptTool tool : line.tools)
        if (UsesRules(tool)) {
            RegistryKey key(RegistryKey::DefaultStorePath());
            return ReadExitRules(key);
        }
    return {};
}

} // namespace

int ApplyTools(const CommandLine& line, QTextStream& errors) {
    try {
        const bool fromInput = line.file == StandardStream;
        const QString target = line.output.isEmpty() ? line.file : line.output;
        SaySaveLeftovers(errors, line.file);
        const WayBackRules rules = StoredExitRules(line);
        if (rules.Empty() && StreamsOnBytes(line) && ToolOnBytes(line, target, errors))
            return 0;
        ScriptFile file = fromInput ? ReadScriptStream(StandardInputDescriptor, StandardStream)
                                    : ReadScriptFile(line.file);
        const QString header = SaveHeader(file.comment, target);
        SilentMeter meter;
        // The kept lines of the last way back made, numbered in the script it gave.
        std::vector<KeptLine> kept;
        for (ScriptTool tool : line.tools) {
            ToolStep step = RunToolStep(tool, file.script, meter, header, line.report, rules);
            if (MakesWayBack(tool))
                kept = std::move(step.kept);
        }
        const QByteArray bytes = FileBytes(header, file.script, file.encoding);
        if (target == StandardStream)
            WriteStandardOutput(bytes);
        else
            WriteFileAtomically(target, bytes);
        if (line.report) {
            // Numbered as the lines of the file written, whose header is line 1.
            for (const KeptLine& k : kept) {
                errors << k.line + 1 << ": " << Printable(k.text);
                if (const QString why = KeptWhyText(k.why); !why.isEmpty())
                    errors << " (" << why << ')';
                errors << '\n';
            }
            errors.flush();
        }
        return 0;
    } catch (const Failure& failure) {
        SayFailure(errors, failure);
        return 1;
    }
}
