/*
 * Checks how the firmware update object turns calls into requests and the pump's messages into
 * signals, replies and log lines. Most tests drive it through a fake engine that notes each
 * request and reply as text. The table test first brings the object into a chosen transfer state,
 * then feeds it one message. The resend tests use the real engine and request log instead, on a
 * clock that moves only when the test says so, and compare raw frames. The last test handles
 * messages in a second thread and receives the signals in its own.
 */
#include <QtTest>

#include <array>
#include <thread>
#include <vector>

#include "Core/Communication/ProtocolObjects/DeviceObject/FirmwareUpdateObject.h"
#include "ObjectTestSupport.h"
#include "Protocol/Protocol.h"
#include "Protocol/ProtocolRequestLog.h"
#include "Protocol/SystemInterface.h"

using baltrin::firmwareUpdate::FirmwareUpdateStage;
using communication::objects::FirmwareUpdateObject;
using namespace support;
using Engine = baltrin::protocol::Protocol;

namespace {

// What the object has seen before the row's message arrives.
enum class Before { Nothing, Started, Aborted, Finished };

// The transfer that Prepare starts. The table rows and the refusal text kImage repeat these two
// values as literals, so a change here has to be made there too.
constexpr std::uint8_t kBank = 1;
constexpr std::uint32_t kImageSize = 65536;

// Brings the object into the state a row asks for. QVERIFY returns only from this helper, so after
// a failure here the calling test still runs on.
void Prepare(FirmwareUpdateObject& object, FakeEngine& engine, Before before)
{
    // Aborted and Finished are reached through a running transfer, so they begin with Start as
    // well.
    if (before != Before::Nothing)
        QVERIFY(object.Start(kBank, kImageSize));
    if (before == Before::Aborted)
        QVERIFY(object.Abort());
    if (before == Before::Finished) {
        // The payload is stage then progress: 08 is stage 8 and 64 is 100. Handling this update
        // ends the transfer, just as Abort does.
        bp::ProtocolMessage success = Build(DeviceRequest(bp::Update, 1, "0864"), object);
        QVERIFY(object.HandleMessage(success));
    }
    // Drops the requests and the acknowledgement noted so far, so that the row compares only what
    // its own message causes.
    engine.take();
}

// "bank offset size" as the pump writes them.
QByteArray DataRequest(std::uint8_t bank, std::uint32_t offset, std::uint16_t size)
{
    // The result is seven bytes, or 14 hex digits. Bank 1, offset 1024, size 256 gives 01 00040000
    // 0001. The padding keeps the leading zero that number() leaves out.
    QByteArray hex = QByteArray::number(bank, 16).rightJustified(2, '0');
    // Least significant byte first: 1024 is 0x00000400 and becomes 00 04 00 00.
    for (int i = 0; i < 4; ++i)
        hex += QByteArray::number((offset >> (8 * i)) & 0xFF, 16).rightJustified(2, '0');
    // Same byte order in two bytes: 1275 is 0x04fb and becomes fb 04.
    for (int i = 0; i < 2; ++i)
        hex += QByteArray::number((size >> (8 * i)) & 0xFF, 16).rightJustified(2, '0');
    return hex;
}

// A clock under the test's control. Time stands still between calls, so a time-out can occur only
// where a test moves it forward.
class FakeSystem : public device::SystemInterface {
public:
    std::uint64_t GetTimeMs() override { return now; }
    // Returns at once and moves the clock instead of sleeping.
    void Wait(std::uint32_t milliseconds) override { now += milliseconds; }
    void Log(const char*) override {}
    const char* GetSystemInfo() override { return ""; }

    std::uint64_t now = 1000;
};

// The real engine and request log: ids and time-outs as in the application.
struct Link : bp::PayloadOutHandler {
    // The engine keeps a pointer to this Link, so a Link must stay where it was built and outlive
    // any sending.
    Link() { engine.SetPayloadOutHandler(this); }

