#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

#include "Protocol/ProtocolMessage.h"

namespace communication {

namespace objects {
class ProtocolObjects;
}

// What the rest of the application sees of the serial link.
class ProtocolCommsInterface : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ProtocolCommsInterface() override = default;

    virtual bool open(const QString& portName) = 0;
    virtual void close() = 0;
    // Ends what is still waiting for an answer; the requests of the session layer silently.
    virtual void clearPendingRequests() = 0;
    virtual objects::ProtocolObjects* protocolObjects() = 0;

    // The connection requests go out on now: a new number whenever a port opens and
    // whenever the open one is closed or fails, so a number names at most one pump.
    virtual std::uint64_t connection() const { return 0; }
    // Runs send, which issues requests, only while the link still serves the given
    // connection; false, and nothing run, once it has ended. The check and the sends
    // are one step against the link's change of connection.
    virtual bool sendOn(std::uint64_t connection, const std::function<void()>& send)
    {
        if (connection != this->connection())
            return false;
        send();
        return true;
    }
    // The same for a request sent again after its time-out: the link tells its request log that
    // what send enters are resends, not new requests (LinkRequestLog::setEnteringResends).
    virtual bool resendOn(std::uint64_t connection, const std::function<void()>& send)
    {
        return sendOn(connection, send);
    }

signals:
    void protocolError(baltrin::protocol::message::Status status);
    void transportError(QString error);
    // The connection of that number has ended (its port closed or failed); in the link's thread.
    void connectionEnded(quint64 connection);
    // A port opened: a new connection; every request of an earlier one has had its end by now.
    void connectionStarted(quint64 connection);
};

} // namespace communication

Q_DECLARE_METATYPE(baltrin::protocol::message::Status)
