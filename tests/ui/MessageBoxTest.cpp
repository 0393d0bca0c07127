// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void anErrorShowsItsWholeTextUnderItsOwnCaption();
    void aQuestionIsAnsweredByItsButtonsAlone();
};

void MessageBoxTest::anErrorShowsItsWholeTextUnderItsOwnCaption() {
    QWidget window;
    MessageBox box(
        MessageBox::Kind::Error,
        QStringLiteral("Cannot open file /home/ann/scripts/a/rather/long/path/tower.vlk."),
        &window);
    box.show();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label->width() >= label->sizeHint().width());
    QCOMPARE(box.windowTitle(), QStringLiteral("Script Velkar"));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint); // no window manager buttons
    QVERIFY(box.findChild<QToolButton*>(QStringLiteral("CaptionClose")));
}

void MessageBoxTest::aQuestionIsAnsweredByItsButtonsAlone() {
    QWidget window;
    MessageBox box(MessageBox::Kind::YesNo, QStringLiteral("Save your changes?"), &window);
    QVERIFY(!box.findChild<QToolButton*>(QStringLiteral("CaptionClose")));
    QTimer::singleShot(0, &box, [&box] {
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.isVisible());
        QVERIFY(!box.close());
        QVERIFY(box.isVisible());
        box.button(QMessageBox::No)->click();
    });
    QCOMPARE(box.exec(), int(QMessageBox::No));
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
