#include <QtTest>

#include <QDir>
#include <QSerialPortInfo>

#include "Core/Communication/SerialPortList.h"

using communication::defaultSerialPortNames;
using communication::kExtraPortsVariable;

class TestSerialPortList : public QObject {
    Q_OBJECT

private slots:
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
        QTest::newRow("links kept as given, not resolved")
            << true << QStringList{"/tmp/pump-link", "/tmp/../tmp/pump-link"}
            << QStringList{"/tmp/pump-link", "/tmp/../tmp/pump-link"};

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

        QStringList system;
        for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
            system << port.portName();
        }
        QCOMPARE(defaultSerialPortNames(), system + expected);
    }
};

QTEST_GUILESS_MAIN(TestSerialPortList)
#include "tst_serialportlist.moc"
