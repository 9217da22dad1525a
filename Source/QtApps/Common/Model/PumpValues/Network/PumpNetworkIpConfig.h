#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "Core/Communication/ProtocolObjects/NetworkObject.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

// The network module's IP configuration (network attribute 4, every second and on
// change): read, written, reset to the module's default and watched.
//
// A Set ends in setSuccess or setValueAborted (refused, or no answer after three
// sends; a Set without the suppress-reset flag restarts the module and is sent once, and its
// answer may still come late: see PumpValueBase); a Reset in ipResetResult(true) or
// ipResetResult(false) when refused. The network object reports every refusal of this
// attribute, whatever its operation, through one signal without the operation, with the id
// of the request refused: the value keeps the id of each request it sent, and an answer,
// refusal or time-out belongs to the request of its id. So the late answer of an address Set
// is that Set's, whatever Set of the value (a settings load's) went out and was answered
// since. An id the request log hands out again names the newer request.
//
// A sender that follows its own Set gives it a ticket (not 0): the value keeps it with the
// request's id, through resends, and ends that Set, and only that one, with setOfTicketFinished:
// its answer in time, its time-out, or NotSent when it could not go out. A TimedOut is followed
// by exactly one more end of it: its late answer (lateSetOfTicketFinished) or lateWaitOfTicketEnded
// (no late answer can come, at once when none is awaited). Sets without a ticket (0) end the
// same way, for the same signals.
class PumpNetworkIpConfig : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpNetworkIpConfig(ProtocolCommsInterface* comms);

public slots:
    void get();
    void set(baltrin::protocol::IpConfig ipConfig, bool suppressReset);
    void set(baltrin::protocol::IpConfig ipConfig);
    // A Set that the sender follows by its ticket (see above).
    void setWithTicket(baltrin::protocol::IpConfig ipConfig, bool suppressReset, quint64 ticket);
    void reset();

signals:
    // The pump reported a change (subscription).
    void ipConfigUpdate(baltrin::protocol::IpConfig ipConfig);
    // The answer to get().
    void getIpConfigResult(baltrin::protocol::IpConfig ipConfig);
    void ipResetResult(bool success);
    // The ends of each Set by its sender's ticket (see above).
    void setOfTicketFinished(quint64 ticket, communication::SetOutcome::Value outcome);
    void lateSetOfTicketFinished(quint64 ticket, communication::SetOutcome::Value outcome);
    void lateWaitOfTicketEnded(quint64 ticket);

private slots:
    void onUpdateIpConfig(baltrin::protocol::IpConfig ipConfig);
    void onGetIpConfigResult(baltrin::protocol::IpConfig ipConfig);
    void onSetDefaultValueSuccess(bool success);
    void retrySet();
    void onGetTimedOut(std::uint8_t attribute, std::uint8_t id);
    void onSetTimedOut(std::uint8_t attribute, std::uint8_t id);
    void onAckSet(std::uint8_t attribute, std::uint8_t id);
    void onAckReset(std::uint8_t attribute, std::uint8_t id);
    void onRefused(std::uint8_t attribute, std::uint8_t id);

private:
    enum class Operation { Get, Set, Reset };
    struct Sent {
        Operation operation = Operation::Get;
        // A Set's record and flag, which a resend repeats.
        baltrin::protocol::IpConfig ipConfig{};
        bool suppressReset = false;
        quint64 ticket = 0;
    };

    // Takes the request of that id out of the ones sent; nothing when it is not this value's.
    std::optional<Sent> take(std::uint8_t id);
    // The answer of a Set, in time or late, told by its ticket.
    void endOfTicket(const Sent& set, communication::SetOutcome::Value outcome, bool late);
    // A Set whose late answer is awaited answers with this id.
    bool isLateSet(std::uint8_t id) const;
    bool sendSet(const Sent& set);

    objects::NetworkObject* mNetworkObject;
    // The Set being resent after a time-out, and whether it went out again.
    Sent mResent;
    bool mResendSent = false;
    std::map<std::uint8_t, Sent> mSent;
    std::optional<std::uint8_t> mLateSetId;
};

// The module's link status (network attribute 5, every second and on change), as
// four flags; only ever subscribed.
class PumpNetworkLinkStatus : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpNetworkLinkStatus(ProtocolCommsInterface* comms);

signals:
    void linkConnectedUpdate(bool linkConnected);
    void port1ConnectedUpdate(bool port1Connected);
    void port2ConnectedUpdate(bool port2Connected);
    void ipEstablishedUpdate(bool ipEstablished);

private slots:
    void onUpdateLinkStatus(bool linkConnected, bool port1Connected, bool port2Connected, bool ipEstablished);
};

} // namespace communication
