#include <QtTest>

#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "Core/Communication/ProtocolComms.h"
#include "Core/Communication/ProtocolObjects/ProtocolObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Core/Communication/SystemWrapper.h"
#include "Protocol/ProtocolBaseObject.h"
#include "PtyDevice.h"

using namespace linktest;
using communication::ProtocolComms;
namespace msg = baltrin::protocol::message;

namespace {

// Counts replies and time-outs, and acknowledges the device's updates from inside the
// dispatch, as the protocol objects do.
class Probe : public bp::ProtocolBaseObject, public bp::ProtocolMessageHandler {
public:
    explicit Probe(bp::ProtocolMessagingInterface* engine)
        : bp::ProtocolBaseObject(engine)
        , bp::ProtocolMessageHandler(kTestObject, kTestInstance)
    {
    }

    bool HandleMessage(bp::ProtocolMessage& message) override
    {
        if (message.type == msg::Request) {
            return SendAck(message);
        }
        if (message.type == msg::AckStatus) {
            ++acks;
        } else if (message.type == msg::NakStatus && message.status == msg::RequestAckTimeout) {
            ++timeouts;
        } else {
            ++others;
        }
        return true;
    }

    std::atomic<int> acks{0};
    std::atomic<int> timeouts{0};
    std::atomic<int> others{0};
};

// The pump: answers every request with an AckStatus and sends updates of its own meanwhile.
class EchoDevice {
public:
    explicit EchoDevice(PtyDevice& pty)
        : mPty(pty)
        , mThread([this] { run(); })
    {
    }

    ~EchoDevice()
    {
        mStop = true;
        mThread.join();
    }

    std::atomic<int> requestsReceived{0};
    std::atomic<int> updatesAcknowledged{0};
    std::atomic<int> updatesSent{0};
    std::atomic<int> decodeErrors{0};

private:
    void run()
    {
        Decoder decoder;
        while (!mStop) {
            QByteArray replies;
            for (const bp::ProtocolMessage& message : decoder.feed(mPty.readAvailable(1))) {
                if (message.type == msg::Request) {
                    ++requestsReceived;
                    bp::ProtocolMessage reply;
                    reply.id = message.id;
                    reply.type = msg::AckStatus;
                    replies += Frame(reply);
                } else if (message.type == msg::AckStatus) {
                    ++updatesAcknowledged;
                }
            }
            if (updatesSent < kUpdates) {
                replies += UpdateFrame(std::uint8_t(updatesSent++));
            }
            mPty.write(replies);
            decodeErrors = decoder.errors;
        }
    }

    static constexpr int kUpdates = 300;
    PtyDevice& mPty;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

// Stands for the session: a child of the link that still uses it while it is destroyed.
class LinkUser : public QObject {
public:
    explicit LinkUser(ProtocolComms* link)
        : QObject(link)
        , mLink(link)
    {
    }
    ~LinkUser() override
    {
        mLink->protocolObjects()->protocolObject()->RequestStopSession();
        mLink->close();
    }

private:
    ProtocolComms* mLink;
};

} // namespace

class TestLinkThreads : public QObject {
    Q_OBJECT

private slots:
    // Requests from this thread, through the engine and through a protocol object,
    // while the link's thread dispatches replies and acknowledges updates. Each request
    // reaches the pump once and ends once, as its answer: a reply lost between the threads
    // never ends. The log waits far longer than the protocol's 100 ms, so that a busy machine
    // holding an answer back is not taken for a lost one.
    void sendsFromTwoThreads()
    {
        // One limit for the whole test, the waits together, inside the area's time limit in a
        // sanitizer build too: a reply lost fails here by name, not by the area's time-out.
        const QDeadlineTimer deadline(testtime::kTryMs);
        const auto waitFor = [&deadline](const auto& condition) {
            return QTest::qWaitFor(condition, int(std::max<qint64>(0, deadline.remainingTime())));
        };
        // What the link writes into lives until cleanup() has ended the link, whatever fails.
        pty = std::make_unique<PtyDevice>();
        QVERIFY(pty->isValid());
        requestLog = std::make_unique<communication::ProtocolRequestLogWrapper>(kAnswerWaitMs);
        link = new ProtocolComms(requestLog.get());
        probe = std::make_unique<Probe>(link->protocolEngine());
        link->protocolEngine()->RegisterMessageHandler(probe.get());
        auto* session = link->protocolObjects()->protocolObject();
        connect(session, &communication::objects::ProtocolObject::getKeepAliveResponse, link,
                [this] { ++keepAlives; }, Qt::DirectConnection);
        connect(session, &communication::objects::ProtocolObject::keepAliveTimeout, link,
                [this] { ++keepAliveTimeouts; }, Qt::DirectConnection);

        // Opened before the thread starts, so that nothing passes between the threads
        // through Qt's event queue, which a race detector cannot see into.
        QVERIFY(link->open(pty->path()));
        new LinkUser(link);
        startLinkThread();

        constexpr int kRequests = 1000;
        constexpr int kKeepAliveEvery = 5;
        {
            EchoDevice device(*pty);
            for (int i = 0; i < kRequests; ++i) {
                // Stay well inside the request log and the transmit queue: a request
                // the queue refuses stays in the log and ends as a time-out.
                const bool room = waitFor([&] {
                    return i + i / kKeepAliveEvery - probe->acks - probe->timeouts - keepAlives - keepAliveTimeouts
                        < 64;
                });
                QVERIFY2(room, "answers stopped coming");
                QVERIFY(send(*link, std::uint8_t(i)));
                if (i % kKeepAliveEvery == 0) {
                    QVERIFY(session->RequestKeepAlive());
                }
            }
            waitFor([&] {
                return probe->acks == kRequests && keepAlives == kRequests / kKeepAliveEvery
                    && device.requestsReceived == kRequests + kRequests / kKeepAliveEvery
                    && device.updatesAcknowledged == device.updatesSent;
            });
            QCOMPARE(probe->acks.load(), kRequests);
            QCOMPARE(keepAlives.load(), kRequests / kKeepAliveEvery);
            QCOMPARE(device.requestsReceived.load(), kRequests + kRequests / kKeepAliveEvery);
            QCOMPARE(device.updatesAcknowledged.load(), device.updatesSent.load());
            QVERIFY(device.updatesSent > 0);
            QCOMPARE(device.decodeErrors.load(), 0);
        }
        QCOMPARE(probe->others.load(), 0);
        QCOMPARE(probe->timeouts.load(), 0);
        QCOMPARE(keepAliveTimeouts.load(), 0);

        stopLinkThread();
        QVERIFY(link.isNull());
    }

