#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "CallIn.h"
#include "PumpDevice.h"

namespace sim {

// The field-network module of a network pump.
struct NetworkModule {
    quint8 moduleType = 0;
    std::array<quint8, 3> version{};   // major, minor, build
    std::array<quint8, 6> macAddress{};
    bool dhcp = true;
    // Host order, the first number of the dotted form in the top byte.
    quint32 ipAddress = 0;
    quint32 subnetMask = 0;
    quint32 gatewayAddress = 0;
    quint8 linkStatus = 0; // bit 0 link, 1 port 1, 2 port 2, 3 IP address established
};

// One simulated pump as a product: what the OEM device, network and logger objects
// report. The built-in profiles agree with the device tables: the pump type names
// the motor and the control, the pumphead suits the motor.
struct PumpProfile {
    static constexpr int kMaxNumberLength = 32;      // serial and part numbers
    static constexpr int kMaxDescriptionLength = 64;
    static constexpr int kMaxLogEntryBytes = 139;    // UTF-8, without the NUL

    QString name;
    quint8 productType = 1; // device details, object 1/1
    quint8 pumpType = 0;
    quint8 motorType = 0;
    quint8 pumpHead = 0;
    QByteArray serialNumber;
    QByteArray partNumber;
    QByteArray productDescription;
    bool isNetworkPump = false;
    bool isStepperPump = false;
    bool tarnPortCliEnable = false;
    std::optional<NetworkModule> network; // only on a network pump
    QStringList eventLog;                  // "milliseconds: text", oldest first

    // A brushless pump with analogue control.
    static PumpProfile analoguePump();
    // A stepper pump controlled over a field network.
    static PumpProfile networkPump();
    // "analogue" or "network".
    static std::optional<PumpProfile> named(const QString& name);
    static QStringList names();

    // The rows of the pumphead table that suit the motor, in table order.
    std::vector<quint8> acceptedPumpHeads() const;
};

// Serves a profile on a PumpDevice: the OEM device object (1/2), the logger (7/1)
// and, for a network pump, the network object (6/1). Sets from the application
// change the profile, so profile() is the pump as it now is.
class ProfileObjects : public QObject {
    Q_OBJECT

public:
    ProfileObjects(PumpDevice& device, const PumpProfile& profile);

    PumpProfile profile() const
    {
        return callIn(this, [this] { return mProfile; });
    }
    // Replaces the whole pump; the network object answers only while there is a module.
    void setProfile(const PumpProfile& profile);

    // The pump's own changes, as from its front panel. False when the head does not
    // suit the motor, or there is no network module.
    bool setPumpHead(quint8 pumpHead);
    bool setLinkStatus(quint8 linkStatus);
    // Entries are cut to what one entry can carry; empty ones are dropped.
    void setEventLog(const QStringList& entries);
    void appendLogEntry(const QString& entry);

private:
    void serveOemDevice();
    void serveLogger();
    void serveNetwork();
    void storeOemDevice();
    void storeNetwork();
    std::optional<Reply> setPumpHeadByName(const Request& request);
    std::optional<Reply> setIpSettings(const Request& request);
    std::optional<Reply> logEntry(quint8 attribute);

    PumpDevice& mDevice;
    PumpProfile mProfile;
    int mLogCursor = 0;
    bool mNetworkServed = false;
};

} // namespace sim
