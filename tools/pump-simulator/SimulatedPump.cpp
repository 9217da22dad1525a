/*
 * Connects a pseudo-terminal endpoint to a PumpDevice in both directions and can record the
 * requests that arrive. Recording starts with runInOwnThread, which also moves the whole object to
 * a thread it owns. From then on the lists belong to that thread, and the methods that read or
 * clear them go through callIn.
 */
#include "SimulatedPump.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <algorithm>

namespace sim {

SimulatedPump::SimulatedPump(QObject* parent)
    : QObject(parent)
    , mDevice(this)
    , mEndpoint(this)
{
    connect(&mEndpoint, &PtyEndpoint::bytesReceived, &mDevice, &PumpDevice::receiveBytes);
    connect(&mDevice, &PumpDevice::transmit, &mEndpoint, &PtyEndpoint::write);
}

SimulatedPump::~SimulatedPump()
{
    if (mThread != nullptr) {
        // Home again before the thread ends, so that the pump's timers and notifiers are
        // stopped and destroyed in the thread that destroys it.
        // Their timers are unregistered first: a move re-registers running timers through a
        // queued call that the pump, destroyed at once, would never get (and its list would leak).
        QThread* here = QThread::currentThread();
        callIn(this, [this, here] {
            if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
                dispatcher->unregisterTimers(this);
                const QList<QObject*> children = findChildren<QObject*>();
                for (QObject* child : children)
                    dispatcher->unregisterTimers(child);
            }
            moveToThread(here);
        });
        // A QThread must not be destroyed while it runs, so the destructor waits for the event
        // loop to end.
        mThread->quit();
        mThread->wait();
    }
}

void SimulatedPump::runInOwnThread()
{
    // Qt moves an object only from the thread it lives in, and only if it has no parent. The
    // device and the endpoint are children and move along.
    Q_ASSERT(mThread == nullptr && parent() == nullptr && inThreadOf(this));
    connect(&mDevice, &PumpDevice::requestReceived, this, [this](const Request& request) {
        const quint64 number = mRequestOf ? mRequestOf(request) : 0;
        // Number 0 means the request cannot be identified, so it never counts as a resend. Numbers
        // 5, 5, 0 are marked false, true, false. mReceived and mResent grow together and share
        // their index.
        const bool resent = number != 0 && mRequests.contains(number);
        if (number != 0)
            mRequests.insert(number);
        mReceived.append(request);
        mResent.append(resent);
    });
    mThread = std::make_unique<QThread>();
    mThread->setObjectName(QStringLiteral("SimulatedPump"));
    moveToThread(mThread.get());
    mThread->start();
}

bool SimulatedPump::open(const QString& linkPath, QString* error)
{
    return mEndpoint.open(linkPath, error);
}

QString SimulatedPump::portName() const
{
    return callIn(this, [this] { return mEndpoint.portName(); });
}

QList<Request> SimulatedPump::received(Counting counting) const
{
    return callIn(this, [this, counting] {
        if (counting == Counting::Requests && !mCountsRequests)
            qFatal("SimulatedPump::received: requests asked for, but nothing tells them from resends "
                   "(countRequestsBy); ask for Counting::Sends to count every send");
        if (counting == Counting::Sends)
            return mReceived;
        QList<Request> requests;
        for (qsizetype i = 0; i < mReceived.size(); ++i) {
            if (!mResent.at(i))
                requests.append(mReceived.at(i));
        }
        return requests;
    });
}

int SimulatedPump::receivedCount(const Address& address, quint8 operation, Counting counting) const
{
    // Works on a copy taken in one call, so requests arriving meanwhile do not disturb the count.
    const QList<Request> all = received(counting);
    return int(std::count_if(all.cbegin(), all.cend(), [&](const Request& request) {
        return request.address() == address && request.operation == operation;
    }));
}

void SimulatedPump::clearReceived()
{
    callIn(this, [this] {
        // mRequests is kept, so a resend of a request from before the clearing is still
        // recognised.
        mReceived.clear();
        mResent.clear();
    });
}

void SimulatedPump::countRequestsBy(std::function<quint64(const Request&)> requestOf)
{
    callIn(this, [this, &requestOf] {
        // Resends are marked on arrival, so requests already recorded are not judged again; set
        // this before the traffic that is to be counted.
        mRequestOf = std::move(requestOf);
        mCountsRequests = true;
    });
}

} // namespace sim
