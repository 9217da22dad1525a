#pragma once

#include <QObject>
#include <QString>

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
    virtual void clearPendingRequests() = 0;
    virtual objects::ProtocolObjects* protocolObjects() = 0;

signals:
    void protocolError(baltrin::protocol::message::Status status);
    void transportError(QString error);
};

} // namespace communication

Q_DECLARE_METATYPE(baltrin::protocol::message::Status)
