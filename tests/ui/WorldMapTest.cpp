// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownWindow.h"
#include "TypedEdits.h"
#include "tests/world/TownMaps.h"
#include "ui/RoomChooser.h"
#include "ui/WorldCheck.h"
#include "ui/WorldMapPart.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// A script checked against a game's map, room by room, in the window: the map and the start room
// chosen by their dialogs, the rooms and the failing line following the edits, the way back taken
// from the map, and the choice kept for the script.
class WorldMapTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void choosesTheMapAndTheRoomByKeyboard_data();
    void choosesTheMapAndTheRoomByKeyboard();
    void marksTheFailingLineThroughTheEdits_data();
    void marksTheFailingLineThroughTheEdits();
    void wayBackIsOneUndoStep();
    void noWayBackChangesNothing();
    void aDamagedMapSaysWhere();
    void theChoiceIsKeptForTheScript();

private:
    // Opens the script (the lines after its comment line) as a.vlk.
    void Open(const QByteArray& lines) {
        OpenBytes(*window, folder->Path(QStringLiteral("a.vlk")), "#c\n" + lines);
    }
    // View > World Map... with its dialogs answered: the map's path, then the keys typed in the
    // room chooser's find field before Enter.
    void ChooseMap(const QString& path, const std::function<void(QLineEdit*)>& keys) {
        WhenModal<QFileDialog>([path, keys](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            WhenModal<RoomChooser>([keys](RoomChooser* chooser) {
                auto* find = chooser->findChild<QLineEdit*>(QStringLiteral("RoomFind"));
                keys(find);
                QTest::keyClick(find, Qt::Key_Return);
            });
            QMetaObject::invokeMethod(dialog, &QDialog::accept);
        });
        MenuItem(window->main, "WorldMap1")->trigger();
    }
    void ChooseTown(const QString& room) {
        ChooseMap(Town(), [room](QLineEdit* find) { QTest::keyClicks(find, room); });
    }
    // Runs `answer` on the dialog once it is the modal one.
    template <typename Dialog> static void WhenModal(std::function<void(Dialog*)> answer) {
        auto* timer = new QTimer(qApp);
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, timer, [timer, answer] {
            if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                timer->deleteLater();
                timer->stop();
                answer(dialog);
            }
        });
        timer->start();
    }
    QString Town() const {
        const QString path = folder->Path(QStringLiteral("town.tt"));
        WriteBytes(path, TinTinTown);
        return path;
    }
    const WorldCheck& Check() const {
        return window->main.findChild<WorldMapPart*>(QStringLiteral("WorldMapPart"))->Check();
    }
    int StartNumber() const { return Check().Map().rooms[size_t(Check().Start())].number; }
    QString Panel() const {
        return window->main.findChild<QLabel*>(QStringLiteral("sBarWorld"))->text();
    }
    QString Said() const {
        return window->main.findChild<QStatusBar*>(QStringLiteral("sBar"))->currentMessage();
    }
    ScriptBox* Box() const { return ScriptBoxOf(window->main); }
    // Whether the line (from 0) is drawn as the failing one.
    bool MarkedFailing(int line) const {
        const long start = Box()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        return Box()->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, 14UL, start) != 0;
    }
    void Reopen() {
        window->main.close();
        window.reset();
        window = std::make_unique<ShownWindow>(folder->Path(QStringLiteral("s.reg")));
    }

    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<ShownWindow> window;
};

void WorldMapTest::init() {
    folder = std::make_unique<TempFolder>();
    window = std::make_unique<ShownWindow>(folder->Path(QStringLiteral("s.reg")));
}

void WorldMapTest::cleanup() {
    window.reset();
    folder.reset();
}

void WorldMapTest::choosesTheMapAndTheRoomByKeyboard_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("room");
    QTest::newRow("a name") << "path" << 0 << 1;
    QTest::newRow("a number whole comes first") << "12" << 0 << 12;
    QTest::newRow("the arrows from the field") << "town" << 2 << 3;
    QTest::newRow("two words") << "town temple" << 0 << 2;
}

void WorldMapTest::choosesTheMapAndTheRoomByKeyboard() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(int, room);
    Open("move n\n");
    QVERIFY(!MenuItem(window->main, "WorldWayBack1")->isEnabled());
    ChooseMap(Town(), [&](QLineEdit* find) {
        QTest::keyClicks(find, typed);
        for (int k = 0; k < downs; ++k)
            QTest::keyClick(find, Qt::Key_Down);
    });
    QVERIFY(Check().Checking());
    QCOMPARE(StartNumber(), room);
    QVERIFY(MenuItem(window->main, "WorldWayBack1")->isEnabled());
    QVERIFY(MenuItem(window->main, "NoWorldMap1")->isEnabled());
}

