/*
 * Reads, writes and restores the speed ranges of three inputs. The base class holds the whole
 * request and retry logic, keyed by the attribute it was built with, while each subclass adds the
 * one thing that differs: the speed commander signal that delivers its input's range. An incoming
 * range passes from that signal through the subclass slot to publishSpeedRange, which settles the
 * Get and then informs listeners. Answers to a Set or restore lead back to getSpeedRange.
 */
#include "PumpSpeedRange.h"

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Core/Communication/ProtocolObjects/SpeedCommanderObject.h"
#include "Logger/Logger.h"

namespace communication {

using objects::QSpeedRangeProfile;
using objects::SpeedCommanderObject;
namespace sc = baltrin::protocol::speedcommander::object;

PumpSpeedRangeBase::PumpSpeedRangeBase(std::uint8_t attribute, const QString& name,
                                       SpeedCommanderObject* speedCommander)
    : PumpValueBase(attribute, name)
    , mSpeedCommander(speedCommander)
{
    // These connections are made before the subclass moves the object to the comms thread. They
    // still follow the move, because Qt's default connection type chooses the thread when the
    // signal is emitted.
    connect(mSpeedCommander, &SpeedCommanderObject::getTimeout, this, &PumpSpeedRangeBase::onGetValueTimeout);
    connect(mSpeedCommander, &SpeedCommanderObject::setTimeout, this, &PumpSpeedRangeBase::onSetTimeoutOfId);
    connect(mSpeedCommander, &SpeedCommanderObject::getAck, this, &PumpSpeedRangeBase::onNakGetValue);
    // The outcome first, then the read-back.
    connect(mSpeedCommander, &SpeedCommanderObject::setAck, this, &PumpSpeedRangeBase::onAckSetOfId);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetResult, this, &PumpSpeedRangeBase::onNakSetOfId);
    // Must stay below the outcome connections, as Qt calls slots in connection order. A refused
    // Set is read back too, so a listener showing the rejected range gets the pump's actual one.
    connect(mSpeedCommander, &SpeedCommanderObject::setAck, this, &PumpSpeedRangeBase::setSpeedRangeAck);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetResult, this, &PumpSpeedRangeBase::setSpeedRangeAck);
    connect(this, &PumpSpeedRangeBase::retryGetValue, this, &PumpSpeedRangeBase::getSpeedRange);

    connect(mSpeedCommander, &SpeedCommanderObject::setDefaultTimeout, this,
            &PumpSpeedRangeBase::onSetDefaultValueTimeout);
    connect(mSpeedCommander, &SpeedCommanderObject::setDefaultAck, this, &PumpSpeedRangeBase::onAckSetDefaultValue);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetDefaultResult, this,
            &PumpSpeedRangeBase::onNakSetDefaultValue);
    // A restore needs the read-back even more than a Set: the caller does not know the default
    // values until the pump reports them.
    connect(mSpeedCommander, &SpeedCommanderObject::setDefaultAck, this, &PumpSpeedRangeBase::setSpeedRangeAck);
    connect(mSpeedCommander, &SpeedCommanderObject::nakSetDefaultResult, this, &PumpSpeedRangeBase::setSpeedRangeAck);
    connect(this, &PumpSpeedRangeBase::retrySetDefaultValue, this, &PumpSpeedRangeBase::setSpeedRangeDefault);
}

void PumpSpeedRangeBase::getSpeedRange()
{
    // The attribute is stored as a plain byte, hence the cast to the type the speed commander
    // takes.
    if (!mSpeedCommander->Get(sc::Attribute(attribute())))
        logInfo(QStringLiteral("getSpeedRange, can't send request"));
}

void PumpSpeedRangeBase::setSpeedRange(const QSpeedRangeProfile& profile)
{
    // The profile is copied into the callable, so it does not rely on the caller's reference. Its
    // fields are not checked here against the input's limits.
    if (!sendSetById([this, profile](std::uint8_t* id) {
            return mSpeedCommander->WriteProfileToRequest(sc::Attribute(attribute()), profile, id);
        }))
        logInfo(QStringLiteral("setSpeedRange, can't send request"));
}

void PumpSpeedRangeBase::setSpeedRangeDefault()
{
    if (!mSpeedCommander->SetDefault(sc::Attribute(attribute())))
        logInfo(QStringLiteral("setSpeedRangeDefault, can't send request"));
}

void PumpSpeedRangeBase::setSpeedRangeAck(std::uint8_t attribute)
{
    // An answer for any attribute reaches this slot. A value built with attribute 5 ignores
    // answers for 1 and 12 and reads only after its own.
    if (attribute == this->attribute())
        getSpeedRange();
}

void PumpSpeedRangeBase::publishSpeedRange(const QSpeedRangeProfile& profile)
{
    // This also runs for a range that was read because a hysteresis Set was answered, so listeners
    // see the changed fifth field without asking.
    onAckGetValue(attribute());
    emit getSpeedRangeResponse(profile);
}

PumpCurrentSpeedRange::PumpCurrentSpeedRange(ProtocolCommsInterface* comms)
    : PumpSpeedRangeBase(sc::CurrentSpeedRange, QStringLiteral("CurrentSpeedRange"),
                         comms->protocolObjects()->speedCommanderObject())
{
    // The move is made here because the base constructor receives only the speed commander, not
    // comms.
    moveToThread(comms->thread());
    // Fetched again because the base keeps its pointer private; it is the same object. The
    // response signal has no attribute to filter on, so connecting the right signal is what keeps
    // the inputs apart.
    connect(comms->protocolObjects()->speedCommanderObject(), &SpeedCommanderObject::getCurrentSpeedRangeResponse,
            this, &PumpCurrentSpeedRange::onGetCurrentSpeedRangeResponse);
}

void PumpCurrentSpeedRange::onGetCurrentSpeedRangeResponse(QSpeedRangeProfile profile)
{
    publishSpeedRange(profile);
}

PumpVoltageSpeedRange::PumpVoltageSpeedRange(ProtocolCommsInterface* comms)
    : PumpSpeedRangeBase(sc::VoltageSpeedRange, QStringLiteral("VoltageSpeedRange"),
                         comms->protocolObjects()->speedCommanderObject())
{
    moveToThread(comms->thread());
    connect(comms->protocolObjects()->speedCommanderObject(), &SpeedCommanderObject::getVoltageSpeedRangeResponse,
            this, &PumpVoltageSpeedRange::onGetVoltageSpeedRangeResponse);
}

void PumpVoltageSpeedRange::onGetVoltageSpeedRangeResponse(QSpeedRangeProfile profile)
{
    publishSpeedRange(profile);
}

PumpFrequencySpeedRange::PumpFrequencySpeedRange(ProtocolCommsInterface* comms)
    : PumpSpeedRangeBase(sc::FrequencySpeedRange, QStringLiteral("FrequencySpeedRange"),
                         comms->protocolObjects()->speedCommanderObject())
{
    moveToThread(comms->thread());
    // The signal must match the attribute given to the base: with another input's signal, this
    // value would publish a foreign range and report its own Get as answered.
    connect(comms->protocolObjects()->speedCommanderObject(), &SpeedCommanderObject::getFrequencySpeedRangeResponse,
            this, &PumpFrequencySpeedRange::onGetFrequencySpeedRangeResponse);
}

void PumpFrequencySpeedRange::onGetFrequencySpeedRangeResponse(QSpeedRangeProfile profile)
{
    publishSpeedRange(profile);
}

} // namespace communication
