// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Meter.h"

#include "FakeEditor.h"
#include "TempFolder.h"
#include "ui/About.h"
#include "ui/CommentBox.h"
#include "ui/Gauge.h"
#include "ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

namespace {

// Records, at every paint of the gauge, what the user would see of the program.
class PaintSpy : public QObject {
public:
    // The spy watches from the moment it is made, so paints before that are not counted. The tests
    // declare it after the gauge's owner, so it is destroyed first and Qt drops the filter with
    // it.
    PaintSpy(QWidget* gauge, QWidget* main) : gauge_(gauge), main_(main) {
        gauge->installEventFilter(this);
    }
    // Called before the gauge gets the event. A paint adds one to the count and one entry to both
    // lists, so they stay in step; returning false lets the gauge go on and paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == gauge_ && event->type() == QEvent::Paint) {
            ++paints;
            mainEnabled << main_->isEnabled();
            const QCursor* cursor = QApplication::overrideCursor();
            // With no override cursor at all the entry is false, just as with a cursor of another
            // shape.
            forbidden << (cursor && cursor->shape() == Qt::ForbiddenCursor);
        }
        return false;
    }
    int paints = 0;
    QList<bool> mainEnabled;
    QList<bool> forbidden;

private:
    QWidget* gauge_;
    QWidget* main_;
};

} // namespace

// The tests start with the gauge's text and pixels, go on to a real tool run in the main window,
// and end with the meter's frame, its holds and the About box. Where only the meter matters, a
// bare QWidget stands in for the main window, as the meter needs just a parent to disable and to
// be centred for.
class MeterTest : public QObject {
    Q_OBJECT

private slots:
    void percentText_data();
    void percentText();
    void repaintsOnlyWhenTheShownPercentageChanges();
    void drawsThePercentageByExclusiveOr();
    void disablesTheProgramWhileAToolRuns();
    void windowIsAFixedToolWindowAtTheSamePlace();
    void aHoldKeepsTheMeterUpPastTheToolsClose();
    void aHoldKeepsTheLastPercentUntilTheResultIsIn();
    void aboutBoxGivesTheScriptBoxTheFocus();
};

void MeterTest::percentText_data() {
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 100 << 0 << "0%";
    // 2 of 3 is 66.7 percent, and the fraction is dropped, not rounded.
    QTest::newRow("truncated") << 3 << 2 << "66%";
    QTest::newRow("full") << 7 << 7 << "100%";
    // A position of 9 would be 225 percent of 4; it counts as 4. In the next row a maximum of 0
    // gives 0% rather than a division by zero.
    QTest::newRow("held at the maximum") << 4 << 9 << "100%";
    QTest::newRow("maximum 0") << 0 << 5 << "0%";
    // 99.99995 percent must still not read as 100% before the end is reached.
    QTest::newRow("large") << 2000000 << 1999999 << "99%";
}

void MeterTest::percentText() {
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(QString, text);
    QWidget parent;
    TFrmMeter meter(&parent);
    meter.SetMaximum(maximum);
    meter.SetPosition(position);
    QCOMPARE(meter.Gauge()->PercentText(), text);
}

void MeterTest::repaintsOnlyWhenTheShownPercentageChanges() {
    QWidget main;
    TFrmMeter meter(&main);
    meter.Show();
    PaintSpy spy(meter.Gauge(), &main);
    meter.SetMaximum(1000);
    // No event loop turns between the setter and this check, so the paint has to happen within the
    // setter. A tool that keeps the program busy relies on that to show its progress.
    QCOMPARE(spy.paints, 1);
    meter.SetMaximum(1000);
    meter.SetPosition(5); // still 0 percent
    QCOMPARE(spy.paints, 1);
    // 10 of 1000 is the first position to show 1%. 19 is 1.9 percent, still shown as 1%, so it
    // adds no paint.
    meter.SetPosition(10);
    QCOMPARE(spy.paints, 2);
    meter.SetPosition(19);
    QCOMPARE(spy.paints, 2);
    meter.Close();
}

void MeterTest::drawsThePercentageByExclusiveOr() {
    QWidget parent;
    TFrmMeter meter(&parent);
    // At 1 of 2 the bar ends in the middle of the gauge, under the text. So x = 10 lies on the bar
    // and x = 250 beyond it, and the text has pixels on both sides.
    meter.SetMaximum(2);
    meter.SetPosition(1);
    const QImage image = meter.Gauge()->Render();
    QCOMPARE(image.size(), QSize(261, 25));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(10, 3), TGauge::BarColor);
    QCOMPARE(image.pixel(250, 3), qRgb(255, 255, 255));
    // Text pixels: white XOR the bar, or white XOR white; nothing else appears.
    QSet<QRgb> colours;
    // The outermost pixels are left out: the corner checked above is black, and a black border
    // would pass for text over white.
    for (int y = 1; y < 24; ++y)
        for (int x = 1; x < 260; ++x)
            colours << image.pixel(x, y);
    const QSet<QRgb> expected = {TGauge::BarColor, qRgb(255, 255, 255), qRgb(0, 0, 0),
                                 qRgb(255, 0, 127)};
    QVERIFY(colours.contains(qRgb(255, 0, 127)));
    QVERIFY(colours.contains(qRgb(0, 0, 0)));
    // An empty difference also rules out the in-between shades that smoothed letter edges would
    // bring.
    QVERIFY((colours - expected).isEmpty());
}

