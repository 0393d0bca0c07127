// SPDX-License-Identifier: GPL-3.0-or-later
// The main window opens as it was left: maximized or not, at its restored place and size, which
// the settings store keeps; the first time maximized over the place it was designed with.
#include "ui/WindowPlace.h"
#include "ShownWindow.h"

#include <QtTest>

namespace {

const QRect Screen(0, 0, 1024, 768);

} // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void aKeptPlaceIsUsedWhereAScreenShowsIt_data();
    void aKeptPlaceIsUsedWhereAScreenShowsIt();
    void theWindowOpensAsItWasLeft_data();
    void theWindowOpensAsItWasLeft();
    // It seeds the store's file, the registry's stand-in on POSIX systems.
#ifndef _WIN32
    void aPlaceNoScreenShowsIsNotUsed();
#endif
};

void WindowPlaceTest::aKeptPlaceIsUsedWhereAScreenShowsIt_data() {
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QList<QRect>>("rooms");
    QTest::addColumn<QRect>("used");
    const QRect design = WindowPlace::DesignPlace;
    const QList<QRect> one{Screen};
    QTest::newRow("none kept") << QRect() << one << design;
    QTest::newRow("on the screen") << QRect(100, 120, 600, 400) << one << QRect(100, 120, 600, 400);
    QTest::newRow("half off, its title bar shown")
        << QRect(700, 300, 600, 800) << one << QRect(700, 300, 600, 768);
    QTest::newRow("its title bar off to the right") << QRect(800, 100, 600, 400) << one << design;
    QTest::newRow("its title bar above the screen") << QRect(100, -20, 600, 400) << one << design;
    QTest::newRow("off every screen") << QRect(3000, 3000, 600, 400) << one << design;
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 2000, 1500) << one << QRect(0, 0, 1024, 768);
    QTest::newRow("on a second screen")
        << QRect(1200, 100, 1000, 900) << QList<QRect>{Screen, QRect(1024, 0, 1280, 1024)}
        << QRect(1200, 100, 1000, 900);
    QTest::newRow("on a second screen that is gone")
        << QRect(1200, 100, 1000, 900) << one << design;
}

void WindowPlaceTest::aKeptPlaceIsUsedWhereAScreenShowsIt() {
    QFETCH(QRect, kept);
    QFETCH(QList<QRect>, rooms);
    QFETCH(QRect, used);
    QCOMPARE(WindowPlace::Usable(kept, rooms), used);
}

void WindowPlaceTest::theWindowOpensAsItWasLeft_data() {
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QRect>("restored");
    const QRect place(100, 120, 600, 400);
    // Never restored, the window keeps the design's place for its restored one.
    QTest::newRow("left maximized as it first opened")
        << false << true << QRect(WindowPlace::DesignPlace.topLeft(), QSize());
    QTest::newRow("left restored") << true << false << place;
    QTest::newRow("left maximized after a restore") << true << true << place;
}

void WindowPlaceTest::theWindowOpensAsItWasLeft() {
    QFETCH(bool, restore);
    QFETCH(bool, maximized);
    QFETCH(QRect, restored);
    TempFolder folder;
    const QString store = folder.Path(QStringLiteral("s.reg"));
    {
        ShownWindow first(store);
        // The first start of all, as before any place was kept.
        QVERIFY(first.main.isMaximized());
        QCOMPARE(first.main.normalGeometry().topLeft(), WindowPlace::DesignPlace.topLeft());
        if (restore) {
            first.main.showNormal();
            first.main.setGeometry(restored);
            QTRY_COMPARE(first.main.geometry(), restored);
            if (maximized)
                first.main.showMaximized();
        }
        QTRY_COMPARE(first.main.isMaximized(), maximized);
        QVERIFY(first.main.close());
    }
    ShownWindow again(store);
    QCOMPARE(again.main.isMaximized(), maximized);
    const QRect normal = again.main.normalGeometry();
    QCOMPARE(normal.topLeft(), restored.topLeft());
    if (restore)
        QCOMPARE(normal.size(), restored.size());
    if (!maximized)
        QCOMPARE(again.main.geometry(), restored);
}

#ifndef _WIN32
void WindowPlaceTest::aPlaceNoScreenShowsIsNotUsed() {
    TempFolder folder;
    const QString store = folder.Path(QStringLiteral("s.reg"));
    WriteBytes(store, "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n"
                      "\"Maximized\"=dword:00000000\n\"WindowLeft\"=dword:00001388\n"
                      "\"WindowTop\"=dword:00000064\n\"WindowWidth\"=dword:00000258\n"
                      "\"WindowHeight\"=dword:00000190\n");
    ShownWindow w(store);
    QVERIFY(!w.main.isMaximized());
    QCOMPARE(w.main.geometry().topLeft(), WindowPlace::DesignPlace.topLeft());
    QVERIFY(Screen.contains(w.main.geometry()));
}
#endif

QTEST_MAIN(WindowPlaceTest)
#include "WindowPlaceTest.moc"
