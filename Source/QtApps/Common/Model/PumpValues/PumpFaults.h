#pragma once

#include <QList>
#include <QMetaType>

#include <cstdint>

#include "Definitions/PumpFaultType.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

namespace objects {
class PumpObject;
}

// The pump's fault flags (pump attribute 1, every second and on change), their
// acknowledgement and the simulation of a fault. Every fault-word update gives the
// whole list of seven faults.
//
// An acknowledgement ends in one ackFaultsFinished: accepted, refused, or timed out when
// its last resend went unanswered or its connection ended; or in ackFaultsNotSent when its
// first request could not be sent, so that nothing went out.
//
// A simulated fault is kept until answered: a time-out resends the same kind, the
// pump's acceptance gives setSuccess then setFaultAck, a refusal setValueAborted.
class PumpFaults : public PumpValueBase {
    Q_OBJECT
public:
    struct FaultStatus
    {
        std::uint64_t faultIndex = 0; // 0 to 6: fault kind faultIndex + 1
        bool active = false;

        friend bool operator==(const FaultStatus& a, const FaultStatus& b)
        {
            return a.faultIndex == b.faultIndex && a.active == b.active;
        }
        friend bool operator!=(const FaultStatus& a, const FaultStatus& b) { return !(a == b); }
    };

    explicit PumpFaults(ProtocolCommsInterface* comms);

    // The list a fault word stands for: fault i is active when bit i + 1 is set.
    static QList<FaultStatus> faultList(std::uint32_t faults);

public slots:
    // Clears the pump's latched faults; the next fault-word update shows the result.
    void ackFaults();
    void set(PumpFaultType type);

signals:
    void faultsChanged(QList<communication::PumpFaults::FaultStatus> faultList);
    void setFaultAck(PumpFaultType type);
    void ackFaultsFinished(communication::SetOutcome::Value outcome);
    void ackFaultsNotSent();

private slots:
    void onUpdateFaults(std::uint32_t faults);
    void onAckSet(PumpFaultType type);
    void retrySet();
    void onAckFaultsResult(bool accepted);
    void onAckFaultsTimeout();

private:
    // again: sent again after its time-out.
    bool sendAck(bool again = false);

    ProtocolCommsInterface* mLink;
    objects::PumpObject* mPumpObject;
    // The connection the acknowledgement went out on, and how often it was sent.
    std::uint64_t mAckConnection = 0;
    std::size_t mAckSends = 0;
    PumpFaultType mFaultType = PumpFaultType::None;
};

} // namespace communication

Q_DECLARE_METATYPE(communication::PumpFaults::FaultStatus)
