// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileCommands.h"

#include "FailureOf.h"
#include "FakeEditor.h"
#include "TempFolder.h"
#include "platform/Failure.h"
#include "platform/FileName.h"
#include "platform/FileRead.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <functional>
#include <gtest/gtest.h>
#ifndef _WIN32
#include "FileFailures.h"

#include <unistd.h>
#endif

namespace {

class FileCommandsTest : public testing::Test {
protected:
    FileCommandsTest() : commands(window, questions, settings, window.document) {}

    QString File(const char* name, const QByteArray& bytes) {
        const QString path = folder.Path(QString::fromLatin1(name));
        WriteBytes(path, bytes);
        return path;
    }
    void Answer(std::initializer_list<QString> answers) {
        questions.answers.insert(questions.answers.end(), answers);
    }
#ifndef _WIN32
    // Opens a script whose folder then turns into a file, so that it can no longer be written.
    QString OpenFileThatCannotBeWritten() {
        const QString sub = folder.Path(QStringLiteral("sub"));
        QDir().mkpath(sub);
        const QString path = sub + QStringLiteral("/a.vlk");
        WriteBytes(path, "#a\r\nmove n");
        OpenFile(path);
        Type(QStringLiteral("move s"));
        QDir(sub).removeRecursively();
        WriteBytes(sub, "now a file");
        return path;
    }
#endif
    void OpenFile(const QString& path) {
        Answer({path});
        commands.Open();
    }
    // The user types into the script box.
    void Type(const QString& script) {
        window.script = script;
        window.Changed();
    }

    TempFolder folder;
    FakeWindow window;
    ScriptedQuestions questions;
    SettingValues settings;
    FileCommands commands;
};

const QString Prompt = QStringLiteral("Save your changes?");

TEST_F(FileCommandsTest, OpenLoadsTheFileAndEntersTheOpenState) {
    const QString path = File("tower.vlk", "#up the tower\r\nmove n\r\nmove go up\r\n");
    settings.Set(Setting::Path, QStringLiteral("/start/"));
    OpenFile(path);
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("open in /start/")});
    EXPECT_EQ(window.comment, QStringLiteral("up the tower"));
    EXPECT_EQ(window.script, QStringLiteral("move n\r\nmove go up\r\n"));
    EXPECT_EQ(window.caption, QStringLiteral("Morvane's Script Velkar - [tower.vlk]"));
    EXPECT_EQ(window.document.Path(), path);
    EXPECT_EQ(settings.Text(Setting::Path), QDir::toNativeSeparators(folder.Folder()));
    EXPECT_EQ(settings.RecentFiles().paths[0], QDir::toNativeSeparators(path));
    EXPECT_TRUE(window.document.IsOpen());
    EXPECT_TRUE(window.focused);
    EXPECT_FALSE(window.document.IsModified());
}

TEST_F(FileCommandsTest, OpenWhileModifiedWritesTheOldFileOnYesOnly) {
    const QString first = File("first.vlk", "#one\r\nmove n");
    const QString second = File("second.vlk", "#two\r\nmove s");
    OpenFile(first);
    Type(QStringLiteral("move e"));
    Answer({second, QStringLiteral("no")});
    commands.Open();
    EXPECT_EQ(ReadBytes(first), QByteArray("#one\r\nmove n"));
    EXPECT_EQ(window.script, QStringLiteral("move s"));

    Type(QStringLiteral("move w"));
    Answer({first, QStringLiteral("yes")});
    commands.Open();
    EXPECT_EQ(ReadBytes(second), QByteArray("#two\r\nmove w"));
    EXPECT_EQ(window.script, QStringLiteral("move n"));
    EXPECT_EQ(questions.asked.count(Prompt), 2);
}

TEST_F(FileCommandsTest, CancellingOpenWhileModifiedKeepsItModified) {
    OpenFile(File("a.vlk", "#a\r\nmove n"));
    Type(QStringLiteral("move e"));
    Answer({QString()});
    commands.Open();
    EXPECT_TRUE(window.document.IsModified());
    EXPECT_EQ(window.script, QStringLiteral("move e"));
    commands.SavePrompt();
    EXPECT_EQ(questions.asked.last(), Prompt);
}

