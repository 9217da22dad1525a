/*
 * Turns everything a protocol object does with one incoming message into text that a test table
 * can compare. A row holds an Incoming; Handle builds the message from it, passes it to the object
 * and collects the signals, sends and log lines in an Outcome. CHECK_HANDLING fetches the expected
 * values from the row and compares them, so the texts made here and those written in the tables
 * must agree to the character. Logging is configured for the whole process, so one LogCapture
 * should live at a time.
 */
#pragma once

// Shared by the protocol object tests: a recording engine, a recorder of every
// signal an object emits, a capture of the log, and builders of incoming messages.

#include <QtTest>

#include <QByteArray>
#include <QFile>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <log4qt/propertyconfigurator.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "Core/Communication/MetaTypes.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceDetails.h"
#include "Core/Communication/ProtocolObjects/SemanticVersion.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolInterface.h"
#include "Protocol/ProtocolMessage.h"

namespace support {

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

inline QString Hex(const std::uint8_t* bytes, std::size_t length)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), int(length)).toHex(' '));
}

// "Request 0/2 att=1 op=0 [02 00]" or "NakStatus InvalidOperation id=7 []".
inline QString Describe(const bp::ProtocolMessage& m)
{
    const QString payload = QStringLiteral(" [%1]").arg(Hex(m.payload, m.payloadLength));
    if (m.type == msg::Request)
        return QStringLiteral("Request %1/%2 att=%3 op=%4").arg(m.object).arg(m.instance).arg(m.attribute).arg(m.operation)
            + payload;
    // Null for a status without a name, which is then shown as its number.
    const char* status = bp::StatusName(m.status);
    return QStringLiteral("%1 %2 id=%3")
               .arg(QLatin1String(bp::TypeName(m.type)),
                    status != nullptr ? QLatin1String(status) : QString::number(m.status))
               .arg(m.id)
        + payload;
}

// Records what the objects send and which handlers they register.
class FakeEngine : public bp::ProtocolMessagingInterface {
public:
    bool Send(bp::ProtocolMessage& message) override
    {
        // Probed before the accept check, so a refused send also adds an entry to lockHeld, though
        // none to sent.
        if (lock != nullptr) {
            bool free = false;
            // The probe needs a second thread, because a thread that tries a lock it already holds
            // learns nothing about others. The join keeps the captured local valid and lets the
            // result be read without a race.
            std::thread([this, &free] {
                free = lock->try_lock();
                if (free)
                    lock->unlock();
            }).join();
            lockHeld.push_back(!free);
        }
        if (!accept)
            return false;
        sent << Describe(message);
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
        taken.swap(sent);
        return taken;
    }

    bool accept = true;
    QStringList sent;
    std::vector<bp::ProtocolMessageHandler*> handlers;
    communication::SendLock* lock = nullptr; // when set, each send notes whether another thread was kept out
    std::vector<bool> lockHeld;
};

// Picks the format by exact type. Strings get quotes, so an empty one still shows and "5" differs
// from the number 5. A type with neither a branch here nor a string conversion comes out as empty
// text.
inline QString FormatArgument(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<std::uint8_t>())
        return QString::number(value.value<std::uint8_t>());
    if (type == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (type == QMetaType::fromType<QString>())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (type == QMetaType::fromType<msg::Status>()) {
        const char* name = bp::StatusName(value.value<msg::Status>());
        return name != nullptr ? QLatin1String(name) : QString::number(value.value<msg::Status>());
    }
    if (type == QMetaType::fromType<msg::Type>())
        return QLatin1String(bp::TypeName(value.value<msg::Type>()));
    if (type == QMetaType::fromType<baltrin::SemanticVersion>()) {
        const auto v = value.value<baltrin::SemanticVersion>();
        return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch);
    }
    if (type == QMetaType::fromType<communication::objects::DeviceDetails>()) {
        const auto d = value.value<communication::objects::DeviceDetails>();
        return QStringLiteral("type %1 %2.%3.%4").arg(d.productType).arg(d.appVersionMajor).arg(d.appVersionMinor).arg(d.appVersionPatch);
    }
    return value.toString();
}

