#pragma once

#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>

#include "Model/PumpValues/Logger/PumpLogEntries.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

// How a read of the log ended: whole; an entry refused; the pump stopped answering (an entry
// given up, lost answers past the restarts, or silence); the connection ended or the request
// could not go out; or no end after kMaxEntries.
//
// The screens compare with the same values: `import cpp.LogReadOutcome 1.0`, then
// `outcome === LogReadOutcome.Complete`.
class LogReadOutcome {
    Q_GADGET

public:
    enum Value { Complete, Refused, TimedOut, CutShort, Incomplete };
    Q_ENUM(Value)
};

namespace objects {
class LoggerObject;
}

// The pump's event log (logger object): read entry by entry and cleared as a whole.
// Every read ends with exactly one logUpdated: at the empty entry, when an entry Get is
// given up or refused, after kMaxEntries entries, or when the pump falls silent. Only
// the empty entry completes a read; any other end is logged. A lost answer to a next-entry Get starts
// the read again from the first entry, at most kMaxRestarts times. A getLog while a
// read runs is ignored. A read and a clear belong to the connection they began on: they
// send on no other, the end of that connection ends the read (incomplete), and a clear
// answered after it is not followed by a read. Each read starts with readStarted and ends
// with readFinished, just before its logUpdated; a read started again (after a clear
// answered during it) announces itself again and ends once. A clear ends in one setFinished,
// and an answer that comes after its time-out in lateSetFinished.
class PumpLog : public PumpValueBase {
    Q_OBJECT
public:
    // A pump that never sends the empty entry still ends its log here.
    static constexpr int kMaxEntries = 65536;
    // Longest wait for an answer or a resend of one entry Get; a Get is answered or
    // timed out within 200 ms.
    static constexpr int kStallTimeoutMs = 3000;
    static constexpr int kMaxRestarts = 3;

    explicit PumpLog(ProtocolCommsInterface* comms);

    bool isReading() const { return mState != State::Idle; }

public slots:
    void getLog();
    void clearLog();

signals:
    void readStarted();
    void readFinished(communication::LogReadOutcome::Value outcome);
    void logUpdated(QStringList& log);
    // clearLog() sent nothing (its connection has ended, or the request could not go out).
    void clearNotSent();

private slots:
    void onGetFirstLogEntryResponse(QString logEntry);
    void onGetNextLogEntryResponse(QString logEntry);
    void onGetFirstLogEntryLost();
    void onGetFirstLogEntryRefused();
    void onGetNextLogEntryAborted();
    void onNextLogEntryLost();
    void onClearLogTimeout();
    void onClearLogAck();
    void onClearLogRefused();
    void onClearLogAnswered();
    void onReadStalled();
    void resendClear();
    void onConnectionEnded();

private:
    enum class State { Idle, AwaitingFirst, AwaitingNext };

    void startRead();
    void readFromFirst();
    void requestNext();
    void finishRead(LogReadOutcome::Value outcome);

    // Runs send on the connection given; false when it has ended or send failed.
    bool sendOn(std::uint64_t connection, const std::function<bool()>& send);

    ProtocolCommsInterface* mLink;
    std::uint64_t mReadConnection = 0;
    std::uint64_t mClearConnection = 0;
    objects::LoggerObject* mLoggerObject;
    PumpLogFirstEntry mFirstEntry;
    PumpLogNextEntry mNextEntry;
    QStringList mLog;
    State mState = State::Idle;
    int mRestarts = 0; // of the read that runs
    // A clear was answered during a read: that read ends in a new one.
    bool mReadAgain = false;
    QTimer mStallTimer;
};

} // namespace communication
