/*
 * Drives a protocol engine through its public calls, with a hand-moved clock and a recording
 * transmit sink around it. Each test builds a Rig; most also register Handler objects that note
 * the messages they are given. Frames go in as hex text, the engine answers with a status, hands
 * the message to a matching handler and may push a reply into the sink. Requests sent by a test
 * are entered in the request log under a rolling id, which later ties a reply or a timeout back to
 * them. To test timeouts, the clock is set first and CheckTimeouts called afterwards.
 */
#include <QtTest>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Protocol/Protocol.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolMessage.h"
#include "Protocol/ProtocolRequestLog.h"
#include "Protocol/SystemInterface.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using Engine = baltrin::protocol::Protocol;

namespace {

// The clock starts at 0 and changes only through Wait or by a test writing to now, so the age of
// each request is known exactly and no test has to sleep.
class FakeSystem : public device::SystemInterface {
public:
    std::uint64_t GetTimeMs() override { return now; }
    // Adds the pause to the clock instead of sleeping, so a caller that waits still sees the time
    // pass.
    void Wait(std::uint32_t milliseconds) override { now += milliseconds; }
    void Log(const char* text) override { lines.emplace_back(text); }
    const char* GetSystemInfo() override { return ""; }

    std::uint64_t now = 0;
    // Log copies each text into a string of its own, so entries stay valid whatever the caller
    // does with its pointer.
    std::vector<std::string> lines;
};

// The transmit queue: keeps every frame it accepts, as hex.
class Sink : public bp::PayloadOutHandler {
public:
    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override
    {
        // Refusing comes before recording, so a refused frame leaves no trace in frames.
        if (!accept) {
            return false;
        }
        // The bytes are copied at once, and written as lower-case hex with a space between them:
        // 0x2A, 3, 3 becomes "2a 03 03", the form the expected strings use.
        frames << QByteArray(reinterpret_cast<const char*>(bytes), int(length)).toHex(' ');
        return true;
    }

    bool accept = true;
    QStringList frames;
};

// Puts a message on one line so that it can be compared as text. The numbers are decimal although
// the frames are hex, so status 0x0A reads st=10. The payload shows by its length only, and the
// raw operation and raw status are left out.
QString Describe(const bp::ProtocolMessage& m)
{
    // Each arg call fills the lowest-numbered marker still left, so the calls must stay in the
    // order of %1 to %8.
    return QStringLiteral("id=%1 type=%2 %3/%4 att=%5 op=%6 st=%7 len=%8")
        .arg(m.id)
        .arg(m.type)
        .arg(m.object)
        .arg(m.instance)
        .arg(m.attribute)
        .arg(m.operation)
        .arg(m.status)
        .arg(m.payloadLength);
}

// A protocol object that records what reaches it and may reply.
class Handler : public bp::ProtocolBaseObject, public bp::ProtocolMessageHandler {
public:
    // The two ids form the address by which the engine finds this handler: a request for 2/1 goes
    // to the one built with object 2 and instance 1.
    Handler(bp::ProtocolMessagingInterface* engine, std::uint8_t objectId, std::uint8_t instanceId)
        : bp::ProtocolBaseObject(engine)
        , bp::ProtocolMessageHandler(objectId, instanceId)
    {
    }

    bool HandleMessage(bp::ProtocolMessage& message) override
    {
        // Recorded before the callback runs, because the callback gets a non-const reference and
        // could change the message.
        seen << Describe(message);
        if (onMessage) {
            onMessage(message);
        }
        return accept;
    }

    // The result of HandleMessage. With false the engine returns status 1 from ReceivePayload and
    // sends no frame on its own account.
    bool accept = true;
    QStringList seen;
    // Left empty, the handler only records. Calling an empty std::function throws, hence the check
    // in HandleMessage.
    std::function<void(bp::ProtocolMessage&)> onMessage;
};

// Members are constructed in the order they are declared. The log takes the address of system, and
// the engine takes the buffer and the log, so these must stay above the members that use them.
struct Rig {
    // The body runs after all members are built, so sink exists by now even though it is declared
    // below the engine.
    Rig() { engine.SetPayloadOutHandler(&sink); }

    msg::Status Receive(const char* hex)
    {
        // fromHex skips the spaces. The length passed on is that of the byte array, so a zero byte
        // inside a frame does not end it.
        const QByteArray bytes = QByteArray::fromHex(hex);
        return engine.ReceivePayload(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     std::size_t(bytes.size()));
    }

