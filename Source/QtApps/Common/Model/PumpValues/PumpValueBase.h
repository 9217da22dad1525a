#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class ProtocolObjectSubscribeInterface;
}

// How a Set ended: the pump took it, refused it, or never answered (given up after its
// resends; a late answer may still follow a Set sent once). The controllers add the ends of a
// Set that never went out: the pump has not reported what it needs (NotKnown), the request
// could not be sent (NotSent), the pump refused the read that an Apply makes before it
// (ReadRefused), or that read found the pump changed, so that what would go breaks the page's
// rules (PumpChanged), or a Set that restarts the pump was held back by a restart under way
// (RestartUnderWay). A value object's own signals carry the first three only, and
// setOfTicketFinished NotSent too (see PumpValueBase).
//
// The screens compare with the same values: `import cpp.SetOutcome 1.0`, then
// `outcome === SetOutcome.Accepted`. A signal argument of this type reaches a QML handler as
// its number. The log names a value by its key.
class SetOutcome {
    Q_GADGET

public:
    enum Value { Accepted, Refused, TimedOut, NotKnown, NotSent, ReadRefused, PumpChanged, RestartUnderWay };
    Q_ENUM(Value)

    static QString name(Value outcome)
    {
        return QString::fromLatin1(QMetaEnum::fromType<Value>().valueToKey(outcome));
    }
};

// What every pump value shares: the attribute that filters its protocol object's
// notifications, its log name, its subscription, and the retry rule (a request is
// resent on its first two time-outs and given up on the third).
//
// A value class binds one attribute of one protocol object: it passes the attribute
// (and, when it subscribes, the object with period and on-change flag) to a
// constructor here, then connects the object's time-out signals to onGetValueTimeout /
// onSetValueTimeout, its Set answers to onAckSetValue (or, with an accepted flag,
// onSetValueResult), its refusals to onNakSetValue / onNakGetValue, and its own retry
// signals to its request slots. Its answer handler calls onAckGetValue(attribute())
// first, so that no count outlives its request; a value that reads itself back after a
// Set connects setAnswered to its get slot. Every slot here ignores other attributes.
//
// A request belongs to the connection it went out on: a time-out that arrives after that
// connection ended (the link ends every request left when a connection ends, at the latest
// when the next port opens) is final, so nothing is resent to whichever pump comes next.
//
// A Set that changes the pump again when repeated (a restart, a clear; the request log's
// rule says which) is sent once: its first time-out ends it (setFinished(TimedOut)), but
// the pump's answer may still come for ProtocolRequestLogWrapper::kOnceOnlyLateMs after it
// (awaitingLateAnswer). Such a late answer ends it again, with lateSetFinished(outcome) and
// then setAnswered, and never with the signals of a Set answered in time: those belong to
// whatever Set of the value went out since (a settings load's), whose answers may come
// meanwhile. Otherwise lateAnswerWaitEnded closes the wait, also when the connection ends.
//
// A value whose protocol object gives each Set's request id sends its Sets with sendSetById and
// takes their answers and time-outs by id: each Set is resent as it was sent, with its own count
// of time-outs, so that Sets of the value that overlap (a page's and a settings load's) are
// neither mixed nor answered by order. A sender that follows its own Set runs the value's Set
// slot inside followSet with a ticket (not 0): the value keeps the ticket with the request's id,
// through resends, and ends that Set, and only that one, with setOfTicketFinished: its answer,
// its time-out, or NotSent when it did not go out. A TimedOut is followed by exactly one more
// end of it: its late answer (lateSetOfTicketFinished) or lateWaitOfTicketEnded (at once when
// no late answer can come). Sets without a ticket (0) end the same way, for the same signals.
class PumpValueBase : public QObject {
    Q_OBJECT
public:
    // Time-outs of one kind of request after which it is given up.
    static constexpr std::size_t kSendsPerRequest = 3;
    // How much longer than the request log's late wait (ProtocolRequestLogWrapper::kOnceOnlyLateMs,
    // the one length of that wait) a value waits: the log's last answer still finds it waiting.
    static constexpr int kLateAnswerMarginMs = 300;

    PumpValueBase(std::uint8_t attribute, const QString& name, objects::ProtocolObjectSubscribeInterface* subscribeTarget,
                  std::uint16_t periodMs, bool onChange);
    PumpValueBase(std::uint8_t attribute, QString name);
    ~PumpValueBase() override = default;

    PumpValueBase(const PumpValueBase&) = delete;
    PumpValueBase& operator=(const PumpValueBase&) = delete;

