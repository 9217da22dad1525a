#pragma once

#include <QObject>
#include <QString>

#include "Core/Communication/ProtocolObjects/NetworkObject.h"

namespace communication {

class ProtocolCommsInterface;
class PumpValues;

// The network module's IP configuration and MAC address for QML, as dotted-quad and
// colon-separated texts, and the user's change of the IP configuration. The IP
// properties follow the pump's subscription updates only: subscribe() first.
class PumpNetworkController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dhcpEnabled READ dhcpEnabled NOTIFY ipConfigChanged)
    Q_PROPERTY(QString gatewayAddress READ gatewayAddress NOTIFY ipConfigChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipConfigChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask NOTIFY ipConfigChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
public:
    // The link is not needed: the values are reached through the container.
    PumpNetworkController(ProtocolCommsInterface* comms, PumpValues* values, QObject* parent);

    bool dhcpEnabled() const;
    QString gatewayAddress() const;
    QString ipAddress() const;
    QString subnetMask() const;
    QString macAddress() const;

signals:
    void ipConfigChanged();
    void macAddressChanged();
    // A Set sent for the named value (ipConfig) ended: outcome "accepted", "refused" or "timedOut".
    void setFinished(QString value, QString outcome);

public slots:
    // The IP configuration, then the link status.
    void subscribe();
    void getAnybusModule();
    void getAnybusVersion();
    void getMacAddress();
    // With DHCP the texts are not looked at and the addresses go as 0.0.0.0. Otherwise
    // each text must be exactly four decimal numbers 0 to 255 joined by '.'; if one is
    // not, nothing is sent and the result is false. The properties change only when
    // the pump reports the new configuration.
    bool setIpConfig(bool dhcp, const QString& ip, const QString& subnetMask, const QString& gateway);

private slots:
    void pumpNetworkIpConfig_ipConfigChanged(baltrin::protocol::IpConfig ipConfig);
    void pumpNetworkMacAddress_macAddressChanged(QString macAddress);

private:
    PumpValues* mValues;
    QString mMacAddress;
    baltrin::protocol::IpConfig mIpConfig{};
};

} // namespace communication