TEST_F(FileCommandsTest, CancelAtThePromptCallsEveryCommandOff) {
    const QString path = File("a.vlk", "#a\r\nmove n");
    const QString other = File("b.vlk", "#b\r\nmove e");
    const QString fresh = folder.Path(QStringLiteral("new.vlk"));
    const std::pair<const char*, std::function<void()>> commandsAsked[] = {
        {"New",
         [&] {
             Answer({fresh, QStringLiteral("cancel")}), commands.New();
         }},
        {"Open",
         [&] {
             Answer({other, QStringLiteral("cancel")}), commands.Open();
         }},
        {"Reopen", [&] { Answer({QStringLiteral("cancel")}), commands.Reopen(2); }},
        {"Close", [&] { Answer({QStringLiteral("cancel")}), commands.Close(); }},
    };
    OpenFile(other);
    OpenFile(path);
    Type(QStringLiteral("move s"));
    for (const auto& [name, command] : commandsAsked) {
        SCOPED_TRACE(name);
        questions.asked.clear();
        command();
        EXPECT_EQ(questions.asked.last(), Prompt);
        EXPECT_EQ(window.script, QStringLiteral("move s"));
        EXPECT_TRUE(window.document.IsModified());
        EXPECT_TRUE(window.document.IsOpen());
        EXPECT_EQ(window.document.Path(), path);
        EXPECT_EQ(ReadBytes(path), QByteArray("#a\r\nmove n"));
        EXPECT_FALSE(QFile::exists(fresh));
    }
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadChangesNothing) {
    const QString path = File("a.vlk", "#a\r\nmove n");
    OpenFile(path);
    Type(QStringLiteral("typed"));
    const RecentFileList before = settings.RecentFiles();
    const QString beforeFolder = settings.Text(Setting::Path);
    const QString beforePath = window.document.Path();
    for (const QString& unreadable :
         {folder.Path(QStringLiteral("missing.vlk")), folder.Folder()}) {
        Answer({unreadable, QStringLiteral("no")});
        EXPECT_EQ(FailureOf([this] { commands.Open(); }),
                  QStringLiteral("Cannot open file ") + unreadable);
        EXPECT_EQ(window.script, QStringLiteral("typed"));
        EXPECT_EQ(window.comment, QStringLiteral("a"));
        EXPECT_EQ(window.caption, QStringLiteral("Morvane's Script Velkar - [a.vlk]"));
        EXPECT_TRUE(window.document.IsModified());
        EXPECT_EQ(window.document.Path(), beforePath);
        EXPECT_EQ(settings.Text(Setting::Path), beforeFolder);
        EXPECT_EQ(settings.RecentFiles().paths, before.paths);
    }
}

