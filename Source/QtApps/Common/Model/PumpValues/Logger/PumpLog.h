#pragma once

#include <QStringList>
#include <QTimer>

#include "Model/PumpValues/Logger/PumpLogEntries.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class LoggerObject;
}

// The pump's event log (logger object): read entry by entry and cleared as a whole.
// Every read ends with exactly one logUpdated: at the empty entry, when an entry Get is
// given up or refused, after kMaxEntries entries, or when the pump falls silent. A
// getLog while a read runs is ignored.
class PumpLog : public PumpValueBase {
    Q_OBJECT
public:
    // A pump that never sends the empty entry still ends its log here.
    static constexpr int kMaxEntries = 65536;
    // Longest wait for an answer or a resend of one entry Get; a Get is answered or
    // timed out within 200 ms.
    static constexpr int kStallTimeoutMs = 3000;

    explicit PumpLog(ProtocolCommsInterface* comms);

    bool isReading() const { return mState != State::Idle; }

public slots:
    void getLog();
    void clearLog();

signals:
    void logUpdated(QStringList& log);

private slots:
    void onGetFirstLogEntryResponse(QString logEntry);
    void onGetNextLogEntryResponse(QString logEntry);
    void onGetFirstLogEntryEnded();
    void onGetNextLogEntryAborted();
    void onClearLogTimeout();
    void onClearLogAck();
    void onClearLogRefused();
    void onClearLogAnswered();
    void onReadStalled();

private:
    enum class State { Idle, AwaitingFirst, AwaitingNext };

    void startRead();
    void requestNext();
    void finishRead();

    objects::LoggerObject* mLoggerObject;
    PumpLogFirstEntry mFirstEntry;
    PumpLogNextEntry mNextEntry;
    QStringList mLog;
    State mState = State::Idle;
    // A clear was answered during a read: that read ends in a new one.
    bool mReadAgain = false;
    QTimer mStallTimer;
};

} // namespace communication
