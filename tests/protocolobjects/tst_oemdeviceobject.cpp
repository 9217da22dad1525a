/*
 * Tests OemDeviceObject: which requests it hands to the engine, and how it reads pump details,
 * pumphead lists and single values from incoming bytes. Small helpers build the records in hex,
 * and the Format functions print what was parsed, so a row can state input and outcome as plain
 * text. Many rows sit in pairs, one at a limit and one just past it, to pin down exactly where
 * parsing must fail. A failed parse gives a log line and no signal, except for the product
 * description, which reports failure through its signal. The last test checks delivery across
 * threads.
 */
#include <QtTest>

#include <cstring>
#include <thread>

#include "Core/Communication/ProtocolObjects/DeviceObject/OemDeviceObject.h"
#include "ObjectTestSupport.h"

using communication::objects::OemDeviceObject;
using communication::objects::PumpDetails;
using communication::objects::QPumpHeadParameterTypes;
using namespace support;

namespace {

// Hex of a text and its NUL.
QByteArray Z(const QByteArray& text)
{
    // Z("SN") gives "534e00". Z("") is the lone NUL, which stands for an empty text inside a
    // record, as opposed to no text at all.
    return text.toHex() + "00";
}

// Prints a text in quotes so that an empty one still shows up as "". The text must end in a NUL,
// since strlen looks for it.
QString Text(const char* text, std::size_t length)
{
    // The length must agree with the NUL, or the record is broken.
    if (std::strlen(text) != length)
        return QStringLiteral("<length %1 disagrees>").arg(length);
    return QLatin1Char('"') + QString::fromUtf8(text, qsizetype(length)) + QLatin1Char('"');
}

// "type/motor/head serial part description network stepper".
QString Format(const PumpDetails& d)
{
    // Each arg() call fills the lowest markers still open, and the call with three texts fills %4
    // to %6 at once, so the order of the calls must follow the format. The flags print as 0 or 1.
    return QStringLiteral("%1/%2/%3 %4 %5 %6 %7 %8")
        .arg(d.pumpType)
        .arg(d.motorType)
        .arg(d.pumpHead)
        .arg(Text(d.serialNumber, d.serialNumberLength), Text(d.partNumber, d.partNumberLength),
             Text(d.productDescription, d.productDescriptionLength))
        .arg(d.isNetworkPump)
        .arg(d.isStepperPump);
}

// "name:speed:bldc stepper" per head.
QString Format(const QList<QPumpHeadParameterTypes>& heads)
{
    // The two flags follow each other without a separator: HC1 with 2200 drpm, BLDC but no
    // stepper, prints as "HC1:2200:10".
    QStringList rows;
    for (const QPumpHeadParameterTypes& head : heads)
        rows << QStringLiteral("%1:%2:%3%4")
                    .arg(head.name)
                    .arg(head.ratedSpeedDrpm)
                    .arg(int(head.bldcCompatible))
                    .arg(int(head.stepperCompatible));
    return rows.join(QLatin1Char(' '));
}

QByteArray Head(const QByteArray& name, const char* speedBldcStepper)
{
    // One record is the name with its NUL, four bytes of speed with the lowest first, then one
    // byte for each flag.
    return Z(name) + speedBldcStepper;
}

// 04 10 00 00 is read as 0x1004, which is 4100.
const QByteArray kHe1 = Head("HE1", "04100000" "01" "01"); // 4100 drpm
// 98 08 00 00 is read as 0x0898, which is 2200.
const QByteArray kHc1 = Head("HC1", "98080000" "01" "00"); // 2200 drpm

QByteArray Heads(int count)
{
    // The count is not limited here, so that a row can ask for more records than the parser
    // accepts.
    QByteArray hex;
    for (int i = 0; i < count; ++i)
        hex += kHe1;
    return hex;
}

// Pump type 7, motor type 1, pumphead 5, the two texts, then network 0 and stepper 1. The record
// has no product description, which is why the expected texts show "" in that place.
const QByteArray kDetails = "070105" + Z("SN-0001") + Z("PN-42") + "0001";

Incoming RefusedWithPayload(int operation, int attribute, const QByteArray& hex)
{
    // Incoming takes the attribute before the operation, the reverse of this function's
    // parameters. Both are int, so the compiler would not notice a swap.
    return {msg::NakStatus, msg::Failed, attribute, operation, QByteArray::fromHex(hex)};
}

Incoming AckWithStatus(int status, int operation, int attribute)
{
    // An acknowledgement whose status can be something other than success, which tests that the
    // object looks at the status and not just at the message type.
    return {msg::AckStatus, status, attribute, operation, {}};
}

} // namespace

class TestOemDeviceObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requests();
    void nameTooLongIsNotSent();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsParser_data();
    void readFailureNamesItsParser();
    void queuedAcrossThreads();
};

void TestOemDeviceObject::initTestCase()
{
    communication::registerMetaTypes();
    // The converters let the signal arguments, held as QVariant, be read as the texts that the
    // rows expect.
    QMetaType::registerConverter<PumpDetails, QString>([](const PumpDetails& d) { return Format(d); });
    QMetaType::registerConverter<QList<QPumpHeadParameterTypes>, QString>(
        [](const QList<QPumpHeadParameterTypes>& heads) { return Format(heads); });
    QMetaType::registerConverter<baltrin::pump::PumpHead, QString>(
        [](baltrin::pump::PumpHead head) { return QStringLiteral("head %1").arg(int(head)); });
}

void TestOemDeviceObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    // Built with the same lock that the engine watches, so the check of lockHeld below concerns
    // the lock the object really uses.
    OemDeviceObject object(&engine, lock);

    QVERIFY(object.RequestGetAll());
    QVERIFY(object.RequestGetPumpHead());
    QVERIFY(object.RequestGetPumpHeads());
    QVERIFY(object.RequestGetTarnPortCliEnable());
    QVERIFY(object.RequestGetProductDescription());
    QVERIFY(object.RequestSetPumpHead(QStringLiteral("HB6")));
    // A null string is still sent as a payload of one byte, the NUL.
    QVERIFY(object.RequestSetPumpHead(QString()));
    QVERIFY(object.RequestSetTarnPortCliEnable(true));
    QVERIFY(object.RequestSetTarnPortCliEnable(false));
    // Repeats an earlier Get after several Sets, to show that the payload is cleared between
    // messages.
    QVERIFY(object.RequestGetPumpHead());
    QCOMPARE(engine.take(), (QStringList{
                                "Request 1/2 att=0 op=1 []",
                                "Request 1/2 att=3 op=0 []",
                                "Request 1/2 att=4 op=0 []",
                                "Request 1/2 att=9 op=0 []",
                                "Request 1/2 att=10 op=0 []",
                                "Request 1/2 att=3 op=2 [48 42 36 00]",
                                "Request 1/2 att=3 op=2 [00]",
                                "Request 1/2 att=9 op=2 [01]",
                                "Request 1/2 att=9 op=2 [00]",
                                "Request 1/2 att=3 op=0 []", // no payload left over from the Set
                            }));
    // One entry for each of the 10 requests, all sent with the lock held.
    QCOMPARE(engine.lockHeld, std::vector<bool>(10, true));

    // Covers a request without payload, one with a text and one with a flag: each must return the
    // engine's refusal to the caller.
    engine.accept = false;
    QVERIFY(!object.RequestGetAll());
    QVERIFY(!object.RequestSetPumpHead(QStringLiteral("HB6")));
    QVERIFY(!object.RequestSetTarnPortCliEnable(true));
}

// 1279 bytes and the NUL fill the payload; one more does not fit.
void TestOemDeviceObject::nameTooLongIsNotSent()
{
    communication::SendLock lock;
    FakeEngine engine;
    OemDeviceObject object(&engine, lock);
    LogCapture log;

    QVERIFY(object.RequestSetPumpHead(QString(int(bp::kMaxPayloadLength) - 1, QLatin1Char('h'))));
    // The engine still accepts requests here, so false comes from the failed write of the payload.
    // take() below proves that only the first name reached the engine.
    QVERIFY(!object.RequestSetPumpHead(QString(int(bp::kMaxPayloadLength), QLatin1Char('h'))));
    QCOMPARE(engine.take().size(), 1);
    QCOMPARE(log.takeMessages(), QStringList{"WARN Protocol message data write failure"});
}

