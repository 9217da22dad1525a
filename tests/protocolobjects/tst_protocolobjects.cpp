/*
 * Tests the protocol objects as a group and the Qt types they hand out. One part uses a fake
 * engine to check registration order, the subscribe helpers and signals that cross threads.
 * Another joins the objects to the real engine and request log through Link, which captures
 * outgoing frames, feeds in replies as hex and moves a fake clock to force time-outs. The rest
 * reads and writes gadget properties through the meta-object, including float values that do not
 * fit an int.
 */
#include <QtTest>

#include <array>
#include <cmath>
#include <limits>
#include <thread>

#include "Core/Communication/ProtocolObjects/AnalogFilterData.h"
#include "Core/Communication/ProtocolObjects/CelerationLimits.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "ObjectTestSupport.h"
#include "Protocol/Protocol.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolRequestLog.h"
#include "Protocol/SystemInterface.h"

using namespace communication::objects;
using namespace support;
using Engine = baltrin::protocol::Protocol;

namespace {

// A clock that stands still until a test or a Wait call moves it, so time-outs can be provoked
// without real waiting.
class FakeSystem : public device::SystemInterface {
public:
    std::uint64_t GetTimeMs() override { return now; }
    void Wait(std::uint32_t milliseconds) override { now += milliseconds; }
    void Log(const char*) override {}
    const char* GetSystemInfo() override { return ""; }

    std::uint64_t now = 1000;
};

// Keeps each outgoing frame as hex text and reports it as accepted.
class Sink : public bp::PayloadOutHandler {
public:
    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override
    {
        frames << Hex(bytes, length);
        return true;
    }

    QStringList frames;
};

// The real engine and request log with a capturing transmit side.
struct Link {
    // The sink is declared after the engine, so it is connected here in the body, where both have
    // been constructed.
    Link() { engine.SetPayloadOutHandler(&sink); }

    msg::Status Receive(const QByteArray& hex)
    {
        // QByteArray::fromHex skips spaces, so the tests can group the bytes of a frame by field.
        const QByteArray bytes = QByteArray::fromHex(hex);
        return engine.ReceivePayload(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }

    // The id the engine gave the last request it sent.
    QByteArray LastId() const { return sink.frames.last().left(2).toLatin1(); }

    // Time-outs do not come by themselves: the clock has to move first, and then the log must be
    // asked to look for overdue requests and report them to the engine.
    void TimeOut()
    {
        system.now += 250;
        log.CheckTimeouts(engine);
    }

    // The declaration order matters. The log takes the clock, and the engine takes the transmit
    // buffer and the log, so each must be declared before its user. Destruction runs the other
    // way, so the engine goes before the three things it leans on.
    FakeSystem system;
    bp::ProtocolRequestLog log{100, &system};
    std::array<std::uint8_t, 2048> transmit{};
    Engine engine{transmit.data(), transmit.size(), &log};
    Sink sink;
    communication::SendLock lock;
};

// The smallest subscribable object: attributes 0 to 3 of 2/1.
class Subscribable : public ProtocolObjectSubscribeInterface, public bp::ProtocolBaseObject {
public:
    Subscribable(bp::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock)
        : bp::ProtocolBaseObject(protocol)
        , mSendLock(sendLock)
    {
        // These fields stay the same for the object's lifetime; the attribute is passed separately
        // with each subscribe or unsubscribe call.
        mRequest.type = msg::Request;
        mRequest.object = bp::ProtocolObjectId::Pump;
        mRequest.instance = 1;
    }

    bool Subscribe(std::uint8_t attribute, std::uint16_t periodMs, bool onChange) override
    {
        // The range check comes first, and && keeps an attribute above 3 from reaching the send at
        // all.
        return attribute <= 3 && SendSubscribe(mSendLock, mProtocol, mRequest, attribute, periodMs, onChange, OV_HERE);
    }

    bool Unsubscribe(std::uint8_t attribute) override
    {
        return attribute <= 3 && SendUnsubscribe(mSendLock, mProtocol, mRequest, attribute);
    }

private:
    // Held by reference, so the lock has to outlive this object.
    communication::SendLock& mSendLock;
    bp::ProtocolMessage mRequest;
};

// Starting at propertyOffset leaves out inherited properties. The result keeps declaration order,
// with entries such as "input:int".
QStringList PropertyNames(const QMetaObject& meta)
{
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        names << QString::fromLatin1(property.name()) + QLatin1Char(':') + QString::fromLatin1(property.typeName());
    }
    return names;
}

// Stores the float directly in the field and reads it back through the property, so the conversion
// under test is the one the property performs.
int ReadInput(float value)
{
    AnalogFilterData data;
    data.input = value;
    const QMetaObject& meta = AnalogFilterData::staticMetaObject;
    return meta.property(meta.indexOfProperty("input")).readOnGadget(&data).toInt();
}

} // namespace