// The bytes go into the box as they are read, but only once the whole file is known to open: a
// NUL byte or a byte that is not UTF-8 far into a long file is found before the box is touched.
TEST_F(FileCommandsTest, AFileThatFailsLateChangesNothingAndOneLateInLatin1Opens) {
    OpenFile(File("a.vlk", "#a\r\nmove n"));
    Type(QStringLiteral("typed"));
    const QByteArray lines = QByteArray("move n\r\n").repeated(100'000);
    const QString nul = File("with-nul.vlk", "#b\r\n" + lines + QByteArray("x\0y", 3));
    Answer({nul, QStringLiteral("no")});
    EXPECT_EQ(FailureOf([this] { commands.Open(); }), Messages::HoldsNulByte(nul));
    EXPECT_EQ(window.script, QStringLiteral("typed"));
    EXPECT_TRUE(window.document.IsOpen());

    const QString latin1 = File("latin1.vlk", "#b\xe9\r\n" + lines + "put \xe9");
    Answer({latin1, QStringLiteral("no")});
    commands.Open();
    EXPECT_EQ(window.document.Encoding(), TextEncoding::Latin1);
    EXPECT_EQ(window.comment, QStringLiteral("b\u00e9"));
    EXPECT_TRUE(window.script.endsWith(QStringLiteral("move n\r\nput \u00e9")));
}

// A box that fails part way through a file holds part of it: it is left without a file rather
// than saved as the one that was open.
TEST_F(FileCommandsTest, AFillThatFailsPartWayLeavesTheWindowWithoutAFile) {
    class FailingWindow : public FakeWindow {
    public:
        void FillScript(const BoxFill& fill, qsizetype) override {
            fill([this](QByteArrayView piece) {
                script += QString::fromUtf8(piece);
                throw Failure(QStringLiteral("the box is full"));
            });
        }
    };
    FailingWindow failing;
    FileCommands failingCommands(failing, questions, settings, failing.document);
    Answer({File("a.vlk", "#a\r\nmove n")});
    EXPECT_EQ(FailureOf([&] { failingCommands.Open(); }), QStringLiteral("the box is full"));
    EXPECT_TRUE(failing.script.isEmpty());
    EXPECT_FALSE(failing.document.IsOpen());
    EXPECT_FALSE(failing.document.IsModified());
    EXPECT_EQ(failing.caption, QStringLiteral("Morvane's Script Velkar"));
}

TEST_F(FileCommandsTest, NewReplacesAnExistingFileByOneHeaderLine) {
    const QString path = File("old.vlk", "#old\r\nmove n\r\nmove s\r\n");
    settings.Set(Setting::Path, QStringLiteral("/before/"));
    window.script = QStringLiteral("something");
    Answer({path});
    commands.New();
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("New Script in /before/")});
    EXPECT_EQ(ReadBytes(path), QByteArray("#old.vlk\r\n"));
    EXPECT_EQ(window.script, QString());
    EXPECT_EQ(window.comment, QStringLiteral("old.vlk"));
    EXPECT_EQ(window.caption, QStringLiteral("Morvane's Script Velkar - [old.vlk]"));
    EXPECT_EQ(window.document.Path(), path);
    EXPECT_EQ(settings.Text(Setting::Path), QStringLiteral("/before/"));
    EXPECT_EQ(settings.RecentFiles().paths[0], QDir::toNativeSeparators(path));
    EXPECT_TRUE(window.document.IsOpen());
    EXPECT_FALSE(window.document.IsModified());
}

TEST_F(FileCommandsTest, ANewFileThatCannotBeWrittenLeavesTheEditorAsItWas) {
    const QString path = File("kept.vlk", "#kept\r\nmove n");
    OpenFile(path);
    Type(QStringLiteral("move n\r\nmove e"));
    const QString target = folder.Path(QStringLiteral("no/such/new.vlk"));
    Answer({target, QStringLiteral("no")});
    EXPECT_EQ(FailureOf([this] { commands.New(); }),
              QStringLiteral("Cannot create file ") + target);
    EXPECT_EQ(window.script, QStringLiteral("move n\r\nmove e"));
    EXPECT_EQ(window.comment, QStringLiteral("kept"));
    EXPECT_EQ(window.document.Path(), path);
    // A later Save writes the script the user sees to the file it belongs to.
    commands.Save();
    EXPECT_EQ(ReadBytes(path), QByteArray("#kept\r\nmove n\r\nmove e"));
}

TEST_F(FileCommandsTest, SaveUsesTheCommentsFirstLineOrElseTheFileName) {
    const QString path = File("walk.vlk", "#walk\r\nmove n");
    OpenFile(path);
    window.comment = QString();
    commands.Save();
    EXPECT_EQ(ReadBytes(path), QByteArray("#walk.vlk\r\nmove n"));
    EXPECT_EQ(window.comment, QStringLiteral("walk.vlk"));
    EXPECT_FALSE(window.document.IsModified());
    EXPECT_FALSE(window.waitCursor);
    EXPECT_TRUE(window.focused);

    window.comment = QStringLiteral("\r\nsecond line");
    commands.Save();
    EXPECT_EQ(ReadBytes(path), QByteArray("#\r\nmove n"));
    EXPECT_EQ(window.comment, QStringLiteral("\r\nsecond line"));

    window.comment = QStringLiteral("first\r\nsecond");
    commands.Save();
    EXPECT_EQ(ReadBytes(path), QByteArray("#first\r\nmove n"));
}

