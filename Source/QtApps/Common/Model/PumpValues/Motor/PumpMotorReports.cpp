/*
 * Passes on the motor's target speed, actual speed, alignment and energised state. Each class
 * gives PumpValueBase its attribute, the motor object and a period, then connects the object's
 * update signal directly to its own signal, so no slot handles the value in between.
 */
#include "PumpMotorReports.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/MotorObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"

namespace communication {

using objects::MotorObject;

namespace {

constexpr std::uint16_t kSpeedPeriodMs = 100;
constexpr std::uint16_t kFlagPeriodMs = 1000;

// Used in the constructors' initialiser lists, where the base class needs the motor object before
// any member exists.
MotorObject* Motor(ProtocolCommsInterface* comms)
{
    return comms->protocolObjects()->motorObject();
}

} // namespace

PumpTargetSpeed::PumpTargetSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(MotorObject::TargetSpeed, QStringLiteral("TargetSpeed"), Motor(comms), kSpeedPeriodMs, false)
{
    moveToThread(comms->thread());
    connect(Motor(comms), &MotorObject::updateTargetSpeed, this, &PumpTargetSpeed::targetSpeedChanged);
}

PumpActualSpeed::PumpActualSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(MotorObject::ActualSpeed, QStringLiteral("ActualSpeed"), Motor(comms), kSpeedPeriodMs, false)
{
    moveToThread(comms->thread());
    connect(Motor(comms), &MotorObject::updateActualSpeed, this, &PumpActualSpeed::actualSpeedChanged);
}

// The last argument is true for the two flags and false for the speeds: a flag is also reported on
// change, so news of it need not wait for the next 1000 ms report.
PumpIsAligned::PumpIsAligned(ProtocolCommsInterface* comms)
    : PumpValueBase(MotorObject::IsAligned, QStringLiteral("IsAligned"), Motor(comms), kFlagPeriodMs, true)
{
    moveToThread(comms->thread());
    connect(Motor(comms), &MotorObject::updateIsAligned, this, &PumpIsAligned::isAlignedChanged);
}

MotorIsEnergized::MotorIsEnergized(ProtocolCommsInterface* comms)
    : PumpValueBase(MotorObject::IsEnergized, QStringLiteral("IsEnergized"), Motor(comms), kFlagPeriodMs, true)
{
    moveToThread(comms->thread());
    connect(Motor(comms), &MotorObject::updateIsEnergized, this, &MotorIsEnergized::isEnergizedChanged);
}

} // namespace communication
