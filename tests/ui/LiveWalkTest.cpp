// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LiveWalk.h"
#include "tests/world/TownMaps.h"
#include "world/ReadWorld.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QtTest>

// The walk kept through the edits a budget at a time stands where the world map's own walk of the
// whole script stands, whatever the edits and however small the budget.
class LiveWalkTest : public QObject {
    Q_OBJECT

private slots:
    void standsAsTheWholeWalkThroughRandomEdits_data();
    void standsAsTheWholeWalkThroughRandomEdits();
};

namespace {

const QStringList Pool = {"move n",     "move s",     "move e",       "move w",
                          "move sw",    "move go up", "move go down", "climb tree",
                          "climb down", "look",       "put n",        ""};

std::vector<LineMove> Moves(const QStringList& lines) {
    std::vector<LineMove> moves;
    for (const QString& line : lines)
        moves.push_back(MoveOfLine(line));
    return moves;
}

} // namespace

void LiveWalkTest::standsAsTheWholeWalkThroughRandomEdits_data() {
    QTest::addColumn<int>("budget");
    QTest::newRow("a line at a time") << 1;
    QTest::newRow("a few lines") << 3;
    QTest::newRow("the whole at once") << 100000;
}

void LiveWalkTest::standsAsTheWholeWalkThroughRandomEdits() {
    QFETCH(int, budget);
    const WorldMap map = ReadWorldBytes(TinTinTown);
    QRandomGenerator random(budget);
    for (int run = 0; run < 200; ++run) {
        const int start = int(random.bounded(int(map.rooms.size())));
        LiveWalk walk(map, start, budget);
        QStringList lines;
        for (int edit = 0; edit < 30; ++edit) {
            const int first = int(random.bounded(lines.size() + 1));
            const int count = int(random.bounded(std::min<qsizetype>(3, lines.size() - first) + 1));
            QStringList added;
            for (int k = int(random.bounded(4)); k > 0; --k)
                added << Pool[int(random.bounded(int(Pool.size())))];
            lines.remove(first, count);
            for (int k = 0; k < added.size(); ++k)
                lines.insert(first + k, added[k]);
            walk.Replace(first, count, Moves(added));
            for (int k = int(random.bounded(3)); k > 0; --k)
                walk.Continue();
            if (random.bounded(2) == 0)
                continue;
            while (walk.Continue()) {
            }
            WorldWalk whole(map, start);
            whole.Replace(0, 0, Moves(lines));
            QCOMPARE(walk.FailedLine(), whole.FailedLine());
            QCOMPARE(walk.FailureText(), whole.FailureText());
            for (int line = 0; line < int(lines.size()); ++line)
                QCOMPARE(walk.RoomAfter(line), whole.RoomAfter(line));
        }
    }
}

QTEST_GUILESS_MAIN(LiveWalkTest)
#include "LiveWalkTest.moc"
