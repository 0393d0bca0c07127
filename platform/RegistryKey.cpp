// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryKey.h"

#include "platform/AtomicFile.h"
#include "platform/Descriptor.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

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

} // namespace

RegistryKey::RegistryKey(QString storePath) : storePath_(std::move(storePath)) {}

QString RegistryKey::DefaultStorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Brightfold/Script Velkar.reg");
}

bool RegistryKey::Open() {
    open_ = false;
    problem_.clear();
    const QFileInfo info(storePath_);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        problem_ = Messages::UnreadableStore(storePath_, FolderProblem(folder));
        return false;
    }
    try {
        file_ = RegFile::Parse(ReadStore(storePath_));
    } catch (const Failure& unreadable) {
        // Kept byte for byte: a store we cannot read is one we do not write either.
        problem_ = Messages::UnreadableStore(
            storePath_, unreadable.Reason().isEmpty() ? unreadable.Message() : unreadable.Reason());
        return false;
    }
    if (!file_.HasKey(Key)) {
        file_.AddKey(Key);
        try {
            WriteFileAtomically(storePath_, file_.Compose());
        } catch (const Failure& unwritable) {
            problem_ = Messages::UnwritableStore(storePath_, unwritable.Reason());
            return false;
        }
    }
    open_ = true;
    return true;
}

void RegistryKey::Close() { open_ = false; }

QString RegistryKey::ReadString(const QString& name) const {
    const std::optional<RegValue> value = file_.Value(Key, name);
    if (!value || value->data.isEmpty())
        return QString();
    if (value->type != RegType::String && value->type != RegType::ExpandString)
        throw Failure(Messages::InvalidDataType(name));
    return RegFile::StringText(value->data);
}

qint32 RegistryKey::ReadInteger(const QString& name) const {
    const std::optional<RegValue> value = file_.Value(Key, name);
    if (!value || value->type != RegType::Dword || value->data.size() != 4)
        throw Failure(Messages::InvalidDataType(name));
    return qFromLittleEndian<qint32>(value->data.constData());
}

void RegistryKey::WriteString(const QString& name, const QString& text) {
    Write({name, RegType::String, RegFile::StringData(text)});
}

void RegistryKey::WriteInteger(const QString& name, qint32 number) {
    Write({name, RegType::Dword, RegFile::DwordData(quint32(number))});
}

void RegistryKey::Write(const RegValue& value) {
    if (!open_)
        throw Failure(Messages::FailedToSetData(value.name));
    if (pending_) {
        if (firstPending_.isEmpty())
            firstPending_ = value.name;
        pending_->SetValue(Key, value);
        return;
    }
    RegFile updated = file_;
    updated.SetValue(Key, value);
    Store(std::move(updated), value.name);
}

void RegistryKey::BeginWrites() {
    pending_ = file_;
    firstPending_.clear();
}

void RegistryKey::EndWrites() {
    std::optional<RegFile> updated = std::move(pending_);
    pending_.reset();
    if (updated && !firstPending_.isEmpty())
        Store(std::move(*updated), firstPending_);
}

void RegistryKey::Store(RegFile updated, const QString& firstName) {
    try {
        WriteFileAtomically(storePath_, updated.Compose());
    } catch (const Failure& failure) {
        throw Failure(Messages::FailedToSetData(firstName), failure.Reason(), failure.Path());
    }
    file_ = std::move(updated);
}

bool RegistryKey::Has(const QString& name) const { return file_.Value(Key, name).has_value(); }
