#pragma once

#include <QObject>

#include <cstdint>

#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"

namespace speedResolution {
class SpeedResolutionCurrent;
class SpeedResolutionFrequency;
class SpeedResolutionVoltage;
} // namespace speedResolution

namespace communication {

class ProtocolCommsInterface;
class PumpValues;

// The speed ranges of the current, voltage and frequency inputs and the enable line's
// fixed speed for QML: each input's profile, the limits the pump allows for it, the
// target speed the input commands now and the speed resolution of the profile.
//
// Every property changes only when the pump answers (a read, a read-back after a
// Set, or a subscription update); the setters only send. Answers are stored as they
// come, unchecked and unordered, and emit their signal even when nothing changed,
// except the enable-line limits, which signal only a limit that changed.
class PumpSpeedRangeController : public QObject {
    Q_OBJECT
    Q_PROPERTY(communication::objects::QSpeedRangeProfile currentProfileDrpm READ currentProfileDrpm NOTIFY
                   currentProfileChanged)
    Q_PROPERTY(communication::objects::QSpeedRangeProfile currentLimitsDrpm READ currentLimitsDrpm NOTIFY
                   currentLimitsChanged)
    Q_PROPERTY(uint currentSpeedResolutionDrpm READ currentSpeedResolutionDrpm NOTIFY currentSpeedResolutionChanged)
    Q_PROPERTY(std::int32_t currentTargetSpeedDrpm READ currentTargetSpeedDrpm NOTIFY currentTargetSpeedChanged)
    Q_PROPERTY(communication::objects::QSpeedRangeProfile frequencyProfileDrpm READ frequencyProfileDrpm NOTIFY
                   frequencyProfileChanged)
    Q_PROPERTY(communication::objects::QSpeedRangeProfile frequencyLimitsDrpm READ frequencyLimitsDrpm NOTIFY
                   frequencyLimitsChanged)
    Q_PROPERTY(std::uint32_t frequencySpeedResolutionDrpm READ frequencySpeedResolutionDrpm NOTIFY
                   frequencySpeedResolutionChanged)
    Q_PROPERTY(std::int32_t frequencyTargetSpeedDrpm READ frequencyTargetSpeedDrpm NOTIFY frequencyTargetSpeedChanged)
    Q_PROPERTY(communication::objects::QSpeedRangeProfile voltageProfileDrpm READ voltageProfileDrpm NOTIFY
                   voltageProfileChanged)
    Q_PROPERTY(communication::objects::QSpeedRangeProfile voltageLimitsDrpm READ voltageLimitsDrpm NOTIFY
                   voltageLimitsChanged)
    Q_PROPERTY(uint voltageSpeedResolutionDrpm READ voltageSpeedResolutionDrpm NOTIFY voltageSpeedResolutionChanged)
    Q_PROPERTY(std::int32_t voltageTargetSpeedDrpm READ voltageTargetSpeedDrpm NOTIFY voltageTargetSpeedChanged)
    Q_PROPERTY(std::int32_t enableLineTargetSpeedDrpm READ enableLineTargetSpeedDrpm NOTIFY enableLineSpeedChanged)
    Q_PROPERTY(std::int32_t enableLineLowerLimitDrpm READ enableLineLowerLimitDrpm NOTIFY enableLineLowerLimitChanged)
    Q_PROPERTY(std::int32_t enableLineUpperLimitDrpm READ enableLineUpperLimitDrpm NOTIFY enableLineUpperLimitChanged)
public:
    // The link is not needed: the values are reached through the container. The
    // calculators are only connected to, not kept.
    PumpSpeedRangeController(ProtocolCommsInterface* comms, PumpValues* values,
                             speedResolution::SpeedResolutionCurrent* currentResolution,
                             speedResolution::SpeedResolutionVoltage* voltageResolution,
                             speedResolution::SpeedResolutionFrequency* frequencyResolution, QObject* parent);

