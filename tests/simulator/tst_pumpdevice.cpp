/*
 * Exercises a simulated pump over an in-memory wire. Requests are encoded to bytes and pushed into
 * the device; the bytes it transmits are collected raw and also decoded into messages, which the
 * tests compare with expected acknowledgements, refusals and Updates. An undelayed reply has been
 * decoded by the time the send returns, so many tests need no event loop, while those about
 * periods, delays and restarts have to spin it. Each test builds its own bench, so no session,
 * subscription or stored value carries over from one test to another.
 */
#include <QtTest>

#include "PumpDevice.h"
#include "Wire.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using sim::Address;

namespace {

// An address is object, instance and attribute, in that order; these constants differ in the
// attribute alone within the Protocol object.
constexpr Address kKeepAlive{bp::ProtocolObjectId::Protocol, 0, 0};
constexpr Address kVersion{bp::ProtocolObjectId::Protocol, 0, 1};
constexpr Address kSessionStart{bp::ProtocolObjectId::Protocol, 0, 2};
constexpr Address kSessionStop{bp::ProtocolObjectId::Protocol, 0, 3};
constexpr Address kDevice{bp::ProtocolObjectId::Device, 1, 0};
// A fresh device does not get this value by itself, so a test has to define it in the store before
// using it.
constexpr Address kSpeed{bp::ProtocolObjectId::Pump, 1, 5}; // a value defined by the tests

// Turns hex text into bytes; an empty text gives an empty array, which the step tables use for "no
// payload". Numbers on the wire are little-endian: "e803" becomes the bytes E8 03, which is 0x03E8
// or 1000.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The device with the application's side of the wire attached.
struct Bench {
    // Links the device's output to the decoder. The slot runs inside the emit, on the same thread,
    // so a reply is decoded before receiveBytes returns. The lambda holds this, so a bench must
    // stay where it was built and not be copied. One transmit adds one chunk, however many
    // messages it decodes to, which lets tests count transmissions and messages separately.
    Bench()
    {
        QObject::connect(&device, &sim::PumpDevice::transmit, &device, [this](const QByteArray& bytes) {
            chunks.append(bytes);
            rx.feed(bytes);
        });
    }

    // Sends one request and returns the id it used. The counter moves on before the bytes go in,
    // and as a quint8 it wraps from 255 to 0.
    quint8 send(const Address& address, quint8 operation, const QByteArray& payload = {})
    {
        const quint8 id = nextId++;
        device.receiveBytes(wire::Request(id, address, operation, payload));
        return id;
    }

    // The one reply to a request answered at once (an invalid message if there is none).
    wire::Message ask(const Address& address, quint8 operation, const QByteArray& payload = {})
    {
        // Remembering the count limits the search to what arrives during this one send. A delayed
        // reply, a second message such as an Update in the same call, or a reply with another id
        // all give the invalid message.
        const int before = int(rx.messages.size());
        const quint8 id = send(address, operation, payload);
        const QList<wire::Message> sent = rx.messages.mid(before);
        return sent.size() == 1 && sent[0].id == id ? sent[0] : wire::Message{};
    }

    QList<wire::Message> updates(const Address& address) const
    {
        // Updates travel as requests from the pump, hence the check on the Request type. The
        // search covers the whole history in order of arrival, so counts taken from it add up over
        // a test and do not restart.
        QList<wire::Message> found;
        for (const wire::Message& m : rx.messages) {
            if (m.type == msg::Request && m.operation == bp::Update && m.object == address.object
                && m.instance == address.instance && m.attribute == address.attribute) {
                found.append(m);
            }
        }
        return found;
    }

