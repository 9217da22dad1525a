#pragma once

#include <QString>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/NetworkObject.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

class ProtocolCommsInterface;

// What the network object reports about the fitted module, read once, never subscribed
// (period 0, on change off). A refused Get clears its count; nothing else follows.

// The module's type byte (network attribute 1), passed on unchanged.
class PumpNetworkAnybusModule : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpNetworkAnybusModule(ProtocolCommsInterface* comms);

public slots:
    void getAnybusModule();

signals:
    void getAnybusModuleResult(baltrin::protocol::AnybusModuleType anybusModuleType);

private slots:
    void onGetAnybusModuleResult(baltrin::protocol::AnybusModuleType anybusModuleType);

private:
    objects::NetworkObject* mNetworkObject;
};

// The module's firmware version (network attribute 2).
class PumpNetworkAnybusVersion : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpNetworkAnybusVersion(ProtocolCommsInterface* comms);

public slots:
    void getAnybusVersion();

signals:
    void getAnybusVersionResult(std::uint8_t major, std::uint8_t minor, std::uint8_t build);

private slots:
    void onGetAnybusVersionResult(std::uint8_t major, std::uint8_t minor, std::uint8_t build);

private:
    objects::NetworkObject* mNetworkObject;
};

// The module's MAC address (network attribute 3), as bytes and as text.
class PumpNetworkMacAddress : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpNetworkMacAddress(ProtocolCommsInterface* comms);

public slots:
    void getMacAddress();

signals:
    void getMacAddressResult(communication::objects::NetworkObject::MacAddress macAddress);
    // Six lower-case hexadecimal pairs joined by ':'.
    void getMacAddressStringResult(QString macAddress);

private slots:
    void onGetMacAddressResult(communication::objects::NetworkObject::MacAddress macAddress);

private:
    objects::NetworkObject* mNetworkObject;
};

// Wipes the module's file system (Reset of network attribute 6). Ends in
// fileSystemResetResult(true) when the pump acknowledges, (false) when it refuses;
// the network object reports no time-out of a Reset, so silence gives no signal.
class PumpNetworkFileSystemReset : public PumpValueBase {
    Q_OBJECT
public:
    explicit PumpNetworkFileSystemReset(ProtocolCommsInterface* comms);

public slots:
    void resetFileSystem();

signals:
    void fileSystemResetResult(bool success);

private slots:
    void onResetFileSystemSuccess(bool success);

private:
    objects::NetworkObject* mNetworkObject;
};

} // namespace communication
