#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "Controller/KnownValues.h"

#include "Core/Communication/ProtocolObjects/DeviceObject/DeviceDetails.h"
#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Core/Communication/ProtocolObjects/SemanticVersion.h"
#include "Controller/PumpBound.h"

namespace communication {

class PumpValues;

namespace objects {
class ProtocolObjects;
}

// Who the pump is: the device and pump records it reports and the protocol
// version found while probing, as texts and flags for QML. A text the connected pump has
// not reported is empty and not in `known`; forgetPump() (the pump went) forgets them all.
class PumpDetailsController : public QObject, public communication::PumpBound {
    Q_OBJECT
    Q_PROPERTY(QString deviceType READ deviceType NOTIFY deviceDetailsChanged)
    Q_PROPERTY(QString appVersion READ appVersion NOTIFY deviceDetailsChanged)
    Q_PROPERTY(QString partNumber READ partNumber NOTIFY pumpDetailsChanged)
    Q_PROPERTY(QString pumpType READ pumpType NOTIFY pumpDetailsChanged)
    Q_PROPERTY(QString pumpSerial READ pumpSerial NOTIFY pumpDetailsChanged)
    Q_PROPERTY(QString headType READ headType NOTIFY pumpDetailsChanged)
    Q_PROPERTY(QString motorType READ motorType NOTIFY pumpDetailsChanged)
    Q_PROPERTY(QString productDescription READ productDescription NOTIFY pumpDetailsChanged)
    Q_PROPERTY(bool isStepperPump READ isStepperPump NOTIFY pumpDetailsChanged)
    Q_PROPERTY(bool isNetworkPump READ isNetworkPump NOTIFY pumpDetailsChanged)
    Q_PROPERTY(QString protocolVersion READ protocolVersion NOTIFY protocolVersionChanged)
    // The names of the properties above that the connected pump has reported (value true).
    Q_PROPERTY(QVariantMap known READ known NOTIFY knownChanged)
public:
    PumpDetailsController(QObject* parent, objects::ProtocolObjects* protocolObjects, PumpValues* values);

    QString deviceType() const;
    QString appVersion() const;
    QString partNumber() const;
    QString pumpType() const;
    QString pumpSerial() const;
    QString headType() const;
    QString motorType() const;
    QString productDescription() const;
    bool isStepperPump() const;
    bool isNetworkPump() const;
    QString protocolVersion() const;
    QVariantMap known() const { return mPump.known.map(); }

    // Asks the pump for both records; the answers arrive through the connections. A record
    // given up (no answer after its resends) is asked for again every kAskAgainMs until it comes,
    // for as long as the pump asked is the connected one: without it the screens would tell a
    // version mismatch, or leave the network settings out, for the whole connection.
    Q_INVOKABLE void requestDetails();

    static constexpr int kAskAgainMs = 3000;

signals:
    void deviceDetailsChanged(communication::objects::DeviceDetails details);
    void pumpDetailsChanged(communication::objects::PumpDetails details);
    void protocolVersionChanged();
    void knownChanged();

public slots:
    // Both records and the protocol version back to not known, with their change signals.
    void forgetPump() override;
    void deviceDetailsUpdate(communication::objects::DeviceDetails details);
    void pumpDetailsUpdate(communication::objects::PumpDetails details);
    void versionChanged(baltrin::SemanticVersion version);

private:
    // The record (device details: true) was given up: asked again later if still not known.
    void askAgainLater(bool deviceDetails);

    objects::ProtocolObjects* mProtocolObjects;
    PumpValues* mValues;

    // What this controller holds of the connected pump; forgetPump() resets it whole.
    struct PumpState
    {
        objects::DeviceDetails deviceDetails{};
        objects::PumpDetails pumpDetails{};
        QString protocolVersion;
        KnownValues known;
    } mPump;
    // Counts the pumps asked: a record is asked again only of the pump that was asked first.
    int mAsked = 0;
    bool mAsking = false;
};

} // namespace communication