    sim::PumpDevice device;
    wire::Decoder rx;
    QList<QByteArray> chunks;
    // Starts at 0, and tests that compare reply ids rely on that: the first send has id 0, the
    // second id 1.
    quint8 nextId = 0;
};

// The payload has to match exactly. Leaving the argument out demands an empty payload; it does not
// mean that any payload will do.
bool IsAck(const wire::Message& m, const QByteArray& payload = {})
{
    return m.type == msg::AckStatus && m.status == msg::Success && m.payload == payload;
}

bool IsNak(const wire::Message& m, quint8 status)
{
    return m.type == msg::NakStatus && m.status == status && m.payload.isEmpty();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data supplies the rows for
// the slot of the same name.
class TestPumpDevice : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void versionAndProductTypeAreSettable();
    void sessionStartStopAndReset();
    void storeGetSetSetDef();
    void periodicSubscription();
    void onChangeSubscription();
    void hooksComeBeforeTheStore();
    void splitAndBulkInput();
    void undecodableInputIsSkipped();
    void silent();
    void restartSilence_data();
    void restartSilence();
    void refuseSession();
    void refusedSets();
    void replyDelay();
    void dropEveryKthReply();
    void garbageBeforeReply();
    void garbageEvery();
};

// One row per request and expected reply, each run against a fresh device. The refusals show how
// far a request got: object, then instance, then attribute, then operation or payload.
void TestPumpDevice::answers_data()
{
    // The type of a streamed value must match its column exactly, which is why the rows cast
    // enumerators to int and spell out QByteArray().
    QTest::addColumn<int>("object");
    QTest::addColumn<int>("instance");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");

    const int ack = msg::AckStatus;
    const int nak = msg::NakStatus;
    // Three version numbers of one byte each: 01 12 00 is 1, 18, 0.
    QTest::newRow("version") << 0 << 0 << 1 << int(bp::Get) << QByteArray() << ack << 0 << Hex("011200");
    QTest::newRow("keep-alive") << 0 << 0 << 0 << int(bp::Get) << QByteArray() << ack << 0 << QByteArray();
    // The value is two bytes wide, here 1000. The next row cuts it to one byte and is refused for
    // its data.
    QTest::newRow("session start") << 0 << 0 << 2 << int(bp::Set) << Hex("e803") << ack << 0 << QByteArray();
    QTest::newRow("session start, short value")
        << 0 << 0 << 2 << int(bp::Set) << Hex("e8") << nak << int(msg::InvalidMessageData) << QByteArray();
    QTest::newRow("session stop") << 0 << 0 << 3 << int(bp::Set) << QByteArray() << ack << 0 << QByteArray();
    // The details are the product type byte followed by the same three version bytes: 01, then 01
    // 12 00.
    QTest::newRow("device details") << 1 << 1 << 0 << int(bp::GetAll) << QByteArray() << ack << 0 << Hex("01011200");
    QTest::newRow("device reset") << 1 << 1 << 0 << int(bp::Reset) << QByteArray() << ack << 0 << QByteArray();
    QTest::newRow("version is read-only")
        << 0 << 0 << 1 << int(bp::Set) << Hex("010203") << nak << int(msg::InvalidOperation) << QByteArray();
    QTest::newRow("unknown attribute")
        << 0 << 0 << 9 << int(bp::Get) << QByteArray() << nak << int(msg::InvalidAttribute) << QByteArray();
    // Object 1 is served with instance 1, so it is instance 7 that fails here and not the object.
    QTest::newRow("unknown instance")
        << 1 << 7 << 0 << int(bp::Get) << QByteArray() << nak << int(msg::InvalidInstance) << QByteArray();
    QTest::newRow("unknown object")
        << 9 << 0 << 0 << int(bp::Get) << QByteArray() << nak << int(msg::InvalidObject) << QByteArray();
    QTest::newRow("update from the application")
        << 0 << 0 << 1 << int(bp::Update) << Hex("01") << nak << int(msg::InvalidOperation) << QByteArray();
    QTest::newRow("unknown operation byte")
        << 0 << 0 << 1 << 200 << QByteArray() << nak << int(msg::InvalidOperation) << QByteArray();
    // A subscription payload is a little-endian period in milliseconds followed by an on-change
    // flag. 00 00 00 asks for neither, so there would never be an Update to send.
    QTest::newRow("subscribe without period or change")
        << 0 << 0 << 1 << int(bp::Sub) << Hex("000000") << nak << int(msg::InvalidSubscribeRequest) << QByteArray();
    QTest::newRow("subscribe, short payload")
        << 0 << 0 << 1 << int(bp::Sub) << Hex("e803") << nak << int(msg::InvalidSubscribeRequest) << QByteArray();
    // The payload is a valid one, 1000 ms without on-change, so the refusal can come from the
    // attribute alone.
    QTest::newRow("subscribe, unknown attribute")
        << 0 << 0 << 9 << int(bp::Sub) << Hex("e80300") << nak << int(msg::InvalidAttribute) << QByteArray();
}

void TestPumpDevice::answers()
{
    QFETCH(int, object);
    QFETCH(int, instance);
    QFETCH(int, attribute);
    QFETCH(int, operation);
    QFETCH(QByteArray, payload);
    QFETCH(int, type);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);

