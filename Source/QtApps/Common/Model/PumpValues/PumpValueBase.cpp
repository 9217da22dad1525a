#include "PumpValueBase.h"

#include <utility>

#include "Core/Communication/ProtocolObjects/ProtocolObjectSubscribeInterface.h"
#include "Logger/Logger.h"

namespace communication {

PumpValueBase::PumpValueBase(std::uint8_t attribute, const QString& name,
                             objects::ProtocolObjectSubscribeInterface* subscribeTarget, std::uint16_t periodMs,
                             bool onChange)
    : mSubscribeTarget(subscribeTarget)
    , mPeriodMs(periodMs)
    , mOnChange(onChange)
    , mName(name)
    , mAttribute(attribute)
{
    qRegisterMetaType<SetOutcome>();
    if (mSubscribeTarget != nullptr) {
        connect(mSubscribeTarget, &objects::ProtocolObjectSubscribeInterface::subscribeTimeout, this,
                &PumpValueBase::onSubscribeTimeout);
        connect(mSubscribeTarget, &objects::ProtocolObjectSubscribeInterface::ackSubscribeResult, this,
                &PumpValueBase::onAckSubscribe);
    }
}

PumpValueBase::PumpValueBase(std::uint8_t attribute, QString name)
    : mName(std::move(name))
    , mAttribute(attribute)
{
    qRegisterMetaType<SetOutcome>();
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
    if (!mSubscribeTarget->Subscribe(mAttribute, periodMs, onChange))
        logInfo(QStringLiteral("%1 subscribe, can't send Subscribe").arg(mName));
}

void PumpValueBase::onSubscribeTimeout(std::uint8_t attribute)
{
    if (attribute != mAttribute || mSubscribeTarget == nullptr)
        return;
    if (!mSubscribeWanted) {
        logInfo(QStringLiteral("%1 onSubscribeTimeout, unsubscribed, not retrying").arg(mName));
        return;
    }
    if (++mSubscribeCounter < kSendsPerRequest) {
        logInfo(QStringLiteral("%1 onSubscribeTimeout, no response, retrying").arg(mName));
        sendSubscribe(mPeriodMs, mOnChange);
    } else {
        logInfo(QStringLiteral("%1 onSubscribeTimeout, no response, aborting subscribe").arg(mName));
    }
}

void PumpValueBase::onGetValueTimeout(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    if (++mGetCounter < kSendsPerRequest) {
        logInfo(QStringLiteral("%1 onGetValueTimeout, no response, retrying").arg(mName));
        emit retryGetValue();
    } else {
        logInfo(QStringLiteral("%1 onGetValueTimeout, no response, aborting Get").arg(mName));
        // Cleared first, so that a Get sent from a receiver of the signal starts afresh.
        mGetCounter = 0;
        emit getValueAborted();
    }
}

void PumpValueBase::onSetValueTimeout(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    if (++mSetCounter < kSendsPerRequest) {
        logInfo(QStringLiteral("%1 onSetValueTimeout, no response, retrying").arg(mName));
        emit retrySetValue();
    } else {
        logInfo(QStringLiteral("%1 onSetValueTimeout, no response, aborting Set").arg(mName));
        mSetCounter = 0;
        emit setFinished(SetOutcome::TimedOut);
        emit setValueAborted();
    }
}

void PumpValueBase::onSetDefaultValueTimeout(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    if (++mSetDefaultCounter < kSendsPerRequest) {
        logInfo(QStringLiteral("%1 onSetDefaultValueTimeout, no response, retrying").arg(mName));
        emit retrySetDefaultValue();
    } else {
        logInfo(QStringLiteral("%1 onSetDefaultValueTimeout, no response, aborting").arg(mName));
        mSetDefaultCounter = 0;
        emit setDefaultValueSuccess(false);
    }
}

void PumpValueBase::onAckSubscribe(bool success, std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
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

void PumpValueBase::onAckSetValue(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    mSetCounter = 0;
    emit setFinished(SetOutcome::Accepted);
    emit setSuccess();
    emit setAnswered();
}

void PumpValueBase::onNakSetValue(std::uint8_t attribute)
{
    if (attribute != mAttribute)
        return;
    logInfo(QStringLiteral("%1 onNakSetValue, refused, aborting Set").arg(mName));
    mSetCounter = 0;
    emit setFinished(SetOutcome::Refused);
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

QString PumpValueBase::boolToString(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace communication
