// SPDX-License-Identifier: GPL-3.0-or-later
// The page of --map as an SVG and as a PNG: drawn the same, each of the walk's parts counted in
// the SVG by its colour and seen in the PNG.
#include "map/Contrast.h"
#include "map/MapFile.h"
#include "map/MapLook.h"
#include "map/MapPainter.h"

#include <QImage>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>
#include <utility>
#include <vector>

namespace {

// A two-way pair and a one-way one, whose lines are pair steps.
const WayBackRules& Pairs() {
    static const WayBackRules rules({{QStringLiteral("climb tree"), QStringLiteral("climb down")},
                                     {QStringLiteral("dive"), {}}},
                                    {});
    return rules;
}

MapScene SceneOf(const QStringList& lines) {
    return SceneOfRoute(ReadRoute(ScriptText::FromRuns(lines), Pairs()));
}

// What an SVG draws: each element with the stroke and fill it is drawn in, its own or its groups'.
struct Drawn {
    QString element, stroke, fill, text;
    bool hasFont;
};

struct Svg {
    QString width, height, viewBox, title;
    std::vector<Drawn> drawn;
    int Count(const QString& element, const QString& stroke, const QString& fill) const {
        return int(std::count_if(drawn.begin(), drawn.end(), [&](const Drawn& d) {
            return d.element == element && (stroke.isNull() || d.stroke == stroke) &&
                   (fill.isNull() || d.fill == fill);
        }));
    }
    bool Uses(const QColor& colour) const {
        return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) {
            return d.stroke == colour.name() || d.fill == colour.name();
        });
    }
    QStringList Texts() const {
        QStringList texts;
        for (const Drawn& d : drawn)
            if (d.element == QLatin1String("text"))
                texts << d.text;
        return texts;
    }
};

Svg Read(const QByteArray& bytes) {
    Svg svg;
    QXmlStreamReader xml(bytes);
    struct Style {
        QString stroke, fill;
        bool font;
    };
    std::vector<Style> styles{{}};
    int inClip = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            styles.pop_back();
            inClip -= xml.name() == QLatin1String("clipPath");
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto value = [&a](const char* name, const QString& otherwise) {
            const QString key = QLatin1String(name);
            return a.hasAttribute(key) ? a.value(key).toString() : otherwise;
        };
        Style style{value("stroke", styles.back().stroke), value("fill", styles.back().fill),
                    styles.back().font || a.hasAttribute(QStringLiteral("font-family")) ||
                        a.hasAttribute(QStringLiteral("font-size"))};
        // An opacity below one draws a blend, not the colour.
        if (a.hasAttribute(QStringLiteral("fill-opacity")))
            style.fill = QStringLiteral("blend");
        styles.push_back(style);
        const QString name = xml.name().toString();
        if (name == QLatin1String("svg")) {
            svg.width = value("width", {});
            svg.height = value("height", {});
            svg.viewBox = value("viewBox", {});
        } else if (name == QLatin1String("title")) {
            svg.title = xml.readElementText();
            styles.pop_back();
        } else if (name == QLatin1String("clipPath")) {
            ++inClip;
        } else if (name == QLatin1String("text")) {
            svg.drawn.push_back(
                {name, style.stroke, style.fill, xml.readElementText(), style.font});
            styles.pop_back();
        } else if (name != QLatin1String("g") && name != QLatin1String("desc") && inClip == 0) {
            svg.drawn.push_back({name, style.stroke, style.fill, {}, style.font});
        }
    }
    if (xml.hasError())
        qWarning() << xml.errorString() << "at line" << xml.lineNumber();
    return xml.hasError() ? Svg{} : svg;
}

QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

} // namespace

class MapPageTest : public QObject {
    Q_OBJECT

private slots:
    void theSvgDrawsWhatThePngDraws_data();
    void theSvgDrawsWhatThePngDraws();
    void everyTitleIsWellFormed_data();
    void everyTitleIsWellFormed();
    void thePairsColourReadsAndIsNoOtherLines_data();
    void thePairsColourReadsAndIsNoOtherLines();
};