    FakeSystem system;
    // The first argument is the timeout in milliseconds. A request sent at 0 is reported at 101,
    // while one sent at 101 is still waiting at 150.
    bp::ProtocolRequestLog log{100, &system};
    std::array<std::uint8_t, 2048> transmit{};
    Engine engine{transmit.data(), transmit.size(), &log};
    Sink sink;
};

// Leaves the id alone, because Send assigns it. The operation goes into both operation and
// rawOperation, so the two agree as they would in a decoded message.
bp::ProtocolMessage MakeRequest(std::uint8_t object, std::uint8_t instance, std::uint8_t attribute,
                                std::uint8_t operation = bp::Get)
{
    bp::ProtocolMessage request;
    request.type = msg::Request;
    request.object = object;
    request.instance = instance;
    request.attribute = attribute;
    request.operation = operation;
    request.rawOperation = operation;
    return request;
}

// Sends a request and returns the id it was given, or -1 when refused.
int SendRequest(Engine& engine, std::uint8_t object, std::uint8_t instance, std::uint8_t attribute = 1)
{
    bp::ProtocolMessage request = MakeRequest(object, instance, attribute);
    // The id is read only after Send has succeeded, since Send writes it into the request. Ids run
    // from 0 to 255, so -1 cannot be mistaken for one.
    return engine.Send(request) ? request.id : -1;
}

// Each of these makes Send fail only after the request has its id and its log entry, which is what
// lets it time out later.
enum class SendFailure { NoPayloadOutHandler, QueueRefuses, PayloadTooLong };
enum class ReplyHelper { Ack, NakInvalidAttribute, NakInvalidMessageData, NakInvalidOperation };

} // namespace

// Lets the enums travel through the test tables, which store their cells as QVariant. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SendFailure)
Q_DECLARE_METATYPE(ReplyHelper)

class TestProtocolEngine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot whose name ends in _data first, then calls the slot without that ending
    // once for each row it added.
    void dispatch_data();
    void dispatch();
    void replyToOutstandingRequest_data();
    void replyToOutstandingRequest();
    void failedSendTimesOutLater_data();
    void failedSendTimesOutLater();
    void fullLogRefusesRequestsButNotReplies();
    void replyHelpers_data();
    void replyHelpers();
    void timeoutHandlersMayResend();
    void lateReplyIsRefused();
    void twentiethRegistrationIsTheLast();
    void registrationAssertions_data();
    void registrationAssertions();
};

void TestProtocolEngine::dispatch_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("pump1");
    QTest::addColumn<QString>("pump2");

    // A request frame is id, type 0, object, instance, attribute, operation. Here id 7 asks object
    // 2, instance 1 for attribute 3 with operation 0.
    QTest::newRow("request, handler takes it")
        << QByteArray("07 00 02 01 03 00") << 0 << "" << "id=7 type=0 2/1 att=3 op=0 st=0 len=0" << "";
    // A payload is preceded by its length, low byte first: 02 00 means the two bytes aa bb.
    QTest::newRow("request with payload")
        << QByteArray("09 00 02 01 04 02 02 00 aa bb") << 0 << "" << "id=9 type=0 2/1 att=4 op=2 st=0 len=2" << "";
    QTest::newRow("request, handler refuses an update")
        << QByteArray("08 00 02 02 04 08") << 1 << "" << "" << "id=8 type=0 2/2 att=4 op=8 st=0 len=0";
    // An unroutable request is answered by the engine itself with id, type 3 (NakStatus) and the
    // status. Object 2 is registered but instance 5 is not, giving 3; an object with no handler at
    // all gives 2.
    QTest::newRow("request, unknown instance")
        << QByteArray("2a 00 02 05 01 00") << 3 << "2a 03 03" << "" << "";
    QTest::newRow("request, unknown object")
        << QByteArray("2b 00 09 01 01 00") << 2 << "2b 03 02" << "" << "";
    QTest::newRow("request with payload, unknown object")
        << QByteArray("2c 00 09 01 01 02 01 00 ff") << 2 << "2c 03 02" << "" << "";
    // The two status replies need a logged request with their id, and nothing has been sent here,
    // so they give 7. A plain Nak returns 9 without such a check showing in the result.
    QTest::newRow("ack status, id not outstanding") << QByteArray("05 01 00") << 7 << "" << "" << "";
    QTest::newRow("nak status, id not outstanding") << QByteArray("05 03 04") << 7 << "" << "" << "";
    QTest::newRow("nak") << QByteArray("05 02") << 9 << "" << "" << "";
    QTest::newRow("empty") << QByteArray("") << 6 << "" << "" << "";
    QTest::newRow("unknown type") << QByteArray("05 07") << 6 << "" << "" << "";
    QTest::newRow("cut request header") << QByteArray("05 00 02 01") << 6 << "" << "" << "";
    // The length field claims two bytes but one follows. Malformed frames give 6 and get no reply.
    QTest::newRow("payload length mismatch") << QByteArray("05 00 02 01 01 00 02 00 aa") << 6 << "" << "" << "";
}