void WorldMapTest::marksTheFailingLineThroughTheEdits_data() {
    // "at LINE COLUMN" puts the caret, "type TEXT" types, "back" is Backspace, "enter" Return,
    // "undo" Ctrl+Z; then the failing line (from 0, -1 for none), the status panel's text.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("panel");
    QTest::newRow("as opened") << QStringList{"at 2 0"} << 2
                               << "Line 3: no exit \"w\" from 3 Altar";
    QTest::newRow("the caret before it") << QStringList{"at 1 0"} << 2 << "Room 3 Altar";
    QTest::newRow("fixed") << QStringList{"at 2 6", "back", "type n"} << -1
                           << "Room 2 Temple Square";
    QTest::newRow("a line above walks elsewhere")
        << QStringList{"at 0 0", "type move go down", "enter"} << 1
        << "Line 2: no exit \"n\" from 12 Pit";
    QTest::newRow("two lines joined") << QStringList{"at 1 0", "back"} << 1 << "Room 1 Path";
    QTest::newRow("a special exit")
        << QStringList{"at 1 0", "type climb tree", "enter", "at 1 0"} << 2 << "Room 6 Treetop";
}

void WorldMapTest::marksTheFailingLineThroughTheEdits() {
    QFETCH(QStringList, edits);
    QFETCH(int, failing);
    QFETCH(QString, panel);
    Open("move n\nmove s\nmove w\n");
    ChooseTown(QStringLiteral("path"));
    ScriptBox* box = Box();
    box->setFocus();
    TypeEdits(box, edits);
    QCoreApplication::processEvents();
    QCOMPARE(Check().FailedLine(), failing);
    QCOMPARE(Panel(), panel);
    for (int line = 0; line < box->LineCount(); ++line)
        QCOMPARE(MarkedFailing(line), line == failing);
}

void WorldMapTest::wayBackIsOneUndoStep() {
    // The well north of the market has no way back: the way goes round by the gate.
    Open("move n\nmove e\nmove n\n");
    ChooseTown(QStringLiteral("path"));
    const QString before = window->main.Script().Text();
    MenuItem(window->main, "WorldWayBack1")->trigger();
    QCOMPARE(window->main.Script().Text(),
             QStringLiteral("move e\r\nmove s\r\nmove w\r\nmove sw\r\n"));
    QCOMPARE(Said(), QStringLiteral("The way back ends in 1 Path, where the script started"));
    QCOMPARE(StartNumber(), 7);
    QCOMPARE(Check().FailedLine(), -1);
    auto* kept = window->main.findChild<QLabel*>(QStringLiteral("sBarPanel2"));
    QCOMPARE(kept->text(), QStringLiteral("Kept: 1"));
    QVERIFY2(
        kept->toolTip().contains(QStringLiteral("1: move e (one-way, taken round by 2 steps)")),
        qPrintable(kept->toolTip()));
    QTest::keyClick(Box(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->main.Script().Text(), before);
    QCOMPARE(StartNumber(), 1);
    QCOMPARE(Check().FailedLine(), -1);
    Box()->redo();
    QCOMPARE(StartNumber(), 7);
}

void WorldMapTest::noWayBackChangesNothing() {
    // The pit has no exit at all.
    Open("move go down\n");
    ChooseTown(QStringLiteral("path"));
    const QString before = window->main.Script().Text();
    MenuItem(window->main, "WorldWayBack1")->trigger();
    QCOMPARE(window->main.Script().Text(), before);
    QCOMPARE(window->questions.errors.size(), 1);
    QCOMPARE(StartNumber(), 1);
    QVERIFY(!Box()->isUndoAvailable());
}

void WorldMapTest::aDamagedMapSaysWhere() {
    Open("move n\n");
    const QString path = folder->Path(QStringLiteral("bad.tt"));
    WriteBytes(path, "C 10\nR {1} {0} {} {Path}\nE {9} {n} {n} {1}\n");
    WhenModal<QFileDialog>([path](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, &QDialog::accept);
    });
    MenuItem(window->main, "WorldMap1")->trigger();
    QCOMPARE(window->questions.errors.size(), 1);
    QVERIFY2(window->questions.errors[0].contains(QStringLiteral("bad.tt")),
             qPrintable(window->questions.errors[0]));
    QVERIFY2((window->questions.errors[0] + window->questions.details[0])
                 .contains(QStringLiteral("line 3")),
             qPrintable(window->questions.details[0]));
    QVERIFY(!Check().Checking());
}

void WorldMapTest::theChoiceIsKeptForTheScript() {
    Open("move n\n");
    ChooseTown(QStringLiteral("temple"));
    Reopen();
    Open("move s\n");
    QVERIFY(Check().Checking());
    QCOMPARE(StartNumber(), 2);
    QCOMPARE(Panel(), QStringLiteral("Room 3 Altar"));
    // Another script has none; dropped, the first has none either.
    OpenBytes(*window, folder->Path(QStringLiteral("b.vlk")), "#c\nmove n\n");
    QVERIFY(!Check().Checking());
    Open("move s\n");
    QVERIFY(Check().Checking());
    MenuItem(window->main, "NoWorldMap1")->trigger();
    QVERIFY(!Check().Checking());
    QVERIFY(!MenuItem(window->main, "WorldWayBack1")->isEnabled());
    Reopen();
    Open("move s\n");
    QVERIFY(!Check().Checking());
}

QTEST_MAIN(WorldMapTest)
#include "WorldMapTest.moc"
