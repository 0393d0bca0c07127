// SPDX-License-Identifier: GPL-3.0-or-later
// The window holds no line longer than a line may be: a file with one is refused at open, with
// the window kept as it was, and an edit or a tool that would make one is not made.
#include "ShownWindow.h"
#include "document/LineCapacity.h"
#include "ui/DiskChangeBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

QString Refusal(int line) {
    return QStringLiteral("Line %1 is longer than the %2 characters a line can hold.")
        .arg(line)
        .arg(LineCapacity);
}

QByteArray Run(char c, qsizetype length) { return QByteArray(length, c); }

} // namespace

class LongLineTest : public QObject {
    Q_OBJECT

private slots:
    void aFileWithALineTooLongIsRefusedAndTheWindowKeepsWhatItHeld();
    void anEditThatWouldMakeALineTooLongIsNotMade();

private:
    TempFolder folder;
    QString Store() const { return folder.Path(QStringLiteral("Script Velkar.reg")); }
};

void LongLineTest::aFileWithALineTooLongIsRefusedAndTheWindowKeepsWhatItHeld() {
    ShownWindow w(Store());
    ScriptBox* box = ScriptBoxOf(w.main);
    const QString path = folder.Path(QStringLiteral("a.vlk"));
    OpenBytes(w, path, "#a\r\nmove n");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("typed "));
    const QString typed = box->text();
    const QString title = w.main.windowTitle();

    const QString tooLong = folder.Path(QStringLiteral("long.vlk"));
    WriteBytes(tooLong, "#b\r\nmove n\r\n" + Run('n', LineCapacity + 1) + "\r\nmove s");
    w.questions.answers.push_back(tooLong);
    w.questions.answers.push_back(QStringLiteral("no")); // to saving the typing
    w.main.Open1Click();
    QCOMPARE(w.questions.errors, QStringList{Refusal(3)});
    QVERIFY(w.questions.details.back().contains(tooLong));
    QCOMPARE(box->text(), typed);
    QCOMPARE(w.main.windowTitle(), title);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("move n"));

    // Read again after another program gave it a long line, the file is refused as well.
    WriteBytes(path, "#a\r\n" + Run('s', LineCapacity + 1));
    emit w.main.findChild<DiskChangeBar*>()->ReloadAsked();
    QCOMPARE(w.questions.errors.size(), 2);
    QCOMPARE(w.questions.errors.back(), Refusal(2));
    QCOMPARE(box->text(), QStringLiteral("move n"));

    QVERIFY(!w.main.IsModified());
    OpenBytes(w, tooLong, "#b\r\nmove n\r\n" + Run('n', LineCapacity) + "\r\nmove s");
    QCOMPARE(w.questions.errors.size(), 2);
    QCOMPARE(box->text(), QString::fromLatin1("move n\n" + Run('n', LineCapacity) + "\nmove s"));
    QCOMPARE(w.main.windowTitle(), QStringLiteral("Morvane's Script Velkar - [long.vlk]"));
}

