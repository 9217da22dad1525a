/*
 * Exchanges the application speed, its enable flag, the override flag and the maximum speed with
 * the pump through one shared PumpObject. Requests go out by the getters and setters; answers,
 * refusals and time-outs come back as signals of that object and are mostly handed to the base's
 * slots. An answered Set triggers a Get through setAnswered, so listeners learn the new value from
 * the pump's response and not from the setter. The maximum speed is only read, and is limited to
 * the signed range before it is passed on.
 */
#include "PumpApplicationSpeed.h"

#include <QThread>

#include <limits>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/PumpObject.h"
#include "Logger/Logger.h"

namespace communication {

using objects::PumpObject;

namespace {

constexpr std::uint16_t kPeriodMs = 1000;
// The override flag is asked for ten times as often as the speeds: 1000 / 100 = 10 reports a
// second instead of one.
constexpr std::uint16_t kOverridePeriodMs = 100;

// Serves the base's constructor argument as well as the member, since the base is built before
// mPumpObject is set.
PumpObject* Pump(ProtocolCommsInterface* comms)
{
    return comms->protocolObjects()->pumpObject();
}

// A maximum must not turn negative; the pump's word is unsigned.
std::int32_t ClampedSpeed(std::uint32_t speedDrpm)
{
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    // A word of 1500 stays 1500, while 3000000000 becomes 2147483647; a plain cast would turn it
    // into -1294967296.
    return static_cast<std::int32_t>(speedDrpm > kMax ? kMax : speedDrpm);
}

} // namespace

PumpApplicationSpeed::PumpApplicationSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::ApplicationSpeed, QStringLiteral("ApplicationSpeed"), Pump(comms), kPeriodMs, true)
    , mPumpObject(Pump(comms))
{
    moveToThread(comms->thread());

    connect(mPumpObject, &PumpObject::getApplicationSpeedResponse, this,
            &PumpApplicationSpeed::onGetApplicationSpeedResponse);
    // The subscription brings the pump's raw unsigned word, whereas the answer to a Get is already
    // signed, so the two need different slots.
    connect(mPumpObject, &PumpObject::updateApplicationSpeed, this, &PumpApplicationSpeed::onUpdateApplicationSpeed);
    connect(mPumpObject, &PumpObject::setTimeout, this, &PumpApplicationSpeed::onSetValueTimeout);
    connect(mPumpObject, &PumpObject::ackSetResult, this, &PumpApplicationSpeed::onAckSetValue);
    connect(mPumpObject, &PumpObject::nakSetResult, this, &PumpApplicationSpeed::onNakSetValue);
    // Reads the value back once a Set is answered. Without this connection a refused Set would not
    // prompt a fresh reading of what the pump holds.
    connect(this, &PumpApplicationSpeed::setAnswered, this, &PumpApplicationSpeed::getApplicationSpeed);
    // The retry goes to a slot of its own, because setApplicationSpeed needs a value and this slot
    // takes it from mApplicationSpeed.
    connect(this, &PumpApplicationSpeed::retrySetValue, this, &PumpApplicationSpeed::retrySetApplicationSpeed);
    connect(mPumpObject, &PumpObject::getTimeout, this, &PumpApplicationSpeed::onGetValueTimeout);
    // A successful Get arrives through its own response signal, so what comes in here is handled
    // as a Get that failed.
    connect(mPumpObject, &PumpObject::ackGetResult, this, &PumpApplicationSpeed::onNakGetValue);
    connect(this, &PumpApplicationSpeed::retryGetValue, this, &PumpApplicationSpeed::getApplicationSpeed);
}

void PumpApplicationSpeed::getApplicationSpeed()
{
    if (!mPumpObject->RequestGetApplicationSpeed())
        logInfo(QStringLiteral("getApplicationSpeed, can't send GetApplicationSpeed"));
}

void PumpApplicationSpeed::setApplicationSpeed(std::int32_t applicationSpeed)
{
    // Stored before sending, and kept even when the send fails, because a retry sends this member.
    // A second Set replaces it: after 1000 and then 1200, a retry sends 1200.
    mApplicationSpeed = applicationSpeed;
    if (!mPumpObject->RequestSetApplicationSpeed(mApplicationSpeed))
        logInfo(QStringLiteral("setApplicationSpeed, can't send SetApplicationSpeed"));
}

void PumpApplicationSpeed::retrySetApplicationSpeed()
{
    if (!mPumpObject->RequestSetApplicationSpeed(mApplicationSpeed))
        logInfo(QStringLiteral("retrySetApplicationSpeed, can't send SetApplicationSpeed"));
}

