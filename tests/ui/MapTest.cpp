// SPDX-License-Identifier: GPL-3.0-or-later
// The map of a walk: the drawing it writes, and the pane beside the script box.
#include "ShownWindow.h"
#include "map/Contrast.h"
#include "map/MapFile.h"
#include "map/MapLook.h"
#include "map/MapPainter.h"
#include "platform/Failure.h"
#include "ui/Main.h"
#include "ui/MapPane.h"
#include "ui/MapView.h"
#include "ui/ScriptBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdlib>
#include <random>

namespace {

MapScene SceneOf(const QStringList& lines) {
    return SceneOfRoute(ReadRoute(ScriptText::FromRuns(lines)));
}

// What an SVG holds: the lines drawn in each colour, and the colours of its filled ellipses.
struct SvgCounts {
    QMap<QString, int> lines;
    QStringList ellipses;
};

SvgCounts Count(const QByteArray& svg) {
    SvgCounts counts;
    QXmlStreamReader reader(svg);
    QStringList strokes{QString()}, fills{QString()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("g")) {
            strokes.removeLast();
            fills.removeLast();
        }
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == QLatin1String("g")) {
            strokes << (a.hasAttribute(QStringLiteral("stroke"))
                            ? a.value(QStringLiteral("stroke")).toString()
                            : strokes.last());
            fills << (a.hasAttribute(QStringLiteral("fill"))
                          ? a.value(QStringLiteral("fill")).toString()
                          : fills.last());
        } else if (reader.name() == QLatin1String("polyline")) {
            ++counts.lines[strokes.last()];
        } else if (reader.name() == QLatin1String("ellipse") ||
                   reader.name() == QLatin1String("circle")) {
            counts.ellipses << fills.last();
        }
    }
    if (reader.hasError())
        qWarning() << reader.errorString();
    return counts;
}

} // namespace

class MapTest : public QObject {
    Q_OBJECT

private:
    using Window = ShownWindow;
    TempFolder folder;
    QString Store() const { return folder.Path(QStringLiteral("Script Velkar.reg")); }
    void Open(Window& w, const QByteArray& bytes) {
        OpenBytes(w, folder.Path(QStringLiteral("s.vlk")), bytes);
    }
    // View > Map shown, whether or not an earlier test left it on in the shared store, which
    // shows it at the open.
    static void ShowMap(TFrmMain& main) {
        if (!MenuItem(main, "Map1")->isChecked())
            MenuItem(main, "Map1")->trigger();
        QVERIFY(!main.Map()->isHidden());
    }
    static void WaitForMap(TFrmMain& main) {
        QTRY_VERIFY(main.Map()->View()->Scene() && !main.Map()->Busy());
    }
    // The scene the map shows is that of the box's text read afresh.
    static void ShowsTheRouteReadAfresh(Window& w) {
        const Route fresh = ReadRouteOfText(ScriptBoxOf(w.main)->text().toStdString());
        const MapScene* shown = w.main.Map()->View()->Scene();
        QCOMPARE(shown->Steps(), int(fresh.steps.size()));
        for (size_t k = 0; k < fresh.steps.size(); ++k)
            QCOMPARE(shown->LineOfStep(int(k)), fresh.steps[k].line);
        for (const int line : fresh.otherLines)
            QCOMPARE(shown->StepAtLine(line), -1);
        const MapScene afresh = SceneOfRoute(fresh);
        QCOMPARE(shown->End(), afresh.End());
        QCOMPARE(shown->Back().end, afresh.Back().end);
        QCOMPARE(shown->Back().astrayLine, afresh.Back().astrayLine);
        QCOMPARE(shown->Back().astrayText, afresh.Back().astrayText);
        QCOMPARE(shown->Floors(), afresh.Floors());
    }

private slots:
    void theSvgDrawsEverySegmentInTheColourOfItsKind();
    void aPngIsWrittenAndAnUnknownSuffixRefused();
    void theCaretsStepIsMarkedAndAClickMovesTheCaret();
    void theMapFollowsTheScriptAndIsRemembered();
    void aMapNeverDraggedKeepsAThirdOfTheWidth();
    void tabPassesTheMapByAndAClickGivesItAFocusFrame();
    void everyMarkerShowsAndNoneIsCutAtTheEdge_data();
    void everyMarkerShowsAndNoneIsCutAtTheEdge();
    void theWayBackIsDrawnAndItsKeptStepLeadsToItsLine();
    void theMapFollowsEveryEditAsTheRouteReadAfresh();
    void onlyAnEditThatChangesTheRouteMakesANewMap();
    void theLegendFollowsWhatItListsAndItsWidth();
    void aLongScriptIsReadWhole();
    void editsWhileALongChangeIsReadAreInTheMap();
    void aLongWalkDrawnSmallShowsEveryKindWhereItGoes();
};

