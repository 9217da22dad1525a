/*
 * Writes one input's hysteresis to the pump: the float is checked and truncated, sent through the
 * base's sendSetById, and the outcome is routed back to the base. There is no read of the
 * hysteresis itself, so an answered Set is followed by a Get of the range attribute paired with
 * it. The subclasses differ only in that pair and in the name.
 */
#include "PumpHysteresis.h"

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/SpeedCommanderObject.h"
#include "Logger/Logger.h"

namespace communication {

using objects::SpeedCommanderObject;
namespace sc = baltrin::protocol::speedcommander::object;

namespace {

// 2^32, exactly representable as a float.
constexpr float kFieldEnd = 4294967296.0F;

// False for NaN (every comparison fails) and for what truncates outside the field.
bool ToField(float hysteresis, std::uint32_t& field)
{
    // The test must precede the cast, since converting an out-of-range float to an unsigned
    // integer is undefined behaviour. -0.5 truncates to 0 and passes, while -1.0 fails;
    // 4294967040, the largest float below 2^32, still passes.
    if (!(hysteresis > -1.0F && hysteresis < kFieldEnd))
        return false;
    field = static_cast<std::uint32_t>(hysteresis);
    return true;
}

} // namespace

PumpHysteresisBase::PumpHysteresisBase(std::uint8_t attribute, std::uint8_t rangeAttribute, const QString& name,
                                       ProtocolCommsInterface* comms)
    : PumpValueBase(attribute, name)
    , mSpeedCommander(comms->protocolObjects()->speedCommanderObject())
    , mRangeAttribute(rangeAttribute)
{
    moveToThread(comms->thread());
    connect(mSpeedCommander, &SpeedCommanderObject::setTimeout, this, &PumpHysteresisBase::onSetTimeoutOfId);
    // The outcome first, then the read-back.
    connect(mSpeedCommander, &SpeedCommanderObject::setAck, this, &PumpHysteresisBase::onAckSetOfId);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetResult, this, &PumpHysteresisBase::onNakSetOfId);
    // Only an answer, accepting or refusing, leads to the read-back; a timeout does not.
    connect(mSpeedCommander, &SpeedCommanderObject::setAck, this, &PumpHysteresisBase::onSetHysteresisAck);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetResult, this, &PumpHysteresisBase::onSetHysteresisAck);
}

void PumpHysteresisBase::set(float hysteresis)
{
    std::uint32_t field = 0;
    if (!ToField(hysteresis, field)) {
        logInfo(QStringLiteral("set, hysteresis %1 out of range").arg(double(hysteresis)));
        // Nothing was sent, so no pump answer could end this Set; the abort has to come from here.
        emit setValueAborted();
        return;
    }
    if (!sendSetById([this, field](std::uint8_t* id) {
            return mSpeedCommander->SetHysteresis(sc::Attribute(attribute()), field, id);
        }))
        logInfo(QStringLiteral("set, can't send request"));
}

void PumpHysteresisBase::onSetHysteresisAck(std::uint8_t attribute)
{
    // Matched on one attribute, read on another: a value built with 4 and 1 meets an answer for 4
    // by reading 1.
    if (attribute == this->attribute())
        (void)mSpeedCommander->Get(sc::Attribute(mRangeAttribute));
}

// Both attributes must belong to the same input, or the read-back would refresh the wrong range.
PumpCurrentHysteresis::PumpCurrentHysteresis(ProtocolCommsInterface* comms)
    : PumpHysteresisBase(sc::CurrentHysteresis, sc::CurrentSpeedRange, QStringLiteral("CurrentHysteresis"), comms)
{
}

PumpVoltageHysteresis::PumpVoltageHysteresis(ProtocolCommsInterface* comms)
    : PumpHysteresisBase(sc::VoltageHysteresis, sc::VoltageSpeedRange, QStringLiteral("VoltageHysteresis"), comms)
{
}

PumpFrequencyHysteresis::PumpFrequencyHysteresis(ProtocolCommsInterface* comms)
    : PumpHysteresisBase(sc::FrequencyHysteresis, sc::FrequencySpeedRange, QStringLiteral("FrequencyHysteresis"),
                         comms)
{
}

} // namespace communication
