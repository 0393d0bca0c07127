// SPDX-License-Identifier: GPL-3.0-or-later
// The settings key in the Windows registry, checked with the registry's own functions. Run under
// Wine in a prefix of its own; the key has a name of its own, so that no run touches the
// settings of a user.
#include "platform/RegistryKey.h"

#include "FailureOf.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

#include <windows.h>

namespace {

const QString Rest = QStringLiteral("Brightfold\\Script Velkar Test");
const QString Path = QStringLiteral("Software\\") + Rest;

struct Place {
    HKEY root;
    QString path;
};
const Place User{HKEY_CURRENT_USER, Path};
// The places the original 32-bit program's values stand in.
const Place VirtualWow{HKEY_CURRENT_USER,
                       QStringLiteral("Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\"
                                      "WOW6432Node\\") +
                           Rest};
const Place Virtual{HKEY_CURRENT_USER,
                    QStringLiteral("Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\") + Rest};
const Place MachineWow{HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\WOW6432Node\\") + Rest};
const Place Machine{HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\") + Rest};
const Place Originals[] = {VirtualWow, Virtual, MachineWow, Machine};

const wchar_t* Wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

struct Raw {
    DWORD type;
    QByteArray data;
    bool operator==(const Raw&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Raw& raw) {
    return out << "type " << raw.type << ", bytes " << raw.data.toHex(',').constData();
}

QByteArray Utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}
QByteArray Sz(const QString& text) { return Utf16(text) + QByteArray(2, '\0'); }
QByteArray Dword(quint32 number) {
    return QByteArray(reinterpret_cast<const char*>(&number), sizeof number);
}

void Put(const Place& place, const QString& name, const Raw& raw) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(place.root, Wide(place.path), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                &key, nullptr),
              ERROR_SUCCESS);
    // Followed by no NUL, which the registry would take along.
    const QByteArray data = raw.data + QByteArray(3, '\xFF');
    EXPECT_EQ(::RegSetValueExW(key, Wide(name), 0, raw.type,
                               reinterpret_cast<const BYTE*>(data.constData()),
                               DWORD(raw.data.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
}

std::optional<Raw> Get(const Place& place, const QString& name) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(place.root, Wide(place.path), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = 4096;
    QByteArray data(qsizetype(size), '\0');
    const LSTATUS status = ::RegQueryValueExW(key, Wide(name), nullptr, &type,
                                              reinterpret_cast<BYTE*>(data.data()), &size);
    ::RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return Raw{type, data.left(qsizetype(size))};
}

bool Exists(const Place& place) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(place.root, Wide(place.path), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

class RegistryKeyWindowsTest : public testing::Test {
protected:
    void SetUp() override { RemoveAll(); }
    void TearDown() override { RemoveAll(); }
    static void RemoveAll() {
        for (const Place& place : {User, VirtualWow, Virtual, MachineWow, Machine}) {
            ::RegDeleteTreeW(place.root, Wide(place.path));
            ::RegDeleteKeyW(place.root, Wide(place.path));
        }
    }
};

TEST_F(RegistryKeyWindowsTest, AFreshStartWritesTheUsersKeyAlone) {
    // A recent file whose name holds a lone surrogate, as Windows names may.
    const QString odd =
        QStringLiteral("C:\\Users\\ann\\bad") + QChar(0xD800) + QStringLiteral(".vlk");
    {
        RegistryKey key(Path);
        ASSERT_TRUE(key.Open()) << key.Problem().toStdString();
        EXPECT_TRUE(Exists(User));
        EXPECT_FALSE(key.Has(QStringLiteral("Path")));
        key.BeginWrites();
        key.WriteString(QStringLiteral("Path"), QStringLiteral("C:\\Users\\ann\\"));
        key.WriteInteger(QStringLiteral("StartUp"), -2);
        key.WriteString(QStringLiteral("Reopen1"), odd);
        key.EndWrites();
    }
    EXPECT_EQ(Get(User, QStringLiteral("Path")),
              (Raw{REG_SZ, Sz(QStringLiteral("C:\\Users\\ann\\"))}));
    EXPECT_EQ(Get(User, QStringLiteral("StartUp")), (Raw{REG_DWORD, Dword(0xFFFFFFFE)}));
    EXPECT_EQ(Get(User, QStringLiteral("Reopen1")), (Raw{REG_SZ, Sz(odd)}));
    for (const Place& place : Originals)
        EXPECT_FALSE(Exists(place)) << place.path.toStdString();
    RegistryKey again(Path);
    ASSERT_TRUE(again.Open());
    EXPECT_EQ(again.ReadString(QStringLiteral("Reopen1")), odd);
    EXPECT_EQ(again.ReadInteger(QStringLiteral("StartUp")), -2);
}

TEST_F(RegistryKeyWindowsTest, TheOriginalsValuesAreTakenOnceAndThenLeftAlone) {
    // Each place holds a Path; each value comes from the first place that holds it.
    const std::pair<Place, QString> held[] = {{VirtualWow, QStringLiteral("Reopen1")},
                                              {Virtual, QStringLiteral("Reopen2")},
                                              {MachineWow, QStringLiteral("Reopen3")},
                                              {Machine, QStringLiteral("Reopen4")}};
    for (const auto& [place, name] : held) {
        Put(place, QStringLiteral("Path"), {REG_SZ, Sz(place.path + QStringLiteral("\\"))});
        Put(place, name, {REG_SZ, Sz(place.path)});
    }
    Put(Machine, QStringLiteral("StartUp"), {REG_DWORD, Dword(2)});
    {
        RegistryKey key(Path);
        ASSERT_TRUE(key.Open()) << key.Problem().toStdString();
        EXPECT_EQ(key.ReadString(QStringLiteral("Path")), VirtualWow.path + QStringLiteral("\\"));
        for (const auto& [place, name] : held)
            EXPECT_EQ(key.ReadString(name), place.path) << name.toStdString();
        EXPECT_EQ(key.ReadInteger(QStringLiteral("StartUp")), 2);
        key.WriteString(QStringLiteral("Path"), QStringLiteral("C:\\new\\"));
        key.WriteInteger(QStringLiteral("StartUp"), 1);
    }
    // Once the user's key is there, what the original's places hold no longer counts.
    Put(Machine, QStringLiteral("Reopen5"), {REG_SZ, Sz(QStringLiteral("C:\\late.vlk"))});
    RegistryKey key(Path);
    ASSERT_TRUE(key.Open());
    EXPECT_EQ(key.ReadString(QStringLiteral("Path")), QStringLiteral("C:\\new\\"));
    EXPECT_EQ(key.ReadInteger(QStringLiteral("StartUp")), 1);
    EXPECT_FALSE(key.Has(QStringLiteral("Reopen5")));
    for (const auto& [place, name] : held) {
        EXPECT_EQ(Get(place, QStringLiteral("Path")),
                  (Raw{REG_SZ, Sz(place.path + QStringLiteral("\\"))}));
        EXPECT_EQ(Get(place, name), (Raw{REG_SZ, Sz(place.path)}));
    }
    EXPECT_EQ(Get(Machine, QStringLiteral("StartUp")), (Raw{REG_DWORD, Dword(2)}));
}

TEST_F(RegistryKeyWindowsTest, AValueOfAnotherTypeIsTakenAsItIsAndReadByTheRules) {
    struct Case {
        const char* name;
        Raw raw;
        const char* text; // what ReadString gives; null when it fails
        bool integer;     // whether ReadInteger reads it
    };
    const Case cases[] = {
        {"Path", {REG_DWORD, Dword(7)}, nullptr, true},
        {"StartUp", {REG_SZ, Sz(QStringLiteral("1"))}, "1", false},
        {"Reopen1",
         {REG_EXPAND_SZ, Utf16(QStringLiteral("%USERPROFILE%\\a.vlk"))},
         "%USERPROFILE%\\a.vlk",
         false},
        {"Reopen2", {REG_BINARY, QByteArray()}, "", false},
        {"Reopen3", {REG_SZ, Sz(QStringLiteral("a")) + Sz(QStringLiteral("b"))}, "a", false},
        {"Reopen4", {REG_QWORD, QByteArray(8, '\x01')}, nullptr, false},
    };
    for (const Case& c : cases)
        Put(Machine, QString::fromLatin1(c.name), c.raw);
    RegistryKey key(Path);
    ASSERT_TRUE(key.Open()) << key.Problem().toStdString();
    key.WriteString(QStringLiteral("Reopen5"), QStringLiteral("C:\\b.vlk"));
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(Get(User, name), c.raw) << c.name; // copied, and kept by the other writes
        if (c.text)
            EXPECT_EQ(key.ReadString(name), QString::fromLatin1(c.text)) << c.name;
        else
            EXPECT_EQ(FailureOf([&] { key.ReadString(name); }),
                      QStringLiteral("Invalid data type for '%1'").arg(name))
                << c.name;
        EXPECT_EQ(FailureOf([&] { key.ReadInteger(name); }).isEmpty(), c.integer) << c.name;
    }
}

TEST_F(RegistryKeyWindowsTest, WritesTogetherThatFailLeaveEveryValueAsItWas) {
    RegistryKey key(Path);
    ASSERT_TRUE(key.Open());
    key.WriteString(QStringLiteral("Path"), QStringLiteral("C:\\old\\"));
    key.BeginWrites();
    key.WriteString(QStringLiteral("Path"), QStringLiteral("C:\\new\\"));
    key.WriteInteger(QStringLiteral("StartUp"), 1);
    // No value may have a name this long.
    key.WriteString(QString(20000, QLatin1Char('n')), QString());
    EXPECT_EQ(FailureOf([&] { key.EndWrites(); }), QStringLiteral("Failed to set data for 'Path'"));
    EXPECT_EQ(Get(User, QStringLiteral("Path")), (Raw{REG_SZ, Sz(QStringLiteral("C:\\old\\"))}));
    EXPECT_FALSE(Get(User, QStringLiteral("StartUp")).has_value());
}

} // namespace