void MapTest::theSvgDrawsEverySegmentInTheColourOfItsKind() {
    // Two moves north make one segment; a sneak, a put, and a second floor.
    const MapScene scene = SceneOf({"move n", "move n", "move sneak e", "look", "put se",
                                    "move go up", "move w", "move sneak w"});
    int segments = 0;
    scene.ForEachSegment([&segments](const Segment&) { ++segments; });
    QCOMPARE(segments, 6);
    const SvgCounts counts = Count(MapFile::Svg(scene, QStringLiteral("walk.vlk")));
    const MapLook::Colours look = MapLook::ColoursOn(MapLook::FilePaper);
    QCOMPARE(counts.lines.value(look.move.name()), 2);
    QCOMPARE(counts.lines.value(look.sneak.name()), 2);
    QCOMPARE(counts.lines.value(look.put.name()), 1);
    QCOMPARE(counts.ellipses.count(look.start.name()), 2); // the start, and its legend entry
    QCOMPARE(counts.ellipses.count(look.end.name()), 2);
    const QString text = QString::fromUtf8(MapFile::Svg(scene, QStringLiteral("walk.vlk")));
    QVERIFY(text.contains(QStringLiteral("Walk ends 1 n, 1 up")));
    QVERIFY(text.contains(QStringLiteral("Way back ends 2 rooms s, 2 rooms e of the start")));
    // The way back is drawn in its own colour, and the legend names it and its kept step.
    QVERIFY(counts.lines.value(look.back.name()) > 0);
    QVERIFY(text.contains(QStringLiteral("Way back")));
    QVERIFY(text.contains(QStringLiteral("Kept step")));
}

void MapTest::aPngIsWrittenAndAnUnknownSuffixRefused() {
    const MapScene scene = SceneOf({"move n", "put e"});
    const QString png = folder.Path(QStringLiteral("walk.png"));
    MapFile::Write(png, scene, QStringLiteral("walk"));
    const QImage image(png);
    QCOMPARE(image.size(), MapFile::PageSize(scene));
    // The put's colour is on the page.
    bool putSeen = false;
    for (int y = 0; y < image.height() && !putSeen; ++y)
        for (int x = 0; x < image.width() && !putSeen; ++x)
            putSeen = QColor(image.pixel(x, y)) == MapLook::ColoursOn(MapLook::FilePaper).put;
    QVERIFY(putSeen);
    QVERIFY_THROWS_EXCEPTION(Failure, MapFile::Write(folder.Path(QStringLiteral("walk.gif")), scene,
                                                     QStringLiteral("walk")));
    QVERIFY(!QFile::exists(folder.Path(QStringLiteral("walk.gif"))));
}

