/*
 * Checks how the list of port names is put together and how often the system is asked for it. The
 * names are the system's ports followed by the entries of an environment variable. SerialPortWatch
 * is given a listing function that counts its calls and a directory to watch, so a plain file
 * there can play a device node. The watch needs the event loop to notice a change, and it lists
 * again inside portNames(), so the tests keep calling both.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSerialPortInfo>
#include <QTemporaryDir>

#include "Core/Communication/SerialPortList.h"

using communication::defaultSerialPortNames;
using communication::kExtraPortsVariable;
using communication::ListedPort;
using communication::SerialPortWatch;

class TestSerialPortList : public QObject {
    Q_OBJECT

private slots:
    // The variable belongs to the process and would otherwise reach the next test or row.
    void cleanup() { qunsetenv(kExtraPortsVariable); }

    void extraPorts_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("unset") << false << QStringList() << QStringList();
        QTest::newRow("empty") << true << QStringList() << QStringList();
        QTest::newRow("one path") << true << QStringList{"/dev/pts/7"} << QStringList{"/dev/pts/7"};
        QTest::newRow("empty entries skipped")
            << true << QStringList{"", "/tmp/a", "", "", "/tmp/b", ""} << QStringList{"/tmp/a", "/tmp/b"};
        QTest::newRow("no repeats")
            << true << QStringList{"/tmp/a", "/tmp/b", "/tmp/a"} << QStringList{"/tmp/a", "/tmp/b"};
        // Both entries name the same place, but they are compared as text and so both stay.
        QTest::newRow("links kept as given, not resolved")
            << true << QStringList{"/tmp/pump-link", "/tmp/../tmp/pump-link"}
            << QStringList{"/tmp/pump-link", "/tmp/../tmp/pump-link"};

        // Depends on the machine: without a serial port there is nothing to repeat and the row is
        // left out. The port is listed by name but given here by its path, and must still be
        // recognised.
        const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        if (!ports.isEmpty()) {
            QTest::newRow("a listed port given again by its path")
                << true << QStringList{ports.first().systemLocation(), "/tmp/a"} << QStringList{"/tmp/a"};
        }
    }

    void extraPorts()
    {
        QFETCH(bool, set);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        if (set) {
            qputenv(kExtraPortsVariable, entries.join(QDir::listSeparator()).toLocal8Bit());
        }

        // The expected list starts with whatever ports this machine has, so the test also holds
        // where there are some.
        QStringList system;
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
            system << port.portName();
        }
        QCOMPARE(defaultSerialPortNames(), system + expected);
    }

    void watchListsAgainOnlyWhenTheDeviceSetChanges()
    {
        QTemporaryDir devices;
        QVERIFY(devices.isValid());
        int listings = 0;
        QList<ListedPort> listed{{"ttyS0", "/dev/ttyS0"}};
        // The function captures by reference, so later changes to the list show up at the next
        // listing and not before.
        SerialPortWatch watch(nullptr, devices.path(), [&] {
            ++listings;
            return listed;
        });
        qputenv(kExtraPortsVariable, "/tmp/pump-link");

        QCOMPARE(watch.portNames(), (QStringList{"ttyS0", "/tmp/pump-link"}));
        QVERIFY(watch.watching());
        QCOMPARE(listings, 1);
        for (int tick = 0; tick < 5; ++tick) {
            QCoreApplication::processEvents();
            QCOMPARE(watch.portNames(), (QStringList{"ttyS0", "/tmp/pump-link"}));
        }
        QCOMPARE(listings, 1);

        // The extra ports are read on every call.
        qputenv(kExtraPortsVariable, "/tmp/other-link");
        QCOMPARE(watch.portNames(), (QStringList{"ttyS0", "/tmp/other-link"}));
        QCOMPARE(listings, 1);

        // A new device node: the next call lists the system's ports again.
        listed.append({"ttyUSB0", devices.filePath("ttyUSB0")});
        QFile node(devices.filePath("ttyUSB0"));
        QVERIFY(node.open(QIODevice::WriteOnly));
        node.close();
        QTRY_COMPARE(watch.portNames(), (QStringList{"ttyS0", "ttyUSB0", "/tmp/other-link"}));
        // More than one listing is allowed here, as the watch may list again until the change has
        // settled.
        QVERIFY(listings >= 2);

        // Once the change has settled, no more listings.
        QTest::qWait(SerialPortWatch::kSettleMs + 100);
        // Takes up a listing that may still be due, so that the count read next is final.
        watch.portNames();
        const int settled = listings;
        for (int tick = 0; tick < 5; ++tick) {
            QCoreApplication::processEvents();
            watch.portNames();
        }
        QCOMPARE(listings, settled);

        // A removed node as well, and invalidate() on demand.
        listed.removeLast();
        QVERIFY(QFile::remove(devices.filePath("ttyUSB0")));
        QTRY_COMPARE(watch.portNames(), (QStringList{"ttyS0", "/tmp/other-link"}));
        QTest::qWait(SerialPortWatch::kSettleMs + 100);
        watch.portNames();
        const int removed = listings;
        watch.invalidate();
        watch.portNames();
        // Exactly one more, although nothing in the directory has changed.
        QCOMPARE(listings, removed + 1);
    }

    void withoutAWatchableDirectoryTheListIsReadSlowly()
    {
        int listings = 0;
        constexpr int kSlowMs = 300;
        SerialPortWatch watch(
            nullptr, QStringLiteral("/nonexistent-device-directory"),
            [&] {
                ++listings;
                return QList<ListedPort>{};
            },
            kSlowMs);
        // Started before the first listing, so the time measured at the end can't come out shorter
        // than the gap between the two listings.
        QElapsedTimer clock;
        clock.start();
        watch.portNames();
        QVERIFY(!watch.watching());
        QCOMPARE(listings, 1);
        watch.portNames();
        // On a busy machine the 300 ms may already be over, and then a second listing would be
        // right.
        if (clock.elapsed() < kSlowMs) {
            QCOMPARE(listings, 1);
        }
        // The comma expression calls portNames() on each try and then looks at the count, since
        // the call itself does the listing.
        QTRY_VERIFY_WITH_TIMEOUT((watch.portNames(), listings == 2), 5000);
        QVERIFY(clock.elapsed() >= kSlowMs);
    }
};

QTEST_GUILESS_MAIN(TestSerialPortList)
#include "tst_serialportlist.moc"
