/*
 * Tests the request log, which gives each accepted request an id, completes a reply with the
 * fields of its request, and turns requests left unanswered too long into time-out replies. Time
 * comes from a fake clock that the tests set by hand, so nothing sleeps and limits are checked to
 * the millisecond. CheckTimeouts passes each expired request to the engine's HandleIncoming, which
 * calls back into the same log to fill in the reply. Each test builds its own system and log, so
 * ids start at 0.
 */
#include <QtTest>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Protocol/Protocol.h"
#include "Protocol/ProtocolMessage.h"
#include "Protocol/ProtocolRequestLog.h"
#include "Protocol/SystemInterface.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using Engine = baltrin::protocol::Protocol;

namespace {

// The limit itself is still in time: a request 100 ms old is kept, one 101 ms old is reported.
constexpr std::uint32_t kTimeoutMs = 100;

class FakeSystem : public device::SystemInterface {
public:
    std::uint64_t GetTimeMs() override { return now; }
    void Wait(std::uint32_t milliseconds) override { now += milliseconds; }
    void Log(const char* text) override { lines.emplace_back(text); }
    const char* GetSystemInfo() override { return ""; }

    // Wider than the 32 bits the log keeps, so a test can set the clock on either side of a wrap,
    // such as 0xFFFFFFF0 and 0x100000054.
    std::uint64_t now = 0;
    std::vector<std::string> lines;
};

// Copy of the reply's fields at the moment of delivery. The message is passed by reference and
// changed right after recording, so a kept pointer would show the wrong state.
struct Delivery {
    std::uint8_t id;
    std::uint8_t type;
    std::uint8_t status;
    std::uint8_t object;
    std::uint8_t instance;
    std::uint8_t attribute;
    std::uint8_t operation;
    std::uint8_t rawOperation;
    std::uint16_t payloadLength;
};

// Stands in for the engine: completes each time-out reply from the log, as the
// engine does, and records it.
class RecordingEngine : public bp::ProtocolInterface {
public:
    explicit RecordingEngine(bp::ProtocolRequestLog& log) : mLog(log) {}

    // Runs inside CheckTimeouts. The retrieval has to come first, because the request's address
    // and operation are not in the reply until the log has filled them in.
    msg::Status HandleIncoming(bp::ProtocolMessage& message) override
    {
        const bool unknown = mLog.RetrieveRequestHeader(message);
        deliveries.push_back({message.id, message.type, message.status, message.object, message.instance,
                              message.attribute, message.operation, message.rawOperation,
                              message.payloadLength});
        // Handlers reply in place; the next time-out must not inherit that.
        message.SetAck();
        // Called last, with the delivery already recorded, so that a test can enter new requests
        // while the scan is still running.
        if (onDelivery) {
            onDelivery();
        }
        // RetrieveRequestHeader returns true when the id is unknown, the reverse of a success
        // flag; hence the negated checks in the tests.
        return unknown ? msg::InvalidMessageId : msg::Success;
    }
    bool Send(bp::ProtocolMessage&) override { return false; }
    void SetPayloadOutHandler(bp::PayloadOutHandler*) override {}
    std::size_t RegisterMessageHandler(bp::ProtocolMessageHandler*) override { return 0; }
    msg::Status ReceivePayload(const std::uint8_t*, std::size_t) override { return msg::InvalidMessage; }
    void ClearPendingRequests() override {}

    QString DeliveredIds() const
    {
        QStringList ids;
        for (const Delivery& d : deliveries) {
            ids << QString::number(d.id);
        }
        return ids.join(' ');
    }