void MapTest::theCaretsStepIsMarkedAndAClickMovesTheCaret() {
    Window w(Store());
    Open(w, "#c\r\nmove e\r\nmove e\r\nlook\r\nmove n\r\nmove n\r\nput w");
    ShowMap(w.main);
    WaitForMap(w.main);
    MapView* view = w.main.Map()->View();
    ScriptBoxOf(w.main)->setCursorPosition(4, 0); // "move n", the second of its corridor
    QTRY_COMPARE(view->MarkedStep(), 3);
    ScriptBoxOf(w.main)->setCursorPosition(2, 0); // "look"
    QTRY_COMPARE(view->MarkedStep(), -1);

    // A click on the middle of the second step east puts the caret on its line.
    const QPoint onStep = view->Frame().At(1.5, 0).toPoint();
    QTest::mouseClick(view, Qt::LeftButton, {}, onStep);
    int line = -1, index = -1;
    ScriptBoxOf(w.main)->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);
    QTRY_COMPARE(view->MarkedStep(), 1);
    QVERIFY(ScriptBoxOf(w.main)->hasFocus());
    // A drag moves the map and is no click.
    const QPointF before = view->Frame().At(0, 0);
    QTest::mousePress(view, Qt::LeftButton, {}, onStep);
    QTest::mouseMove(view, onStep + QPoint(40, 30));
    QTest::mouseRelease(view, Qt::LeftButton, {}, onStep + QPoint(40, 30));
    QCOMPARE(view->Frame().At(0, 0), before + QPointF(40, 30));
    ScriptBoxOf(w.main)->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);
}

void MapTest::theMapFollowsTheScriptAndIsRemembered() {
    {
        Window w(Store());
        QVERIFY(w.main.Map()->isHidden());
        Open(w, "#c\r\nmove n");
        MenuItem(w.main, "Map1")->trigger();
        QVERIFY(!w.main.Map()->isHidden());
        WaitForMap(w.main);
        QCOMPARE(w.main.Map()->Summary(),
                 QStringLiteral("Walk ends 1 n\nWay back ends at the start"));
        ScriptBoxOf(w.main)->append(QStringLiteral("\nput e"));
        QTRY_COMPARE(w.main.Map()->Summary(),
                     QStringLiteral("Walk ends 1 n, 1 e\nWay back ends 2 rooms e of the start: "
                                    "line 2 'put e' was kept"));
        auto* splitter = w.main.findChild<QSplitter*>(QStringLiteral("ScriptAndMap"));
        splitter->setSizes({600, 300});
        emit splitter->splitterMoved(600, 1);
        w.questions.answers.push_back(QStringLiteral("no"));
        QVERIFY(w.main.close());
    }
    // The values as the store's file holds them; Windows keeps them in the registry.
#ifndef _WIN32
    QVERIFY(ReadBytes(Store()).contains("\"Map\"=dword:00000001"));
    QVERIFY(ReadBytes(Store()).contains("\"MapWidth\"=dword:0000012c"));
#endif
    Window again(Store());
    QVERIFY(MenuItem(again.main, "Map1")->isChecked());
    QVERIFY(again.main.Map()->isHidden()); // until a script is open
    Open(again, "#c\r\nmove n");
    QVERIFY(!again.main.Map()->isHidden());
    QCOMPARE(again.main.findChild<QSplitter*>(QStringLiteral("ScriptAndMap"))->sizes().value(1),
             300);
}

