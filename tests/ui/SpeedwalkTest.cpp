// SPDX-License-Identifier: GPL-3.0-or-later
// Speedwalks in and out of the editor: on the command line, and through Edit > Paste Speedwalk
// and Edit > Copy as Speedwalk, by keyboard.
#include "ShownWindow.h"
#include "files/SettingTable.h"
#include "tools/SpeedwalkDialects.h"
#include "ui/Main.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

struct Run {
    int status;
    QByteArray out;
    QByteArray errors;
};

Run Program(const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(QStringLiteral(VELKAR_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Answers the dialog of that name once it is up and has the keyboard.
void WhenDialog(const char* name, const std::function<void(QDialog*)>& answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isActiveWindow() || dialog->objectName() != QLatin1String(name))
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start(10);
}

} // namespace

class SpeedwalkTest : public QObject {
    Q_OBJECT
private:
    TempFolder folder;
    QString Store() const { return folder.Path(QStringLiteral("Script Velkar.reg")); }

private slots:
    void commandLineReadsAndWritesSpeedwalks_data();
    void commandLineReadsAndWritesSpeedwalks();
    void commandLineWritesTheOutputFile();
    void pasteSpeedwalkInsertsItsLinesAsOneStep();
    void aSpeedwalkThatCannotBeReadInsertsNothing();
    void importSpeedwalkReadsAFile();
    void copyAsSpeedwalkNamesTheLinesLeftOut();
    void aWayBackTheSpeedwalkNamesJoinsTheExitPairs();
};

void SpeedwalkTest::commandLineReadsAndWritesSpeedwalks_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // standard input, or the file FILE names
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("errors");
    QTest::newRow("MUSHclient from standard input")
        << QStringList{"--from-speedwalk", "mushclient"} << QByteArray("4n 3e s u w d LW\n")
        << QByteArray("#MUSHclient\r\nmove n\r\nmove n\r\nmove n\r\nmove n\r\nmove e\r\nmove "
                      "e\r\nmove e\r\nmove s\r\nmove up\r\nmove w\r\nmove down\r\nlock west\r\n")
        << 0 << QByteArray("script-velkar: The way back of \"lock west\" is \"lock east\"\n");
    QTest::newRow("TinTin++ from a file, named in the header")
        << QStringList{"--from-speedwalk", "tintin1", "FILE"} << QByteArray("2nw")
        << QByteArray("#walk.txt\r\nmove n\r\nmove n\r\nmove w\r\n") << 0 << QByteArray();
    QTest::newRow("a count MUSHclient forbids")
        << QStringList{"--from-speedwalk", "mushclient", "-"} << QByteArray("3e 100n")
        << QByteArray() << 1
        << QByteArray("script-velkar: The speedwalk cannot be read at column 4: A count goes "
                      "from 1 to 99\n");
    QTest::newRow("Mudlet")
        << QStringList{"--to-speedwalk", "mudlet", "FILE"}
        << QByteArray("#w\r\nmove ne\r\nmove ne\r\nmove e\r\nmove e\r\nmove e\r\nmove n\r\nmove "
                      "n\r\nmove e")
        << QByteArray("2ne,3e,2n,e\n") << 0 << QByteArray();
    QTest::newRow("lines TinTin++'s first notation cannot hold")
        << QStringList{"--to-speedwalk", "tintin1", "-"}
        << QByteArray("#w\r\nmove n\r\nmove nw\r\nopen door\r\nmove n") << QByteArray("2n\n") << 1
        << QByteArray("script-velkar: Line 3 cannot be written in TinTin++ (first notation) and "
                      "is left out: move nw\nscript-velkar: Line 4 cannot be written in TinTin++ "
                      "(first notation) and is left out: open door\n");
    QTest::newRow("an unknown dialect")
        << QStringList{"--to-speedwalk", "tinyfugue", "FILE"} << QByteArray("#w\r\nmove n")
        << QByteArray() << 2 << QByteArray();
    QTest::newRow("no file to write") << QStringList{"--to-speedwalk", "zmud"} << QByteArray()
                                      << QByteArray() << 2 << QByteArray();
    QTest::newRow("with a tool") << QStringList{"--from-speedwalk", "zmud", "--apply", "reverse",
                                                "FILE"}
                                 << QByteArray(".3n") << QByteArray() << 2 << QByteArray();
}

