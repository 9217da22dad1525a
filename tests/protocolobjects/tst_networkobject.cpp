/*
 * Tests NetworkObject in both directions without a device: the requests it hands to a FakeEngine,
 * and the signals, replies and log lines that come out of HandleMessage. Requests are compared as
 * text lines that show object, attribute, operation and payload bytes. Incoming messages are table
 * rows built from hex, each giving the expected outcome. The converters registered in initTestCase
 * turn the signal arguments into the texts used in the rows, so they have to be in place before a
 * row is checked. The last test sends the records through a second thread and a queued connection.
 */
#include <QtTest>

#include <thread>

#include "Core/Communication/ProtocolObjects/NetworkObject.h"
#include "ObjectTestSupport.h"

using baltrin::protocol::AnybusModuleType;
using baltrin::protocol::IpConfig;
using communication::objects::NetworkObject;
using namespace support;

namespace {

// The first number of the dotted form is the most significant byte.
QString Dotted(std::uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

QString Format(const IpConfig& c)
{
    // All four texts go in with one arg() call, so the markers are replaced in a single pass.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(c.dhcp ? QStringLiteral("dhcp") : QStringLiteral("static"), Dotted(c.ipAddress), Dotted(c.subnetMask),
             Dotted(c.gatewayAddress));
}

QString Format(const NetworkObject::MacAddress& mac)
{
    // toHex(':') writes lower-case pairs with colons, such as 00:30:11:0a:ff:01, so expected texts
    // must use lower case too.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(mac.data()), int(mac.size())).toHex(':'));
}

// DHCP off, 192.168.1.10, 255.255.255.0, 192.168.1.1.
const QByteArray kIpRecord = "00" "c0a8010a" "ffffff00" "c0a80101";
// This is what Format() returns for kIpRecord; a change to the record, to Format() or to this text
// needs the other two to follow.
const char* const kIpConfigText = "static 192.168.1.10 255.255.255.0 192.168.1.1";

QString With(const char* signal, const char* argument)
{
    // With("updateLinkStatus", "true, false") gives "updateLinkStatus(true, false)", the form in
    // which the rows state an emitted signal.
    return QStringLiteral("%1(%2)").arg(QLatin1String(signal), QLatin1String(argument));
}

} // namespace

class TestNetworkObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requests();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsHandler_data();
    void readFailureNamesItsHandler();
    void queuedAcrossThreads();
};

void TestNetworkObject::initTestCase()
{
    communication::registerMetaTypes();
    // A converter lets a QVariant that holds the type be read as a QString. Registration lasts for
    // the whole process, so once, before the first test function, is enough.
    QMetaType::registerConverter<IpConfig, QString>([](const IpConfig& c) { return Format(c); });
    QMetaType::registerConverter<NetworkObject::MacAddress, QString>(
        [](const NetworkObject::MacAddress& mac) { return Format(mac); });
    QMetaType::registerConverter<AnybusModuleType, QString>(
        [](AnybusModuleType type) { return QStringLiteral("module %1").arg(int(type)); });
}

void TestNetworkObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    // The engine gets the very lock the object was built with, so that it can note for each
    // request whether the lock was held at that moment.
    engine.lock = &lock;
    NetworkObject object(&engine, lock);

    // The members are DHCP flag, address, mask and gateway, with each address as a number whose
    // top byte is the first of the dotted form.
    const IpConfig office{false, 0xC0A8010A, 0xFFFFFF00, 0xC0A80101};
    const IpConfig leased{true, 0x0A000102, 0xFF000000, 0x0A0000FE};
    QVERIFY(object.GetAnybusModule());
    QVERIFY(object.GetAnybusVersion());
    QVERIFY(object.GetMacAddress());
    QVERIFY(object.GetIpConfig());
    QVERIFY(object.SetIpSettings(office, false));
    QVERIFY(object.SetIpSettings(leased, true));
    QVERIFY(object.ResetIpConfig());
    QVERIFY(object.ResetFileSystem());
    QVERIFY(object.Subscribe(5, 1000, true));
    // The attribute is not checked against those the object knows: 200 reaches the engine like 5
    // does.
    QVERIFY(object.Subscribe(200, 20, false)); // any attribute
    QVERIFY(object.Unsubscribe(200));
    // The list is in call order. A Set of the IP settings carries 14 bytes: the DHCP flag, three
    // addresses with the most significant byte first, and the second argument of SetIpSettings as
    // the last byte. Subscribe writes its number the other way round, least significant byte
    // first: 1000 is 0x03E8 and becomes e8 03, followed by the flag.
    QCOMPARE(engine.take(), (QStringList{
                                "Request 6/1 att=1 op=0 []",
                                "Request 6/1 att=2 op=0 []",
                                "Request 6/1 att=3 op=0 []",
                                "Request 6/1 att=4 op=0 []",
                                "Request 6/1 att=4 op=2 [00 c0 a8 01 0a ff ff ff 00 c0 a8 01 01 00]",
                                "Request 6/1 att=4 op=2 [01 0a 00 01 02 ff 00 00 00 0a 00 00 fe 01]",
                                "Request 6/1 att=4 op=5 []",
                                "Request 6/1 att=6 op=5 []",
                                "Request 6/1 att=5 op=6 [e8 03 01]",
                                "Request 6/1 att=200 op=6 [14 00 00]",
                                "Request 6/1 att=200 op=7 []",
                            }));
    // One entry per request above; a request added to this test needs the count raised as well.
    QCOMPARE(engine.lockHeld, std::vector<bool>(11, true));

    // From here the engine turns requests down, and the object must pass that on as false instead
    // of reporting them as sent.
    engine.accept = false;
    QVERIFY(!object.GetIpConfig());
    QVERIFY(!object.SetIpSettings(office, false));
    QVERIFY(!object.ResetFileSystem());
    QVERIFY(!object.Subscribe(5, 1000, true));
}

