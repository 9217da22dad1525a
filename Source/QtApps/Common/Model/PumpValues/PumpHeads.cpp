/*
 * Asks the OEM device object for its list of pumpheads and passes the list on only if every row is
 * usable. get sends the request and is called again when the base class emits retryGetValue. A
 * list that arrives ends either in getPumpHeadsResponse or in a log line.
 */
#include "PumpHeads.h"

#include <QThread>

#include <algorithm>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/OemDeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

using objects::OemDeviceObject;
using objects::QPumpHeadParameterTypes;

PumpHeads::PumpHeads(ProtocolCommsInterface* comms)
    : PumpValueBase(OemDeviceObject::AcceptedPumpHeads, QStringLiteral("PumpHeads"))
    , mOemDeviceObject(comms->protocolObjects()->oemDeviceObject())
{
    moveToThread(comms->thread());

    connect(mOemDeviceObject, &OemDeviceObject::receivedPumpHeads, this, &PumpHeads::onGetPumpHeadsResponse);
    connect(mOemDeviceObject, &OemDeviceObject::getTimedOut, this, &PumpHeads::onGetValueTimeout);
    connect(mOemDeviceObject, &OemDeviceObject::getRefused, this, &PumpHeads::onNakGetValue);
    connect(this, &PumpHeads::retryGetValue, this, &PumpHeads::get);
}

void PumpHeads::get()
{
    if (!mOemDeviceObject->RequestGetPumpHeads())
        logInfo(QStringLiteral("get, can't send request"));
}

void PumpHeads::onGetPumpHeadsResponse(QList<QPumpHeadParameterTypes> heads)
{
    // Comes before the check, so that the base is told of an answer even when the list is then
    // dropped.
    onAckGetValue(attribute());
    // One row per table head at most, each named, none with a negative speed.
    const bool valid = !heads.isEmpty() && std::size_t(heads.size()) <= OemDeviceObject::kMaxPumpHeads
        && std::none_of(heads.cbegin(), heads.cend(), [](const QPumpHeadParameterTypes& head) {
               return head.name.isEmpty() || head.ratedSpeedDrpm < 0;
           });
    // One bad row drops the whole list: of three heads, a single one with an empty name means that
    // no signal is sent. A rated speed of 0 passes. Listeners can therefore rely on at least one
    // row.
    if (!valid) {
        logInfo(QStringLiteral("onGetPumpHeadsResponse, invalid list of %1 heads dropped").arg(heads.size()));
        return;
    }
    emit getPumpHeadsResponse(heads);
}

} // namespace communication
