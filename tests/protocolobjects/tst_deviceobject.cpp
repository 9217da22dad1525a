/*
 * Checks DeviceObject: its two requests, and what HandleMessage makes of answers, refusals and
 * time-outs. The rows of the message table set the handled value themselves, because HandleMessage
 * returns false for a message it cannot use and emits no signal for it.
 */
#include <QtTest>

#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceObject.h"
#include "ObjectTestSupport.h"

using communication::objects::DeviceObject;
using namespace support;

class TestDeviceObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests();
    void handleMessage_data();
    void handleMessage();
};

void TestDeviceObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    DeviceObject object(&engine, lock);

    QVERIFY(object.GetAll());
    QVERIFY(object.Reset());
    // Both requests use attribute 0 and have no payload, so the operation alone tells them apart:
    // 1 for GetAll, 5 for Reset.
    QCOMPARE(engine.take(), (QStringList{"Request 1/1 att=0 op=1 []", "Request 1/1 att=0 op=5 []"}));
    QCOMPARE(engine.lockHeld, (std::vector<bool>{true, true}));

    engine.accept = false;
    QVERIFY(!object.GetAll());
    QVERIFY(!object.Reset());
}

void TestDeviceObject::handleMessage_data()
{
    AddHandlerColumns();
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };

    // The first byte is the type and the next three are the version, shown in decimal: 0x12 is 18,
    // hence 1.18.0.
    row("details 01 01 12 00", Ack(bp::GetAll, 0, "01011200"), true, {"receivedDeviceDetails(type 1 1.18.0)"});
    row("details with a byte more", Ack(bp::GetAll, 0, "0201020304"), true, {"receivedDeviceDetails(type 2 1.2.3)"});
    // With three of the four bytes no details are emitted, and the log line is the one trace
    // besides the false result.
    row("details one byte short", Ack(bp::GetAll, 0, "011200"), false, {}, kReadFailure);
    row("reset acknowledged", Ack(bp::Reset, 0), true, {"receivedResetAck()"});

    row("get-all time-out", Timeout(bp::GetAll, 0), true, {"getTimedOut(0)"});
    row("get time-out", Timeout(bp::Get, 3), true, {"getTimedOut(3)"});
    row("reset time-out", Timeout(bp::Reset, 0), true, {"resetTimedOut()"});
    // A time-out counts as handled even for a Set, whereas a Set's refusal or acknowledgement
    // below does not.
    row("time-out of another operation", Timeout(bp::Set, 0), true, {});

    row("get-all refused", NakStatus(msg::Failed, bp::GetAll, 0), true, {"getRefused(0)"});
    row("reset refused", NakStatus(msg::InvalidOperation, bp::Reset, 0), true, {"resetRefused()"});
    row("refused set", NakStatus(msg::Failed, bp::Set, 0), false, {});
    row("acknowledged set", Ack(bp::Set, 0), false, {});
    // The object sends GetAll itself, but does not handle it as a request from the device.
    row("device request", DeviceRequest(bp::GetAll, 0), false, {});
}

// The device object never answers the pump either.
void TestDeviceObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    DeviceObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

QTEST_GUILESS_MAIN(TestDeviceObject)
#include "tst_deviceobject.moc"
