#pragma once

#include <QList>

#include <cstdint>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;
class PumpReset;

namespace objects {
class MotorStepperObject;
}

// The stepper's torque index (stepper object, attribute 5). A new index takes effect
// after a restart, so an accepted Set gives setSuccess and then the reset of the given
// PumpReset, without a read-back; a refused one gives setValueAborted and the index is
// read back.
class PumpTorqueIndex : public PumpValueBase {
    Q_OBJECT
public:
    PumpTorqueIndex(ProtocolCommsInterface* comms, PumpReset* reset);

public slots:
    void getTorqueIndex();
    void setTorqueIndexAndReboot(std::uint8_t index);

signals:
    void getTorqueIndexResponse(std::uint8_t index);

private slots:
    void onGetTorqueIndexResponse(std::uint8_t index);
    void onSetTorqueIndexAck(std::uint8_t attribute);
    void onSetTorqueIndexRefused(std::uint8_t attribute);
    void retrySetTorqueIndex();

private:
    PumpReset* mReset;
    objects::MotorStepperObject* mStepperObject;
    std::uint8_t mIndex = 0;
};

// The torque targets in amperes that the index chooses from (attribute 6), read only.
class PumpTorqueTargets : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpTorqueTargets(ProtocolCommsInterface* comms);

public slots:
    void getTorqueTargets();

signals:
    void getTorqueTargetsResponse(QList<float> targets);

private slots:
    void onGetTorqueTargetsResponse(QList<float> targets);

private:
    objects::MotorStepperObject* mStepperObject;
};

} // namespace communication
