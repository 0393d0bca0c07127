// SPDX-License-Identifier: GPL-3.0-or-later
// The map pane with a world map loaded: the rooms' names at the walk's corners and the failing
// step in the colour the script box marks its line with; without one, the pane as it was.
#include "ShownWindow.h"
#include "tests/world/TownMaps.h"
#include "ui/MapPane.h"
#include "ui/MapView.h"
#include "ui/RoomChooser.h"
#include "ui/ScriptDecorations.h"
#include "ui/WorldCheck.h"
#include "ui/WorldMapPart.h"
#include "ui/WorldOverlay.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// Names with the rooms of the compass grid they stand by.
using Named = QMap<QString, QPointF>;

class WorldPaneTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesTheCornersAndMarksTheFailingStep_data();
    void namesTheCornersAndMarksTheFailingStep();
    void followsTheEdits();
    void withoutAWorldMapThePaneIsAsBefore();

private:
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
    // View > World Map... with the town, the walk starting on its path.
    void ChooseTown() {
        const QString path = folder->Path(QStringLiteral("town.tt"));
        WriteBytes(path, TinTinTown);
        WhenModal<QFileDialog>([path](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            WhenModal<RoomChooser>([](RoomChooser* chooser) {
                auto* find = chooser->findChild<QLineEdit*>(QStringLiteral("RoomFind"));
                QTest::keyClicks(find, QStringLiteral("path"));
                QTest::keyClick(find, Qt::Key_Return);
            });
            QMetaObject::invokeMethod(dialog, &QDialog::accept);
        });
        MenuItem(window->main, "WorldMap1")->trigger();
        QVERIFY(Check().Checking());
    }
    // Opens the script (after its comment line) with View > Map shown, once its map is drawn.
    void Open(const QByteArray& lines) {
        OpenBytes(*window, folder->Path(QStringLiteral("a.vlk")), "#c\n" + lines);
        if (!MenuItem(window->main, "Map1")->isChecked())
            MenuItem(window->main, "Map1")->trigger();
        Settle();
    }
    void Settle() {
        QTRY_VERIFY(View()->Scene() && !window->main.Map()->Busy() && !Overlay()->Finding());
    }
    const WorldCheck& Check() const {
        return window->main.findChild<WorldMapPart*>(QStringLiteral("WorldMapPart"))->Check();
    }
    WorldOverlay* Overlay() const {
        return window->main.findChild<WorldOverlay*>(QStringLiteral("WorldOverlay"));
    }
    MapView* View() const { return window->main.Map()->View(); }
    QImage Shot() const { return View()->grab().toImage(); }
    // The names drawn, each with the room of the grid it stands by.
    Named Corners() const {
        Named named;
        for (const WorldOverlay::Label& label : Overlay()->Labels())
            named.insert(label.text, View()->Frame().RoomAt(label.corner));
        return named;
    }
    QColor ErrorColour() const {
        return ScriptDecorations::CommandColour(CommandKind::Unknown, View()->palette());
    }
    // Whether the middle of the step between the two rooms is drawn in the error colour.
    bool StepInErrorColour(const QImage& shot, QPointF from, QPointF to) const {
        const QPointF middle = View()->Frame().At((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        return shot.pixelColor(middle.toPoint()) == ErrorColour();
    }

    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<ShownWindow> window;
};

void WorldPaneTest::init() {
    folder = std::make_unique<TempFolder>();
    window = std::make_unique<ShownWindow>(folder->Path(QStringLiteral("s.reg")));
    window->main.resize(1000, 700);
}

void WorldPaneTest::cleanup() {
    window.reset();
    folder.reset();
}

void WorldPaneTest::namesTheCornersAndMarksTheFailingStep_data() {
    // The script's lines from the path, the names drawn with the rooms of the grid they stand by,
    // and the failing step, from one room of the grid to another.
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<Named>("named");
    QTest::addColumn<QLineF>("failing");
    // North to the temple square, east past the spacer room to the market, north to the well,
    // which is passed straight through, and north again, where the well has no exit.
    QTest::newRow("turns") << QByteArray("move n\nmove e\nmove n\nmove n\n")
                           << Named{{"1 Path", {0, 0}},
                                    {"2 Temple Square", {0, 1}},
                                    {"5 Market", {1, 1}}}
                           << QLineF(1, 2, 1, 3);
    // South from the square is the altar, not the path: both are named where the compass meets.
    QTest::newRow("back where the compass is wrong")
        << QByteArray("move n\nmove s\nmove w\n")
        << Named{{"1 Path", {0, 0}}, {"2 Temple Square", {0, 1}}, {"3 Altar", {0, 0}}}
        << QLineF(0, 0, -1, 0);
}

void WorldPaneTest::namesTheCornersAndMarksTheFailingStep() {
    QFETCH(QByteArray, lines);
    QFETCH(Named, named);
    QFETCH(QLineF, failing);
    Open(lines);
    const QImage plain = Shot();
    ChooseTown();
    QTRY_VERIFY(!Overlay()->Labels().empty());
    Settle();
    const QImage shot = Shot();
    for (const WorldOverlay::Label& label : Overlay()->Labels()) {
        // Drawn where the map alone shows something else, beside its corner.
        const QRect box = label.box.toAlignedRect();
        QVERIFY(shot.copy(box) != plain.copy(box));
        QVERIFY2(QLineF(label.box.center(), label.corner).length() < label.box.width(),
                 qPrintable(label.text));
    }
    QCOMPARE(Corners(), named);
    QVERIFY(StepInErrorColour(shot, failing.p1(), failing.p2()));
    QVERIFY(!StepInErrorColour(plain, failing.p1(), failing.p2()));
    QVERIFY(!StepInErrorColour(shot, {0, 0}, {0, 1}));
}

void WorldPaneTest::followsTheEdits() {
    Open("move n\nmove e\nmove n\nmove n\n");
    ChooseTown();
    QTRY_VERIFY(!Overlay()->Labels().empty());
    // East from the well instead, to the gate: nothing fails, and the well is a corner now.
    ScriptBox* box = ScriptBoxOf(window->main);
    box->setFocus();
    box->setCursorPosition(3, 6);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("e"));
    QTRY_VERIFY(Corners().contains("8 Gate"));
    Settle();
    QCOMPARE(Check().FailedLine(), -1);
    QCOMPARE(Corners().value("7 Well"), QPointF(1, 2));
    QCOMPARE(Corners().value("8 Gate"), QPointF(2, 2));
    QVERIFY(!StepInErrorColour(Shot(), {1, 2}, {2, 2}));
}

void WorldPaneTest::withoutAWorldMapThePaneIsAsBefore() {
    Open("move n\nmove e\nmove n\nmove n\n");
    // The caret on the empty last line, which marks no step.
    ScriptBox* box = ScriptBoxOf(window->main);
    box->setCursorPosition(box->lines() - 1, 0);
    QCoreApplication::processEvents();
    const QImage before = Shot();
    // The pane as a view of the same walk that never knew of a world map.
    MapView fresh(nullptr);
    fresh.resize(View()->size());
    fresh.Show(std::make_shared<const MapScene>(*View()->Scene()));
    QTRY_VERIFY(!fresh.Drawing());
    QCOMPARE(before, fresh.grab().toImage());
    ChooseTown();
    QTRY_VERIFY(Shot() != before);
    MenuItem(window->main, "NoWorldMap1")->trigger();
    QTRY_COMPARE(Shot(), before);
    QVERIFY(Overlay()->Labels().empty());
}

QTEST_MAIN(WorldPaneTest)
#include "WorldPaneTest.moc"
