#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "Protocol/ProtocolMessage.h"

class QTimer;

namespace communication {

namespace objects {
class ProtocolBandwidthObject;
}

// Measures the link's throughput through the bandwidth object (0/2) in three modes:
// the pump sends payloads (rx), the application sends them (tx), the pump reports a
// subscribed payload. Each answer is reported as one text; the rates in the texts are
// those of the last measuring tick, in bytes per second over all three modes.
//
// A request the link refuses to queue is reported as an error, never counted.
class ProtocolBandwidth : public QObject {
    Q_OBJECT
public:
    static constexpr int kMeasureIntervalMs = 1000;
    static constexpr int kSubscribeAckTimeoutMs = 100;

    // The object is not owned and must outlive the measurement.
    explicit ProtocolBandwidth(objects::ProtocolBandwidthObject* bandwidthObject, QObject* parent = nullptr);

    // The rates of the last measuring tick.
    std::uint32_t rxRate() const { return mRxRate; }
    std::uint32_t txRate() const { return mTxRate; }
    std::uint32_t subscribeRate() const { return mSubscribeRate; }

public slots:
    void testRx(bool active, size_t size, size_t periodMs);
    void testTx(bool active, size_t size, size_t periodMs);
    void testSubscribe(bool subscribe, size_t size, size_t periodMs);

    void protocolRxResult(bool success, int size, QString error);
    void protocolRxError(baltrin::protocol::message::Type type, baltrin::protocol::message::Status status);
    void protocolTxResult(bool success, int size, QString error);
    void protocolTxError(baltrin::protocol::message::Type type, baltrin::protocol::message::Status status);
    void protocolSubscribeResult(bool success, int size, QString error);
    void protocolSubscribeAck();

    void onRxRepeat();
    void onTxRepeat();
    void onSubscribeAckTimer();
    void onSubscribeTimeoutTimer();
    void onBandwidthMeasure();

signals:
    void rxTestResult(QString result);
    void txTestResult(QString result);
    void subscribeTestResult(QString result);

private:
    // One payload stream that the application drives by repeated requests.
    struct Repeat {
        QTimer* timer = nullptr;
        QElapsedTimer stopwatch;
        bool active = false;
        std::size_t size = 0;
        std::size_t periodMs = 0;
        bool answered = false;
    };

    void StartRepeat(Repeat& mode, bool active, std::size_t size, std::size_t periodMs, bool rx);
    void Repeated(Repeat& mode, bool rx);
    bool Send(Repeat& mode, bool rx);
    void Result(Repeat& mode, bool rx, bool success, int size, const QString& error);
    void Report(bool rx, const QString& text, bool log);

    objects::ProtocolBandwidthObject* mBandwidthObject;
    Repeat mRx;
    Repeat mTx;
    QTimer* mSubscribeAckTimer;
    QTimer* mSubscribeTimeoutTimer;
    QElapsedTimer mSubscribeStopwatch;
    bool mSubscribeActive = false;
    std::size_t mSubscribeSize = 0;
    int mSubscribeTimeoutMs = 0;
    std::uint32_t mRxTotal = 0;
    std::uint32_t mTxTotal = 0;
    std::uint32_t mSubscribeTotal = 0;
    std::uint32_t mRxRate = 0;
    std::uint32_t mTxRate = 0;
    std::uint32_t mSubscribeRate = 0;
    QTimer* mMeasureTimer;
};

} // namespace communication
