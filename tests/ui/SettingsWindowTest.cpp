// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeEditor.h"
#include "TempFolder.h"
#include "ui/About.h"
#include "ui/Main.h"

#include <QAction>
#include <QDir>
#include <QtTest>
#ifndef _WIN32
#include "FileFailures.h"

#include <csignal>
#include <sys/resource.h>
#endif

class SettingsWindowTest : public QObject {
    Q_OBJECT

private:
    QString StorePath(const TempFolder& folder) {
        return folder.Path(QStringLiteral("Brightfold/Script Velkar.reg"));
    }
    void Store(const TempFolder& folder, const QByteArray& values) {
        QDir().mkpath(folder.Path(QStringLiteral("Brightfold")));
        WriteBytes(StorePath(folder),
                   "Windows Registry Editor Version 5.00\n\n"
                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n" +
                       values);
    }
    static QAction* Item(TFrmMain& main, const char* name) {
        return main.findChild<QAction*>(QString::fromLatin1(name));
    }

private slots:
    void secondRunSeesWhatTheFirstLeft();
    // These seed and read the store's file, and fail its writes with a file size limit or a
    // read-only mount: the file store of POSIX systems alone.
#ifndef _WIN32
    void aPathStoredAsANumberShowsTheErrorAndTheWindowOpens();
    void unknownStartUpModeIsKeptAndNoDialogStaysChecked();
    void aFailedStartUpCommandRunsAgainAfterTheAboutBox();
    void aWriteThatFailsIsSaidAndTheWindowCloses();
    void aSettingsFolderThatCannotBeWrittenIsSaidOnce();
#endif
};

void SettingsWindowTest::secondRunSeesWhatTheFirstLeft() {
    TempFolder folder;
    const QString a = folder.Path(QStringLiteral("a.vlk"));
    const QString b = folder.Path(QStringLiteral("b.vlk"));
    WriteBytes(a, "#a\r\nmove n");
    WriteBytes(b, "#b\r\nmove s");
    {
        ScriptedQuestions questions;
        TFrmMain first(StorePath(folder), &questions);
        first.show();
        questions.answers = {a, b};
        first.Open1Click();
        first.Open1Click();
        Item(first, "ShowNewFileDialog1")->trigger();
        QVERIFY(first.close());
    }
    ScriptedQuestions questions;
    TFrmMain second(StorePath(folder), &questions);
    QCOMPARE(Item(second, "Reopen1")->text(), QStringLiteral("&1 ") + QDir::toNativeSeparators(b));
    QCOMPARE(Item(second, "Reopen2")->text(), QStringLiteral("&2 ") + QDir::toNativeSeparators(a));
    QVERIFY(Item(second, "Reopen2")->isVisible());
    QVERIFY(!Item(second, "Reopen3")->isVisible());
    second.show();
    QTRY_VERIFY(second.State().StartUpDone);
    QVERIFY(Item(second, "ShowNewFileDialog1")->isChecked());
    QCOMPARE(questions.asked, QStringList{QStringLiteral("New Script in ") +
                                          QDir::toNativeSeparators(folder.Folder())});
    // Coming back to the window later does not ask again.
    second.FormActivate();
    QCOMPARE(questions.asked.size(), 1);
}

#ifndef _WIN32
void SettingsWindowTest::aPathStoredAsANumberShowsTheErrorAndTheWindowOpens() {
    TempFolder folder;
    Store(folder, "\"Path\"=dword:00000001\n\"StartUp\"=dword:00000001\n\"Reopen1\"=\"/x.vlk\"\n");
    ScriptedQuestions questions;
    TFrmMain main(StorePath(folder), &questions);
    QCOMPARE(questions.errors, QStringList{QStringLiteral("Invalid data type for 'Path'")});
    main.show();
    QTRY_VERIFY(main.State().StartUpDone);
    QVERIFY(questions.asked.isEmpty()); // mode 0: no dialog
    QVERIFY(!Item(main, "Reopen1")->isVisible());
    QVERIFY(main.close());
    // What this run could not read, or did not read, is kept as it was stored.
    const QByteArray after = ReadBytes(StorePath(folder));
    QVERIFY(after.contains("\"Path\"=dword:00000001\n"));
    QVERIFY(after.contains("\"StartUp\"=dword:00000001\n"));
    QVERIFY(after.contains("\"Reopen1\"=\"/x.vlk\"\n"));
}

void SettingsWindowTest::unknownStartUpModeIsKeptAndNoDialogStaysChecked() {
    TempFolder folder;
    Store(folder, "\"StartUp\"=dword:00000007\n");
    ScriptedQuestions questions;
    TFrmMain main(StorePath(folder), &questions);
    main.show();
    QTRY_VERIFY(main.State().StartUpDone);
    QVERIFY(questions.asked.isEmpty());
    QVERIFY(Item(main, "NoDialog1")->isChecked());
    QVERIFY(main.close());
    QVERIFY(ReadBytes(StorePath(folder)).contains("\"StartUp\"=dword:00000007"));
}

void SettingsWindowTest::aFailedStartUpCommandRunsAgainAfterTheAboutBox() {
    TempFolder folder;
    Store(folder, "\"StartUp\"=dword:00000001\n");
    ScriptedQuestions questions;
    const QString missing = folder.Path(QStringLiteral("missing.vlk"));
    questions.answers = {missing};
    TFrmMain main(StorePath(folder), &questions);
    main.show();
    QTRY_COMPARE(questions.errors.size(), 1);
    QVERIFY(!main.State().StartUpDone);
    questions.answers = {QString()}; // cancelled this time
    QTimer::singleShot(0, main.About(), [&main] { main.About()->accept(); });
    main.About1Click();
    QCOMPARE(questions.asked.size(), 2);
    QVERIFY(main.State().StartUpDone);
}

void SettingsWindowTest::aWriteThatFailsIsSaidAndTheWindowCloses() {
    TempFolder folder;
    Store(folder, "");
    ScriptedQuestions questions;
    TFrmMain main(StorePath(folder), &questions);
    main.show();
    // No file may grow past a few bytes now, so the first value cannot be written.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = before;
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool closed = main.close();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(closed);
    QCOMPARE(questions.errors,
             QStringList{QStringLiteral("Failed to set data for 'Path': File too large.")});
    QCOMPARE(questions.details,
             QStringList{QStringLiteral("Reason: File too large\nFile: ") + StorePath(folder)});
}

void SettingsWindowTest::aSettingsFolderThatCannotBeWrittenIsSaidOnce() {
    TempFolder folder;
    const QString settings = folder.Path(QStringLiteral("Brightfold"));
    QDir().mkpath(settings);
    TmpfsMount readOnly(settings, QStringLiteral("ro"));
    if (!readOnly.Mounted())
        QSKIP("this machine does not allow mounting a tmpfs");
    ScriptedQuestions questions;
    TFrmMain main(StorePath(folder), &questions);
    QCOMPARE(questions.errors, QStringList{QStringLiteral("Cannot keep the settings in %1: "
                                                          "Read-only file system.")
                                               .arg(StorePath(folder))});
    main.show();
    QVERIFY(main.close());
    QCOMPARE(questions.errors.size(), 1);
    QVERIFY(!QFile::exists(StorePath(folder)));
}
#endif

QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