void MeterTest::disablesTheProgramWhileAToolRuns() {
    TempFolder folder;
    ScriptedQuestions questions;
    TFrmMain main(folder.Path(QStringLiteral("s.reg")), &questions);
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    QByteArray bytes("#c\r\n");
    // 300 lines give the tool enough steps to pass through the percentages one by one; the maximum
    // checked at the end is 600.
    for (int k = 0; k < 300; ++k)
        bytes += "move n\r\n";
    WriteBytes(path, bytes);
    questions.answers.push_back(path);
    main.Open1Click();
    main.show();
    PaintSpy spy(main.Meter()->Gauge(), &main);
    // trigger() returns when the tool is done, so the checks on the spy look back at the run and
    // the later ones at the state it left.
    main.findChild<QAction*>(QStringLiteral("ReverseScript1"))->trigger();
    // From 0% to 100% there are 100 changes of the shown text, so a run that jumped over
    // percentages would fall short.
    QVERIFY(spy.paints >= 100);
    QVERIFY(!spy.mainEnabled.contains(true));
    QVERIFY(!spy.forbidden.contains(false));
    QVERIFY(main.isEnabled());
    QVERIFY(!main.Meter()->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The meter hands the focus back to the script box, the cursor where it stood.
    QCOMPARE(main.focusWidget()->objectName(), QStringLiteral("MemScript"));
    // Between runs the gauge keeps the last maximum and position.
    QCOMPARE(main.Meter()->Gauge()->Values().Maximum(), 600);
    QCOMPARE(main.Meter()->Gauge()->Values().Position(), 600);
}

void MeterTest::windowIsAFixedToolWindowAtTheSamePlace() {
    QWidget main;
    TFrmMeter meter(&main);
    QCOMPARE(meter.windowTitle(), QStringLiteral("Script Velkar"));
    // The gauge of 261 by 25 at (2, 3) leaves 2 pixels at either side and 3 above and below: 2 +
    // 261 + 2 = 265 and 3 + 25 + 3 = 31.
    QCOMPARE(meter.ClientArea()->size(), QSize(265, 31));
    QCOMPARE(meter.size(), QSize(265, 31));
    // A dialog in the window manager's frame, kept above the main window alone, with no button
    // of the frame but its title.
    const Qt::WindowFlags flags = meter.windowFlags();
    // Window types share bits with one another, so the type is masked out and compared whole
    // instead of being tested as a flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(flags & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)));
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QCOMPARE(meter.parentWidget(), &main);
    QCOMPARE(meter.Gauge()->geometry(), QRect(2, 3, 261, 25));
    meter.Show();
    // close() is QWidget's own, the way a window manager asks, and is refused. Close(), with a
    // capital, is the program's way and does hide the meter.
    QVERIFY(!meter.close()); // the user cannot close it
    QVERIFY(meter.isVisible());
    const QPoint first = meter.pos();
    const QPoint off =
        meter.geometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    // That allows a pixel each way, across and down.
    QVERIFY(off.manhattanLength() <= 2); // centred, but for rounding
    meter.Close();
    meter.Show();
    QCOMPARE(meter.pos(), first);
    meter.Close();
}

void MeterTest::aHoldKeepsTheMeterUpPastTheToolsClose() {
    QWidget main;
    TFrmMeter meter(&main);
    {
        TFrmMeter::Hold hold(meter);
        meter.Show();
        meter.Close();
        // The Close() above is only noted while the hold lives. The hold's destructor, at the end
        // of the block, hides the meter and enables the main window.
        QVERIFY(meter.isVisible());
        QVERIFY(!main.isEnabled());
    }
    QVERIFY(!meter.isVisible());
    QVERIFY(main.isEnabled());
    {
        TFrmMeter::Hold hold(meter); // a hold without a close leaves the meter as it was
    }
    QVERIFY(!meter.isVisible());
}

void MeterTest::aHoldKeepsTheLastPercentUntilTheResultIsIn() {
    QWidget main;
    TFrmMeter meter(&main);
    {
        TFrmMeter::Hold hold(meter);
        meter.Show();
        meter.SetMaximum(400);
        meter.SetPosition(200);
        QCOMPARE(meter.Gauge()->PercentText(), QStringLiteral("50%"));
        meter.SetPosition(400);
        // 400 of 400 is 100 percent, but under a hold the text stops at 99% until the hold ends.
        QCOMPARE(meter.Gauge()->PercentText(), QStringLiteral("99%"));
        meter.Close();
    }
    QCOMPARE(meter.Gauge()->PercentText(), QStringLiteral("100%"));
    // Without a hold the bar fills as the tool says.
    meter.Show();
    meter.SetPosition(400);
    QCOMPARE(meter.Gauge()->PercentText(), QStringLiteral("100%"));
    meter.Close();
}

void MeterTest::aboutBoxGivesTheScriptBoxTheFocus() {
    TempFolder folder;
    ScriptedQuestions questions;
    TFrmMain main(folder.Path(QStringLiteral("s.reg")), &questions);
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    WriteBytes(path, "#c\r\nmove n");
    questions.answers.push_back(path);
    main.Open1Click();
    main.show();
    // The focus starts in another box, so finding it in the script box at the end shows that it
    // was moved there.
    main.findChild<CommentBox*>(QStringLiteral("MemComment"))->setFocus();
    // About1Click() blocks while the box is open, so its checks and the key that closes it are
    // queued first.
    QTimer::singleShot(0, main.About(), [&main] {
        QCOMPARE(main.About()->windowTitle(), QStringLiteral("About Script Velkar"));
        QCOMPARE(main.About()->ClientArea()->size(), QSize(262, 145));
        QTest::keyClick(main.About(), Qt::Key_Return); // OK is the default button
    });
    main.About1Click();
    QVERIFY(!main.About()->isVisible());
    QCOMPARE(main.focusWidget()->objectName(), QStringLiteral("MemScript"));
}

QTEST_MAIN(MeterTest)
#include "MeterTest.moc"
