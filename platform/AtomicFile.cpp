#include "platform/AtomicFile.h"

#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QFile>
#include <QSaveFile>

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(Messages::CannotOpenFile(path));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(Messages::CannotOpenFile(path));
    return bytes;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A writable file in a folder we may not write to is still saved, in place.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that write() reports what actually reached the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure(Messages::CannotCreateFile(path));
    // A short write on a full disk reports no error of its own; commit() would then succeed.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw Failure(Messages::StreamWriteError);
    }
    if (!file.commit())
        throw Failure(Messages::StreamWriteError);
}
