/*
 * Plays the pump's side of the protocol. receiveBytes() unpacks frames and hands messages to the
 * engine, which calls back through a PairHandler into handleMessage(); answer() picks a reply from
 * refusals, hooks or the value store, and sendReply() passes it through the engine to
 * payloadOut(), which frames it for queueOut() and the transmit signal. Value changes and period
 * timers feed sendUpdate(), which takes the same way out. Setters for faults, delays and withheld
 * addresses alter single steps of this path. Many entry points move to the device's thread with
 * callIn before they touch shared state.
 */
#include "PumpDevice.h"

#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <array>
#include <utility>

#include "AnalogSim.h"
#include "CallIn.h"
#include "FirmwareSim.h"
#include "MotorSim.h"
#include "Protocol/CobsTransport.h"
#include "Protocol/Protocol.h"
#include "Protocol/ProtocolMessage.h"
#include "Protocol/ProtocolRequestLog.h"
#include "Protocol/SystemInterface.h"
#include "PumpModel.h"
#include "ProtocolTestSim.h"
#include "PumpProfiles.h"
#include "PumpSim.h"
#include "SpeedCommanderSim.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;
using Engine = baltrin::protocol::Protocol;

namespace sim {

namespace {

// Serves both as the request log's time-out and as the interval at which the log is checked.
constexpr std::uint32_t kRequestTimeoutMs = 100;
constexpr std::size_t kBufferSize = 2048;

constexpr Address kKeepAlive{bp::ProtocolObjectId::Protocol, 0, 0};
constexpr Address kVersion{bp::ProtocolObjectId::Protocol, 0, 1};
constexpr Address kSessionStart{bp::ProtocolObjectId::Protocol, 0, 2};
constexpr Address kSessionStop{bp::ProtocolObjectId::Protocol, 0, 3};
constexpr Address kDeviceDetails{bp::ProtocolObjectId::Device, 1, 0};

// Gives the protocol code a monotonic time that starts at 0 when the link is built. Wait() blocks
// the calling thread, event loop included.
class Clock : public device::SystemInterface {
public:
    Clock() { mTimer.start(); }
    std::uint64_t GetTimeMs() override { return std::uint64_t(mTimer.elapsed()); }
    void Wait(std::uint32_t milliseconds) override { QThread::msleep(milliseconds); }
    void Log(const char* text) override { qInfo("%s", text); }
    const char* GetSystemInfo() override { return "pump simulator"; }

private:
    QElapsedTimer mTimer;
};

// Copies the bytes, so the result stays valid after the message is gone.
QByteArray PayloadOf(bp::ProtocolMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.payload), message.payloadLength);
}

Request ToRequest(bp::ProtocolMessage& message)
{
    return Request{message.id, message.object, message.instance, message.attribute, message.rawOperation,
                   PayloadOf(message)};
}

} // namespace

// Gives one log line. With id 7, object 9, instance 1, attribute 4, operation 77 and payload 0a
// 00, and no name known for object or operation, it reads "id=7 object 9/1 att=4 op77 len=2 [0a
// 00]".
QString Request::describe() const
{
    const char* objectName = bp::ObjectName(object);
    const char* operationName = bp::OperationName(operation);
    QString line = QStringLiteral("id=%1 %2 %3/%4 att=%5 %6 len=%7")
                       .arg(id)
                       .arg(objectName != nullptr ? QString::fromLatin1(objectName) : QStringLiteral("object"))
                       .arg(object)
                       .arg(instance)
                       .arg(attribute)
                       .arg(operationName != nullptr && *operationName != '\0'
                                ? QString::fromLatin1(operationName)
                                : QStringLiteral("op%1").arg(operation))
                       .arg(payload.size());
    if (!payload.isEmpty()) {
        line += QStringLiteral(" [%1]").arg(QString::fromLatin1(payload.toHex(' ')));
    }
    return line;
}

