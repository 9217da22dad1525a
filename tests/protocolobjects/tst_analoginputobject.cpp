/*
 * Checks AnalogInputObject, which turns the pump's updates into one signal per attribute and
 * answers them with a status. The three helpers of the message table stand for its three outcomes:
 * a good update emits its signal and is acknowledged, a bad device request gets a NakStatus and no
 * signal, and an answer or time-out gets no reply. Requests go to a fake engine that records them
 * and whether the lock was held.
 */
#include <QtTest>

#include "Core/Communication/ProtocolObjects/AnalogInputObject.h"
#include "ObjectTestSupport.h"

using communication::objects::AnalogInputObject;
using namespace support;

namespace {

// 12000.0 and 38.5 as little-endian floats.
const QByteArray k12000 = "00803b46";
const QByteArray k38_5 = "00001a42";

} // namespace

class TestAnalogInputObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsHandler();
};

void TestAnalogInputObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    AnalogInputObject object(&engine, lock);

    QVERIFY(object.Subscribe(0, 1000, true));
    // 7 is the highest attribute that can be subscribed to; the calls with 8 and 255 below must
    // not reach the engine.
    QVERIFY(object.Subscribe(7, 30, false));
    QVERIFY(object.Unsubscribe(7));
    QVERIFY(!object.Subscribe(8, 1000, true));
    QVERIFY(!object.Unsubscribe(255));
    // 1000 is 0x03e8, so it is sent as e8 03, and the flag follows as 01 for true or 00 for false.
    QCOMPARE(engine.take(), (QStringList{"Request 4/1 att=0 op=6 [e8 03 01]", "Request 4/1 att=7 op=6 [1e 00 00]",
                                         "Request 4/1 att=7 op=7 []"}));
    QCOMPARE(engine.lockHeld, std::vector<bool>(3, true));

    // Attribute 0 was accepted above, so false has to come from the engine here.
    engine.accept = false;
    QVERIFY(!object.Subscribe(0, 1000, true));
    QVERIFY(!object.Unsubscribe(0));
}

void TestAnalogInputObject::handleMessage_data()
{
    AddHandlerColumns();
    const auto update = [](const char* name, int attribute, const QByteArray& hex, const char* signal) {
        QTest::newRow(name) << DeviceRequest(bp::Update, attribute, hex) << true << QStringList{signal}
                            << Reply("AckStatus Success") << kNothing;
    };
    const auto refused = [](const char* name, Incoming in, const char* reply, QStringList logged = {}) {
        // A refusal still counts as handled, since the pump has been given its answer.
        QTest::newRow(name) << in << true << kNothing << Reply(reply) << logged;
    };
    const auto row = [](const char* name, Incoming in, QStringList emitted) {
        QTest::newRow(name) << in << true << emitted << kNothing << kNothing;
    };

    // The pump's updates, one float each, acknowledged after the signal.
    update("input current", 0, k12000, "updateInputCurrent(12000)");
    update("input voltage", 1, "00409c45", "updateInputVoltage(5000)");
    update("input frequency", 2, "0000fa43", "updateFrequency(500)");
    update("bus voltage", 3, "0080bb46", "updateBusVoltage(24000)");
    update("temperature", 4, k38_5, "updateTemperature(38.5)");
    update("converter current", 5, "0000a544", "updateAdcCurrent(1320)");
    update("converter voltage", 6, "00409c44", "updateAdcVoltage(1250)");
    // Zero is a reading like the others and must be emitted, not taken for missing data.
    update("converter bus voltage", 7, "00000000", "updateAdcBusVoltage(0)");
    update("a byte more is ignored", 4, k38_5 + "ff", "updateTemperature(38.5)");
    // The bytes are 0x7fc00000, a quiet NaN. It is acknowledged like a normal reading, so slots
    // must be ready to receive one.
    update("a NaN reading is passed on as it came", 4, "0000c07f", "updateTemperature(nan)");
    // With a whole float the message gets as far as the attribute check; with two bytes, in the
    // next row, it stops at the read, so the two statuses differ.
    refused("attribute 9", DeviceRequest(bp::Update, 9, k12000), "NakStatus InvalidAttribute");
    // The reading is read before the attribute is looked at.
    refused("attribute 9, two bytes", DeviceRequest(bp::Update, 9, "0080"), "NakStatus InvalidMessageData",
            kReadFailure);
    refused("input current one byte short", DeviceRequest(bp::Update, 0, k12000.chopped(2)),
            "NakStatus InvalidMessageData", kReadFailure);
    refused("device get", DeviceRequest(bp::Get, 0), "NakStatus InvalidOperation");

    // Every reply is the object's acknowledgement, success being an AckStatus.
    row("subscribe acknowledged", Ack(bp::Sub, 0), {"ackResult(true, 0)"});
    row("subscribe refused", NakStatus(msg::MaxSubscriptionsExceeded, bp::Sub, 0), {"ackResult(false, 0)"});
    row("unsubscribe acknowledged", Ack(bp::Unsub, 6), {"ackResult(true, 6)"});
    // The payload of such an answer is not used: the result is reported, but no updateBusVoltage
    // follows for the 12000.
    row("any other answer", Ack(bp::Get, 3, k12000), {"ackResult(true, 3)"});
    row("any other refusal", NakStatus(msg::InvalidOperation, bp::Set, 2), {"ackResult(false, 2)"});

    row("subscribe time-out", Timeout(bp::Sub, 4), {"subscribeTimeout(4)"});
    row("unsubscribe time-out", Timeout(bp::Unsub, 5), {"unsubscribeTimeout(5)"});
    // An answer to a Get is reported through ackResult, but its time-out is dropped without a
    // signal.
    row("get time-out", Timeout(bp::Get, 1), {});
}

void TestAnalogInputObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    AnalogInputObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestAnalogInputObject::readFailureNamesItsHandler()
{
    communication::SendLock lock;
    FakeEngine engine;
    AnalogInputObject object(&engine, lock);
    LogCapture log;
    // One byte is too short for a float, and attribute 2 is valid, so the read is what fails.
    bp::ProtocolMessage message = Build(DeviceRequest(bp::Update, 2, "00"), object);
    object.HandleMessage(message);
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("AnalogInputObject::UpdateHandler("),
             qPrintable(lines.at(0)));
}

QTEST_GUILESS_MAIN(TestAnalogInputObject)
#include "tst_analoginputobject.moc"
