/*
 * Checks the logger object's three requests and what it makes of the answers, refusals and
 * time-outs that follow. A fake engine notes requests and replies as text, and a table gives for
 * each incoming message the expected signals, reply, log lines and whether it counts as handled.
 * Log entries travel as NUL-terminated text, so many rows try the limits of that text.
 */
#include <QtTest>

#include "Core/Communication/ProtocolObjects/LoggerObject.h"
#include "ObjectTestSupport.h"

using communication::objects::LoggerObject;
using namespace support;

namespace {

// Hex of a text and its NUL.
QByteArray Z(const QByteArray& text)
{
    // The zero byte is added as hex digits: "1: a" becomes 313a206100.
    return text.toHex() + "00";
}

} // namespace

class TestLoggerObject : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { communication::registerMetaTypes(); }
    void requests();
    void handleMessage_data();
    void handleMessage();
    void readFailureNamesItsHandler();
};

void TestLoggerObject::requests()
{
    communication::SendLock lock;
    FakeEngine engine;
    engine.lock = &lock;
    LoggerObject object(&engine, lock);

    QVERIFY(object.GetFirstLogEntry());
    QVERIFY(object.GetNextLogEntry());
    QVERIFY(object.ClearLog());
    QCOMPARE(engine.take(), (QStringList{"Request 7/1 att=1 op=0 []", "Request 7/1 att=2 op=0 []",
                                         "Request 7/1 att=0 op=5 []"}));
    // All three requests were sent with the lock held.
    QCOMPARE(engine.lockHeld, std::vector<bool>(3, true));

    engine.accept = false;
    QVERIFY(!object.GetFirstLogEntry());
    QVERIFY(!object.GetNextLogEntry());
    QVERIFY(!object.ClearLog());
}

void TestLoggerObject::handleMessage_data()
{
    AddHandlerColumns();
    // For messages that get no reply, whether handled or not.
    const auto row = [](const char* name, Incoming in, bool handled, QStringList emitted, QStringList logged = {}) {
        QTest::newRow(name) << in << handled << emitted << kNothing << logged;
    };
    // For answers the object turns down: they count as handled, emit nothing and get a negative
    // reply.
    const auto answered = [](const char* name, Incoming in, const char* reply) {
        QTest::newRow(name) << in << true << kNothing << Reply(reply) << kNothing;
    };
    const QByteArray text139(139, 'e');

    // Entries.
    row("first entry", Ack(bp::Get, 1, Z("3723004: Pump started")), true,
        {R"(getFirstLogEntryResponse("3723004: Pump started"))"});
    row("next entry", Ack(bp::Get, 2, Z("4000: Fault cleared")), true,
        {R"(getNextLogEntryResponse("4000: Fault cleared"))"});
    // A lone NUL is a valid, empty text and is passed on as such; the row without any payload
    // further down is a read failure.
    row("empty entry", Ack(bp::Get, 1, "00"), true, {R"(getFirstLogEntryResponse(""))"});
    row("end of the log", Ack(bp::Get, 2, "00"), true, {R"(getNextLogEntryResponse(""))"});
    row("entry from UTF-8", Ack(bp::Get, 2, Z("12: Pumpe l\xc3\xa4uft")), true,
        {QStringLiteral("getNextLogEntryResponse(\"12: Pumpe l%1uft\")").arg(QChar(0xE4))});
    // The text ends at the first NUL, and the two bytes after it are ignored.
    row("bytes after the NUL", Ack(bp::Get, 2, Z("1: a") + "6263"), true, {R"(getNextLogEntryResponse("1: a"))"});
    // The longest text accepted: 139 characters and the NUL make 140 bytes.
    row("entry of 139", Ack(bp::Get, 1, Z(text139)), true,
        {QStringLiteral("getFirstLogEntryResponse(\"%1\")").arg(QString::fromLatin1(text139))});
    // 140 characters and the NUL are one byte too many. The entry is rejected, not cut short.
    row("entry of 140", Ack(bp::Get, 1, Z(text139 + 'e')), false, {}, kReadFailure);
    // A payload that ends before a NUL is rejected too, even though the text is short.
    row("entry without NUL", Ack(bp::Get, 2, QByteArray("1: a").toHex()), false, {}, kReadFailure);
    row("entry, empty payload", Ack(bp::Get, 2), false, {}, kReadFailure);
    answered("get of another attribute", Ack(bp::Get, 0, "00"), "NakStatus InvalidAttribute");
    // getNak carries the attribute, so a receiver can tell the first entry (1) from the next one
    // (2).
    row("entry refused", NakStatus(msg::Failed, bp::Get, 2), true, {"getNak(2)"});

    // Clearing: a refusal is told apart from success.
    row("clear acknowledged", Ack(bp::Reset, 0), true, {"ackClearLog()"});
    row("clear refused", NakStatus(msg::Failed, bp::Reset, 0), true, {"clearLogRefused()"});

    // Time-outs.
    row("first entry time-out", Timeout(bp::Get, 1), true, {"getTimeout(1)"});
    row("next entry time-out", Timeout(bp::Get, 2), true, {"getTimeout(2)"});
    row("clear time-out", Timeout(bp::Reset, 0), true, {"clearLogTimeout()"});
    // Counts as handled but stays silent, since no signal exists for it.
    row("time-out of another operation", Timeout(bp::Set, 0), true, {});

    // Neither served nor answered.
    answered("answer to a set", Ack(bp::Set, 0), "NakStatus InvalidOperation");
    // A refused Set is left unhandled without a reply, whereas the positive answer above gets a
    // NakStatus.
    row("refused set", NakStatus(msg::Failed, bp::Set, 0), false, {});
    row("device request", DeviceRequest(bp::Get, 1), false, {});
    row("device update", DeviceRequest(bp::Update, 1, Z("1: a")), false, {});
}

void TestLoggerObject::handleMessage()
{
    communication::SendLock lock;
    FakeEngine engine;
    LoggerObject object(&engine, lock);
    CHECK_HANDLING(object, engine);
}

void TestLoggerObject::readFailureNamesItsHandler()
{
    communication::SendLock lock;
    FakeEngine engine;
    LoggerObject object(&engine, lock);
    LogCapture log;
    // Without a payload the NUL is missing, which forces the read failure.
    bp::ProtocolMessage message = Build(Ack(bp::Get, 1), object);
    QVERIFY(!object.HandleMessage(message));
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    // The part between the first two bars names the function that logged. The opening bracket
    // makes sure the whole name matches.
    QVERIFY2(lines.at(0).section(QLatin1Char('|'), 1, 1).contains("LoggerObject::GetLogEntryResponseHandler("),
             qPrintable(lines.at(0)));
}

QTEST_GUILESS_MAIN(TestLoggerObject)
#include "tst_loggerobject.moc"
