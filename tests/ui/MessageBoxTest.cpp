// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void anErrorShowsItsWholeTextInTheWindowManagersFrame();
    void aQuestionTakesYesNoOrCancel_data();
    void aQuestionTakesYesNoOrCancel();
};

void MessageBoxTest::anErrorShowsItsWholeTextInTheWindowManagersFrame() {
    QWidget window;
    MessageBox box(
        MessageBox::Kind::Error,
        QStringLiteral("Cannot open file /home/ann/scripts/a/rather/long/path/tower.vlk."),
        &window);
    box.show();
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

void MessageBoxTest::aQuestionTakesYesNoOrCancel_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << "Yes" << int(QMessageBox::Yes);
    QTest::newRow("no") << "No" << int(QMessageBox::No);
    QTest::newRow("cancel") << "Cancel" << int(QMessageBox::Cancel);
    QTest::newRow("escape") << "Escape" << int(QMessageBox::Cancel);
    QTest::newRow("close box") << "close" << int(QMessageBox::Cancel);
}

void MessageBoxTest::aQuestionTakesYesNoOrCancel() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    QWidget window;
    MessageBox box(MessageBox::Kind::YesNoCancel, QStringLiteral("Save your changes?"), &window);
    QTimer::singleShot(0, &box, [&box, how] {
        if (how == QLatin1String("Escape"))
            QTest::keyClick(&box, Qt::Key_Escape);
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

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
