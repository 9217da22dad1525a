#pragma once

// Shared by the value tests: a link whose engine records what is sent (the real
// protocol objects above it), builders of the replies the objects receive, and a
// capture of the INFO log.

#include <QtTest>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <log4qt/propertyconfigurator.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace values {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

// "send 1/2 att=3 op=2 [41 00]" in the events for each request the objects hand to
// the engine; the tests add what the values emit, so that the events show the order.
class RecordingEngine : public bp::ProtocolMessagingInterface {
public:
    RecordingEngine() { sentIds().clear(); }

    // As the request log does: each request its own id, which its answer carries (see Reply).
    bool Send(bp::ProtocolMessage& message) override
    {
        if (!accept)
            return false;
        message.id = mNextId++;
        sentIds()[Key(message.object, message.instance, message.attribute, message.operation)] = message.id;
        ++sends;
        events << QStringLiteral("send %1/%2 att=%3 op=%4 [%5]")
                    .arg(message.object)
                    .arg(message.instance)
                    .arg(message.attribute)
                    .arg(message.operation)
                    .arg(QString::fromLatin1(
                        QByteArray(reinterpret_cast<const char*>(message.payload), message.payloadLength).toHex(' ')));
        if (onSend)
            onSend(message);
        return true;
    }

    std::size_t RegisterMessageHandler(bp::ProtocolMessageHandler* handler) override
    {
        handlers.push_back(handler);
        return handlers.size();
    }

    QStringList take()
    {
        QStringList taken;
        taken.swap(events);
        return taken;
    }

    static quint32 Key(std::uint8_t object, std::uint8_t instance, std::uint8_t attribute, std::uint8_t operation)
    {
        return quint32(object) << 24 | quint32(instance) << 16 | quint32(attribute) << 8 | operation;
    }
    // The id of the last request of each kind sent by the engine made last.
    static std::map<quint32, std::uint8_t>& sentIds()
    {
        static std::map<quint32, std::uint8_t> ids;
        return ids;
    }

    bool accept = true;
    int sends = 0;
    QStringList events;
    std::vector<bp::ProtocolMessageHandler*> handlers;
    // Runs after each accepted send, for a pump that answers at once.
    std::function<void(const bp::ProtocolMessage&)> onSend;

private:
    std::uint8_t mNextId = 1;
};

// The link as the values see it: the real object set over a recording engine.
class FakeLink : public communication::ProtocolCommsInterface {
public:
    FakeLink()
        : objects(&engine, lock)
    {
        communication::registerMetaTypes();
    }

    bool open(const QString&) override { return true; }
    void close() override {}
    void clearPendingRequests() override {}
    communication::objects::ProtocolObjects* protocolObjects() override { return &objects; }

    RecordingEngine engine;
    communication::SendLock lock;
    communication::objects::ProtocolObjects objects;
};

// A reply as the request log hands it to an object: the request's header restored, and the id
// of the last such request sent (0 when none was).
inline bp::ProtocolMessage Reply(const bp::ProtocolMessageHandler& handler, std::uint8_t type, std::uint8_t status,
                                 std::uint8_t operation, std::uint8_t attribute, const QByteArray& payload = {})
{
    bp::ProtocolMessage message;
    const auto sent = RecordingEngine::sentIds().find(
        RecordingEngine::Key(handler.object, handler.instance, attribute, operation));
    message.id = sent != RecordingEngine::sentIds().end() ? sent->second : 0;
    message.type = type;
    message.status = message.rawStatus = status;
    message.object = handler.object;
    message.instance = handler.instance;
    message.attribute = attribute;
    message.operation = message.rawOperation = operation;
    const auto length = std::min<std::size_t>(std::size_t(payload.size()), bp::kMaxPayloadLength);
    std::copy_n(payload.cbegin(), length, message.payload);
    message.payloadLength = std::uint16_t(length);
    return message;
}

template <typename Object>
bool Deliver(Object& object, bp::ProtocolMessage message)
{
    return object.HandleMessage(message);
}

template <typename Object>
bool Ack(Object& object, std::uint8_t operation, std::uint8_t attribute, const QByteArray& payload = {})
{
    return Deliver(object, Reply(object, msg::AckStatus, msg::Success, operation, attribute, payload));
}

template <typename Object>
bool Refuse(Object& object, std::uint8_t operation, std::uint8_t attribute, std::uint8_t status = msg::Failed)
{
    return Deliver(object, Reply(object, msg::NakStatus, status, operation, attribute));
}

template <typename Object>
bool TimeOut(Object& object, std::uint8_t operation, std::uint8_t attribute)
{
    return Deliver(object, Reply(object, msg::NakStatus, msg::RequestAckTimeout, operation, attribute));
}

// The "primary" logger's lines at INFO and above, as "LEVEL message".
class LogCapture {
public:
    LogCapture()
    {
        Log4Qt::PropertyConfigurator::configure(Log4Qt::Properties::load(
            QStringLiteral("log4j.logger.primary=INFO, F\n"
                           "log4j.appender.F=org.apache.log4j.FileAppender\n"
                           "log4j.appender.F.File=%1/primary.log\n"
                           "log4j.appender.F.Append=false\n"
                           "log4j.appender.F.layout=org.apache.log4j.PatternLayout\n"
                           "log4j.appender.F.layout.ConversionPattern=%p %m%n\n")
                .arg(mDir.path())
                .toUtf8()));
    }
    ~LogCapture() { Log4Qt::PropertyConfigurator::resetConfiguration(); }

    QStringList take()
    {
        QFile file(mDir.filePath(QStringLiteral("primary.log")));
        QStringList lines;
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList fresh = lines.mid(mSeen);
        mSeen = int(lines.size());
        return fresh;
    }

private:
    QTemporaryDir mDir;
    int mSeen = 0;
};

} // namespace values