    std::vector<Delivery> deliveries;
    std::function<void()> onDelivery;

private:
    bp::ProtocolRequestLog& mLog;
};

class AcceptingSink : public bp::PayloadOutHandler {
public:
    bool PayloadOut(const std::uint8_t*, std::size_t) override
    {
        ++frames;
        return true;
    }
    int frames = 0;
};

class CountingHandler : public bp::ProtocolMessageHandler {
public:
    CountingHandler(std::uint8_t objectId, std::uint8_t instanceId) : bp::ProtocolMessageHandler(objectId, instanceId) {}
    bool HandleMessage(bp::ProtocolMessage&) override
    {
        ++calls;
        return true;
    }
    int calls = 0;
};

// Leaves the id alone, as AddRequestHeader writes the assigned one into the request. A test that
// needs rawOperation to differ from operation overwrites it afterwards.
bp::ProtocolMessage MakeRequest(std::uint8_t object, std::uint8_t instance, std::uint8_t attribute,
                                std::uint8_t operation)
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

std::uint8_t Enter(bp::ProtocolRequestLog& log, std::uint8_t attribute = 1)
{
    bp::ProtocolMessage request = MakeRequest(bp::ProtocolObjectId::Pump, 1, attribute, bp::Get);
    const int result = log.AddRequestHeader(request);
    // Ends the whole run on a refusal: QCOMPARE leaves the calling function without a value, so it
    // does not fit in a helper that returns an id.
    if (result != 0) {
        qFatal("request refused: %d", result);
    }
    return request.id;
}

} // namespace

// A slot with the _data suffix fills the table for the slot of the same name, which Qt then runs
// once per row. The class is declared in a source file, so its moc output is included at the end.
class TestRequestLog : public QObject {
    Q_OBJECT

private slots:
    void timeoutAge_data();
    void timeoutAge();
    void timedOutRequestIsReportedOnce();
    void fullLogRefusesAndLogs();
    void idsGoRoundBeforeReuse();
    void retrieveCompletesReplyOnce();
    void simultaneousTimeoutsInAscendingOrder();
    void requestEnteredDuringScanWaitsItsTurn_data();
    void requestEnteredDuringScanWaitsItsTurn();
    void clearedRequestsGetNoReplyAndNoTimeout();
    void requestThatWaitsLonger();
    void answerAfterTheWaitStillCounts();
};

// Rows around the limit, with the age taken from the low 32 bits. In the first wrap row 0x54 -
// 0xFFFFFFF0 is 0x64 in 32-bit arithmetic, an age of 100 ms and still in time.
void TestRequestLog::timeoutAge_data()
{
    QTest::addColumn<quint64>("enteredAt");
    QTest::addColumn<quint64>("checkedAt");
    QTest::addColumn<bool>("timedOut");

    QTest::newRow("fresh") << quint64(1000) << quint64(1000) << false;
    QTest::newRow("100 ms") << quint64(1000) << quint64(1100) << false;
    QTest::newRow("101 ms") << quint64(1000) << quint64(1101) << true;
    // The log keeps the low 32 bits of the clock.
    QTest::newRow("100 ms across u32 wrap") << quint64(0xFFFFFFF0) << quint64(0x100000054) << false;
    QTest::newRow("101 ms across u32 wrap") << quint64(0xFFFFFFF0) << quint64(0x100000055) << true;
    QTest::newRow("101 ms, entered at u32 max") << quint64(0xFFFFFFFF) << quint64(0x100000064) << true;
    // The largest age that is still positive as a signed 32-bit difference, so it must count as
    // expired and not as an entry ahead of the scan.
    QTest::newRow("just under half the u32 range") << quint64(0) << quint64(0x7FFFFFFF) << true;
    // Entered after the scan read its clock.
    QTest::newRow("entry 10 ms ahead") << quint64(1000) << quint64(990) << false;
    // The low bits are 5 at entry and 0xFFFFFFFE at the check, 7 ms earlier. Read as unsigned,
    // that age would be enormous and the request would time out at once.
    QTest::newRow("entry ahead across u32 wrap") << quint64(0x100000005) << quint64(0xFFFFFFFE) << false;
}

