/*
 * Builds the application's protocol objects around one engine and one send lock, and registers
 * each of them so that incoming messages can reach it. Sharing the lock is what keeps sends from
 * different objects from interleaving. After construction the class only hands out pointers to its
 * members; requests and signals run directly between the callers and those objects.
 */
#include "ProtocolObjects.h"

namespace communication {
namespace objects {

// Gives every object the same engine and lock. The initialisers follow the declaration order in
// the class, which is the order C++ uses to construct the members whatever is written here.
ProtocolObjects::ProtocolObjects(baltrin::protocol::ProtocolMessagingInterface* protocol,
                                 communication::SendLock& sendLock)
    : mAnalogCalibrationObject(protocol, sendLock)
    , mAnalogFilterObject(protocol, sendLock)
    , mAnalogInputObject(protocol, sendLock)
    , mDeviceObject(protocol, sendLock)
    , mFirmwareUpdateObject(protocol, sendLock)
    , mMotorObject(protocol, sendLock)
    , mMotorStepperObject(protocol, sendLock)
    , mLoggerObject(protocol, sendLock)
    , mNetworkObject(protocol, sendLock)
    , mOemDeviceObject(protocol, sendLock)
    , mPrimeObject(protocol, sendLock)
    , mProtocolObject(protocol, sendLock)
    , mProtocolTestObject(protocol, sendLock)
    , mProtocolBandwidthObject(protocol, sendLock)
    , mPumpObject(protocol, sendLock)
    , mSpeedCommanderObject(protocol, sendLock)
{
    // Registration waits until the body, when all members are fully constructed, so no handler is
    // announced half built. The addresses point into this object, which therefore has to stay
    // alive while the engine may still call its handlers. An object left out here could send
    // requests but would not get the answers through this registration.
    protocol->RegisterMessageHandler(&mAnalogCalibrationObject);
    protocol->RegisterMessageHandler(&mAnalogFilterObject);
    protocol->RegisterMessageHandler(&mAnalogInputObject);
    protocol->RegisterMessageHandler(&mDeviceObject);
    protocol->RegisterMessageHandler(&mFirmwareUpdateObject);
    protocol->RegisterMessageHandler(&mMotorObject);
    protocol->RegisterMessageHandler(&mMotorStepperObject);
    protocol->RegisterMessageHandler(&mLoggerObject);
    protocol->RegisterMessageHandler(&mNetworkObject);
    protocol->RegisterMessageHandler(&mOemDeviceObject);
    protocol->RegisterMessageHandler(&mPrimeObject);
    protocol->RegisterMessageHandler(&mProtocolBandwidthObject);
    protocol->RegisterMessageHandler(&mProtocolObject);
    protocol->RegisterMessageHandler(&mProtocolTestObject);
    protocol->RegisterMessageHandler(&mPumpObject);
    protocol->RegisterMessageHandler(&mSpeedCommanderObject);
}

// Like the accessors below, returns the address of a member: it is never null, is the same on each
// call and must not be deleted by the caller.
AnalogCalibrationObject* ProtocolObjects::analogCalibrationObject()
{
    return &mAnalogCalibrationObject;
}

AnalogFilterObject* ProtocolObjects::analogFilterObject()
{
    return &mAnalogFilterObject;
}

AnalogInputObject* ProtocolObjects::analogInputObject()
{
    return &mAnalogInputObject;
}

DeviceObject* ProtocolObjects::deviceObject()
{
    return &mDeviceObject;
}

FirmwareUpdateObject* ProtocolObjects::firmwareUpdateObject()
{
    return &mFirmwareUpdateObject;
}

MotorObject* ProtocolObjects::motorObject()
{
    return &mMotorObject;
}

MotorStepperObject* ProtocolObjects::motorStepperObject()
{
    return &mMotorStepperObject;
}

LoggerObject* ProtocolObjects::loggerObject()
{
    return &mLoggerObject;
}

NetworkObject* ProtocolObjects::networkObject()
{
    return &mNetworkObject;
}

OemDeviceObject* ProtocolObjects::oemDeviceObject()
{
    return &mOemDeviceObject;
}

PrimeObject* ProtocolObjects::primeObject()
{
    return &mPrimeObject;
}

ProtocolObject* ProtocolObjects::protocolObject()
{
    return &mProtocolObject;
}

PumpObject* ProtocolObjects::pumpObject()
{
    return &mPumpObject;
}

ProtocolTestObject* ProtocolObjects::protocolTestObject()
{
    return &mProtocolTestObject;
}

ProtocolBandwidthObject* ProtocolObjects::protocolBandwidthObject()
{
    return &mProtocolBandwidthObject;
}

SpeedCommanderObject* ProtocolObjects::speedCommanderObject()
{
    return &mSpeedCommanderObject;
}

} // namespace objects
} // namespace communication