void PumpApplicationSpeed::onGetApplicationSpeedResponse(std::int32_t applicationSpeed)
{
    onAckGetValue(attribute());
    emit getApplicationSpeedResponse(applicationSpeed);
}

// An update answers no Get, so the base's count is left alone. The word is turned into a signed
// speed and leaves by the same signal as an answer, so listeners need only one connection.
void PumpApplicationSpeed::onUpdateApplicationSpeed(std::uint32_t speedWord)
{
    emit getApplicationSpeedResponse(objects::SignedSpeedDrpm(speedWord));
}

// The base gets no pump object, period or on-change flag here, unlike the other values of this
// file. The flag therefore arrives only as the answer to a Get, which makes the read-back after a
// Set the way listeners learn of it.
PumpApplicationSpeedEnable::PumpApplicationSpeedEnable(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::ApplicationSpeedEnable, QStringLiteral("ApplicationSpeedEnable"))
    , mPumpObject(Pump(comms))
{
    moveToThread(comms->thread());

    connect(mPumpObject, &PumpObject::getApplicationSpeedEnableResponse, this,
            &PumpApplicationSpeedEnable::onGetApplicationSpeedEnableResponse);
    connect(mPumpObject, &PumpObject::setTimeout, this, &PumpApplicationSpeedEnable::onSetValueTimeout);
    connect(mPumpObject, &PumpObject::ackSetResult, this, &PumpApplicationSpeedEnable::onAckSetValue);
    connect(mPumpObject, &PumpObject::nakSetResult, this, &PumpApplicationSpeedEnable::onNakSetValue);
    connect(this, &PumpApplicationSpeedEnable::setAnswered, this,
            &PumpApplicationSpeedEnable::getApplicationSpeedEnable);
    connect(this, &PumpApplicationSpeedEnable::retrySetValue, this,
            &PumpApplicationSpeedEnable::retrySetApplicationSpeedEnable);
    connect(mPumpObject, &PumpObject::getTimeout, this, &PumpApplicationSpeedEnable::onGetValueTimeout);
    connect(mPumpObject, &PumpObject::ackGetResult, this, &PumpApplicationSpeedEnable::onNakGetValue);
    connect(this, &PumpApplicationSpeedEnable::retryGetValue, this,
            &PumpApplicationSpeedEnable::getApplicationSpeedEnable);
}

void PumpApplicationSpeedEnable::getApplicationSpeedEnable()
{
    if (!mPumpObject->RequestGetApplicationSpeedEnable())
        logInfo(QStringLiteral("getApplicationSpeedEnable, can't send GetApplicationSpeedEnable"));
}

void PumpApplicationSpeedEnable::setApplicationSpeedEnable(bool enable)
{
    // Remembered for retrySetApplicationSpeedEnable, which sends the latest flag asked for.
    mEnable = enable;
    if (!mPumpObject->RequestSetApplicationSpeedEnable(mEnable))
        logInfo(QStringLiteral("setApplicationSpeedEnable, can't send request"));
}

void PumpApplicationSpeedEnable::retrySetApplicationSpeedEnable()
{
    if (!mPumpObject->RequestSetApplicationSpeedEnable(mEnable))
        logInfo(QStringLiteral("retrySetApplicationSpeedEnable, can't send SetApplicationSpeedEnable"));
}

void PumpApplicationSpeedEnable::onGetApplicationSpeedEnableResponse(bool enable)
{
    onAckGetValue(attribute());
    emit getApplicationSpeedEnableResponse(enable);
}

