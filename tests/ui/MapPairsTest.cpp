// SPDX-License-Identifier: GPL-3.0-or-later
// The map with the exit pairs of the settings store, in the window and from the command line:
// their lines are steps of their own, and every line is read again when the pairs change.
#include "ShownWindow.h"
#include "files/SettingValues.h"
#include "ui/MapPane.h"
#include "ui/MapView.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

// The steps the map shows, and how many of them are pair steps.
struct Shown {
    int steps = 0;
    int pairs = 0;
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(TFrmMain& main) {
    const MapScene* scene = main.Map()->View()->Scene();
    Shown shown{scene->Steps(), 0};
    scene->ForEachSegment([&](const Segment& segment) {
        if (segment.kind == StepKind::Pair)
            shown.pairs += segment.lastStep - segment.firstStep + 1;
    });
    return shown;
}

// A settings store whose exit pairs are a two-way and a one-way pair, at `folder`/config.
QString PairsStore(const TempFolder& folder) {
    const QString store = folder.Path(QStringLiteral("config/Brightfold/Script Velkar.reg"));
    QDir().mkpath(folder.Path(QStringLiteral("config/Brightfold")));
    WriteBytes(store, "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\n"
                      "\"ExitPair1\"=\"climb tree\tclimb down\"\n\"ExitPair2\"=\"dive\"\n");
    return store;
}

// --map of the file, with the settings store under `config`; its SVG.
QByteArray MapOut(const QString& config, const QString& file, const QString& svg) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELKAR_PROGRAM), {QStringLiteral("--map"), svg, file});
    process.waitForFinished(30000);
    if (process.exitCode() != 0)
        qWarning() << process.readAllStandardError();
    return ReadBytes(svg);
}

} // namespace

class MapPairsTest : public QObject {
    Q_OBJECT

private slots:
    void thePairsLinesAreStepsAndFollowTheirChanges();
    void theCommandLinesMapTakesThePairsOfTheStore();
};

void MapPairsTest::thePairsLinesAreStepsAndFollowTheirChanges() {
    TempFolder folder;
    ShownWindow w(PairsStore(folder));
    // Long enough to be read on workers, a slice at a time.
    QByteArray script = "#c";
    const int rounds = 3000;
    for (int k = 0; k < rounds; ++k)
        script += "\r\nmove n\r\nclimb tree\r\nlook\r\nclimb down\r\ndive\r\nmove e";
    OpenBytes(w, folder.Path(QStringLiteral("s.vlk")), script);
    if (!MenuItem(w.main, "Map1")->isChecked())
        MenuItem(w.main, "Map1")->trigger();
    const auto shows = [&w](Shown expected) {
        QTRY_VERIFY(w.main.Map()->View()->Scene() && !w.main.Map()->Busy() &&
                    ShownBy(w.main) == expected);
    };
    shows({5 * rounds, 3 * rounds});
    // As Options > Exits... sets them: one pair left, then none.
    auto& settings = const_cast<SettingValues&>(w.main.Settings());
    settings.SetExitRules(WayBackRules({{QStringLiteral("dive"), {}}}, {}));
    shows({3 * rounds, rounds});
    settings.SetExitRules(WayBackRules());
    shows({2 * rounds, 0});
    QVERIFY(!w.main.Map()->View()->Scene()->HoldsPairs());
    w.questions.answers.push_back(QStringLiteral("no"));
    QVERIFY(w.main.close());
}

void MapPairsTest::theCommandLinesMapTakesThePairsOfTheStore() {
    TempFolder folder;
    PairsStore(folder);
    const QString file = folder.Path(QStringLiteral("s.vlk"));
    WriteBytes(file, "#c\r\nmove n\r\nclimb tree\r\nmove e\r\ndive");
    const QByteArray paired = MapOut(folder.Path(QStringLiteral("config")), file,
                                     folder.Path(QStringLiteral("paired.svg")));
    const QByteArray plain =
        MapOut(folder.Path(QStringLiteral("none")), file, folder.Path(QStringLiteral("plain.svg")));
    QVERIFY(paired.contains(">Exit pair<"));
    QVERIFY(!plain.isEmpty());
    QVERIFY(!plain.contains(">Exit pair<"));
    // A loop at each of the two rooms where pairs stand, and the legend's.
    QCOMPARE(paired.count("<circle"), plain.count("<circle") + 3);
}

QTEST_MAIN(MapPairsTest)
#include "MapPairsTest.moc"
