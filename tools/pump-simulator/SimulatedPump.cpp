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
        mThread->quit();
        mThread->wait();
    }
}

void SimulatedPump::runInOwnThread()
{
    Q_ASSERT(mThread == nullptr && parent() == nullptr && inThreadOf(this));
    connect(&mDevice, &PumpDevice::requestReceived, this, [this](const Request& request) {
        mReceived.append(request);
        mResent.append(mIsResend && mIsResend(request));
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
    const QList<Request> all = received(counting);
    return int(std::count_if(all.cbegin(), all.cend(), [&](const Request& request) {
        return request.address() == address && request.operation == operation;
    }));
}

void SimulatedPump::clearReceived()
{
    callIn(this, [this] {
        mReceived.clear();
        mResent.clear();
    });
}

void SimulatedPump::setResendTest(std::function<bool(const Request&)> isResend)
{
    callIn(this, [this, &isResend] { mIsResend = std::move(isResend); });
}

} // namespace sim
