/*
 * Owns the protocol objects by value and gives the rest of the application access to them by
 * pointer. The constructor passes one engine and one send lock to all of them and registers them
 * as handlers, so they are ready for use as soon as it returns. Their addresses are known to the
 * engine from then on, which ties their lifetime and place in memory to this one instance.
 */
#pragma once

#include "Core/Communication/ProtocolObjects/AnalogCalibrationObject.h"
#include "Core/Communication/ProtocolObjects/AnalogFilterObject.h"
#include "Core/Communication/ProtocolObjects/AnalogInputObject.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceObject.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/FirmwareUpdateObject.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/OemDeviceObject.h"
#include "Core/Communication/ProtocolObjects/LoggerObject.h"
#include "Core/Communication/ProtocolObjects/MotorObject.h"
#include "Core/Communication/ProtocolObjects/MotorStepperObject.h"
#include "Core/Communication/ProtocolObjects/NetworkObject.h"
#include "Core/Communication/ProtocolObjects/PrimeObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolBandwidthObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolTestObject.h"
#include "Core/Communication/ProtocolObjects/PumpObject.h"
#include "Core/Communication/ProtocolObjects/SpeedCommanderObject.h"
#include "Core/Communication/SendLock.h"
#include "Protocol/ProtocolInterface.h"

namespace communication {
namespace objects {

// The fixed set of protocol objects, one for each (object, instance) pair the
// application serves, registered with the engine as its message handlers.
class ProtocolObjects {
public:
    // protocol must not be null, because the constructor calls it to register the handlers. The
    // engine and the lock are not owned here and have to outlive this object.
    ProtocolObjects(baltrin::protocol::ProtocolMessagingInterface* protocol, communication::SendLock& sendLock);

    // A copy would hold a second set of handlers at other addresses, which were never registered
    // with the engine.
    ProtocolObjects(const ProtocolObjects&) = delete;
    ProtocolObjects& operator=(const ProtocolObjects&) = delete;

    // The pointers are valid only as long as this ProtocolObjects exists; ownership stays here.
    AnalogCalibrationObject* analogCalibrationObject();
    AnalogFilterObject* analogFilterObject();
    AnalogInputObject* analogInputObject();
    DeviceObject* deviceObject();
    FirmwareUpdateObject* firmwareUpdateObject();
    MotorObject* motorObject();
    MotorStepperObject* motorStepperObject();
    LoggerObject* loggerObject();
    NetworkObject* networkObject();
    OemDeviceObject* oemDeviceObject();
    PrimeObject* primeObject();
    ProtocolObject* protocolObject();
    PumpObject* pumpObject();
    SpeedCommanderObject* speedCommanderObject();
    // Only for the diagnostic tools (conformance test, bandwidth); the application never drives them.
    ProtocolTestObject* protocolTestObject();
    ProtocolBandwidthObject* protocolBandwidthObject();

private:
    // Members are constructed in this order and destroyed in reverse. A new protocol object needs
    // a member here, an initialiser and a registration in the constructor, and an accessor above.
    AnalogCalibrationObject mAnalogCalibrationObject;
    AnalogFilterObject mAnalogFilterObject;
    AnalogInputObject mAnalogInputObject;
    DeviceObject mDeviceObject;
    FirmwareUpdateObject mFirmwareUpdateObject;
    MotorObject mMotorObject;
    MotorStepperObject mMotorStepperObject;
    LoggerObject mLoggerObject;
    NetworkObject mNetworkObject;
    OemDeviceObject mOemDeviceObject;
    PrimeObject mPrimeObject;
    ProtocolObject mProtocolObject;
    ProtocolTestObject mProtocolTestObject;
    ProtocolBandwidthObject mProtocolBandwidthObject;
    PumpObject mPumpObject;
    SpeedCommanderObject mSpeedCommanderObject;
};

} // namespace objects
} // namespace communication
