/*
 * Puts two pump values, the enable-line speed and its limits, on top of the shared speed commander
 * object. Requests go out through that object's Get, Set and SetDefault calls; answers, refusals
 * and timeouts come back as its signals, which the constructors route to PumpValueBase or to the
 * slots here. A response is first reported to the base as an answered Get and then passed on as
 * the class's own signal. Set and restore answers start a fresh Get, so listeners learn the speed
 * from the pump and not from what was requested.
 */
#include "PumpEnableLineSpeed.h"

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/SpeedCommanderObject.h"
#include "Logger/Logger.h"

namespace communication {

using objects::SpeedCommanderObject;
namespace sc = baltrin::protocol::speedcommander::object;

PumpEnableLineSpeed::PumpEnableLineSpeed(ProtocolCommsInterface* comms)
    : PumpValueBase(sc::EnableLineSpeed, QStringLiteral("EnableLineSpeed"))
    , mSpeedCommander(comms->protocolObjects()->speedCommanderObject())
{
    // Slots reached through the default connections below run on the thread comms lives in. A
    // direct call still runs on the caller's thread.
    moveToThread(comms->thread());
    connect(mSpeedCommander, &SpeedCommanderObject::getEnableLineSpeedResponse, this,
            &PumpEnableLineSpeed::onGetEnableLineSpeedResponse);
    connect(mSpeedCommander, &SpeedCommanderObject::setTimeout, this, &PumpEnableLineSpeed::onSetTimeoutOfId);
    // The outcome first, then the read-back.
    connect(mSpeedCommander, &SpeedCommanderObject::setAck, this, &PumpEnableLineSpeed::onAckSetOfId);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetResult, this, &PumpEnableLineSpeed::onNakSetOfId);
    // Qt calls the slots of one signal in connection order, so moving these above the previous two
    // would send the Get before the base has seen how the Set ended.
    connect(mSpeedCommander, &SpeedCommanderObject::setAck, this, &PumpEnableLineSpeed::onSetEnableLineSpeedAck);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetResult, this,
            &PumpEnableLineSpeed::onSetEnableLineSpeedAck);
    connect(mSpeedCommander, &SpeedCommanderObject::getTimeout, this, &PumpEnableLineSpeed::onGetValueTimeout);
    connect(mSpeedCommander, &SpeedCommanderObject::getAck, this, &PumpEnableLineSpeed::onNakGetValue);
    connect(this, &PumpEnableLineSpeed::retryGetValue, this, &PumpEnableLineSpeed::getEnableLineSpeed);

    connect(mSpeedCommander, &SpeedCommanderObject::setDefaultTimeout, this,
            &PumpEnableLineSpeed::onSetDefaultValueTimeout);
    connect(mSpeedCommander, &SpeedCommanderObject::setDefaultAck, this, &PumpEnableLineSpeed::onAckSetDefaultValue);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetDefaultResult, this,
            &PumpEnableLineSpeed::onNakSetDefaultValue);
    connect(mSpeedCommander, &SpeedCommanderObject::setDefaultAck, this,
            &PumpEnableLineSpeed::onSetEnableLineSpeedAck);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetDefaultResult, this,
            &PumpEnableLineSpeed::onSetEnableLineSpeedAck);
    // A restore carries no value, so the slot can be called again as it is. Set has no such retry
    // connection here.
    connect(this, &PumpEnableLineSpeed::retrySetDefaultValue, this, &PumpEnableLineSpeed::setDefaultEnableLineSpeed);
}

void PumpEnableLineSpeed::getEnableLineSpeed()
{
    if (!mSpeedCommander->Get(sc::EnableLineSpeed))
        logInfo(QStringLiteral("getEnableLineSpeed, can't send request"));
}

void PumpEnableLineSpeed::setEnableLineSpeed(std::uint32_t EnableLineSpeed)
{
    // The speed is not compared with the limits here; a value the pump refuses comes back through
    // nakSetResult. It is captured by value, so the callable does not depend on this call's stack
    // frame.
    if (!sendSetById([this, EnableLineSpeed](std::uint8_t* id) {
            return mSpeedCommander->SetEnableLineSpeed(EnableLineSpeed, id);
        }))
        logInfo(QStringLiteral("setEnableLineSpeed, can't send request"));
}

void PumpEnableLineSpeed::setDefaultEnableLineSpeed()
{
    if (!mSpeedCommander->SetDefault(sc::EnableLineSpeed))
        logInfo(QStringLiteral("setDefaultEnableLineSpeed, can't send request"));
}

void PumpEnableLineSpeed::onSetEnableLineSpeedAck(std::uint8_t attribute)
{
    // The speed commander's signals are shared by its attributes, so without this test a Set of
    // another attribute would cause a read here.
    if (attribute == this->attribute())
        getEnableLineSpeed();
}

void PumpEnableLineSpeed::onGetEnableLineSpeedResponse(std::uint32_t speedDrpm)
{
    // The response signal carries only the speed, so the value supplies its own attribute.
    // Listeners run after the base has settled the Get.
    onAckGetValue(attribute());
    emit getEnableLineSpeedResponse(speedDrpm);
}

PumpEnableLineSpeedLimits::PumpEnableLineSpeedLimits(ProtocolCommsInterface* comms)
    : PumpValueBase(sc::EnableLineSpeedLimits, QStringLiteral("EnableLineSpeedLimits"))
    , mSpeedCommander(comms->protocolObjects()->speedCommanderObject())
{
    moveToThread(comms->thread());
    // With no Set or restore to follow, only the signals that can end a Get are connected.
    connect(mSpeedCommander, &SpeedCommanderObject::getEnableLineSpeedLimitsResponse, this,
            &PumpEnableLineSpeedLimits::forwardLimits);
    connect(mSpeedCommander, &SpeedCommanderObject::getTimeout, this, &PumpEnableLineSpeedLimits::onGetValueTimeout);
    connect(mSpeedCommander, &SpeedCommanderObject::getAck, this, &PumpEnableLineSpeedLimits::onNakGetValue);
    connect(this, &PumpEnableLineSpeedLimits::retryGetValue, this,
            &PumpEnableLineSpeedLimits::getEnableLineSpeedLimits);
}

void PumpEnableLineSpeedLimits::getEnableLineSpeedLimits()
{
    if (!mSpeedCommander->Get(sc::EnableLineSpeedLimits))
        logInfo(QStringLiteral("getEnableLineSpeedLimits, can't send request"));
}

void PumpEnableLineSpeedLimits::forwardLimits(std::uint32_t minSpeedDrpm, std::uint32_t maxSpeedDrpm)
{
    onAckGetValue(attribute());
    emit onGetEnableLineSpeedLimitsResponse(minSpeedDrpm, maxSpeedDrpm);
}

} // namespace communication