void TestRequestLog::timeoutAge()
{
    QFETCH(quint64, enteredAt);
    QFETCH(quint64, checkedAt);
    QFETCH(bool, timedOut);

    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    RecordingEngine engine(log);

    system.now = enteredAt;
    Enter(log);
    system.now = checkedAt;
    log.CheckTimeouts(engine);

    QCOMPARE(engine.deliveries.size(), std::size_t(timedOut ? 1 : 0));
}

void TestRequestLog::timedOutRequestIsReportedOnce()
{
    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    RecordingEngine engine(log);

    Enter(log);
    for (std::uint64_t t : {50, 100, 101, 150, 1000}) {
        system.now = t;
        log.CheckTimeouts(engine);
    }
    QCOMPARE(engine.DeliveredIds(), QString("0"));
}

void TestRequestLog::fullLogRefusesAndLogs()
{
    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);

    for (int expectedId = 0; expectedId < 256; ++expectedId) {
        QCOMPARE(int(Enter(log)), expectedId);
    }
    QVERIFY(system.lines.empty());

    bp::ProtocolMessage refused = MakeRequest(bp::ProtocolObjectId::Motor, 2, 9, bp::Set);
    // A mark that shows the refused request keeps its id. The result 2 is the one for a full log.
    refused.id = 0x5A;
    QCOMPARE(log.AddRequestHeader(refused), 2);
    QCOMPARE(int(refused.id), 0x5A);
    QCOMPARE(system.lines, std::vector<std::string>{"ProtocolRequestLog::AddRequestHeader: Request log full.\r\n"});

    log.RemoveRequestHeader(17);
    QCOMPARE(log.AddRequestHeader(refused), 0);
    QCOMPARE(int(refused.id), 17);
}

// A freed id is taken again only after the ids have gone round, so a reply that comes
// after its request timed out cannot pass for the answer to a newer request.
void TestRequestLog::idsGoRoundBeforeReuse()
{
    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    for (int i = 0; i < 6; ++i) {
        Enter(log);
    }

    bp::ProtocolMessage reply;
    reply.type = msg::AckStatus;
    // Completing this reply frees id 0, yet the next entry takes 6, as the search goes on after
    // the last id given.
    reply.id = 0;
    QVERIFY(!log.RetrieveRequestHeader(reply));
    QCOMPARE(int(Enter(log)), 6);

    // Opens holes at 3 and 1, one by removal and one by a reply. Both lie behind the current
    // position, so the entries from 7 to 255 must pass them by.
    log.RemoveRequestHeader(3);
    reply.id = 1;
    QVERIFY(!log.RetrieveRequestHeader(reply));
    for (int expectedId = 7; expectedId < 256; ++expectedId) {
        QCOMPARE(int(Enter(log)), expectedId);
    }
    // Round again: the free ids in order, skipping those still outstanding.
    QCOMPARE(int(Enter(log)), 0);
    QCOMPARE(int(Enter(log)), 1);
    QCOMPARE(int(Enter(log)), 3);
    bp::ProtocolMessage refused = MakeRequest(bp::ProtocolObjectId::Motor, 2, 9, bp::Set);
    QCOMPARE(log.AddRequestHeader(refused), 2);
    // A clear does not restart the round.
    log.ClearRequestHeaders();
    // The last id given was 3, so the emptied log goes on with 4 and not with 0.
    QCOMPARE(int(Enter(log)), 4);
}

