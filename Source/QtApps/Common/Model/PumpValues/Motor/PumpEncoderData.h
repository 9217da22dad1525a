#pragma once

#include <QString>

#include "Definitions/EncoderData.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class MotorObject;
}

// The motor encoder's diagnostics (motor object, attribute 4), read on request. Each
// record is logged at INFO, which is how the diagnostics are read, and passed on.
class PumpEncoderData : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpEncoderData(ProtocolCommsInterface* comms);

    // The INFO text logged for a record.
    static QString describe(const baltrin::encoder::EncoderData& data);

public slots:
    void getEncoderData();

signals:
    void getEncoderDataResult(baltrin::encoder::EncoderData data);

private slots:
    void onGetEncoderDataResult(baltrin::encoder::EncoderData data);

private:
    objects::MotorObject* mMotorObject;
};

} // namespace communication
