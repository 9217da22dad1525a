/*
 * Runs a fixed list of protocol error tests one at a time and collects a line with the outcome of
 * each. RunNextTest takes a test, which calls Begin with the kind of answer it awaits, the
 * expected status and the function that sends the request. The matching handler, a refused send or
 * a time-out then decides the outcome, and the next test follows. mAwaiting gates the handlers: it
 * is Nothing between tests, so a late signal is ignored then. Once the list is empty, the
 * collected lines go out in one signal.
 */
#include "ProtocolTest.h"

#include <QTimer>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolTestObject.h"
#include "Logger/Logger.h"

namespace communication {

namespace msg = baltrin::protocol::message;
using objects::ProtocolTestObject;

ProtocolTest::ProtocolTest(ProtocolCommsInterface* comms, ProtocolTestObject* testObject, QObject* parent)
    : QObject(parent)
    , mComms(comms)
    , mTestObject(testObject)
    , mTestTimer(new QTimer(this))
    , mSettleTimer(new QTimer(this))
{
    mTestTimer->setSingleShot(true);
    connect(mTestTimer, &QTimer::timeout, this, &ProtocolTest::onTimeout);
    mSettleTimer->setSingleShot(true);
    mSettleTimer->setInterval(kSettleMs);
    // Only a time-out reaches the next test through this timer; a verdict calls RunNextTest
    // directly.
    connect(mSettleTimer, &QTimer::timeout, this, &ProtocolTest::RunNextTest);
}

void ProtocolTest::start()
{
    // The flag stays set during the settle pause too, so a second start cannot refill the queue in
    // the middle of a run.
    if (mRunning) {
        return;
    }
    mRunning = true;
    // RunNextTest takes from the end, so the tests run in reverse of this list:
    // PumpSendsRequestThatTimesOut first, AppSendsRequestWithInvalidObject last.
    mRunQueue = {&ProtocolTest::AppSendsRequestWithInvalidObject,    &ProtocolTest::PumpSendsRequestWithInvalidObject,
                 &ProtocolTest::AppSendsRequestWithInvalidInstance,  &ProtocolTest::PumpSendsRequestWithInvalidInstance,
                 &ProtocolTest::AppSendsRequestWithInvalidAttribute, &ProtocolTest::PumpSendsRequestWithInvalidAttribute,
                 &ProtocolTest::AppSendsRequestWithInvalidOperation, &ProtocolTest::PumpSendsRequestWithInvalidOperation,
                 &ProtocolTest::AppSendsRequestThatTimesOut,         &ProtocolTest::PumpSendsRequestThatTimesOut};
    RunNextTest();
}

void ProtocolTest::RunNextTest()
{
    mResponseVerdict = false;
    if (mRunQueue.isEmpty()) {
        logInfo(QStringLiteral("All tests completed"));
        mRunning = false;
        emit testsComplete(mResults);
        mResults.clear();
        return;
    }
    const TestOperation test = mRunQueue.takeLast();
    (this->*test)();
}

void ProtocolTest::Begin(Awaiting awaiting, std::uint8_t type, std::uint8_t status, int timerMs,
                         const QString& announcement, const QString& label, const std::function<bool()>& send)
{
    // Connected before the send, so an answer that arrives while send() is still running is not
    // missed.
    switch (awaiting) {
    case Awaiting::CommsError:
        mConnections << connect(mComms, &ProtocolCommsInterface::protocolError, this,
                                &ProtocolTest::protocolCommsErrorHandler);
        break;
    case Awaiting::Response:
        mConnections << connect(mTestObject, &ProtocolTestObject::protocolResponse, this,
                                &ProtocolTest::protocolTestObjectResponseHandler);
        break;
    case Awaiting::TestResult:
        mConnections << connect(mTestObject, &ProtocolTestObject::protocolTestResult, this,
                                &ProtocolTest::protocolTestObjectTestResultHandler);
        // The pump acknowledges being asked; that says nothing about the verdict.
        mAckConnection = connect(mTestObject, &ProtocolTestObject::protocolAck, this,
                                 &ProtocolTest::protocolTestObjectAckHandler);
        break;
    case Awaiting::Nothing:
        break;
    }
    // Set before send() as well, because a handler or Verdict may run inside this call and reads
    // these. The type is compared only for Awaiting::Response; the other tests pass 0.
    mAwaiting = awaiting;
    mExpectedStatus = status;
    mExpectedResponseType = type;
    mExpectedResponseStatus = status;
    // One limit for the whole test: an ack on the way does not extend it.
    mTestTimer->start(timerMs);
    logInfo(announcement);
    mLabel = label;
    if (!send()) {
        // Nothing left the application, so nothing the pump did can pass this test.
        logInfo(QStringLiteral("  Failed, not sent"));
        // Verdict starts the next test from within this call, so refused sends nest, at most as
        // deep as the queue is long. If every send is refused, testsComplete is emitted before
        // start() returns.
        Verdict(false);
    }
}

void ProtocolTest::DropConnections()
{
    for (const QMetaObject::Connection& connection : std::as_const(mConnections)) {
        disconnect(connection);
    }
    mConnections.clear();
    // Disconnecting a handle that is empty or already disconnected does nothing, so this also
    // suits tests that await no ack.
    disconnect(mAckConnection);
    mAwaiting = Awaiting::Nothing;
}

void ProtocolTest::Verdict(bool passed)
{
    // The handlers have already done this; a refused send comes here straight from Begin with its
    // connections still in place.
    DropConnections();
    mTestTimer->stop();
    // Stored before RunNextTest, because the next Begin overwrites mLabel.
    mResults << mLabel + (passed ? QStringLiteral("Passed") : QStringLiteral("Failed"));
    RunNextTest();
}

void ProtocolTest::protocolCommsErrorHandler(msg::Status status)
{
    // A call queued before the test ended is not this test's.
    if (mAwaiting != Awaiting::CommsError) {
        return;
    }
    // Dropped before the verdict, so a second error cannot decide the same test again or count for
    // the one that follows.
    DropConnections();
    TestResult(status);
}

void ProtocolTest::protocolTestObjectAckHandler(msg::Status)
{
    // Only the first ack is of interest; the test goes on waiting for its result with the timer
    // still running.
    disconnect(mAckConnection);
}

void ProtocolTest::protocolTestObjectResponseHandler(msg::Type type, msg::Status status)
{
    if (mAwaiting != Awaiting::Response) {
        return;
    }
    DropConnections();
    // Both must match, and the first response decides: in the invalid attribute test, a NakStatus
    // carrying InvalidOperation fails at once.
    mResponseVerdict = type == mExpectedResponseType && status == mExpectedResponseStatus;
    mTestTimer->stop();
    logInfo(QStringLiteral("  Passed = %1").arg(mResponseVerdict ? 1 : 0));
    // Passed by value, so RunNextTest clearing mResponseVerdict does not change this outcome.
    Verdict(mResponseVerdict);
}

void ProtocolTest::protocolTestObjectTestResultHandler(msg::Status status)
{
    if (mAwaiting != Awaiting::TestResult) {
        return;
    }
    DropConnections();
    TestResult(status);
}

// Shared end of the tests that await a comms error or a test result; only the status is compared.
void ProtocolTest::TestResult(msg::Status status)
{
    mTestTimer->stop();
    const bool passed = status == mExpectedStatus;
    logInfo(QStringLiteral("  Passed = %1").arg(passed ? 1 : 0));
    Verdict(passed);
}

void ProtocolTest::onTimeout()
{
    if (mAwaiting == Awaiting::Nothing) {
        return;
    }
    logInfo(QStringLiteral("  Failed, no response"));
    DropConnections();
    mResults << mLabel + QStringLiteral("Failed");
    mResponseVerdict = false;
    // Unlike Verdict, this waits before the next test. An answer arriving during the pause finds
    // mAwaiting at Nothing and is dropped instead of being taken for the next test's.
    mSettleTimer->start();
}

void ProtocolTest::AppSendsRequestWithInvalidObject()
{
    Begin(Awaiting::CommsError, 0, msg::InvalidObject, kTestTimeoutMs, QStringLiteral("App sends InvalidObject"),
          QStringLiteral("App sends InvalidObject: "), [this] { return mTestObject->SendRequestWithInvalidObject(); });
}

void ProtocolTest::PumpSendsRequestWithInvalidObject()
{
    // The pump is asked to send the bad request, and the error is expected from the comms
    // interface, not from the test object.
    Begin(Awaiting::CommsError, 0, msg::InvalidObject, kTestTimeoutMs, QStringLiteral("Pump sends invalid object"),
          QStringLiteral("Pump sends invalid object: "), [this] { return mTestObject->RequestPumpSendsInvalidObject(); });
}

void ProtocolTest::AppSendsRequestWithInvalidInstance()
{
    Begin(Awaiting::CommsError, 0, msg::InvalidInstance, kTestTimeoutMs, QStringLiteral("App sends invalid instance"),
          QStringLiteral("App sends invalid instance: "),
          [this] { return mTestObject->SendRequestWithInvalidInstance(); });
}

void ProtocolTest::PumpSendsRequestWithInvalidInstance()
{
    Begin(Awaiting::CommsError, 0, msg::InvalidInstance, kTestTimeoutMs, QStringLiteral("Pump sends invalid instance"),
          QStringLiteral("Pump sends invalid instance: "),
          [this] { return mTestObject->RequestPumpSendsInvalidInstance(); });
}

void ProtocolTest::AppSendsRequestWithInvalidAttribute()
{
    Begin(Awaiting::Response, msg::NakStatus, msg::InvalidAttribute, kTestTimeoutMs,
          QStringLiteral("App sends invalid attribute"), QStringLiteral("App sends invalid attribute: "),
          [this] { return mTestObject->SendRequestWithInvalidAttribute(); });
}

void ProtocolTest::PumpSendsRequestWithInvalidAttribute()
{
    // The verdict is the status in protocolTestResult; the preceding ack does not count.
    Begin(Awaiting::TestResult, 0, msg::InvalidAttribute, kTestTimeoutMs,
          QStringLiteral("Pump sends invalid attribute"), QStringLiteral("Pumps sends invalid attribute: "),
          [this] { return mTestObject->RequestPumpSendsInvalidAttribute(); });
}

void ProtocolTest::AppSendsRequestWithInvalidOperation()
{
    Begin(Awaiting::Response, msg::NakStatus, msg::InvalidOperation, kTestTimeoutMs,
          QStringLiteral("App sends invalid operation"), QStringLiteral("App sends invalid operation: "),
          [this] { return mTestObject->SendRequestWithInvalidOperation(); });
}

void ProtocolTest::PumpSendsRequestWithInvalidOperation()
{
    Begin(Awaiting::TestResult, 0, msg::InvalidOperation, kTestTimeoutMs,
          QStringLiteral("Pump sends invalid operation"), QStringLiteral("Pump sends invalid operation: "),
          [this] { return mTestObject->RequestPumpSendsInvalidOperation(); });
}

void ProtocolTest::AppSendsRequestThatTimesOut()
{
    // Passes when the time-out is reported as a NakStatus response with RequestAckTimeout. That
    // report must come before kTimeoutTestTimeoutMs runs out, or onTimeout fails the test first.
    Begin(Awaiting::Response, msg::NakStatus, msg::RequestAckTimeout, kTimeoutTestTimeoutMs,
          QStringLiteral("App sends request that times out"), QStringLiteral("App sends request that times out: "),
          [this] { return mTestObject->SendRequestThatTimesOut(); });
}

void ProtocolTest::PumpSendsRequestThatTimesOut()
{
    // Success is the expected status here: an error status in the result fails the test.
    Begin(Awaiting::TestResult, 0, msg::Success, kTimeoutTestTimeoutMs,
          QStringLiteral("Pump retries timed out request"), QStringLiteral("Pump retries timed out reqeust: "),
          [this] { return mTestObject->RequestPumpSendsRequestThatTimesOut(); });
}

} // namespace communication