PumpApplicationOverrideActive::PumpApplicationOverrideActive(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::ApplicationOverrideActive, QStringLiteral("ApplicationSpeedOverrideActive"),
                    Pump(comms), kOverridePeriodMs, true)
    , mPumpObject(Pump(comms))
{
    moveToThread(comms->thread());

    connect(mPumpObject, &PumpObject::getApplicationOverrideActiveResponse, this,
            &PumpApplicationOverrideActive::onGetApplicationOverrideActiveResponse);
    // Reports and answers share one slot, since both bring a plain bool. A report therefore also
    // calls onAckGetValue, as an answer does.
    connect(mPumpObject, &PumpObject::updateApplicationOverrideActive, this,
            &PumpApplicationOverrideActive::onGetApplicationOverrideActiveResponse);
    connect(mPumpObject, &PumpObject::ackSetResult, this, &PumpApplicationOverrideActive::onAckSetValue);
    connect(mPumpObject, &PumpObject::nakSetResult, this, &PumpApplicationOverrideActive::onNakSetValue);
    // The time-out goes to this class's own slot instead of the base's onSetValueTimeout, and
    // retrySetValue is not connected. That is why no member keeps the flag last sent.
    connect(mPumpObject, &PumpObject::setTimeout, this,
            &PumpApplicationOverrideActive::onSetApplicationOverrideActiveTimeout);
    connect(this, &PumpApplicationOverrideActive::setAnswered, this,
            &PumpApplicationOverrideActive::getApplicationOverrideActive);
    connect(mPumpObject, &PumpObject::getTimeout, this, &PumpApplicationOverrideActive::onGetValueTimeout);
    connect(mPumpObject, &PumpObject::ackGetResult, this, &PumpApplicationOverrideActive::onNakGetValue);
    connect(this, &PumpApplicationOverrideActive::retryGetValue, this,
            &PumpApplicationOverrideActive::getApplicationOverrideActive);
}

void PumpApplicationOverrideActive::getApplicationOverrideActive()
{
    if (!mPumpObject->RequestGetApplicationOverrideActive())
        logInfo(QStringLiteral("getApplicationOverrideActive, can't send request"));
}

void PumpApplicationOverrideActive::setApplicationOverrideActive(bool active)
{
    if (!mPumpObject->RequestSetApplicationOverrideActive(active))
        logInfo(QStringLiteral("setApplicationOverrideActive, can't send request"));
}

void PumpApplicationOverrideActive::onGetApplicationOverrideActiveResponse(bool active)
{
    onAckGetValue(attribute());
    emit getApplicationOverrideActiveResponse(active);
}

void PumpApplicationOverrideActive::onSetApplicationOverrideActiveTimeout(std::uint8_t attribute)
{
    // The pump object reports the Set time-outs of its other attributes through this signal too.
    // Without the check, a lost speed Set would be announced as the end of an override Set.
    if (attribute == this->attribute())
        emit setFinished(SetOutcome::TimedOut);
}

// No Set signals are connected, as the value is read-only. Answers and updates both bring the
// unsigned word and both pass through ClampedSpeed, so listeners get the same range either way.
PumpMaxApplicationSpeed::PumpMaxApplicationSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::MaxApplicationSpeed, QStringLiteral("MaxApplicationSpeed"), Pump(comms), kPeriodMs,
                    true)
    , mPumpObject(Pump(comms))
{
    moveToThread(comms->thread());

    connect(mPumpObject, &PumpObject::getMaxApplicationSpeedResponse, this,
            &PumpMaxApplicationSpeed::onGetMaxApplicationSpeedResponse);
    connect(mPumpObject, &PumpObject::updateMaxApplicationSpeed, this,
            &PumpMaxApplicationSpeed::onUpdateMaxApplicationSpeed);
    connect(mPumpObject, &PumpObject::getTimeout, this, &PumpMaxApplicationSpeed::onGetValueTimeout);
    connect(mPumpObject, &PumpObject::ackGetResult, this, &PumpMaxApplicationSpeed::onNakGetValue);
    connect(this, &PumpMaxApplicationSpeed::retryGetValue, this, &PumpMaxApplicationSpeed::getMaxApplicationSpeed);
}

void PumpMaxApplicationSpeed::getMaxApplicationSpeed()
{
    if (!mPumpObject->RequestGetMaxApplicationSpeed())
        logInfo(QStringLiteral("getMaxApplicationSpeed, can't send GetMaxApplicationSpeed"));
}

void PumpMaxApplicationSpeed::onGetMaxApplicationSpeedResponse(std::uint32_t maxApplicationSpeed)
{
    onAckGetValue(attribute());
    // Limited before logging, so the log shows the speed that listeners receive.
    const std::int32_t speed = ClampedSpeed(maxApplicationSpeed);
    logInfo(QStringLiteral("onGetMaxApplicationSpeedResponse %1").arg(speed));
    emit getMaxApplicationSpeedResponse(speed);
}

void PumpMaxApplicationSpeed::onUpdateMaxApplicationSpeed(std::uint32_t maxApplicationSpeed)
{
    // The log holds the pump's word as it came, and the signal the limited one: for 3000000000 the
    // log says 3000000000 and listeners get 2147483647.
    logInfo(QStringLiteral("onUpdateMaxApplicationSpeedResponse %1").arg(maxApplicationSpeed));
    emit getMaxApplicationSpeedResponse(ClampedSpeed(maxApplicationSpeed));
}

} // namespace communication
