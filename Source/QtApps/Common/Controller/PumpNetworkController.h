#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "Controller/KnownValues.h"
#include "Controller/SetOutcomes.h"
#include "Core/Communication/ProtocolObjects/NetworkObject.h"
#include "Controller/PumpBound.h"

namespace communication {

class ProtocolCommsInterface;
class PumpValues;

// The network module's IP configuration and MAC address for QML, as dotted-quad and
// colon-separated texts, and the user's change of the IP configuration. The IP
// properties follow the pump's subscription updates only: subscribe() first. What it
// holds of a pump goes with the pump (forgetPump), and is not known until the next one
// reports it.
class PumpNetworkController : public QObject, public communication::PumpBound {
    Q_OBJECT
    Q_PROPERTY(bool dhcpEnabled READ dhcpEnabled NOTIFY ipConfigChanged)
    Q_PROPERTY(QString gatewayAddress READ gatewayAddress NOTIFY ipConfigChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipConfigChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask NOTIFY ipConfigChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    // The names of the properties above that the connected pump has reported (value true).
    Q_PROPERTY(QVariantMap known READ known NOTIFY knownChanged)
    // An address Set (which restarts the module, so it is sent once) awaits its answer, also a
    // late one (see PumpValueBase): setIpConfig sends nothing meanwhile.
    Q_PROPERTY(bool ipConfigBusy READ ipConfigBusy NOTIFY ipConfigBusyChanged)
public:
    // The link is not needed: the values are reached through the container.
    PumpNetworkController(ProtocolCommsInterface* comms, PumpValues* values, QObject* parent);

    bool dhcpEnabled() const;
    QString gatewayAddress() const;
    QString ipAddress() const;
    QString subnetMask() const;
    QString macAddress() const;
    QVariantMap known() const { return mPump.known.map(); }
    bool ipConfigBusy() const { return mIpConfigBusy; }

signals:
    void ipConfigChanged();
    void macAddressChanged();
    void knownChanged();
    void ipConfigBusyChanged();
    // A Set for the named value (ipConfig) ended: Accepted, Refused or TimedOut;
    // NotKnown when it was not sent because the pump has not reported its IP configuration.
    void setFinished(QString value, communication::SetOutcome::Value outcome);
    // The answer to a Set that setFinished told as TimedOut, come late: Accepted or Refused.
    void lateSetFinished(QString value, communication::SetOutcome::Value outcome);

public slots:
    // The IP configuration, then the link status.
    void subscribe();
    void getAnybusModule();
    void getAnybusVersion();
    void getMacAddress();
    // With DHCP the texts are not looked at and the addresses go as 0.0.0.0. Otherwise
    // each text must be exactly four decimal numbers 0 to 255 joined by '.'; if one is
    // not, nothing is sent and the result is false. Nothing is sent either, and the result
    // is false, while the pump has not reported its IP configuration. The properties change
    // only when the pump reports the new configuration.
    bool setIpConfig(bool dhcp, const QString& ip, const QString& subnetMask, const QString& gateway);
    // Forgets the IP configuration and MAC address of the pump whose session ended.
    void forgetPump() override;

private slots:
    void pumpNetworkIpConfig_ipConfigChanged(baltrin::protocol::IpConfig ipConfig);
    void pumpNetworkMacAddress_macAddressChanged(QString macAddress);

private:
    // Everything held of the connected pump, forgotten as a whole.
    struct PumpState {
        baltrin::protocol::IpConfig ipConfig{};
        QString macAddress;
        KnownValues known;
    };

    void setIpConfigBusy(bool busy);
    // True when the ticket is the controller's Set awaiting its end; otherwise the end is logged.
    bool ownSet(quint64 ticket, SetOutcome::Value outcome) const;
    void endOwnSet();

    PumpValues* mValues;
    PumpState mPump;
    bool mIpConfigBusy = false;
    // The ticket of the address Set that this controller sent and follows, until its last end
    // (its answer, or, after a time-out, its late answer or the end of that wait); 0: none.
    quint64 mOwnSet = 0;
    quint64 mTickets = 0;
};

} // namespace communication