void TestRequestLog::retrieveCompletesReplyOnce()
{
    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    Enter(log);
    bp::ProtocolMessage request = MakeRequest(bp::ProtocolObjectId::Network, 1, 7, bp::OperationUnknown);
    request.rawOperation = 200;
    QCOMPARE(log.AddRequestHeader(request), 0);
    QCOMPARE(int(request.id), 1);

    bp::ProtocolMessage reply;
    reply.type = msg::NakStatus;
    reply.status = reply.rawStatus = msg::InvalidAttribute;
    reply.id = 1;
    QVERIFY(!log.RetrieveRequestHeader(reply));
    QCOMPARE(int(reply.object), int(bp::ProtocolObjectId::Network));
    QCOMPARE(int(reply.instance), 1);
    QCOMPARE(int(reply.attribute), 7);
    QCOMPARE(int(reply.operation), int(bp::OperationUnknown));
    QCOMPARE(int(reply.rawOperation), 200);
    QCOMPARE(int(reply.status), int(msg::InvalidAttribute));

    bp::ProtocolMessage again;
    again.type = msg::AckStatus;
    again.id = 1;
    // Arbitrary marks. The first retrieval freed id 1, so this reply is unknown and the log must
    // leave its fields as they are.
    again.object = 0x11;
    again.instance = 0x22;
    again.attribute = 0x33;
    again.operation = again.rawOperation = 0x44;
    QVERIFY(log.RetrieveRequestHeader(again));
    QCOMPARE(int(again.object), 0x11);
    QCOMPARE(int(again.instance), 0x22);
    QCOMPARE(int(again.attribute), 0x33);
    QCOMPARE(int(again.operation), 0x44);
    QCOMPARE(int(again.rawOperation), 0x44);
}

void TestRequestLog::simultaneousTimeoutsInAscendingOrder()
{
    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    RecordingEngine engine(log);

    const std::array<bp::ProtocolMessage, 4> requests = {
        MakeRequest(bp::ProtocolObjectId::Pump, 1, 10, bp::Get),
        MakeRequest(bp::ProtocolObjectId::Pump, 2, 11, bp::Set),
        MakeRequest(bp::ProtocolObjectId::Motor, 1, 12, bp::Sub),
        MakeRequest(bp::ProtocolObjectId::AnalogIn, 3, 13, bp::Reset),
    };
    // Taken by value because AddRequestHeader writes the id into its argument and the originals
    // are const. The new log gives ids 0 to 3 in array order, so a delivery's id is also its index
    // in requests.
    for (bp::ProtocolMessage request : requests) {
        QCOMPARE(log.AddRequestHeader(request), 0);
    }
    // Answer id 1; a younger request comes after the old ones.
    log.RemoveRequestHeader(1);
    system.now = 50;
    // Id 4 is just 51 ms old at the scan below, so it stays in the log while 0, 2 and 3 expire
    // together.
    QCOMPARE(int(Enter(log, 99)), 4);

    system.now = 101;
    log.CheckTimeouts(engine);

    QCOMPARE(engine.DeliveredIds(), QString("0 2 3"));
    for (const Delivery& d : engine.deliveries) {
        const bp::ProtocolMessage& request = requests[d.id];
        // Checked for every delivery, as this also shows that the acknowledgement set on one
        // time-out reply does not leak into the next.
        QCOMPARE(int(d.type), int(msg::NakStatus));
        QCOMPARE(int(d.status), int(msg::RequestAckTimeout));
        QCOMPARE(int(d.payloadLength), 0);
        QCOMPARE(int(d.object), int(request.object));
        QCOMPARE(int(d.instance), int(request.instance));
        QCOMPARE(int(d.attribute), int(request.attribute));
        QCOMPARE(int(d.operation), int(request.operation));
        QCOMPARE(int(d.rawOperation), int(request.rawOperation));
    }
}

void TestRequestLog::requestEnteredDuringScanWaitsItsTurn_data()
{
    QTest::addColumn<quint64>("scanAt");
    QTest::addColumn<quint64>("handlerTakes");

    QTest::newRow("plain") << quint64(150) << quint64(10);
    QTest::newRow("clock wraps during the scan") << quint64(0xFFFFFFF0) << quint64(0x20);
}

