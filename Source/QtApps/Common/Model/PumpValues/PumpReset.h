#pragma once

#include <atomic>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class DeviceObject;
}

// Restarts the pump (device object, Reset of attribute 0), with one request per call: a
// resend would restart it again. Ends in setSuccess when the pump acknowledges, in
// setValueAborted when it refuses or never answers, and in resetNotSent when the request
// could not be sent; an acknowledgement that comes late still ends in setSuccess (see
// PumpValueBase).
//
// Busy from a reset sent, whoever asked, until the pump refused it, until no late answer
// can come for it any more, or, once acknowledged, until its connection ends: the session
// it ends is over then. A reset asked for while busy does nothing (logged). reset() may
// be called from any thread.
class PumpReset : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpReset(ProtocolCommsInterface* comms);

    bool isBusy() const { return mBusy.load(); }

signals:
    void resetNotSent();
    void busyChanged(bool busy);

public slots:
    void reset();
    // The device object's reset signals carry no attribute.
    void onResetAck();
    void onResetTimeout();
    void onResetRefused();

private:
    void setBusy(bool busy);

    objects::DeviceObject* mDeviceObject;
    std::atomic<bool> mBusy{false};
};

} // namespace communication