class TestProtocolObjects : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void registration();
    void throughTheEngine();
    void failedWriteLeavesNoRequest();
    void subscribe();
    void gadgetProperties_data();
    void gadgetProperties();
    void filterDataTruncates_data();
    void filterDataTruncates();
    void filterDataWrite();
    void queuedAcrossThreads();
};

// Handlers go to the engine in their fixed order; the accessors reach the registered objects.
void TestProtocolObjects::registration()
{
    communication::SendLock lock;
    FakeEngine engine;
    ProtocolObjects objects(&engine, lock);

    QStringList registered;
    // Handlers are listed as object/instance, in the order in which the engine received them.
    for (const bp::ProtocolMessageHandler* handler : engine.handlers)
        registered << QStringLiteral("%1/%2").arg(handler->object).arg(handler->instance);
    // The extra parentheses keep the commas inside the braces from being taken as macro arguments.
    // The index checks below depend on this order.
    QCOMPARE(registered, (QStringList{"4/3", "4/4", "4/1", "1/1", "1/3", "3/1", "3/2", "7/1", "6/1", "1/2", "2/2", "0/2", "0/0", "0/1", "2/1", "5/1"}));
    // The cast yields the base pointer that the engine stores; with multiple inheritance it can
    // differ from the object's own address, so both sides must have the handler type.
    QCOMPARE(engine.handlers.at(0), static_cast<bp::ProtocolMessageHandler*>(objects.analogCalibrationObject()));
    QCOMPARE(engine.handlers.at(1), static_cast<bp::ProtocolMessageHandler*>(objects.analogFilterObject()));
    QCOMPARE(engine.handlers.at(2), static_cast<bp::ProtocolMessageHandler*>(objects.analogInputObject()));
    QCOMPARE(engine.handlers.at(3), static_cast<bp::ProtocolMessageHandler*>(objects.deviceObject()));
    QCOMPARE(engine.handlers.at(4), static_cast<bp::ProtocolMessageHandler*>(objects.firmwareUpdateObject()));
    QCOMPARE(engine.handlers.at(5), static_cast<bp::ProtocolMessageHandler*>(objects.motorObject()));
    QCOMPARE(engine.handlers.at(6), static_cast<bp::ProtocolMessageHandler*>(objects.motorStepperObject()));
    QCOMPARE(engine.handlers.at(7), static_cast<bp::ProtocolMessageHandler*>(objects.loggerObject()));
    QCOMPARE(engine.handlers.at(8), static_cast<bp::ProtocolMessageHandler*>(objects.networkObject()));
    QCOMPARE(engine.handlers.at(9), static_cast<bp::ProtocolMessageHandler*>(objects.oemDeviceObject()));
    QCOMPARE(engine.handlers.at(10), static_cast<bp::ProtocolMessageHandler*>(objects.primeObject()));
    // The index skips 11 and 13: handlers 0/2 and 0/1 are checked only by the list above.
    QCOMPARE(engine.handlers.at(12), static_cast<bp::ProtocolMessageHandler*>(objects.protocolObject()));
    QCOMPARE(engine.handlers.at(14), static_cast<bp::ProtocolMessageHandler*>(objects.pumpObject()));
    QCOMPARE(engine.handlers.back(), static_cast<bp::ProtocolMessageHandler*>(objects.speedCommanderObject()));
}

