/*
 * Tests the transmit queue against a device that records what is written to it. PayloadOut()
 * frames a message and queues it under the send lock. The event loop of the queue's thread later
 * hands everything queued to the device in one write, followed by a flush. The tests therefore
 * look at the device only after the loop has run, and compare its bytes with frames built
 * separately by frameOf(). Refused messages and failed writes show up in the protocolTransmitError
 * signal.
 */
#include <QtTest>

#include <QThread>

#include <array>
#include <atomic>
#include <cstdint>

#include "Core/Communication/ProtocolTransmit.h"
#include "Core/Communication/QtDeviceInterface.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/CobsTransport.h"

namespace bp = baltrin::protocol;
using communication::ProtocolTransmit;

namespace {

class FakeDevice : public communication::QtDeviceInterface {
public:
    QByteArray readAll() override { return {}; }
    qint64 write(const char* data, qint64 size) override
    {
        // Fails the way QIODevice::write() does, and records nothing, so the lists hold only what
        // a device has accepted.
        if (!open) {
            return -1;
        }
        writes << QByteArray(data, size);
        writerThreads << QThread::currentThread();
        return size;
    }
    bool flush() override
    {
        ++flushes;
        return true;
    }
    bool waitForBytesWritten(int) override { return true; }

    bool open = true;
    QList<QByteArray> writes;
    // One entry for each accepted write, to show which thread the queue writes from.
    QList<QThread*> writerThreads;
    int flushes = 0;
};

// Counts the events an object receives.
class EventCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++events;
        // Lets the event go on to the queue, which would not drain if it were swallowed here.
        return false;
    }
    std::atomic<int> events{0};
};

// A message of non-zero bytes frames to its length plus 3.
QByteArray messageOfFrameLength(int frameLength)
{
    // A wanted frame of 200 bytes gives a message of 197. The fixed difference holds for short
    // messages only: COBS needs a further byte once a run without zeros reaches 254 bytes, and
    // callers stay below that.
    return QByteArray(frameLength - 3, '\x5a');
}

// Uses a transport of its own, so that building the expected bytes does not disturb the one the
// queue uses. Its receive buffers can be tiny because it only frames outgoing data.
QByteArray frameOf(const QByteArray& message)
{
    std::array<std::uint8_t, 2048> framed{};
    std::array<std::uint8_t, 1> scratch{};
    std::array<std::uint8_t, 2> ring{};
    bp::CobsTransport transport(scratch.data(), scratch.size(), ring.data(), ring.size());
    const int size = transport.DataOut(framed.data(), framed.size(),
                                       reinterpret_cast<const std::uint8_t*>(message.constData()),
                                       std::size_t(message.size()));
    return QByteArray(reinterpret_cast<const char*>(framed.data()), size);
}

} // namespace