    // Notes the frame as text and reports it as sent. Returning false would tell the engine that
    // the output failed.
    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override
    {
        frames << Hex(bytes, length);
        return true;
    }

    void TimeOut()
    {
        // One step makes every request still pending overdue. The handlers run inside
        // CheckTimeouts, so resent frames are in the list when this returns.
        system.now += 250;
        log.CheckTimeouts(engine);
    }

    // Frames sent since the last call, without their id byte.
    QStringList take()
    {
        QStringList taken;
        // The exchange empties the list while reading it. Cutting three characters removes the
        // first byte's two digits and the blank after it; without that, a resend would differ from
        // the first frame by its fresh id.
        for (const QString& frame : std::exchange(frames, {}))
            taken << frame.mid(3);
        return taken;
    }

    // The order of these members matters: the log takes the address of the system, and the engine
    // those of the buffer and the log, so each is built before its user and destroyed after it.
    FakeSystem system;
    bp::ProtocolRequestLog log{100, &system};
    std::array<std::uint8_t, 2048> transmit{};
    Engine engine{transmit.data(), transmit.size(), &log};
    QStringList frames;
    communication::SendLock lock;
};

// Object 1/3, attribute 2, operation 2, then the length 07 00 for seven payload bytes: bank 01,
// offset 00 04 00 00 (1024) and the data aa bb.
const QString kDataSetFrame = QStringLiteral("00 01 03 02 02 07 00 01 00 04 00 00 aa bb");
// Attribute 0, operation 0x0c, which is 12. The payload is empty, and no length follows.
const QString kStopFrame = QStringLiteral("00 01 03 00 0c");

} // namespace

// Lets a table column hold a Before. The macro has to be used at global scope, hence its place
// after the unnamed namespace.
Q_DECLARE_METATYPE(Before)

class TestFirmwareUpdateObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requests();
    void dataThatDoesNotFitIsNotSent();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row.
    void handleMessage_data();
    void handleMessage();
    void directReceiverAnswersBeforeTheAcknowledgement();
    void resendsThreeTimesThenGivesUp();
    void startIsNeverResent();
    void staleTimeoutIsNotResent();
    void queuedAcrossThreads();
};

void TestFirmwareUpdateObject::initTestCase()
{
    communication::registerMetaTypes();
    // Gives a recorded stage a text: its number, as in statusUpdate(3, 40). A value without an
    // enumerator prints the same way, as in statusUpdate(9, 99).
    QMetaType::registerConverter<FirmwareUpdateStage, QString>(
        [](FirmwareUpdateStage stage) { return QString::number(int(stage)); });
}

void TestFirmwareUpdateObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    // With the lock known to it, the fake engine can note for each request whether the sender held
    // it.
    engine.lock = &lock;
    FirmwareUpdateObject object(&engine, lock);

    // The payload is the bank and then the image size, low byte first: 65536 is 0x00010000, so 01
    // 00 00 01 00.
    QVERIFY(object.Start(1, 65536));
    QVERIFY(object.SendFirmwareData(0, 1024, {0xaa, 0xbb}));
    // Sending checks neither bank nor range against the started image: bank 2, an offset near the
    // 32-bit limit and no data at all still go out.
    QVERIFY(object.SendFirmwareData(2, 0xfffffffe, {}));
    QVERIFY(object.Abort());
    QVERIFY(object.Start(7, 0xa1b2c3d4));
    QCOMPARE(engine.take(), (QStringList{
                                "Request 1/3 att=0 op=11 [01 00 00 01 00]",
                                "Request 1/3 att=2 op=2 [00 00 04 00 00 aa bb]",
                                "Request 1/3 att=2 op=2 [02 fe ff ff ff]",
                                "Request 1/3 att=0 op=12 []",
                                "Request 1/3 att=0 op=11 [07 d4 c3 b2 a1]",
                            }));
    // One entry for each of the five requests: the send lock was held every time.
    QCOMPARE(engine.lockHeld, std::vector<bool>(5, true));

    // From here the engine turns requests down, and each call has to pass that on as false.
    engine.accept = false;
    QVERIFY(!object.Start(1, 1));
    QVERIFY(!object.SendFirmwareData(0, 0, {1}));
    QVERIFY(!object.Abort());
}

