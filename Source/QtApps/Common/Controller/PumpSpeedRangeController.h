#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <cstdint>

#include "Controller/KnownValues.h"
#include "Controller/ReadAgain.h"
#include "Controller/SetOutcomes.h"
#include "Core/Communication/ProtocolRequestLogWrapper.h"
#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "Controller/PumpBound.h"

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
// except the enable-line limits, which signal only a limit that changed. `known` names
// the properties the connected pump has reported; a Set that needs one it has not is
// not sent. forgetPump() puts every property back to its start, nothing known.
class PumpSpeedRangeController : public QObject, public communication::PumpBound {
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
    Q_PROPERTY(QVariantMap known READ known NOTIFY knownChanged)
    Q_PROPERTY(QVariantMap reading READ reading NOTIFY readingChanged)
public:
    // The link is not needed: the values are reached through the container. The
    // calculators are only connected to, not kept.
    PumpSpeedRangeController(ProtocolCommsInterface* comms, PumpValues* values,
                             speedResolution::SpeedResolutionCurrent* currentResolution,
                             speedResolution::SpeedResolutionVoltage* voltageResolution,
                             speedResolution::SpeedResolutionFrequency* frequencyResolution, QObject* parent);

    objects::QSpeedRangeProfile currentProfileDrpm() const { return mPump.currentProfile; }
    objects::QSpeedRangeProfile currentLimitsDrpm() const { return mPump.currentLimits; }
    uint currentSpeedResolutionDrpm() const { return mPump.currentSpeedResolution; }
    std::int32_t currentTargetSpeedDrpm() const { return mPump.currentTargetSpeed; }
    objects::QSpeedRangeProfile frequencyProfileDrpm() const { return mPump.frequencyProfile; }
    objects::QSpeedRangeProfile frequencyLimitsDrpm() const { return mPump.frequencyLimits; }
    std::uint32_t frequencySpeedResolutionDrpm() const { return mPump.frequencySpeedResolution; }
    std::int32_t frequencyTargetSpeedDrpm() const { return mPump.frequencyTargetSpeed; }
    objects::QSpeedRangeProfile voltageProfileDrpm() const { return mPump.voltageProfile; }
    objects::QSpeedRangeProfile voltageLimitsDrpm() const { return mPump.voltageLimits; }
    uint voltageSpeedResolutionDrpm() const { return mPump.voltageSpeedResolution; }
    std::int32_t voltageTargetSpeedDrpm() const { return mPump.voltageTargetSpeed; }
    std::int32_t enableLineTargetSpeedDrpm() const { return mPump.enableLineTargetSpeed; }
    std::int32_t enableLineLowerLimitDrpm() const { return mPump.enableLineLowerLimit; }
    std::int32_t enableLineUpperLimitDrpm() const { return mPump.enableLineUpperLimit; }
    QVariantMap known() const { return mPump.known.map(); }
    // The properties asked of the pump again by readAgain and not answered yet.
    QVariantMap reading() const { return mPump.known.reading(); }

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
    void knownChanged();
    void readingChanged();
    // The reads of readAgain of these properties got no answer: each keeps the pump's last
    // answer. Emitted before the readingChanged that ends them.
    void readLost(const QStringList& names);
    // The pump refused the reads of readAgain of these properties; as readLost otherwise.
    void readRefused(const QStringList& names);
    // A Set for the named value (currentSpeedRange, voltageSpeedRange, frequencySpeedRange,
    // currentHysteresis, voltageHysteresis, frequencyHysteresis, enableLineSpeed) ended:
    // Accepted, Refused or TimedOut; NotKnown (after the call returns) when
    // it was not sent, as the pump has not reported what it needs.
    void setFinished(QString value, communication::SetOutcome::Value outcome);

public slots:
    // Forgets every value of the pump whose session ended: each property back to its start
    // with its change signal, nothing known.
    void forgetPump() override;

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
    // A whole number from 0 to 2^32 - 1, sent as the nearest float, once the pump has
    // reported that input's limits; the range is read again once the pump has answered.
    void setCurrentHysteresis(double hysteresis);
    void setFrequencySpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput, double maxInput,
                                    double hysteresis);
    void setFrequencyHysteresis(double hysteresis);
    void setVoltageSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput, double maxInput,
                                  double hysteresis);
    void setVoltageHysteresis(double hysteresis);
    // A page's Apply of the range it shows, the fields as for the setters above. A field equal
    // to the range's last answer (what the page shows) is one the user left alone: the range is
    // read again first, and once the pump answers, one Set goes with the pump's answer in those
    // fields and the user's numbers in the others. The pump may have changed its range since
    // the page read it; an Apply never puts back what it held then. The range that goes meets
    // the page's rule (SpeedRangeRule) against the pump's limits; one that does not, as the pump
    // changed its range meanwhile, is not sent: setFinished PumpChanged, with the pump's range
    // shown. A read the pump refuses, or leaves unanswered (given up, or no value within
    // kApplyReadMs), sends nothing: setFinished ReadRefused or TimedOut. While one Apply of an
    // input waits for its read, another of the same input is not sent (NotSent).
    void applyCurrentSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput, double maxInput,
                                    double hysteresis);
    void applyVoltageSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput, double maxInput,
                                    double hysteresis);
    void applyFrequencySpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput, double maxInput,
                                      double hysteresis);
    // A whole number from 0 to 2^32 - 1, once the pump has reported both limits; or nothing is sent.
    void setEnableLineSpeedDrpm(double speedDrpm);
    void getEnableLineSpeed();
    void getEnableLineLimits();
    // Reads the named properties again (the three profiles and their limits,
    // enableLineTargetSpeedDrpm and the enable-line limits), each in `reading` until the pump answers.
    void readAgain(const QStringList& names);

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

