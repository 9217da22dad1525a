#pragma once

#include <QList>
#include <QObject>

#include "Controller/PumpSessionController.h"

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
class PumpBound;
class PumpApplicationSpeedController;
class PumpDetailsController;
class PumpNetworkController;
class PumpSessionController;
class PumpSettingsController;
class PumpSpeedRangeController;
class PumpValues;
class PumpValuesController;

// Has each object that holds values of a pump forget them: every property back to its
// "not known" start, with its change signal.
void forgetPump(const QList<PumpBound*>& objects);

// Each object that runs an operation the end of a connection can cut short has the reports of
// its signal operationCutShort(QString) reach the session controller's list; connected by
// function pointer, so a source whose signal is renamed or changed does not compile.
template <typename... Sources>
void forwardCutShortReports(PumpSessionController* sessionController, Sources*... sources)
{
    (QObject::connect(sources, &Sources::operationCutShort, sessionController, &PumpSessionController::reportCutShort),
     ...);
}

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
    // The published controllers that hold values of a pump.
    QList<PumpBound*> pumpBound() const;
    PumpDetailsController* detailsController() const { return mDetailsController; }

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
