#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/AnalogFilterData.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class AnalogFilterObject;
}

// The live data of one input filter (analogue filter object, attribute 5 or 6),
// subscribed every 30 ms and passed on unchanged. Both filters' updates come through
// the same signal of the object; each value takes only its own.
class PumpAnalogFilterDataBase : public PumpValueBase {
    Q_OBJECT
signals:
    void filterDataChanged(communication::objects::AnalogFilterData data);

protected:
    PumpAnalogFilterDataBase(ProtocolCommsInterface* comms, std::uint8_t attribute, const QString& name);

private slots:
    void onUpdateFilterData(std::uint8_t attribute, communication::objects::AnalogFilterData data);
};

class PumpAnalogFilterDataCurrent : public PumpAnalogFilterDataBase {
    Q_OBJECT
public:
    explicit PumpAnalogFilterDataCurrent(ProtocolCommsInterface* comms);
};

class PumpAnalogFilterDataVoltage : public PumpAnalogFilterDataBase {
    Q_OBJECT
public:
    explicit PumpAnalogFilterDataVoltage(ProtocolCommsInterface* comms);
};

// The number of samples one input filter averages (attribute 1 or 3). An accepted Set
// gives setSuccess, a refused one "onSetNumSamples, FAIL" and setValueAborted; either
// way the count is then read back, and numSamplesChanged carries the pump's count.
class PumpAnalogFilterNumSamplesBase : public PumpValueBase {
    Q_OBJECT
public slots:
    void getNumSamples();
    void setNumSamples(std::size_t numSamples);

signals:
    void numSamplesChanged(std::size_t numSamples);

protected:
    using GetRequest = bool (objects::AnalogFilterObject::*)();
    using SetRequest = bool (objects::AnalogFilterObject::*)(std::uint64_t, std::uint8_t*);

    // The request names go into the send-failure lines.
    PumpAnalogFilterNumSamplesBase(ProtocolCommsInterface* comms, std::uint8_t attribute, const QString& name,
                                   GetRequest get, const char* getName, SetRequest set, const char* setName);

private slots:
    void onGetNumSamples(std::uint8_t attribute, std::size_t numSamples);
    void onSetNumSamplesAck(std::uint8_t attribute, bool success, std::uint8_t id);

private:
    objects::AnalogFilterObject* mAnalogFilterObject;
    GetRequest mGet;
    SetRequest mSet;
    const char* mGetName;
    const char* mSetName;
};

class PumpAnalogFilterNumSamplesCurrent : public PumpAnalogFilterNumSamplesBase {
    Q_OBJECT
public:
    explicit PumpAnalogFilterNumSamplesCurrent(ProtocolCommsInterface* comms);
};

class PumpAnalogFilterNumSamplesVoltage : public PumpAnalogFilterNumSamplesBase {
    Q_OBJECT
public:
    explicit PumpAnalogFilterNumSamplesVoltage(ProtocolCommsInterface* comms);
};

// The range the pump allows for one filter's sample count (attribute 2 or 4).
class PumpAnalogFilterNumSamplesLimitsBase : public PumpValueBase {
    Q_OBJECT
public slots:
    void getNumSamplesLimits();

signals:
    void numSamplesLimitsChanged(std::size_t minimum, std::size_t maximum);

protected:
    using GetRequest = bool (objects::AnalogFilterObject::*)();

    PumpAnalogFilterNumSamplesLimitsBase(ProtocolCommsInterface* comms, std::uint8_t attribute, const QString& name,
                                         GetRequest get, const char* getName);

private slots:
    void onGetNumSamplesLimits(std::uint8_t attribute, std::size_t minimum, std::size_t maximum);

private:
    objects::AnalogFilterObject* mAnalogFilterObject;
    GetRequest mGet;
    const char* mGetName;
};

class PumpAnalogFilterNumSamplesCurrentLimits : public PumpAnalogFilterNumSamplesLimitsBase {
    Q_OBJECT
public:
    explicit PumpAnalogFilterNumSamplesCurrentLimits(ProtocolCommsInterface* comms);
};

class PumpAnalogFilterNumSamplesVoltageLimits : public PumpAnalogFilterNumSamplesLimitsBase {
    Q_OBJECT
public:
    explicit PumpAnalogFilterNumSamplesVoltageLimits(ProtocolCommsInterface* comms);
};

} // namespace communication
