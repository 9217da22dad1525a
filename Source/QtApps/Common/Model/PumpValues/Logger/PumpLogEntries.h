#pragma once

#include <QString>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class LoggerObject;
}

// Reads one entry of the pump's event log (logger object, Get of attribute 1 or 2).
// Owned by PumpLog.
class PumpLogEntryReader : public PumpValueBase {
    Q_OBJECT
public:
    // False when the request was not sent.
    bool GetLogEntry();

signals:
    void getLogEntryResponse(QString logEntry);
    // The pump refused the Get; no answer follows.
    void getLogEntryRefused();

protected:
    using Request = bool (objects::LoggerObject::*)();

    // resendLost: a Get that timed out is sent again; otherwise its time-outs are only reported.
    PumpLogEntryReader(ProtocolCommsInterface* comms, std::uint8_t attribute, const QString& name, Request request,
                       bool resendLost);

    void onEntry(const QString& logEntry);

private slots:
    void onGetNak(std::uint8_t attribute);

protected:
    objects::LoggerObject* mLoggerObject;

private:
    Request mRequest;
};

// The first entry of the log (attribute 1).
class PumpLogFirstEntry : public PumpLogEntryReader {
    Q_OBJECT
public:
    explicit PumpLogFirstEntry(ProtocolCommsInterface* comms);

private slots:
    void onGetFirstLogEntryResponse(QString logEntry);
};

// The entry after the last one read (attribute 2); an empty one ends the log. Never
// resent by itself: the pump moves on at each Get, answered or not, so a resend after a
// lost answer would skip an entry. Its time-outs come as retryGetValue or getValueAborted.
class PumpLogNextEntry : public PumpLogEntryReader {
    Q_OBJECT
public:
    explicit PumpLogNextEntry(ProtocolCommsInterface* comms);

private slots:
    void onGetNextLogEntryResponse(QString logEntry);
};

} // namespace communication