void MapTest::theWayBackIsDrawnAndItsKeptStepLeadsToItsLine() {
    Window w(Store());
    Open(w, "#c\r\nmove n\r\nput e\r\nmove n");
    ShowMap(w.main);
    WaitForMap(w.main);
    MapView* view = w.main.Map()->View();
    const MapScene* scene = view->Scene();
    QCOMPARE(scene->Back().astrayLine, 2);
    QCOMPARE(scene->Back().astrayFrom, (Room{1, 1, 0}));
    // Walked back from (1, 2): south, east by the kept put, south, to 2 rooms east of the start.
    QCOMPARE(scene->Back().end, (Room{2, 0, 0}));
    const QImage drawn = view->grab().toImage();
    const QColor back =
        MapLook::ColoursOn(view->palette().color(QPalette::Active, QPalette::Base)).back;
    bool backSeen = false;
    for (int y = 0; y < drawn.height() && !backSeen; ++y)
        for (int x = 0; x < drawn.width() && !backSeen; ++x)
            backSeen = drawn.pixelColor(x, y) == back;
    QVERIFY(backSeen);

    // The kept step's mark, where the put and the step after it meet, names the put's line.
    ScriptBox* box = ScriptBoxOf(w.main);
    box->setCursorPosition(0, 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->Frame().At(1, 1).toPoint());
    int line = -1, index = -1;
    box->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);

    // The way-back line under the map is a link to the line as the box numbers it.
    auto* summary = w.main.Map()->findChild<QLabel*>(QStringLiteral("MapSummary"));
    QVERIFY(summary->text().contains(QStringLiteral("href=\"line:2\"")));
    QVERIFY(w.main.Map()->Summary().endsWith(QStringLiteral("line 2 'put e' was kept")));
    box->setCursorPosition(2, 0);
    emit summary->linkActivated(QStringLiteral("line:2"));
    box->getCursorPosition(&line, &index);
    QCOMPARE(line, 1);
}

void MapTest::theMapFollowsEveryEditAsTheRouteReadAfresh() {
    Window w(Store());
    Open(w, "#c\r\nmove n\r\nput e\r\nlook\r\n\r\nmove sneak w\r\nmove go up");
    ShowMap(w.main);
    WaitForMap(w.main);
    ScriptBox* box = ScriptBoxOf(w.main);
    // Pieces of lines and line breaks of every kind, so that a break is joined to or parted from
    // its neighbour: "\r" before "\n", or a "\n" taken from "\r\n".
    static const char* const pieces[] = {"\n",    "\r",      "\r\n",         "move n\r\n", "put w",
                                         "move ", "sneak e", "look\nmove s", "e",          "x"};
    std::mt19937 random(5);
    for (int round = 0; round < 80; ++round) {
        for (int edit = 0; edit < 4; ++edit) {
            const long length = box->SendScintilla(QsciScintilla::SCI_GETLENGTH);
            const long at = long(random() % ulong(length + 1));
            switch (random() % 6) {
            case 0:
            case 1:
                box->SendScintilla(QsciScintilla::SCI_INSERTTEXT, uintptr_t(at),
                                   pieces[random() % std::size(pieces)]);
                break;
            case 2:
                box->SendScintilla(QsciScintilla::SCI_DELETERANGE, ulong(at),
                                   long(std::min<ulong>(random() % 12, ulong(length - at))));
                break;
            case 3:
                box->SendScintilla(QsciScintilla::SCI_UNDO);
                break;
            case 4:
                box->SendScintilla(QsciScintilla::SCI_GOTOPOS, ulong(at));
                QTest::keyClick(box, random() % 2 ? Qt::Key_Return : Qt::Key_Backspace);
                break;
            case 5:
                if (round % 20 == 0)
                    MenuItem(w.main, "ReverseScript1")->trigger();
                else
                    box->SendScintilla(QsciScintilla::SCI_REDO);
                break;
            }
            QCoreApplication::processEvents();
        }
        w.main.Map()->Refresh();
        WaitForMap(w.main);
        ShowsTheRouteReadAfresh(w);
        if (QTest::currentTestFailed())
            return;
    }
}

