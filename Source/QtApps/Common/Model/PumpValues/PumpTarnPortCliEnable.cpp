/*
 * Reads and sets one on/off value of the OEM device object, with separate resend paths for Get and
 * Set. setCliEnable stores the wanted value and sends it through onSetCliEnable, which the base
 * class's retrySetValue also calls. Once a Set is answered the value is read back, so
 * cliEnableValue carries what the pump reports and not what was asked for.
 */
#include "PumpTarnPortCliEnable.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/OemDeviceObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

using objects::OemDeviceObject;

PumpTarnPortCliEnable::PumpTarnPortCliEnable(ProtocolCommsInterface* comms)
    : PumpValueBase(OemDeviceObject::TarnPortCliEnable, QStringLiteral("TarnPortCliEnable"))
    , mOemDeviceObject(comms->protocolObjects()->oemDeviceObject())
{
    moveToThread(comms->thread());

    connect(mOemDeviceObject, &OemDeviceObject::getTimedOut, this, &PumpTarnPortCliEnable::onGetValueTimeout);
    connect(mOemDeviceObject, &OemDeviceObject::getRefused, this, &PumpTarnPortCliEnable::onNakGetValue);
    connect(this, &PumpTarnPortCliEnable::retryGetValue, this, &PumpTarnPortCliEnable::getCliEnable);
    connect(mOemDeviceObject, &OemDeviceObject::setTimedOut, this, &PumpTarnPortCliEnable::onSetValueTimeout);
    connect(this, &PumpTarnPortCliEnable::retrySetValue, this, &PumpTarnPortCliEnable::onSetCliEnable);
    connect(mOemDeviceObject, &OemDeviceObject::receivedSetAck, this, &PumpTarnPortCliEnable::onSetValueResult);
    connect(this, &PumpTarnPortCliEnable::setAnswered, this, &PumpTarnPortCliEnable::getCliEnable);
    connect(mOemDeviceObject, &OemDeviceObject::receivedCliEnableAck, this,
            &PumpTarnPortCliEnable::onReceivedCliEnableAck);
}

void PumpTarnPortCliEnable::getCliEnable()
{
    if (!mOemDeviceObject->RequestGetTarnPortCliEnable())
        logInfo(QStringLiteral("getCliEnable, can't send request"));
}

void PumpTarnPortCliEnable::setCliEnable(bool enable)
{
    // Kept for resends. After calls with true and then false, a resend that falls due carries
    // false, the newer value.
    mEnable = enable;
    onSetCliEnable();
}

void PumpTarnPortCliEnable::onSetCliEnable()
{
    if (!mOemDeviceObject->RequestSetTarnPortCliEnable(mEnable))
        logInfo(QStringLiteral("setCliEnable, can't send request"));
}

void PumpTarnPortCliEnable::onReceivedCliEnableAck(bool value)
{
    // The answer holds only the value, so the attribute number is added here for the base to know
    // which Get was answered.
    onAckGetValue(attribute());
    emit cliEnableValue(value);
}

} // namespace communication