class TestTransmitQueue : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        device = std::make_unique<FakeDevice>();
        // The queue is given plain pointers to all three. Transport and lock are members of the
        // test class and are shared by its tests, device and queue are made anew each time.
        queue = std::make_unique<ProtocolTransmit>(&transport, device.get(), &lock);
    }
    void cleanup()
    {
        // The queue goes first, as it holds a pointer to the device.
        queue.reset();
        device.reset();
    }

    void sendsOfOneEventLoopTurnLeaveInOneWriteInOrder()
    {
        const QList<QByteArray> messages{QByteArray::fromHex("11220033"), QByteArray::fromHex("44"),
                                         QByteArray::fromHex("5566")};
        for (const QByteArray& message : messages) {
            QVERIFY(payloadOut(message));
        }
        // Queueing alone must not touch the device.
        QCOMPARE(device->writes.size(), 0);
        // The next pass of the event loop writes them, without waiting for any timer.
        QCoreApplication::processEvents();
        QCOMPARE(device->writes.size(), 1);
        QCOMPARE(device->writes.first(), frameOf(messages[0]) + frameOf(messages[1]) + frameOf(messages[2]));
        QCOMPARE(device->flushes, 1);
        // Gives a second, late write the chance to appear.
        QTest::qWait(10);
        QCOMPARE(device->writes.size(), 1);

        // A later turn's frame leaves in a write of its own.
        QVERIFY(payloadOut(messages[1]));
        QCoreApplication::processEvents();
        QCOMPARE(device->writes.size(), 2);
        QCOMPARE(device->writes.last(), frameOf(messages[1]));
        QCOMPARE(device->flushes, 2);
    }

    void anIdleQueueDoesNotWakeItsThread()
    {
        EventCounter counter;
        // The filter sees every event delivered to the queue, so a timer that polls would be
        // counted even if it found nothing to send.
        queue->installEventFilter(&counter);
        QTest::qWait(50);
        QCOMPARE(counter.events.load(), 0);

        QVERIFY(payloadOut(QByteArray::fromHex("0102")));
        QTRY_COMPARE(device->writes.size(), 1);
        const int afterDrain = counter.events.load();
        // A single event has to be enough to drain the queue.
        QCOMPARE(afterDrain, 1);
        QTest::qWait(50);
        QCOMPARE(counter.events.load(), afterDrain);
        queue->removeEventFilter(&counter);
    }

    void framesFromAnotherThreadLeaveFromTheQueuesThreadInOrder()
    {
        QList<QByteArray> messages;
        QByteArray expected;
        for (int i = 1; i <= 40; ++i) {
            // Lengths run from 1 to 7 bytes: i = 6 gives 7, i = 7 gives 1. The fill byte is never
            // zero, so frames can be told apart by content.
            messages << QByteArray(1 + i % 7, char(i));
            expected += frameOf(messages.last());
        }
        std::atomic<int> refused{0};
        QThread* sender = QThread::create([&] {
            for (const QByteArray& message : messages) {
                if (!payloadOut(message)) {
                    ++refused;
                }
                // Length 3 comes up at i = 2, 9, 16, 23, 30 and 37, which spreads six short pauses
                // over the sending.
                if (message.size() == 3) {
                    QThread::usleep(200);
                }
            }
        });
        sender->start();
        // Blocks the queue's own thread, so nothing drains until the sender is done. The 40 frames
        // have to fit together: 160 message bytes and 3 more for each frame make 280, far below
        // the limit tested in queueLimits().
        QVERIFY(sender->wait(10000));
        delete sender;
        QCOMPARE(refused.load(), 0);

        // Joined before comparing, so the test does not depend on how many writes the frames were
        // spread over.
        QTRY_COMPARE(device->writes.join(), expected);
        QCOMPARE(device->flushes, device->writes.size());
        for (QThread* writer : std::as_const(device->writerThreads)) {
            QCOMPARE(writer, QThread::currentThread());
        }
    }

    void queueLimits_data()
    {
        QTest::addColumn<int>("queuedBefore");
        QTest::addColumn<int>("messageLength");
        QTest::addColumn<QString>("error");

        QTest::newRow("empty message") << 0 << 0 << "nothing to transmit";
        QTest::newRow("frame larger than the staging buffer") << 0 << 2046 << "error mTransport.DataOut";
        // 1847 bytes and a frame of 197 + 3 = 200 make 2047, the most the queue takes. In the next
        // row 1848 + 200 = 2048 is refused.
        QTest::newRow("frame fills the queue exactly") << 1847 << 197 << "";
        QTest::newRow("one byte short") << 1848 << 197 << "error insufficient queue space";
        QTest::newRow("1900 queued, 200-byte frame") << 1900 << 197 << "error insufficient queue space";
    }

    void queueLimits()
    {
        QFETCH(int, queuedBefore);
        QFETCH(int, messageLength);
        QFETCH(QString, error);
        QSignalSpy errors(queue.get(), &ProtocolTransmit::protocolTransmitError);

        QByteArray expected;
        for (int left = queuedBefore; left > 0;) {
            // Fills up with frames of 190 bytes and ends with the rest. For 1847 that is nine
            // frames, 1710 bytes, and a last one of 137. Taking 190 while more than 200 are left
            // keeps the rest above 10, so it is always long enough to be a frame.
            const int frameLength = left > 200 ? 190 : left;
            const QByteArray message = messageOfFrameLength(frameLength);
            QVERIFY(payloadOut(message));
            expected += frameOf(message);
            left -= frameLength;
        }
        // Makes sure that the filling came out to the byte, as the rows differ by a single one.
        QCOMPARE(expected.size(), queuedBefore);

        const QByteArray message(messageLength, '\x33');
        QCOMPARE(payloadOut(message), error.isEmpty());
        if (error.isEmpty()) {
            expected += frameOf(message);
            QCOMPARE(errors.size(), 0);
        } else {
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().first().toString(), error);
        }

        if (expected.isEmpty()) {
            QTest::qWait(10);
            QCOMPARE(device->writes.size(), 0);
        } else {
            // Whole frames or nothing: the refused frame leaves no trace on the wire.
            QTRY_COMPARE(device->writes.size(), 1);
            QCOMPARE(device->writes.first(), expected);
        }
    }

    void framesDrainedToAClosedDeviceAreGone()
    {
        QSignalSpy errors(queue.get(), &ProtocolTransmit::protocolTransmitError);
        device->open = false;
        // Accepted although the device is closed: the queue finds out when it drains, so the loss
        // is reported by the signal and not by the return value.
        QVERIFY(payloadOut(QByteArray::fromHex("0102")));
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("error writing to device"));

        device->open = true;
        QVERIFY(payloadOut(QByteArray::fromHex("0304")));
        QTRY_COMPARE(device->writes.size(), 1);
        // The first write after reopening holds the second frame alone, so the lost one was
        // neither kept nor sent again.
        QCOMPARE(device->writes.first(), frameOf(QByteArray::fromHex("0304")));
    }

private:
    // Called from the test's thread and from the sender thread, so the lock is taken here for
    // both. It is released on return, before the event loop drains the queue.
    bool payloadOut(const QByteArray& message)
    {
        communication::SendGuard guard(lock);
        return queue->PayloadOut(reinterpret_cast<const std::uint8_t*>(message.constData()),
                                 std::size_t(message.size()));
    }

    // Both buffers are declared before the transport, which is built from their addresses and must
    // not outlive them.
    std::array<std::uint8_t, 2048> scratch{};
    std::array<std::uint8_t, 2048> ring{};
    bp::CobsTransport transport{scratch.data(), scratch.size(), ring.data(), ring.size()};
    communication::SendLock lock;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<ProtocolTransmit> queue;
};

QTEST_GUILESS_MAIN(TestTransmitQueue)
#include "tst_transmitqueue.moc"
