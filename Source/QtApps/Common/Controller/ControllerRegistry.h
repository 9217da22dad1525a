#pragma once

#include <QObject>

namespace communication {

class ProtocolCommsInterface;
class PumpDetailsController;
class PumpNetworkController;
class PumpSessionController;
class PumpValues;

// Creates the controllers and publishes each to QML as the singleton "cpp.<Class>";
// every controller is deleted when the application is about to quit.
class ControllerRegistry : public QObject {
    Q_OBJECT
public:
    ControllerRegistry(ProtocolCommsInterface* comms, PumpValues* values, QObject* application);

    PumpSessionController* sessionController() const { return mSessionController; }
    PumpDetailsController* detailsController() const { return mDetailsController; }

private:
    void RegisterDetailsController();
    void RegisterNetworkController();
    void RegisterSessionController();

    QObject* mApplication;
    PumpValues* mValues;
    PumpDetailsController* mDetailsController;
    PumpSessionController* mSessionController;
    PumpNetworkController* mNetworkController;
};

} // namespace communication
