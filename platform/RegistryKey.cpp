// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryKey.h"

#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <cerrno>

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
    if (info.isDir()) {
        problem_ = Messages::UnreadableStore(storePath_, SystemReason(EISDIR));
        return false;
    }
    try {
        const QByteArray bytes = info.exists() ? ReadWholeFile(storePath_) : QByteArray();
        file_ = RegFile::Parse(bytes);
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
    RegFile updated = file_;
    updated.SetValue(Key, value);
    try {
        WriteFileAtomically(storePath_, updated.Compose());
    } catch (const Failure& failure) {
        throw Failure(Messages::FailedToSetData(value.name), failure.Reason(), failure.Path());
    }
    file_ = std::move(updated);
}

bool RegistryKey::Has(const QString& name) const { return file_.Value(Key, name).has_value(); }