// Requests out and replies in through the real engine and request log.
void TestProtocolObjects::throughTheEngine()
{
    Link link;
    ProtocolObjects objects(&link.engine, link.lock);
    // The spies must exist before the first reply, since they record only what is emitted after
    // their creation.
    QSignalSpy details(objects.deviceObject(), &DeviceObject::receivedDeviceDetails);
    QSignalSpy keepAliveTimeout(objects.protocolObject(), &ProtocolObject::keepAliveTimeout);
    LogCapture log;

    QVERIFY(objects.deviceObject()->GetAll());
    // mid(3) drops the id, two hex digits and a space, because the engine chooses it. What remains
    // ends in object 1, instance 1, attribute 0 and operation 1.
    QCOMPARE(link.sink.frames.last().mid(3), QStringLiteral("00 01 01 00 01"));
    // The reply must repeat the id of the request. 0400 is the payload length 4, low byte first,
    // and the payload 01 01 12 00 becomes {1, 1, 18, 0}, as 0x12 is 18.
    QCOMPARE(link.Receive(link.LastId() + "01 00 0400 01011200"), msg::Success);
    QCOMPARE(details.count(), 1);
    QCOMPARE(details.at(0).at(0).value<DeviceDetails>(), (DeviceDetails{1, 1, 18, 0}));

    QVERIFY(objects.protocolObject()->RequestVersion());
    // The length, 2, agrees with the payload, but a version needs three bytes. The handler's false
    // comes back from the engine as Failed, with a single warning in the log.
    QCOMPARE(link.Receive(link.LastId() + "01 00 0200 0102"), msg::Failed);
    const QStringList logged = log.take();
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged.at(0).startsWith("WARN|") && logged.at(0).contains("ProtocolObject::")
                 && logged.at(0).endsWith("|Protocol message data read failure"),
             qPrintable(logged.at(0)));

    // A Set from the pump to the test object is refused, keeping the pump's id.
    QCOMPARE(link.Receive("2a 00 00 01 06 02"), msg::Success);
    // The incoming frame names object 0, instance 1, attribute 6 and operation 2 after its id and
    // type. The answer is only the id and two more bytes, without a payload.
    QCOMPARE(link.sink.frames.last(), QStringLiteral("2a 03 05"));
    // Object 0 is served, its instance 3 is not.
    QCOMPARE(link.Receive("2b 00 00 03 00 00"), msg::InvalidInstance);

    QVERIFY(objects.protocolObject()->RequestKeepAlive());
    link.TimeOut();
    QCOMPARE(keepAliveTimeout.count(), 1);
}

// A payload that did not fit never reached the request log: no time-out follows.
void TestProtocolObjects::failedWriteLeavesNoRequest()
{
    Link link;
    ProtocolBandwidthObject bandwidth(&link.engine, link.lock);
    // ProtocolObjects registers its own handlers, but a single object has to be registered by hand
    // before the engine can pass it a time-out.
    link.engine.RegisterMessageHandler(&bandwidth);
    SignalRecorder recorder(&bandwidth);
    LogCapture log;

    QVERIFY(!bandwidth.AppSendsPayload(1279));
    // Had the refused request been logged, moving the clock would now produce a time-out signal.
    link.TimeOut();
    QCOMPARE(link.sink.frames, QStringList());
    QCOMPARE(recorder.take(), QStringList());

    // The counterpart that gives the silence above its meaning: a payload that fits is logged, and
    // the same clock step does raise the error.
    QVERIFY(bandwidth.AppSendsPayload(1));
    link.TimeOut();
    QCOMPARE(recorder.take(), QStringList{"protocolTxError(NakStatus, RequestAckTimeout)"});
}

void TestProtocolObjects::subscribe()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    Subscribable object(&engine, lock);

    QVERIFY(object.Subscribe(1, 1000, true));
    QVERIFY(object.Subscribe(3, 20, false));
    QVERIFY(object.Unsubscribe(3));
    // 4 is the first attribute out of range. These two calls add neither a sent line nor a lock
    // entry below, where three of each are expected.
    QVERIFY(!object.Subscribe(4, 1000, true));
    QVERIFY(!object.Unsubscribe(4));
    // Period 1000 is e8 03 followed by the on-change flag 01; period 20 without on-change is 14 00
    // 00. Unsubscribing uses operation 7 and an empty payload.
    QCOMPARE(engine.take(), (QStringList{"Request 2/1 att=1 op=6 [e8 03 01]", "Request 2/1 att=3 op=6 [14 00 00]",
                                         "Request 2/1 att=3 op=7 []"}));
    QCOMPARE(engine.lockHeld, (std::vector<bool>{true, true, true}));

    engine.accept = false;
    // Attribute 1 is in range, so false can only come from the refusing engine.
    QVERIFY(!object.Subscribe(1, 1000, true));
    QVERIFY(!object.Unsubscribe(1));
}

// Properties are looked up by exact name, and the spelling differs between the types: some names
// begin with a capital, others do not. A renamed, retyped or reordered property fails here.
void TestProtocolObjects::gadgetProperties_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<QStringList>("properties");

    QTest::newRow("speed range") << &QSpeedRangeProfile::staticMetaObject
                                 << QStringList{"MinimumSpeedDrpm:int", "MaximumSpeedDrpm:int", "MinimumInput:int",
                                                "MaximumInput:int", "Hysteresis:int"};
    QTest::newRow("celeration limits") << &CelerationLimits::staticMetaObject
                                       << QStringList{"minimumRpmPerSec:int", "maximumRpmPerSec:int"};
    QTest::newRow("filter data") << &AnalogFilterData::staticMetaObject
                                 << QStringList{"input:int", "output:int", "inputVariance:int", "outputVariance:int"};
}

void TestProtocolObjects::gadgetProperties()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(QStringList, properties);
    QCOMPARE(PropertyNames(*meta), properties);
}