// 1275 data bytes and the five of bank and offset fill the payload.
void TestFirmwareUpdateObject::dataThatDoesNotFitIsNotSent()
{
    communication::SendLock lock;
    FakeEngine engine;
    FirmwareUpdateObject object(&engine, lock);
    LogCapture log;

    // 1 + 4 + 1275 makes 1280 bytes, the largest payload that goes out.
    QVERIFY(object.SendFirmwareData(3, 0, std::vector<std::uint8_t>(1275, 0x5a)));
    const QStringList sent = engine.take();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).count(QStringLiteral("5a")), 1275);
    QCOMPARE(log.takeMessages(), QStringList());

    // One byte more makes 1281. The call fails before anything reaches the engine, so no truncated
    // piece is sent, and a warning is logged.
    QVERIFY(!object.SendFirmwareData(3, 0, std::vector<std::uint8_t>(1276, 0x5a)));
    QCOMPARE(engine.take(), QStringList());
    QCOMPARE(log.takeMessages(), QStringList{"WARN Protocol message data write failure"});
}

void TestFirmwareUpdateObject::handleMessage_data()
{
    // Columns are filled in the order they are added, so this one comes before those of
    // AddHandlerColumns, and each row below starts with its Before.
    QTest::addColumn<Before>("before");
    AddHandlerColumns();
    const auto row = [](const char* name, Before before, Incoming in, QStringList emitted, const char* reply,
                        QStringList logged = {}) {
        QTest::newRow(name) << before << in << true << emitted << Reply(reply) << logged;
    };
    // A refused data request still counts as handled. It gives a signal with the three values, a
    // negative reply and a warning with the reason, so all three are built from the same
    // arguments.
    const auto refused = [](const char* name, Before before, std::uint8_t bank, std::uint32_t offset,
                            std::uint16_t size, const char* why) {
        QTest::newRow(name) << before << DeviceRequest(bp::Get, 2, DataRequest(bank, offset, size)) << true
                            << QStringList{QStringLiteral("firmwareDataRequestRefused(%1, %2, %3)")
                                               .arg(bank)
                                               .arg(offset)
                                               .arg(size)}
                            << Reply("NakStatus InvalidMessageData")
                            << QStringList{QStringLiteral("WARN Firmware data request refused: bank %1, offset %2, "
                                                          "size %3 (%4)")
                                               .arg(bank)
                                               .arg(offset)
                                               .arg(size)
                                               .arg(QLatin1String(why))};
    };
    const char* kImage = "image of 65536 bytes in bank 1, at most 1275 per message";
    const auto accepted = [](std::uint32_t offset, std::uint16_t size) {
        return QStringList{QStringLiteral("firmwareDataRequest(1, %1, %2)").arg(offset).arg(size)};
    };

    // The pump's data requests, checked against the started image.
    row("data request", Before::Started, DeviceRequest(bp::Get, 2, DataRequest(1, 1024, 256)), accepted(1024, 256),
        "AckStatus Success");
    // 64261 + 1275 is exactly 65536: the end of a request may equal the image size.
    row("data request up to the end", Before::Started, DeviceRequest(bp::Get, 2, DataRequest(1, 65536 - 1275, 1275)),
        accepted(65536 - 1275, 1275), "AckStatus Success");
    // An offset equal to the size is accepted as long as no byte is asked for.
    row("empty data request at the end", Before::Started, DeviceRequest(bp::Get, 2, DataRequest(1, 65536, 0)),
        accepted(65536, 0), "AckStatus Success");
    row("data request with a byte more", Before::Started,
        DeviceRequest(bp::Get, 2, DataRequest(1, 0, 16) + "ff"), accepted(0, 16), "AckStatus Success");
    // 65281 + 256 is 65537, one more than the image holds.
    refused("one byte beyond the image", Before::Started, 1, 65536 - 255, 256, kImage);
    refused("offset beyond the image", Before::Started, 1, 65537, 0, kImage);
    // In 32 bits 0xffffffff + 2 wraps round to 1, which would look like a range inside the image.
    // The check must not rely on such a sum.
    refused("offset and size wrapping around", Before::Started, 1, 0xffffffff, 2, kImage);
    // The range lies inside the image, but 1276 bytes could not be sent back in one message.
    refused("more than one message carries", Before::Started, 1, 0, 1276, kImage);
    refused("another bank", Before::Started, 0, 0, 16, kImage);
    refused("before any start", Before::Nothing, 1, 0, 16, "no transfer");
    refused("after the stop", Before::Aborted, 1, 0, 16, "no transfer");
    // The final stage ends the transfer, so a later request is treated as if nothing had been
    // started.
    refused("after the final stage", Before::Finished, 1, 0, 16, "no transfer");
    // Cutting two hex digits leaves six of the seven bytes. Without all the fields there is
    // nothing to report, so no refusal signal is emitted.
    row("short data request", Before::Started, DeviceRequest(bp::Get, 2, DataRequest(1, 0, 16).chopped(2)), {},
        "NakStatus InvalidMessageData", kReadFailure);
    row("Get of the status", Before::Started, DeviceRequest(bp::Get, 1, DataRequest(1, 0, 16)), {},
        "NakStatus InvalidAttribute");

    // Status updates, whatever was sent before.
    row("status", Before::Nothing, DeviceRequest(bp::Update, 1, "0328"), {"statusUpdate(3, 40)"}, "AckStatus Success");
    // The stage is passed on unchecked: 09 becomes 9 and 0x63 becomes 99.
    row("unknown stage", Before::Started, DeviceRequest(bp::Update, 1, "0963"), {"statusUpdate(9, 99)"},
        "AckStatus Success");
    row("status of one byte", Before::Started, DeviceRequest(bp::Update, 1, "03"), {}, "NakStatus InvalidMessageData",
        kReadFailure);
    // The reply tells two cases apart: Update is served, though not for this attribute, while a
    // Set from the pump is not served at all.
    row("Update of the data", Before::Started, DeviceRequest(bp::Update, 2, "0328"), {}, "NakStatus InvalidAttribute");
    row("Set from the pump", Before::Started, DeviceRequest(bp::Set, 2, "00"), {}, "NakStatus InvalidOperation");

    // Replies to our requests: acceptance is silent, a refusal never passes for one.
    const auto reply = [](const char* name, Incoming in, QStringList emitted) {
        // Replies are handled without an answer of their own.
        QTest::newRow(name) << Before::Started << in << true << emitted << kNothing << kNothing;
    };
    reply("start accepted", Ack(bp::Start, 0), {});
    reply("data accepted", Ack(bp::Set, 2), {});
    // The first value of requestRefused is the operation, not the attribute: 11 for Start, 2 for
    // Set, 12 for Stop.
    reply("start refused", NakStatus(msg::Failed, bp::Start, 0), {"requestRefused(11, Failed)"});
    reply("data refused", NakStatus(msg::InvalidMessageData, bp::Set, 2), {"requestRefused(2, InvalidMessageData)"});
    reply("stop refused", NakStatus(msg::InvalidOperation, bp::Stop, 0), {"requestRefused(12, InvalidOperation)"});
}