// Spies on every signal the object's class declares; a handler emits at most one.
class SignalRecorder {
public:
    explicit SignalRecorder(const QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        // Starts behind QObject's own methods, which leaves out signals such as destroyed. Signals
        // inherited from classes in between are included.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // For a signal with default arguments moc lists extra, shorter versions marked Cloned.
            // Spying on those as well would record one emission several times.
            if (method.methodType() == QMetaMethod::Signal && !(method.attributes() & QMetaMethod::Cloned))
                mSpies.push_back({method.name(), std::make_unique<QSignalSpy>(object, method)});
        }
    }

    // "name(arg, arg)" for each emission since the last take.
    QStringList take()
    {
        // Grouped by signal in the order of declaration, so the order of emissions between
        // different signals is lost. Repeated emissions of one signal keep theirs.
        QStringList emitted;
        for (auto& [name, spy] : mSpies) {
            for (const QList<QVariant>& arguments : *spy) {
                QStringList formatted;
                for (const QVariant& argument : arguments)
                    formatted << FormatArgument(argument);
                emitted << QString::fromLatin1(name) + QLatin1Char('(') + formatted.join(QStringLiteral(", ")) + QLatin1Char(')');
            }
            spy->clear();
        }
        return emitted;
    }

private:
    struct Spy {
        QByteArray name;
        // Held by pointer because a QSignalSpy is a QObject and cannot be moved when the vector
        // grows.
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Spy> mSpies;
};

// Warnings and errors of the "primary" logger, as "WARN|function|message"; from a
// lower level when given one ("DEBUG").
class LogCapture {
public:
    explicit LogCapture(const char* level = "WARN")
    {
        // Both values go in with one arg call, so a "%1" or "%2" inside the path is not replaced
        // in turn. The layout's %p, %M, %m and %n have no digit and pass through unchanged.
        Log4Qt::PropertyConfigurator::configure(Log4Qt::Properties::load(
            QStringLiteral("log4j.logger.primary=%2, F\n"
                           "log4j.appender.F=org.apache.log4j.FileAppender\n"
                           "log4j.appender.F.File=%1/primary.log\n"
                           "log4j.appender.F.Append=false\n"
                           "log4j.appender.F.layout=org.apache.log4j.PatternLayout\n"
                           "log4j.appender.F.layout.ConversionPattern=%p|%M|%m%n\n")
                .arg(mDir.path(), QLatin1String(level))
                .toUtf8()));
    }
    // Runs before mDir is destroyed, so the logger is taken off the file before its directory is
    // deleted.
    ~LogCapture() { Log4Qt::PropertyConfigurator::resetConfiguration(); }

    QStringList take()
    {
        QFile file(mDir.filePath(QStringLiteral("primary.log")));
        QStringList lines;
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The whole file is read on each call and mSeen skips the lines already returned. With 3
        // lines seen and 5 in the file, the last 2 are returned.
        const QStringList fresh = lines.mid(mSeen);
        mSeen = lines.size();
        return fresh;
    }

    // The same lines without the function, for tables.
    QStringList takeMessages()
    {
        QStringList messages;
        // Turns "WARN|f|text" into "WARN text"; the last section runs to the end, so a "|" inside
        // the message survives. These lines count as taken for take as well.
        for (const QString& line : take())
            messages << line.section(QLatin1Char('|'), 0, 0) + QLatin1Char(' ') + line.section(QLatin1Char('|'), 2);
        return messages;
    }

private:
    QTemporaryDir mDir;
    int mSeen = 0;
};

// What reaches a handler: a device request, or a reply completed from the request log.
struct Incoming {
    // Plain ints, so a table can also hold values without an enumerator; Build narrows them to one
    // byte.
    int type = msg::Request;
    int status = msg::Success;
    int attribute = 0;
    int operation = bp::Get;
    QByteArray payload;
};