void SpeedwalkTest::commandLineReadsAndWritesSpeedwalks() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    const QString file = folder.Path(QStringLiteral("walk.txt"));
    WriteBytes(file, input);
    const qsizetype at = arguments.indexOf(QStringLiteral("FILE"));
    if (at >= 0)
        arguments[at] = file;
    const Run run = Program(arguments, at >= 0 ? QByteArray() : input);
    QTEST(run.out, "out");
    QTEST(run.status, "status");
    QFETCH(QByteArray, errors);
    if (run.status == 2)
        QVERIFY(run.errors.contains("--help"));
    else
        QCOMPARE(run.errors, errors);
}

void SpeedwalkTest::commandLineWritesTheOutputFile() {
    const QString out = folder.Path(QStringLiteral("walk.vlk"));
    const Run run = Program({QStringLiteral("--from-speedwalk"), QStringLiteral("kildclient"),
                             QStringLiteral("--output"), out},
                            "3n{open door}{ne}");
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(ReadBytes(out), "#walk.vlk\r\nmove n\r\nmove n\r\nmove n\r\nopen door\r\nmove ne\r\n");
    const Run back =
        Program({QStringLiteral("--to-speedwalk"), QStringLiteral("kildclient"), out}, {});
    QCOMPARE(back.out, QByteArray("3n{open door}{ne}\n"));
}

void SpeedwalkTest::pasteSpeedwalkInsertsItsLinesAsOneStep() {
    ShownWindow w(Store());
    QVERIFY(!MenuItem(w.main, "PasteSpeedwalk1")->isEnabled()); // no script open
    OpenBytes(w, folder.Path(QStringLiteral("s.vlk")), "#c\r\nmove s\r\nlook");
    ScriptBox* box = ScriptBoxOf(w.main);
    box->setCursorPosition(1, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("4n (in/out)"));
    QString lines;
    WhenDialog("FrmSpeedwalkRead", [&lines](QDialog* dialog) {
        lines = dialog->findChild<QPlainTextEdit*>(QStringLiteral("SpeedwalkLines"))->toPlainText();
        QTest::keyClick(dialog, Qt::Key_I, Qt::AltModifier);
    });
    MenuItem(w.main, "PasteSpeedwalk1")->trigger();
    QCOMPARE(lines, QStringLiteral("move n\nmove n\nmove n\nmove n\nin"));
    QCOMPARE(box->text(), QStringLiteral("move s\nmove n\nmove n\nmove n\nmove n\nin\nlook"));
    QCOMPARE(w.main.Settings().Text(Setting::SpeedwalkDialect), QStringLiteral("mushclient"));
    MenuItem(w.main, "Undo1")->trigger();
    QCOMPARE(box->text(), QStringLiteral("move s\nlook"));
}