    Bench bench;
    // An id away from the counter's start shows that the reply echoes the request's id.
    bench.nextId = 42;
    const wire::Message m =
        bench.ask(Address{quint8(object), quint8(instance), quint8(attribute)}, quint8(operation), payload);
    QCOMPARE(m.id, quint8(42));
    QCOMPARE(int(m.type), type);
    QCOMPARE(int(m.status), status);
    // Comparing as spaced hex makes a mismatch print readably, such as 01 12 00.
    QCOMPARE(m.payload.toHex(' '), reply.toHex(' '));
    // Everything the device sent has to decode; stray bytes around a correct reply would count
    // here.
    QCOMPARE(bench.rx.errors, 0);
}

void TestPumpDevice::versionAndProductTypeAreSettable()
{
    Bench bench;
    bench.device.setVersion(2, 3, 4);
    bench.device.setProductType(7);
    QVERIFY(IsAck(bench.ask(kVersion, bp::Get), Hex("020304")));
    // The version set once shows up in both places: alone under the version attribute, and after
    // the product type 07 in the details.
    QVERIFY(IsAck(bench.ask(kDevice, bp::GetAll), Hex("07020304")));
}

void TestPumpDevice::sessionStartStopAndReset()
{
    Bench bench;
    // The spies must exist before the first request, or the first session change would go
    // uncounted.
    QSignalSpy changes(&bench.device, &sim::PumpDevice::sessionActiveChanged);
    QSignalSpy resets(&bench.device, &sim::PumpDevice::resetReceived);
    bench.device.store().define(kSpeed, sim::bytes::le16(0));

    QVERIFY(IsAck(bench.ask(kSessionStart, bp::Set, Hex("e803"))));
    QVERIFY(bench.device.sessionActive());
    QVERIFY(IsAck(bench.ask(kSessionStart, bp::Get), Hex("e803")));
    // E8 03 01 asks for both kinds of Update: every 1000 ms and on change. Nothing here changes
    // the value or runs the event loop, so no Update gets between a request and its reply.
    QVERIFY(IsAck(bench.ask(kSpeed, bp::Sub, Hex("e80301"))));
    QVERIFY(bench.device.isSubscribed(kSpeed));

    QVERIFY(IsAck(bench.ask(kSessionStop, bp::Set)));
    QVERIFY(!bench.device.sessionActive());
    QVERIFY(!bench.device.isSubscribed(kSpeed));

    // A restart forgets the session and its subscriptions.
    QVERIFY(IsAck(bench.ask(kSessionStart, bp::Set, Hex("e803"))));
    QVERIFY(IsAck(bench.ask(kSpeed, bp::Sub, Hex("e80301"))));
    QVERIFY(IsAck(bench.ask(kDevice, bp::Reset)));
    QCOMPARE(resets.count(), 1);
    QVERIFY(!bench.device.sessionActive());
    QVERIFY(!bench.device.isSubscribed(kSpeed));

    // A new session starts without the old subscriptions.
    QVERIFY(IsAck(bench.ask(kSessionStart, bp::Set, Hex("e803"))));
    QVERIFY(IsAck(bench.ask(kSpeed, bp::Sub, Hex("e80301"))));
    // The session is still active here, as no stop came before. Starting again is accepted and
    // drops the subscriptions.
    QVERIFY(IsAck(bench.ask(kSessionStart, bp::Set, Hex("e803"))));
    QVERIFY(!bench.device.isSubscribed(kSpeed));

    // Start, stop, start, reset and start make five changes. The last start finds the session
    // already active and adds none.
    QCOMPARE(changes.count(), 5);
    QCOMPARE(changes.takeFirst().at(0).toBool(), true);
    QCOMPARE(changes.takeFirst().at(0).toBool(), false);
}

