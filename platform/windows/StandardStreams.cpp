// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StandardStreams.h"

#include "platform/Failure.h"
#include "platform/Messages.h"
#include "platform/windows/WindowsReason.h"

#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

// Writes all the units to the console, or gives the error that stopped it.
DWORD WriteConsoleText(HANDLE console, QStringView text) {
    for (qsizetype done = 0; done < text.size();) {
        // The console takes a bounded piece at a time.
        const DWORD piece = DWORD(std::min<qsizetype>(text.size() - done, 8192));
        DWORD written = 0;
        if (!::WriteConsoleW(console, text.utf16() + done, piece, &written, nullptr))
            return ::GetLastError();
        done += written;
    }
    return ERROR_SUCCESS;
}

DWORD WriteBytes(HANDLE handle, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const DWORD piece = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.constData() + done, piece, &written, nullptr))
            return ::GetLastError();
        if (written == 0)
            return ERROR_HANDLE_DISK_FULL;
        done += written;
    }
    return ERROR_SUCCESS;
}

// The bytes as they are to a file or a pipe; to a console, the text they hold as UTF-8, a
// character cut between two writes kept for the next.
class StandardHandle {
public:
    explicit StandardHandle(DWORD which) : which_(which) {}
    DWORD Write(QByteArrayView bytes) {
        const HANDLE handle = ::GetStdHandle(which_);
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
            return ERROR_INVALID_HANDLE;
        if (!IsConsole(handle))
            return WriteBytes(handle, bytes);
        const QString text = decoder_(bytes);
        return WriteConsoleText(handle, text);
    }

private:
    DWORD which_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
};

// errno for a failed write, as the callers that ask errno word it.
int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    default:
        return EIO;
    }
}

class StandardDevice final : public QIODevice {
public:
    explicit StandardDevice(DWORD which) : handle_(which) { open(WriteOnly | Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const DWORD error = handle_.Write(QByteArrayView(data, size));
        if (error == ERROR_SUCCESS)
            return size;
        errno = ErrnoOf(error);
        setErrorString(WindowsReason(error));
        return -1;
    }

private:
    StandardHandle handle_;
};

StandardHandle& Output() {
    static StandardHandle output(STD_OUTPUT_HANDLE);
    return output;
}

} // namespace

void PrepareStandardStreams() {
    // The window program started with a console's handles as its standard streams (by the
    // console program, or a shell's redirection) reads and writes them attached to that console,
    // as the console program would.
    if (!::GetConsoleWindow()) {
        bool console = false;
        for (DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
            const HANDLE handle = ::GetStdHandle(which);
            console = console || (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
                                  ::GetFileType(handle) == FILE_TYPE_CHAR);
        }
        if (console)
            ::AttachConsole(ATTACH_PARENT_PROCESS);
    }
    // The C library's descriptors read and write bytes as they are, never CR LF for LF; one
    // without a handle behind it fails as it is used.
    for (FILE* stream : {stdin, stdout, stderr})
        if (_fileno(stream) >= 0)
            _setmode(_fileno(stream), _O_BINARY);
}

void WriteStandardOutput(QByteArrayView bytes) {
    const DWORD error = Output().Write(bytes);
    if (error != ERROR_SUCCESS)
        throw Failure(Messages::StreamWriteError(), WindowsReason(error));
}

StandardText::StandardText(Stream stream)
    : device_(std::make_unique<StandardDevice>(stream == Stream::Output ? STD_OUTPUT_HANDLE
                                                                        : STD_ERROR_HANDLE)) {
    setDevice(device_.get());
}

StandardText::~StandardText() {
    flush();
    setDevice(nullptr);
}