void TestFirmwareUpdateObject::handleMessage()
{
    QFETCH(Before, before);
    communication::SendLock lock;
    FakeEngine engine;
    FirmwareUpdateObject object(&engine, lock);
    // Has to come before the check, because the row's message is judged by the state set up here.
    Prepare(object, engine, before);
    CHECK_HANDLING(object, engine);
}

// The model answers inside the signal; its piece must leave before the pump's request is acknowledged.
void TestFirmwareUpdateObject::directReceiverAnswersBeforeTheAcknowledgement()
{
    communication::SendLock lock;
    FakeEngine engine;
    FirmwareUpdateObject object(&engine, lock);
    const QByteArray image = QByteArray::fromHex("00112233445566778899");
    // Sender and receiver share a thread, so the lambda runs as a direct call within
    // HandleMessage.
    connect(&object, &FirmwareUpdateObject::firmwareDataRequest, this,
            [&](std::uint8_t bank, std::uint32_t offset, std::uint16_t size) {
                const QByteArray piece = image.mid(qsizetype(offset), size);
                object.SendFirmwareData(bank, offset, std::vector<std::uint8_t>(piece.cbegin(), piece.cend()));
            });
    QVERIFY(object.Start(4, std::uint32_t(image.size())));
    engine.take();

    // Offset 6 and size 4 reach exactly to the end of the ten-byte image and select 66 77 88 99.
    bp::ProtocolMessage request = Build(DeviceRequest(bp::Get, 2, DataRequest(4, 6, 4)), object);
    QVERIFY(object.HandleMessage(request));
    // The order of the two entries is what is tested: the data first, the acknowledgement second.
    QCOMPARE(engine.take(), (QStringList{"Request 1/3 att=2 op=2 [04 06 00 00 00 66 77 88 99]",
                                         "AckStatus Success id=7 []"}));
}

