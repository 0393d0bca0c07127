// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include "TempFolder.h"
#include "ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void anErrorShowsItsWholeTextInTheWindowManagersFrame();
    void aQuestionTakesYesNoOrCancel_data();
    void aQuestionTakesYesNoOrCancel();
    void theBoxStaysCentredOnAWindowThatGrowsUnderIt();
    // The open script's folder is removed, which Windows refuses while the window watches it.
#ifndef _WIN32
    void theWindowsErrorBoxHasTheReasonAndThePathAsDetails();
#endif
};

void MessageBoxTest::anErrorShowsItsWholeTextInTheWindowManagersFrame() {
    QWidget window;
    MessageBox box(
        MessageBox::Kind::Error,
        QStringLiteral("Cannot open file /home/ann/scripts/a/rather/long/path/tower.vlk."),
        &window);
    box.show();
    // This is the object name QMessageBox itself gives its text label. A label at least as wide as
    // its size hint shows the path without clipping.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label->width() >= label->sizeHint().width());
    QCOMPARE(box.windowTitle(), QStringLiteral("Script Velkar"));
    // The window manager's frame, kept above the window it belongs to, with no minimise or
    // maximise and never above other programs.
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(!(flags & Qt::FramelessWindowHint));
    QVERIFY(!(flags & Qt::WindowStaysOnTopHint));
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(box.parentWidget(), &window);
}

// At start the window manager maximizes the window after the recovery question is up.
void MessageBoxTest::theBoxStaysCentredOnAWindowThatGrowsUnderIt() {
    QWidget window;
    window.setGeometry(0, 0, 570, 266);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MessageBox box(MessageBox::Kind::YesNoCancel, QStringLiteral("Recover?"), &window);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto centred = [&] {
        return (box.frameGeometry().center() - window.frameGeometry().center()).manhattanLength() <=
               2;
    };
    QVERIFY(centred());
    window.setGeometry(0, 0, 1600, 1000);
    QTRY_VERIFY(centred());
    window.move(200, 100);
    QTRY_VERIFY(centred());
}

void MessageBoxTest::aQuestionTakesYesNoOrCancel_data() {
    QTest::addColumn<bool>("cancel");
    // The test matches this text against Escape, Enter, close, Yes and No; whatever else stands
    // here is taken as a click on Cancel.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << true << "Yes" << int(QMessageBox::Yes);
    QTest::newRow("no") << true << "No" << int(QMessageBox::No);
    QTest::newRow("cancel") << true << "Cancel" << int(QMessageBox::Cancel);
    QTest::newRow("escape") << true << "Escape" << int(QMessageBox::Cancel);
    QTest::newRow("close box") << true << "close" << int(QMessageBox::Cancel);
    // Without Cancel, Escape and the close box are No.
    QTest::newRow("yes of two") << false << "Yes" << int(QMessageBox::Yes);
    QTest::newRow("escape of two") << false << "Escape" << int(QMessageBox::No);
    QTest::newRow("close box of two") << false << "close" << int(QMessageBox::No);
    // A question without Cancel asks before something is overwritten: Enter is No.
    QTest::newRow("enter of two") << false << "Enter" << int(QMessageBox::No);
}

void MessageBoxTest::aQuestionTakesYesNoOrCancel() {
    QFETCH(bool, cancel);
    QFETCH(QString, how);
    QFETCH(int, answer);
    QWidget window;
    MessageBox box(cancel ? MessageBox::Kind::YesNoCancel : MessageBox::Kind::YesNo,
                   QStringLiteral("Save your changes?"), &window);
    QCOMPARE(box.button(QMessageBox::Cancel) != nullptr, cancel);
    QTimer::singleShot(0, &box, [&box, how] {
        if (how == QLatin1String("Escape"))
            QTest::keyClick(&box, Qt::Key_Escape);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(&box, Qt::Key_Return);
        else if (how == QLatin1String("close"))
            box.close();
        else
            box.button(how == QLatin1String("Yes")  ? QMessageBox::Yes
                       : how == QLatin1String("No") ? QMessageBox::No
                                                    : QMessageBox::Cancel)
                ->click();
    });
    QCOMPARE(box.exec(), answer);
}

#ifndef _WIN32
// A save into a folder that has gone: Yes to saving the removed file again, then the error box,
// its text as worded and the reason and the full path behind its details button.
void MessageBoxTest::theWindowsErrorBoxHasTheReasonAndThePathAsDetails() {
    TempFolder folder;
    const QString sub = folder.Path(QStringLiteral("sub"));
    QDir().mkpath(sub);
    const QString path = sub + QStringLiteral("/a.vlk");
    WriteBytes(path, "#a\r\nmove n");
    TFrmMain main(folder.Path(QStringLiteral("settings.reg")));
    main.show();
    main.OpenAtStart(path);
    QTRY_VERIFY(main.State().StartUpDone);
    QDir(sub).removeRecursively();
    main.findChild<QWidget*>(QStringLiteral("MemComment"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QStringList texts, details;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        details << box->detailedText();
        box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    answer.start(10);
    main.Save1Click();
    answer.stop();
    QCOMPARE(texts,
             QStringList(
                 {QStringLiteral("The file has been removed by another program. "
                                 "Save it again?"),
                  QStringLiteral("Cannot create file %1: No such file or directory.").arg(path)}));
    QCOMPARE(details.last(),
             QStringLiteral("Reason: No such file or directory\nFile: %1").arg(path));
}
#endif

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
