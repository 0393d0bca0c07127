// SPDX-License-Identifier: GPL-3.0-or-later
// Where --output, --map and a save put the bytes, for each kind of name they may be given: a file,
// a link to one, a stream behind /dev/stdout or /proc/self/fd/1, a FIFO, and links in a sticky
// folder, where another user's link is refused as the kernel refuses it to open().
#include "TempFolder.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>

namespace {

const QByteArray Input("#c\r\nmove n\r\nmove e");
const QByteArray Reversed("#c\r\nmove w\r\nmove s\r\n");

QByteArray Refused(const char* name) {
    return QByteArray("script-velkar: Cannot create file ") + name +
           ": a link of another user in a shared folder\n";
}

// A sticky folder anyone may write, a file of the user's beside it, and `plant TARGET NAME`,
// which makes a link of nobody's.
const QString Shared = QStringLiteral("mkdir -m 1777 shared; mkdir mine; echo secret > mine/secret;"
                                      "plant() { ln -s \"$1\" \"$2\"; chown -h 65534 \"$2\"; };");

} // namespace

class CommandLineTargetsTest : public QObject {
    Q_OBJECT

private slots:
    void eachNameGetsTheBytesWhereItLeads_data();
    void eachNameGetsTheBytesWhereItLeads();
};

void CommandLineTargetsTest::eachNameGetsTheBytesWhereItLeads_data() {
    QTest::addColumn<bool>("root");       // another user's links need root to plant
    QTest::addColumn<QString>("prepare"); // shell, in a folder that holds in.vlk
    QTest::addColumn<QString>("run");     // the program is "$0"; standard output is a pipe
    QTest::addColumn<QString>("show");    // what the target holds afterwards
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out"); // of run and show together
    QTest::addColumn<QByteArray>("errors");
    const QString apply = QStringLiteral("\"$0\" --apply reverse in.vlk --output ");
    const QString stdoutKept = QStringLiteral("test -L /dev/stdout || echo replaced");

    QTest::newRow("a file") << false << QString() << apply + "out.vlk"
                            << QStringLiteral("cat out.vlk") << 0 << Reversed << QByteArray();
    QTest::newRow("a link to a file")
        << false << QStringLiteral("echo old > file.vlk; ln -s file.vlk out.vlk")
        << apply + "out.vlk" << QStringLiteral("cat file.vlk; test -L out.vlk && echo link") << 0
        << Reversed + "link\n"
        << QByteArray();
    QTest::newRow("a link that leads nowhere")
        << false << QStringLiteral("ln -s gone.vlk out.vlk") << apply + "out.vlk"
        << QStringLiteral("test -L out.vlk || cat out.vlk; ls") << 0
        << Reversed + "in.vlk\nout.vlk\nrun\n"
        << QByteArray();
    QTest::newRow("- for standard output")
        << false << QString() << apply + "-" << QString() << 0 << Reversed << QByteArray();
    QTest::newRow("/dev/stdout into a pipe") << false << QString() << apply + "/dev/stdout"
                                             << stdoutKept << 0 << Reversed << QByteArray();
    QTest::newRow("/proc/self/fd/1 into a pipe") << false << QString() << apply + "/proc/self/fd/1"
                                                 << QString() << 0 << Reversed << QByteArray();
    QTest::newRow("/dev/stdout into a file opened for append")
        << false << QStringLiteral("echo earlier > log") << apply + "/dev/stdout >> log"
        << QStringLiteral("cat log") << 0 << "earlier\n" + Reversed << QByteArray();
    QTest::newRow("/dev/stdout between the shell's own writes")
        << false << QString() << "{ echo before; " + apply + "/dev/stdout && echo after; } > log"
        << QStringLiteral("cat log") << 0 << "before\n" + Reversed + "after\n"
        << QByteArray();
    QTest::newRow("/dev/stdout into a socket")
        << false << QString()
        << "python3 -c 'import socket, subprocess, sys\n"
           "ours, theirs = socket.socketpair()\n"
           "status = subprocess.call(sys.argv[1:], stdout=theirs)\n"
           "theirs.close()\n"
           "sys.stdout.buffer.write(ours.recv(65536))\n"
           "sys.exit(status)' " +
               apply + "/dev/stdout"
        << stdoutKept << 0 << Reversed << QByteArray();
    QTest::newRow("a FIFO") << false << QStringLiteral("mkfifo fifo; cat fifo > got &")
                            << apply + "fifo"
                            << QStringLiteral("wait; cat got; test -p fifo && echo fifo") << 0
                            << Reversed + "fifo\n"
                            << QByteArray();

    const QString secretKept = QStringLiteral("cat mine/secret");
    QTest::newRow("--output through another user's link in a sticky folder")
        << true << Shared + "plant \"$PWD/mine/secret\" shared/out.vlk" << apply + "shared/out.vlk"
        << secretKept + "; test -L shared/out.vlk && echo link" << 1 << QByteArray("secret\nlink\n")
        << Refused("shared/out.vlk");
    QTest::newRow("--map through another user's link in a sticky folder")
        << true << Shared + "plant \"$PWD/mine/secret\" shared/out.svg"
        << QStringLiteral("\"$0\" --map shared/out.svg in.vlk") << secretKept << 1
        << QByteArray("secret\n") << Refused("shared/out.svg");
    QTest::newRow("a save through another user's link in a sticky folder")
        << true << Shared + "plant \"$PWD/in.vlk\" shared/a.vlk"
        << QStringLiteral("\"$0\" --apply reverse shared/a.vlk") << QStringLiteral("cat in.vlk")
        << 1 << Input << Refused("shared/a.vlk");
    QTest::newRow("another user's link to a folder along the way")
        << true << Shared + "plant \"$PWD/mine\" shared/dir" << apply + "shared/dir/out.vlk"
        << QStringLiteral("ls mine") << 1 << QByteArray("secret\n")
        << Refused("shared/dir/out.vlk");
    QTest::newRow("a link of one's own to another user's link")
        << true
        << Shared + "plant \"$PWD/mine/secret\" shared/out.vlk; ln -s shared/out.vlk mine.vlk"
        << apply + "mine.vlk" << secretKept << 1 << QByteArray("secret\n") << Refused("mine.vlk");
    QTest::newRow("one's own link in a sticky folder")
        << false << Shared + "ln -s \"$PWD/mine/secret\" shared/out.vlk" << apply + "shared/out.vlk"
        << secretKept << 0 << Reversed << QByteArray();
    QTest::newRow("the sticky folder's owner's link")
        << true << Shared + "chown 65534 shared; plant \"$PWD/mine/secret\" shared/out.vlk"
        << apply + "shared/out.vlk" << secretKept << 0 << Reversed << QByteArray();
    QTest::newRow("another user's link in a folder that is not sticky")
        << true << Shared + "chmod 0777 shared; plant \"$PWD/mine/secret\" shared/out.vlk"
        << apply + "shared/out.vlk" << secretKept << 0 << Reversed << QByteArray();
}

void CommandLineTargetsTest::eachNameGetsTheBytesWhereItLeads() {
    QFETCH(bool, root);
    QFETCH(QString, prepare);
    QFETCH(QString, run);
    QFETCH(QString, show);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, errors);
    if (root && ::geteuid() != 0)
        QSKIP("another user's link needs root to plant");
    TempFolder folder;
    WriteBytes(folder.Path(QStringLiteral("in.vlk")), Input);
    const QString script =
        QStringLiteral("mkdir -m 700 run; export XDG_RUNTIME_DIR=\"$PWD/run\" "
                       "XDG_CACHE_HOME=\"$PWD/cache\"\n%1\n%2\ns=$?\n%3\nexit $s")
            .arg(prepare, run, show);
    QProcess shell;
    shell.setWorkingDirectory(folder.Folder());
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), script, QStringLiteral(VELKAR_PROGRAM)});
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(shell.readAllStandardError(), errors);
    QCOMPARE(shell.readAllStandardOutput(), out);
    QCOMPARE(shell.exitCode(), status);
}

QTEST_MAIN(CommandLineTargetsTest)
#include "CommandLineTargetsTest.moc"