TEST_F(FileCommandsTest, APromptWithAnEmptyCommentWritesTheHashAlone) {
    const QString path = File("a.vlk", "#a\r\nmove n");
    OpenFile(path);
    window.comment = QString();
    Type(QStringLiteral("move s"));
    Answer({QStringLiteral("yes")});
    commands.Close();
    EXPECT_EQ(ReadBytes(path), QByteArray("#\r\nmove s"));
}

// The failures are made by turning the open script's folder into a file, which Windows refuses
// while the editor watches that folder, and with a file size limit, POSIX's alone.
#ifndef _WIN32
TEST_F(FileCommandsTest, AFailedSaveKeepsTheScriptModifiedAndTakesTheHourglassAway) {
    const QString path = OpenFileThatCannotBeWritten();
    Answer({QStringLiteral("yes")}); // to saving it again where it was removed
    EXPECT_EQ(FailureOf([this] { commands.Save(); }), QStringLiteral("Cannot create file ") + path);
    EXPECT_TRUE(window.document.IsModified());
    EXPECT_FALSE(window.waitCursor);
}

TEST_F(FileCommandsTest, ASaveThatFailsPartWayLeavesTheFileAsItWas) {
    const QByteArray old("#a\r\nmove n");
    const QString path = File("a.vlk", old);
    OpenFile(path);
    Type(QString(100000, QLatin1Char('n')));
    const QString message = RunWithFileSizeLimit(4096, [this] {
        commands.Save();
        ADD_FAILURE() << "saved past the size limit";
    });
    EXPECT_EQ(message, QStringLiteral("Stream write error"));
    EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(FileCommandsTest, AFailedPromptWriteEndsTheCommand) {
    const QString path = OpenFileThatCannotBeWritten();
    Answer({QStringLiteral("yes"), QStringLiteral("yes")});
    EXPECT_EQ(FailureOf([this] { commands.Close(); }),
              QStringLiteral("Cannot create file ") + path);
    EXPECT_TRUE(window.document.IsOpen());
    EXPECT_EQ(window.script, QStringLiteral("move s"));
    EXPECT_TRUE(window.document.IsModified());
}
#endif

TEST_F(FileCommandsTest, SaveAsMovesToTheNewFileAndItsFolder) {
    OpenFile(File("a.vlk", "#a\r\nmove n"));
    const QString sub = folder.Path(QStringLiteral("elsewhere"));
    QDir().mkpath(sub);
    const QString target = sub + QStringLiteral("/b.vlk");
    window.comment = QString();
    Answer({target});
    commands.SaveAs();
    EXPECT_EQ(questions.asked.last(),
              QStringLiteral("Save Script As in ") + QDir::toNativeSeparators(folder.Folder()));
    EXPECT_EQ(ReadBytes(target), QByteArray("#b.vlk\r\nmove n"));
    EXPECT_EQ(window.comment, QStringLiteral("b.vlk"));
    EXPECT_EQ(window.caption, QStringLiteral("Morvane's Script Velkar - [b.vlk]"));
    EXPECT_EQ(window.document.Path(), target);
    EXPECT_EQ(settings.Text(Setting::Path), QDir::toNativeSeparators(sub + QLatin1Char('/')));
    EXPECT_EQ(settings.RecentFiles().paths[0], QDir::toNativeSeparators(target));
    EXPECT_FALSE(window.document.IsModified());
}

TEST_F(FileCommandsTest, AFailedSaveAsKeepsTheCurrentFile) {
    const QString path = File("a.vlk", "#a\r\nmove n");
    OpenFile(path);
    const RecentFileList before = settings.RecentFiles();
    const QString beforeFolder = settings.Text(Setting::Path);
    const QString target = folder.Path(QStringLiteral("no/such/b.vlk"));
    Answer({target});
    EXPECT_EQ(FailureOf([this] { commands.SaveAs(); }),
              QStringLiteral("Cannot create file ") + target);
    EXPECT_EQ(window.caption, QStringLiteral("Morvane's Script Velkar - [a.vlk]"));
    EXPECT_EQ(window.document.Path(), path);
    EXPECT_EQ(settings.Text(Setting::Path), beforeFolder);
    EXPECT_EQ(settings.RecentFiles().paths, before.paths);
}

TEST_F(FileCommandsTest, CloseReturnsToTheClosedState) {
    OpenFile(File("a.vlk", "#a\r\nmove n"));
    commands.Close();
    EXPECT_EQ(window.caption, QStringLiteral("Morvane's Script Velkar"));
    EXPECT_EQ(window.script, QString());
    EXPECT_EQ(window.comment, QString());
    EXPECT_FALSE(window.document.IsOpen());
    EXPECT_FALSE(window.document.IsModified());
    EXPECT_EQ(questions.asked.count(Prompt), 0);
}

TEST_F(FileCommandsTest, ReopenReloadsFromDiskAfterThePromptAndKeepsTheListOrder) {
    const QString a = File("a.vlk", "#a\r\nmove n");
    const QString b = File("b.vlk", "#b\r\nmove s");
    OpenFile(a);
    OpenFile(b);
    Type(QStringLiteral("unsaved"));
    Answer({QStringLiteral("no")});
    commands.Reopen(1);
    EXPECT_EQ(questions.asked.last(), Prompt);
    EXPECT_EQ(window.script, QStringLiteral("move s"));
    EXPECT_FALSE(window.document.IsModified());
    commands.Reopen(2);
    EXPECT_EQ(window.document.Path(), a);
    EXPECT_EQ(settings.RecentFiles().paths[0], QDir::toNativeSeparators(b));
    EXPECT_EQ(settings.RecentFiles().paths[1], QDir::toNativeSeparators(a));
}

TEST_F(FileCommandsTest, ReopenOfAFileThatIsGoneReportsItAndKeepsTheList) {
    const QString a = File("a.vlk", "#a\r\nmove n");
    OpenFile(a);
    QFile::remove(a);
    EXPECT_EQ(FailureOf([this] { commands.Reopen(1); }), QStringLiteral("Cannot open file ") + a);
    EXPECT_EQ(settings.RecentFiles().paths[0], QDir::toNativeSeparators(a));
}

const QString Changed =
    QStringLiteral("The file has been changed by another program. Overwrite it?");
const QString Removed =
    QStringLiteral("The file has been removed by another program. Save it again?");

// Another program's change to the open file is never overwritten without a word, whether Save or
// the save prompt's Yes would write it.
TEST_F(FileCommandsTest, AnotherProgramsChangeIsAskedAboutBeforeItIsOverwritten) {
    const QString path = File("a.vlk", "#a\r\nmove n");
    OpenFile(path);
    commands.Save();
    commands.Save(); // its own saves are no change by another program
    EXPECT_EQ(questions.asked.count(Changed), 0);

    const QByteArray theirs("#a\r\nmove n\r\nmove e\r\nmove w");
    WriteBytes(path, theirs);
    Type(QStringLiteral("move s"));
    Answer({QStringLiteral("no")});
    commands.Save();
    EXPECT_EQ(questions.asked.last(), Changed);
    EXPECT_EQ(ReadBytes(path), theirs);
    EXPECT_TRUE(window.document.IsModified());

    // Through the prompt, No calls the command off and keeps the script.
    Answer({QStringLiteral("yes"), QStringLiteral("no")});
    commands.Close();
    EXPECT_EQ(questions.asked.last(), Changed);
    EXPECT_TRUE(window.document.IsOpen());
    EXPECT_EQ(ReadBytes(path), theirs);

    Answer({QStringLiteral("yes")});
    commands.Save();
    EXPECT_EQ(ReadBytes(path), QByteArray("#a\r\nmove s"));
    EXPECT_FALSE(window.document.IsModified());
    commands.Save();
    EXPECT_EQ(questions.asked.count(Changed), 3);
}

TEST_F(FileCommandsTest, AFileRemovedByAnotherProgramIsMadeAgainOnlyWhenTheUserSays) {
    const QString path = File("a.vlk", "#a\r\nmove n");
    OpenFile(path);
    QFile::remove(path);
    Type(QStringLiteral("move s"));
    Answer({QStringLiteral("no")});
    commands.Save();
    EXPECT_EQ(questions.asked.last(), Removed);
    EXPECT_FALSE(QFile::exists(path));
    Answer({QStringLiteral("yes")});
    commands.Save();
    EXPECT_EQ(ReadBytes(path), QByteArray("#a\r\nmove s"));
}

TEST_F(FileCommandsTest, OpeningAFileWhoseSaveDidNotFinishSaysWhereItsOldTextIs) {
    const QString path = File("a.vlk", "#a\r\nmove n");
    const QString backup = path + QStringLiteral(".velkar-backup");
    WriteBytes(backup, "#a\r\nmove s");
    OpenFile(path);
    EXPECT_EQ(questions.told,
              QStringList{QStringLiteral("A save of this file did not finish. What the file held "
                                         "before that save is kept in ") +
                          backup});
    EXPECT_EQ(window.script, QStringLiteral("move n"));
}

} // namespace

