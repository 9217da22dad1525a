/*
 * Keeps the pump values together as direct members of one object and hands out plain pointers to
 * them. A caller takes a value through its accessor, then calls its slots and connects to its
 * signals; the accessors do no work and send nothing. The values share the link passed to the
 * constructor, and each keeps its own counts and pending requests in its PumpValueBase part. One
 * value also depends on another: mPumpTorqueIndex is given mPumpReset, which fixes their order in
 * the member list.
 */
#pragma once

#include "Model/PumpValues/AnalogInputs/PumpAdcValues.h"
#include "Model/PumpValues/AnalogInputs/PumpAnalogCalibration.h"
#include "Model/PumpValues/AnalogInputs/PumpAnalogFilter.h"
#include "Model/PumpValues/AnalogInputs/PumpAnalogReadings.h"
#include "Model/PumpValues/DeviceDetailsGetAll.h"
#include "Model/PumpValues/Logger/PumpLog.h"
#include "Model/PumpValues/Motor/PumpCeleration.h"
#include "Model/PumpValues/Motor/PumpEncoderData.h"
#include "Model/PumpValues/Motor/PumpMotorReports.h"
#include "Model/PumpValues/Motor/PumpTorque.h"
#include "Model/PumpValues/Network/PumpNetworkIpConfig.h"
#include "Model/PumpValues/Network/PumpNetworkModule.h"
#include "Model/PumpValues/PumpApplicationSpeed.h"
#include "Model/PumpValues/PumpControlInput.h"
#include "Model/PumpValues/PumpDetailsGetAll.h"
#include "Model/PumpValues/PumpFaults.h"
#include "Model/PumpValues/PumpHead.h"
#include "Model/PumpValues/PumpHeads.h"
#include "Model/PumpValues/PumpPrimeSpeed.h"
#include "Model/PumpValues/PumpReports.h"
#include "Model/PumpValues/PumpReset.h"
#include "Model/PumpValues/PumpTarnPortCliEnable.h"
#include "Model/PumpValues/SpeedRanges/PumpEnableLineSpeed.h"
#include "Model/PumpValues/SpeedRanges/PumpHysteresis.h"
#include "Model/PumpValues/SpeedRanges/PumpSpeedRange.h"
#include "Model/PumpValues/SpeedRanges/PumpSpeedRangeLimits.h"
#include "Model/PumpValues/SpeedRanges/PumpTargetSpeeds.h"

namespace communication {

// A declaration is enough here because the link is only stored and passed on as a pointer. The
// value classes are held as members, so their full definitions have to be included above.
class ProtocolCommsInterface;

// Builds, owns and hands out one object of every pump value class. Built in the GUI
// thread right after the link, before the link moves to its own thread, so that every
// value stays in the GUI thread.
//
// Adding a value: its member in its place in the list below (declaration order is
// construction order, and destruction runs backwards), its line in the constructor and in
// the constructor's list of values that follow the link's connections, and its accessor
// when it has users.
class PumpValues {
public:
    // Besides constructing the values, it connects them to the link's connection signals, so comms
    // must be a valid link already. The values keep the bare pointer for their resends, so the
    // link must stay valid for as long as a time-out can still reach one of them.
    explicit PumpValues(ProtocolCommsInterface* comms);

    // The values are QObjects, which can't be copied, and the pointers handed out refer to the
    // members of this one object. Code that needs the values must therefore take a pointer or
    // reference to this object.
    PumpValues(const PumpValues&) = delete;
    PumpValues& operator=(const PumpValues&) = delete;

    // The link the values send on; its connection number tags an operation's requests.
    ProtocolCommsInterface* link() const { return mLink; }

