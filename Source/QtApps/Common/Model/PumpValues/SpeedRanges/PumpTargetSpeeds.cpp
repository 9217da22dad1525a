/*
 * Relays four values the pump reports, three target speeds and the state of the enable line, from
 * the speed commander object to whoever listens. Each constructor hands its attribute and the
 * shared subscription settings to the base class, moves the object to the thread of comms, then
 * connects the matching update signal to its own slot. The slot emits the value again under the
 * class's own signal and stores nothing.
 */
#include "PumpTargetSpeeds.h"

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/SpeedCommanderObject.h"

namespace communication {

using objects::SpeedCommanderObject;
namespace sc = baltrin::protocol::speedcommander::object;

namespace {

constexpr std::uint16_t kPeriodMs = 1000;
constexpr bool kOnChange = true;

// Each constructor calls this before its base class is built, so comms must not be null and must
// already have its protocol objects.
SpeedCommanderObject* SpeedCommander(ProtocolCommsInterface* comms)
{
    return comms->protocolObjects()->speedCommanderObject();
}

} // namespace

PumpCurrentTargetSpeed::PumpCurrentTargetSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(sc::CurrentTargetSpeed, QStringLiteral("CurrentTargetSpeed"), SpeedCommander(comms), kPeriodMs,
                    kOnChange)
{
    // Qt allows this move only from the object's current thread, here the constructing one, and
    // only without a parent. The slot then runs in the thread of comms, whichever thread built the
    // object.
    moveToThread(comms->thread());
    connect(SpeedCommander(comms), &SpeedCommanderObject::updateCurrentTargetSpeed, this,
            &PumpCurrentTargetSpeed::onUpdateCurrentTargetSpeed);
}

void PumpCurrentTargetSpeed::onUpdateCurrentTargetSpeed(std::uint32_t speedDrpm)
{
    emit currentTargetSpeedChanged(speedDrpm);
}

PumpVoltageTargetSpeed::PumpVoltageTargetSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(sc::VoltageTargetSpeed, QStringLiteral("VoltageTargetSpeed"), SpeedCommander(comms), kPeriodMs,
                    kOnChange)
{
    moveToThread(comms->thread());
    connect(SpeedCommander(comms), &SpeedCommanderObject::updateVoltageTargetSpeed, this,
            &PumpVoltageTargetSpeed::onUpdateVoltageTargetSpeed);
}

void PumpVoltageTargetSpeed::onUpdateVoltageTargetSpeed(std::uint32_t speedDrpm)
{
    // With Qt's default connection, a listener living in another thread gets this through its own
    // event loop.
    emit voltageTargetSpeedChanged(speedDrpm);
}

PumpFrequencyTargetSpeed::PumpFrequencyTargetSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(sc::FrequencyTargetSpeed, QStringLiteral("FrequencyTargetSpeed"), SpeedCommander(comms),
                    kPeriodMs, kOnChange)
{
    moveToThread(comms->thread());
    connect(SpeedCommander(comms), &SpeedCommanderObject::updateFrequencyTargetSpeed, this,
            &PumpFrequencyTargetSpeed::onUpdateFrequencyTargetSpeed);
}

void PumpFrequencyTargetSpeed::onUpdateFrequencyTargetSpeed(std::uint32_t speedDrpm)
{
    emit frequencyTargetSpeedChanged(speedDrpm);
}

PumpEnableLineAsserted::PumpEnableLineAsserted(ProtocolCommsInterface* comms)
    : PumpValueBase(sc::EnableLineAsserted, QStringLiteral("EnableLineAsserted"), SpeedCommander(comms), kPeriodMs,
                    kOnChange)
{
    moveToThread(comms->thread());
    // The update signal belongs to this one attribute, so the slot need not check which value
    // changed.
    connect(SpeedCommander(comms), &SpeedCommanderObject::updateEnableLineAsserted, this,
            &PumpEnableLineAsserted::onUpdateEnableLineAsserted);
}

void PumpEnableLineAsserted::onUpdateEnableLineAsserted(bool asserted)
{
    emit enableLineAssertedChanged(asserted);
}

} // namespace communication