    objects::QSpeedRangeProfile currentProfileDrpm() const { return mCurrentProfile; }
    objects::QSpeedRangeProfile currentLimitsDrpm() const { return mCurrentLimits; }
    uint currentSpeedResolutionDrpm() const { return mCurrentSpeedResolution; }
    std::int32_t currentTargetSpeedDrpm() const { return mCurrentTargetSpeed; }
    objects::QSpeedRangeProfile frequencyProfileDrpm() const { return mFrequencyProfile; }
    objects::QSpeedRangeProfile frequencyLimitsDrpm() const { return mFrequencyLimits; }
    std::uint32_t frequencySpeedResolutionDrpm() const { return mFrequencySpeedResolution; }
    std::int32_t frequencyTargetSpeedDrpm() const { return mFrequencyTargetSpeed; }
    objects::QSpeedRangeProfile voltageProfileDrpm() const { return mVoltageProfile; }
    objects::QSpeedRangeProfile voltageLimitsDrpm() const { return mVoltageLimits; }
    uint voltageSpeedResolutionDrpm() const { return mVoltageSpeedResolution; }
    std::int32_t voltageTargetSpeedDrpm() const { return mVoltageTargetSpeed; }
    std::int32_t enableLineTargetSpeedDrpm() const { return mEnableLineTargetSpeed; }
    std::int32_t enableLineLowerLimitDrpm() const { return mEnableLineLowerLimit; }
    std::int32_t enableLineUpperLimitDrpm() const { return mEnableLineUpperLimit; }

signals:
    void voltageTargetSpeedChanged();
    void voltageSpeedResolutionChanged();
    void currentTargetSpeedChanged();
    void currentSpeedResolutionChanged();
    void frequencyTargetSpeedChanged();
    void frequencySpeedResolutionChanged();
    void enableLineSpeedChanged();
    void currentProfileChanged();
    void currentLimitsChanged();
    void frequencyProfileChanged();
    void frequencyLimitsChanged();
    void voltageProfileChanged();
    void voltageLimitsChanged();
    void enableLineLowerLimitChanged();
    void enableLineUpperLimitChanged();
    // A Set sent for the named value (currentSpeedRange,
    // voltageSpeedRange, frequencySpeedRange, currentHysteresis, voltageHysteresis,
    // frequencyHysteresis, enableLineSpeed) ended: outcome "accepted", "refused" or "timedOut".
    void setFinished(QString value, QString outcome);

public slots:
    // The voltage, current and frequency target speeds, in that order.
    void subscribe();
    void unsubscribe();
    // The enable-line speed, then the current, frequency and voltage ranges.
    void getAllSpeedRanges();
    void getAllSpeedRangeLimits();
    // Nothing is read back: the properties change at the next read.
    void setAllSpeedRangeDefaults();
    // The profile goes as given, the speed at the low input first, even when it is the
    // larger. The profile holds each field in 31 bits: a range with a field that is not a
    // whole number from 0 to 2147483647 is refused here and nothing is sent.
    void setCurrentSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput, double maxInput,
                                  double hysteresis);
    // A whole number from 0 to 2^32 - 1, sent as the nearest float; the range is read
    // again once the pump has answered.
    void setCurrentHysteresis(double hysteresis);
    void setFrequencySpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput, double maxInput,
                                    double hysteresis);
    void setFrequencyHysteresis(double hysteresis);
    void setVoltageSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput, double maxInput,
                                  double hysteresis);
    void setVoltageHysteresis(double hysteresis);
    // A whole number from 0 to 2^32 - 1, or nothing is sent.
    void setEnableLineSpeedDrpm(double speedDrpm);
    void getEnableLineSpeed();
    void getEnableLineLimits();

    // The pump's unsigned speeds are kept bit for bit: from 2^31 on they read negative.
    void pumpVoltageTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm);
    void speedResolutionVoltage_speedResolutionChanged(std::uint32_t speedResolutionDrpm);
    void pumpCurrentTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm);
    void speedResolutionCurrent_speedResolutionChanged(std::uint32_t speedResolutionDrpm);
    void pumpFrequencyTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm);
    void speedResolutionFrequency_speedResolutionChanged(uint speedResolutionDrpm);
    void pumpEnableLineSpeed_getEnableLineSpeedResponse(std::uint32_t speedDrpm);
    void pumpEnableLineLimits_getEnableLineLimitResponse(std::uint32_t lowerLimitDrpm, std::uint32_t upperLimitDrpm);
    void pumpCurrentSpeedRange_getSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
    void pumpCurrentSpeedRangeLimits_getSpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile limits);
    void pumpFrequencySpeedRange_getSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
    void pumpFrequencySpeedRangeLimits_getSpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile limits);
    void pumpVoltageSpeedRange_getSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
    void pumpVoltageSpeedRangeLimits_getSpeedRangeLimitsResponse(communication::objects::QSpeedRangeProfile limits);

private:
    PumpValues* mValues;
    std::int32_t mVoltageTargetSpeed = 0;
    std::uint32_t mVoltageSpeedResolution = 0;
    std::int32_t mCurrentTargetSpeed = 0;
    std::uint32_t mCurrentSpeedResolution = 0;
    std::int32_t mFrequencyTargetSpeed = 0;
    std::uint32_t mFrequencySpeedResolution = 0;
    std::int32_t mEnableLineTargetSpeed = 0;
    std::int32_t mEnableLineLowerLimit = 0;
    std::int32_t mEnableLineUpperLimit = 0;
    objects::QSpeedRangeProfile mCurrentProfile;
    objects::QSpeedRangeProfile mCurrentLimits;
    objects::QSpeedRangeProfile mFrequencyProfile;
    objects::QSpeedRangeProfile mFrequencyLimits;
    objects::QSpeedRangeProfile mVoltageProfile;
    objects::QSpeedRangeProfile mVoltageLimits;
};

} // namespace communication