// In the plain row id 0 is entered at 0 and id 1 at 100, so the scan at 150 finds them 150 and 50
// ms old. The handler moves the clock to 160 and enters ids 2 and 3, which are then 10 ms ahead of
// the scan's start and must not be reported by it.
void TestRequestLog::requestEnteredDuringScanWaitsItsTurn()
{
    QFETCH(quint64, scanAt);
    QFETCH(quint64, handlerTakes);

    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    RecordingEngine engine(log);

    system.now = scanAt - 150;
    Enter(log); // id 0, expires in the scan
    system.now = scanAt - 50;
    Enter(log); // id 1, still young

    // The time-out handler works for a while and sends two requests, which
    // land in slots the running scan has yet to visit.
    QStringList resentIds;
    engine.onDelivery = [&] {
        if (!resentIds.isEmpty()) {
            return;
        }
        system.now += handlerTakes;
        resentIds << QString::number(Enter(log));
        resentIds << QString::number(Enter(log));
    };
    system.now = scanAt;
    log.CheckTimeouts(engine);
    QCOMPARE(resentIds.join(' '), QString("2 3"));
    QCOMPARE(engine.DeliveredIds(), QString("0"));

    // The clock stands at 160 in the plain row: id 1 is 60 ms old, and ids 2 and 3 have just been
    // entered.
    log.CheckTimeouts(engine);
    QCOMPARE(engine.deliveries.size(), std::size_t(1));

    // Makes ids 2 and 3 exactly 101 ms old, at 261 in the plain row. Id 1 is older and expires in
    // the same scan.
    system.now = scanAt + handlerTakes + kTimeoutMs + 1;
    log.CheckTimeouts(engine);
    QCOMPARE(engine.DeliveredIds(), QString("0 1 2 3"));
}

void TestRequestLog::clearedRequestsGetNoReplyAndNoTimeout()
{
    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    std::array<std::uint8_t, 2048> transmit{};
    Engine engine(transmit.data(), transmit.size(), &log);
    AcceptingSink sink;
    engine.SetPayloadOutHandler(&sink);
    CountingHandler handler(bp::ProtocolObjectId::Pump, 1);
    engine.RegisterMessageHandler(&handler);

    for (int i = 0; i < 2; ++i) {
        bp::ProtocolMessage request = MakeRequest(bp::ProtocolObjectId::Pump, 1, 1, bp::Get);
        QVERIFY(engine.Send(request));
    }
    engine.ClearPendingRequests();

    // The bytes are id, type and status, and 1 is the id of the second send. The clear emptied the
    // log, so the engine must refuse the reply without calling the handler.
    const std::uint8_t ackForId1[] = {0x01, msg::AckStatus, msg::Success};
    QCOMPARE(int(engine.ReceivePayload(ackForId1, sizeof ackForId1)), int(msg::InvalidMessageId));
    system.now = 1000;
    log.CheckTimeouts(engine);
    QCOMPARE(handler.calls, 0);
    // The two sends took 0 and 1, and the clear does not wind the ids back.
    QCOMPARE(int(Enter(log)), 2);
}

// A request the answer-wait names waits its own time, and its late answer still completes it;
// the other requests keep the log's time-out.
void TestRequestLog::requestThatWaitsLonger()
{
    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    RecordingEngine engine(log);
    // A wait of 0 selects the log's own 100 ms, so the Get is reported at 101 while the Reset
    // stays open.
    log.SetAnswerWait([](const bp::ProtocolMessage& request) -> std::uint32_t {
        return request.operation == bp::Reset ? 1000 : 0;
    });

    bp::ProtocolMessage reset = MakeRequest(bp::ProtocolObjectId::Device, 1, 0, bp::Reset);
    QCOMPARE(log.AddRequestHeader(reset), 0);
    const std::uint8_t get = Enter(log);
    system.now = 101;
    log.CheckTimeouts(engine);
    QCOMPARE(engine.DeliveredIds(), QString::number(get));

    // Answered 150 ms late: still the reset's answer.
    system.now = 150;
    bp::ProtocolMessage answer;
    answer.id = reset.id;
    QVERIFY(!log.RetrieveRequestHeader(answer));
    QCOMPARE(answer.operation, std::uint8_t(bp::Reset));

    // Unanswered: timed out after its own wait, once.
    engine.deliveries.clear();
    system.now = 2000;
    QCOMPARE(log.AddRequestHeader(reset), 0);
    // Entered at 2000, so the ages are 101, 1000, 1001 and 3000 ms. The first is past the log's
    // limit but not the reset's, 1000 is still in time, 1001 is reported, and 3000 must add
    // nothing.
    for (std::uint64_t t : {2101, 3000, 3001, 5000}) {
        system.now = t;
        log.CheckTimeouts(engine);
        QCOMPARE(engine.deliveries.size(), std::size_t(t > 3000 ? 1 : 0));
    }
}