void MapTest::onlyAnEditThatChangesTheRouteMakesANewMap() {
    // A store of its own, so that the map is shown here and not already by the open, as an
    // earlier test leaves it on.
    Window w(folder.Path(QStringLiteral("Fresh.reg")));
    Open(w, "#c\r\nlook\r\nmove n\r\nput e");
    ShowMap(w.main);
    // Asked for again while the first reading runs, with nothing changed: that reading is shown.
    w.main.Map()->Refresh();
    WaitForMap(w.main);
    const MapScene* first = w.main.Map()->View()->Scene();
    ScriptBox* box = ScriptBoxOf(w.main);
    box->setCursorPosition(0, 4);
    QTest::keyClicks(box, QStringLiteral("s!"));
    QTRY_VERIFY(!w.main.Map()->Busy());
    QCOMPARE(w.main.Map()->View()->Scene(), first);

    // The put is still one east, but what the summary quotes of it changed.
    box->SendScintilla(QsciScintilla::SCI_INSERTTEXT, uintptr_t(box->positionFromLineIndex(2, 4)),
                       "sneak ");
    QTRY_VERIFY(w.main.Map()->Summary().endsWith(QStringLiteral("'put sneak e' was kept")));
    WaitForMap(w.main);
    const MapScene* second = w.main.Map()->View()->Scene();
    QVERIFY(second != first);

    // A new line moves the steps after it.
    box->setCursorPosition(1, 0);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(w.main.Map()->View()->Scene() != second);
    WaitForMap(w.main);
    ShowsTheRouteReadAfresh(w);
}

// The legend, kept drawn between paints, is drawn again when what it lists or its width changes:
// the pane looks as a view that never showed anything else.
void MapTest::theLegendFollowsWhatItListsAndItsWidth() {
    Window w(folder.Path(QStringLiteral("Legend.reg")));
    Open(w, "#c\r\nmove n\r\nmove e\r\n");
    ShowMap(w.main);
    WaitForMap(w.main);
    ScriptBox* box = ScriptBoxOf(w.main);
    MapView* view = w.main.Map()->View();
    const auto drawnAfresh = [view] {
        MapView fresh(nullptr);
        fresh.resize(view->size());
        fresh.Show(std::make_shared<const MapScene>(*view->Scene()));
        if (!QTest::qWaitFor([&fresh] { return !fresh.Drawing(); }))
            return QImage();
        return fresh.grab().toImage();
    };
    const auto caretOnTheEmptyLastLine = [box] {
        box->setCursorPosition(box->lines() - 1, 0);
        QCoreApplication::processEvents();
    };
    caretOnTheEmptyLastLine();
    QCOMPARE(view->grab().toImage(), drawnAfresh());
    // A put the way back keeps and a floor above: the legend names both, on more rows.
    box->insertAt(QStringLiteral("put w\nmove go up\n"), box->lines() - 1, 0);
    caretOnTheEmptyLastLine();
    WaitForMap(w.main);
    QCOMPARE(view->grab().toImage(), drawnAfresh());
    auto* splitter = w.main.findChild<QSplitter*>(QStringLiteral("ScriptAndMap"));
    splitter->setSizes({splitter->width() - 180, 180});
    QTRY_VERIFY(view->width() < 200);
    QTRY_VERIFY(!view->Drawing());
    QCOMPARE(view->grab().toImage(), drawnAfresh());
}

