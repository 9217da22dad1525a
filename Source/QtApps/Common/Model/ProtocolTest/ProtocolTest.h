#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "Protocol/ProtocolMessage.h"

class QTimer;

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class ProtocolTestObject;
}

// Checks the pump's protocol conformance: ten tests run one after another through the
// test object (0/1), each reported as one result line, label and "Passed" or "Failed".
//
// A test ends on the first answer it waits for or on its timer. Either way every
// connection it made is dropped at once, and after a timer ending the next test waits
// kSettleMs, so a late answer to one test is never taken as another test's verdict.
// A request the link refuses to queue fails its test at once.
class ProtocolTest : public QObject {
    Q_OBJECT
public:
    static constexpr int kTestTimeoutMs = 100;
    static constexpr int kTimeoutTestTimeoutMs = 400;
    // Longer than the link's request time-out (100 to 200 ms), so a stale answer lands here.
    static constexpr int kSettleMs = 250;

    // Neither pointer is owned; both must outlive the test.
    ProtocolTest(ProtocolCommsInterface* comms, objects::ProtocolTestObject* testObject, QObject* parent = nullptr);

    bool isRunning() const { return mRunning; }

public slots:
    // Ignored while a run is under way.
    void start();

    void protocolCommsErrorHandler(baltrin::protocol::message::Status status);
    void protocolTestObjectAckHandler(baltrin::protocol::message::Status status);
    void protocolTestObjectResponseHandler(baltrin::protocol::message::Type type,
                                           baltrin::protocol::message::Status status);
    void protocolTestObjectTestResultHandler(baltrin::protocol::message::Status status);
    void onTimeout();

signals:
    void testsComplete(QStringList& results);

private:
    using TestOperation = void (ProtocolTest::*)();
    enum class Awaiting { Nothing, CommsError, Response, TestResult };

    void RunNextTest();
    void TestResult(baltrin::protocol::message::Status status);

    void AppSendsRequestWithInvalidObject();
    void PumpSendsRequestWithInvalidObject();
    void AppSendsRequestWithInvalidInstance();
    void PumpSendsRequestWithInvalidInstance();
    void AppSendsRequestWithInvalidAttribute();
    void PumpSendsRequestWithInvalidAttribute();
    void AppSendsRequestWithInvalidOperation();
    void PumpSendsRequestWithInvalidOperation();
    void AppSendsRequestThatTimesOut();
    void PumpSendsRequestThatTimesOut();

    // Connects the handler, sets the expectation, starts the timer, logs, labels, sends.
    void Begin(Awaiting awaiting, std::uint8_t type, std::uint8_t status, int timerMs, const QString& announcement,
               const QString& label, const std::function<bool()>& send);
    void DropConnections();
    void Verdict(bool passed);

    ProtocolCommsInterface* mComms;
    objects::ProtocolTestObject* mTestObject;
    QTimer* mTestTimer;
    QList<TestOperation> mRunQueue;
    std::uint8_t mExpectedStatus = 0;
    QString mLabel;
    QStringList mResults;
    std::uint8_t mExpectedResponseType = 0;
    std::uint8_t mExpectedResponseStatus = 0;
    bool mResponseVerdict = false;

    QTimer* mSettleTimer;
    Awaiting mAwaiting = Awaiting::Nothing;
    QList<QMetaObject::Connection> mConnections;
    QMetaObject::Connection mAckConnection;
    bool mRunning = false;
};

} // namespace communication