void TestProtocolEngine::dispatch()
{
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, sent);
    QFETCH(QString, pump1);
    QFETCH(QString, pump2);

    Rig rig;
    Handler device(&rig.engine, bp::ProtocolObjectId::Device, 1);
    Handler pump1Handler(&rig.engine, bp::ProtocolObjectId::Pump, 1);
    Handler pump2Handler(&rig.engine, bp::ProtocolObjectId::Pump, 2);
    // Pump 2 refuses what it is given, which yields status 1 in the update row.
    pump2Handler.accept = false;
    rig.engine.RegisterMessageHandler(&device);
    rig.engine.RegisterMessageHandler(&pump1Handler);
    rig.engine.RegisterMessageHandler(&pump2Handler);

    QCOMPARE(int(rig.Receive(input.constData())), status);
    QCOMPARE(rig.sink.frames.join('|'), sent);
    QCOMPARE(pump1Handler.seen.join('|'), pump1);
    QCOMPARE(pump2Handler.seen.join('|'), pump2);
    // The device shares instance 1 with the first pump, so this fails if the engine matched on the
    // instance alone.
    QVERIFY(device.seen.isEmpty());
    // Nothing received is ever entered in the request log.
    QCOMPARE(SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 1), 0);
}

void TestProtocolEngine::replyToOutstandingRequest_data()
{
    QTest::addColumn<int>("object");
    QTest::addColumn<int>("instance");
    // A reply on the wire names no object or attribute. The handler still sees 2/1 att=6 because
    // the engine fills these in from the logged request.
    QTest::addColumn<QByteArray>("reply"); // after the id
    QTest::addColumn<bool>("handlerAccepts");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("seen");

    QTest::newRow("ack status") << int(bp::ProtocolObjectId::Pump) << 1 << QByteArray("01 00") << true << 0
                                << "id=3 type=1 2/1 att=6 op=0 st=0 len=0";
    QTest::newRow("nak status") << int(bp::ProtocolObjectId::Pump) << 1 << QByteArray("03 04") << true << 0
                                << "id=3 type=3 2/1 att=6 op=0 st=4 len=0";
    QTest::newRow("ack status with payload") << int(bp::ProtocolObjectId::Pump) << 1 << QByteArray("01 00 01 00 7f") << true << 0
                                             << "id=3 type=1 2/1 att=6 op=0 st=0 len=1";
    QTest::newRow("handler refuses") << int(bp::ProtocolObjectId::Pump) << 1 << QByteArray("01 00") << false << 1
                                     << "id=3 type=1 2/1 att=6 op=0 st=0 len=0";
    // Without a handler for the logged address the statuses are the same 3 and 2 as for a request,
    // but no frame goes out: a reply is never answered.
    QTest::newRow("request was for an unknown instance") << int(bp::ProtocolObjectId::Pump) << 7 << QByteArray("01 00") << true << 3 << "";
    QTest::newRow("request was for an unknown object") << 9 << 1 << QByteArray("03 01") << true << 2 << "";
    QTest::newRow("nak") << int(bp::ProtocolObjectId::Pump) << 1 << QByteArray("02") << true << 9 << "";
}