void TestNetworkObject::handleMessage_data()
{
    AddHandlerColumns();
    // The values must be streamed in the order of the columns: message, return value, signals,
    // reply, log lines. This helper is for messages that get no reply, hence kNothing in the
    // fourth place.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };
    // For messages that the object answers itself. The return value is fixed to true, since a
    // message that got a reply counts as handled even when the reply is a refusal.
    const auto answered = [](const char* name, Incoming in, QStringList emitted, const char* reply,
                             QStringList logged = {}) {
        QTest::newRow(name) << in << true << emitted << Reply(reply) << logged;
    };
    const QString ipConfig = QLatin1String(kIpConfigText);

    // Answers to Gets.
    row("module type", Ack(bp::Get, 1, "07"), true, {"getAnybusModuleResult(module 7)"});
    // An answer that is too short gives false, one log line and no signal, so a listener never
    // sees a half-read value.
    row("module type, empty", Ack(bp::Get, 1), false, {}, kReadFailure);
    row("version", Ack(bp::Get, 2, "010203"), true, {"getAnybusVersionResult(1, 2, 3)"});
    row("version, two bytes", Ack(bp::Get, 2, "0102"), false, {}, kReadFailure);
    row("MAC address", Ack(bp::Get, 3, "003011 0aff01"), true, {"getMacAddressResult(00:30:11:0a:ff:01)"});
    row("MAC address of 5 bytes", Ack(bp::Get, 3, "0030110aff"), false, {}, kReadFailure);
    row("IP configuration", Ack(bp::Get, 4, kIpRecord), true, {"getIpConfigResult(" + ipConfig + ")"});
    // Bytes after the 13 of the record are ignored: the trailing ee changes neither the result nor
    // the log.
    row("IP configuration with DHCP on and a byte more", Ack(bp::Get, 4, "01" "0a000102" "ff000000" "0a0000fe" "ee"),
        true, {"getIpConfigResult(dhcp 10.0.1.2 255.0.0.0 10.0.0.254)"});
    // Two hex digits make one byte, so chopped(2) leaves 12 of the 13 bytes.
    row("IP configuration one byte short", Ack(bp::Get, 4, kIpRecord.chopped(2)), false, {}, kReadFailure);
    // Attribute 5 is known only as an update; as the answer to a Get it is refused with a reply.
    answered("get of the link status", Ack(bp::Get, 5, "01"), {}, "NakStatus InvalidAttribute");

    // Acknowledgements; each signal carries the id of the request answered.
    row("set acknowledged", Ack(bp::Set, 4), true, {"ackSet(4, 7)"});
    row("reset acknowledged", Ack(bp::Reset, 6), true, {"ackReset(6, 7)"});
    row("subscribe acknowledged", Ack(bp::Sub, 5), true, {"ackSubscribeResult(true, 5)"});
    // Handled, but without a signal: listeners hear of an unsubscribe only when it times out.
    row("unsubscribe acknowledged", Ack(bp::Unsub, 5), true, {});
    answered("answer to a get-all", Ack(bp::GetAll, 0), {}, "NakStatus InvalidOperation");

    // Refusals: never the acceptance's signal.
    row("set refused", NakStatus(msg::InvalidMessageData, bp::Set, 4), true, {"ackUnhandledType(4, 7)"});
    row("reset refused", NakStatus(msg::Failed, bp::Reset, 4), true, {"ackUnhandledType(4, 7)"});
    row("get refused", NakStatus(msg::InvalidAttribute, bp::Get, 3), true, {"ackUnhandledType(3, 7)"});
    // A refused subscribe uses the same signal as an accepted one and differs only in the first
    // argument, unlike the refusals above, which share ackUnhandledType.
    row("subscribe refused", NakStatus(msg::MaxSubscriptionsExceeded, bp::Sub, 5), true,
        {"ackSubscribeResult(false, 5)"});

    // Time-outs.
    row("get time-out", Timeout(bp::Get, 1), true, {"getTimedOut(1, 7)"});
    row("set time-out", Timeout(bp::Set, 4), true, {"setTimedOut(4, 7)"});
    row("subscribe time-out", Timeout(bp::Sub, 5), true, {"subscribeTimeout(5)"});
    row("unsubscribe time-out", Timeout(bp::Unsub, 4), true, {"unsubscribeTimeout(4)"});
    // A reset that times out is handled silently.
    row("reset time-out", Timeout(bp::Reset, 4), true, {});

    // The pump's updates.
    answered("IP configuration update", DeviceRequest(bp::Update, 4, kIpRecord), {"updateIpConfig(" + ipConfig + ")"},
             "AckStatus Success");
    // The same short record that made the Get answer return false counts as handled here, because
    // the pump is sent a refusal. The read failure is logged in both cases.
    answered("IP configuration update one byte short", DeviceRequest(bp::Update, 4, kIpRecord.chopped(2)), {},
             "NakStatus InvalidMessageData", kReadFailure);
    // 0x0D is 1101 in binary. Read from the lowest bit up, that is 1, 0, 1, 1, hence true, false,
    // true, true.
    answered("link status 0x0D", DeviceRequest(bp::Update, 5, "0d"),
             {With("updateLinkStatus", "true, false, true, true")}, "AckStatus Success");
    // Only the low four bits count; with just the high four set, all arguments are false.
    answered("link status 0xF0", DeviceRequest(bp::Update, 5, "f0"),
             {With("updateLinkStatus", "false, false, false, false")}, "AckStatus Success");
    answered("link status, empty", DeviceRequest(bp::Update, 5), {}, "NakStatus InvalidMessageData", kReadFailure);
    // The MAC address can be read with a Get but is not accepted as an update, even with a
    // well-formed payload.
    answered("update of the MAC address", DeviceRequest(bp::Update, 3, "003011 0aff01"), {},
             "NakStatus InvalidAttribute");
    answered("device get", DeviceRequest(bp::Get, 4), {}, "NakStatus InvalidOperation");
}

void TestNetworkObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    // The function runs once per row, and each run has its own engine and object, so no request or
    // state carries over to the next row.
    NetworkObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestNetworkObject::readFailureNamesItsHandler_data()
{
    QTest::addColumn<Incoming>("incoming");
    QTest::addColumn<QString>("handler");
    // The messages have no payload, so reading fails at once in the function that the row names.
    QTest::newRow("module type") << Ack(bp::Get, 1) << "GetAnybusModuleHandler";
    QTest::newRow("version") << Ack(bp::Get, 2) << "GetAnybusVersionHandler";
    QTest::newRow("MAC address") << Ack(bp::Get, 3) << "GetMacAddressHandler";
    QTest::newRow("IP configuration") << Ack(bp::Get, 4) << "ReadIpConfig";
    // Same name as in the row before: the answer and the update are read by one shared function,
    // so the log line alone does not tell which of the two failed.
    QTest::newRow("IP configuration update") << DeviceRequest(bp::Update, 4) << "ReadIpConfig";
    QTest::newRow("link status") << DeviceRequest(bp::Update, 5) << "UpdateLinkStatusHandler";
}

void TestNetworkObject::readFailureNamesItsHandler()
{
    QFETCH(Incoming, incoming);
    QFETCH(QString, handler);
    communication::SendLock lock;
    FakeEngine engine;
    NetworkObject object(&engine, lock);
    // The capture has to exist before HandleMessage runs, or the line would be missed.
    LogCapture log;
    bp::ProtocolMessage message = Build(incoming, object);
    // The return value is left unchecked because it differs between rows: a failed Get answer
    // gives false, a failed update true.
    object.HandleMessage(message);
    const QStringList lines = log.take();
    // QCOMPARE leaves the function on a mismatch, so at(0) below is reached only when there is a
    // line.
    QCOMPARE(lines.size(), 1);
    // The second field between the bars holds the function name. The "(" in the search text stops
    // a longer name that merely begins with the handler's name from matching.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("NetworkObject::" + handler + "("),
             qPrintable(lines.at(0)));
}

// Handlers run in the communication thread; the records must arrive queued.
void TestNetworkObject::queuedAcrossThreads()
{
    // QMetaType finds out at compile time whether the type has == and <; both are needed for
    // comparing values held in a QVariant.
    const QMetaType mac = QMetaType::fromType<NetworkObject::MacAddress>();
    QVERIFY(mac.isEqualityComparable());
    QVERIFY(mac.isOrdered());

    communication::SendLock lock;
    FakeEngine engine;
    NetworkObject object(&engine, lock);
    QStringList received;
    // With this object as context and a queued connection, the lambda runs in the test's thread.
    // So received is touched by one thread only and needs no mutex.
    connect(&object, &NetworkObject::updateIpConfig, this, [&](const IpConfig& c) { received << Format(c); },
            Qt::QueuedConnection);
    connect(&object, &NetworkObject::getMacAddressResult, this,
            [&](const NetworkObject::MacAddress& address) { received << Format(address); }, Qt::QueuedConnection);
    connect(&object, &NetworkObject::getAnybusModuleResult, this,
            [&](AnybusModuleType type) { received << QString::number(int(type)); }, Qt::QueuedConnection);

    // join() comes before anything else uses object or engine, so the two threads never work on
    // them at the same time and the captured references stay valid.
    std::thread([&] {
        for (const Incoming& in : {DeviceRequest(bp::Update, 4, kIpRecord), Ack(bp::Get, 3, "0000000000ff"),
                                   Ack(bp::Get, 1, "fe")}) {
            bp::ProtocolMessage message = Build(in, object);
            object.HandleMessage(message);
        }
    }).join();

    // Queued calls are delivered only while events are processed, which QTRY_COMPARE does as it
    // waits. Events from one thread to one receiver keep their order, so the list can be compared
    // as a whole; 0xfe arrives as 254.
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(received, (QStringList{kIpConfigText, "00:00:00:00:00:ff", "254"}));
}

// Provides a QCoreApplication, which the queued calls need for their event processing, but no GUI.
// The moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestNetworkObject)
#include "tst_networkobject.moc"