// The lines of a long script are read a slice at a time when the map is shown.
void MapTest::aLongScriptIsReadWhole() {
    Window w(Store());
    static const char* const lines[] = {"move n",       "put e",      "look",    "",
                                        "move sneak w", "move go up", "move sw", "move down"};
    std::mt19937 random(3);
    QByteArray script = "#c\r\n";
    for (int k = 0; k < 200'000; ++k)
        script.append(lines[random() % std::size(lines)]).append("\r\n");
    Open(w, script);
    ShowMap(w.main);
    WaitForMap(w.main);
    ShowsTheRouteReadAfresh(w);
}

// A long change, as a paste or a tool makes, is read on a worker a slice at a time; lines added,
// removed and changed meanwhile, while a slice is out and between two, are in the map that follows.
void MapTest::editsWhileALongChangeIsReadAreInTheMap() {
    Window w(Store());
    QByteArray script = "#c\r\n";
    for (int k = 0; k < 150'000; ++k)
        script.append(k % 3 == 0 ? "move n\r\n" : k % 3 == 1 ? "put e\r\n" : "move go up\r\n");
    Open(w, script);
    ShowMap(w.main);
    WaitForMap(w.main);
    ScriptBox* box = ScriptBoxOf(w.main);
    std::mt19937 random(7);
    const auto editAnywhere = [&](int edits) {
        for (int edit = 0; edit < edits; ++edit) {
            const long length = box->SendScintilla(QsciScintilla::SCI_GETLENGTH);
            const long at = long(random() % ulong(length + 1));
            if (edit % 3 == 2)
                box->SendScintilla(QsciScintilla::SCI_DELETERANGE, ulong(at),
                                   long(std::min<ulong>(random() % 400, ulong(length - at))));
            else
                box->SendScintilla(QsciScintilla::SCI_INSERTTEXT, uintptr_t(at),
                                   edit % 2 ? "move sw\nput n\n" : "\nmove e");
            if (edit % 4 == 3)
                QTest::qWait(5);
        }
    };
    // A paste read in one slice, edited before and after it while that slice is out.
    const QByteArray paste = QByteArray("move w\nmove sneak s\n").repeated(3000);
    box->SendScintilla(QsciScintilla::SCI_INSERTTEXT, uintptr_t(box->positionFromLineIndex(40, 0)),
                       paste.constData());
    // Told at once rather than at the next paint, and read at once rather than after the pause,
    // so that the edits below find a slice out.
    box->TellEdits();
    w.main.Map()->Refresh();
    QVERIFY(w.main.Map()->Busy());
    editAnywhere(3);
    WaitForMap(w.main);
    ShowsTheRouteReadAfresh(w);
    // A tool, read in several slices.
    MenuItem(w.main, "ReverseScript1")->trigger();
    w.main.Map()->Refresh();
    QVERIFY(w.main.Map()->Busy());
    editAnywhere(12);
    WaitForMap(w.main);
    ShowsTheRouteReadAfresh(w);
}

// So far out that a block of lines falls within a pixel, a walk is drawn a block at a time: each
// kind of step still shows, where drawn step by step each would fall within a pixel and be left
// out.
void MapTest::aLongWalkDrawnSmallShowsEveryKindWhereItGoes() {
    // The way back, drawn over the walk, walks elsewhere from the kept puts on.
    QStringList lines;
    for (const char* step : {"move e", "move sneak n", "put e"})
        for (int k = 0; k < 30'000; ++k)
            lines << QString::fromLatin1(step);
    const MapScene scene = SceneOf(lines);
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    const MapFrame frame(scene.Bounds(), QRectF(image.rect()));
    QVERIFY(frame.RoomSize() * 1024 < 1); // a block of a thousand lines within a pixel
    const MapLook::Colours look = MapLook::ColoursOn(MapLook::FilePaper);
    QPainter painter(&image);
    MapPainter::DrawMap(painter, scene, frame, look);
    painter.end();
    // A pixel near the colour, blended as the lines are thinner than a pixel.
    const auto shows = [&image](const QColor& colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y);
                    std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) <
                    60)
                    return true;
        return false;
    };
    QVERIFY(shows(look.move));
    QVERIFY(shows(look.sneak));
    QVERIFY(shows(look.put));
}

QTEST_MAIN(MapTest)
#include "MapTest.moc"

void MapTest::aMapNeverDraggedKeepsAThirdOfTheWidth() {
    // A store of its own, with no width dragged in an earlier test.
    const QString store = folder.Path(QStringLiteral("Undragged.reg"));
    const QString path = folder.Path(QStringLiteral("s.vlk"));
    {
        Window w(store);
        Open(w, "#c\r\nmove n");
        ShowMap(w.main);
        w.questions.answers.push_back(QStringLiteral("no"));
        QVERIFY(w.main.close());
    }
    // At start the script opens, and with it the map, before the window is laid out.
    ScriptedQuestions questions;
    TFrmMain main(store, &questions);
    main.OpenAtStart(path);
    main.show();
    QTRY_VERIFY(!main.Map()->isHidden());
    auto* splitter = main.findChild<QSplitter*>(QStringLiteral("ScriptAndMap"));
    QTRY_VERIFY2(
        std::abs(splitter->sizes().value(1) - splitter->width() / 3) <= splitter->handleWidth(),
        qPrintable(
            QStringLiteral("%1 of %2").arg(splitter->sizes().value(1)).arg(splitter->width())));
    QVERIFY(main.close());
}