void MapPageTest::theSvgDrawsWhatThePngDraws_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty script") << QStringList{"look"};
    QTest::newRow("one floor, every kind")
        << QStringList{"move n", "move n", "move sneak e", "look", "put se", "move w", "sneak s"};
    QTest::newRow("exit pairs, two in one room") << QStringList{
        "move n", "climb tree", "move e", "climb down", "dive", "move go up", "dive"};
    QTest::newRow("up and down, a step kept")
        << QStringList{"move e", "move go up", "put n", "move e", "move down", "move sneak s"};
    QTest::newRow("nine floors, the shades go round")
        << QStringList{"move go up", "move e", "move go up", "move e", "move go up", "move e",
                       "move go up", "move e", "move go up", "move e", "move go up", "move e",
                       "move go up", "move e", "move go up", "move e", "move n"};
}

void MapPageTest::theSvgDrawsWhatThePngDraws() {
    QFETCH(QStringList, lines);
    const MapScene scene = SceneOf(lines);
    const QString title = QStringLiteral("walk.vlk");
    const Svg svg = Read(MapFile::Svg(scene, title));
    const QImage png = MapFile::Png(scene, title);
    QVERIFY(!svg.viewBox.isEmpty());

    // The same page, laid out the same.
    QCOMPARE(png.size(), MapFile::PageSize(scene));
    QCOMPARE(svg.width, QString::number(png.width()));
    QCOMPARE(svg.height, QString::number(png.height()));
    QCOMPARE(svg.viewBox, QStringLiteral("0 0 %1 %2").arg(png.width()).arg(png.height()));
    QCOMPARE(svg.title, title);

    // Every segment on a floor is a line in its kind's colour over a band in its floor's shade;
    // a floor change is an arrow; the way back's stretches are lines of their own.
    const MapLook::Colours look = MapLook::ColoursOn(MapLook::FilePaper);
    std::array<int, 3> kinds{};
    std::array<int, MapLook::FloorShades> shades{};
    int changes = 0, back = 0;
    // A pair step is a loop, one at each place where any stands, whatever its floor.
    std::set<std::pair<int, int>> loops;
    scene.ForEachSegment([&](const Segment& segment) {
        if (segment.kind == StepKind::Pair) {
            loops.insert({segment.from.x, segment.from.y});
            return;
        }
        if (segment.ChangesFloor()) {
            ++changes;
            return;
        }
        ++kinds[size_t(segment.kind)];
        ++shades[size_t(MapLook::FloorShadeIndex(segment.from.z))];
    });
    scene.ForEachWayBack([&back](const Segment& stretch) {
        back += !stretch.ChangesFloor() && stretch.kind != StepKind::Pair;
    });
    const QString polyline = QStringLiteral("polyline"), any;
    QCOMPARE(svg.Count(polyline, look.move.name(), any), kinds[size_t(StepKind::Move)]);
    QCOMPARE(svg.Count(polyline, look.sneak.name(), any), kinds[size_t(StepKind::Sneak)]);
    QCOMPARE(svg.Count(polyline, look.put.name(), any), kinds[size_t(StepKind::Put)]);
    QCOMPARE(svg.Count(QStringLiteral("circle"), look.pair.name(), QStringLiteral("none")),
             int(loops.size()) + (scene.HoldsPairs() ? 1 : 0));
    QCOMPARE(MapPainter::LegendNames(scene).contains(QStringLiteral("Exit pair")), !loops.empty());
    for (int k = 0; k < MapLook::FloorShades; ++k)
        QCOMPARE(svg.Count(polyline, look.shades[size_t(k)].name(), any), shades[size_t(k)]);
    QCOMPARE(svg.Count(polyline, look.back.name(), any), back);
    const bool floors = scene.Floors().size() > 1;
    QCOMPARE(svg.Count(QStringLiteral("path"), look.ink.name(), look.move.name()),
             changes + (floors ? 1 : 0));

    // The marks, each beside its legend entry: the start, the end, where the way back ends and
    // the step it keeps.
    const QString circle = QStringLiteral("circle");
    const int walked = scene.Empty() ? 0 : 1;
    QCOMPARE(svg.Count(circle, any, look.start.name()), 1 + 1);
    QCOMPARE(svg.Count(circle, any, look.end.name()), walked + 1);
    QCOMPARE(svg.Count(circle, look.back.name(), QStringLiteral("none")), walked + 1);
    QCOMPARE(svg.Count(QStringLiteral("path"), any, look.back.name()),
             scene.Back().astrayLine > 0 ? 2 : 0);

    // Every legend entry is named, in its order, and every text is set in a font.
    const QStringList texts = svg.Texts();
    qsizetype from = 0;
    for (const QString& name : MapPainter::LegendNames(scene)) {
        from = texts.indexOf(name, from);
        QVERIFY2(from >= 0, qPrintable(name));
    }
    for (const Drawn& d : svg.drawn)
        QVERIFY(d.element != QLatin1String("text") || d.hasFont);

    // The PNG shows a colour of the walk exactly where the SVG draws in it.
    const QSet<QRgb> shown = ColoursOf(png);
    std::vector<QColor> colours{look.move,  look.sneak, look.put, look.pair,
                                look.start, look.end,   look.back};
    colours.insert(colours.end(), look.shades.begin(), look.shades.end());
    for (const QColor& colour : colours)
        QVERIFY2(svg.Uses(colour) == shown.contains(colour.rgb()), qPrintable(colour.name()));
}