// Receives what the engine dispatches to one (object, instance) pair.
class PumpDevice::PairHandler : public bp::ProtocolMessageHandler {
public:
    PairHandler(PumpDevice* device, quint8 objectId, quint8 instanceId)
        : bp::ProtocolMessageHandler(objectId, instanceId)
        , mDevice(device)
    {
    }
    bool HandleMessage(bp::ProtocolMessage& message) override { return mDevice->handleMessage(message); }

private:
    PumpDevice* mDevice;
};

// The protocol machinery, with the storage it works in.
struct PumpDevice::Link : public bp::PayloadOutHandler {
    explicit Link(PumpDevice* owner)
        : device(owner)
    {
        engine.SetPayloadOutHandler(this);
    }
    bool PayloadOut(const std::uint8_t* bytes, std::size_t length) override { return device->payloadOut(bytes, length); }

    PumpDevice* device;
    Clock clock;
    bp::ProtocolRequestLog log{kRequestTimeoutMs, &clock};
    std::array<std::uint8_t, kBufferSize> transmitBuffer{};
    Engine engine{transmitBuffer.data(), transmitBuffer.size(), &log};
    std::array<std::uint8_t, kBufferSize> frameScratch{};
    std::array<std::uint8_t, kBufferSize> receiveStorage{};
    bp::CobsTransport transport{frameScratch.data(), frameScratch.size(), receiveStorage.data(),
                                receiveStorage.size()};
    std::array<std::uint8_t, kBufferSize> decoded{};
    std::array<std::uint8_t, kBufferSize> frameOut{};
};

PumpDevice::PumpDevice(QObject* parent)
    : QObject(parent)
    , mStore(this)
    , mLink(std::make_unique<Link>(this))
    , mTimeoutTimer(this)
    , mGarbageTimer(this)
    , mOutTimer(this)
    , mChangeTimer(this)
{
    qRegisterMetaType<sim::Request>();
    qRegisterMetaType<sim::Address>();

    // Connected before defineBuiltIns(), so that pairs the store announces from there on get a
    // handler in the engine.
    connect(&mStore, &ValueStore::pairDefined, this, &PumpDevice::definePair);
    connect(&mStore, &ValueStore::valueChanged, this,
            [this](const Address& address, const QByteArray&) { onValueChanged(address); });

    // Updates the application never answers must leave the request log.
    mTimeoutTimer.setInterval(int(kRequestTimeoutMs));
    // The check runs every 100 ms against a limit of 100 ms, so an unanswered Update may stay in
    // the log for up to about 200 ms.
    connect(&mTimeoutTimer, &QTimer::timeout, this, [this] { mLink->log.CheckTimeouts(mLink->engine); });
    mTimeoutTimer.start();

    connect(&mGarbageTimer, &QTimer::timeout, this, [this] { emit transmit(garbageBurst()); });

    mOutTimer.setSingleShot(true);
    mOutTimer.setTimerType(Qt::PreciseTimer);
    connect(&mOutTimer, &QTimer::timeout, this, &PumpDevice::flushDue);
    mOutClock.start();

    // Changes are reported after the reply to whatever caused them.
    mChangeTimer.setSingleShot(true);
    // An interval of 0 fires on the next turn of the event loop, when the running request handler
    // has returned.
    mChangeTimer.setInterval(0);
    connect(&mChangeTimer, &QTimer::timeout, this, &PumpDevice::sendChangeUpdates);

    defineBuiltIns();
    ProtocolTestSim::install(*this);
}

// Defaulted here and not in the class because destroying mLink needs the complete Link type.
PumpDevice::~PumpDevice() = default;

