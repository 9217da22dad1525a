#pragma once

#include <QObject>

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

// Creates the controllers and publishes each to QML as the singleton "cpp.<Class>";
// every controller is deleted when the application is about to quit.
class ControllerRegistry : public QObject {
    Q_OBJECT
public:
    ControllerRegistry(ProtocolCommsInterface* comms, PumpValues* values, QObject* application);
    // Deletes the speed-resolution calculators, which have no parent.
    ~ControllerRegistry() override;

    PumpSessionController* sessionController() const { return mSessionController; }
    PumpDetailsController* detailsController() const { return mDetailsController; }

private:
    void RegisterPumpAnalogFilterController();
    void RegisterApplicationSpeedController();
    void RegisterDetailsController();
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
};

} // namespace communication