void TestProtocolEngine::replyToOutstandingRequest()
{
    QFETCH(int, object);
    QFETCH(int, instance);
    QFETCH(QByteArray, reply);
    QFETCH(bool, handlerAccepts);
    QFETCH(int, status);
    QFETCH(QString, seen);

    Rig rig;
    Handler pump1(&rig.engine, bp::ProtocolObjectId::Pump, 1);
    Handler pump2(&rig.engine, bp::ProtocolObjectId::Pump, 2);
    pump1.accept = handlerAccepts;
    rig.engine.RegisterMessageHandler(&pump1);
    rig.engine.RegisterMessageHandler(&pump2);

    // These take ids 0 to 2, so the request under test gets 3 and the engine has to look up the
    // reply by id instead of taking the oldest entry.
    for (int i = 0; i < 3; ++i) {
        SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 2);
    }
    QCOMPARE(SendRequest(rig.engine, std::uint8_t(object), std::uint8_t(instance), 6), 3);
    const int framesSent = rig.sink.frames.size();

    QCOMPARE(int(rig.Receive(QByteArray("03 " + reply).constData())), status);
    QCOMPARE(pump1.seen.join('|'), seen);
    QVERIFY(pump2.seen.isEmpty());
    QCOMPARE(rig.sink.frames.size(), framesSent);

    // Every other outcome frees the log entry, including a refusal by the handler and a missing
    // handler.
    if (status != msg::NakReceived) {
        // The slot is free again: a second reply is refused.
        QCOMPARE(int(rig.Receive(QByteArray("03 " + reply).constData())), int(msg::InvalidMessageId));
    } else {
        // A plain Nak reaches no handler, so its request is left to time out and is reported then.
        rig.system.now = 101;
        // The three earlier requests are just as old and expire in the same call; they belong to
        // pump 2, so pump 1 still sees one message.
        rig.log.CheckTimeouts(rig.engine);
        QCOMPARE(pump1.seen.join('|'), QString("id=3 type=3 2/1 att=6 op=0 st=10 len=0"));
    }
    // Ids go round: the next request does not take the id just answered.
    QCOMPARE(SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 2), 4);
}

void TestProtocolEngine::failedSendTimesOutLater_data()
{
    QTest::addColumn<SendFailure>("failure");

    QTest::newRow("no payload-out handler") << SendFailure::NoPayloadOutHandler;
    QTest::newRow("queue refuses") << SendFailure::QueueRefuses;
    QTest::newRow("payload too long to encode") << SendFailure::PayloadTooLong;
}

void TestProtocolEngine::failedSendTimesOutLater()
{
    QFETCH(SendFailure, failure);

    Rig rig;
    Handler pump(&rig.engine, bp::ProtocolObjectId::Pump, 1);
    rig.engine.RegisterMessageHandler(&pump);

    bp::ProtocolMessage request = MakeRequest(bp::ProtocolObjectId::Pump, 1, 5, bp::Set);
    switch (failure) {
    case SendFailure::NoPayloadOutHandler:
        rig.engine.SetPayloadOutHandler(nullptr);
        break;
    case SendFailure::QueueRefuses:
        rig.sink.accept = false;
        break;
    case SendFailure::PayloadTooLong:
        // Only the length is raised, to 1281. The payload array itself is not touched.
        request.payloadLength = bp::kMaxPayloadLength + 1;
        break;
    }

    // Send reports the failure at once, yet the request stays in the log.
    QVERIFY(!rig.engine.Send(request));
    QVERIFY(rig.sink.frames.isEmpty());

    // At 101 ms the handler learns of the failure as a NakStatus with status 10, under id 0 and
    // with the address, attribute and operation of the request. The payload length is 0 even in
    // the row that set 1281.
    rig.system.now = 101;
    rig.log.CheckTimeouts(rig.engine);
    QCOMPARE(pump.seen.join('|'), QString("id=0 type=3 2/1 att=5 op=2 st=10 len=0"));
}

void TestProtocolEngine::fullLogRefusesRequestsButNotReplies()
{
    Rig rig;
    // One request for each possible 8-bit id, none of them answered, so no slot becomes free.
    for (int id = 0; id < 256; ++id) {
        QCOMPARE(SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 1), id);
    }
    QCOMPARE(rig.sink.frames.size(), 256);

    QCOMPARE(SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 1), -1);
    QCOMPARE(rig.sink.frames.size(), 256);
    // The refusal is reported through the system's Log, exactly once.
    QCOMPARE(rig.system.lines.size(), std::size_t(1));

    bp::ProtocolMessage reply = MakeRequest(bp::ProtocolObjectId::Pump, 1, 2, bp::Update);
    // 0x42 is also the id of an outstanding request. A reply takes no log entry and keeps the id
    // it was given, so it goes out although the log is full.
    reply.id = 0x42;
    reply.SetAck();
    QVERIFY(rig.engine.Send(reply));
    QCOMPARE(rig.sink.frames.size(), 257);
    QCOMPARE(rig.sink.frames.last(), QString("42 01 00"));
}