void PumpDevice::defineBuiltIns()
{
    mStore.define(kKeepAlive, {}).readOnly();
    mStore.define(kVersion, QByteArray(reinterpret_cast<const char*>(mVersion), 3)).readOnly();
    mStore.define(kSessionStart, bytes::le16(0));
    mStore.define(kSessionStop, {});
    mStore.define(kDeviceDetails, {}).readOnly();
    // Fills kDeviceDetails, which was defined empty above, through setProductType().
    setVersion(mVersion[0], mVersion[1], mVersion[2]);

    // The hook takes the place of the store's own Set handling, so it checks the length and stores
    // the value itself. A refused start leaves the old session and its subscriptions as they were.
    handle(kSessionStart, bp::Set, [this](const Request& request) -> std::optional<Reply> {
        if (mMisbehaviour.refuseSession) {
            return Reply::nak(msg::Failed);
        }
        if (request.payload.size() != 2) {
            return Reply::nak(msg::InvalidMessageData);
        }
        mStore.set(kSessionStart, request.payload);
        dropSubscriptions(); // a new session starts clean
        setSessionActive(true);
        return Reply::ack();
    });
    handle(kSessionStop, bp::Set, [this](const Request&) -> std::optional<Reply> {
        dropSubscriptions();
        setSessionActive(false);
        return Reply::ack();
    });
    // A restart forgets the session and what it subscribed; values persist.
    handleObject(bp::ProtocolObjectId::Device, 1, bp::Reset, [this](const Request&) -> std::optional<Reply> {
        dropSubscriptions();
        setSessionActive(false);
        emit resetReceived();
        // Only marks the reset; handleMessage() picks the mark up once answer() returns and lets
        // the restart follow the reply.
        mResetDue = true;
        return Reply::ack();
    });
}

// Registers a hook for one operation on one attribute; a second call with the same key replaces
// the first. The lambda captures by reference, which relies on callIn finishing it before
// returning. A hook that returns no reply passes the request on, as answer() shows.
void PumpDevice::handle(const Address& address, quint8 operation, RequestHook hook)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { handle(address, operation, std::move(hook)); });
    definePair(address.object, address.instance);
    mHooks[HookKey{address.object, address.instance, address.attribute, operation}] = std::move(hook);
}

// Stores the hook under kAnyAttribute, which answer() looks up after the request's own attribute,
// so a hook for a single attribute takes precedence.
void PumpDevice::handleObject(quint8 object, quint8 instance, quint8 operation, RequestHook hook)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { handleObject(object, instance, operation, std::move(hook)); });
    handle(Address{object, instance, kAnyAttribute}, operation, std::move(hook));
}

bool PumpDevice::sendRequest(const Request& request)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return sendRequest(request); });
    bp::ProtocolMessage message;
    message.type = msg::Request;
    message.object = request.object;
    message.instance = request.instance;
    message.attribute = request.attribute;
    message.operation = request.operation;
    message.rawOperation = request.operation;
    bp::ProtocolMessageWriter& writer = message.GetWriter();
    // A payload that does not fit the message is reported as false and nothing is sent.
    if (!writer.WriteBytes(request.payload.constData(), std::size_t(request.payload.size()))) {
        return false;
    }
    message.CommitWriter();
    return mLink->engine.Send(message);
}

void PumpDevice::setVersion(quint8 major, quint8 minor, quint8 patch)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setVersion(major, minor, patch); });
    mVersion[0] = major;
    mVersion[1] = minor;
    mVersion[2] = patch;
    mStore.set(kVersion, QByteArray(reinterpret_cast<const char*>(mVersion), 3));
    // The device details repeat the version, so they are rebuilt whenever it changes.
    setProductType(mProductType);
}

// The details are four bytes: product type, major, minor, patch. Type 5 with version 1.2.3 gives
// 05 01 02 03.
void PumpDevice::setProductType(quint8 productType)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setProductType(productType); });
    mProductType = productType;
    QByteArray details;
    details.append(char(mProductType));
    details.append(reinterpret_cast<const char*>(mVersion), 3);
    mStore.set(kDeviceDetails, details);
}

void PumpDevice::setProfile(const PumpProfile& profile)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setProfile(profile); });
    // Dropped before values change, so the switch of profile sends no Updates to old subscribers.
    dropSubscriptions();
    if (mProfile) {
        mProfile->setProfile(profile);
    } else {
        mProfile = std::make_unique<ProfileObjects>(*this, profile);
    }
    AnalogSim::install(*this);
    SpeedCommanderSim::install(*this);
    MotorSim::install(*this, profile.isStepperPump);
    PumpSim::install(*this, profile.isNetworkPump);
    FirmwareSim::install(*this);
    PumpModel::install(*this); // last: it starts from the values above
}

