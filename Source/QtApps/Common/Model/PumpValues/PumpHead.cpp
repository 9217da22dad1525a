/*
 * Reads the fitted pumphead and sets it by name through the OEM device object. A Get is repeated
 * when the base class emits retryGetValue, which is joined to get. A Set is followed by its
 * request id, and no resend is connected for it here. Set answers also carry an attribute number,
 * which tells a pumphead answer from one for another attribute.
 */
#include "PumpHead.h"

#include <QThread>

#include <utility>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/OemDeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

using objects::OemDeviceObject;

PumpHead::PumpHead(ProtocolCommsInterface* comms)
    : PumpValueBase(OemDeviceObject::FittedPumpHead, QStringLiteral("PumpHead"))
    , mOemDeviceObject(comms->protocolObjects()->oemDeviceObject())
{
    moveToThread(comms->thread());

    connect(mOemDeviceObject, &OemDeviceObject::receivedPumpHead, this, &PumpHead::onGetHeadResponse);
    connect(mOemDeviceObject, &OemDeviceObject::setTimedOut, this, &PumpHead::onSetTimeoutOfId);
    // The outcome first (setSuccess or setValueAborted), then the head's own acknowledgement.
    connect(mOemDeviceObject, &OemDeviceObject::receivedSetAck, this,
            [this](bool success, std::uint8_t attribute, baltrin::protocol::message::Status, std::uint8_t id) {
                onSetResultOfId(attribute, success, id);
            });
    // Qt runs direct connections of one signal in the order they were made, so this must stay
    // below the lambda for setHeadAck to follow the outcome.
    connect(mOemDeviceObject, &OemDeviceObject::receivedSetAck, this, &PumpHead::onSetPumpHeadAck);
    connect(mOemDeviceObject, &OemDeviceObject::getTimedOut, this, &PumpHead::onGetValueTimeout);
    connect(mOemDeviceObject, &OemDeviceObject::getRefused, this, &PumpHead::onNakGetValue);
    connect(this, &PumpHead::retryGetValue, this, &PumpHead::get);
}

void PumpHead::get()
{
    if (!mOemDeviceObject->RequestGetPumpHead())
        logInfo(QStringLiteral("get, can't send request"));
}

// A Set that cannot be sent is over: it is reported as given up, as no answer will come.
void PumpHead::set(QString head)
{
    // The name moves into the lambda, so it lives as long as the lambda does. The id pointer ties
    // the request to the answer that onSetResultOfId handles later.
    if (!sendSetById([this, head = std::move(head)](std::uint8_t* id) {
            return mOemDeviceObject->RequestSetPumpHead(head, id);
        })) {
        logInfo(QStringLiteral("set, can't send request"));
        emit setValueAborted();
    }
}

void PumpHead::onGetHeadResponse(baltrin::pump::PumpHead head)
{
    onAckGetValue(attribute());
    // Outside the table the name is empty.
    emit getHeadResponse(QString::fromUtf8(baltrin::pump::PumpHeadName(head)));
}

void PumpHead::onSetPumpHeadAck(bool success, std::uint8_t attribute)
{
    // Refusals and the answers to Sets of other attributes arrive here too and are dropped.
    if (success && attribute == OemDeviceObject::FittedPumpHead)
        emit setHeadAck();
}

} // namespace communication
