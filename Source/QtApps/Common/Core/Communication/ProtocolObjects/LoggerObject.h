#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolBaseObject.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace communication {
namespace objects {

// One entry of the pump's event log as it travels: UTF-8 text and its NUL.
struct LogEntry
{
    static constexpr std::size_t kSize = 140; // 139 bytes of text and the NUL

    char text[kSize] = {};
    std::size_t length = 0; // bytes of text without the NUL

    QString toString() const { return QString::fromUtf8(text, qsizetype(length)); }
};

// The pump's event log (object 7, instance 1), read entry by entry and cleared as a
// whole. Never answers the pump.
class LoggerObject : public QObject,
                     public baltrin::protocol::ProtocolBaseObject,
                     public baltrin::protocol::ProtocolMessageHandler {
    Q_OBJECT
public:
    enum Attribute : std::uint8_t {
        WholeLog = 0,
        FirstEntry = 1,
        NextEntry = 2,
    };

    LoggerObject(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    bool ClearLog();
    bool GetFirstLogEntry();
    bool GetNextLogEntry();

    bool HandleMessage(baltrin::protocol::ProtocolMessage& message) override;

signals:
    void getFirstLogEntryResponse(QString logEntry);
    // An empty entry ends the log.
    void getNextLogEntryResponse(QString logEntry);
    void getNak(std::uint8_t attribute);
    void getTimeout(std::uint8_t attribute);
    void ackClearLog();
    void clearLogTimeout();
    // The pump answered the clear with a NakStatus: the log is as it was.
    void clearLogRefused();

private:
    bool SendWithoutPayload(std::uint8_t attribute, std::uint8_t operation);
    bool GetLogEntryResponseHandler(baltrin::protocol::ProtocolMessage& message);

    communication::SendLock& mSendLock;
    baltrin::protocol::ProtocolMessage mRequest;
};

} // namespace objects
} // namespace communication
