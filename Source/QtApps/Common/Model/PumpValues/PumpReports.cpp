/*
 * Provides five listen-only values, four fed by the pump object and one by the prime object. Each
 * constructor gives the base class an attribute, the object that reports it and a period, then
 * joins that object's update signal to its own. Nothing is stored in between, so a listener that
 * connects late gets no value until the next report.
 */
#include "PumpReports.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/PrimeObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/PumpObject.h"

namespace communication {

using objects::PrimeObject;
using objects::PumpObject;

namespace {

constexpr std::uint16_t kReportPeriodMs = 1000;
// Ten times as often as the other reports: 100 ms against 1000 ms.
constexpr std::uint16_t kPrimeInputPeriodMs = 100;

// The object stays owned by the protocol objects, which must exist before any of these values is
// built.
PumpObject* Pump(ProtocolCommsInterface* comms)
{
    return comms->protocolObjects()->pumpObject();
}

} // namespace

PumpCoverStatus::PumpCoverStatus(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::CoverOpen, QStringLiteral("CoverStatus"), Pump(comms), kReportPeriodMs, true)
{
    // Qt allows this only from the thread the object lives in now, and only while it has no
    // parent.
    moveToThread(comms->thread());
    // A signal joined to a signal: the second is emitted whenever the first is, with the same
    // argument, so their parameter types must stay compatible.
    connect(Pump(comms), &PumpObject::updateCoverStatus, this, &PumpCoverStatus::coverStatusChanged);
}

PumpDirection::PumpDirection(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::DirectionAttribute, QStringLiteral("Direction"), Pump(comms), kReportPeriodMs, true)
{
    moveToThread(comms->thread());
    connect(Pump(comms), &PumpObject::updateDirection, this, &PumpDirection::directionChanged);
}

PumpPowerUsage::PumpPowerUsage(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::PowerUsage, QStringLiteral("PowerUsage"), Pump(comms), kReportPeriodMs, true)
{
    moveToThread(comms->thread());
    connect(Pump(comms), &PumpObject::updatePowerUsage, this, &PumpPowerUsage::powerUsageChanged);
}

PumpEnableState::PumpEnableState(ProtocolCommsInterface* comms)
    : PumpValueBase(PumpObject::EnableState, QStringLiteral("EnableState"), Pump(comms), kReportPeriodMs, true)
{
    moveToThread(comms->thread());
    connect(Pump(comms), &PumpObject::updateEnableState, this, &PumpEnableState::enableStateChanged);
}

// The attribute number belongs to the prime object, so the number and the object passed with it
// must be changed together.
PumpPrimeInputState::PumpPrimeInputState(ProtocolCommsInterface* comms)
    : PumpValueBase(PrimeObject::PrimeInputState, QStringLiteral("PrimeInputState"),
                    comms->protocolObjects()->primeObject(), kPrimeInputPeriodMs, true)
{
    moveToThread(comms->thread());
    connect(comms->protocolObjects()->primeObject(), &PrimeObject::updatePrimeInputState, this,
            &PumpPrimeInputState::primeInputStateChanged);
}

} // namespace communication
