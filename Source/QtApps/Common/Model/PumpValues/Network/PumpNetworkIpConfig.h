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
// refusal or time-out belongs to the request of its id: its Sets go by id as PumpValueBase
// sends them, each sent once or resent by its own flag. So the late answer of an address Set
// is that Set's, whatever Set of the value (a settings load's) went out and was answered
// since. An id the request log hands out again names the newer request. A sender follows its
// own Set by a ticket (setWithTicket, as PumpValueBase::followSet).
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

private slots:
    void onUpdateIpConfig(baltrin::protocol::IpConfig ipConfig);
    void onGetIpConfigResult(baltrin::protocol::IpConfig ipConfig);
    void onSetDefaultValueSuccess(bool success);
    void onGetTimedOut(std::uint8_t attribute, std::uint8_t id);
    void onAckReset(std::uint8_t attribute, std::uint8_t id);
    void onRefused(std::uint8_t attribute, std::uint8_t id);

private:
    // The Gets and Resets sent, by id (the Sets are the base's).
    enum class Operation { Get, Reset };

    // Takes the request of that id out of the ones sent; nothing when it is not one of them.
    std::optional<Operation> take(std::uint8_t id);

    objects::NetworkObject* mNetworkObject;
    std::map<std::uint8_t, Operation> mSent;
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