inline Incoming DeviceRequest(int operation, int attribute, const QByteArray& hex = {})
{
    // fromHex skips the spaces, so "02 00" gives two bytes.
    return {msg::Request, msg::Success, attribute, operation, QByteArray::fromHex(hex)};
}

inline Incoming Ack(int operation, int attribute, const QByteArray& hex = {})
{
    return {msg::AckStatus, msg::Success, attribute, operation, QByteArray::fromHex(hex)};
}

inline Incoming NakStatus(int status, int operation, int attribute)
{
    return {msg::NakStatus, status, attribute, operation, {}};
}

inline Incoming Timeout(int operation, int attribute)
{
    // The form in which the request log reports an expired request: a negative reply without
    // payload.
    return NakStatus(msg::RequestAckTimeout, operation, attribute);
}

constexpr std::uint8_t kIncomingId = 7;

inline bp::ProtocolMessage Build(const Incoming& in, const bp::ProtocolMessageHandler& handler)
{
    bp::ProtocolMessage message;
    message.id = kIncomingId;
    message.type = std::uint8_t(in.type);
    message.status = message.rawStatus = std::uint8_t(in.status);
    message.object = handler.object;
    message.instance = handler.instance;
    message.attribute = std::uint8_t(in.attribute);
    message.operation = message.rawOperation = std::uint8_t(in.operation);
    // Cut to the room in the message, as copy_n would otherwise write past the payload array. A
    // longer payload is shortened silently.
    const auto length = std::min<std::size_t>(std::size_t(in.payload.size()), bp::kMaxPayloadLength);
    std::copy_n(in.payload.cbegin(), length, message.payload);
    message.payloadLength = std::uint16_t(length);
    return message;
}

// Everything one call of HandleMessage caused.
struct Outcome {
    bool handled = false;
    QStringList emitted;
    QStringList sent;
    QStringList logged;
};

// Object must be both a QObject, for the recorder, and a ProtocolMessageHandler, whose object and
// instance Build copies into the message. Recorder and capture are set up before the call, and the
// engine's earlier sends are dropped, so the Outcome holds just what this message caused.
template <typename Object>
Outcome Handle(Object& object, FakeEngine& engine, const Incoming& in)
{
    SignalRecorder recorder(&object);
    LogCapture log;
    engine.take();
    bp::ProtocolMessage message = Build(in, object);
    Outcome outcome;
    outcome.handled = object.HandleMessage(message);
    outcome.emitted = recorder.take();
    outcome.sent = engine.take();
    outcome.logged = log.takeMessages();
    return outcome;
}

// The columns of a handler table.
inline void AddHandlerColumns()
{
    // Names and types must match the QFETCH lines in CHECK_HANDLING, and rows give their values in
    // this order.
    QTest::addColumn<support::Incoming>("incoming");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("logged");
}

inline const QStringList kNothing;
inline const QStringList kReadFailure{QStringLiteral("WARN Protocol message data read failure")};

inline QStringList Reply(const char* typeAndStatus)
{
    // Same form as Describe gives for a reply without payload: "AckStatus Success" becomes
    // "AckStatus Success id=7 []".
    return {QStringLiteral("%1 id=%2 []").arg(QLatin1String(typeAndStatus)).arg(kIncomingId)};
}

} // namespace support

// Lets QVariant carry the type in a table column. The macro specializes a Qt template, so it
// stands outside the namespace.
Q_DECLARE_METATYPE(support::Incoming)

// Runs one handler row against an object and its engine.
#define CHECK_HANDLING(object, engine)                                     \
    do {                                                                   \
        QFETCH(support::Incoming, incoming);                               \
        QFETCH(bool, handled);                                             \
        QFETCH(QStringList, emitted);                                      \
        QFETCH(QStringList, sent);                                         \
        QFETCH(QStringList, logged);                                       \
        const support::Outcome outcome = support::Handle(object, engine, incoming); \
        QCOMPARE(outcome.emitted, emitted);                                \
        QCOMPARE(outcome.sent, sent);                                      \
        QCOMPARE(outcome.logged, logged);                                  \
        QCOMPARE(outcome.handled, handled);                                \
    } while (false)