// Null until setProfile() has run. The device keeps ownership of the object.
ProfileObjects* PumpDevice::profile()
{
    return callIn(this, [this] { return mProfile.get(); });
}

bool PumpDevice::sessionActive() const
{
    return callIn(this, [this] { return mSessionActive; });
}

bool PumpDevice::isSubscribed(const Address& address) const
{
    return callIn(this, [&] { return mSubscriptions.count(address) != 0; });
}

// Negative values count as 0, and 0 means that a reset is acknowledged without a restart after it.
void PumpDevice::setRestartMs(int milliseconds)
{
    callIn(this, [&] { mRestartMs = qMax(0, milliseconds); });
}

void PumpDevice::setRestartDelayMs(int milliseconds)
{
    callIn(this, [&] { mRestartDelayMs = qMax(0, milliseconds); });
}

bool PumpDevice::isRestarting() const
{
    return callIn(this, [this] { return mRestarting; });
}

Misbehaviour PumpDevice::misbehaviour() const
{
    return callIn(this, [this] { return mMisbehaviour; });
}

void PumpDevice::setAnswersOnlySession(bool only)
{
    callIn(this, [&] { mAnswersOnlySession = only; });
}

void PumpDevice::setMisbehaviour(const Misbehaviour& misbehaviour)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { setMisbehaviour(misbehaviour); });
    mMisbehaviour = misbehaviour;
    // Counting starts afresh, so dropEveryKthReply = 3 drops the third reply after this call,
    // whatever was sent before.
    mRepliesSent = 0;
    if (misbehaviour.garbageIntervalMs > 0) {
        mGarbageTimer.start(misbehaviour.garbageIntervalMs);
    } else {
        mGarbageTimer.stop();
    }
}

// Builds 8 to 64 bytes and then 01 00, so 10 to 66 in all. The closing 00 is the frame delimiter:
// it ends the garbage there, and a real frame sent right behind it can still be decoded.
QByteArray PumpDevice::garbageBurst()
{
    QRandomGenerator* random = QRandomGenerator::global();
    const int length = int(random->bounded(8, 65));
    QByteArray burst(length, Qt::Uninitialized);
    // A code byte promising 254 bytes that never come: no decoder accepts it.
    burst[0] = char(0xFF);
    for (int i = 1; i < length; ++i) {
        burst[i] = char(random->bounded(2, 256)); // no 00 (delimiter), no 01 (end marker)
    }
    burst.append('\x01');
    burst.append('\x00');
    return burst;
}

// Feeds the ring in portions, each as large as the free space, and empties it of whole frames
// after each one. The free space is asked for again on each pass because readFrames() has made
// room in between.
void PumpDevice::receiveBytes(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    const std::size_t size = std::size_t(bytes.size());
    std::size_t offered = 0;
    // Never offer more than the ring takes, so no byte is lost to a full ring.
    do {
        const std::size_t count = std::min(mLink->transport.ReceiveFreeSpace(), size - offered);
        offered += mLink->transport.DataIn(data + offered, count);
        readFrames();
    } while (offered < size);
}

// Reads until no whole frame is left. A frame that fails to decode or to parse is reported and
// skipped, so it does not hold up the ones behind it.
void PumpDevice::readFrames()
{
    for (;;) {
        const int length = mLink->transport.ReadFrame(mLink->decoded.data(), mLink->decoded.size());
        if (length == bp::TransportInterface::kNoFrame) {
            return;
        }
        if (length < 0) {
            emit receiveError();
            continue;
        }
        // Decoded into a message of its own: handlers may feed more bytes in meanwhile.
        bp::ProtocolMessage message;
        if (message.Deserialize(mLink->decoded.data(), std::size_t(length)) != bp::ProtocolMessage::DeserializeOk) {
            emit receiveError();
            continue;
        }
        // Emitted before the checks below, so listeners also see requests the pump then leaves
        // unanswered.
        if (message.type == msg::Request) {
            emit requestReceived(ToRequest(message));
        }
        if (!silenced() && !withheld(message)) {
            (void)mLink->engine.HandleIncoming(message);
        }
    }
}

