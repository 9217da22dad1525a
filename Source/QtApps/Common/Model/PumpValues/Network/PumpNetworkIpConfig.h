#pragma once

#include <QElapsedTimer>

#include <cstdint>
#include <deque>

#include "Core/Communication/ProtocolObjects/NetworkObject.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

// The network module's IP configuration (network attribute 4, every second and on
// change): read, written, reset to the module's default and watched.
//
// A Set ends in setSuccess or setValueAborted (refused, or no answer after three
// sends; a Set without the suppress-reset flag restarts the module and is sent once); a Reset in ipResetResult(true) or ipResetResult(false) when refused. The
// network object reports every refusal of this attribute, whatever its operation,
// through one signal without the operation, so the value keeps its outstanding
// requests in the order sent and lays a refusal on the oldest: the pump answers in
// order. A Reset that is never answered leaves no trace in the object's signals; it
// is forgotten once no answer to it can come any more.
class PumpNetworkIpConfig : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpNetworkIpConfig(ProtocolCommsInterface* comms);

public slots:
    void get();
    void set(baltrin::protocol::IpConfig ipConfig, bool suppressReset);
    void set(baltrin::protocol::IpConfig ipConfig);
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
    void retrySet();
    void onGetTimedOut(std::uint8_t attribute);
    void onSetTimedOut(std::uint8_t attribute);
    void onAckSet(std::uint8_t attribute);
    void onAckReset(std::uint8_t attribute);
    void onRefused(std::uint8_t attribute);

private:
    enum class Operation { Get, Set, Reset };
    struct Outstanding {
        Operation operation;
        qint64 sentMs;
    };

    void sent(Operation operation);
    // Drops the oldest outstanding request of that operation.
    void answered(Operation operation);
    void forgetExpired();

    objects::NetworkObject* mNetworkObject;
    baltrin::protocol::IpConfig mIpConfig{};
    bool mSuppressReset = false;
    std::deque<Outstanding> mOutstanding;
    QElapsedTimer mClock;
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
