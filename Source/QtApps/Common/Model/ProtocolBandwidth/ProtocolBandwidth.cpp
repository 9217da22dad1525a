/*
 * Drives throughput tests over the bandwidth object and turns each answer into a text for a
 * signal. For rx and tx, a start sends one request at once; a single-shot timer then repeats it,
 * but a tick sends only when the previous request was answered or refused. A subscription is
 * requested once; after its ack, a time-out timer watches the gaps between arriving payloads.
 * Payloads of the right size add to running totals, which a periodic tick copies into the rates
 * and clears.
 */
#include "ProtocolBandwidth.h"

#include <QTimer>

#include "Core/Communication/ProtocolObjects/ProtocolBandwidthObject.h"
#include "Logger/Logger.h"

namespace communication {

namespace msg = baltrin::protocol::message;
using objects::ProtocolBandwidthObject;

namespace {

// The parent owns the timer. Being single-shot, it fires again only if a handler re-arms it.
QTimer* SingleShot(QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    return timer;
}

void LogResult(const QString& text)
{
    logInfo(QStringLiteral("ProtocolBandwidth:%1").arg(text));
}

} // namespace

ProtocolBandwidth::ProtocolBandwidth(ProtocolBandwidthObject* bandwidthObject, QObject* parent)
    : QObject(parent)
    , mBandwidthObject(bandwidthObject)
    , mSubscribeAckTimer(SingleShot(this))
    , mSubscribeTimeoutTimer(SingleShot(this))
    , mMeasureTimer(new QTimer(this))
{
    mRx.timer = SingleShot(this);
    mTx.timer = SingleShot(this);
    connect(mRx.timer, &QTimer::timeout, this, &ProtocolBandwidth::onRxRepeat);
    connect(mTx.timer, &QTimer::timeout, this, &ProtocolBandwidth::onTxRepeat);
    connect(mSubscribeAckTimer, &QTimer::timeout, this, &ProtocolBandwidth::onSubscribeAckTimer);
    connect(mSubscribeTimeoutTimer, &QTimer::timeout, this, &ProtocolBandwidth::onSubscribeTimeoutTimer);
    connect(mMeasureTimer, &QTimer::timeout, this, &ProtocolBandwidth::onBandwidthMeasure);
    mMeasureTimer->start(kMeasureIntervalMs);

    connect(bandwidthObject, &ProtocolBandwidthObject::protocolRxResult, this, &ProtocolBandwidth::protocolRxResult);
    connect(bandwidthObject, &ProtocolBandwidthObject::protocolRxError, this, &ProtocolBandwidth::protocolRxError);
    connect(bandwidthObject, &ProtocolBandwidthObject::protocolTxResult, this, &ProtocolBandwidth::protocolTxResult);
    connect(bandwidthObject, &ProtocolBandwidthObject::protocolTxError, this, &ProtocolBandwidth::protocolTxError);
    connect(bandwidthObject, &ProtocolBandwidthObject::protocolSubscribeResult, this,
            &ProtocolBandwidth::protocolSubscribeResult);
    connect(bandwidthObject, &ProtocolBandwidthObject::protocolSubscribeAck, this,
            &ProtocolBandwidth::protocolSubscribeAck);
}

void ProtocolBandwidth::testRx(bool active, size_t size, size_t periodMs)
{
    StartRepeat(mRx, active, size, periodMs, true);
}

void ProtocolBandwidth::testTx(bool active, size_t size, size_t periodMs)
{
    StartRepeat(mTx, active, size, periodMs, false);
}

void ProtocolBandwidth::StartRepeat(Repeat& mode, bool active, std::size_t size, std::size_t periodMs, bool rx)
{
    // Taken over before the zero check, so a stop with a zero size or period still ends the
    // stream: the timer may fire once more, and Repeated then returns without re-arming it.
    mode.active = active;
    if (size == 0 || periodMs == 0) {
        return;
    }
    mode.size = size;
    mode.periodMs = periodMs;
    if (!active) {
        mode.timer->stop();
        return;
    }
    // Timer and stopwatch start before the send, so the reported time covers the whole exchange.
    // Send does not look at the answered flag, so a restart goes out even while an older request
    // is pending.
    mode.timer->start(int(periodMs));
    mode.stopwatch.restart();
    Send(mode, rx);
}

bool ProtocolBandwidth::Send(Repeat& mode, bool rx)
{
    // Cleared before the call, so an answer delivered while the call is still running is not
    // overwritten.
    mode.answered = false;
    const bool sent = rx ? mBandwidthObject->DeviceSendsPayload(mode.size) : mBandwidthObject->AppSendsPayload(mode.size);
    if (!sent) {
        // Nothing to wait for: the next tick tries again.
        mode.answered = true;
        Report(rx, (rx ? QStringLiteral("Rx error: ") : QStringLiteral("Tx error: ")) + QStringLiteral("not sent"), true);
    }
    return sent;
}

void ProtocolBandwidth::onRxRepeat()
{
    Repeated(mRx, true);
}

void ProtocolBandwidth::onTxRepeat()
{
    Repeated(mTx, false);
}

void ProtocolBandwidth::Repeated(Repeat& mode, bool rx)
{
    if (!mode.active) {
        return;
    }
    // Re-armed before the answered check, so a slow answer skips ticks instead of ending the
    // stream. With a period of 100 ms and an answer after 250 ms, the ticks at 100 and 200 send
    // nothing and the one at 300 sends the next request.
    mode.timer->start(int(mode.periodMs));
    if (!mode.answered) {
        return;
    }
    mode.stopwatch.restart();
    Send(mode, rx);
}

void ProtocolBandwidth::protocolRxResult(bool success, int size, QString error)
{
    Result(mRx, true, success, size, error);
}

void ProtocolBandwidth::protocolTxResult(bool success, int size, QString error)
{
    Result(mTx, false, success, size, error);
}

void ProtocolBandwidth::Result(Repeat& mode, bool rx, bool success, int size, const QString& error)
{
    // Set for failures and mismatches too; otherwise the following ticks would send nothing.
    mode.answered = true;
    if (!success) {
        Report(rx, (rx ? QStringLiteral("Rx error: ") : QStringLiteral("Tx error: ")) + error, true);
        return;
    }
    // The sign is tested first because a negative int turns into a huge size_t. The comparison
    // uses the size last asked for, so a late answer to a request of another size is a mismatch.
    if (size < 0 || std::size_t(size) != mode.size) {
        Report(rx, rx ? QStringLiteral("Rx size mismatch") : QStringLiteral("Size mismatch"), true);
        return;
    }
    std::uint32_t& total = rx ? mRxTotal : mTxTotal;
    total += std::uint32_t(size);
    // The rate shown is the last tick's and does not include this payload yet.
    Report(rx,
           QStringLiteral("%1 %2bytes in %3ms %4bytes/sec")
               .arg(rx ? QStringLiteral("Rx") : QStringLiteral("Tx"))
               .arg(size)
               .arg(mode.stopwatch.elapsed())
               .arg(rx ? mRxRate : mTxRate),
           false);
}

void ProtocolBandwidth::protocolRxError(msg::Type type, msg::Status status)
{
    // An error also ends the wait, so the next tick can send again.
    mRx.answered = true;
    Report(true, QStringLiteral("protocolError Rx: Type %1 Status %2").arg(int(type)).arg(int(status)), true);
}

void ProtocolBandwidth::protocolTxError(msg::Type type, msg::Status status)
{
    mTx.answered = true;
    Report(false, QStringLiteral("protocolError Tx: Type %1 Status %2").arg(int(type)).arg(int(status)), true);
}

void ProtocolBandwidth::Report(bool rx, const QString& text, bool log)
{
    if (log) {
        LogResult(text);
    }
    if (rx) {
        emit rxTestResult(text);
    } else {
        emit txTestResult(text);
    }
}

void ProtocolBandwidth::testSubscribe(bool subscribe, size_t size, size_t periodMs)
{
    mSubscribeActive = subscribe;
    if (size == 0 || periodMs == 0) {
        return;
    }
    mSubscribeSize = size;
    // Allows two periods plus 100 ms: a period of 500 ms gives 1100 ms, so one missing payload is
    // not yet reported.
    mSubscribeTimeoutMs = int(2 * periodMs + 100);
    // Timers left from an earlier subscription would otherwise report a time-out against this
    // request.
    mSubscribeAckTimer->stop();
    mSubscribeTimeoutTimer->stop();
    if (!mBandwidthObject->AppSendsSubscribeRequest(subscribe, size, periodMs)) {
        const QString text = QStringLiteral("Subscribe error: not sent");
        LogResult(text);
        emit subscribeTestResult(text);
        return;
    }
    if (subscribe) {
        mSubscribeAckTimer->start(kSubscribeAckTimeoutMs);
    }
    emit subscribeTestResult(QString());
}

void ProtocolBandwidth::protocolSubscribeAck()
{
    mSubscribeAckTimer->stop();
    // If the flag is down, no payloads are expected and the time-out stays off. The first
    // payload's interval counts from here.
    if (mSubscribeActive) {
        mSubscribeTimeoutTimer->start(mSubscribeTimeoutMs);
        mSubscribeStopwatch.restart();
    }
}

void ProtocolBandwidth::protocolSubscribeResult(bool success, int size, QString error)
{
    // A payload still on its way after the unsubscribe must not arm the time-out again.
    if (mSubscribeActive) {
        mSubscribeTimeoutTimer->start(mSubscribeTimeoutMs);
    }
    // A stopwatch that was never started gives 0 ms and is started below for the next payload.
    const qint64 sincePrevious = mSubscribeStopwatch.isValid() ? mSubscribeStopwatch.restart() : 0;
    if (!mSubscribeStopwatch.isValid()) {
        mSubscribeStopwatch.start();
    }
    QString text;
    if (!success) {
        text = QStringLiteral("Subscribe error: ") + error;
    } else if (size < 0 || std::size_t(size) != mSubscribeSize) {
        text = QStringLiteral("Size mismatch");
    } else {
        mSubscribeTotal += std::uint32_t(size);
        emit subscribeTestResult(
            QStringLiteral("Subscribe %1bytes in %2ms %3bytes/sec").arg(size).arg(sincePrevious).arg(mSubscribeRate));
        return;
    }
    LogResult(text);
    emit subscribeTestResult(text);
}

void ProtocolBandwidth::onSubscribeAckTimer()
{
    const QString text = mSubscribeActive ? QStringLiteral("subscribe ack timeout")
                                          : QStringLiteral("unsubscribe ack timeout");
    LogResult(text);
    emit subscribeTestResult(text);
}

void ProtocolBandwidth::onSubscribeTimeoutTimer()
{
    // Reported once per silence: the timer is not re-armed here, but the next payload arms it
    // again while the subscription is active.
    const QString text = QStringLiteral("subscribe request timeout");
    LogResult(text);
    emit subscribeTestResult(text);
}

void ProtocolBandwidth::onBandwidthMeasure()
{
    // With all three modes off, the rates keep their last values instead of falling to 0.
    if (!mRx.active && !mTx.active && !mSubscribeActive) {
        return;
    }
    // The totals are bytes per second without a division because the tick is 1000 ms; another
    // interval would need scaling. Ten payloads of 512 bytes within one tick give a rate of 5120.
    mRxRate = mRxTotal;
    mTxRate = mTxTotal;
    mSubscribeRate = mSubscribeTotal;
    logInfo(QStringLiteral("ProtocolBandwidth:RxTx:%1bytes/s").arg(mRxRate + mTxRate + mSubscribeRate));
    mRxTotal = 0;
    mTxTotal = 0;
    mSubscribeTotal = 0;
}

} // namespace communication