// Applies to requests only; the application's answers to Updates still reach the engine and clear
// its log. With mAnswersOnlySession set, only object 0 instance 0 passes. An entry with
// kAnyAttribute covers the whole instance.
bool PumpDevice::withheld(const bp::ProtocolMessage& message) const
{
    if (message.type != msg::Request)
        return false;
    if (mAnswersOnlySession && !(message.object == 0 && message.instance == 0))
        return true;
    return mWithheld.count(Address{message.object, message.instance, message.attribute}) != 0
        || mWithheld.count(Address{message.object, message.instance, kAnyAttribute}) != 0;
}

void PumpDevice::withhold(const Address& address, bool withhold)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { this->withhold(address, withhold); });
    if (withhold) {
        mWithheld.insert(address);
    } else {
        mWithheld.erase(address);
    }
}

// Entry point for what the engine dispatches. The reply is worked out at once, so store changes
// and hooks take effect on arrival, even if answerLate() holds back the sending.
bool PumpDevice::handleMessage(bp::ProtocolMessage& message)
{
    if (message.type != msg::Request) {
        // The application's answer to an Update, or the log's time-out for one.
        emit updateAnswered(Address{message.object, message.instance, message.attribute}, message.status);
        return true;
    }
    const Request request = ToRequest(message);
    const Reply reply = answer(request);
    int lateMs = 0;
    // A delay set for this very attribute wins over one set for the whole instance.
    for (const quint8 attribute : {request.attribute, kAnyAttribute}) {
        const auto late = mLateAnswers.find(HookKey{request.object, request.instance, attribute, request.operation});
        if (late != mLateAnswers.end()) {
            lateMs = late->second;
            break;
        }
    }
    // A reset's consequences follow its own answer, however late; other answers meanwhile
    // do not start them.
    const bool reset = std::exchange(mResetDue, false);
    const bool restarts = reset && mRestartMs > 0;
    // silenced() is asked at the time of sending, so a late reply that falls into a restart is
    // dropped. The restart itself begins even if its acknowledgement could not be sent.
    const auto deliver = [this, reset, restarts](bp::ProtocolMessage& held, const Reply& answer) {
        if (!silenced()) {
            sendReply(held, answer);
            if (reset) {
                emit resetAnswered();
            }
        }
        if (restarts) {
            beginRestart();
        }
    };
    if (lateMs <= 0) {
        deliver(message, reply);
        return true;
    }
    // The received message is gone by the time the timer fires, so the lambda holds a copy; it is
    // mutable because sendReply() turns that copy into the reply. With this as context, the call
    // is cancelled if the device is destroyed.
    QTimer::singleShot(lateMs, this, [deliver, held = message, reply]() mutable { deliver(held, reply); });
    return true;
}

// Zero or less removes the delay. Passing kAnyAttribute in the address delays the operation for
// the whole instance.
void PumpDevice::answerLate(const Address& address, quint8 operation, int milliseconds)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { answerLate(address, operation, milliseconds); });
    const HookKey key{address.object, address.instance, address.attribute, operation};
    if (milliseconds > 0) {
        mLateAnswers[key] = milliseconds;
    } else {
        mLateAnswers.erase(key);
    }
}

// After the reset's acknowledgement has been handed out (a delayed one still leaves).
void PumpDevice::beginRestart()
{
    const auto silence = [this] {
        mRestarting = true;
        QTimer::singleShot(mRestartMs, this, [this] { mRestarting = false; });
    };
    if (mRestartDelayMs > 0) {
        QTimer::singleShot(mRestartDelayMs, this, silence);
    } else {
        silence();
    }
}

// Refuses a Set of exactly this address; kAnyAttribute is no wildcard here, because answer() looks
// up the request's own address alone.
void PumpDevice::refuseSets(const Address& address, bool refuse)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { refuseSets(address, refuse); });
    if (refuse) {
        mRefusedSets.insert(address);
    } else {
        mRefusedSets.erase(address);
    }
}