void TestOemDeviceObject::handleMessage_data()
{
    AddHandlerColumns();
    // Values go in column order: message, return value, signals, reply, log lines. These messages
    // get no reply.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };
    // For messages that the object turns down with a reply: handled, with neither a signal nor a
    // log line.
    const auto answered = [](const char* name, Incoming in, const char* reply) {
        QTest::newRow(name) << in << true << kNothing << Reply(reply) << kNothing;
    };
    // The longest texts that still fit; the rows add one character to get the first length that
    // must fail.
    const QByteArray serial32(32, 'S');
    const QByteArray description64(64, 'd');

    // Pump details (GetAll).
    row("details", Ack(bp::GetAll, 0, kDetails), true,
        {R"(receivedPumpDetails(7/1/5 "SN-0001" "PN-42" "" 0 1))"});
    row("details with a byte more", Ack(bp::GetAll, 0, kDetails + "ff"), true,
        {R"(receivedPumpDetails(7/1/5 "SN-0001" "PN-42" "" 0 1))"});
    // 0x1c is 28, the highest pumphead accepted. The last two bytes, 01 and 00, swap the flags of
    // kDetails, so a parser that mixed them up would be caught.
    row("details, serial number of 32", Ack(bp::GetAll, 0, "08011c" + Z(serial32) + Z("") + "0100"), true,
        {QStringLiteral(R"(receivedPumpDetails(8/1/28 "%1" "" "" 1 0))").arg(QString::fromLatin1(serial32))});
    row("details, serial number of 33", Ack(bp::GetAll, 0, "080105" + Z(serial32 + 'S') + Z("") + "0100"), false,
        {}, kReadFailure);
    // The serial number is empty here, so it cannot be the cause of the failure.
    row("details, part number of 33", Ack(bp::GetAll, 0, "080105" + Z("") + Z(serial32 + 'P') + "0100"), false, {},
        kReadFailure);
    row("details without the stepper byte", Ack(bp::GetAll, 0, kDetails.chopped(2)), false, {}, kReadFailure);
    // The text runs to the end of the payload without a NUL and must be rejected, not cut off
    // there.
    row("details, serial number without NUL", Ack(bp::GetAll, 0, "070105" + QByteArray("SN-0001").toHex()), false,
        {}, kReadFailure);
    // 0x1d is 29, the first value past the table; the rest of the record is well formed.
    row("details, pumphead beyond the table", Ack(bp::GetAll, 0, "07011d" + Z("SN") + Z("PN") + "0000"), false, {},
        kReadFailure);
    // A refusal must not pass as details even if it carries a complete record. It ends as a read
    // failure, whereas a refused Get below is handled and gives getRefused.
    row("details refused with a payload", RefusedWithPayload(bp::GetAll, 0, kDetails), false, {}, kReadFailure);

    // Fitted pumphead.
    row("pumphead", Ack(bp::Get, 3, "05"), true, {"receivedPumpHead(head 5)"});
    row("last pumphead of the table", Ack(bp::Get, 3, "1c"), true, {"receivedPumpHead(head 28)"});
    row("pumphead beyond the table", Ack(bp::Get, 3, "1d"), false, {}, kReadFailure);
    row("pumphead, empty", Ack(bp::Get, 3), false, {}, kReadFailure);
    row("pumphead refused", NakStatus(msg::InvalidAttribute, bp::Get, 3), true, {"getRefused(3)"});
    // The payload of a refusal is not read: 05 would be a valid pumphead, yet only getRefused is
    // emitted.
    row("pumphead refused with a payload", RefusedWithPayload(bp::Get, 3, "05"), true, {"getRefused(3)"});

    // Accepted pumpheads.
    row("pumphead list", Ack(bp::Get, 4, kHe1 + kHc1), true, {"receivedPumpHeads(HE1:4100:11 HC1:2200:10)"});
    // 11 characters and the NUL take 12 bytes, the longest name accepted.
    row("pumphead name of 11", Ack(bp::Get, 4, Head("HHHHHHHHHHH", "01000000" "00" "01")), true,
        {"receivedPumpHeads(HHHHHHHHHHH:1:01)"});
    // The first record is good, but one bad record discards the whole list; no partial list is
    // emitted.
    row("pumphead name of 12", Ack(bp::Get, 4, kHe1 + Head("HHHHHHHHHHHH", "01000000" "00" "01")), false, {},
        kReadFailure);
    row("last record without its stepper byte", Ack(bp::Get, 4, kHe1 + kHc1.chopped(2)), false, {}, kReadFailure);
    row("29 records", Ack(bp::Get, 4, Heads(29)), true,
        {"receivedPumpHeads(" + QStringList(29, QStringLiteral("HE1:4100:11")).join(QLatin1Char(' ')) + ")"});
    // 29 records are the most accepted, as many as there are pumpheads from 0 to 28.
    row("30 records", Ack(bp::Get, 4, Heads(30)), false, {}, kReadFailure);
    // No records at all counts as a read failure, not as an empty list.
    row("empty list", Ack(bp::Get, 4), false, {}, kReadFailure);
    // 00 00 00 80 is 0x80000000, or 2147483648, one more than a 32-bit int can hold. It must fail
    // and not turn into a negative speed.
    row("rated speed beyond int", Ack(bp::Get, 4, Head("HX", "00000080" "01" "01")), false, {}, kReadFailure);
    row("pumphead list refused with a payload", RefusedWithPayload(bp::Get, 4, kHe1), true, {"getRefused(4)"});

    // Service port command line.
    row("command line enabled", Ack(bp::Get, 9, "01"), true, {"receivedCliEnableAck(true)"});
    row("command line disabled", Ack(bp::Get, 9, "00"), true, {"receivedCliEnableAck(false)"});
    row("command line, any non-zero", Ack(bp::Get, 9, "80"), true, {"receivedCliEnableAck(true)"});
    row("command line, empty", Ack(bp::Get, 9), false, {}, kReadFailure);
    row("command line refused", NakStatus(msg::Failed, bp::Get, 9), true, {"getRefused(9)"});

    // Product description: reported either way, never logged.
    row("description", Ack(bp::Get, 10, Z("Pump X")), true,
        {R"(receivedProductDescription(true, 0/0/0 "" "" "Pump X" 0 0))"});
    row("description of 64", Ack(bp::Get, 10, Z(description64)), true,
        {QStringLiteral(R"(receivedProductDescription(true, 0/0/0 "" "" "%1" 0 0))")
             .arg(QString::fromLatin1(description64))});
    // Too long by one character. The failure shows as false with empty details, the message still
    // counts as handled, and nothing is logged.
    row("description of 65", Ack(bp::Get, 10, Z(description64 + 'd')), true,
        {R"(receivedProductDescription(false, 0/0/0 "" "" "" 0 0))"});
    row("description without NUL", Ack(bp::Get, 10, QByteArray("Pump X").toHex()), true,
        {R"(receivedProductDescription(false, 0/0/0 "" "" "" 0 0))"});
    row("description refused with a payload", RefusedWithPayload(bp::Get, 10, Z("Pump X")), true,
        {R"(receivedProductDescription(false, 0/0/0 "" "" "" 0 0))"});
    // Returns false without a log line, because no parser was run that could have failed.
    row("get of an attribute without a parser", Ack(bp::Get, 5, "01"), false, {});

    // Sets and the FRAM reset: a refusal is never reported as success.
    row("set acknowledged", Ack(bp::Set, 3), true, {"receivedSetAck(true, 3, Success, 7)"});
    // The message is an acknowledgement, but its status decides: the first argument must be false.
    row("set acknowledged with a failure status", AckWithStatus(msg::Failed, bp::Set, 9), true,
        {"receivedSetAck(false, 9, Failed, 7)"});
    row("set refused", NakStatus(msg::InvalidAttribute, bp::Set, 3), true,
        {"receivedSetAck(false, 3, InvalidAttribute, 7)"});
    row("FRAM reset acknowledged", Ack(bp::Reset, 8), true, {"receivedResetFramAck(true)"});
    // Only attribute 8 counts as the FRAM reset. An acknowledged reset of attribute 0 is reported
    // as false.
    row("reset of another attribute", Ack(bp::Reset, 0), true, {"receivedResetFramAck(false)"});
    row("FRAM reset refused", NakStatus(msg::Failed, bp::Reset, 8), true, {"receivedResetFramAck(false)"});

    // Time-outs.
    row("get-all time-out", Timeout(bp::GetAll, 0), true, {"getTimedOut(0)"});
    row("get time-out", Timeout(bp::Get, 10), true, {"getTimedOut(10)"});
    row("set time-out", Timeout(bp::Set, 3), true, {"setTimedOut(3, 7)"});
    // Handled without a signal, so a listener waiting for receivedResetFramAck gets nothing after
    // a time-out.
    row("reset time-out", Timeout(bp::Reset, 8), true, {});

    // The pump's requests and answers to operations never asked.
    answered("device get", DeviceRequest(bp::Get, 3), "NakStatus InvalidMessageData");
    // Every request from the pump is refused with the same status whatever its operation, while an
    // unexpected answer, as in the next row, gets InvalidOperation.
    answered("device update", DeviceRequest(bp::Update, 0, "00"), "NakStatus InvalidMessageData");
    answered("answer to a subscribe", Ack(bp::Sub, 3), "NakStatus InvalidOperation");
}

void TestOemDeviceObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    // Fresh for each row, so that rows do not depend on each other or on their order.
    OemDeviceObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestOemDeviceObject::readFailureNamesItsParser_data()
{
    QTest::addColumn<Incoming>("incoming");
    QTest::addColumn<QString>("parser");
    // Empty payloads make each parser fail on its first read. The product description has no row
    // because its failure is not logged.
    QTest::newRow("details") << Ack(bp::GetAll, 0) << "HandleGetAllResponse";
    QTest::newRow("pumphead") << Ack(bp::Get, 3) << "HandleGetPumpHeadResponse";
    QTest::newRow("pumphead list") << Ack(bp::Get, 4) << "HandleGetPumpHeadsResponse";
    QTest::newRow("command line") << Ack(bp::Get, 9) << "HandleGetTarnPortCliEnableResponse";
}

void TestOemDeviceObject::readFailureNamesItsParser()
{
    QFETCH(Incoming, incoming);
    QFETCH(QString, parser);
    communication::SendLock lock;
    FakeEngine engine;
    OemDeviceObject object(&engine, lock);
    LogCapture log;
    bp::ProtocolMessage message = Build(incoming, object);
    // The rows are all answers to the object's own requests, for which a read failure means false,
    // so the return value can be checked here.
    QVERIFY(!object.HandleMessage(message));
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    // Takes the second field of the log line; the "(" makes sure that the whole function name
    // matches, which matters as HandleGetPumpHeadResponse and HandleGetPumpHeadsResponse are
    // nearly alike.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("OemDeviceObject::" + parser + "("), qPrintable(lines.at(0)));
}