void TestPumpDevice::storeGetSetSetDef()
{
    Bench bench;
    const Address limited{bp::ProtocolObjectId::Pump, 1, 5};
    const Address plain{bp::ProtocolObjectId::Pump, 1, 6};
    // The second value is the default that SetDef restores, separate from the current one: 100
    // reads as 64 00, and after SetDef 50 reads as 32 00. The validator accepts 0 to 3000.
    bench.device.store()
        .define(limited, sim::bytes::le16(100), sim::bytes::le16(50))
        .validator(sim::inRange<quint16>(0, 3000));
    bench.device.store().define(plain, sim::bytes::le32(7));

    struct Step {
        Address address;
        quint8 operation;
        const char* payload;
        int status; // -1: AckStatus
        const char* reply;
    };
    // The steps share one device, so their order matters. A Get shows what the steps before it
    // left behind: after the refused 5000 and the refused single byte, the value is still C8 00,
    // or 200.
    const Step steps[] = {
        {limited, bp::Get, "", -1, "6400"},
        {limited, bp::Set, "c800", -1, ""},
        {limited, bp::Get, "", -1, "c800"},
        {limited, bp::Set, "8813", msg::InvalidMessageData, ""}, // 5000: out of range
        {limited, bp::Set, "c8", msg::InvalidMessageData, ""},
        {limited, bp::Get, "", -1, "c800"},
        {limited, bp::SetDef, "", -1, ""},
        {limited, bp::Get, "", -1, "3200"},
        {plain, bp::Set, "0900", msg::InvalidMessageData, ""}, // keeps its width without a validator
        {plain, bp::Set, "09000000", -1, ""},
        {plain, bp::GetAll, "", msg::InvalidAttribute, ""}, // no attribute 0 on this object
        {plain, bp::Get, "", -1, "09000000"},
    };
    int index = 0;
    for (const Step& step : steps) {
        const wire::Message m = bench.ask(step.address, step.operation, Hex(step.payload));
        // A negative status selects the acknowledgement check with its payload. For a refusal the
        // reply column is not looked at, since IsNak demands an empty payload itself.
        const bool ok = step.status < 0 ? IsAck(m, Hex(step.reply)) : IsNak(m, quint8(step.status));
        // All steps fail on this same line, so the message carries the index of the step.
        QVERIFY2(ok, qPrintable(QStringLiteral("step %1").arg(index)));
        ++index;
    }
    // Reading the store directly must agree with what the last Get of this address returned over
    // the wire.
    QCOMPARE(bench.device.store().value(limited), sim::bytes::le16(50));
}

