/*
 * Runs ProtocolTestObject, which provokes protocol errors on purpose and answers requests from the
 * pump, against a fake engine. The request test makes its calls on one object and compares the
 * whole list at the end, because each line depends on the fields left by earlier calls. The
 * message rows cover pump requests, which may need a reply, and responses, which are only turned
 * into signals. The last test checks that a refused reply makes the handler return false.
 */
#include <QtTest>

#include "Core/Communication/ProtocolObjects/ProtocolTestObject.h"
#include "ObjectTestSupport.h"

using communication::objects::ProtocolTestObject;
using namespace support;

class TestProtocolTestObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests();
    void handleMessage_data();
    void handleMessage();
    void answerResultIsTheSend();
};

// One message serves every request: the spoiled fields go back to 0/1 Get,
// while the attribute stays as the last request that set one left it.
void TestProtocolTestObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    ProtocolTestObject object(&engine, lock);

    QVERIFY(object.SendRequestWithInvalidAttribute());
    // Sets no attribute of its own, so 255 from the call before is still in the line; the next two
    // calls keep it as well.
    QVERIFY(object.SendRequestWithInvalidObject());
    QVERIFY(object.SendRequestWithInvalidInstance());
    QVERIFY(object.SendRequestWithInvalidOperation());
    QVERIFY(object.SendRequestThatTimesOut());
    QVERIFY(object.RequestPumpSendsRequestThatTimesOut());
    QVERIFY(object.RequestPumpSendsInvalidAttribute());
    QVERIFY(object.RequestPumpSendsInvalidInstance());
    QVERIFY(object.RequestPumpSendsInvalidObject());
    QVERIFY(object.RequestPumpSendsInvalidOperation());
    // Repeats an earlier call after the attribute has moved on: the first time it went out with
    // attribute 255, now with the 3 that the previous request left.
    QVERIFY(object.SendRequestWithInvalidOperation());
    QCOMPARE(engine.take(), (QStringList{
                                "Request 0/1 att=255 op=0 []",
                                "Request 255/1 att=255 op=0 []",
                                "Request 0/255 att=255 op=0 []",
                                "Request 0/1 att=255 op=255 []",
                                "Request 0/1 att=4 op=0 []",
                                "Request 0/1 att=5 op=0 []",
                                "Request 0/1 att=2 op=0 []",
                                "Request 0/1 att=1 op=0 []",
                                "Request 0/1 att=0 op=0 []",
                                "Request 0/1 att=3 op=0 []",
                                "Request 0/1 att=3 op=255 []",
                            }));
    // One entry for each of the eleven calls above.
    QCOMPARE(engine.lockHeld, std::vector<bool>(11, true));

    engine.accept = false;
    QVERIFY(!object.SendRequestThatTimesOut());
    QVERIFY(!object.SendRequestWithInvalidObject());
}

void TestProtocolTestObject::handleMessage_data()
{
    AddHandlerColumns();
    // No row expects a log line, so that column is fixed to kNothing.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList sent) {
        QTest::newRow(name) << in << handled << emitted << sent << kNothing;
    };

    // The operation is judged before the attribute. With Get, attribute 6 is acknowledged and 255
    // is an invalid attribute, but Set and Update give InvalidOperation for either.
    row("pump set", DeviceRequest(bp::Set, 6), true, {"protocolTestResult(InvalidOperation)"},
        Reply("NakStatus InvalidOperation"));
    row("pump update", DeviceRequest(bp::Update, 255), true, {"protocolTestResult(InvalidOperation)"},
        Reply("NakStatus InvalidOperation"));
    // Handled on purpose without reply or signal, so that the pump's own request runs into its
    // time-out. Returning false would mark it as unhandled instead.
    row("pump get left to time out", DeviceRequest(bp::Get, 5), true, {}, {});
    row("pump get acknowledged", DeviceRequest(bp::Get, 6, "0102"), true, {"protocolTestResult(Success)"},
        Reply("AckStatus Success"));
    row("pump get of attribute 255", DeviceRequest(bp::Get, 255), true, {"protocolTestResult(InvalidAttribute)"},
        Reply("NakStatus InvalidAttribute"));
    // Of the attributes tried with Get, 7 is the one without a rule: it stays unhandled, with
    // neither an answer nor a signal.
    row("pump get of another attribute", DeviceRequest(bp::Get, 7), false, {}, {});

    // An acknowledgement has its own signal with just the status; the other responses share one
    // signal that also carries the type.
    row("ack", Ack(bp::Get, 4), true, {"protocolAck(Success)"}, {});
    row("refusal", NakStatus(msg::InvalidAttribute, bp::Get, 255), true,
        {"protocolResponse(NakStatus, InvalidAttribute)"}, {});
    row("time-out", Timeout(bp::Get, 4), true, {"protocolResponse(NakStatus, RequestAckTimeout)"}, {});
    // Nak is a different type from NakStatus and comes here with status Success, so only the type
    // in the signal shows that it was a refusal.
    row("nak", Incoming{msg::Nak, msg::Success, 0, bp::Get, {}}, true, {"protocolResponse(Nak, Success)"}, {});
}

void TestProtocolTestObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    ProtocolTestObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

// A pump request counts as handled only when its answer goes out.
void TestProtocolTestObject::answerResultIsTheSend()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.accept = false;
    ProtocolTestObject object(&engine, lock);
    // These are the three requests that get an answer: wrong operation, acknowledged Get and
    // invalid attribute. Attribute 5 is left out because it sends nothing that could be refused.
    QVERIFY(!Handle(object, engine, DeviceRequest(bp::Set, 6)).handled);
    QVERIFY(!Handle(object, engine, DeviceRequest(bp::Get, 6)).handled);
    QVERIFY(!Handle(object, engine, DeviceRequest(bp::Get, 255)).handled);
}

QTEST_GUILESS_MAIN(TestProtocolTestObject)
#include "tst_protocoltestobject.moc"
