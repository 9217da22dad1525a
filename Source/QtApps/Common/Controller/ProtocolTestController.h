#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace communication {

// The face of the conformance test and the bandwidth measurement for a screen: its
// signals drive communication::ProtocolTest and communication::ProtocolBandwidth, its
// slots take their results. Neither registry creates or publishes it; whoever builds
// it makes the connections.
class ProtocolTestController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList tests READ tests NOTIFY newTestResult)
    Q_PROPERTY(QString rxTestResult READ rxTestResult NOTIFY newRxTestResult)
    Q_PROPERTY(QString txTestResult READ txTestResult NOTIFY newTxTestResult)
    Q_PROPERTY(QString subscribeTestResult READ subscribeTestResult NOTIFY newSubscribeTestResult)
public:
    explicit ProtocolTestController(QObject* parent = nullptr);

    QStringList tests() const { return mTests; }
    QString rxTestResult() const { return mRxTestResult; }
    QString txTestResult() const { return mTxTestResult; }
    QString subscribeTestResult() const { return mSubscribeTestResult; }

signals:
    void start();
    void newTestResult();
    void testRx(bool active, size_t size, size_t periodMs);
    void testTx(bool active, size_t size, size_t periodMs);
    void testSubscribe(bool subscribe, size_t size, size_t periodMs);
    void newRxTestResult();
    void newTxTestResult();
    void newSubscribeTestResult();

public slots:
    void testComplete(QStringList& results);
    void rxTestResult(QString result);
    void txTestResult(QString result);
    void subscribeTestResult(QString result);
    void disconnectPump();

private:
    QStringList mTests;
    QString mRxTestResult;
    QString mTxTestResult;
    QString mSubscribeTestResult;
};

} // namespace communication
