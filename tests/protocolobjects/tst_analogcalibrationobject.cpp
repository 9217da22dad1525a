/*
 * Checks AnalogCalibrationObject in both directions without a device: what its requests hand to a
 * fake engine, and what HandleMessage makes of an incoming message. Two tests are table driven: a
 * _data method fills the rows, and its partner runs once for each row with a new object, engine
 * and lock. Payloads are written as hex text, two digits a byte, with floats low byte first. The
 * last test looks at the log line of a failed read.
 */
#include <QtTest>

#include <limits>

#include "Core/Communication/ProtocolObjects/AnalogCalibrationObject.h"
#include "ObjectTestSupport.h"

using communication::objects::AnalogCalibrationObject;
using namespace support;

namespace {

// Slope 1.5, offset -2.25.
const QByteArray kCalibration = "0000c03f" "000010c0";

} // namespace

class TestAnalogCalibrationObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests_data();
    void requests();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsHandler();
};

void TestAnalogCalibrationObject::requests_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<float>("slope"); // NaN: a Get
    QTest::addColumn<float>("offset");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("debug");

    const float get = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("get") << 1 << get << 0.0F << true << QStringList{"Request 4/3 att=1 op=0 []"}
                         << "GetCalibration attr:1";
    // A Get is not held back for attribute 7, whereas a Set is for attribute 3 below.
    QTest::newRow("get of any attribute") << 7 << get << 0.0F << true << QStringList{"Request 4/3 att=7 op=0 []"}
                                          << "GetCalibration attr:7";
    // 1.5 is 0x3fc00000 and -2.25 is 0xc0100000, so the payload is 00 00 c0 3f followed by 00 00
    // 10 c0.
    QTest::newRow("set") << 2 << 1.5F << -2.25F << true
                         << QStringList{"Request 4/3 att=2 op=2 [00 00 c0 3f 00 00 10 c0]"}
                         << "SetCalibration attr:2 slope:1.5 offset:-2.25";
    QTest::newRow("set of attribute 3") << 3 << 1.0F << 0.0F << false << QStringList{}
                                        << "SetCalibration attr:3 slope:1 offset:0";
    QTest::newRow("an infinite slope is not sent") << 0 << inf << 0.0F << false << QStringList{}
                                                   << "SetCalibration attr:0 slope:inf offset:0";
    // NaN is tried in the offset alone, because a NaN slope would turn the row into a Get.
    QTest::newRow("a NaN offset is not sent") << 0 << 1.0F << std::numeric_limits<float>::quiet_NaN() << false
                                              << QStringList{} << "SetCalibration attr:0 slope:1 offset:nan";
}

// Each request logs its DEBUG line first, whether it is sent or not.
void TestAnalogCalibrationObject::requests()
{
    QFETCH(int, attribute);
    QFETCH(float, slope);
    QFETCH(float, offset);
    QFETCH(bool, sent);
    QFETCH(QStringList, requests);
    QFETCH(QString, debug);

    communication::SendLock lock;
    FakeEngine engine;
    // Gives the fake the lock, so that lockHeld can tell whether it was held at each request.
    engine.lock = &lock;
    AnalogCalibrationObject object(&engine, lock);
    LogCapture log("DEBUG");

    const auto send = [&] {
        return std::isnan(slope) ? object.GetCalibration(std::uint8_t(attribute))
                                 : object.SetCalibration(std::uint8_t(attribute), slope, offset);
    };
    QCOMPARE(send(), sent);
    QCOMPARE(engine.take(), requests);
    QCOMPARE(log.takeMessages(), QStringList{"DEBUG " + debug});
    // One true for each request; a row without requests expects an empty vector, as a refused Set
    // must not reach the engine.
    QCOMPARE(engine.lockHeld, std::vector<bool>(requests.size(), true));

    // Must stay after the log check, since this second call would add a DEBUG line of its own. An
    // engine that refuses makes the call return false.
    engine.accept = false;
    QVERIFY(!send());
}

void TestAnalogCalibrationObject::handleMessage_data()
{
    AddHandlerColumns();
    // Nothing is ever sent back, and every message counts as handled.
    const auto row = [](const char* name, Incoming in, QStringList emitted, QStringList logged = {}) {
        // The values must follow the order of the columns: message, handled, signals, replies, log
        // lines.
        QTest::newRow(name) << in << true << emitted << kNothing << logged;
    };

    row("calibration", Ack(bp::Get, 2, kCalibration), {"ackGetCalibration(2, 1.5, -2.25)"});
    row("calibration with a byte more", Ack(bp::Get, 0, kCalibration + "00"), {"ackGetCalibration(0, 1.5, -2.25)"});
    // The slope is there but the offset is missing, so no half-read calibration may be emitted.
    row("calibration of 4 bytes", Ack(bp::Get, 2, "0000c03f"), {"invalidData(2)"}, kReadFailure);
    row("calibration of attribute 3", Ack(bp::Get, 3, kCalibration), {"invalidAttribute(3)"});
    row("get refused", NakStatus(msg::InvalidAttribute, bp::Get, 1), {"nakGet(1)"});
    row("get of attribute 5 refused", NakStatus(msg::InvalidAttribute, bp::Get, 5), {"invalidAttribute(5)"});

    // A refused Set has its own outcome, never the acceptance's.
    row("set acknowledged", Ack(bp::Set, 0), {"ackSetCalibration(true, 0)"});
    row("set refused", NakStatus(msg::InvalidMessageData, bp::Set, 1), {"ackSetCalibration(false, 1)"});
    row("set of attribute 4 acknowledged", Ack(bp::Set, 4), {"invalidAttribute(4)"});
    // A refused Set is reported with its attribute as it came, even 9, whereas the acknowledged
    // Set of attribute 4 above is checked and gives invalidAttribute.
    row("set of attribute 9 refused", NakStatus(msg::InvalidAttribute, bp::Set, 9), {"ackSetCalibration(false, 9)"});
    row("answer to a subscribe", Ack(bp::Sub, 0), {"invalidOperation()"});

    row("get time-out", Timeout(bp::Get, 1), {"getTimeout(1)"});
    row("set time-out", Timeout(bp::Set, 2), {"setTimeout(2)"});
    // This time-out is dropped without a signal, unlike the answer to a subscribe above, which
    // gives invalidOperation.
    row("subscribe time-out", Timeout(bp::Sub, 0), {});

    row("device update", DeviceRequest(bp::Update, 0, kCalibration), {"invalidType()"});
    row("device get", DeviceRequest(bp::Get, 1), {"invalidType()"});
}

void TestAnalogCalibrationObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    AnalogCalibrationObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestAnalogCalibrationObject::readFailureNamesItsHandler()
{
    communication::SendLock lock;
    FakeEngine engine;
    AnalogCalibrationObject object(&engine, lock);
    LogCapture log;
    // There is no payload, so the read of the calibration must fail.
    bp::ProtocolMessage message = Build(Ack(bp::Get, 1), object);
    object.HandleMessage(message);
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    // Field 1 of the line, counted from 0 between the bars, names the function. The size check has
    // to come first, because at(0) needs an entry.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("AnalogCalibrationObject::HandleGetAck("),
             qPrintable(lines.at(0)));
}

QTEST_GUILESS_MAIN(TestAnalogCalibrationObject)
#include "tst_analogcalibrationobject.moc"
