#pragma once

#include <QFile>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <map>

#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Model/PumpSettings/PumpSettingsResult.h"

namespace communication {
class PumpValues;
}

namespace pumpSettings {

class PumpSettingsObjectInterface;

// What the settings save and load share: the file, the document, the pass time-out, the
// pump details and the areas of the pass that runs. A pass asks for the pump details,
// builds the areas that fit the pump, lets them talk to the pump and reports one result.
// One pass runs at a time, across the save and the load given to SetPeer: a start while
// one runs is refused, logged and reported as Busy. A pass belongs to the connection it
// began on: it sends on no other, and the end of that connection ends it at once.
class PumpSettings : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 5000;
    // A settings file is a few hundred bytes; anything this large is not one.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    explicit PumpSettings(communication::PumpValues* values);
    ~PumpSettings() override;

    // From the start of a pass until its result (for a load, until its pump reset).
    virtual bool IsBusy() const;
    // The other settings object, whose passes exclude this one's.
    void SetPeer(const PumpSettings* peer) { mPeer = peer; }

signals:
    void pumpDetailsReceived();
    // IsBusy() may have changed: a pass started or ended, or a load's reset went out.
    void busyChanged();

private slots:
    void onGetPumpDetailsResponse(communication::objects::PumpDetails details);
    // Ends a running pass whose connection is gone.
    void checkConnection();

protected:
    // False, and logged, while this object or its peer runs a pass.
    bool MayStart(const char* operation) const;
    // Names the file after the URL's local path, with `suffix` added to a name that has none (see
    // files::DialogFile); false, and logged, for a URL that is not a local file.
    bool SetFile(const QUrl& url, const QString& suffix = QString());
    // Takes the link's connection as the pass's, asks for the pump details and starts the time-out.
    // With no port open (a start clicked just after the pump went) it ends as ConnectionLost at once.
    void BeginPass();
    // Issues requests of the pass on its connection only; false, nothing issued, once it has ended.
    bool Send(const std::function<void()>& send);
    // The pass's connection ended while it ran: nothing more is sent, and it reports ConnectionLost.
    virtual void ConnectionLost() = 0;
    void CreateObjects();
    // Ends the pass: stops the time-out, forgets a details answer still awaited and deletes the areas.
    void DeleteObjects();

    QJsonObject mRoot;
    QFile mFile;
    communication::PumpValues* mValues;
    QTimer mTimeout;
    std::map<QString, PumpSettingsObjectInterface*> mObjects; // in name order
    communication::objects::PumpDetails mPumpDetails;
    bool mAwaitingDetails = false;

private:
    void StartTimeout();

    std::uint64_t mConnection = 0;
    // The link's connection while its port is open, as its notices tell.
    std::uint64_t mOpenConnection = 0;
    const PumpSettings* mPeer = nullptr;
};

} // namespace pumpSettings
