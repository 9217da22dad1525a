#pragma once

#include <atomic>

#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class DeviceObject;
}

// Restarts the pump (device object, Reset of attribute 0), with one request per call: a
// resend would restart it again. The reset remembers who asked for it, and each of its ends
// names that asker: resetFinished(asker, Accepted) when the pump acknowledges (then
// acknowledged), Refused or TimedOut otherwise, and an acknowledgement or refusal that comes
// late follows its TimedOut as another resetFinished (see PumpValueBase). resetNotSent(asker)
// when nothing went out: another reset is busy, or the request could not be sent.
//
// Busy from a reset sent, whoever asked, until the pump refused it, until no late answer
// can come for it any more, or, once acknowledged, until its connection ends: the session
// it ends is over then. reset() may be called from any thread.
class PumpReset : public PumpValueBase {
    Q_OBJECT
public:
    enum class Asker { User, SettingsLoad, PumpHead, Firmware, TorqueIndex };
    Q_ENUM(Asker)

    explicit PumpReset(ProtocolCommsInterface* comms);

    bool isBusy() const { return mBusy.load(); }

    // Sends the reset for the asker; false, with resetNotSent(asker), when nothing went out.
    bool reset(communication::PumpReset::Asker asker);

signals:
    void resetFinished(communication::PumpReset::Asker asker, communication::SetOutcome::Value outcome);
    void resetNotSent(communication::PumpReset::Asker asker);
    // The reset went out for the asker.
    void resetSent(communication::PumpReset::Asker asker);
    // The pump acknowledged the reset, in time or late: it restarts.
    void acknowledged();
    void busyChanged(bool busy);

public slots:
    // The device object's reset signals carry no attribute.
    void onResetAck();
    void onResetTimeout();
    void onResetRefused();

private:
    void setBusy(bool busy);
    void finished(SetOutcome::Value outcome);

    objects::DeviceObject* mDeviceObject;
    std::atomic<bool> mBusy{false};
    // Who asked for the reset sent last; the log lets no second one out while it may be answered.
    std::atomic<Asker> mAsker{Asker::User};
};

} // namespace communication

Q_DECLARE_METATYPE(communication::PumpReset::Asker)
