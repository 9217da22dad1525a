/*
 * Carries the request bookkeeping that pump values inherit: subscribing, counting time-outs,
 * resending or giving up, and turning answers into signals. Time-outs are judged in
 * resendAfterTimeout, and an answer in time resets the count or removes the request's entry. Sets
 * take one of two paths: one count for the whole value (onSetValueTimeout, onSetAnswer), or one
 * entry per request id in mSetsById, filled by sendSetById. Both paths share mLateAnswerTimer,
 * which runs while the answer to a Set sent once may still come. Resends are tied to a connection
 * only after followConnections has been called.
 */
#include "PumpValueBase.h"

#include <utility>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Logger/Logger.h"

namespace communication {

// The timer is both a member and a child of this object: it moves along if the value changes
// thread, and as a member it is destroyed before QObject deletes its children. A null
// subscribeTarget is allowed; the subscription calls then return without sending.
PumpValueBase::PumpValueBase(std::uint8_t attribute, const QString& name,
                             objects::ProtocolObjectSubscribeInterface* subscribeTarget, std::uint16_t periodMs,
                             bool onChange)
    : mSubscribeTarget(subscribeTarget)
    , mPeriodMs(periodMs)
    , mOnChange(onChange)
    , mName(name)
    , mLateAnswerTimer(this)
    , mAttribute(attribute)
{
    // Queued connections can carry a SetOutcome::Value only once the type is registered.
    qRegisterMetaType<SetOutcome::Value>();
    mLateAnswerTimer.setSingleShot(true);
    connect(&mLateAnswerTimer, &QTimer::timeout, this, &PumpValueBase::lateAnswerWaitEnded);
    // The timer's time-out and endLateAnswerWait both arrive here through the signal, so the
    // ticket is told in one place. mLateSet is emptied before the emit, so a receiver finds no
    // late Set pending. A wait started by onSetValueTimeout sets no mLateSet of its own.
    connect(this, &PumpValueBase::lateAnswerWaitEnded, this, [this] {
        if (const std::optional<LateSet> late = std::exchange(mLateSet, std::nullopt))
            emit lateWaitOfTicketEnded(late->ticket);
    });
    if (mSubscribeTarget != nullptr) {
        connect(mSubscribeTarget, &objects::ProtocolObjectSubscribeInterface::subscribeTimeout, this,
                &PumpValueBase::onSubscribeTimeout);
        connect(mSubscribeTarget, &objects::ProtocolObjectSubscribeInterface::ackSubscribeResult, this,
                &PumpValueBase::onAckSubscribe);
    }
}

// For a value that does not subscribe: mSubscribeTarget stays null, so subscribe and unsubscribe
// do nothing.
PumpValueBase::PumpValueBase(std::uint8_t attribute, QString name)
    : mName(std::move(name))
    , mLateAnswerTimer(this)
    , mAttribute(attribute)
{
    qRegisterMetaType<SetOutcome::Value>();
    mLateAnswerTimer.setSingleShot(true);
    connect(&mLateAnswerTimer, &QTimer::timeout, this, &PumpValueBase::lateAnswerWaitEnded);
    connect(this, &PumpValueBase::lateAnswerWaitEnded, this, [this] {
        if (const std::optional<LateSet> late = std::exchange(mLateSet, std::nullopt))
            emit lateWaitOfTicketEnded(late->ticket);
    });
}

void PumpValueBase::subscribe()
{
    subscribeWithParams(mPeriodMs, mOnChange);
}

void PumpValueBase::subscribeWithParams(std::uint16_t perdiodMs, bool onChange)
{
    if (mSubscribeTarget == nullptr)
        return;
    // A new subscription is not cut short by the time-outs of an earlier one.
    mSubscribeCounter = 0;
    mSubscribeWanted = true;
    sendSubscribe(perdiodMs, onChange);
}

void PumpValueBase::unsubscribe()
{
    if (mSubscribeTarget == nullptr)
        return;
    mSubscribeWanted = false;
    if (!mSubscribeTarget->Unsubscribe(mAttribute))
        logInfo(QStringLiteral("%1 unsubscribe, can't send Unsubscribe").arg(mName));
}

void PumpValueBase::sendSubscribe(std::uint16_t periodMs, bool onChange)
{
    // A Subscribe that can't be sent is only logged; another attempt needs a reported time-out or
    // a new call.
    if (!mSubscribeTarget->Subscribe(mAttribute, periodMs, onChange))
        logInfo(QStringLiteral("%1 subscribe, can't send Subscribe").arg(mName));
}

void PumpValueBase::followConnections(ProtocolCommsInterface* link)
{
    mLink = link;
    // Read now as well as from the signal below, since a connection may already be open when this
    // is called.
    mConnection = link->connection();
    connect(link, &ProtocolCommsInterface::connectionEnded, this, [this] {
        mBetweenConnections = true;
        // The log drops the slot of a late answer with its connection.
        endLateAnswerWait();
    });
    connect(link, &ProtocolCommsInterface::connectionStarted, this, [this](quint64 connection) {
        mBetweenConnections = false;
        mConnection = connection;
    });
}

// With sends = 3 the count goes to 1 and then 2, resending each time, and at 3 the request is
// given up and the count returns to 0. With sends = 1 the first time-out makes it 1, which is not
// below 1, so resend is not called. The counter is the caller's, so each kind of request keeps its
// own tally.
bool PumpValueBase::resendAfterTimeout(std::size_t& counter, const char* slot, const char* request,
                                       const std::function<void()>& resend, std::size_t sends)
{
    const QString where = QStringLiteral("%1 %2, ").arg(mName, QLatin1String(slot));
    if (mBetweenConnections) {
        logInfo(where + QStringLiteral("connection lost, aborting") + QLatin1String(request));
    } else if (++counter < sends) {
        logInfo(where + QStringLiteral("no response, retrying"));
        // A time-out read late, after another connection opened, is not resent there.
        if (mLink == nullptr) {
            resend();
            return true;
        }
        // A false result falls through to the give-up below, so the caller ends the request just
        // as after its last send.
        if (mLink->resendOn(mConnection, resend))
            return true;
        logInfo(where + QStringLiteral("connection lost, aborting") + QLatin1String(request));
    } else {
        logInfo(where + QStringLiteral("no response, aborting") + QLatin1String(request));
    }
    // Cleared first, so that a request sent from a receiver of the signal starts afresh.
    counter = 0;
    return false;
}

void PumpValueBase::onSubscribeTimeout(std::uint8_t attribute)
{
    if (attribute != mAttribute || mSubscribeTarget == nullptr)
        return;
    if (!mSubscribeWanted) {
        logInfo(QStringLiteral("%1 onSubscribeTimeout, unsubscribed, not retrying").arg(mName));
        return;
    }
    // The result is ignored: giving up a subscription is logged but emits no signal.
    resendAfterTimeout(mSubscribeCounter, "onSubscribeTimeout", " subscribe",
                       [this] { sendSubscribe(mPeriodMs, mOnChange); });
}

void PumpValueBase::onGetValueTimeout(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    if (!resendAfterTimeout(mGetCounter, "onGetValueTimeout", " Get", [this] { emit retryGetValue(); }))
        emit getValueAborted();
}

void PumpValueBase::onSetValueTimeout(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    // mSetSentOnce is read when the time-out arrives, so it must still describe the Set that is
    // out.
    if (resendAfterTimeout(mSetCounter, "onSetValueTimeout", " Set", [this] { emit retrySetValue(); },
                           mSetSentOnce ? 1 : kSendsPerRequest))
        return;
    // Slightly past the log's own late wait: an answer the log still hands on finds it running.
    if (mSetSentOnce && !mBetweenConnections)
        mLateAnswerTimer.start(int(ProtocolRequestLogWrapper::kOnceOnlyLateMs) + kLateAnswerMarginMs);
    // Emitted after the timer has started, so the late wait is already running when a receiver
    // reacts.
    emit setFinished(SetOutcome::TimedOut);
    emit setValueAborted();
}

void PumpValueBase::endLateAnswerWait()
{
    // Without a running wait nothing is told: the late answer has come, the timer has run out, or
    // no wait was started.
    if (!mLateAnswerTimer.isActive())
        return;
    mLateAnswerTimer.stop();
    emit lateAnswerWaitEnded();
}

void PumpValueBase::onSetDefaultValueTimeout(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    // No late wait is started for a SetDefault, even one sent once: its first time-out reports
    // false.
    if (!resendAfterTimeout(mSetDefaultCounter, "onSetDefaultValueTimeout", "",
                            [this] { emit retrySetDefaultValue(); }, mSetDefaultSentOnce ? 1 : kSendsPerRequest))
        emit setDefaultValueSuccess(false);
}

void PumpValueBase::onAckSubscribe(bool success, std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    // A refusal resets the count too; it is logged and no new Subscribe follows.
    mSubscribeCounter = 0;
    if (!success)
        logInfo(QStringLiteral("%1 onAckResult, failed").arg(mName));
}

void PumpValueBase::onAckGetValue(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    mGetCounter = 0;
}

void PumpValueBase::onNakGetValue(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    logInfo(QStringLiteral("%1 onNakGetValue, refused").arg(mName));
    mGetCounter = 0;
    emit getValueRefused();
}

void PumpValueBase::onAckSetValue(std::uint8_t attribute)
{
    onSetAnswer(attribute, true, awaitingLateAnswer());
}

void PumpValueBase::onNakSetValue(std::uint8_t attribute)
{
    onSetAnswer(attribute, false, awaitingLateAnswer());
}

void PumpValueBase::onSetAnswer(std::uint8_t attribute, bool accepted, bool late)
{
    if (attribute != mAttribute)
        return;
    if (!accepted)
        logInfo(QStringLiteral("%1 onNakSetValue, refused, aborting Set").arg(mName));
    const SetOutcome::Value outcome = accepted ? SetOutcome::Accepted : SetOutcome::Refused;
    // mSetCounter is left alone on this path, as it may be counting the time-outs of a newer Set.
    if (late && mLateAnswerTimer.isActive()) {
        logInfo(QStringLiteral("%1 late answer to the Set sent once").arg(mName));
        mLateAnswerTimer.stop();
        emit lateSetFinished(outcome);
        emit setAnswered();
        return;
    }
    mSetCounter = 0;
    emit setFinished(outcome);
    if (accepted)
        emit setSuccess();
    else
        emit setValueAborted();
    emit setAnswered();
}

void PumpValueBase::onSetValueResult(bool accepted, std::uint8_t attribute)
{
    if (accepted)
        onAckSetValue(attribute);
    else
        onNakSetValue(attribute);
}

void PumpValueBase::onAckSetDefaultValue(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    mSetDefaultCounter = 0;
    emit setDefaultValueSuccess(true);
}

void PumpValueBase::onNakSetDefaultValue(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    logInfo(QStringLiteral("%1 onNakSetDefaultValue, refused").arg(mName));
    mSetDefaultCounter = 0;
    emit setDefaultValueSuccess(false);
}

void PumpValueBase::followSet(quint64 ticket, const std::function<void()>& set)
{
    // sendSetById takes mFollowing and leaves 0 while set() runs, so a ticket still here
    // afterwards means that no send was tried. set must call the slot directly: a queued call
    // would run after mFollowing has been cleared.
    mFollowing = ticket;
    set();
    // The slot refused the Set before sending it.
    if (std::exchange(mFollowing, 0) != 0) {
        logInfo(QStringLiteral("%1 followSet, no Set sent").arg(mName));
        emit setOfTicketFinished(ticket, SetOutcome::NotSent);
    }
}

bool PumpValueBase::sendSetById(SetSender send, bool once)
{
    // Taken before sending, so that a failed send ends the ticket here and followSet does not end
    // it a second time.
    const quint64 ticket = std::exchange(mFollowing, 0);
    std::uint8_t id = 0;
    if (!send(&id)) {
        emit setOfTicketFinished(ticket, SetOutcome::NotSent);
        return false;
    }
    // The id is known only once send has written it. send is kept for later resends, so whatever
    // it captures must still be valid then.
    mSetsById[id] = SetById{ticket, std::move(send), once, 0};
    return true;
}

void PumpValueBase::onSetTimeoutOfId(std::uint8_t attribute, std::uint8_t id)
{
    if (attribute != mAttribute)
        return;
    // A Set given up is no longer here: a repeated time-out of it (one awaiting its late
    // answer) ends nothing again.
    const auto found = mSetsById.find(id);
    if (found == mSetsById.end()) {
        logInfo(QStringLiteral("%1 onSetValueTimeout, no Set of this value has that id").arg(mName));
        return;
    }
    // The entry leaves the map before any resend or signal, because a resend gets its own id and a
    // receiver may send a new Set.
    SetById set = std::move(found->second);
    mSetsById.erase(found);
    std::uint8_t resentId = 0;
    bool resent = false;
    // For example, a Set sent as id 5 times out, its count becomes 1, and it is resent as id 6:
    // the entry is stored under 6 with the same ticket and count. The lambda writes to locals that
    // are read right after the call, so the resend must run before resendAfterTimeout returns.
    if (resendAfterTimeout(set.timeouts, "onSetValueTimeout", " Set", [&] { resent = set.send(&resentId); },
                           set.once ? 1 : kSendsPerRequest)) {
        if (resent) {
            mSetsById[resentId] = std::move(set);
            return;
        }
        logInfo(QStringLiteral("%1 onSetValueTimeout, can't resend, aborting Set").arg(mName));
    }
    const bool late = set.once && !mBetweenConnections;
    if (late) {
        // Only one late Set is awaited: an older one's answer can no longer be told apart.
        if (const std::optional<LateSet> older = std::exchange(mLateSet, LateSet{id, set.ticket}))
            emit lateWaitOfTicketEnded(older->ticket);
        // Starting a running timer restarts it, so the newer Set gets the full wait.
        mLateAnswerTimer.start(int(ProtocolRequestLogWrapper::kOnceOnlyLateMs) + kLateAnswerMarginMs);
    }
    emit setFinished(SetOutcome::TimedOut);
    emit setOfTicketFinished(set.ticket, SetOutcome::TimedOut);
    if (!late)
        emit lateWaitOfTicketEnded(set.ticket);
    emit setValueAborted();
}

void PumpValueBase::onAckSetOfId(std::uint8_t attribute, std::uint8_t id)
{
    onSetResultOfId(attribute, true, id);
}

void PumpValueBase::onNakSetOfId(std::uint8_t attribute, std::uint8_t id)
{
    onSetResultOfId(attribute, false, id);
}

void PumpValueBase::onSetResultOfId(std::uint8_t attribute, bool accepted, std::uint8_t id)
{
    if (attribute != mAttribute)
        return;
    const SetOutcome::Value outcome = accepted ? SetOutcome::Accepted : SetOutcome::Refused;
    // Matched by id, so an answer to another Set that comes during the wait goes on to the map
    // lookup below. Stopping the timer here does not emit lateAnswerWaitEnded.
    if (mLateSet && mLateSet->id == id && awaitingLateAnswer()) {
        const quint64 ticket = mLateSet->ticket;
        mLateSet.reset();
        mLateAnswerTimer.stop();
        logInfo(QStringLiteral("%1 late answer to the Set sent once").arg(mName));
        emit lateSetFinished(outcome);
        emit lateSetOfTicketFinished(ticket, outcome);
        emit setAnswered();
        return;
    }
    const auto found = mSetsById.find(id);
    if (found == mSetsById.end()) {
        logInfo(QStringLiteral("%1 Set answer, no Set of this value has that id").arg(mName));
        return;
    }
    // Copied first because erase invalidates found; the entry is gone before the signals, so a
    // receiver may send a new Set.
    const quint64 ticket = found->second.ticket;
    mSetsById.erase(found);
    if (!accepted)
        logInfo(QStringLiteral("%1 onNakSetValue, refused, aborting Set").arg(mName));
    emit setFinished(outcome);
    emit setOfTicketFinished(ticket, outcome);
    if (accepted)
        emit setSuccess();
    else
        emit setValueAborted();
    emit setAnswered();
}

QString PumpValueBase::boolToString(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace communication