void PumpDevice::refuseResets(bool refuse)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { refuseResets(refuse); });
    mRefusedResets = refuse;
}

// The first source with a reply decides: refusals, then the hook for the attribute, then the one
// for the whole instance, then the store. Refusals come first so that a refused request runs no
// hook and changes nothing.
Reply PumpDevice::answer(const Request& request)
{
    if (request.operation == bp::Set && mRefusedSets.count(request.address()) != 0) {
        return Reply::nak(msg::InvalidMessageData);
    }
    if (mRefusedResets && request.operation == bp::Reset && request.object == bp::ProtocolObjectId::Device
        && request.instance == 1) {
        return Reply::nak(msg::Failed);
    }
    for (const quint8 attribute : {request.attribute, kAnyAttribute}) {
        const auto hook = mHooks.find(HookKey{request.object, request.instance, attribute, request.operation});
        if (hook != mHooks.end()) {
            if (std::optional<Reply> reply = hook->second(request)) {
                return *reply;
            }
        }
    }
    return answerFromStore(request);
}

// Default behaviour for requests no hook has answered. The address must exist for the first five
// operations, so an unknown one gets InvalidAttribute whichever of them was asked.
Reply PumpDevice::answerFromStore(const Request& request)
{
    switch (request.operation) {
    case bp::Get:
    case bp::Set:
    case bp::SetDef:
    case bp::Sub:
    case bp::Unsub: {
        const ValueStore::Entry* entry = mStore.entry(request.address());
        if (entry == nullptr) {
            return Reply::nak(msg::InvalidAttribute);
        }
        if (request.operation == bp::Get) {
            return Reply::ack(entry->value());
        }
        if (request.operation == bp::Sub) {
            return subscribe(request);
        }
        if (request.operation == bp::Unsub) {
            unsubscribe(request.address());
            return Reply::ack();
        }
        // Checked after Get, Sub and Unsub, which read-only values allow; only SetDef and Set are
        // stopped here.
        if (entry->isReadOnly()) {
            return Reply::nak(msg::InvalidOperation);
        }
        if (request.operation == bp::SetDef) {
            mStore.restoreDefault(request.address());
            return Reply::ack();
        }
        if (!entry->accepts(request.payload)) {
            return Reply::nak(msg::InvalidMessageData);
        }
        mStore.set(request.address(), request.payload);
        return Reply::ack();
    }
    case bp::GetAll: {
        // Without a hook, the whole object is what attribute 0 holds.
        const Address first{request.object, request.instance, 0};
        if (!mStore.contains(first)) {
            return Reply::nak(msg::InvalidAttribute);
        }
        return Reply::ack(mStore.value(first));
    }
    // Acknowledged for any object without effect; the restart behaviour comes from the hook in
    // defineBuiltIns().
    case bp::Reset:
        return Reply::ack();
    default:
        return Reply::nak(msg::InvalidOperation);
    }
}

// The payload is a 16-bit period in milliseconds and an on-change byte; further bytes are left for
// hooks to use. Both may be set together: period 500 with a non-zero byte sends every 500 ms and
// on each change as well. Zero for both would never send anything and is refused.
Reply PumpDevice::subscribe(const Request& request)
{
    quint16 periodMs = 0;
    if (request.payload.size() < 3 || !bytes::read(request.payload.left(2), periodMs)) {
        return Reply::nak(msg::InvalidSubscribeRequest);
    }
    const bool onChange = request.payload.at(2) != 0;
    if (periodMs == 0 && !onChange) {
        return Reply::nak(msg::InvalidSubscribeRequest);
    }
    const Address address = request.address();
    // A repeated Sub replaces the old one; without this, the old timer would go on firing beside
    // the new one.
    unsubscribe(address);
    Subscription& subscription = mSubscriptions[address];
    subscription.onChange = onChange;
    if (periodMs > 0) {
        subscription.timer = new QTimer(this);
        connect(subscription.timer, &QTimer::timeout, this, [this, address] { sendUpdate(address); });
        subscription.timer->start(periodMs);
    }
    return Reply::ack();
}