// Four time-outs of one data Set: three resends, each under a fresh id, then it gives up.
void TestFirmwareUpdateObject::resendsThreeTimesThenGivesUp()
{
    Link link;
    FirmwareUpdateObject object(&link.engine, link.lock);
    // Time-outs come back through the engine, which has to know the object to hand them over.
    link.engine.RegisterMessageHandler(&object);
    SignalRecorder recorder(&object);
    LogCapture log("DEBUG");

    QVERIFY(object.SendFirmwareData(1, 1024, {0xaa, 0xbb}));
    QCOMPARE(link.take(), QStringList{kDataSetFrame});
    for (int resend = 1; resend <= 3; ++resend) {
        link.TimeOut();
        QCOMPARE(link.take(), QStringList{kDataSetFrame});
    }
    // The fourth time-out sends nothing and reports the operation given up, 2 for Set.
    link.TimeOut();
    QCOMPARE(link.take(), QStringList());
    QCOMPARE(recorder.take(), QStringList{"requestAbandoned(2)"});
    const QStringList logged = log.take();
    QCOMPARE(logged.size(), 4);
    for (const QString& line : logged)
        QVERIFY2(line.section(QLatin1Char('|'), 1, 1).contains(QLatin1String("HandleRequestTimeout")), qPrintable(line));
    // The pattern removes everything from the first bar to the last, leaving level and message. It
    // works on a copy because replaceInStrings changes the list in place.
    QCOMPARE(QStringList(logged).replaceInStrings(QRegularExpression(QStringLiteral("\\|.*\\|")), QStringLiteral(" ")),
             (QStringList{"DEBUG HandleRequestTimeout: Retry #1", "DEBUG HandleRequestTimeout: Retry #2",
                          "DEBUG HandleRequestTimeout: Retry #3", "DEBUG HandleRequestTimeout: Failed to retry"}));

    // A new request has its own three resends.
    QVERIFY(object.Abort());
    link.TimeOut();
    // The first frame is the request itself, the second its resend. The count has started again at
    // #1.
    QCOMPARE(link.take(), (QStringList{kStopFrame, kStopFrame}));
    QCOMPARE(log.takeMessages(), QStringList{"DEBUG HandleRequestTimeout: Retry #1"});
}