// A request sent once: its time-out is handed on after its wait, its slot then waits the late
// wait for the answer, which is still handed on; meanwhile the same request is refused. The
// end of the late wait is silent and frees the slot.
void TestRequestLog::answerAfterTheWaitStillCounts()
{
    FakeSystem system;
    bp::ProtocolRequestLog log(kTimeoutMs, &system);
    RecordingEngine engine(log);
    log.SetAnswerWait([](const bp::ProtocolMessage& request) -> std::uint32_t {
        return request.operation == bp::Reset ? 1000 : 0;
    }, 4000);

    for (const bool answered : {true, false}) {
        engine.deliveries.clear();
        system.now = answered ? 0 : 10000;
        bp::ProtocolMessage reset = MakeRequest(bp::ProtocolObjectId::Device, 1, 0, bp::Reset);
        QCOMPARE(log.AddRequestHeader(reset), int(bp::ProtocolRequestLog::RequestAdded));
        // The log has plenty of room here, so the refusal comes from the identical request that is
        // still outstanding.
        bp::ProtocolMessage again = reset;
        QCOMPARE(log.AddRequestHeader(again), int(bp::ProtocolRequestLog::RequestRefused));
        system.now += 1001;
        log.CheckTimeouts(engine);
        QCOMPARE(engine.DeliveredIds(), QString::number(reset.id));
        // Delivering the time-out already called RetrieveRequestHeader for this id. With a late
        // wait set, that call must not free the slot.
        QCOMPARE(log.AddRequestHeader(again), int(bp::ProtocolRequestLog::RequestRefused));
        if (answered) {
            // At 1.2 s: the reset's answer.
            system.now = 1200;
            bp::ProtocolMessage answer;
            answer.id = reset.id;
            QVERIFY(!log.RetrieveRequestHeader(answer));
            QCOMPARE(answer.operation, std::uint8_t(bp::Reset));
            QVERIFY(log.RetrieveRequestHeader(answer));
        } else {
            // The time-out was handed on at 11001, so the scans run at 15001 and 15002. Neither
            // may add a delivery, and after the second the id must be unknown.
            system.now += 4000;
            log.CheckTimeouts(engine);
            QCOMPARE(engine.deliveries.size(), std::size_t(1));
            system.now += 1;
            log.CheckTimeouts(engine);
            QCOMPARE(engine.deliveries.size(), std::size_t(1));
            bp::ProtocolMessage answer;
            answer.id = reset.id;
            QVERIFY(log.RetrieveRequestHeader(answer));
        }
        // Over: the same request goes again.
        QCOMPARE(log.AddRequestHeader(again), int(bp::ProtocolRequestLog::RequestAdded));
        // Left in the log, this request would make the first entry of the next pass a refused
        // duplicate.
        log.RemoveRequestHeader(again.id);
    }
}

// Qt 6.4's macro passes an empty variadic argument, which clang's -Wpedantic rejects.
QT_WARNING_PUSH
QT_WARNING_DISABLE_CLANG("-Wgnu-zero-variadic-macro-arguments")
QTEST_APPLESS_MAIN(TestRequestLog)
QT_WARNING_POP
#include "tst_requestlog.moc"