// Names as bytes, with line breaks and bytes of no encoding in them: POSIX's names.
#ifndef _WIN32
namespace {

struct OddName {
    const char* what;
    QByteArray name;
    QByteArray header; // what the header line makes of the name
};

class OddNames : public FileCommandsTest, public testing::WithParamInterface<OddName> {};

// Save As and New write under exactly the name given, and the name becomes one header line.
TEST_P(OddNames, AreWrittenAsGivenAndMakeOneHeaderLine) {
    const OddName& odd = GetParam();
    const QByteArray where = EncodeFileName(folder.Folder());
    const auto cleanUp = qScopeGuard([&] { ::unlink((where + odd.name).constData()); });
    const QString target = DecodeFileName(where + odd.name);
    OpenFile(File("a.vlk", "#\r\nmove n"));
    window.comment = QString();
    Answer({target});
    commands.SaveAs();
    EXPECT_EQ(ReadWholeFile(target), "#" + odd.header + "\r\nmove n");
    EXPECT_EQ(::access((where + odd.name).constData(), F_OK), 0);
    EXPECT_EQ(window.document.Path(), target);
    Answer({target});
    commands.New();
    EXPECT_EQ(ReadWholeFile(target), "#" + odd.header + "\r\n");
    EXPECT_EQ(window.comment, QString::fromUtf8(odd.header));
}

INSTANTIATE_TEST_SUITE_P(
    Names, OddNames,
    testing::Values(OddName{"ampersand", "Tom & Jerry.vlk", "Tom & Jerry.vlk"},
                    OddName{"line_feed", "x\nmove s", "x move s"},
                    OddName{"carriage_return", "c\r\n.vlk", "c  .vlk"},
                    OddName{"escape", "e\x1b[2J.vlk", "e [2J.vlk"},
                    OddName{"not_utf8", "bad\xff.vlk", "bad\xEF\xBF\xBD.vlk"},
                    OddName{"long", QByteArray(246, 'w') + ".vlk", QByteArray(246, 'w') + ".vlk"}),
    [](const testing::TestParamInfo<OddName>& info) { return std::string(info.param.what); });

} // namespace
#endif