public:
    // Longer than a read with its resends takes.
    static constexpr int kApplyReadMs = 1500;
    // The longest an Apply's Set takes to end: this read, then the longest Set (one sent once
    // waits the request log's kOnceOnlyWaitMs; one resent ends sooner), with room for the event
    // loops between. The screens wait this long for each Set of an Apply (ApplyRules).
    static constexpr int kApplyAnswerMs = kApplyReadMs + int(ProtocolRequestLogWrapper::kOnceOnlyWaitMs) + 500;

private:
    enum Input { Current, Voltage, Frequency, InputCount };

    // An Apply of one input's range, waiting for the pump's answer to its read.
    struct RangeApply {
        bool waiting = false;
        int ticket = 0;
        const char* slot = "";
        objects::QSpeedRangeProfile shown;
        objects::QSpeedRangeProfile given;
    };

    void applyRange(Input input, const char* slot, double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                    double maxInput, double hysteresis);
    // The pump answered a read of the input's range: the waiting Apply goes with it.
    void sendAppliedRange(Input input, const objects::QSpeedRangeProfile& pumpRange);
    void endRangeApply(Input input, communication::SetOutcome::Value outcome, const QString& why);

    // Everything held of the connected pump, reset as a whole when it goes.
    struct PumpState {
        PumpState();
        std::int32_t voltageTargetSpeed = 0;
        std::uint32_t voltageSpeedResolution = 0;
        std::int32_t currentTargetSpeed = 0;
        std::uint32_t currentSpeedResolution = 0;
        std::int32_t frequencyTargetSpeed = 0;
        std::uint32_t frequencySpeedResolution = 0;
        std::int32_t enableLineTargetSpeed = 0;
        std::int32_t enableLineLowerLimit = 0;
        std::int32_t enableLineUpperLimit = 0;
        objects::QSpeedRangeProfile currentProfile;
        objects::QSpeedRangeProfile currentLimits;
        objects::QSpeedRangeProfile frequencyProfile;
        objects::QSpeedRangeProfile frequencyLimits;
        objects::QSpeedRangeProfile voltageProfile;
        objects::QSpeedRangeProfile voltageLimits;
        KnownValues known;
        std::array<RangeApply, InputCount> applies{};
    };

    static const objects::QSpeedRangeProfile& limitsOf(const PumpState& pump, Input input);

    PumpValues* mValues;
    PumpState mPump;
    ReadAgain<PumpSpeedRangeController> mReadAgain{this, &mPump.known};
    OwnSets mOwnSets;
    // Counts the Applies of ranges, so that a guard finds whether its own still waits.
    int mApplyTickets = 0;
};

} // namespace communication