void LongLineTest::anEditThatWouldMakeALineTooLongIsNotMade() {
    const qsizetype half = LineCapacity / 2;
    const QByteArray full = Run('n', LineCapacity);
    struct Case {
        const char* what;
        QByteArray script;
        // Puts the caret or the selection in place, given the box.
        std::function<void(ScriptBox*)> place;
        std::function<void(ShownWindow&, ScriptBox*)> edit;
        int refusedLine; // 0: the edit is made
    };
    const auto atEnd = [](ScriptBox* box) {
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    };
    const auto at = [](int line, int index) {
        return [line, index](ScriptBox* box) { box->setCursorPosition(line, index); };
    };
    const auto key = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [key, modifiers](ShownWindow&, ScriptBox* box) {
            QTest::keyClick(box, key, modifiers);
        };
    };
    const auto item = [](const char* name) {
        return [name](ShownWindow& w, ScriptBox*) { MenuItem(w.main, name)->trigger(); };
    };
    const auto menuDelete = [](ShownWindow&, ScriptBox* box) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box->viewport(), &click);
        auto* menu = box->findChild<QMenu*>();
        for (QAction* action : menu->actions())
            if (action->text().remove(u'&') == QStringLiteral("Delete"))
                action->trigger();
        menu->close();
    };
    const auto paste = [](const QByteArray& text) {
        return [text](ShownWindow&, ScriptBox* box) {
            QApplication::clipboard()->setText(QString::fromLatin1(text));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        };
    };
    const auto replaceAll = [](const char* text, const char* replacement) {
        return [text, replacement](ShownWindow& w, ScriptBox*) {
            MenuItem(w.main, "Replace1")->trigger();
            w.main.findChild<QLineEdit*>(QStringLiteral("FindText"))->setText(text);
            w.main.findChild<QLineEdit*>(QStringLiteral("ReplaceText"))->setText(replacement);
            QTest::mouseClick(w.main.findChild<QPushButton*>(QStringLiteral("ReplaceAllButton")),
                              Qt::LeftButton);
        };
    };
    const Case cases[] = {
        {"a key at the end of a full line", "move n\r\n" + full, atEnd, key(Qt::Key_X), 2},
        {"a key on a line a character short", Run('n', LineCapacity - 1), atEnd, key(Qt::Key_X), 0},
        {"a key in place of a character of a full line", full,
         [](ScriptBox* box) { box->setSelection(0, 3, 0, 4); }, key(Qt::Key_X), 0},
        {"a tab at the end of a full line", full, atEnd, key(Qt::Key_Tab), 1},
        {"Backspace joining two lines too long together",
         Run('a', half) + "\r\n" + Run('b', half + 1), at(1, 0), key(Qt::Key_Backspace), 1},
        {"Backspace joining two lines that fit together", Run('a', half) + "\r\n" + Run('b', half),
         at(1, 0), key(Qt::Key_Backspace), 0},
        {"Delete joining two lines", Run('a', half + 1) + "\r\n" + Run('b', half), at(0, half + 1),
         key(Qt::Key_Delete), 1},
        {"a word's deletion back over spaces and the break",
         "move n\r\n" + Run('a', half + 1) + "\r\n  " + Run('b', half), at(2, 2),
         key(Qt::Key_Backspace, Qt::ControlModifier), 2},
        {"a word's deletion on over the break", Run('a', half) + "\r\n" + Run('b', half + 1),
         at(0, half), key(Qt::Key_Delete, Qt::ControlModifier), 1},
        {"Cut of lines joining what is left of them",
         Run('a', half + 1) + "\r\nmove n\r\n" + Run('b', half + 1),
         [half](ScriptBox* box) { box->setSelection(0, int(half), 2, 0); }, item("Cut1"), 1},
        {"Delete of the same", Run('a', half + 1) + "\r\nmove n\r\n" + Run('b', half + 1),
         [half](ScriptBox* box) { box->setSelection(0, int(half), 2, 0); }, item("DeleteText1"), 1},
        {"the right-click menu's Delete of the same",
         Run('a', half + 1) + "\r\nmove n\r\n" + Run('b', half + 1),
         [half](ScriptBox* box) { box->setSelection(0, int(half), 2, 0); }, menuDelete, 1},
        {"Cut of lines that fit together", Run('a', half + 1) + "\r\nmove n\r\n" + Run('b', half),
         [half](ScriptBox* box) { box->setSelection(0, int(half), 2, 0); }, item("Cut1"), 0},
        {"a paste on a full line", "move n\r\n" + full, atEnd, paste("x"), 2},
        {"a paste of a line too long", "move n\r\n", atEnd, paste(Run('p', LineCapacity + 1)), 2},
        {"a paste of lines as long as a line may be", "move n\r\n", atEnd,
         paste(full + "\n" + full), 0},
        {"Replace All lengthening a line", "move n\r\n" + Run('n', half + 1), at(0, 0),
         replaceAll("n", "nn"), 2},
        {"Replace All lengthening no line past its room", "move n\r\n" + Run('n', half), at(0, 0),
         replaceAll("n", "nn"), 0},
        {"a tool lengthening a line", "move n\r\n" + Run('n', LineCapacity - 3), at(0, 0),
         item("InsertPut1"), 2},
    };
    for (const Case& c : cases) {
        ShownWindow w(Store());
        OpenBytes(w, folder.Path(QStringLiteral("edit.vlk")), "#e\r\n" + c.script);
        ScriptBox* box = ScriptBoxOf(w.main);
        box->setFocus();
        c.place(box);
        QApplication::processEvents();
        const QString before = box->text();
        c.edit(w, box);
        QApplication::processEvents();
        const QByteArray said = c.what + QByteArray(": ") + w.questions.errors.join(' ').toUtf8();
        if (c.refusedLine == 0) {
            QVERIFY2(w.questions.errors.isEmpty(), said);
            QVERIFY2(box->text() != before, c.what);
        } else {
            QVERIFY2(w.questions.errors == QStringList{Refusal(c.refusedLine)}, said);
            QVERIFY2(box->text() == before, c.what);
            QVERIFY2(!box->isModified(), c.what);
        }
    }
}

QTEST_MAIN(LongLineTest)
#include "LongLineTest.moc"