// A Latin-1 file that gets a character Latin-1 cannot hold is saved as UTF-8 only once the user
// says so; Cancel writes nothing and leaves the script modified, at Save and at the save prompt.
TEST_F(FileCommandsTest, ALatin1FileBecomesUtf8OnlyWhenTheUserSaysSo) {
    const QByteArray latin1 = "#caf\xE9\r\nmove n";
    const QString path = File("a.vlk", latin1);
    OpenFile(path);
    EXPECT_EQ(window.shownEncoding, TextEncoding::Latin1);
    const QString question = QStringLiteral(
        "This file is saved as Latin-1, which cannot hold some of its characters. Save it as "
        "UTF-8?");

    Type(QStringLiteral("move n \u00e9"));
    commands.Save();
    EXPECT_TRUE(questions.asked.filter(question).isEmpty()) << "Latin-1 holds \u00e9";
    EXPECT_EQ(ReadBytes(path), QByteArray("#caf\xE9\r\nmove n \xE9"));

    Type(QStringLiteral("move n \u20ac"));
    Answer({QStringLiteral("cancel")});
    commands.Save();
    EXPECT_EQ(questions.asked.last(), question);
    EXPECT_EQ(ReadBytes(path), QByteArray("#caf\xE9\r\nmove n \xE9"));
    EXPECT_TRUE(window.document.IsModified());

    Answer({QStringLiteral("yes"), QStringLiteral("cancel")});
    EXPECT_FALSE(commands.SavePrompt());
    EXPECT_EQ(ReadBytes(path), QByteArray("#caf\xE9\r\nmove n \xE9"));
    EXPECT_TRUE(window.document.IsModified());

    Answer({QStringLiteral("yes")});
    commands.Save();
    EXPECT_EQ(ReadBytes(path), QByteArray("#caf\xC3\xA9\r\nmove n \xE2\x82\xAC"));
    EXPECT_FALSE(window.document.IsModified());
    EXPECT_EQ(window.shownEncoding, TextEncoding::Utf8);
    EXPECT_EQ(window.document.Encoding(), TextEncoding::Utf8);

    commands.Close();
    EXPECT_EQ(window.shownEncoding, std::nullopt);
}