void TestProtocolObjects::filterDataTruncates_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("property");

    QTest::newRow("2.9") << 2.9F << 2;
    // Conversion drops the fraction toward zero; rounding down would give -3.
    QTest::newRow("-2.9") << -2.9F << -2;
    // NaN has no integer counterpart and is read as 0.
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0;
    // Values beyond the int range stop at its nearest end: 1e30 gives 2147483647.
    QTest::newRow("1e30") << 1e30F << std::numeric_limits<int>::max();
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << std::numeric_limits<int>::min();
    // -2^31 is exact as a float and equals the smallest int, so the limit itself must come through
    // unchanged.
    QTest::newRow("-2^31") << -2147483648.0F << std::numeric_limits<int>::min();
}

// The floats come from the pump; no value may make the int reading undefined.
void TestProtocolObjects::filterDataTruncates()
{
    QFETCH(float, value);
    QFETCH(int, property);
    QCOMPARE(ReadInput(value), property);
}

void TestProtocolObjects::filterDataWrite()
{
    AnalogFilterData data;
    // A start value other than the expected one shows that the write really replaced it.
    data.outputVariance = 7.5F;
    const QMetaObject& meta = AnalogFilterData::staticMetaObject;
    // 16777217 is 2^24 + 1, which a float with its 24-bit significand cannot hold, so the stored
    // value is 16777216. Large ints written through the property can lose their last digits.
    QVERIFY(meta.property(meta.indexOfProperty("outputVariance")).writeOnGadget(&data, 16777217));
    QCOMPARE(data.outputVariance, 16777216.0F);

    QSpeedRangeProfile profile;
    const QMetaObject& profileMeta = QSpeedRangeProfile::staticMetaObject;
    QVERIFY(profileMeta.property(profileMeta.indexOfProperty("Hysteresis")).writeOnGadget(&profile, -5));
    QCOMPARE(profile.Hysteresis, -5);
}

// Handlers run in the communication thread; their records must arrive queued in this one.
void TestProtocolObjects::queuedAcrossThreads()
{
    // Queued connections copy their arguments by meta-type, so the types have to be registered.
    // The lookup goes by exact name, and an unknown name gives an invalid type.
    for (const char* name : {"baltrin::SemanticVersion", "communication::objects::DeviceDetails",
                             "communication::objects::QSpeedRangeProfile", "communication::objects::CelerationLimits",
                             "communication::objects::AnalogFilterData", "baltrin::protocol::message::Status",
                             "baltrin::protocol::message::Type", "std::uint8_t"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);

    communication::SendLock lock;
    FakeEngine engine;
    ProtocolObjects objects(&engine, lock);
    DeviceDetails details;
    baltrin::SemanticVersion version;
    std::uint8_t timedOut = 0;
    // With a queued connection the lambda runs in the thread of the context object, here the test
    // thread, once its event loop turns. It therefore writes the locals without a race against the
    // handler thread.
    connect(objects.deviceObject(), &DeviceObject::receivedDeviceDetails, this,
            [&](const DeviceDetails& received) { details = received; }, Qt::QueuedConnection);
    connect(objects.deviceObject(), &DeviceObject::getTimedOut, this,
            [&](std::uint8_t attribute) { timedOut = attribute; }, Qt::QueuedConnection);
    connect(objects.protocolObject(), &ProtocolObject::getVersionResponse, this,
            [&](const baltrin::SemanticVersion& received) { version = received; }, Qt::QueuedConnection);

    // The handlers run in a second thread, which is joined before anything is compared. At that
    // point the signals are only queued, and the locals still have their initial values.
    std::thread([&] {
        bp::ProtocolMessage message = Build(Ack(bp::GetAll, 0, "05010203"), *objects.deviceObject());
        objects.deviceObject()->HandleMessage(message);
        message = Build(Timeout(bp::Get, 9), *objects.deviceObject());
        objects.deviceObject()->HandleMessage(message);
        message = Build(Ack(bp::Get, 1, "040506"), *objects.protocolObject());
        objects.protocolObject()->HandleMessage(message);
    }).join();

    // QTRY_COMPARE runs the event loop until the version arrives. It was emitted last, and queued
    // calls to one receiver are delivered in order, so the other two values are already there and
    // plain comparisons suffice.
    QTRY_COMPARE(version, (baltrin::SemanticVersion{4, 5, 6}));
    QCOMPARE(details, (DeviceDetails{5, 1, 2, 3}));
    QCOMPARE(timedOut, std::uint8_t(9));
}

QTEST_GUILESS_MAIN(TestProtocolObjects)
#include "tst_protocolobjects.moc"