void TestPumpDevice::periodicSubscription()
{
    Bench bench;
    bench.device.store().define(kSpeed, sim::bytes::le16(1234));
    QSignalSpy answered(&bench.device, &sim::PumpDevice::updateAnswered);
    // Acknowledge every Update the way the application does: soon, not from inside the send.
    QObject::connect(&bench.device, &sim::PumpDevice::transmit, &bench.device, [&bench] {
        // Slots run in the order they were connected. The bench connected first, in its
        // constructor, so the message is already decoded here and the list is not empty.
        const wire::Message& last = bench.rx.messages.last();
        if (last.type == msg::Request && last.operation == bp::Update) {
            // The id is copied because the reference points into a list that may have grown, and
            // moved its elements, by the time the timer fires.
            QTimer::singleShot(0, &bench.device, [&bench, id = last.id] {
                bench.device.receiveBytes(wire::Answer(id, msg::AckStatus, msg::Success));
            });
        }
    });

    // 1E 00 is 30, and the last byte 00 leaves on-change off.
    QVERIFY(IsAck(bench.ask(kSpeed, bp::Sub, Hex("1e0000")))); // every 30 ms
    QTRY_VERIFY_WITH_TIMEOUT(answered.count() >= 3, 5000);
    QVERIFY(IsAck(bench.ask(kSpeed, bp::Unsub)));
    QVERIFY(!bench.device.isSubscribed(kSpeed));

    // A copy taken after the Unsub, to be compared with the count after a further wait.
    const QList<wire::Message> updates = bench.updates(kSpeed);
    for (const wire::Message& update : updates) {
        QCOMPARE(update.payload, sim::bytes::le16(1234));
    }
    for (const QList<QVariant>& arguments : answered) {
        QCOMPARE(arguments.at(0).value<Address>(), kSpeed);
        QCOMPARE(arguments.at(1).toInt(), int(msg::Success));
    }
    // Five periods of 30 ms, long enough for a subscription that was still running to show itself.
    QTest::qWait(150);
    QCOMPARE(bench.updates(kSpeed).size(), updates.size());
    // The pump answered its two requests and nothing else; acknowledgements get no reply.
    QCOMPARE(bench.rx.messages.size(), updates.size() + 2);
}

void TestPumpDevice::onChangeSubscription()
{
    Bench bench;
    bench.device.store().define(kSpeed, sim::bytes::le16(1), sim::bytes::le16(9));
    QSignalSpy answered(&bench.device, &sim::PumpDevice::updateAnswered);

    // Period 0 with the flag set: Updates come from changes alone, not from a timer.
    QVERIFY(IsAck(bench.ask(kSpeed, bp::Sub, Hex("000001"))));
    // Storing the value it already has is not a change. The wait below runs the event loop, so an
    // Update that was merely queued would still be noticed.
    bench.device.store().set(kSpeed, sim::bytes::le16(1)); // unchanged
    QTest::qWait(50);
    QCOMPARE(bench.updates(kSpeed).size(), 0);

    bench.device.store().set(kSpeed, sim::bytes::le16(2));
    QTRY_COMPARE(bench.updates(kSpeed).size(), 1);
    // An Update sent within the same call would give ask two messages and make it return the
    // invalid one, so this line also checks that the Update comes later.
    QVERIFY(IsAck(bench.ask(kSpeed, bp::Set, sim::bytes::le16(3)))); // the Update follows the reply
    QTRY_COMPARE(bench.updates(kSpeed).size(), 2);
    QVERIFY(IsAck(bench.ask(kSpeed, bp::SetDef)));
    QTRY_COMPARE(bench.updates(kSpeed).size(), 3);
    const QList<wire::Message> updates = bench.updates(kSpeed);
    // The three ways to change a value each gave one Update, in order: 2 from the store's own set,
    // 3 from a Set over the wire, 9 from SetDef restoring the default.
    QCOMPARE(updates[0].payload, sim::bytes::le16(2));
    QCOMPARE(updates[1].payload, sim::bytes::le16(3));
    QCOMPARE(updates[2].payload, sim::bytes::le16(9));

    // Unanswered Updates leave the pump's request log as time-outs.
    QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 3, 5000);
    for (const QList<QVariant>& arguments : answered) {
        QCOMPARE(arguments.at(1).toInt(), int(msg::RequestAckTimeout));
    }
}