    std::uint8_t attribute() const { return mAttribute; }
    const QString& name() const { return mName; }
    // Follows the link's connections, for the rule above.
    void followConnections(ProtocolCommsInterface* link);
    // Runs set, a call of one of this value's Set slots in its thread, so that the Set it sends
    // is followed by ticket (see above).
    void followSet(quint64 ticket, const std::function<void()>& set);

signals:
    void retryGetValue();
    void retrySetValue();
    void retrySetDefaultValue();
    void setSuccess();
    // A Get given up: no answer after its resends, or its connection ended.
    void getValueAborted();
    // The pump answered a Get with a refusal: no value comes, and the Get is not resent.
    void getValueRefused();
    void setValueAborted();
    void setDefaultValueSuccess(bool success);
    // The pump answered a Set of this value, accepted or refused, after setSuccess or
    // setValueAborted. A value that reads itself back connects its get slot here.
    void setAnswered();
    // Every Set that reaches the pump ends in exactly one of these, before setSuccess or
    // setValueAborted; a Set sent once whose answer comes late ends once more, with
    // lateSetFinished (see above).
    void setFinished(communication::SetOutcome::Value outcome);
    // The late answer, Accepted or Refused, to the Set sent once whose time-out setFinished told.
    void lateSetFinished(communication::SetOutcome::Value outcome);
    // No late answer can come any more for the Set sent once that timed out.
    void lateAnswerWaitEnded();
    // The ends of each Set by its sender's ticket (see above).
    void setOfTicketFinished(quint64 ticket, communication::SetOutcome::Value outcome);
    void lateSetOfTicketFinished(quint64 ticket, communication::SetOutcome::Value outcome);
    void lateWaitOfTicketEnded(quint64 ticket);

public slots:
    // Each call from outside starts its own count of time-outs.
    void subscribe();
    void subscribeWithParams(std::uint16_t perdiodMs, bool onChange);
    void unsubscribe();

protected slots:
    void onSubscribeTimeout(std::uint8_t attribute);
    void onGetValueTimeout(std::uint8_t attribute);
    void onSetValueTimeout(std::uint8_t attribute);
    void onSetDefaultValueTimeout(std::uint8_t attribute);
    void onAckSubscribe(bool success, std::uint8_t attribute);
    void onAckGetValue(std::uint8_t attribute);
    // The pump refused a Get: getValueRefused.
    void onNakGetValue(std::uint8_t attribute);
    void onAckSetValue(std::uint8_t attribute);
    void onAckSetDefaultValue(std::uint8_t attribute);
    // The pump refused a Set: a failure (setValueAborted), never a success.
    void onNakSetValue(std::uint8_t attribute);
    // For objects that report both outcomes of a Set in one signal.
    void onSetValueResult(bool accepted, std::uint8_t attribute);
    // The pump refused a SetDefault: setDefaultValueSuccess(false).
    void onNakSetDefaultValue(std::uint8_t attribute);
    // The Sets sent with sendSetById: a time-out, an answer, by the request's id. An id that is
    // none of this value's Sets is not taken for one.
    void onSetTimeoutOfId(std::uint8_t attribute, std::uint8_t id);
    void onAckSetOfId(std::uint8_t attribute, std::uint8_t id);
    void onNakSetOfId(std::uint8_t attribute, std::uint8_t id);
    void onSetResultOfId(std::uint8_t attribute, bool accepted, std::uint8_t id);

protected:
    static QString boolToString(bool value);
    // Whether the Sets (SetDefaults) sent from now on are sent once only: the value passes
    // the request log's answer for the request it sends (see above).
    void setSentOnce(bool once) { mSetSentOnce = once; }
    void setSetDefaultSentOnce(bool once) { mSetDefaultSentOnce = once; }
    bool awaitingLateAnswer() const { return mLateAnswerTimer.isActive(); }
    // Sends a Set: send writes the id it went out with, and is called again for each resend.
    // once: the Set changes the pump again when repeated (see above), whatever setSentOnce says.
    // False when it could not go out (the Set has ended as NotSent).
    using SetSender = std::function<bool(std::uint8_t* sentId)>;
    bool sendSetById(SetSender send, bool once = false);

private:
    struct SetById {
        quint64 ticket = 0;
        SetSender send;
        bool once = false;
        std::size_t timeouts = 0;
    };
    struct LateSet {
        std::uint8_t id = 0;
        quint64 ticket = 0;
    };

    // late: the answer to the Set sent once whose late answer is awaited. onAckSetValue and
    // onNakSetValue take any answer that comes while that wait runs for the late one (a value
    // with one Set out at a time; values that know the request's id use the ...OfId slots).
    void onSetAnswer(std::uint8_t attribute, bool accepted, bool late);
    void endLateAnswerWait();
    void sendSubscribe(std::uint16_t periodMs, bool onChange);
    // Counts a time-out of one kind of request and resends it with resend; false when it is
    // given up: after its last send, or because its connection has ended.
    bool resendAfterTimeout(std::size_t& counter, const char* slot, const char* request,
                            const std::function<void()>& resend, std::size_t sends = kSendsPerRequest);

    objects::ProtocolObjectSubscribeInterface* mSubscribeTarget = nullptr;
    std::uint16_t mPeriodMs = 0;
    bool mOnChange = false;
    QString mName;
    std::size_t mSubscribeCounter = 0;
    // Cleared by unsubscribe(), so that a Subscribe still waiting for its answer is not resent after it.
    bool mSubscribeWanted = false;
    std::size_t mGetCounter = 0;
    std::size_t mSetCounter = 0;
    std::size_t mSetDefaultCounter = 0;
    bool mSetSentOnce = false;
    bool mSetDefaultSentOnce = false;
    // Runs while a late answer to a Set sent once may still come.
    QTimer mLateAnswerTimer;
    // The Sets sent with sendSetById and not yet ended, by request id; the one whose late
    // answer is awaited; the ticket of the Set that followSet is sending.
    std::map<std::uint8_t, SetById> mSetsById;
    std::optional<LateSet> mLateSet;
    quint64 mFollowing = 0;
    std::uint8_t mAttribute = 0;
    // From the end of a connection until the next opens.
    bool mBetweenConnections = false;
    // The link and the connection this value last saw open; a resend goes on that one only.
    ProtocolCommsInterface* mLink = nullptr;
    std::uint64_t mConnection = 0;
};

} // namespace communication
