// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegistryKeyStore.h"

#include "platform/Failure.h"
#include "platform/Messages.h"
#include "platform/windows/WindowsReason.h"

#include <QStringList>
#include <utility>

#include <windows.h>

namespace {

// A registry key's handle, closed however the scope ends.
class KeyHandle {
public:
    explicit KeyHandle(HKEY key = nullptr) : key_(key) {}
    ~KeyHandle() { Reset(); }
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;
    void Reset(HKEY key = nullptr) {
        if (key_)
            ::RegCloseKey(key_);
        key_ = key;
    }
    HKEY Get() const { return key_; }

private:
    HKEY key_;
};

// The registry's limit on a value's name, in characters.
constexpr DWORD LongestValueName = 16383;

std::optional<RegValue> Query(HKEY key, const QString& name) {
    if (!key)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = ::RegQueryValueExW(key, WideText(name), nullptr, &type, nullptr, &size);
    QByteArray data;
    // The value may grow between the calls: asked again with the size it has then.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        data.resize(qsizetype(size));
        status = ::RegQueryValueExW(key, WideText(name), nullptr, &type,
                                    reinterpret_cast<BYTE*>(data.data()), &size);
        if (status == ERROR_SUCCESS) {
            data.resize(qsizetype(size));
            return RegValue{name, quint32(type), data};
        }
    }
    if (status == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    throw Failure(Messages::InvalidDataType(name), WindowsReason(status));
}

LSTATUS Set(HKEY key, const RegValue& value) {
    // A string's bytes gain a NUL the count leaves out when one follows them in memory: what
    // follows here is none, so that the value holds exactly the bytes given.
    const QByteArray data = value.data + QByteArray(3, '\xFF');
    return ::RegSetValueExW(key, WideText(value.name), 0, DWORD(value.type),
                            reinterpret_cast<const BYTE*>(data.constData()),
                            DWORD(value.data.size()));
}

// Every value of the key, with its type and bytes as they are.
std::vector<RegValue> AllValues(HKEY key) {
    DWORD largestData = 0;
    if (::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, &largestData, nullptr, nullptr) != ERROR_SUCCESS)
        return {};
    std::vector<RegValue> values;
    std::vector<wchar_t> name(LongestValueName + 1);
    QByteArray data(qsizetype(largestData), '\0');
    for (DWORD index = 0;;) {
        DWORD nameLength = DWORD(name.size());
        DWORD size = DWORD(data.size());
        DWORD type = 0;
        const LSTATUS status = ::RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &type,
                                               reinterpret_cast<BYTE*>(data.data()), &size);
        if (status == ERROR_MORE_DATA) { // a value grew meanwhile
            data.resize(qsizetype(size));
            continue;
        }
        if (status != ERROR_SUCCESS)
            break;
        values.push_back({QString::fromWCharArray(name.data(), int(nameLength)), quint32(type),
                          data.left(qsizetype(size))});
        ++index;
    }
    return values;
}

struct Place {
    HKEY root;
    QString path;
};