void TestPumpDevice::hooksComeBeforeTheStore()
{
    Bench bench;
    const Address special{bp::ProtocolObjectId::Motor, 1, 2};
    bench.device.store().define(special, sim::bytes::u8(5));
    int calls = 0;
    // The hook's result picks one of three paths: a reply is sent as it is, Reply::none() leaves
    // the request unanswered, and nullopt hands it on to the store.
    bench.device.handle(special, bp::Set, [&calls](const sim::Request& request) -> std::optional<sim::Reply> {
        ++calls;
        if (request.payload == Hex("ff")) {
            return sim::Reply::nak(msg::Failed);
        }
        if (request.payload == Hex("fe")) {
            return sim::Reply::none();
        }
        return std::nullopt; // the store's own handling
    });
    // Registered for an object and instance without an attribute, so it can answer GetAll although
    // the store has no attribute 0 here.
    bench.device.handleObject(bp::ProtocolObjectId::Motor, 1, bp::GetAll,
                              [](const sim::Request&) -> std::optional<sim::Reply> {
                                  return sim::Reply::ack(Hex("0a0b"));
                              });

    QVERIFY(IsNak(bench.ask(special, bp::Set, Hex("ff")), msg::Failed));
    // The hook passes on 06, and the Get that follows proves that the store took it.
    QVERIFY(IsAck(bench.ask(special, bp::Set, Hex("06"))));
    QVERIFY(IsAck(bench.ask(special, bp::Get), Hex("06")));
    const int before = int(bench.rx.messages.size());
    // Uses send because no reply is expected; the unchanged message count is the proof.
    bench.send(special, bp::Set, Hex("fe"));
    QCOMPARE(int(bench.rx.messages.size()), before);
    // FF, 06 and FE were the three Sets. The Get in between does not count, as the hook is
    // registered for Set.
    QCOMPARE(calls, 3);
    QVERIFY(IsAck(bench.ask(Address{bp::ProtocolObjectId::Motor, 1, 0}, bp::GetAll), Hex("0a0b")));

    // A hook alone makes the pair served.
    bench.device.handleObject(bp::ProtocolObjectId::Logger, 1, bp::Reset,
                              [](const sim::Request&) -> std::optional<sim::Reply> { return sim::Reply::ack(); });
    QVERIFY(IsAck(bench.ask(Address{bp::ProtocolObjectId::Logger, 1, 0}, bp::Reset)));
    // Nothing is defined in the store for this pair, yet the refusal names the attribute and not
    // the object: the hook has made the pair known.
    QVERIFY(IsNak(bench.ask(Address{bp::ProtocolObjectId::Logger, 1, 0}, bp::Get), msg::InvalidAttribute));
}

void TestPumpDevice::splitAndBulkInput()
{
    Bench bench;
    // One byte at a time.
    const QByteArray frame = wire::Request(1, kVersion, bp::Get);
    // The device has to keep a partial frame between calls; the whole request yields one reply,
    // not one per piece.
    for (const char byte : frame) {
        bench.device.receiveBytes(QByteArray(1, byte));
    }
    QCOMPARE(bench.rx.messages.size(), 1);

    // More frames in one piece than the receive ring holds.
    QByteArray bulk;
    for (int i = 0; i < 400; ++i) {
        bulk += wire::Request(quint8(i), kKeepAlive, bp::Get);
    }
    // Guards the premise: if frames became shorter, the loop would need more of them to exceed the
    // ring.
    QVERIFY(bulk.size() > 2048);
    bench.device.receiveBytes(bulk);
    // One reply from the split frame plus 400 from the bulk input. Ids wrap at 256, so the last
    // one is 399 - 256 = 143.
    QCOMPARE(bench.rx.messages.size(), 401);
    QCOMPARE(bench.rx.messages.last().id, quint8(399 % 256));
}

void TestPumpDevice::undecodableInputIsSkipped()
{
    Bench bench;
    QSignalSpy errors(&bench.device, &sim::PumpDevice::receiveError);
    QSignalSpy requests(&bench.device, &sim::PumpDevice::requestReceived);
    // Garbage and a good frame arrive in one piece. The device must report one error, find the
    // start of the frame behind it and still answer.
    bench.device.receiveBytes(sim::PumpDevice::garbageBurst() + wire::Request(3, kVersion, bp::Get));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).value<sim::Request>().describe(), QStringLiteral("id=3 Protocol 0/0 att=1 Get len=0"));
    // value(0) gives a default message when the list is empty, so a missing reply fails the check
    // without an out-of-range access.
    QVERIFY(IsAck(bench.rx.messages.value(0), Hex("011200")));
}