void TestProtocolEngine::replyHelpers_data()
{
    QTest::addColumn<ReplyHelper>("helper");
    QTest::addColumn<QString>("sent");

    QTest::newRow("SendAck") << ReplyHelper::Ack << "11 01 00";
    QTest::newRow("SendNakInvalidAttribute") << ReplyHelper::NakInvalidAttribute << "11 03 04";
    QTest::newRow("SendNakInvalidMessageData") << ReplyHelper::NakInvalidMessageData << "11 03 08";
    QTest::newRow("SendNakInvalidOperation") << ReplyHelper::NakInvalidOperation << "11 03 05";
}

void TestProtocolEngine::replyHelpers()
{
    QFETCH(ReplyHelper, helper);
    QFETCH(QString, sent);

    Rig rig;
    Handler pump(&rig.engine, bp::ProtocolObjectId::Pump, 1);
    rig.engine.RegisterMessageHandler(&pump);
    bool replied = false;
    // The reply is sent from inside HandleMessage, while Receive is still running. The lambda
    // captures locals by reference, which holds because the frame is received before they go out
    // of scope.
    pump.onMessage = [&](bp::ProtocolMessage& message) {
        switch (helper) {
        case ReplyHelper::Ack:
            replied = pump.SendAck(message);
            break;
        case ReplyHelper::NakInvalidAttribute:
            replied = pump.SendNakInvalidAttribute(message);
            break;
        case ReplyHelper::NakInvalidMessageData:
            replied = pump.SendNakInvalidMessageData(message);
            break;
        case ReplyHelper::NakInvalidOperation:
            replied = pump.SendNakInvalidOperation(message);
            break;
        }
    };

    // An update from the pump, with a payload the reply must not carry.
    QCOMPARE(int(rig.Receive("11 00 02 01 05 08 02 00 01 02")), 0);
    // Each reply is three bytes: the id 0x11 of the request, the type and the status. The received
    // payload 01 02 is not echoed.
    QVERIFY(replied);
    QCOMPARE(rig.sink.frames.join('|'), sent);
    QCOMPARE(SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 1), 0);
}

void TestProtocolEngine::timeoutHandlersMayResend()
{
    Rig rig;
    Handler pump(&rig.engine, bp::ProtocolObjectId::Pump, 1);
    rig.engine.RegisterMessageHandler(&pump);
    QStringList resent;
    pump.onMessage = [&](bp::ProtocolMessage& message) {
        // Only the timeout report triggers a new request, sent while CheckTimeouts is still
        // walking the log.
        if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
            resent << QString::number(SendRequest(rig.engine, message.object, message.instance, message.attribute));
        }
    };
    for (std::uint8_t attribute = 1; attribute <= 3; ++attribute) {
        SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 1, attribute);
    }

    // The three requests sent at 0 expire at 101 and are sent again as 3, 4 and 5. The second pass
    // at 101 and the one at 150 find these only 0 and 49 ms old. At 202 they are 101 ms old and
    // return as 6, 7 and 8.
    for (std::uint64_t now : {101, 101, 150, 202}) {
        rig.system.now = now;
        rig.log.CheckTimeouts(rig.engine);
    }

    QCOMPARE(resent.join(' '), QString("3 4 5 6 7 8"));
    QCOMPARE(pump.seen.size(), 6);
    // The fifth report is the second one of the last pass: id 4, which repeated attribute 2. The
    // fifth frame is the sending of that same request, after the first three and id 3.
    QCOMPARE(pump.seen.at(4), QString("id=4 type=3 2/1 att=2 op=0 st=10 len=0"));
    QCOMPARE(rig.sink.frames.size(), 9);
    QCOMPARE(rig.sink.frames.at(4), QString("04 00 02 01 02 00"));
}

