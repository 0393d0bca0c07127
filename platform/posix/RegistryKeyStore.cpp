// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryKeyStore.h"

#include "platform/AtomicFile.h"
#include "platform/Descriptor.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"
#include "platform/RegFile.h"
#include "platform/RegistryKey.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString Key = QString::fromLatin1(RegistryKey::KeyPath);

// Why the folder could not be made: mkdir on it tells, from the first part of it that is wrong.
QString FolderProblem(const QString& folder) {
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return QString();
    // The folder's own name taken by a file.
    return SystemReason(errno == EEXIST ? ENOTDIR : errno);
}

// The store's bytes; none when there is no store yet. Only a regular file is read, and no more of
// it than a store of this program's holds: a FIFO, a device or an endless file at its name would
// hold the start up.
QByteArray ReadStore(const QString& path) {
    const int fd =
        ::open(EncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        throw FileFailure(Messages::CannotOpenFile(path), path, errno);
    }
    const Descriptor store(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw FileFailure(Messages::CannotOpenFile(path), path, errno);
    if (S_ISDIR(status.st_mode))
        throw FileFailure(Messages::CannotOpenFile(path), path, EISDIR);
    if (!S_ISREG(status.st_mode))
        throw Failure(Messages::CannotOpenFile(path), Messages::NotARegularFile(), path);
    const QByteArray bytes = status.st_size > RegistryKey::MostBytes
                                 ? QByteArray()
                                 : ReadStream(fd, path, RegistryKey::MostBytes);
    if (status.st_size > RegistryKey::MostBytes || bytes.size() > RegistryKey::MostBytes)
        throw Failure(Messages::CannotOpenFile(path),
                      Messages::StoreTooLarge(RegistryKey::MostBytes), path);
    return bytes;
}

// The key in a file of the textual registry syntax, read whole when opened and replaced
// atomically on each write.
class FileStore final : public RegistryStore {
public:
    explicit FileStore(QString path) : path_(std::move(path)) {}

    QString Open() override {
        const QString folder = QFileInfo(path_).absolutePath();
        if (!QDir().mkpath(folder))
            return Messages::UnreadableStore(path_, FolderProblem(folder));
        try {
            file_ = RegFile::Parse(ReadStore(path_));
        } catch (const Failure& unreadable) {
            // Kept byte for byte: a store we cannot read is one we do not write either.
            return Messages::UnreadableStore(
                path_, unreadable.Reason().isEmpty() ? unreadable.Message() : unreadable.Reason());
        }
        if (!file_.HasKey(Key)) {
            file_.AddKey(Key);
            try {
                WriteFileAtomically(path_, file_.Compose());
            } catch (const Failure& unwritable) {
                return Messages::UnwritableStore(path_, unwritable.Reason());
            }
        }
        return QString();
    }

    bool Exists() const override { return QFileInfo::exists(path_); }

    std::optional<RegValue> Value(const QString& name) const override {
        return file_.Value(Key, name);
    }

    void Write(const std::vector<RegValue>& values) override {
        RegFile updated = file_;
        for (const RegValue& value : values)
            updated.SetValue(Key, value);
        try {
            WriteFileAtomically(path_, updated.Compose());
        } catch (const Failure& failure) {
            throw Failure(Messages::FailedToSetData(values.front().name), failure.Reason(),
                          failure.Path());
        }
        file_ = std::move(updated);
    }

private:
    QString path_;
    RegFile file_;
};

} // namespace

std::unique_ptr<RegistryStore> MakeRegistryStore(QString where) {
    return std::make_unique<FileStore>(std::move(where));
}

QString DefaultRegistryStore() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Brightfold/Script Velkar.reg");
}
