// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ApplyTools.h"

#include "document/ScriptFile.h"
#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/Messages.h"
#include "tools/ReverseScript.h"

#include <QFile>
#include <QTextStream>

namespace {

const QString StandardStream = QStringLiteral("-");

QByteArray ReadStandardInput() {
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        throw Failure(Messages::CannotOpenFile(StandardStream));
    return input.readAll();
}

void WriteStandardOutput(const QByteArray& bytes) {
    QFile output;
    if (!output.open(stdout, QIODevice::WriteOnly) || output.write(bytes) != bytes.size() ||
        !output.flush())
        throw Failure(QString::fromLatin1(Messages::StreamWriteError));
}

} // namespace

int ApplyTools(const CommandLine& line, QTextStream& errors) {
    try {
        ScriptFile file = line.file == StandardStream
                              ? ScriptFileFromBytes(ReadStandardInput(), StandardStream)
                              : ReadScriptFile(line.file);
        SilentMeter meter;
        // The kept lines of the last Reverse Script, numbered in the script it gave.
        std::vector<KeptLine> kept;
        for (ScriptTool tool : line.tools) {
            if (tool == ScriptTool::Reverse && line.report)
                kept = ReverseKeptLines(file.script);
            RunScriptTool(tool, file.script, meter);
        }
        const QString target = line.output.isEmpty() ? line.file : line.output;
        const QByteArray bytes =
            FileBytes(SaveHeader(file.comment, target), file.script, file.encoding);
        if (target == StandardStream)
            WriteStandardOutput(bytes);
        else
            WriteFileAtomically(target, bytes);
        if (line.report) {
            for (const KeptLine& k : kept)
                errors << k.line << ": " << k.text << '\n';
            errors.flush();
        }
        return 0;
    } catch (const Failure& failure) {
        errors << Messages::WithFullStop(failure.Message()) << '\n';
        errors.flush();
        return 1;
    }
}