// A file named on the command line that is not there starts a new script under its name, which
// reaches the disk, and the recent files, only when it is written: by Save, by Yes at the prompt
// or by Save As. Closed unchanged, it leaves nothing.
TEST_F(FileCommandsTest, AMissingFileNamedAtStartIsWrittenOnlyWhenSaved) {
    const QString path = folder.Path(QStringLiteral("tower.vlkk"));
    const QString other = folder.Path(QStringLiteral("other.vlk"));
    struct Way {
        const char* name;
        std::function<void()> write;
        QString written;     // the file that then holds the script
        QByteArray expected; // its bytes
    };
    const Way ways[] = {
        {"Save unchanged", [&] { commands.Save(); }, path, "#tower.vlkk\r\n"},
        {"Save", [&] { Type(QStringLiteral("move n")), commands.Save(); }, path,
         "#tower.vlkk\r\nmove n"},
        {"Yes at the prompt of Close",
         [&] { Type(QStringLiteral("move n")), Answer({QStringLiteral("yes")}), commands.Close(); },
         path, "#tower.vlkk\r\nmove n"},
        {"Save As", [&] { Type(QStringLiteral("move n")), Answer({other}), commands.SaveAs(); },
         other, "#tower.vlkk\r\nmove n"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QFile::remove(path);
        QFile::remove(other);
        settings.SetRecentFiles({});
        ASSERT_TRUE(commands.OpenOrStart(path));
        EXPECT_EQ(window.caption, QStringLiteral("Morvane's Script Velkar - [tower.vlkk]"));
        EXPECT_EQ(window.comment, QStringLiteral("tower.vlkk"));
        EXPECT_TRUE(window.document.IsOpen());
        EXPECT_TRUE(window.document.IsUnwritten());
        EXPECT_FALSE(window.document.IsModified());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(settings.RecentFiles().paths[0].isEmpty());

        way.write();
        EXPECT_EQ(ReadBytes(way.written), way.expected);
        EXPECT_EQ(settings.RecentFiles().paths[0], QDir::toNativeSeparators(way.written));
        EXPECT_FALSE(window.document.IsUnwritten());
    }
    QFile::remove(path);
    commands.OpenOrStart(path);
    commands.Close();
    EXPECT_TRUE(questions.errors.isEmpty());
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::Files),
              QStringList{QStringLiteral("other.vlk")});
}

// A file another program puts where a started script has none is its own: Save asks first.
TEST_F(FileCommandsTest, AFileThatCameWhereAStartedScriptHadNoneIsAskedAbout) {
    const QString path = folder.Path(QStringLiteral("tower.vlk"));
    commands.OpenOrStart(path);
    Type(QStringLiteral("move n"));
    WriteBytes(path, "#theirs\r\nmove s");
    Answer({QStringLiteral("no")});
    commands.Save();
    EXPECT_EQ(questions.asked.last(),
              QStringLiteral("The file has been changed by another program. Overwrite it?"));
    EXPECT_EQ(ReadBytes(path), QByteArray("#theirs\r\nmove s"));
    EXPECT_TRUE(window.document.IsModified());
    Answer({QStringLiteral("yes")});
    commands.Save();
    EXPECT_EQ(ReadBytes(path), QByteArray("#tower.vlk\r\nmove n"));
}