// Without a subscription this does nothing. The address may be a reference to the map's own key,
// as dropSubscriptions() passes it, so it must not be used after the erase.
void PumpDevice::unsubscribe(const Address& address)
{
    const auto it = mSubscriptions.find(address);
    if (it == mSubscriptions.end()) {
        return;
    }
    if (it->second.timer != nullptr) {
        // Later: this may run inside the timer's own update.
        it->second.timer->stop();
        it->second.timer->deleteLater();
    }
    mSubscriptions.erase(it);
}

void PumpDevice::dropSubscriptions()
{
    if (!inThreadOf(this))
        return callIn(this, [&] { dropSubscriptions(); });
    // Starts from begin() each time, since unsubscribe() erases the entry and so invalidates its
    // iterator.
    while (!mSubscriptions.empty()) {
        unsubscribe(mSubscriptions.begin()->first);
    }
}

// Turns the request itself into its answer, which keeps the id and address the application matches
// it by. A reply with answer false sends nothing at all, so the application runs into its
// time-out.
void PumpDevice::sendReply(bp::ProtocolMessage& message, const Reply& reply)
{
    if (!reply.answer) {
        return;
    }
    if (reply.status == msg::Success) {
        message.SetAck();
    } else {
        message.SetNak(reply.status);
    }
    if (!reply.payload.isEmpty()) {
        bp::ProtocolMessageWriter& writer = message.GetWriter();
        if (!writer.WriteBytes(reply.payload.constData(), std::size_t(reply.payload.size()))) {
            qWarning("pump simulator: reply payload of %d bytes does not fit", int(reply.payload.size()));
            // The application gets a refusal instead of an acknowledgement that lacks its data.
            message.SetNak(msg::Failed);
        } else {
            message.CommitWriter();
        }
    }
    (void)mLink->engine.Send(message);
}

// Sends the value the store holds at this moment, as a request with operation Update. The
// application's answer or a time-out comes back through handleMessage() as updateAnswered. A value
// too large for a message is skipped.
void PumpDevice::sendUpdate(const Address& address)
{
    // A value withheld is never reported, also not by a subscription left from before.
    if (mAnswersOnlySession || mWithheld.count(address) != 0
        || mWithheld.count(Address{address.object, address.instance, kAnyAttribute}) != 0)
        return;
    bp::ProtocolMessage update;
    update.type = msg::Request;
    update.object = address.object;
    update.instance = address.instance;
    update.attribute = address.attribute;
    update.operation = bp::Update;
    update.rawOperation = bp::Update;
    const QByteArray value = mStore.value(address);
    bp::ProtocolMessageWriter& writer = update.GetWriter();
    if (!writer.WriteBytes(value.constData(), std::size_t(value.size()))) {
        return;
    }
    update.CommitWriter();
    // A full request log (nobody answering) simply loses the update.
    (void)mLink->engine.Send(update);
}

bool PumpDevice::sendRequest(const Address& address, quint8 operation, const QByteArray& payload)
{
    if (!inThreadOf(this))
        return callIn(this, [&] { return sendRequest(address, operation, payload); });
    bp::ProtocolMessage request;
    request.type = msg::Request;
    request.object = address.object;
    request.instance = address.instance;
    request.attribute = address.attribute;
    request.operation = operation;
    request.rawOperation = operation;
    if (!request.GetWriter().WriteBytes(payload.constData(), std::size_t(payload.size()))) {
        return false;
    }
    request.CommitWriter();
    return mLink->engine.Send(request);
}

// Runs on each change in the store, but only notes addresses with an on-change subscription. Three
// quick changes of one address leave one entry in mChanged, and the Update then carries the last
// value.
void PumpDevice::onValueChanged(const Address& address)
{
    const auto it = mSubscriptions.find(address);
    if (it == mSubscriptions.end() || !it->second.onChange) {
        return;
    }
    // Several changes before the next turn of the event loop give one Update.
    if (std::find(mChanged.begin(), mChanged.end(), address) == mChanged.end()) {
        mChanged.push_back(address);
    }
    mChangeTimer.start();
}

