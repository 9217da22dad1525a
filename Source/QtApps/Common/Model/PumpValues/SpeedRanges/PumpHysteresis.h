#pragma once

#include <QString>

#include <cstdint>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class SpeedCommanderObject;
}

// One input's hysteresis (speed commander object, attribute 4, 8 or 15), write only.
// The pump keeps it as the fifth field of the input's range, so once the pump has
// answered a Set (setSuccess, or setValueAborted when refused) that range is read
// again; its answer reaches the range value.
//
// The float is truncated toward zero to the u32 field. NaN, infinities and values
// whose truncation lies outside 0..2^32-1 are refused: nothing is sent, and the
// value reports setValueAborted.
class PumpHysteresisBase : public PumpValueBase {
    Q_OBJECT
public:
    PumpHysteresisBase(std::uint8_t attribute, std::uint8_t rangeAttribute, const QString& name,
                       ProtocolCommsInterface* comms);

public slots:
    void set(float hysteresis);

private slots:
    void onSetHysteresisAck(std::uint8_t attribute);

private:
    objects::SpeedCommanderObject* mSpeedCommander;
    std::uint8_t mRangeAttribute;
};

class PumpCurrentHysteresis : public PumpHysteresisBase {
    Q_OBJECT
public:
    explicit PumpCurrentHysteresis(ProtocolCommsInterface* comms);
};

class PumpVoltageHysteresis : public PumpHysteresisBase {
    Q_OBJECT
public:
    explicit PumpVoltageHysteresis(ProtocolCommsInterface* comms);
};

class PumpFrequencyHysteresis : public PumpHysteresisBase {
    Q_OBJECT
public:
    explicit PumpFrequencyHysteresis(ProtocolCommsInterface* comms);
};

} // namespace communication
