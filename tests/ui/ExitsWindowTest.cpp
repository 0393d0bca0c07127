// SPDX-License-Identifier: GPL-3.0-or-later
// The exit pairs and preparing lines in the window: set by keyboard in Options > Exits..., and
// through the tools the same bytes as the command line gives from the same settings store.
#include "FakeEditor.h"
#include "TempFolder.h"
#include "files/SettingValues.h"
#include "tools/ToolTable.h"
#include "ui/ExitImportDialog.h"
#include "ui/ExitsDialog.h"
#include "ui/Main.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A window on a settings store that the command line, started here, finds as its own.
struct Window {
    Window(const QByteArray& exitRows) {
        QDir().mkpath(folder.Path(QStringLiteral("config/Brightfold")));
        WriteBytes(store, "Windows Registry Editor Version 5.00\n\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n" +
                              exitRows);
        main = std::make_unique<TFrmMain>(store, &questions);
    }
    void Open(const QString& path) {
        questions.answers.push_back(path);
        main->Open1Click();
    }
    QAction* Item(const char* name) const {
        return main->findChild<QAction*>(QString::fromLatin1(name));
    }
    TempFolder folder;
    QString store = folder.Path(QStringLiteral("config/Brightfold/Script Velkar.reg"));
    ScriptedQuestions questions;
    std::unique_ptr<TFrmMain> main;
};

struct Run {
    int status;
    QByteArray errors;
};

Run Apply(const Window& w, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), w.folder.Path(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), w.folder.Path(QStringLiteral("state")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELKAR_PROGRAM), arguments);
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardError()};
}

const QByteArray Script = "#c\r\nopen west door\r\nmove w\r\nclimb tree\r\nmove n\r\nmove s\r\n"
                          "climb down\r\njump pit\r\nlook";

} // namespace

class ExitsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowAndTheCommandLineGiveTheSameBytes_data();
    void theWindowAndTheCommandLineGiveTheSameBytes();
    void aPairTypedInTheDialogTurnsRound();
    void importShowsEveryRowBeforeItIsTaken();
    void theCommandLineMakesNoStoreOfItsOwn();
};

void ExitsWindowTest::theWindowAndTheCommandLineGiveTheSameBytes_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("reverse") << QStringLiteral("reverse")
                             << QByteArray("#c\r\nlook\r\njump pit\r\nclimb tree\r\nmove n\r\n"
                                           "move s\r\nclimb down\r\nopen east door\r\nmove e\r\n")
                             << QByteArray("2: look\n3: jump pit (one-way)\n"
                                           "8: open east door (moved with its step)\n");
    QTest::newRow("shorten") << QStringLiteral("shorten")
                             << QByteArray("#c\r\nopen west door\r\nmove w\r\njump pit\r\nlook")
                             << QByteArray();
    QTest::newRow("add-way-back")
        << QStringLiteral("add-way-back")
        << QByteArray("#c\r\nopen west door\r\nmove w\r\nclimb tree\r\nmove n\r\nmove s\r\n"
                      "climb down\r\njump pit\r\nlook\r\nlook\r\njump pit\r\nclimb tree\r\n"
                      "move n\r\nmove s\r\nclimb down\r\nopen east door\r\nmove e\r\n")
        << QByteArray("10: look\n11: jump pit (one-way)\n"
                      "16: open east door (moved with its step)\n");
}

void ExitsWindowTest::theWindowAndTheCommandLineGiveTheSameBytes() {
    QFETCH(QString, tool);
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, report);
    Window w("\"ExitPair1\"=\"climb tree\tclimb down\"\n\"ExitPair2\"=\"jump pit\"\n"
             "\"PrepareRule1\"=\"open (dir) door\"\n");
    const QString inWindow = w.folder.Path(QStringLiteral("window.vlk"));
    const QString byCommand = w.folder.Path(QStringLiteral("command.vlk"));
    WriteBytes(inWindow, Script);
    WriteBytes(byCommand, Script);

    w.Open(inWindow);
    const auto row = std::find_if(ToolRows().begin(), ToolRows().end(),
                                  [&](const ToolRow& r) { return tool == QLatin1String(r.name); });
    w.Item(row->item)->trigger();
    w.main->Save1Click();
    QCOMPARE(ReadBytes(inWindow), result);
    if (!report.isEmpty())
        QCOMPARE(w.main->StatusText(2), QStringLiteral("Kept: %1").arg(report.count('\n')));

    QStringList arguments{QStringLiteral("--apply"), tool, byCommand};
    if (!report.isEmpty())
        arguments << QStringLiteral("--report");
    const Run run = Apply(w, arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(ReadBytes(byCommand), result);
    QCOMPARE(run.errors, report);
}

