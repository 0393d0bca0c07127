// SPDX-License-Identifier: GPL-3.0-or-later
// What the window draws, read back from its rendering in a light and a dark style: the script's
// lines by kind, on the paper and on the kept lines' marks, and the map on the style's base.
#include "map/Contrast.h"
#include "ShownWindow.h"
#include "TempFolder.h"
#include "map/MapLook.h"
#include "ui/Main.h"
#include "ui/MapPane.h"
#include "ui/MapView.h"
#include "ui/ScriptBox.h"

#include <QApplication>
#include <QMap>
#include <QtTest>

namespace {

QPalette DarkStyle(QPalette palette) {
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::Text, QColor(238, 238, 236));
    palette.setColor(QPalette::Window, QColor(61, 61, 61));
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::Button, QColor(61, 61, 61));
    palette.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    return palette;
}

// The colour a band of pixels shows most: what its text is drawn on.
QColor MostSeen(const QImage& image, const QRect& band) {
    QMap<QRgb, int> seen;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            ++seen[image.pixel(x, y)];
    QRgb most = 0;
    int count = -1;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it.value() > count)
            most = it.key(), count = it.value();
    return QColor(most);
}

// The text's contrast in the band: its strongest pixel against what it is drawn on.
double TextContrast(const QImage& image, const QRect& band) {
    const QColor paper = MostSeen(image, band);
    double best = 1;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            best = std::max(best, ContrastRatio(QColor(image.pixel(x, y)), paper));
    return best;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void everyDrawnColourReads_data();
    void everyDrawnColourReads();
};

void ContrastTest::everyDrawnColourReads_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light style") << false;
    QTest::newRow("dark style") << true;
}

void ContrastTest::everyDrawnColourReads() {
    QFETCH(bool, dark);
    const QPalette style = QApplication::palette();
    if (dark)
        QApplication::setPalette(DarkStyle(style));
    const auto restore = qScopeGuard([&style] { QApplication::setPalette(style); });
    TempFolder folder;
    ShownWindow w(folder.Path(QStringLiteral("Script Velkar.reg")));
    w.main.resize(1000, 700);
    // Reverse Script keeps "look" and "put w" as they are: a line of each kind on a mark, and
    // one of each kind without.
    OpenBytes(w, folder.Path(QStringLiteral("c.vlk")),
              "#c\r\nmove n\r\nput w\r\nlook\r\nmove sneak e\r\nmove go up\r\nopen door");
    MenuItem(w.main, "ReverseScript1")->trigger();
    MenuItem(w.main, "Map1")->trigger();
    QTRY_VERIFY(w.main.Map()->View()->Scene() && !w.main.Map()->Busy());
    QApplication::processEvents();

    ScriptBox* box = ScriptBoxOf(w.main);
    const QImage script = box->viewport()->grab().toImage();
    const QColor base = box->palette().color(QPalette::Active, QPalette::Base);
    const QColor mark = ScriptDecorations::KeptBackground(box->palette());
    int onMarks = 0;
    for (int line = 0; line < box->LineCount(); ++line) {
        const long at = long(box->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
        const int top = int(box->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, at));
        const int height = int(box->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
        const QRect band(2, top, std::min(script.width() - 4, 200), height);
        const QColor paper = MostSeen(script, band);
        QVERIFY2(paper == base || paper == mark, qPrintable(paper.name()));
        onMarks += paper == mark;
        const double contrast = TextContrast(script, band);
        QVERIFY2(
            contrast >= 4.5,
            qPrintable(
                QStringLiteral("line %1 on %2: %3").arg(line + 1).arg(paper.name()).arg(contrast)));
    }
    QCOMPARE(onMarks, 3);

    // The map's paper is the style's base, and each of its lines and marks reads on the paper and
    // on every floor's shade.
    const QImage map = w.main.Map()->View()->grab().toImage();
    QCOMPARE(QColor(map.pixel(2, 2)), base);
    const MapLook::Colours look = MapLook::ColoursOn(base);
    QSet<QRgb> drawn;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            drawn.insert(map.pixel(x, y));
    for (const QColor& colour : {look.move, look.sneak, look.put, look.start, look.end, look.ink}) {
        QVERIFY2(drawn.contains(colour.rgb()), qPrintable(colour.name()));
        QVERIFY(ContrastRatio(colour, look.paper) >= 4.5);
        for (const QColor& shade : look.shades)
            QVERIFY2(ContrastRatio(colour, shade) >= 4.5,
                     qPrintable(colour.name() + QLatin1Char(' ') + shade.name()));
    }
}

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