// Handlers run in the communication thread; the records must arrive queued.
void TestOemDeviceObject::queuedAcrossThreads()
{
    communication::SendLock lock;
    FakeEngine engine;
    OemDeviceObject object(&engine, lock);
    QStringList received;
    // The queued connection copies the arguments and runs the lambda in the test's thread, so the
    // record must stay complete after the handler has returned.
    connect(&object, &OemDeviceObject::receivedPumpDetails, this,
            [&](const PumpDetails& details) { received << Format(details); }, Qt::QueuedConnection);
    connect(&object, &OemDeviceObject::receivedPumpHeads, this,
            [&](const QList<QPumpHeadParameterTypes>& heads) { received << Format(heads); }, Qt::QueuedConnection);
    connect(&object, &OemDeviceObject::receivedPumpHead, this,
            [&](baltrin::pump::PumpHead head) { received << QString::number(int(head)); }, Qt::QueuedConnection);

    // The thread is joined before the results are read, so object and engine are not shared while
    // it runs.
    std::thread([&] {
        for (const Incoming& in : {Ack(bp::GetAll, 0, kDetails), Ack(bp::Get, 4, kHc1), Ack(bp::Get, 3, "1c")}) {
            bp::ProtocolMessage message = Build(in, object);
            object.HandleMessage(message);
        }
    }).join();

    // Waits while processing events, without which none of the queued calls would arrive. They
    // come in the order sent, and 0x1c shows as 28.
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(received, (QStringList{R"(7/1/5 "SN-0001" "PN-42" "" 0 1)", "HC1:2200:10", "28"}));
}

// The queued test needs an application object to process events, but no GUI.
QTEST_GUILESS_MAIN(TestOemDeviceObject)
#include "tst_oemdeviceobject.moc"
