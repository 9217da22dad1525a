/*
 * Fetches all device details with one request and emits them when the answer arrives. Time-outs
 * and refusals are handled by PumpValueBase, whose retryGetValue calls getAll again.
 */
#include "DeviceDetailsGetAll.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

namespace {
// Given to the base at construction and again with each answer; both must be the same for the base
// to match them.
constexpr std::uint8_t kAttribute = 0;
}

DeviceDetailsGetAll::DeviceDetailsGetAll(ProtocolCommsInterface* comms)
    : PumpValueBase(kAttribute, QStringLiteral("GetAll"))
    , mDeviceObject(comms->protocolObjects()->deviceObject())
{
    moveToThread(comms->thread());

    using objects::DeviceObject;
    connect(mDeviceObject, &DeviceObject::receivedDeviceDetails, this, &DeviceDetailsGetAll::onGetAllResponse);
    connect(mDeviceObject, &DeviceObject::getTimedOut, this, &DeviceDetailsGetAll::onGetValueTimeout);
    connect(mDeviceObject, &DeviceObject::getRefused, this, &DeviceDetailsGetAll::onNakGetValue);
    // getAll takes no arguments, so a resend repeats the request exactly.
    connect(this, &DeviceDetailsGetAll::retryGetValue, this, &DeviceDetailsGetAll::getAll);
}

void DeviceDetailsGetAll::getAll()
{
    if (!mDeviceObject->GetAll())
        logInfo(QStringLiteral("getAll, can't send request"));
}

void DeviceDetailsGetAll::onGetAllResponse(objects::DeviceDetails details)
{
    // Settles the Get before listeners run, so one that calls getAll again starts a new request.
    onAckGetValue(kAttribute);
    emit getAllResponse(details);
}

} // namespace communication
