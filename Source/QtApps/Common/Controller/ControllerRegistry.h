#pragma once

#include <QList>
#include <QObject>

namespace common {
class MiniZipReader;
}

namespace firmwareUpdate {
class FirmwareUpdateController;
}

namespace speedResolution {
class SpeedResolutionCurrent;
class SpeedResolutionFrequency;
class SpeedResolutionVoltage;
} // namespace speedResolution

namespace communication {

class ProtocolCommsInterface;
class PumpAnalogFilterController;
class PumpApplicationSpeedController;
class PumpDetailsController;
class PumpNetworkController;
class PumpSessionController;
class PumpSettingsController;
class PumpSpeedRangeController;
class PumpValues;
class PumpValuesController;

// Has each object that holds values of a pump (a public slot forgetPump()) forget them: every
// property back to its "not known" start, with its change signal. Objects without one hold none.
void forgetPump(const QList<QObject*>& objects);

// Every object that runs an operation the end of a connection can cut short (a signal
// operationCutShort(QString)) has its reports reach the session controller's list.
void forwardCutShortReports(const QList<QObject*>& objects, PumpSessionController* sessionController);

// Creates the controllers and publishes each to QML as the singleton "cpp.<Class>";
// every controller is deleted when the application is about to quit.
class ControllerRegistry : public QObject {
    Q_OBJECT
public:
    // The zip reader may be null: the firmware update then has no bundles to read.
    ControllerRegistry(ProtocolCommsInterface* comms, PumpValues* values, common::MiniZipReader* zipReader,
                       QObject* application);
    // Without a zip reader, for tests that have no use for firmware bundles.
    ControllerRegistry(ProtocolCommsInterface* comms, PumpValues* values, QObject* application)
        : ControllerRegistry(comms, values, nullptr, application)
    {
    }
    // Deletes the speed-resolution calculators, which have no parent.
    ~ControllerRegistry() override;

    PumpSessionController* sessionController() const { return mSessionController; }
    // Every controller published to QML.
    QList<QObject*> published() const;
    PumpDetailsController* detailsController() const { return mDetailsController; }
    firmwareUpdate::FirmwareUpdateController* firmwareUpdateController() const { return mFirmwareUpdateController; }

private:
    void RegisterPumpAnalogFilterController();
    void RegisterApplicationSpeedController();
    void RegisterDetailsController();
    void RegisterFirmwareUpdateController();
    void RegisterNetworkController();
    void RegisterSessionController();
    void RegisterSettingsController();
    void RegisterValuesController();
    void RegisterSpeedRangeController();

    QObject* mApplication;
    PumpValues* mValues;
    PumpAnalogFilterController* mAnalogFilterController;
    PumpApplicationSpeedController* mApplicationSpeedController;
    PumpDetailsController* mDetailsController;
    PumpSessionController* mSessionController;
    PumpNetworkController* mNetworkController;
    PumpValuesController* mValuesController;
    speedResolution::SpeedResolutionCurrent* mSpeedResolutionCurrent;
    speedResolution::SpeedResolutionVoltage* mSpeedResolutionVoltage;
    speedResolution::SpeedResolutionFrequency* mSpeedResolutionFrequency;
    PumpSpeedRangeController* mSpeedRangeController;
    PumpSettingsController* mSettingsController;
    firmwareUpdate::FirmwareUpdateController* mFirmwareUpdateController;
};

} // namespace communication
