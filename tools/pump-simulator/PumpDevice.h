#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "ValueStore.h"

namespace baltrin::protocol {
class ProtocolMessage;
}

namespace sim {

struct PumpProfile;
class ProfileObjects;

// A request as the pump received it.
struct Request {
    quint8 id = 0;
    quint8 object = 0;
    quint8 instance = 0;
    quint8 attribute = 0;
    quint8 operation = 0;
    QByteArray payload;

    Address address() const { return Address{object, instance, attribute}; }
    // One line for logs: id, object, instance, attribute, operation, payload.
    QString describe() const;
};

// What the pump answers to a request.
struct Reply {
    quint8 status = 0; // Success gives an AckStatus, anything else a NakStatus
    QByteArray payload;
    bool answer = true; // false: the request is left unanswered

    static Reply ack(const QByteArray& payload = {}) { return Reply{0, payload, true}; }
    static Reply nak(quint8 status) { return Reply{status, {}, true}; }
    static Reply none() { return Reply{0, {}, false}; }
};

// Ways to be a bad pump, for testing the application's resilience.
struct Misbehaviour {
    bool silent = false;            // never send anything back
    bool refuseSession = false;     // answer the session start with NakStatus Failed
    int replyDelayMs = 0;           // everything the pump sends leaves this much later
    int dropEveryKthReply = 0;      // 0: none; k: the k-th, 2k-th... replies are lost
    int garbageIntervalMs = 0;      // 0: none; else a burst of junk every so often
    bool garbageBeforeReply = false; // a burst of junk right before each reply
};

// The pump's side of the protocol, independent of any port: bytes in through
// receiveBytes(), framed bytes out through transmit(). Requests are answered
// from the value store, or by hooks for attributes that need more than a value.
//
// What the store answers: Get the value; GetAll the value of attribute 0;
// Set a value the entry accepts (else InvalidMessageData; read-only entries
// InvalidOperation); SetDef the default; Reset a plain AckStatus; Sub
// (u16 period ms, u8 on-change) Updates every period and/or on each change
// (a bad request InvalidSubscribeRequest); Unsub stops them. An attribute it
// does not hold is InvalidAttribute, another operation InvalidOperation, and
// a pair it does not serve gets the engine's InvalidObject/InvalidInstance.
//
// Built in: object 0/0 (keep-alive, version, session start and stop) and
// object 1/1 (device details, reset). Further objects are added with
// store().define() and, where needed, handle()/handleObject(). Each pair
// served takes one of the engine's 20 handler places.
//
// It may live in a thread of its own (SimulatedPump::runInOwnThread()): its public calls, and
// those of its store, profile and model, may then come from any thread and are carried out in
// its own (CallIn.h). Hooks run in its thread.
class PumpDevice : public QObject {
    Q_OBJECT

public:
    // Answers a request itself (a Reply) or leaves it to the store (nullopt).
    using RequestHook = std::function<std::optional<Reply>(const Request& request)>;

    static constexpr quint8 kAnyAttribute = 0xFF;
    static constexpr quint8 kDefaultProductType = 1;

    explicit PumpDevice(QObject* parent = nullptr);
    ~PumpDevice() override;

    ValueStore& store() { return mStore; }
    const ValueStore& store() const { return mStore; }

    // Hooks run before the store; a hook for one attribute before one for the
    // whole pair (handleObject, stored under kAnyAttribute).
    void handle(const Address& address, quint8 operation, RequestHook hook);
    void handleObject(quint8 object, quint8 instance, quint8 operation, RequestHook hook);
    // Sends a request of the pump's own (the id is the engine's); the application's answer,
    // or the time-out, comes back as updateAnswered. False when the engine does not take it.
    bool sendRequest(const Request& request);

    void setVersion(quint8 major, quint8 minor, quint8 patch);
    void setProductType(quint8 productType);

    // Serves the pump of the profile (objects 1/2, 7/1 and, on a network pump, 6/1;
    // see PumpProfiles.h); none of them before the first call. A later profile
    // replaces the pump and drops the subscriptions.
    void setProfile(const PumpProfile& profile);
    // Null until setProfile().
    ProfileObjects* profile();

    bool sessionActive() const;
    bool isSubscribed(const Address& address) const;
    // Ends every subscription, as a new session does; also what another pump plugged in
    // in this one's place holds of the last session: nothing.
    void dropSubscriptions();

    // A request of the pump's own (an Update, a firmware data request); its answer, or
    // the log's time-out for it, comes back through updateAnswered. False when it could
    // not be sent (payload too long, request log full).
    bool sendRequest(const Address& address, quint8 operation, const QByteArray& payload);