void MapTest::tabPassesTheMapByAndAClickGivesItAFocusFrame() {
    Window w(Store());
    Open(w, "#c\r\nmove n\r\nput e");
    ShowMap(w.main);
    WaitForMap(w.main);
    QVERIFY(QTest::qWaitForWindowActive(&w.main));
    MapPane* pane = w.main.Map();
    const auto framed = [pane] {
        const QImage shot = pane->grab().toImage();
        const QColor highlight = pane->palette().color(QPalette::Active, QPalette::Highlight);
        const int at = pane->frameWidth();
        return shot.pixelColor(at, shot.height() / 2) == highlight &&
               shot.pixelColor(shot.width() / 2, at) == highlight;
    };
    auto* comment = w.main.findChild<QWidget*>(QStringLiteral("MemComment"));
    comment->setFocus(Qt::TabFocusReason);
    QTest::keyClick(comment, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ScriptBoxOf(w.main));
    QVERIFY(!framed());
    // A click where no step is gives the pane the focus, and it shows so.
    QTest::mouseClick(pane->View(), Qt::LeftButton, {}, QPoint(2, pane->View()->height() - 2));
    QVERIFY(pane->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(framed());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QCOMPARE(w.main.Script().Text(), QStringLiteral("move n\r\nput e"));
    ScriptBoxOf(w.main)->setFocus(Qt::MouseFocusReason);
    QVERIFY(!framed());
    w.questions.answers.push_back(QStringLiteral("no"));
    QVERIFY(w.main.close());
}

void MapTest::everyMarkerShowsAndNoneIsCutAtTheEdge_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("caret"); // the caret's step, or -1
    QTest::newRow("only ups") << QStringList{"move up", "move up", "move up"} << -1;
    QTest::newRow("up and down at the start") << QStringList{"move up", "move down"} << -1;
    QTest::newRow("the caret on the first step") << QStringList{"move n", "move e"} << 0;
    QStringList east;
    for (int k = 0; k < 60; ++k)
        east << QStringLiteral("move e");
    east << QStringLiteral("put n");
    QTest::newRow("a long walk east") << east << 3;
}

// The start, the end and the floor changes each in sight, whatever stands on the same place, the
// caret's glow under the marks with no ring of its own, and no mark cut at the drawing's edge.
void MapTest::everyMarkerShowsAndNoneIsCutAtTheEdge() {
    QFETCH(QStringList, lines);
    QFETCH(int, caret);
    const MapScene scene = SceneOf(lines);
    const MapLook::Colours look = MapLook::ColoursOn(MapLook::FilePaper);
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    const MapFrame frame(scene.Bounds(), QRectF(image.rect()));
    const auto count = [&image](const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    };
    {
        QPainter painter(&image);
        MapPainter::DrawMap(painter, scene, frame, look);
    }
    const int start = count(look.start), ink = count(look.ink);
    // A few pixels of each in its own colour, inside the paper's ring about it.
    QVERIFY(start > 4);
    QVERIFY(count(look.end) > 4);
    if (scene.Floors().size() > 1 && !lines.contains(QStringLiteral("move n")))
        QVERIFY(count(look.move) > 10); // only the floor changes' marks are in that colour
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x < 4 || y < 4 || x >= image.width() - 4 || y >= image.height() - 4)
                QVERIFY2(ContrastRatio(image.pixelColor(x, y), look.paper) < 1.6,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    if (caret < 0)
        return;
    {
        QPainter painter(&image);
        MapPainter::DrawHighlight(painter, scene, frame, caret, look);
    }
    QCOMPARE(count(look.start), start);
    QVERIFY(count(look.ink) <= ink);
}
