/*
 * Builds the pump values on one link and then makes the listed ones follow that link's
 * connections. The work is done in two passes: the initializer list constructs the members, and
 * the loop in the body calls followConnections on them through their common base. After that the
 * values act on their own, driven by slot calls and by the signals of the link and the protocol
 * objects, and this class takes no part in the traffic.
 */
#include "PumpValues.h"

#include <initializer_list>

namespace communication {

// comms must not be null, since followConnections calls connection() on it at once. It is not
// owned here. The members are initialized in the order of their declaration in the header,
// whatever the order of these lines, so &mPumpReset can be handed to mPumpTorqueIndex only because
// mPumpReset is declared earlier.
PumpValues::PumpValues(ProtocolCommsInterface* comms)
    : mLink(comms)
    , mDeviceDetailsGetAll(comms)
    , mPumpTargetSpeed(comms)
    , mPumpActualSpeed(comms)
    , mPumpAdcValues(comms)
    , mPumpAnalogCalibration(comms)
    , mPumpAnalogFilterDataCurrent(comms)
    , mPumpAnalogFilterDataVoltage(comms)
    , mPumpAnalogFilterNumSamplesCurrent(comms)
    , mPumpAnalogFilterNumSamplesCurrentLimits(comms)
    , mPumpAnalogFilterNumSamplesVoltage(comms)
    , mPumpAnalogFilterNumSamplesVoltageLimits(comms)
    , mPumpApplicationOverrideActive(comms)
    , mPumpApplicationSpeed(comms)
    , mPumpApplicationSpeedEnable(comms)
    , mPumpAcceleration(comms)
    , mPumpBusVoltage(comms)
    , mPumpCelerationLimits(comms)
    , mPumpControlInput(comms)
    , mPumpCoverStatus(comms)
    , mPumpCurrentHysteresis(comms)
    , mPumpCurrentSpeedRange(comms)
    , mPumpCurrentSpeedRangeLimits(comms)
    , mPumpCurrentTargetSpeed(comms)
    , mPumpDeceleration(comms)
    , mPumpDetailsGetAll(comms)
    , mPumpDirection(comms)
    , mPumpFaults(comms)
    , mPumpFrequencyHysteresis(comms)
    , mPumpFrequencySpeedRange(comms)
    , mPumpFrequencySpeedRangeLimits(comms)
    , mPumpFrequencyTargetSpeed(comms)
    , mPumpReset(comms)
    , mPumpHead(comms)
    , mPumpHeads(comms)
    , mPumpInputCurrent(comms)
    , mPumpInputFrequency(comms)
    , mPumpInputVoltage(comms)
    , mPumpIsAligned(comms)
    , mPumpLog(comms)
    , mPumpMaxApplicationSpeed(comms)
    , mPumpPowerUsage(comms)
    , mPumpPrimeInputState(comms)
    , mPumpPrimeSpeed(comms)
    , mPumpTemperature(comms)
    , mPumpTorqueIndex(comms, &mPumpReset)
    , mPumpTorqueTargets(comms)
    , mPumpVoltageHysteresis(comms)
    , mPumpVoltageSpeedRange(comms)
    , mPumpVoltageSpeedRangeLimits(comms)
    , mPumpVoltageTargetSpeed(comms)
    , mPumpEnableLineAsserted(comms)
    , mPumpEnableLineSpeed(comms)
    , mPumpEnableLineSpeedLimits(comms)
    , mPumpEncoderData(comms)
    , mPumpNetworkAnybusModule(comms)
    , mPumpNetworkAnybusVersion(comms)
    , mPumpNetworkFileSystemReset(comms)
    , mPumpNetworkMacAddress(comms)
    , mPumpNetworkIpConfig(comms)
    , mPumpNetworkLinkStatus(comms)
    , mPumpTarnPortCliEnable(comms)
    , mMotorIsEnergized(comms)
    , mPumpEnableState(comms)
{
    // The element type is written out because the pointers are of different classes and a plain
    // braced list would have no common type to deduce. The compiler does not notice a value left
    // out: its mLink would stay null, so resendAfterTimeout would resend its requests without
    // checking the connection, and the end of a connection would not close its late wait. The loop
    // runs in the body, when the members are fully constructed.
    for (PumpValueBase* value : std::initializer_list<PumpValueBase*>{
             &mDeviceDetailsGetAll,
             &mPumpTargetSpeed,
             &mPumpActualSpeed,
             &mPumpAnalogFilterDataCurrent,
             &mPumpAnalogFilterDataVoltage,
             &mPumpAnalogFilterNumSamplesCurrent,
             &mPumpAnalogFilterNumSamplesCurrentLimits,
             &mPumpAnalogFilterNumSamplesVoltage,
             &mPumpAnalogFilterNumSamplesVoltageLimits,
             &mPumpApplicationOverrideActive,
             &mPumpApplicationSpeed,
             &mPumpApplicationSpeedEnable,
             &mPumpAcceleration,
             &mPumpBusVoltage,
             &mPumpCelerationLimits,
             &mPumpControlInput,
             &mPumpCoverStatus,
             &mPumpCurrentHysteresis,
             &mPumpCurrentSpeedRange,
             &mPumpCurrentSpeedRangeLimits,
             &mPumpCurrentTargetSpeed,
             &mPumpDeceleration,
             &mPumpDetailsGetAll,
             &mPumpDirection,
             &mPumpFaults,
             &mPumpFrequencyHysteresis,
             &mPumpFrequencySpeedRange,
             &mPumpFrequencySpeedRangeLimits,
             &mPumpFrequencyTargetSpeed,
             &mPumpReset,
             &mPumpHead,
             &mPumpHeads,
             &mPumpInputCurrent,
             &mPumpInputFrequency,
             &mPumpInputVoltage,
             &mPumpIsAligned,
             &mPumpLog,
             &mPumpMaxApplicationSpeed,
             &mPumpPowerUsage,
             &mPumpPrimeInputState,
             &mPumpPrimeSpeed,
             &mPumpTemperature,
             &mPumpTorqueIndex,
             &mPumpTorqueTargets,
             &mPumpVoltageHysteresis,
             &mPumpVoltageSpeedRange,
             &mPumpVoltageSpeedRangeLimits,
             &mPumpVoltageTargetSpeed,
             &mPumpEnableLineAsserted,
             &mPumpEnableLineSpeed,
             &mPumpEnableLineSpeedLimits,
             &mPumpEncoderData,
             &mPumpNetworkAnybusModule,
             &mPumpNetworkAnybusVersion,
             &mPumpNetworkFileSystemReset,
             &mPumpNetworkMacAddress,
             &mPumpNetworkIpConfig,
             &mPumpNetworkLinkStatus,
             &mPumpTarnPortCliEnable,
             &mMotorIsEnergized,
             &mPumpEnableState})
        value->followConnections(comms);
}

} // namespace communication
