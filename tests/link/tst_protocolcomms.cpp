/*
 * Drives a ProtocolComms link over a pseudo-terminal whose far end the test reads and writes as
 * the pump would. Requests go through the link's protocol engine, or through sendOn() and
 * resendOn(), and leave for the port when the event loop runs. Bytes written to the device come
 * back through that loop, as messages in the probe or as error signals of the link. Link, probe
 * and device share the test's thread, so nothing moves until a QTRY macro or qWait() runs the
 * loop. Each test starts with a closed link and opens it itself.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QSerialPort>

#include <cerrno>
#include <ctime>
#include <memory>

#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "CountingRequestLog.h"
#include "Core/Communication/ProtocolTransmit.h"
#include "PtyDevice.h"

using namespace linktest;
using communication::ProtocolComms;
namespace msg = baltrin::protocol::message;

namespace {

// The fields are copied out one by one, so an entry stays valid after the dispatch that delivered
// the message has returned.
struct Seen {
    std::uint8_t type;
    std::uint8_t id;
    std::uint8_t attribute;
    std::uint8_t status;
    qint64 atMs;
};

// A protocol object of the test's own, on an object the set does not serve.
class Probe : public bp::ProtocolMessageHandler {
public:
    Probe()
        : bp::ProtocolMessageHandler(kTestObject, kTestInstance)
    {
        clock.start();
    }

    // Time-outs arrive here as messages too, so they are recorded in the same list as the device's
    // updates. Nothing is acknowledged.
    bool HandleMessage(bp::ProtocolMessage& message) override
    {
        seen.append({message.type, message.id, message.attribute, message.status, clock.elapsed()});
        return true;
    }

    // Covers every recorded message, whatever its type. A stray time-out would therefore show up
    // as an additional attribute and fail the comparisons in receive().
    QList<int> attributes() const
    {
        QList<int> result;
        for (const Seen& s : seen) {
            result << s.attribute;
        }
        return result;
    }

    // Type and status must both match, so a refusal for another reason is not counted as a
    // time-out.
    int timeouts() const
    {
        return int(std::count_if(seen.begin(), seen.end(), [](const Seen& s) {
            return s.type == msg::NakStatus && s.status == msg::RequestAckTimeout;
        }));
    }

    QElapsedTimer clock;
    QList<Seen> seen;
};

// CPU time used by the whole process, not time passed: a thread that sleeps in the event loop adds
// nothing, one that spins adds nearly its full running time.
qint64 processCpuMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Both parts are brought to milliseconds, the second rounded down: 2 s and 345678901 ns give
    // 2345.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

class TestProtocolComms : public QObject {
    Q_OBJECT

private slots:
    // Builds from the inside out: the counting log wraps the request log, and the link is given
    // the counting log, so that what the link logs can be looked up by number later.
    void init()
    {
        requestLog = std::make_unique<communication::ProtocolRequestLogWrapper>();
        countingLog = std::make_unique<simlink::CountingRequestLog>(*requestLog);
        link = std::make_unique<ProtocolComms>(countingLog.get());
        probe = std::make_unique<Probe>();
        link->protocolEngine()->RegisterMessageHandler(probe.get());
        device = std::make_unique<PtyDevice>();
        QVERIFY(device->isValid());
    }

    // The link goes first, because it was given plain pointers to the log and the probe. The
    // counting log goes before the log it wraps. The device goes last, so the port's far end still
    // exists while the link shuts down.
    void cleanup()
    {
        link.reset();
        probe.reset();
        countingLog.reset();
        requestLog.reset();
        device.reset();
    }

    // The tests' request log numbers what the link sends: the link's resend of a request that timed out
    // carries that request's number (a pump that received the original counts it once); a new
    // request, and a resend of a kind that never timed out, each get their own.
    void requestNumbers()
    {
        QVERIFY(link->open(device->path()));
        // Read after the open, since sendOn() and resendOn() are told which connection the send is
        // meant for.
        const std::uint64_t connection = link->connection();
        // The number of the request as it went out.
        const auto send = [this, connection](std::uint8_t operation, bool resend) {
            bp::ProtocolMessage request = Message(msg::Request, 0, 1, operation);
            bool sent = false;
            const auto out = [&] { sent = link->protocolEngine()->Send(request); };
            const bool onConnection = resend ? link->resendOn(connection, out) : link->sendOn(connection, out);
            // The id is read back from the request after the send. Zero stands for a request that
            // did not go out, which is why the checks below first rule out zero.
            return onConnection && sent ? countingLog->requestOf(request.id, kTestObject, kTestInstance, 1, operation)
                                        : std::uint64_t(0);
        };

        const std::uint64_t get = send(bp::Get, false);
        QVERIFY(get != 0);
        // Nobody answers on the device, so the request runs into its time-out. The resend has to
        // wait for that, as the number is carried over from a request that timed out.
        QTRY_COMPARE(probe->timeouts(), 1);
        QCOMPARE(send(bp::Get, true), get);
        QTRY_COMPARE(probe->timeouts(), 2);
        QCOMPARE(send(bp::Get, true), get);
        const std::uint64_t next = send(bp::Get, false);
        QVERIFY(next != 0 && next != get);
        // Sent as a resend, but until now only Get requests have timed out, so this Set must get a
        // number of its own.
        const std::uint64_t set = send(bp::Set, true);
        QVERIFY(set != 0 && set != get && set != next);

        // Asked of another kind under that id: none.
        bp::ProtocolMessage other = Message(msg::Request, 0, 1, bp::Get);
        bool sent = false;
        QVERIFY(link->sendOn(connection, [&] { sent = link->protocolEngine()->Send(other); }));
        QVERIFY(sent);
        QCOMPARE(countingLog->requestOf(other.id, kTestObject, kTestInstance, 2, bp::Get), std::uint64_t(0));
        // The same id with the attribute really sent is found, which shows that the zero above
        // comes from the differing attribute and not from an unknown id.
        QVERIFY(countingLog->requestOf(other.id, kTestObject, kTestInstance, 1, bp::Get) != 0);
    }

    void receive_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<QList<int>>("dispatched");
        QTest::addColumn<int>("transportErrors");

        const QByteArray first = UpdateFrame(1);
        QTest::newRow("two frames in one read") << QList<QByteArray>{first + UpdateFrame(2)} << QList<int>{1, 2} << 0;
        // The cut after four bytes leaves both parts incomplete, so the first write alone must
        // dispatch nothing.
        QTest::newRow("a frame split across two reads")
            << QList<QByteArray>{first.left(4), first.mid(4)} << QList<int>{1} << 0;
        QTest::newRow("a corrupt frame between good ones")
            << QList<QByteArray>{first + QByteArray::fromHex("0511220100") + UpdateFrame(2)} << QList<int>{1, 2} << 1;

        // More than the receive ring holds, in one write.
        QByteArray many;
        QList<int> manyAttributes;
        // The payloads alone make 30 * 95 = 2850 bytes and the framing adds the rest. The check
        // below makes sure that the total really passes 3000, should the frame format change.
        for (int attribute = 1; attribute <= 30; ++attribute) {
            many += UpdateFrame(std::uint8_t(attribute), QByteArray(95, '\x5a'));
            manyAttributes << attribute;
        }
        QVERIFY(many.size() > 3000);
        QTest::newRow("a chunk larger than the ring") << QList<QByteArray>{many} << manyAttributes << 0;
    }

    void receive()
    {
        QFETCH(QList<QByteArray>, writes);
        QFETCH(QList<int>, dispatched);
        QFETCH(int, transportErrors);
        QSignalSpy transportSpy(link.get(), &ProtocolComms::transportError);
        QSignalSpy protocolSpy(link.get(), &ProtocolComms::protocolError);
        QVERIFY(link->open(device->path()));

        // Runs for all writes but the last, so a row with a single write skips it. Rows with
        // several writes must not complete a frame before their last one, as nothing may have been
        // dispatched yet.
        for (qsizetype i = 0; i + 1 < writes.size(); ++i) {
            QVERIFY(device->write(writes[i]));
            QTest::qWait(50);
            QCOMPARE(probe->attributes(), QList<int>());
        }
        QVERIFY(device->write(writes.last()));
        QTRY_COMPARE(probe->attributes(), dispatched);
        // Can be compared without waiting: the corrupt frame lies before the last good one in the
        // stream, so its error has been raised by the time that frame is dispatched.
        QCOMPARE(transportSpy.size(), transportErrors);
        for (const QList<QVariant>& error : transportSpy) {
            QCOMPARE(error.first().toString(), QStringLiteral("Receive transport error"));
        }
        QCOMPARE(protocolSpy.size(), 0);
    }

    // No request was sent, so no id is outstanding. The acknowledgement must end as a protocol
    // error and must not reach the probe.
    void ackForAnIdNotOutstanding()
    {
        QSignalSpy protocolSpy(link.get(), &ProtocolComms::protocolError);
        QVERIFY(link->open(device->path()));
        QVERIFY(device->write(AckFrame(42)));
        QTRY_COMPARE(protocolSpy.size(), 1);
        QCOMPARE(protocolSpy.first().first().value<msg::Status>(), msg::InvalidMessageId);
        QVERIFY(probe->seen.isEmpty());
    }

    void sendsReachThePortInOrder()
    {
        QVERIFY(link->open(device->path()));
        QSignalSpy transmitErrors(link->findChild<communication::ProtocolTransmit*>(),
                                  &communication::ProtocolTransmit::protocolTransmitError);
        for (std::uint8_t attribute : {7, 8, 9}) {
            QVERIFY(send(attribute));
        }
        Decoder decoder;
        QList<bp::ProtocolMessage> received;
        // The expression is evaluated again on each try, so frames add up in the list while the
        // decoder keeps its state between reads. Waiting for at least three lets a surplus frame
        // through to the exact comparison below.
        QTRY_VERIFY((received += decoder.feed(device->readAvailable(10))).size() >= 3);
        QCOMPARE(received.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // A fresh link numbers its requests from 0, so ids 0, 1 and 2 belong to attributes 7,
            // 8 and 9.
            QCOMPARE(int(received[i].id), i);
            QCOMPARE(int(received[i].attribute), 7 + i);
            QCOMPARE(int(received[i].type), int(msg::Request));
        }
        QCOMPARE(decoder.errors, 0);
        QCOMPARE(transmitErrors.size(), 0);
    }

    void framesQueuedAtDestructionAreWrittenOut()
    {
        QVERIFY(link->open(device->path()));
        QVERIFY(send(6));
        // No event loop has run since the send, so the frame is still in the queue and the link's
        // destruction has to write it.
        link.reset();

        Decoder decoder;
        const QList<bp::ProtocolMessage> received = decoder.feed(device->readAvailable(100));
        QCOMPARE(received.size(), 1);
        QCOMPARE(int(received.first().attribute), 6);
    }

    // The last column tells whether the request has ended by the time open() returns. A failed
    // open starts no connection and so leaves the request outstanding.
    void requestSentWhileClosed_data()
    {
        QTest::addColumn<bool>("clearFirst");
        QTest::addColumn<bool>("portExists");
        QTest::addColumn<bool>("ended");

        QTest::newRow("ended by the next open") << false << true << true;
        QTest::newRow("ended when cleared") << true << true << true;
        QTest::newRow("open fails") << false << false << false;
    }

    // A request that belongs to no connection ends with a time-out at the latest when the next
    // port opens: it never waits into the new connection, where it would be sent again.
    void requestSentWhileClosed()
    {
        QFETCH(bool, clearFirst);
        QFETCH(bool, portExists);
        QFETCH(bool, ended);

        // The send succeeds although no port is open: the frame is queued and the request logged,
        // and the loss shows later.
        QVERIFY(send(5));
        QTest::qWait(50); // drained into the closed port and dropped
        if (clearFirst) {
            link->clearPendingRequests();
            QCOMPARE(probe->timeouts(), 1);
        }
        QSignalSpy started(link.get(), &ProtocolComms::connectionStarted);
        QCOMPARE(link->open(portExists ? device->path() : QStringLiteral("/dev/orvane-no-such-port")), portExists);
        QCOMPARE(probe->timeouts(), ended ? 1 : 0);
        QCOMPARE(started.size(), portExists ? 1 : 0);
        // Long enough for a request carried into the new connection to time out there, which would
        // raise the count to 2. After a failed open the count must stay at 0.
        QTest::qWait(300);
        QCOMPARE(probe->timeouts(), ended ? 1 : 0);
        // Without a time-out the probe has seen nothing, and first() on an empty list is not
        // allowed.
        if (ended)
            QCOMPARE(int(probe->seen.first().attribute), 5);
        // The dropped frame never reaches the port that opened later.
        QCOMPARE(device->readAvailable(0), QByteArray());
    }

    void staleBytesNeverJoinTheFirstFrame_data()
    {
        QTest::addColumn<bool>("fromPreviousPort");
        QTest::newRow("half a frame from the previous port") << true;
        QTest::newRow("bytes waiting in the port before the open") << false;
    }

    void staleBytesNeverJoinTheFirstFrame()
    {
        QFETCH(bool, fromPreviousPort);
        QSignalSpy transportSpy(link.get(), &ProtocolComms::transportError);
        // The first five bytes of a frame. If they were kept, they would run into the frame for
        // attribute 2 and spoil it, so that it would be missing or raise a transport error.
        const QByteArray stale = UpdateFrame(1).left(5);

        PtyDevice next;
        QVERIFY(next.isValid());
        if (fromPreviousPort) {
            QVERIFY(link->open(device->path()));
            QVERIFY(device->write(stale));
            // Lets the link read the half frame, so that it is held inside the link, and not in
            // the port, when the port closes.
            QTest::qWait(50);
            link->close();
        } else {
            // Here the bytes are already waiting in the new port when it is opened, so the link
            // has not read them itself.
            QVERIFY(next.write(stale));
            QTest::qWait(20);
        }
        QVERIFY(link->open(next.path()));
        QVERIFY(next.write(UpdateFrame(2)));
        QTRY_COMPARE(probe->attributes(), QList<int>{2});
        QCOMPARE(transportSpy.size(), 0);
    }

    void vanishedDeviceClosesThePort_data()
    {
        QTest::addColumn<int>("lastErrno");
        QTest::addColumn<QSerialPort::SerialPortError>("error");
        // Qt classifies the hung-up port's empty read by the errno the thread last left:
        // a pty whose peer is gone reports ReadError (over and over, the port staying open),
        // a pulled adapter ResourceError.
        QTest::newRow("read error") << 0 << QSerialPort::ReadError;
        QTest::newRow("resource error") << EIO << QSerialPort::ResourceError;
    }

    void vanishedDeviceClosesThePort()
    {
        QFETCH(int, lastErrno);
        QFETCH(QSerialPort::SerialPortError, error);
        QVERIFY(link->open(device->path()));
        auto* port = link->findChild<QSerialPort*>();
        QVERIFY(port != nullptr);
        QSignalSpy errors(port, &QSerialPort::errorOccurred);
        QVERIFY(send(3));
        QByteArray sent;
        // The request must have left before the device goes away, so that the loss is met while
        // reading and one request is outstanding to time out.
        QTRY_VERIFY(!(sent += device->readAvailable(0)).isEmpty());

        device->closeMaster();
        // Set after the close, which may change errno itself. errno belongs to the thread, and
        // this works because the port is read in the test's own thread.
        errno = lastErrno;
        const qint64 cpuBefore = processCpuMs();
        QTest::qWait(500);
        const qint64 cpuMs = processCpuMs() - cpuBefore;

        QList<QSerialPort::SerialPortError> reported;
        for (const QList<QVariant>& arguments : errors) {
            // QSerialPort also emits this signal with NoError when it resets its error state, so
            // those entries are left out. Exactly one real error may remain, as a port left open
            // would go on reporting it.
            if (arguments.first().value<QSerialPort::SerialPortError>() != QSerialPort::NoError) {
                reported << arguments.first().value<QSerialPort::SerialPortError>();
            }
        }
        QCOMPARE(reported, QList<QSerialPort::SerialPortError>{error});
        QVERIFY(!link->isPortOpen());
        // Waiting costs almost no CPU time. A port that reports its error over and over would use
        // up a large part of the 500 ms.
        QVERIFY2(cpuMs < 150, qPrintable(QStringLiteral("%1 ms CPU in 500 ms").arg(cpuMs)));
        // The time-out timer goes on: the session above learns of the loss by time-outs.
        QCOMPARE(probe->timeouts(), 1);

        // The session closes and scans on; the next port works as usual.
        link->close();
        PtyDevice next;
        QVERIFY(link->open(next.path()));
        QVERIFY(next.write(UpdateFrame(4)));
        // The time-out is already in the list, so last() is valid from the first try on, before
        // the update has arrived.
        QTRY_COMPARE(probe->attributes().last(), 4);
    }

private:
    // The engine is called with the link's send lock held. The result only says that the request
    // was accepted, not that it has been written.
    bool send(std::uint8_t attribute)
    {
        bp::ProtocolMessage request = Message(msg::Request, 0, attribute, bp::Get);
        communication::SendGuard guard(link->sendLock());
        return link->protocolEngine()->Send(request);
    }

    // Left to the members' own destruction, device and probe would go before the link, as members
    // are destroyed in reverse order. cleanup() resets them explicitly for that reason.
    std::unique_ptr<communication::ProtocolRequestLogWrapper> requestLog;
    std::unique_ptr<simlink::CountingRequestLog> countingLog;
    std::unique_ptr<ProtocolComms> link;
    std::unique_ptr<Probe> probe;
    std::unique_ptr<PtyDevice> device;
};

QTEST_GUILESS_MAIN(TestProtocolComms)
#include "tst_protocolcomms.moc"
