// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QTextStream>
#include <memory>

class QIODevice;

// The program's standard streams, as the command line uses them.

// Standard input's descriptor, which a script is read from.
inline constexpr int StandardInputDescriptor = 0;

// Readies the standard streams before anything is read or written: each keeps its bytes as they
// are, and one the program was started without stays unusable, so that no file opened later
// takes its place (reading standard input is then an error, never an empty script). A write past
// a file size limit then fails with its reason rather than ending the program.
void PrepareStandardStreams();

// Writes the bytes to standard output as they are: a file, a pipe or a terminal gets them
// unchanged; a Windows console, which takes text, shows them as UTF-8. Fails with the reason.
void WriteStandardOutput(QByteArrayView bytes);

// Standard output or standard error as a text stream: UTF-8 to a file, a pipe or a terminal; on
// a Windows console, its text as the console writes text.
class StandardText : public QTextStream {
public:
    enum class Stream { Output, Error };
    explicit StandardText(Stream stream);
    ~StandardText() override;

private:
    std::unique_ptr<QIODevice> device_;
};
