/*
 * Reads the bounds of three inputs' speed ranges. The base class sends the Get for its attribute,
 * repeats it when PumpValueBase asks for a retry, and publishes the answer; the subclasses supply
 * the attribute and connect the matching response signal. There is no write path, so limits change
 * for listeners only when a Get is answered.
 */
#include "PumpSpeedRangeLimits.h"

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/SpeedCommanderObject.h"
#include "Logger/Logger.h"

namespace communication {

using objects::QSpeedRangeProfile;
using objects::SpeedCommanderObject;
namespace sc = baltrin::protocol::speedcommander::object;

PumpSpeedRangeLimitsBase::PumpSpeedRangeLimitsBase(std::uint8_t attribute, const QString& name,
                                                   SpeedCommanderObject* speedCommander)
    : PumpValueBase(attribute, name)
    , mSpeedCommander(speedCommander)
{
    // The subclass moves the object to the comms thread after these connections are made; delivery
    // follows the object's thread at the time of each signal.
    connect(mSpeedCommander, &SpeedCommanderObject::getTimeout, this, &PumpSpeedRangeLimitsBase::onGetValueTimeout);
    connect(mSpeedCommander, &SpeedCommanderObject::getAck, this, &PumpSpeedRangeLimitsBase::onNakGetValue);
    // A retry runs the same slot as a first request, so both send the same Get.
    connect(this, &PumpSpeedRangeLimitsBase::retryGetValue, this, &PumpSpeedRangeLimitsBase::getSpeedRangeLimits);
}

void PumpSpeedRangeLimitsBase::getSpeedRangeLimits()
{
    // A request that can't be sent is only logged here; no limits signal follows from it.
    if (!mSpeedCommander->Get(sc::Attribute(attribute())))
        logInfo(QStringLiteral("getSpeedRangeLimits, can't send request"));
}

void PumpSpeedRangeLimitsBase::publishLimits(const QSpeedRangeProfile& limits)
{
    // The base is told first, so listeners run with the Get already settled. The limits are passed
    // on unchanged.
    onAckGetValue(attribute());
    emit getSpeedRangeLimitsResponse(limits);
}

PumpCurrentSpeedRangeLimits::PumpCurrentSpeedRangeLimits(ProtocolCommsInterface* comms)
    : PumpSpeedRangeLimitsBase(sc::CurrentSpeedRangeLimits, QStringLiteral("CurrentSpeedRangeLimits"),
                               comms->protocolObjects()->speedCommanderObject())
{
    moveToThread(comms->thread());
    // This signal carries limits only for one input and has no attribute to test, so it must
    // correspond to the attribute passed to the base above.
    connect(comms->protocolObjects()->speedCommanderObject(),
            &SpeedCommanderObject::getCurrentSpeedRangeLimitsResponse, this,
            &PumpCurrentSpeedRangeLimits::onGetCurrentSpeedRangeLimitsResponse);
}

void PumpCurrentSpeedRangeLimits::onGetCurrentSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    publishLimits(limits);
}

PumpVoltageSpeedRangeLimits::PumpVoltageSpeedRangeLimits(ProtocolCommsInterface* comms)
    : PumpSpeedRangeLimitsBase(sc::VoltageSpeedRangeLimits, QStringLiteral("VoltageSpeedRangeLimits"),
                               comms->protocolObjects()->speedCommanderObject())
{
    moveToThread(comms->thread());
    connect(comms->protocolObjects()->speedCommanderObject(),
            &SpeedCommanderObject::getVoltageSpeedRangeLimitsResponse, this,
            &PumpVoltageSpeedRangeLimits::onGetVoltageSpeedRangeLimitsResponse);
}

void PumpVoltageSpeedRangeLimits::onGetVoltageSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    publishLimits(limits);
}

PumpFrequencySpeedRangeLimits::PumpFrequencySpeedRangeLimits(ProtocolCommsInterface* comms)
    : PumpSpeedRangeLimitsBase(sc::FrequencySpeedRangeLimits, QStringLiteral("FrequencySpeedRangeLimits"),
                               comms->protocolObjects()->speedCommanderObject())
{
    // As in the other subclasses, comms is at hand only here, so the base cannot make the move
    // itself.
    moveToThread(comms->thread());
    connect(comms->protocolObjects()->speedCommanderObject(),
            &SpeedCommanderObject::getFrequencySpeedRangeLimitsResponse, this,
            &PumpFrequencySpeedRangeLimits::onGetFrequencySpeedRangeLimitsResponse);
}

void PumpFrequencySpeedRangeLimits::onGetFrequencySpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    publishLimits(limits);
}

} // namespace communication
