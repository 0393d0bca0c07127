// SPDX-License-Identifier: GPL-3.0-or-later
// A tool run on the script box's bytes gives what the tool gives on the script those bytes hold:
// the same kept lines, the same change, the same text back in the box's form.
#include "tools/ByteToolStep.h"

#include "RecordingMeter.h"
#include "document/Utf8Script.h"

#include <QtTest>
#include <random>

class ByteToolStepTest : public QObject {
    Q_OBJECT

private slots:
    void bytesGiveWhatTheScriptGives_data();
    void bytesGiveWhatTheScriptGives();
    void randomScriptsGiveWhatTheScriptGives();
    void bytesNotAsTheBoxHoldsThemGoTheGeneralWay_data();
    void bytesNotAsTheBoxHoldsThemGoTheGeneralWay();
};

namespace {

std::string BoxForm(const ScriptText& script) {
    std::string bytes;
    EncodeUtf8Script(script, [&bytes](QByteArrayView chunk) {
        bytes.append(chunk.data(), size_t(chunk.size()));
    });
    return bytes;
}

// Both ways, compared.
void Compare(ScriptTool tool, const std::string& bytes) {
    RecordingMeter meter;
    const QString header = QStringLiteral("head");
    const std::optional<ByteToolStep> made = RunByteToolStep(tool, bytes, meter, header);
    QVERIFY(made.has_value());
    ScriptText script = ScriptFromUtf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    const ToolStep step = RunToolStep(tool, script, meter, header);
    QCOMPARE(made->step.changed, step.changed);
    QCOMPARE(made->step.linesGone, step.linesGone);
    QCOMPARE(made->step.kept, step.kept);
    if (step.changed)
        QCOMPARE(made->bytes, QByteArray::fromStdString(BoxForm(script)));
    qsizetype longest = 0;
    for (const QStringView line : script)
        longest = std::max(longest, line.toUtf8().size());
    QVERIFY(made->longestLine >= longest || !step.changed);
}

} // namespace

void ByteToolStepTest::bytesGiveWhatTheScriptGives_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one empty line") << QByteArray("\n");
    QTest::newRow("two empty lines") << QByteArray("\n\n");
    QTest::newRow("no last break") << QByteArray("move n\nmove sneak e\nput w");
    QTest::newRow("last break") << QByteArray("move n\nopen door\nmove go up\n");
    QTest::newRow("empty lines between") << QByteArray("move n\n\n\nmove s\n\n");
    QTest::newRow("kept only") << QByteArray("open door\nMove n\nmove n \n");
    QTest::newRow("the same back") << QByteArray("open door");
    QTest::newRow("palindrome") << QByteArray("move n\nlook\nmove s\n");
    QTest::newRow("beyond 16 bits") << QByteArray("sag \xF0\x9F\x98\x80\nmove \xC3\xA4\nmove e");
    QTest::newRow("a mark as a character") << QByteArray("\xEF\xBB\xBFmove n\nmove w");
}

void ByteToolStepTest::bytesGiveWhatTheScriptGives() {
    QFETCH(QByteArray, bytes);
    for (const ScriptTool tool : {ScriptTool::Reverse, ScriptTool::AddWayBack})
        Compare(tool, bytes.toStdString());
}

void ByteToolStepTest::randomScriptsGiveWhatTheScriptGives() {
    const char* const words[] = {
        "move n", "move sneak e", "move go up",        "put w",  "open door", "",
        "Move n", "move n ",      "\xC3\xA9t\xC3\xA9", "move s", "sneak sw",  "move d"};
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        const int lines = int(random() % 12);
        for (int k = 0; k < lines; ++k) {
            if (k > 0)
                bytes += '\n';
            bytes += words[random() % std::size(words)];
        }
        if (random() % 2 == 0)
            bytes += '\n';
        for (const ScriptTool tool : {ScriptTool::Reverse, ScriptTool::AddWayBack})
            Compare(tool, bytes);
    }
}

void ByteToolStepTest::bytesNotAsTheBoxHoldsThemGoTheGeneralWay_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a CR") << int(ScriptTool::Reverse) << QByteArray("move n\r\nmove s");
    QTest::newRow("not UTF-8") << int(ScriptTool::Reverse) << QByteArray("move n\n\xFF");
    QTest::newRow("a tool without the form") << int(ScriptTool::InsertPut) << QByteArray("move n");
}

void ByteToolStepTest::bytesNotAsTheBoxHoldsThemGoTheGeneralWay() {
    QFETCH(int, tool);
    QFETCH(QByteArray, bytes);
    RecordingMeter meter;
    QVERIFY(!RunByteToolStep(ScriptTool(tool), bytes.toStdString(), meter, QString()));
    QVERIFY(meter.calls.isEmpty());
}

QTEST_MAIN(ByteToolStepTest)
#include "ByteToolStepTest.moc"
