// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto the targets a user meets on each system: what the file holds after the save, what
// the user is told when it is not written, and that nothing else is left in its folder.
#include "platform/AtomicFile.h"

#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/FileStamp.h"
#include "platform/Messages.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

// Strings shown as text when a check fails; found by the checks through QString's namespace.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace {

const QByteArray Old("#old\r\nmove n\r\n");
const QByteArray New = "#new\r\n" + QByteArray(100000, 'n');

// A target as it stands before the save, and what must stay so while it runs.
struct Prepared {
    QString path;
    std::shared_ptr<void> hold;
};

struct SaveTarget {
    const char* name;
    std::function<Prepared(const TempFolder&)> make;
    bool saved; // else the user is told that the file cannot be created, and it keeps its bytes
    // Its name holds an unpaired surrogate on Windows, which Wine cannot give a file: it keeps
    // names as UTF-8 on the Unix side.
    bool loneSurrogate;
};

bool UnderWine() {
#ifdef _WIN32
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

std::ostream& operator<<(std::ostream& out, const SaveTarget& target) { return out << target.name; }

// Written through the program's own saves, which keep every name as it is.
Prepared Existing(const QString& path) {
    try {
        WriteFileAtomically(path, Old);
    } catch (const Failure& failure) {
        ADD_FAILURE() << failure.OneLine().toStdString();
    }
    return {path, nullptr};
}

// Folders nested until the path is longer than the 260 characters of Windows' old limit.
QString LongFolder(const TempFolder& folder) {
    QString path = folder.Folder() + QString(100, QLatin1Char('a'));
    path += QLatin1Char('/') + QString(100, QLatin1Char('b'));
    path += QLatin1Char('/') + QString(80, QLatin1Char('c'));
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
}

qsizetype Entries(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

#ifdef _WIN32
std::wstring Wide(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// The file opened by a handle of its own, shared as `share` lets others use it, for as long as
// the prepared target is kept; a handle of this process stands for another program's, since the
// system judges sharing handle by handle.
Prepared HeldOpen(const QString& path, DWORD share) {
    WriteBytes(path, Old);
    const HANDLE file = ::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, share,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    return {path, std::shared_ptr<void>(file, ::CloseHandle)};
}

Prepared ReadOnly(const QString& path) {
    WriteBytes(path, Old);
    EXPECT_TRUE(::SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
    // Made writable again, so that the temporary folder can go.
    return {path, std::shared_ptr<void>(nullptr, [path](void*) {
                ::SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
            })};
}

Prepared Named(const TempFolder& folder, const char* name) {
    return {folder.Path(QString::fromLatin1(name)), nullptr};
}
#endif

class SaveTargets : public testing::TestWithParam<SaveTarget> {};

TEST_P(SaveTargets, HoldTheNewBytesOrTellWhyAndKeepTheOld) {
    if (GetParam().loneSurrogate && UnderWine())
        GTEST_SKIP() << "Wine holds no unpaired surrogate in a file's name";
    TempFolder folder;
    Prepared target = GetParam().make(folder);
    const QString path = target.path;
    const QString place = FolderOfFileName(path);
    const bool existed = StampOf(path).exists;
    const qsizetype before = Entries(place);
    QString message;
    QString reason;
    try {
        WriteFileAtomically(path, New);
    } catch (const Failure& failure) {
        message = failure.OneLine();
        reason = failure.Reason();
        EXPECT_EQ(failure.Path(), AbsoluteFileName(path));
    }
    target.hold.reset();
    if (GetParam().saved) {
        EXPECT_EQ(message, QString());
        EXPECT_EQ(ReadWholeFile(path), New);
    } else {
        EXPECT_EQ(message, Messages::CannotCreateFile(path) + QStringLiteral(": ") + reason);
        EXPECT_FALSE(reason.isEmpty());
        if (existed) {
            EXPECT_EQ(ReadWholeFile(path), Old);
        }
    }
    // No backup, no new copy, nothing made in the folder but the file itself.
    EXPECT_EQ(Entries(place), before + (GetParam().saved && !existed ? 1 : 0));
#ifndef _WIN32
    // Qt's removal of the temporary folder cannot name what is no UTF-8.
    ::unlink(EncodeFileName(path).constData());
#endif
}

const SaveTarget Targets[] = {
    {"NewFile",
     [](const TempFolder& folder) {
         return Prepared{folder.Path(QStringLiteral("new.vlk")), nullptr};
     },
     true, false},
    {"ExistingFile",
     [](const TempFolder& folder) { return Existing(folder.Path(QStringLiteral("old.vlk"))); },
     true, false},
    {"LongPath",
     [](const TempFolder& folder) {
         return Existing(LongFolder(folder) + QStringLiteral("/long.vlk"));
     },
     true, false},
    {"NewFileOnALongPath",
     [](const TempFolder& folder) {
         return Prepared{LongFolder(folder) + QStringLiteral("/new.vlk"), nullptr};
     },
     true, false},
    // A byte that is no UTF-8 on POSIX, an unpaired surrogate on Windows.
    {"NameThatIsNoUnicodeText",
     [](const TempFolder& folder) {
         return Existing(DecodeFileName(EncodeFileName(folder.Folder()) + "odd-\xFF.vlk"));
     },
     true, true},
#ifdef _WIN32
    {"UnpairedHighSurrogate",
     [](const TempFolder& folder) {
         return Existing(folder.Folder() + QStringLiteral("odd-") + QChar(0xD800) +
                         QStringLiteral(".vlk"));
     },
     true, true},
    {"ReadOnlyFile",
     [](const TempFolder& folder) { return ReadOnly(folder.Path(QStringLiteral("r.vlk"))); }, false,
     false},
    {"HeldOpenWithoutSharing",
     [](const TempFolder& folder) { return HeldOpen(folder.Path(QStringLiteral("h.vlk")), 0); },
     false, false},
    {"HeldOpenForReadingAlone",
     [](const TempFolder& folder) {
         return HeldOpen(folder.Path(QStringLiteral("h.vlk")), FILE_SHARE_READ);
     },
     false, false},
    // Written where it stands, as it may be written but not replaced.
    {"HeldOpenWithoutLettingItGo",
     [](const TempFolder& folder) {
         return HeldOpen(folder.Path(QStringLiteral("h.vlk")), FILE_SHARE_READ | FILE_SHARE_WRITE);
     },
     true, false},
    {"DeviceName", [](const TempFolder& folder) { return Named(folder, "CON"); }, false, false},
    {"DeviceNameWithExtension", [](const TempFolder& folder) { return Named(folder, "nul.vlk"); },
     false, false},
    {"PortName", [](const TempFolder& folder) { return Named(folder, "COM1.vlk"); }, false, false},
    {"PrinterName", [](const TempFolder& folder) { return Named(folder, "lpt9"); }, false, false},
    {"TrailingDot", [](const TempFolder& folder) { return Named(folder, "name."); }, false, false},
    {"TrailingSpace", [](const TempFolder& folder) { return Named(folder, "name "); }, false,
     false},
    {"StreamName", [](const TempFolder& folder) { return Named(folder, "a.vlk:hidden"); }, false,
     false},
#endif
};

INSTANTIATE_TEST_SUITE_P(OnEachSystem, SaveTargets, testing::ValuesIn(Targets),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
