#pragma once

#include <QString>

#include <cstdint>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class AnalogInputObject;
}

// A live reading of the analogue input object, subscribed through the base and passed
// on unchanged as each update arrives. The object acknowledges subscriptions by
// ackResult, which reaches the base's onAckSubscribe here.
class PumpAnalogReading : public PumpValueBase {
    Q_OBJECT
protected:
    PumpAnalogReading(ProtocolCommsInterface* comms, std::uint8_t attribute, const QString& name);

    objects::AnalogInputObject* mAnalogInputObject;
};

// Input current in microamperes (attribute 0).
class PumpInputCurrent : public PumpAnalogReading {
    Q_OBJECT
public:
    explicit PumpInputCurrent(ProtocolCommsInterface* comms);
signals:
    void inputCurrentChanged(float inputCurrentUa);
private slots:
    void onUpdateInputCurrent(float inputCurrentUa);
};

// Input voltage in millivolts (attribute 1).
class PumpInputVoltage : public PumpAnalogReading {
    Q_OBJECT
public:
    explicit PumpInputVoltage(ProtocolCommsInterface* comms);
signals:
    void inputVoltageChanged(float voltageMv);
private slots:
    void onUpdateInputVoltage(float voltageMv);
};

// Input frequency in hertz (attribute 2).
class PumpInputFrequency : public PumpAnalogReading {
    Q_OBJECT
public:
    explicit PumpInputFrequency(ProtocolCommsInterface* comms);
signals:
    void inputFrequencyChanged(float frequencyHz);
private slots:
    void onUpdateInputFrequency(float frequencyHz);
};

// Supply (bus) voltage in millivolts (attribute 3).
class PumpBusVoltage : public PumpAnalogReading {
    Q_OBJECT
public:
    explicit PumpBusVoltage(ProtocolCommsInterface* comms);
signals:
    void busVoltageChanged(float busVoltageMv);
private slots:
    void onUpdateBusVoltage(float busVoltageMv);
};

// Temperature in degrees Celsius (attribute 4).
class PumpTemperature : public PumpAnalogReading {
    Q_OBJECT
public:
    explicit PumpTemperature(ProtocolCommsInterface* comms);
signals:
    void tempChanged(float temperatureC);
private slots:
    void onUpdateTemperature(float temperatureC);
};

} // namespace communication