void SpeedwalkTest::aSpeedwalkThatCannotBeReadInsertsNothing() {
    ShownWindow w(Store());
    OpenBytes(w, folder.Path(QStringLiteral("s.vlk")), "#c\r\nmove s");
    QGuiApplication::clipboard()->setText(QStringLiteral("3n2e"));
    QString said;
    WhenDialog("FrmSpeedwalkRead", [&said](QDialog* dialog) {
        auto* dialect = dialog->findChild<QComboBox*>(QStringLiteral("SpeedwalkDialect"));
        dialect->setCurrentIndex(int(SpeedwalkDialect::Zmud));
        said = dialog->findChild<QLabel*>(QStringLiteral("SpeedwalkSaid"))->text();
        QTest::keyClick(dialog, Qt::Key_I, Qt::AltModifier); // Insert is disabled
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    MenuItem(w.main, "PasteSpeedwalk1")->trigger();
    QCOMPARE(said, QStringLiteral("The speedwalk cannot be read at column 1: The speedwalk "
                                  "starts with \".\""));
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move s"));
    QVERIFY(!w.main.IsModified());
    QCOMPARE(w.main.Settings().Text(Setting::SpeedwalkDialect), QStringLiteral("zmud"));
}

void SpeedwalkTest::importSpeedwalkReadsAFile() {
    ShownWindow w(Store());
    OpenBytes(w, folder.Path(QStringLiteral("s.vlk")), "#c\r\nlook\r\n");
    const QString walk = folder.Path(QStringLiteral("walk.txt"));
    WriteBytes(walk, "n;open door;sw\n");
    WhenDialog("ImportSpeedwalkDialog", [walk](QDialog* files) {
        WhenDialog("FrmSpeedwalkRead", [](QDialog* dialog) {
            auto* dialect = dialog->findChild<QComboBox*>(QStringLiteral("SpeedwalkDialect"));
            dialect->setCurrentIndex(int(SpeedwalkDialect::TintinPath));
            QTest::keyClick(dialog, Qt::Key_I, Qt::AltModifier);
        });
        // The file's name typed, as a user types it.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(name, walk);
        QTest::keyClick(name, Qt::Key_Return);
    });
    MenuItem(w.main, "ImportSpeedwalk1")->trigger();
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("move n\nopen door\nmove sw\nlook\n"));
}

void SpeedwalkTest::copyAsSpeedwalkNamesTheLinesLeftOut() {
    ShownWindow w(Store());
    OpenBytes(w, folder.Path(QStringLiteral("s.vlk")),
              "#c\r\nmove n\r\nmove n\r\nmove nw\r\nopen door\r\nmove e");
    QGuiApplication::clipboard()->clear();
    QString unheld;
    WhenDialog("FrmSpeedwalkWrite", [&unheld](QDialog* dialog) {
        auto* dialect = dialog->findChild<QComboBox*>(QStringLiteral("SpeedwalkDialect"));
        QVERIFY(dialect->hasFocus());
        dialect->setCurrentIndex(int(SpeedwalkDialect::Tintin1));
        unheld =
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("SpeedwalkUnheld"))->toPlainText();
        QTest::keyClick(dialog, Qt::Key_C, Qt::AltModifier);
    });
    MenuItem(w.main, "CopyAsSpeedwalk1")->trigger();
    QCOMPARE(unheld, QStringLiteral("3: move nw\n4: open door"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2ne"));
    QCOMPARE(w.main.Settings().Text(Setting::SpeedwalkDialect), QStringLiteral("tintin1"));
}

// MUSHclient's "(in/out)": the pair is where Reverse Script looks up the way back of "in", and it
// is written back beside its line.
void SpeedwalkTest::aWayBackTheSpeedwalkNamesJoinsTheExitPairs() {
    ShownWindow w(Store());
    OpenBytes(w, folder.Path(QStringLiteral("s.vlk")), "#c\r\nlook");
    QGuiApplication::clipboard()->setText(QStringLiteral("2n (in/out)"));
    WhenDialog("FrmSpeedwalkRead", [](QDialog* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("SpeedwalkDialect"))
            ->setCurrentIndex(int(SpeedwalkDialect::Mushclient));
        QTest::keyClick(dialog, Qt::Key_I, Qt::AltModifier);
    });
    MenuItem(w.main, "PasteSpeedwalk1")->trigger();
    const QString* back = w.main.Settings().ExitRules().BackOf(u"in");
    QVERIFY(back);
    QCOMPARE(*back, QStringLiteral("out"));
    MenuItem(w.main, "ReverseScript1")->trigger();
    QCOMPARE(ScriptBoxOf(w.main)->text(), QStringLiteral("look\nout\nmove s\nmove s\n"));
    QGuiApplication::clipboard()->clear();
    WhenDialog("FrmSpeedwalkWrite", [](QDialog* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("SpeedwalkDialect"))
            ->setCurrentIndex(int(SpeedwalkDialect::Mushclient));
        QTest::keyClick(dialog, Qt::Key_C, Qt::AltModifier);
    });
    MenuItem(w.main, "CopyAsSpeedwalk1")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("F (out/in) 2S"));
}

QTEST_MAIN(SpeedwalkTest)
#include "SpeedwalkTest.moc"