void PumpDevice::sendChangeUpdates()
{
    // Emptied before sending, so changes made while the Updates go out are collected for the next
    // round instead of altering the list being walked.
    const std::vector<Address> changed = std::exchange(mChanged, {});
    for (const Address& address : changed) {
        const auto it = mSubscriptions.find(address);
        // Looked up again because the subscription may have ended or changed since the address was
        // noted.
        if (it != mSubscriptions.end() && it->second.onChange) {
            sendUpdate(address);
        }
    }
}

void PumpDevice::setSessionActive(bool active)
{
    if (mSessionActive != active) {
        mSessionActive = active;
        emit sessionActiveChanged(active);
    }
}

// Makes sure the engine has one handler for each (object, instance) pair; calls for a known pair
// return early. The engine's table has a fixed size, and running out of it ends the program.
void PumpDevice::definePair(quint8 object, quint8 instance)
{
    for (const auto& handler : mHandlers) {
        if (handler->object == object && handler->instance == instance) {
            return;
        }
    }
    if (mHandlers.size() >= Engine::kMaxMessageHandlers) {
        qFatal("pump simulator: more than %d objects", int(Engine::kMaxMessageHandlers));
    }
    // The engine gets a plain pointer, so the handler is held by unique_ptr: it stays in place
    // when mHandlers grows.
    mHandlers.push_back(std::make_unique<PairHandler>(this, object, instance));
    mLink->engine.RegisterMessageHandler(mHandlers.back().get());
}

// Last stop of whatever the engine sends. A message swallowed on purpose returns true, so the
// engine takes it as sent; false means that framing failed.
bool PumpDevice::payloadOut(const quint8* bytes, std::size_t length)
{
    if (silenced()) {
        return true;
    }
    // The second byte holds the message type. Updates and other requests of the pump are not
    // counted and never dropped here.
    const bool reply = length > 1 && bytes[1] != msg::Request;
    if (reply) {
        ++mRepliesSent;
        // With dropEveryKthReply = 3, replies 3, 6, 9 and so on are lost; dropped ones count too.
        if (mMisbehaviour.dropEveryKthReply > 0 && mRepliesSent % quint64(mMisbehaviour.dropEveryKthReply) == 0) {
            return true;
        }
    }
    const int framed = mLink->transport.DataOut(mLink->frameOut.data(), mLink->frameOut.size(), bytes, length);
    if (framed <= 0) {
        return false;
    }
    QByteArray out;
    if (reply && mMisbehaviour.garbageBeforeReply) {
        out = garbageBurst();
    }
    // Copies the frame out of frameOut, which the next message overwrites.
    out.append(reinterpret_cast<const char*>(mLink->frameOut.data()), framed);
    queueOut(out);
    return true;
}

void PumpDevice::queueOut(const QByteArray& bytes)
{
    // With frames still waiting, a new one joins the queue even without a delay, or it would
    // overtake them.
    if (mMisbehaviour.replyDelayMs <= 0 && mOutQueue.isEmpty()) {
        emit transmit(bytes);
        return;
    }
    // If one frame is due at 1200 and the delay is then set to 0, a frame queued at 1050 is due at
    // once but still waits for 1200, as flushDue() looks only at the head of the queue.
    mOutQueue.append(Pending{mOutClock.elapsed() + std::max(0, mMisbehaviour.replyDelayMs), bytes});
    if (!mOutTimer.isActive()) {
        flushDue();
    }
}

// Sends what is due from the front, then sets the single-shot timer for the new head. Each entry
// leaves the queue before its signal is emitted, so a slot that causes more output cannot send it
// twice.
void PumpDevice::flushDue()
{
    while (!mOutQueue.isEmpty() && mOutQueue.first().dueMs <= mOutClock.elapsed()) {
        emit transmit(mOutQueue.takeFirst().bytes);
    }
    if (!mOutQueue.isEmpty()) {
        mOutTimer.start(int(std::max<qint64>(0, mOutQueue.first().dueMs - mOutClock.elapsed())));
    }
}

} // namespace sim