void TestPumpDevice::silent()
{
    Bench bench;
    sim::Misbehaviour misbehaviour;
    misbehaviour.silent = true;
    bench.device.setMisbehaviour(misbehaviour);
    QSignalSpy requests(&bench.device, &sim::PumpDevice::requestReceived);
    bench.send(kVersion, bp::Get);
    bench.send(Address{9, 0, 0}, bp::Get);
    bench.send(kSessionStart, bp::Set, Hex("e803"));
    QTest::qWait(150);
    // A silent device still decodes and reports requests, including the one for an unserved
    // object. It neither answers nor acts on them, so the session start has no effect.
    QCOMPARE(requests.count(), 3);
    QVERIFY(bench.chunks.isEmpty());
    QVERIFY(!bench.device.sessionActive());
}

void TestPumpDevice::restartSilence_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("at once") << 0;
    QTest::newRow("after a moment") << 200;
}

// After the reset's acknowledgement the pump answers for the delay, then nothing for the
// restart's time, then again.
void TestPumpDevice::restartSilence()
{
    QFETCH(int, delayMs);
    Bench bench;
    bench.device.setRestartMs(300);
    bench.device.setRestartDelayMs(delayMs);
    // Without a reply, ask returns the invalid message, so silence reads as false.
    const auto answers = [&bench] { return bench.ask(kVersion, bp::Get).type == msg::AckStatus; };
    QVERIFY(IsAck(bench.ask(kDevice, bp::Reset)));
    // With no delay the silence must already hold for the very next request; with 200 ms the pump
    // still answers at this point.
    QCOMPARE(answers(), delayMs > 0);
    QTRY_VERIFY(bench.device.isRestarting());
    // The restart time of 300 ms leaves room for this request to fall inside the silence.
    QVERIFY(!answers());
    QTRY_VERIFY(!bench.device.isRestarting());
    QVERIFY(answers());
}

void TestPumpDevice::refuseSession()
{
    Bench bench;
    sim::Misbehaviour misbehaviour;
    misbehaviour.refuseSession = true;
    bench.device.setMisbehaviour(misbehaviour);
    QVERIFY(IsNak(bench.ask(kSessionStart, bp::Set, Hex("e803")), msg::Failed));
    QVERIFY(!bench.device.sessionActive());
    // The refusal is limited to the session start; other requests are served as usual.
    QVERIFY(IsAck(bench.ask(kVersion, bp::Get), Hex("011200")));
}

// A refused attribute refuses every Set, before any hook, and keeps its value; Gets and
// other attributes are served as before, and the refusal can be taken back.
void TestPumpDevice::refusedSets()
{
    Bench bench;
    const Address refused{bp::ProtocolObjectId::Motor, 1, 2};
    const Address other{bp::ProtocolObjectId::Motor, 1, 3};
    bench.device.store().define(refused, sim::bytes::u8(5));
    bench.device.store().define(other, sim::bytes::u8(1));
    int hookCalls = 0;
    bench.device.handle(refused, bp::Set, [&hookCalls](const sim::Request&) -> std::optional<sim::Reply> {
        ++hookCalls;
        return std::nullopt;
    });
    bench.device.refuseSets(refused);

    // 06 has the right width and is accepted further down, so the refusal stems from refuseSets
    // and not from the data.
    QVERIFY(IsNak(bench.ask(refused, bp::Set, Hex("06")), msg::InvalidMessageData));
    QCOMPARE(hookCalls, 0);
    QVERIFY(IsAck(bench.ask(refused, bp::Get), Hex("05")));
    QVERIFY(IsAck(bench.ask(other, bp::Set, Hex("07"))));
    QVERIFY(IsAck(bench.ask(other, bp::Get), Hex("07")));

    bench.device.refuseSets(refused, false);
    // With the refusal lifted, the Set reaches the hook, which returns nullopt, and so goes on to
    // the store.
    QVERIFY(IsAck(bench.ask(refused, bp::Set, Hex("06"))));
    QVERIFY(IsAck(bench.ask(refused, bp::Get), Hex("06")));
}