    // This accessor and those below return the address of a member, so the result is not null and
    // is the same on each call. The pointer is valid only as long as this PumpValues; the caller
    // must not delete it or hand its ownership to another object. Callers of the same accessor
    // share one object, so a signal caused by one caller's request reaches the receivers connected
    // by the others too.
    DeviceDetailsGetAll* deviceDetailsGetAll() { return &mDeviceDetailsGetAll; }
    PumpTargetSpeed* pumpTargetSpeed() { return &mPumpTargetSpeed; }
    PumpActualSpeed* pumpActualSpeed() { return &mPumpActualSpeed; }
    PumpAnalogFilterDataCurrent* pumpAnalogFilterDataCurrent() { return &mPumpAnalogFilterDataCurrent; }
    PumpAnalogFilterDataVoltage* pumpAnalogFilterDataVoltage() { return &mPumpAnalogFilterDataVoltage; }
    // The value and its limits are separate objects, each with its own attribute and counts: a
    // time-out of one does not use up the resends of the other.
    PumpAnalogFilterNumSamplesCurrent* pumpAnalogFilterNumSamplesCurrent() { return &mPumpAnalogFilterNumSamplesCurrent; }
    PumpAnalogFilterNumSamplesCurrentLimits* pumpAnalogFilterNumSamplesCurrentLimits()
    {
        return &mPumpAnalogFilterNumSamplesCurrentLimits;
    }
    PumpAnalogFilterNumSamplesVoltage* pumpAnalogFilterNumSamplesVoltage() { return &mPumpAnalogFilterNumSamplesVoltage; }
    PumpAnalogFilterNumSamplesVoltageLimits* pumpAnalogFilterNumSamplesVoltageLimits()
    {
        return &mPumpAnalogFilterNumSamplesVoltageLimits;
    }
    PumpApplicationOverrideActive* pumpApplicationOverrideActive() { return &mPumpApplicationOverrideActive; }
    PumpApplicationSpeed* pumpApplicationSpeed() { return &mPumpApplicationSpeed; }
    PumpApplicationSpeedEnable* pumpApplicationSpeedEnable() { return &mPumpApplicationSpeedEnable; }
    PumpAcceleration* pumpAcceleration() { return &mPumpAcceleration; }
    PumpBusVoltage* pumpBusVoltage() { return &mPumpBusVoltage; }
    // There is a single limits object beside the separate acceleration and deceleration values.
    PumpCelerationLimits* pumpCelerationLimits() { return &mPumpCelerationLimits; }
    PumpControlInput* pumpControlInput() { return &mPumpControlInput; }
    PumpCoverStatus* pumpCoverStatus() { return &mPumpCoverStatus; }
    PumpCurrentHysteresis* pumpCurrentHysteresis() { return &mPumpCurrentHysteresis; }
    PumpCurrentSpeedRange* pumpCurrentSpeedRange() { return &mPumpCurrentSpeedRange; }
    PumpCurrentSpeedRangeLimits* pumpCurrentSpeedRangeLimits() { return &mPumpCurrentSpeedRangeLimits; }
    PumpCurrentTargetSpeed* pumpCurrentTargetSpeed() { return &mPumpCurrentTargetSpeed; }
    PumpDeceleration* pumpDeceleration() { return &mPumpDeceleration; }
    PumpDetailsGetAll* pumpDetailsGetAll() { return &mPumpDetailsGetAll; }
    PumpDirection* pumpDirection() { return &mPumpDirection; }
    PumpFaults* pumpFaults() { return &mPumpFaults; }
    PumpFrequencyHysteresis* pumpFrequencyHysteresis() { return &mPumpFrequencyHysteresis; }
    PumpFrequencySpeedRange* pumpFrequencySpeedRange() { return &mPumpFrequencySpeedRange; }
    PumpFrequencySpeedRangeLimits* pumpFrequencySpeedRangeLimits() { return &mPumpFrequencySpeedRangeLimits; }
    PumpFrequencyTargetSpeed* pumpFrequencyTargetSpeed() { return &mPumpFrequencyTargetSpeed; }
    // The same object is held by mPumpTorqueIndex, so its signals can also stem from requests that
    // the caller did not make.
    PumpReset* pumpReset() { return &mPumpReset; }
    PumpHead* pumpHead() { return &mPumpHead; }
    // Not the object that pumpHead returns: the two are separate values of different classes.
    PumpHeads* pumpHeads() { return &mPumpHeads; }
    PumpInputCurrent* pumpInputCurrent() { return &mPumpInputCurrent; }
    PumpInputFrequency* pumpInputFrequency() { return &mPumpInputFrequency; }
    PumpInputVoltage* pumpInputVoltage() { return &mPumpInputVoltage; }
    PumpLog* pumpLog() { return &mPumpLog; }
    PumpMaxApplicationSpeed* pumpMaxApplicationSpeed() { return &mPumpMaxApplicationSpeed; }
    PumpPowerUsage* pumpPowerUsage() { return &mPumpPowerUsage; }
    PumpPrimeInputState* pumpPrimeInputState() { return &mPumpPrimeInputState; }
    PumpPrimeSpeed* pumpPrimeSpeed() { return &mPumpPrimeSpeed; }
    PumpTemperature* pumpTemperature() { return &mPumpTemperature; }
    PumpTorqueIndex* pumpTorqueIndex() { return &mPumpTorqueIndex; }
    PumpTorqueTargets* pumpTorqueTargets() { return &mPumpTorqueTargets; }
    PumpVoltageHysteresis* pumpVoltageHysteresis() { return &mPumpVoltageHysteresis; }
    PumpVoltageSpeedRange* pumpVoltageSpeedRange() { return &mPumpVoltageSpeedRange; }
    PumpVoltageSpeedRangeLimits* pumpVoltageSpeedRangeLimits() { return &mPumpVoltageSpeedRangeLimits; }
    PumpVoltageTargetSpeed* pumpVoltageTargetSpeed() { return &mPumpVoltageTargetSpeed; }
    PumpEnableLineAsserted* pumpEnableLineAsserted() { return &mPumpEnableLineAsserted; }
    PumpEnableLineSpeed* pumpEnableLineSpeed() { return &mPumpEnableLineSpeed; }
    PumpEnableLineSpeedLimits* pumpEnableLineSpeedLimits() { return &mPumpEnableLineSpeedLimits; }
    PumpEncoderData* pumpEncoderData() { return &mPumpEncoderData; }
    PumpNetworkAnybusModule* pumpNetworkAnybusModule() { return &mPumpNetworkAnybusModule; }
    PumpNetworkAnybusVersion* pumpNetworkAnybusVersion() { return &mPumpNetworkAnybusVersion; }
    PumpNetworkMacAddress* pumpNetworkMacAddress() { return &mPumpNetworkMacAddress; }
    PumpNetworkIpConfig* pumpNetworkIpConfig() { return &mPumpNetworkIpConfig; }
    PumpNetworkLinkStatus* pumpNetworkLinkStatus() { return &mPumpNetworkLinkStatus; }
    MotorIsEnergized* motorIsEnergized() { return &mMotorIsEnergized; }
    PumpEnableState* pumpEnableState() { return &mPumpEnableState; }

private:
    // Not owned: destroying PumpValues leaves the link alone.
    ProtocolCommsInterface* mLink;
    // The first value constructed, and the last destroyed.
    DeviceDetailsGetAll mDeviceDetailsGetAll;
    PumpTargetSpeed mPumpTargetSpeed;
    PumpActualSpeed mPumpActualSpeed;
    PumpAdcValues mPumpAdcValues;                 // no user: no accessor
    PumpAnalogCalibration mPumpAnalogCalibration; // no user: no accessor
    PumpAnalogFilterDataCurrent mPumpAnalogFilterDataCurrent;
    PumpAnalogFilterDataVoltage mPumpAnalogFilterDataVoltage;
    PumpAnalogFilterNumSamplesCurrent mPumpAnalogFilterNumSamplesCurrent;
    PumpAnalogFilterNumSamplesCurrentLimits mPumpAnalogFilterNumSamplesCurrentLimits;
    PumpAnalogFilterNumSamplesVoltage mPumpAnalogFilterNumSamplesVoltage;
    PumpAnalogFilterNumSamplesVoltageLimits mPumpAnalogFilterNumSamplesVoltageLimits;
    PumpApplicationOverrideActive mPumpApplicationOverrideActive;
    PumpApplicationSpeed mPumpApplicationSpeed;
    PumpApplicationSpeedEnable mPumpApplicationSpeedEnable;
    PumpAcceleration mPumpAcceleration;
    PumpBusVoltage mPumpBusVoltage;
    PumpCelerationLimits mPumpCelerationLimits;
    PumpControlInput mPumpControlInput;
    PumpCoverStatus mPumpCoverStatus;
    PumpCurrentHysteresis mPumpCurrentHysteresis;
    PumpCurrentSpeedRange mPumpCurrentSpeedRange;
    PumpCurrentSpeedRangeLimits mPumpCurrentSpeedRangeLimits;
    PumpCurrentTargetSpeed mPumpCurrentTargetSpeed;
    PumpDeceleration mPumpDeceleration;
    PumpDetailsGetAll mPumpDetailsGetAll;
    PumpDirection mPumpDirection;
    PumpFaults mPumpFaults;
    PumpFrequencyHysteresis mPumpFrequencyHysteresis;
    PumpFrequencySpeedRange mPumpFrequencySpeedRange;
    PumpFrequencySpeedRangeLimits mPumpFrequencySpeedRangeLimits;
    PumpFrequencyTargetSpeed mPumpFrequencyTargetSpeed;
    // Moved below mPumpTorqueIndex, it would be handed over before its construction and destroyed
    // while mPumpTorqueIndex still holds its address.
    PumpReset mPumpReset;
    PumpHead mPumpHead;
    PumpHeads mPumpHeads;
    PumpInputCurrent mPumpInputCurrent;
    PumpInputFrequency mPumpInputFrequency;
    PumpInputVoltage mPumpInputVoltage;
    PumpIsAligned mPumpIsAligned; // no user: no accessor
    PumpLog mPumpLog;
    PumpMaxApplicationSpeed mPumpMaxApplicationSpeed;
    PumpPowerUsage mPumpPowerUsage;
    PumpPrimeInputState mPumpPrimeInputState;
    PumpPrimeSpeed mPumpPrimeSpeed;
    PumpTemperature mPumpTemperature;
    PumpTorqueIndex mPumpTorqueIndex; // after mPumpReset, which it holds
    PumpTorqueTargets mPumpTorqueTargets;
    PumpVoltageHysteresis mPumpVoltageHysteresis;
    PumpVoltageSpeedRange mPumpVoltageSpeedRange;
    PumpVoltageSpeedRangeLimits mPumpVoltageSpeedRangeLimits;
    PumpVoltageTargetSpeed mPumpVoltageTargetSpeed;
    PumpEnableLineAsserted mPumpEnableLineAsserted;
    PumpEnableLineSpeed mPumpEnableLineSpeed;
    PumpEnableLineSpeedLimits mPumpEnableLineSpeedLimits;
    PumpEncoderData mPumpEncoderData;
    PumpNetworkAnybusModule mPumpNetworkAnybusModule;
    PumpNetworkAnybusVersion mPumpNetworkAnybusVersion;
    // Still constructed and made to follow the link, although no pointer to it is handed out.
    PumpNetworkFileSystemReset mPumpNetworkFileSystemReset; // no user: no accessor
    PumpNetworkMacAddress mPumpNetworkMacAddress;
    PumpNetworkIpConfig mPumpNetworkIpConfig;
    PumpNetworkLinkStatus mPumpNetworkLinkStatus;
    // Its getCliEnable and setCliEnable slots can't be called through this class as long as it has
    // no accessor.
    PumpTarnPortCliEnable mPumpTarnPortCliEnable; // no user: no accessor
    MotorIsEnergized mMotorIsEnergized;
    // The last value constructed, and the first destroyed. A member added after it may be given
    // pointers to the values above, since they are built before it and outlive it.
    PumpEnableState mPumpEnableState;
};

} // namespace communication