// A second Start would begin the transfer again: its time-out gives it up at once.
void TestFirmwareUpdateObject::startIsNeverResent()
{
    Link link;
    FirmwareUpdateObject object(&link.engine, link.lock);
    link.engine.RegisterMessageHandler(&object);
    SignalRecorder recorder(&object);

    QVERIFY(object.Start(1, 65536));
    QCOMPARE(link.take().size(), 1);
    link.TimeOut();
    QCOMPARE(link.take(), QStringList());
    // 11 is the operation code of Start. No resend comes first, unlike with a Set.
    QCOMPARE(recorder.take(), QStringList{"requestAbandoned(11)"});
}

// The Set's time-out arrives after the Stop replaced it: only the Stop is resent.
void TestFirmwareUpdateObject::staleTimeoutIsNotResent()
{
    Link link;
    FirmwareUpdateObject object(&link.engine, link.lock);
    link.engine.RegisterMessageHandler(&object);
    SignalRecorder recorder(&object);
    LogCapture log("DEBUG");

    QVERIFY(object.SendFirmwareData(1, 1024, {0xaa, 0xbb}));
    QVERIFY(object.Abort());
    QCOMPARE(link.take(), (QStringList{kDataSetFrame, kStopFrame}));
    // Both requests are overdue in this one step, the Set before the Stop.
    link.TimeOut();
    QCOMPARE(link.take(), QStringList{kStopFrame});
    QCOMPARE(log.takeMessages(), (QStringList{"DEBUG HandleRequestTimeout: Failed to retry",
                                              "DEBUG HandleRequestTimeout: Retry #1"}));
    // The replaced Set is dropped with a log line only; requestAbandoned is not emitted for it.
    QCOMPARE(recorder.take(), QStringList());
}

// The handlers run in the communication thread; receivers here get their values queued.
void TestFirmwareUpdateObject::queuedAcrossThreads()
{
    communication::SendLock lock;
    FakeEngine engine;
    FirmwareUpdateObject object(&engine, lock);
    QVERIFY(object.Start(2, 4096));
    QStringList received;
    // With this as context and a queued connection, the lambda runs in the test's thread, so the
    // list needs no lock.
    connect(&object, &FirmwareUpdateObject::statusUpdate, this,
            [&](FirmwareUpdateStage stage, std::uint8_t progress) {
                received << QStringLiteral("status %1 %2").arg(int(stage)).arg(progress);
            }, Qt::QueuedConnection);
    connect(&object, &FirmwareUpdateObject::firmwareDataRequest, this,
            [&](std::uint8_t bank, std::uint32_t offset, std::uint16_t size) {
                received << QStringLiteral("data %1 %2 %3").arg(bank).arg(offset).arg(size);
            }, Qt::QueuedConnection);
    connect(&object, &FirmwareUpdateObject::firmwareDataRequestRefused, this,
            [&](std::uint8_t bank, std::uint32_t offset, std::uint16_t size) {
                received << QStringLiteral("refused %1 %2 %3").arg(bank).arg(offset).arg(size);
            }, Qt::QueuedConnection);

    std::thread([&] {
        // The started image has 4096 bytes: 4000 + 96 just fits, 4000 + 97 does not. 0x32 is a
        // progress of 50.
        for (const Incoming& in : {DeviceRequest(bp::Update, 1, "0532"), DeviceRequest(bp::Get, 2, DataRequest(2, 4000, 96)),
                                   DeviceRequest(bp::Get, 2, DataRequest(2, 4000, 97))}) {
            bp::ProtocolMessage message = Build(in, object);
            object.HandleMessage(message);
        }
    }).join();

    // After the join the list is still empty. The queued calls are delivered while this macro runs
    // the event loop, in the order they were posted.
    QTRY_COMPARE(received, (QStringList{"status 5 50", "data 2 4000 96", "refused 2 4000 97"}));
}

QTEST_GUILESS_MAIN(TestFirmwareUpdateObject)
#include "tst_firmwareupdateobject.moc"