void TestPumpDevice::replyDelay()
{
    Bench bench;
    sim::Misbehaviour misbehaviour;
    misbehaviour.replyDelayMs = 150;
    bench.device.setMisbehaviour(misbehaviour);
    QElapsedTimer clock;
    clock.start();
    // The three requests use send, as ask would give up before a delayed reply arrives.
    bench.send(kVersion, bp::Get);
    bench.send(kKeepAlive, bp::Get);
    bench.send(Address{9, 0, 0}, bp::Get);
    QVERIFY(bench.chunks.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(bench.rx.messages.size(), 3, 5000);
    // The clock started before the first request, so this bounds the whole wait from below.
    QVERIFY(clock.elapsed() >= 150);
    // Delayed replies keep the order of their requests, and a refusal is delayed just like an
    // acknowledgement.
    QCOMPARE(bench.rx.messages[0].id, quint8(0));
    QCOMPARE(bench.rx.messages[1].id, quint8(1));
    QVERIFY(IsNak(bench.rx.messages[2], msg::InvalidObject));
}

void TestPumpDevice::dropEveryKthReply()
{
    Bench bench;
    sim::Misbehaviour misbehaviour;
    misbehaviour.dropEveryKthReply = 3;
    bench.device.setMisbehaviour(misbehaviour);
    for (int i = 0; i < 7; ++i) {
        bench.send(kKeepAlive, bp::Get);
    }
    QList<int> ids;
    for (const wire::Message& m : bench.rx.messages) {
        ids.append(m.id);
    }
    // Of seven replies, the third and the sixth are dropped; counting from 0, those are ids 2 and
    // 5.
    QCOMPARE(ids, (QList<int>{0, 1, 3, 4, 6}));
}

void TestPumpDevice::garbageBeforeReply()
{
    Bench bench;
    sim::Misbehaviour misbehaviour;
    misbehaviour.garbageBeforeReply = true;
    bench.device.setMisbehaviour(misbehaviour);
    QVERIFY(IsAck(bench.ask(kVersion, bp::Get), Hex("011200")));
    QVERIFY(IsAck(bench.ask(kKeepAlive, bp::Get)));
    QCOMPARE(bench.rx.errors, 2); // one burst before each, and the replies intact
    // A burst and the reply behind it leave in a single transmit, so two requests give two chunks.
    QCOMPARE(bench.chunks.size(), 2);
    QVERIFY(bench.chunks[0].startsWith('\xff'));
}

void TestPumpDevice::garbageEvery()
{
    Bench bench;
    sim::Misbehaviour misbehaviour;
    misbehaviour.silent = true; // a device on the port that is not a pump
    misbehaviour.garbageIntervalMs = 20;
    bench.device.setMisbehaviour(misbehaviour);
    bench.send(kVersion, bp::Get);
    // The bursts come from a timer and not in answer to requests, and being silent does not stop
    // them.
    QTRY_VERIFY_WITH_TIMEOUT(bench.chunks.size() >= 3, 5000);
    QCOMPARE(bench.rx.errors, int(bench.chunks.size()));
    QVERIFY(bench.rx.messages.isEmpty());

    // An interval of 0 turns the bursts off. The wait below spans five of the former 20 ms
    // intervals, so a timer still running would add chunks.
    misbehaviour.garbageIntervalMs = 0;
    bench.device.setMisbehaviour(misbehaviour);
    const int sent = int(bench.chunks.size());
    QTest::qWait(100);
    QCOMPARE(int(bench.chunks.size()), sent);
}

// Supplies a main with a core application: the timers and waits above need its event loop, but
// nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestPumpDevice)
#include "tst_pumpdevice.moc"