    void setMisbehaviour(const Misbehaviour& misbehaviour);
    // A reset restarts the pump: once its acknowledgement has left, it answers nothing for this
    // long, as a pump does while it starts again. 0 (the default here): the pump keeps answering
    // (the session and subscriptions are dropped all the same). The firmware loader's own
    // reboot after a success silences the pump as well; the longer of the two holds.
    void setRestartMs(int milliseconds);
    // It goes on answering this long after the acknowledgement before that silence begins, as a
    // pump that finishes its reports first. 0 (the default): at once.
    void setRestartDelayMs(int milliseconds);
    bool isRestarting() const;
    // Requests of this operation to the attribute (kAnyAttribute: any of the pair) are
    // answered this much later, other traffic not held up; 0 answers at once again.
    void answerLate(const Address& address, quint8 operation, int milliseconds);
    Misbehaviour misbehaviour() const;
    // Every Set of the attribute is refused with NakStatus InvalidMessageData, whatever it
    // holds, and the value stays; false accepts Sets again.
    void refuseSets(const Address& address, bool refuse = true);
    // Every reset of the pump (device object, instance 1) is refused with NakStatus Failed, and
    // the pump does not restart; false acknowledges them again.
    void refuseResets(bool refuse = true);
    // Requests of any kind to the attribute go unanswered (kAnyAttribute: every attribute of
    // the object and instance), and no subscription reports it, as a pump that never reports that
    // value; false answers again.
    void withhold(const Address& address, bool withhold = true);
    // Only the session object (0/0) is answered: a pump that opens a session and reports nothing.
    void setAnswersOnlySession(bool only);

    // Junk that the application's receiver must drop: a body that is not valid
    // COBS, closed with the frame end so that the next frame stays intact.
    static QByteArray garbageBurst();

public slots:
    void receiveBytes(const QByteArray& bytes);

signals:
    // Framed bytes for the wire.
    void transmit(const QByteArray& bytes);
    void requestReceived(const sim::Request& request);
    void sessionActiveChanged(bool active);
    void resetReceived();
    // The reset's acknowledgement has left, however late it was made to come.
    void resetAnswered();
    // The application answered (or the request log timed out) an Update.
    void updateAnswered(const sim::Address& address, quint8 status);
    // A received frame could not be decoded.
    void receiveError();

private:
    class PairHandler;
    struct Link;
    struct Subscription {
        bool onChange = false;
        QTimer* timer = nullptr; // child; only for a periodic subscription
    };
    struct Pending {
        qint64 dueMs = 0;
        QByteArray bytes;
    };
    using HookKey = std::tuple<quint8, quint8, quint8, quint8>; // object, instance, attribute, operation

    void definePair(quint8 object, quint8 instance);
    void readFrames();
    bool handleMessage(baltrin::protocol::ProtocolMessage& message);
    bool withheld(const baltrin::protocol::ProtocolMessage& message) const;
    Reply answer(const Request& request);
    Reply answerFromStore(const Request& request);
    Reply subscribe(const Request& request);
    void unsubscribe(const Address& address);
    void sendReply(baltrin::protocol::ProtocolMessage& message, const Reply& reply);
    void beginRestart();
    bool silenced() const { return mMisbehaviour.silent || mRestarting; }
    void sendUpdate(const Address& address);
    void onValueChanged(const Address& address);
    void sendChangeUpdates();
    void setSessionActive(bool active);
    bool payloadOut(const quint8* bytes, std::size_t length);
    void queueOut(const QByteArray& bytes);
    void flushDue();
    void defineBuiltIns();

    ValueStore mStore;
    std::unique_ptr<Link> mLink;
    std::vector<std::unique_ptr<PairHandler>> mHandlers;
    std::map<HookKey, RequestHook> mHooks;
    std::map<Address, Subscription> mSubscriptions;
    std::set<Address> mRefusedSets;
    bool mRefusedResets = false;
    std::set<Address> mWithheld;
    bool mAnswersOnlySession = false;
    Misbehaviour mMisbehaviour;
    bool mSessionActive = false;
    quint8 mProductType = kDefaultProductType;
    quint8 mVersion[3] = {1, 18, 0};
    int mRestartMs = 0;
    int mRestartDelayMs = 0;
    bool mResetDue = false; // a reset was taken; resetAnswered and the restart follow its answer
    bool mRestarting = false;
    std::map<HookKey, int> mLateAnswers;
    quint64 mRepliesSent = 0;
    QTimer mTimeoutTimer;
    QTimer mGarbageTimer;
    QTimer mOutTimer;
    QTimer mChangeTimer;
    std::vector<Address> mChanged; // waiting for mChangeTimer, in order of change
    QElapsedTimer mOutClock;
    QList<Pending> mOutQueue;
    std::unique_ptr<ProfileObjects> mProfile;
};

} // namespace sim

Q_DECLARE_METATYPE(sim::Request)
