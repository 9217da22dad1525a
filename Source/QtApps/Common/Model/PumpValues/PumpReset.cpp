#include "PumpReset.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

namespace {
constexpr std::uint8_t kAttribute = 0;
}

PumpReset::PumpReset(ProtocolCommsInterface* comms)
    : PumpValueBase(kAttribute, QStringLiteral("Reset"))
    , mDeviceObject(comms->protocolObjects()->deviceObject())
{
    moveToThread(comms->thread());
    // Each send restarts the pump.
    setSentOnce(true);

    using objects::DeviceObject;
    connect(mDeviceObject, &DeviceObject::receivedResetAck, this, &PumpReset::onResetAck);
    connect(mDeviceObject, &DeviceObject::resetTimedOut, this, &PumpReset::onResetTimeout);
    connect(mDeviceObject, &DeviceObject::resetRefused, this, &PumpReset::onResetRefused);
}

void PumpReset::reset()
{
    if (!mDeviceObject->Reset()) {
        logInfo(QStringLiteral("reset, can't send request"));
        emit resetNotSent();
    }
}

void PumpReset::onResetAck()
{
    onAckSetValue(kAttribute);
}

void PumpReset::onResetTimeout()
{
    onSetValueTimeout(kAttribute);
}

void PumpReset::onResetRefused()
{
    onNakSetValue(kAttribute);
}

} // namespace communication
