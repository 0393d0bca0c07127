// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryKey.h"

#include "platform/Failure.h"
#include "platform/Messages.h"
#include "platform/RegFile.h"
#include "platform/RegistryKeyStore.h"

#include <QtEndian>

RegistryKey::RegistryKey(QString storePath) : store_(MakeRegistryStore(std::move(storePath))) {}

RegistryKey::~RegistryKey() = default;

QString RegistryKey::DefaultStorePath() { return DefaultRegistryStore(); }

bool RegistryKey::Open() {
    problem_ = store_->Open();
    open_ = problem_.isEmpty();
    return open_;
}

bool RegistryKey::Exists() const { return store_->Exists(); }

void RegistryKey::Close() { open_ = false; }

bool RegistryKey::Has(const QString& name) const {
    try {
        return store_->Value(name).has_value();
    } catch (const Failure&) {
        return true; // there, but it cannot be read
    }
}

QString RegistryKey::ReadString(const QString& name) const {
    const std::optional<RegValue> value = store_->Value(name);
    if (!value || value->data.isEmpty())
        return QString();
    if (value->type != RegType::String && value->type != RegType::ExpandString)
        throw Failure(Messages::InvalidDataType(name));
    return RegFile::StringText(value->data);
}

qint32 RegistryKey::ReadInteger(const QString& name) const {
    const std::optional<RegValue> value = store_->Value(name);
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

void RegistryKey::Write(RegValue value) {
    if (!open_)
        throw Failure(Messages::FailedToSetData(value.name));
    if (batching_)
        pending_.push_back(std::move(value));
    else
        store_->Write({std::move(value)});
}

void RegistryKey::BeginWrites() {
    batching_ = true;
    pending_.clear();
}

void RegistryKey::EndWrites() {
    batching_ = false;
    const std::vector<RegValue> values = std::exchange(pending_, {});
    if (!values.empty())
        store_->Write(values);
}