void ExitsWindowTest::aPairTypedInTheDialogTurnsRound() {
    Window w({});
    const QString path = w.folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, "#c\r\nclimb tree\r\nmove n");
    w.Open(path);
    bool typed = false;
    QTimer::singleShot(0, [&typed] {
        auto* dialog = qobject_cast<ExitsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QApplication::setActiveWindow(dialog);
        // Each key to where the focus is once the last one is done with.
        const auto type = [dialog](const auto& keys) {
            QApplication::processEvents();
            keys(dialog->focusWidget());
        };
        type([](QWidget* at) { QTest::keyClick(at, Qt::Key_A, Qt::AltModifier); });
        for (const QChar c : QStringLiteral("climb tree"))
            type([c](QWidget* at) { QTest::keyClick(at, c.toLatin1()); });
        type([](QWidget* at) { QTest::keyClick(at, Qt::Key_Tab); });
        for (const QChar c : QStringLiteral("climb down"))
            type([c](QWidget* at) { QTest::keyClick(at, c.toLatin1()); });
        type([](QWidget* at) { QTest::keyClick(at, Qt::Key_Return); });
        type([](QWidget* at) { QTest::keyClick(at, Qt::Key_Return); });
        typed = !dialog->isVisible();
        if (!typed)
            dialog->reject();
    });
    w.Item("Exits1")->trigger();
    QVERIFY(typed);
    QCOMPARE(w.main->Settings().ExitRules(),
             WayBackRules({{QStringLiteral("climb tree"), QStringLiteral("climb down")}}, {}));
    w.Item("ReverseScript1")->trigger();
    QCOMPARE(w.main->Script().Text(), QStringLiteral("move s\r\nclimb down\r\n"));
    QCOMPARE(w.main->StatusText(2), QString());
}

void ExitsWindowTest::importShowsEveryRowBeforeItIsTaken() {
    ExitImportDialog import(nullptr,
                            {{QStringLiteral("climb tree"), QStringLiteral("climb down")}});
    import.SetText(QStringLiteral("#pathdir {climb tree} {jump}\n#pathdir {in} {out}\n"
                                  "#pathdir {out} {in}"));
    auto* preview = import.findChild<QTreeWidget*>(QStringLiteral("ImportPreview"));
    QCOMPARE(preview->topLevelItemCount(), 3);
    QCOMPARE(preview->topLevelItem(0)->text(3),
             QStringLiteral("clash: paired with \"climb down\" already, left out"));
    QCOMPARE(preview->topLevelItem(1)->text(3), QStringLiteral("taken"));
    QCOMPARE(preview->topLevelItem(2)->text(3), QStringLiteral("duplicate, left out"));
    QCOMPARE(import.Taken(),
             (std::vector<ExitPair>{{QStringLiteral("in"), QStringLiteral("out")}}));
}

QTEST_MAIN(ExitsWindowTest)
// Where the window never ran there is no store and no pair: the way back is the compass's, and
// a home that may not be written is no reason to fail.
void ExitsWindowTest::theCommandLineMakesNoStoreOfItsOwn() {
    TempFolder folder;
    const QString script = folder.Path(QStringLiteral("s.vlk"));
    WriteBytes(script, "#c\r\nmove n\r\nclimb tree");
    QVERIFY(QDir().mkpath(folder.Path(QStringLiteral("home"))));
    QFile::setPermissions(folder.Path(QStringLiteral("home")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.Path(QStringLiteral("home/config")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELKAR_PROGRAM),
                  {QStringLiteral("--apply"), QStringLiteral("reverse"), script});
    process.waitForFinished(30000);
    QFile::setPermissions(folder.Path(QStringLiteral("home")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(ReadBytes(script), QByteArray("#c\r\nclimb tree\r\nmove s\r\n"));
    QVERIFY(!QFileInfo::exists(folder.Path(QStringLiteral("home/config"))));
}

#include "ExitsWindowTest.moc"