// A reply that comes after its request timed out is refused, even when a newer request
// went out meanwhile: it must not be read as that request's answer.
void TestProtocolEngine::lateReplyIsRefused()
{
    Rig rig;
    Handler pump(&rig.engine, bp::ProtocolObjectId::Pump, 1);
    rig.engine.RegisterMessageHandler(&pump);
    QCOMPARE(SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 1, 5), 0);
    rig.system.now = 101;
    rig.log.CheckTimeouts(rig.engine);
    // The new request gets id 1 although 0 is free again. Had it got 0, the late value 2b would
    // pass as the answer for attribute 7.
    QCOMPARE(SendRequest(rig.engine, bp::ProtocolObjectId::Pump, 1, 7), 1);

    QCOMPARE(int(rig.Receive("00 01 00 01 00 2b")), int(msg::InvalidMessageId));
    QCOMPARE(pump.seen.join('|'), QString("id=0 type=3 2/1 att=5 op=0 st=10 len=0"));
    QCOMPARE(int(rig.Receive("01 01 00 01 00 07")), 0);
    QCOMPARE(pump.seen.last(), QString("id=1 type=1 2/1 att=7 op=0 st=0 len=1"));
}

void TestProtocolEngine::twentiethRegistrationIsTheLast()
{
    Rig rig;
    // The engine is given plain pointers, so each handler has its own allocation and keeps its
    // address while the vector grows.
    std::vector<std::unique_ptr<Handler>> handlers;
    for (int i = 1; i <= 21; ++i) {
        handlers.push_back(std::make_unique<Handler>(&rig.engine, bp::ProtocolObjectId::Pump, std::uint8_t(i)));
    }
    for (int i = 1; i <= 20; ++i) {
        // Registering returns the number of handlers now held. Instance i sits at index i - 1.
        QCOMPARE(rig.engine.RegisterMessageHandler(handlers[std::size_t(i - 1)].get()), std::size_t(i));
    }
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, rig.engine.RegisterMessageHandler(handlers.back().get()));

    // Instance 0x14 is 20, the last one registered, and 0x15 is 21, the one refused. The failed
    // call must leave the table usable and must not add the handler.
    QCOMPARE(int(rig.Receive("01 00 02 14 01 00")), 0);
    QCOMPARE(handlers[19]->seen.size(), 1);
    QCOMPARE(int(rig.Receive("02 00 02 15 01 00")), int(msg::InvalidInstance));
    QVERIFY(handlers[20]->seen.isEmpty());
}

void TestProtocolEngine::registrationAssertions_data()
{
    QTest::addColumn<int>("alreadyRegistered");
    QTest::addColumn<bool>("registerNull");
    QTest::addColumn<QString>("condition");

    QTest::newRow("null handler") << 0 << true << "messageHandler != nullptr";
    // Both conditions are broken here, and the null check has to be the one that reports.
    QTest::newRow("null handler, table full") << 20 << true << "messageHandler != nullptr";
    QTest::newRow("21st handler") << 20 << false << "spaceAvailableForNewMessageHandler";
}

void TestProtocolEngine::registrationAssertions()
{
    QFETCH(int, alreadyRegistered);
    QFETCH(bool, registerNull);
    QFETCH(QString, condition);

    Rig rig;
    Handler handler(&rig.engine, bp::ProtocolObjectId::Pump, 1);
    for (int i = 0; i < alreadyRegistered; ++i) {
        // The same handler may be registered repeatedly, and each call takes up one of the 20
        // places.
        rig.engine.RegisterMessageHandler(&handler);
    }

    // Stays empty if nothing is thrown, and the prefix check below then fails.
    QString text;
    try {
        rig.engine.RegisterMessageHandler(registerNull ? nullptr : &handler);
    } catch (const std::runtime_error& error) {
        text = QString::fromUtf8(error.what());
    }

    // The path is compared as written, backslashes included, on every platform. What follows the
    // prefix must be a whole number without a leading zero; its value is left open, so moving the
    // assertion within its source does not break the test.
    const QString prefix =
        QStringLiteral("ASSERT FAILED: \"%1\" in Source\\Common\\Protocol\\Protocol.cpp, Line ").arg(condition);
    QVERIFY2(text.startsWith(prefix), qPrintable(text));
    QVERIFY2(QRegularExpression("^[1-9][0-9]*$").match(text.mid(prefix.size())).hasMatch(), qPrintable(text));
}

// Qt 6.4's macro passes an empty variadic argument, which clang's -Wpedantic rejects.
QT_WARNING_PUSH
QT_WARNING_DISABLE_CLANG("-Wgnu-zero-variadic-macro-arguments")
QTEST_APPLESS_MAIN(TestProtocolEngine)
QT_WARNING_POP
#include "tst_protocolengine.moc"
