/*
 * Forwards five live readings from one shared protocol object to their own signals. The common
 * base sets up the subscription and its acknowledgement, and each concrete class connects one
 * update signal. Every reading has an update signal of its own, so the handlers need no attribute
 * check, unlike those of the filter values. No reading is stored here: a listener that connects
 * late sees nothing until the next update.
 */
#include "PumpAnalogReadings.h"

#include <QThread>

#include "Core/Communication/ProtocolCommsInterface.h"
#include "Core/Communication/ProtocolObjects/AnalogInputObject.h"
#include "Core/Communication/ProtocolObjects/ProtocolObjects.h"

namespace communication {

using objects::AnalogInputObject;

namespace {

// Shared by all five readings: one update a second each.
constexpr std::uint16_t kPeriodMs = 1000;

} // namespace

// The object is looked up twice because the base class is initialised before mAnalogInputObject;
// passing the member to the base would read it before it has a value.
PumpAnalogReading::PumpAnalogReading(ProtocolCommsInterface* comms, std::uint8_t attribute, const QString& name)
    : PumpValueBase(attribute, name, comms->protocolObjects()->analogInputObject(), kPeriodMs, true)
    , mAnalogInputObject(comms->protocolObjects()->analogInputObject())
{
    moveToThread(comms->thread());
    connect(mAnalogInputObject, &AnalogInputObject::ackResult, this, &PumpAnalogReading::onAckSubscribe);
}

PumpInputCurrent::PumpInputCurrent(ProtocolCommsInterface* comms)
    : PumpAnalogReading(comms, AnalogInputObject::InputCurrent, QStringLiteral("InputCurrent"))
{
    // The base constructor has already run, so the inherited pointer is set and the object is in
    // the comms thread.
    connect(mAnalogInputObject, &AnalogInputObject::updateInputCurrent, this, &PumpInputCurrent::onUpdateInputCurrent);
}

void PumpInputCurrent::onUpdateInputCurrent(float inputCurrentUa)
{
    emit inputCurrentChanged(inputCurrentUa);
}

PumpInputVoltage::PumpInputVoltage(ProtocolCommsInterface* comms)
    : PumpAnalogReading(comms, AnalogInputObject::InputVoltage, QStringLiteral("InputVoltage"))
{
    connect(mAnalogInputObject, &AnalogInputObject::updateInputVoltage, this, &PumpInputVoltage::onUpdateInputVoltage);
}

void PumpInputVoltage::onUpdateInputVoltage(float voltageMv)
{
    emit inputVoltageChanged(voltageMv);
}

PumpInputFrequency::PumpInputFrequency(ProtocolCommsInterface* comms)
    : PumpAnalogReading(comms, AnalogInputObject::InputFrequency, QStringLiteral("InputFrequency"))
{
    connect(mAnalogInputObject, &AnalogInputObject::updateFrequency, this, &PumpInputFrequency::onUpdateInputFrequency);
}

void PumpInputFrequency::onUpdateInputFrequency(float frequencyHz)
{
    emit inputFrequencyChanged(frequencyHz);
}

PumpBusVoltage::PumpBusVoltage(ProtocolCommsInterface* comms)
    : PumpAnalogReading(comms, AnalogInputObject::BusVoltage, QStringLiteral("BusVoltage"))
{
    connect(mAnalogInputObject, &AnalogInputObject::updateBusVoltage, this, &PumpBusVoltage::onUpdateBusVoltage);
}

void PumpBusVoltage::onUpdateBusVoltage(float busVoltageMv)
{
    emit busVoltageChanged(busVoltageMv);
}

PumpTemperature::PumpTemperature(ProtocolCommsInterface* comms)
    : PumpAnalogReading(comms, AnalogInputObject::Temperature, QStringLiteral("Temperature"))
{
    connect(mAnalogInputObject, &AnalogInputObject::updateTemperature, this, &PumpTemperature::onUpdateTemperature);
}

// The value leaves under a shorter signal name, tempChanged, but in the same unit.
void PumpTemperature::onUpdateTemperature(float temperatureC)
{
    emit tempChanged(temperatureC);
}

} // namespace communication
