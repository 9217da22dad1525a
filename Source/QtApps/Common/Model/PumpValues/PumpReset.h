#pragma once

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class DeviceObject;
}

// Restarts the pump (device object, Reset of attribute 0), with one request per call: a
// resend would restart it again. Ends in setSuccess when the pump acknowledges, in
// setValueAborted when it refuses or never answers, and in resetNotSent when the request
// could not be sent.
class PumpReset : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpReset(ProtocolCommsInterface* comms);

signals:
    void resetNotSent();

public slots:
    void reset();
    // The device object's reset signals carry no attribute.
    void onResetAck();
    void onResetTimeout();
    void onResetRefused();

private:
    objects::DeviceObject* mDeviceObject;
};

} // namespace communication