// Where the original program kept the same key: it is a 32-bit program, asking for
// HKEY_LOCAL_MACHINE\SOFTWARE. Run by an ordinary user, Windows put what it wrote in the user's
// virtual store; by an administrator, in the machine's key, in both cases under WOW6432Node on a
// 64-bit Windows and without it on a 32-bit one. The virtual store holds what the user's own
// runs wrote last, and the WOW6432Node form is the newer: first in each pair.
std::vector<Place> OriginalPlaces(const QString& path) {
    const QString software = QStringLiteral("Software\\");
    if (!path.startsWith(software, Qt::CaseInsensitive))
        return {};
    const QString rest = path.mid(software.size());
    const QString machine = QStringLiteral("SOFTWARE\\");
    const QString virtualStore =
        QStringLiteral("Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\");
    const QString wow = QStringLiteral("WOW6432Node\\");
    return {{HKEY_CURRENT_USER, virtualStore + wow + rest},
            {HKEY_CURRENT_USER, virtualStore + rest},
            {HKEY_LOCAL_MACHINE, machine + wow + rest},
            {HKEY_LOCAL_MACHINE, machine + rest}};
}

// The key under HKEY_CURRENT_USER, read and written in place.
class RegistryKeyStore final : public RegistryStore {
public:
    explicit RegistryKeyStore(QString path) : path_(std::move(path)) {}

    QString Open() override {
        key_.Reset();
        HKEY key = nullptr;
        DWORD disposition = 0;
        LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, WideText(path_), 0, nullptr,
                                           REG_OPTION_NON_VOLATILE, KEY_QUERY_VALUE | KEY_SET_VALUE,
                                           nullptr, &key, &disposition);
        // A key the user may read but not write opens: its values read, writing them fails.
        if (status == ERROR_ACCESS_DENIED)
            status = ::RegOpenKeyExW(HKEY_CURRENT_USER, WideText(path_), 0, KEY_QUERY_VALUE, &key);
        if (status != ERROR_SUCCESS)
            return Messages::UnreadableStore(Shown(), WindowsReason(status));
        key_.Reset(key);
        if (disposition == REG_CREATED_NEW_KEY) {
            status = TakeOriginalValues();
            if (status != ERROR_SUCCESS) {
                // Removed again, so that the next start takes them once more.
                key_.Reset();
                ::RegDeleteKeyW(HKEY_CURRENT_USER, WideText(path_));
                return Messages::UnwritableStore(Shown(), WindowsReason(status));
            }
        }
        return QString();
    }

    bool Exists() const override {
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, WideText(path_), 0, KEY_QUERY_VALUE, &key) !=
            ERROR_SUCCESS)
            return false;
        ::RegCloseKey(key);
        return true;
    }

    std::optional<RegValue> Value(const QString& name) const override {
        return Query(key_.Get(), name);
    }

    // The registry has no transaction a program can count on: each value is set in turn, and
    // when one cannot be, those set before it get their old data back, or go if they were new.
    void Write(const std::vector<RegValue>& values) override {
        std::vector<std::pair<QString, std::optional<RegValue>>> before;
        for (const RegValue& value : values) {
            std::optional<RegValue> old;
            try {
                old = Query(key_.Get(), value.name);
            } catch (const Failure&) {
                // Unreadable, so not to be put back; the write itself tells whether it fails.
            }
            const LSTATUS status = Set(key_.Get(), value);
            if (status != ERROR_SUCCESS) {
                for (auto it = before.rbegin(); it != before.rend(); ++it) {
                    if (it->second)
                        Set(key_.Get(), *it->second);
                    else
                        ::RegDeleteValueW(key_.Get(), WideText(it->first));
                }
                throw Failure(Messages::FailedToSetData(values.front().name),
                              WindowsReason(status));
            }
            before.emplace_back(value.name, std::move(old));
        }
    }

private:
    QString Shown() const { return QStringLiteral("HKEY_CURRENT_USER\\") + path_; }

    // Each value from the first of the original's places that holds one of its name, copied with
    // its type and bytes as they are, so that a value of another type stays what it was.
    LSTATUS TakeOriginalValues() {
        QStringList taken;
        for (const Place& place : OriginalPlaces(path_)) {
            HKEY opened = nullptr;
            if (::RegOpenKeyExW(place.root, WideText(place.path), 0,
                                KEY_QUERY_VALUE | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS)
                continue;
            const KeyHandle source(opened);
            for (const RegValue& value : AllValues(source.Get())) {
                if (taken.contains(value.name, Qt::CaseInsensitive))
                    continue;
                if (const LSTATUS status = Set(key_.Get(), value); status != ERROR_SUCCESS)
                    return status;
                taken << value.name;
            }
        }
        return ERROR_SUCCESS;
    }

    QString path_;
    KeyHandle key_;
};

} // namespace

std::unique_ptr<RegistryStore> MakeRegistryStore(QString where) {
    return std::make_unique<RegistryKeyStore>(std::move(where));
}

QString DefaultRegistryStore() { return QStringLiteral("Software\\Brightfold\\Script Velkar"); }
