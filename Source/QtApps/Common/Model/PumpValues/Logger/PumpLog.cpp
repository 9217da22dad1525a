/*
 * Reads the pump's log entry by entry as a small state machine. startRead notes the connection,
 * readFromFirst asks for the first entry, and each answer is appended before requestNext asks for
 * another; every end of a read passes through finishRead. mState decides which answers count, so
 * one that arrives late is dropped. Clearing runs alongside, and its answer either starts a read
 * or makes the running one repeat.
 */
#include "PumpLog.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/LoggerObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Logger/Logger.h"

namespace communication {

using objects::LoggerObject;

PumpLog::PumpLog(ProtocolCommsInterface* comms)
    : PumpValueBase(LoggerObject::WholeLog, QStringLiteral("PumpLog"))
    , mLink(comms)
    , mLoggerObject(comms->protocolObjects()->loggerObject())
    , mFirstEntry(comms)
    , mNextEntry(comms)
    , mStallTimer(this)
{
    // Lets the outcome travel through queued connections to listeners in other threads.
    qRegisterMetaType<LogReadOutcome::Value>();
    // The stall timer is a child of this object and moves with it. A QTimer must be started and
    // stopped in its own thread, so the slots that do so have to run there.
    moveToThread(comms->thread());
    // Whether a clear counts as once-only is looked up for this object, attribute and operation,
    // not fixed here.
    setSentOnce(ProtocolRequestLogWrapper::isOnceOnly(baltrin::protocol::ProtocolObjectId::Logger,
                                                      LoggerObject::WholeLog, baltrin::protocol::Reset));
    mFirstEntry.followConnections(comms);
    mNextEntry.followConnections(comms);
    mStallTimer.setSingleShot(true);
    mStallTimer.setInterval(kStallTimeoutMs);

    connect(mLoggerObject, &LoggerObject::ackClearLog, this, &PumpLog::onClearLogAck);
    connect(mLoggerObject, &LoggerObject::clearLogRefused, this, &PumpLog::onClearLogRefused);
    connect(mLoggerObject, &LoggerObject::clearLogTimeout, this, &PumpLog::onClearLogTimeout);
    connect(this, &PumpLog::retrySetValue, this, &PumpLog::resendClear);
    connect(comms, &ProtocolCommsInterface::connectionEnded, this, &PumpLog::onConnectionEnded);
    connect(this, &PumpLog::setAnswered, this, &PumpLog::onClearLogAnswered);

    connect(&mFirstEntry, &PumpLogFirstEntry::getLogEntryResponse, this, &PumpLog::onGetFirstLogEntryResponse);
    connect(&mNextEntry, &PumpLogNextEntry::getLogEntryResponse, this, &PumpLog::onGetNextLogEntryResponse);
    // A next-entry Get is not repeated on retryGetValue: a retry and a final abort both count as a
    // lost answer and restart the read. For the first entry, retryGetValue only restarts the stall
    // timer here.
    connect(&mNextEntry, &PumpLogNextEntry::retryGetValue, this, &PumpLog::onNextLogEntryLost);
    connect(&mNextEntry, &PumpLogNextEntry::getValueAborted, this, &PumpLog::onNextLogEntryLost);
    connect(&mNextEntry, &PumpLogNextEntry::getLogEntryRefused, this, &PumpLog::onGetNextLogEntryAborted);
    connect(&mFirstEntry, &PumpLogFirstEntry::getValueAborted, this, &PumpLog::onGetFirstLogEntryLost);
    connect(&mFirstEntry, &PumpLogFirstEntry::getLogEntryRefused, this, &PumpLog::onGetFirstLogEntryRefused);
    // A resend is progress too.
    connect(&mFirstEntry, &PumpLogFirstEntry::retryGetValue, &mStallTimer, qOverload<>(&QTimer::start));
    connect(&mStallTimer, &QTimer::timeout, this, &PumpLog::onReadStalled);
}

void PumpLog::getLog()
{
    if (isReading()) {
        logInfo(QStringLiteral("getLog, a read is running, ignored"));
        return;
    }
    startRead();
}

bool PumpLog::sendOn(std::uint64_t connection, const std::function<bool()>& send)
{
    // Stays false if the lambda is not run, which is how an ended connection shows up as a failed
    // send. The lambda refers to locals, so it must run before this method returns.
    bool sent = false;
    mLink->sendOn(connection, [&sent, &send] { sent = send(); });
    return sent;
}

void PumpLog::clearLog()
{
    // Noted here and not in resendClear, so a resend after a reconnect can't clear the log of the
    // next pump.
    mClearConnection = mLink->connection();
    resendClear();
}

void PumpLog::resendClear()
{
    if (!sendOn(mClearConnection, [this] { return mLoggerObject->ClearLog(); })) {
        logInfo(QStringLiteral("clearLog, can't send request"));
        emit clearNotSent();
    }
}

void PumpLog::onConnectionEnded()
{
    // A read that already began on the current connection is not ended by the signal for an
    // earlier one.
    if (isReading() && mReadConnection != mLink->connection()) {
        logInfo(QStringLiteral("getLog, connection lost, read ended"));
        // Must come before finishRead, which would otherwise start a new read on whatever
        // connection is current.
        mReadAgain = false;
        finishRead(LogReadOutcome::CutShort);
    }
}

void PumpLog::startRead()
{
    // Reset here and not in readFromFirst, which also runs on each restart; there the limit would
    // never be reached.
    mRestarts = 0;
    mReadConnection = mLink->connection();
    emit readStarted();
    readFromFirst();
}

void PumpLog::readFromFirst()
{
    // A restart drops what was collected. If the answer after entries A and B is lost, reading
    // begins with A again and the list holds no duplicates.
    mLog.clear();
    mState = State::AwaitingFirst;
    // Starting a running timer begins its interval anew, so each request gets the full wait.
    mStallTimer.start();
    if (!sendOn(mReadConnection, [this] { return mFirstEntry.GetLogEntry(); }))
        finishRead(LogReadOutcome::CutShort);
}

void PumpLog::requestNext()
{
    // The entry that fills the list is kept; only the request after it is not sent.
    if (mLog.size() >= kMaxEntries) {
        logInfo(QStringLiteral("getLog, %1 entries without an end, read ended").arg(mLog.size()));
        finishRead(LogReadOutcome::Incomplete);
        return;
    }
    mState = State::AwaitingNext;
    mStallTimer.start();
    if (!sendOn(mReadConnection, [this] { return mNextEntry.GetLogEntry(); }))
        finishRead(LogReadOutcome::CutShort);
}

void PumpLog::finishRead(LogReadOutcome::Value outcome)
{
    // Set before the signals, so isReading() is already false for those who hear them.
    mState = State::Idle;
    mStallTimer.stop();
    // The pass that just ended is discarded without readFinished or logUpdated, whatever its
    // outcome. The flag is cleared first because startRead can come straight back here when its
    // send fails, and a flag still set would start reads over and over.
    if (mReadAgain) {
        mReadAgain = false;
        startRead();
        return;
    }
    if (outcome != LogReadOutcome::Complete) {
        logInfo(QStringLiteral("getLog, read incomplete (%1), %2 entries")
                    .arg(QLatin1String(QMetaEnum::fromType<LogReadOutcome::Value>().valueToKey(outcome)))
                    .arg(mLog.size()));
    }
    // Goes out before the list, so a listener knows whether the entries are complete when they
    // arrive. An incomplete read still delivers what it collected.
    emit readFinished(outcome);
    emit logUpdated(mLog);
}

void PumpLog::onGetFirstLogEntryResponse(QString logEntry)
{
    // An answer that no read waits for is dropped.
    if (mState != State::AwaitingFirst)
        return;
    // The log holds no entry (a cleared log): its end is the first answer.
    if (logEntry.isEmpty()) {
        finishRead(LogReadOutcome::Complete);
        return;
    }
    mLog.append(logEntry);
    requestNext();
}

void PumpLog::onGetNextLogEntryResponse(QString logEntry)
{
    if (mState != State::AwaitingNext)
        return;
    // The empty entry marks the end and is not stored: a log of three entries takes four requests.
    if (logEntry.isEmpty()) {
        finishRead(LogReadOutcome::Complete);
        return;
    }
    mLog.append(logEntry);
    requestNext();
}

void PumpLog::onGetFirstLogEntryLost()
{
    if (mState == State::AwaitingFirst)
        finishRead(LogReadOutcome::TimedOut);
}

void PumpLog::onGetFirstLogEntryRefused()
{
    if (mState == State::AwaitingFirst)
        finishRead(LogReadOutcome::Refused);
}

void PumpLog::onGetNextLogEntryAborted()
{
    if (mState == State::AwaitingNext)
        finishRead(LogReadOutcome::Refused);
}

// The pump may have moved on past the entry whose answer was lost: only a read from
// the first entry is sure to miss none.
void PumpLog::onNextLogEntryLost()
{
    if (mState != State::AwaitingNext)
        return;
    // With three restarts allowed, lost answers 1 to 3 each start over and the fourth ends the
    // read, so there are at most four passes.
    if (mRestarts >= kMaxRestarts) {
        finishRead(LogReadOutcome::TimedOut);
        return;
    }
    ++mRestarts;
    logInfo(QStringLiteral("getLog, an entry's answer was lost, reading again from the first entry"));
    readFromFirst();
}

void PumpLog::onReadStalled()
{
    if (!isReading())
        return;
    logInfo(QStringLiteral("getLog, no answer from the pump, read ended"));
    finishRead(LogReadOutcome::TimedOut);
}

// The base handlers expect an attribute, which this slot and the next two supply from the value
// itself.
void PumpLog::onClearLogTimeout()
{
    onSetValueTimeout(attribute());
}

void PumpLog::onClearLogAck()
{
    onAckSetValue(attribute());
}

void PumpLog::onClearLogRefused()
{
    onNakSetValue(attribute());
}

// Accepted or refused, the log is read again so that its users see it as it is now.
void PumpLog::onClearLogAnswered()
{
    // The log of a pump since gone is not read from the next one.
    if (mClearConnection != mLink->connection())
        return;
    // A read under way may hold entries from before the clear, so it has to be repeated. Several
    // clears answered during one read still lead to a single repeat, as the flag only records that
    // one is due.
    if (isReading())
        mReadAgain = true;
    else
        startRead();
}

} // namespace communication
