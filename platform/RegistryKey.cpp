// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryKey.h"

#include "platform/AtomicFile.h"
#include "platform/Failure.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QString Key = QString::fromLatin1(RegistryKey::KeyPath);

bool FolderWritable(const QString& folder) {
#ifdef Q_OS_UNIX
    // access() also answers for root, to whom a read-only mount still says no.
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
#else
    return QFileInfo(folder).isWritable();
#endif
}

} // namespace

RegistryKey::RegistryKey(QString storePath) : storePath_(std::move(storePath)) {}

QString RegistryKey::DefaultStorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Brightfold/Script Velkar.reg");
}

bool RegistryKey::Open() {
    open_ = false;
    const QFileInfo info(storePath_);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder) || !FolderWritable(folder))
        return false;
    problem_.clear();
    try {
        const QByteArray bytes = info.exists() ? ReadWholeFile(storePath_) : QByteArray();
        try {
            file_ = RegFile::Parse(bytes);
        } catch (const Failure& unreadable) {
            // Kept byte for byte: a store we cannot read is one we do not write either.
            problem_ = Messages::UnreadableStore(storePath_, unreadable.Message());
            return false;
        }
        if (!file_.HasKey(Key)) {
            file_.AddKey(Key);
            WriteFileAtomically(storePath_, file_.Compose());
        }
    } catch (const Failure&) {
        return false;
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
    } catch (const Failure&) {
        throw Failure(Messages::FailedToSetData(value.name));
    }
    file_ = std::move(updated);
}