void MapPageTest::everyTitleIsWellFormed_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("markup") << QStringLiteral("<a href=\"x\">&amp;'</a>.vlk")
                            << QStringLiteral("<a href=\"x\">&amp;'</a>.vlk");
    QTest::newRow("control characters")
        << QStringLiteral("a\x01\x1b[2Jb.vlk") << QStringLiteral("a[2Jb.vlk");
    QTest::newRow("lone surrogates")
        << QStringView(u"x\xD800y\xDC00z").toString() << QStringLiteral("xyz");
    QTest::newRow("not characters")
        << QStringView(u"x\xFFFE\xFFFFy").toString() << QStringLiteral("xy");
    QTest::newRow("outside the basic plane")
        << QStringView(u"x\U0001F5FAy").toString() << QStringView(u"x\U0001F5FAy").toString();
}

void MapPageTest::everyTitleIsWellFormed() {
    QFETCH(QString, title);
    QFETCH(QString, shown);
    const Svg svg = Read(MapFile::Svg(SceneOf({"move n", "put e"}), title));
    QCOMPARE(svg.title, shown);
    QVERIFY(svg.Texts().contains(shown));
}

void MapPageTest::thePairsColourReadsAndIsNoOtherLines_data() {
    QTest::addColumn<QColor>("paper");
    QTest::newRow("the file's paper") << MapLook::FilePaper;
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("a dark style's base") << QColor(30, 30, 30);
    QTest::newRow("black") << QColor(Qt::black);
}

void MapPageTest::thePairsColourReadsAndIsNoOtherLines() {
    QFETCH(QColor, paper);
    const MapLook::Colours look = MapLook::ColoursOn(paper);
    QVERIFY(ContrastRatio(look.pair, look.paper) >= 4.5);
    for (const QColor& shade : look.shades)
        QVERIFY2(ContrastRatio(look.pair, shade) >= 4.5, qPrintable(shade.name()));
    for (const QColor& other : {look.move, look.sneak, look.put, look.start, look.end, look.back})
        QVERIFY2(look.pair != other, qPrintable(other.name()));
}

QTEST_MAIN(MapPageTest)
#include "MapPageTest.moc"
