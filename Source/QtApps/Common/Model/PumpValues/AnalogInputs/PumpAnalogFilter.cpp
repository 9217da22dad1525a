/*
 * Ties live filter data, sample counts and sample-count limits to one shared protocol object. The
 * base classes hold the logic; the concrete classes supply only the attribute, the name and, where
 * they send requests, pointers to the request methods. A Get goes out through such a pointer, and
 * its answer is reported to PumpValueBase and then emitted. Time-outs go to the base, whose
 * retryGetValue leads back to the same getter. Because all values listen to the same object, the
 * answer handlers here compare the attribute before they act.
 */
#include "PumpAnalogFilter.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/AnalogFilterObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"
#include "Logger/Logger.h"

namespace communication {

using objects::AnalogFilterData;
using objects::AnalogFilterObject;

namespace {

// Handed to PumpValueBase as the subscription period; 30 ms makes about 33 updates a second.
constexpr std::uint16_t kFilterDataPeriodMs = 30;

} // namespace

// The base gets the object and the period for the subscription, so this class sends no request
// itself and only has to route the updates.
PumpAnalogFilterDataBase::PumpAnalogFilterDataBase(ProtocolCommsInterface* comms, std::uint8_t attribute,
                                                   const QString& name)
    : PumpValueBase(attribute, name, comms->protocolObjects()->analogFilterObject(), kFilterDataPeriodMs, false)
{
    moveToThread(comms->thread());
    connect(comms->protocolObjects()->analogFilterObject(), &AnalogFilterObject::updateFilterData, this,
            &PumpAnalogFilterDataBase::onUpdateFilterData);
}

void PumpAnalogFilterDataBase::onUpdateFilterData(std::uint8_t attribute, AnalogFilterData data)
{
    if (attribute == this->attribute())
        emit filterDataChanged(data);
}

PumpAnalogFilterDataCurrent::PumpAnalogFilterDataCurrent(ProtocolCommsInterface* comms)
    : PumpAnalogFilterDataBase(comms, AnalogFilterObject::FilterDataCurrent, QStringLiteral("FilterDataCurrent"))
{
}

PumpAnalogFilterDataVoltage::PumpAnalogFilterDataVoltage(ProtocolCommsInterface* comms)
    : PumpAnalogFilterDataBase(comms, AnalogFilterObject::FilterDataVoltage, QStringLiteral("FilterDataVoltage"))
{
}

// Pointers to members let one base serve both filters. The two request names are kept as bare
// pointers, not copied, so they must outlive the object; the string literals passed by the derived
// classes do.
PumpAnalogFilterNumSamplesBase::PumpAnalogFilterNumSamplesBase(ProtocolCommsInterface* comms, std::uint8_t attribute,
                                                               const QString& name, GetRequest get,
                                                               const char* getName, SetRequest set,
                                                               const char* setName)
    : PumpValueBase(attribute, name)
    , mAnalogFilterObject(comms->protocolObjects()->analogFilterObject())
    , mGet(get)
    , mSet(set)
    , mGetName(getName)
    , mSetName(setName)
{
    moveToThread(comms->thread());

    // A time-out goes to the base first. Its retryGetValue then calls getNumSamples, which takes
    // no arguments, so a resend needs no saved state.
    connect(mAnalogFilterObject, &AnalogFilterObject::getTimeout, this, &PumpAnalogFilterNumSamplesBase::onGetValueTimeout);
    connect(this, &PumpAnalogFilterNumSamplesBase::retryGetValue, this, &PumpAnalogFilterNumSamplesBase::getNumSamples);
    // Sets are told apart by the id that setNumSamples obtains through sendSetById, and not by the
    // attribute alone.
    connect(mAnalogFilterObject, &AnalogFilterObject::setTimeout, this,
            &PumpAnalogFilterNumSamplesBase::onSetTimeoutOfId);
    connect(mAnalogFilterObject, &AnalogFilterObject::ackGetNumSamples, this,
            &PumpAnalogFilterNumSamplesBase::onGetNumSamples);
    connect(mAnalogFilterObject, &AnalogFilterObject::ackSetNumSamples, this,
            &PumpAnalogFilterNumSamplesBase::onSetNumSamplesAck);
    // A refused Get ends that Get: its time-outs no longer count.
    connect(mAnalogFilterObject, &AnalogFilterObject::nakGet, this, &PumpAnalogFilterNumSamplesBase::onNakGetValue);
    // The read-back uses the same getter as a request from outside, so numSamplesChanged has a
    // single source, onGetNumSamples, and never carries the value that was merely asked for.
    connect(this, &PumpAnalogFilterNumSamplesBase::setAnswered, this, &PumpAnalogFilterNumSamplesBase::getNumSamples);
}

void PumpAnalogFilterNumSamplesBase::getNumSamples()
{
    // The parentheses around the member access are needed, because a call binds tighter than ->*.
    // A request that can't be sent is only logged; no signal is emitted here.
    if (!(mAnalogFilterObject->*mGet)())
        logInfo(QStringLiteral("getNumSamples, can't send %1").arg(QLatin1String(mGetName)));
}

void PumpAnalogFilterNumSamplesBase::setNumSamples(std::size_t numSamples)
{
    // The lambda passes the id pointer on to the request and returns whether it was sent. It holds
    // numSamples by value, so it does not depend on this call's argument.
    if (!sendSetById([this, numSamples](std::uint8_t* id) { return (mAnalogFilterObject->*mSet)(numSamples, id); }))
        logInfo(QStringLiteral("setNumSamples, can't send %1").arg(QLatin1String(mSetName)));
}

// The other filter's answers come through the same signal.
void PumpAnalogFilterNumSamplesBase::onGetNumSamples(std::uint8_t attribute, std::size_t numSamples)
{
    if (attribute != this->attribute())
        return;
    // The base hears of the answer before the listeners do, so a directly connected slot that asks
    // again starts its Get after this one is settled.
    onAckGetValue(attribute);
    emit numSamplesChanged(numSamples);
}

void PumpAnalogFilterNumSamplesBase::onSetNumSamplesAck(std::uint8_t attribute, bool success, std::uint8_t id)
{
    // Without this check, a refused Set of the other filter would be logged and handled as this
    // one's.
    if (attribute != this->attribute())
        return;
    // There is no return after the log line: the base needs the result of a refused Set as well,
    // or the read-back would not follow.
    if (!success)
        logInfo(QStringLiteral("onSetNumSamples, FAIL"));
    // setSuccess or setValueAborted, then the read-back through setAnswered.
    onSetResultOfId(attribute, success, id);
}

// The attribute and the two requests must belong to the same filter. With the voltage getter here,
// the answer would carry another attribute and onGetNumSamples would drop it.
PumpAnalogFilterNumSamplesCurrent::PumpAnalogFilterNumSamplesCurrent(ProtocolCommsInterface* comms)
    : PumpAnalogFilterNumSamplesBase(comms, AnalogFilterObject::NumSamplesCurrent, QStringLiteral("NumSamplesCurrent"),
                                     &AnalogFilterObject::GetNumSamplesCurrent, "GetNumSamplesCurrent",
                                     &AnalogFilterObject::SetNumSamplesCurrent, "SetNumSamplesCurrent")
{
}

// The attribute, both requests and both names change together; the names only reach the log.
PumpAnalogFilterNumSamplesVoltage::PumpAnalogFilterNumSamplesVoltage(ProtocolCommsInterface* comms)
    : PumpAnalogFilterNumSamplesBase(comms, AnalogFilterObject::NumSamplesVoltage, QStringLiteral("NumSamplesVoltage"),
                                     &AnalogFilterObject::GetNumSamplesVoltage, "GetNumSamplesVoltage",
                                     &AnalogFilterObject::SetNumSamplesVoltage, "SetNumSamplesVoltage")
{
}

// The limits are only read, so there are no connections for the answer or the time-out of a Set.
PumpAnalogFilterNumSamplesLimitsBase::PumpAnalogFilterNumSamplesLimitsBase(ProtocolCommsInterface* comms,
                                                                           std::uint8_t attribute,
                                                                           const QString& name, GetRequest get,
                                                                           const char* getName)
    : PumpValueBase(attribute, name)
    , mAnalogFilterObject(comms->protocolObjects()->analogFilterObject())
    , mGet(get)
    , mGetName(getName)
{
    moveToThread(comms->thread());

    connect(mAnalogFilterObject, &AnalogFilterObject::getTimeout, this,
            &PumpAnalogFilterNumSamplesLimitsBase::onGetValueTimeout);
    // A resend is a new call of the getter, which logs by itself if it can't be sent.
    connect(this, &PumpAnalogFilterNumSamplesLimitsBase::retryGetValue, this,
            &PumpAnalogFilterNumSamplesLimitsBase::getNumSamplesLimits);
    connect(mAnalogFilterObject, &AnalogFilterObject::ackGetNumSamplesLimits, this,
            &PumpAnalogFilterNumSamplesLimitsBase::onGetNumSamplesLimits);
    connect(mAnalogFilterObject, &AnalogFilterObject::nakGet, this, &PumpAnalogFilterNumSamplesLimitsBase::onNakGetValue);
}

void PumpAnalogFilterNumSamplesLimitsBase::getNumSamplesLimits()
{
    if (!(mAnalogFilterObject->*mGet)())
        logInfo(QStringLiteral("getNumSamplesLimits, can't send %1").arg(QLatin1String(mGetName)));
}

void PumpAnalogFilterNumSamplesLimitsBase::onGetNumSamplesLimits(std::uint8_t attribute, std::size_t minimum,
                                                                 std::size_t maximum)
{
    // Both filters' limits arrive through one signal, so the other filter's range is dropped here.
    if (attribute != this->attribute())
        return;
    // Settles the Get in the base before listeners run, as for the sample count.
    onAckGetValue(attribute);
    // Both bounds travel in one signal, so a listener never pairs a new minimum with an old
    // maximum.
    emit numSamplesLimitsChanged(minimum, maximum);
}

// As with the sample counts, the getter must match the attribute, or its answer is filtered out.
PumpAnalogFilterNumSamplesCurrentLimits::PumpAnalogFilterNumSamplesCurrentLimits(ProtocolCommsInterface* comms)
    : PumpAnalogFilterNumSamplesLimitsBase(comms, AnalogFilterObject::NumSamplesCurrentLimits,
                                           QStringLiteral("NumSamplesCurrentLimits"),
                                           &AnalogFilterObject::GetNumSamplesCurrentLimits, "GetNumSamplesCurrentLimits")
{
}

PumpAnalogFilterNumSamplesVoltageLimits::PumpAnalogFilterNumSamplesVoltageLimits(ProtocolCommsInterface* comms)
    : PumpAnalogFilterNumSamplesLimitsBase(comms, AnalogFilterObject::NumSamplesVoltageLimits,
                                           QStringLiteral("NumSamplesVoltageLimits"),
                                           &AnalogFilterObject::GetNumSamplesVoltageLimits, "GetNumSamplesVoltageLimits")
{
}

} // namespace communication