    // The host wait serves none of the waiting thread's events: an object of that thread
    // whose deletion another thread posted meanwhile is still there when the wait returns, so a
    // call that waits (here from a timer, as the link's calls come) never goes on in a deleted object.
    void hostWaitLeavesPostedDeletionsForLater()
    {
        QThread worker;
        worker.start();
        QPointer<QObject> waiter = new QObject;
        waiter->moveToThread(&worker);
        QSemaphore running;
        QSemaphore posted;
        std::atomic<int> aliveAfterWait{-1};
        QVERIFY(QMetaObject::invokeMethod(waiter.data(), [&] {
            QTimer::singleShot(1, waiter.data(), [&] {
                running.release();
                posted.acquire();
                wrappers::SystemWrapper().Wait(20);
                aliveAfterWait = waiter.isNull() ? 0 : 1;
            });
        }, Qt::QueuedConnection));
        running.acquire();
        waiter->deleteLater();
        posted.release();
        worker.quit();
        QVERIFY(worker.wait());
        QCOMPARE(aliveAfterWait.load(), 1);
        QVERIFY(waiter.isNull());
    }

    void cleanup() { stopLinkThread(); }

private:
    void startLinkThread()
    {
        thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("ProtocolCommsThread"));
        link->moveToThread(thread.get());
        // Deleted by its own thread once its loop has ended, never inside a nested wait of its own.
        connect(thread.get(), &QThread::finished, link, &QObject::deleteLater);
        thread->start();
    }

    void stopLinkThread()
    {
        if (thread) {
            thread->quit();
            thread->wait();
            thread.reset();
        }
        delete link; // only when the thread never ran
        // Then what it wrote into.
        probe.reset();
        requestLog.reset();
        pty.reset();
        keepAlives = 0;
        keepAliveTimeouts = 0;
    }

    // Longer than any test's limit: no request of this test ends by its time-out.
    static constexpr std::uint32_t kAnswerWaitMs = 10 * 60 * 1000;

    std::unique_ptr<PtyDevice> pty;
    std::unique_ptr<communication::ProtocolRequestLogWrapper> requestLog;
    QPointer<ProtocolComms> link;
    std::unique_ptr<Probe> probe;
    std::atomic<int> keepAlives{0};
    std::atomic<int> keepAliveTimeouts{0};
    std::unique_ptr<QThread> thread;

    static bool send(ProtocolComms& link, std::uint8_t attribute)
    {
        bp::ProtocolMessage request = Message(msg::Request, 0, attribute, bp::Get);
        communication::SendGuard guard(link.sendLock());
        return link.protocolEngine()->Send(request);
    }
};

QTEST_GUILESS_MAIN(TestLinkThreads)
#include "tst_linkthreads.moc"
