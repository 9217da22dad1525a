#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

#include "Controller/KnownValues.h"
#include "Controller/ReadAgain.h"
#include "Controller/SetOutcomes.h"
#include "Core/Communication/ProtocolObjects/AnalogFilterData.h"
#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "Controller/PumpBound.h"

namespace communication {

class AnalogFilterVariance;
class ProtocolCommsInterface;
class PumpValues;

// The current and voltage input filters for QML: each one's sample count and its
// maximum, its live data while subscribed, and the speed spread its input noise causes
// before and after filtering (recomputed once a second, announced every second).
// Counts and data change only when the pump reports them. The counts reach QML as
// 64-bit numbers: QML has no number type for size_t where it is unsigned long. `known`
// names what the connected pump has reported (a spread once its input's data and range
// have come); forgetPump() puts everything back to its start, nothing known.
class PumpAnalogFilterController : public QObject, public communication::PumpBound {
    Q_OBJECT
    Q_PROPERTY(quint64 currentNumSamples READ currentNumSamples NOTIFY currentNumSamplesChanged)
    Q_PROPERTY(quint64 currentNumSamplesMax READ currentNumSamplesMax NOTIFY currentNumSamplesMaxChanged)
    Q_PROPERTY(communication::objects::AnalogFilterData currentFilterData READ currentFilterData NOTIFY
                   currentFilterDataChanged)
    Q_PROPERTY(float currentInputVarianceDrpm READ currentInputVarianceDrpm NOTIFY currentVarianceChanged)
    Q_PROPERTY(float currentOutputVarianceDrpm READ currentOutputVarianceDrpm NOTIFY currentVarianceChanged)
    Q_PROPERTY(quint64 voltageNumSamples READ voltageNumSamples NOTIFY voltageNumSamplesChanged)
    Q_PROPERTY(quint64 voltageNumSamplesMax READ voltageNumSamplesMax NOTIFY voltageNumSamplesMaxChanged)
    Q_PROPERTY(communication::objects::AnalogFilterData voltageFilterData READ voltageFilterData NOTIFY
                   voltageFilterDataChanged)
    Q_PROPERTY(float voltageInputVarianceDrpm READ voltageInputVarianceDrpm NOTIFY voltageVarianceChanged)
    Q_PROPERTY(float voltageOutputVarianceDrpm READ voltageOutputVarianceDrpm NOTIFY voltageVarianceChanged)
    Q_PROPERTY(QVariantMap known READ known NOTIFY knownChanged)
    Q_PROPERTY(QVariantMap reading READ reading NOTIFY readingChanged)
public:
    static constexpr std::uint16_t kFilterDataPeriodMs = 30;

    // The link is not needed: the values are reached through the container. Asks for
    // both speed ranges at once and starts both variance timers.
    PumpAnalogFilterController(ProtocolCommsInterface* comms, PumpValues* values, QObject* parent);

    quint64 currentNumSamples() const { return mPump.currentNumSamples; }
    quint64 currentNumSamplesMax() const { return mPump.currentNumSamplesMax; }
    objects::AnalogFilterData currentFilterData() const { return mPump.currentFilterData; }
    float currentInputVarianceDrpm() const;
    float currentOutputVarianceDrpm() const;
    quint64 voltageNumSamples() const { return mPump.voltageNumSamples; }
    quint64 voltageNumSamplesMax() const { return mPump.voltageNumSamplesMax; }
    objects::AnalogFilterData voltageFilterData() const { return mPump.voltageFilterData; }
    float voltageInputVarianceDrpm() const;
    float voltageOutputVarianceDrpm() const;
    QVariantMap known() const { return mPump.known.map(); }
    // The properties asked of the pump again by readAgain and not answered yet.
    QVariantMap reading() const { return mPump.known.reading(); }

    // Children of the controller, so they go with it.
    AnalogFilterVariance* currentVariance() const { return mCurrentVariance; }
    AnalogFilterVariance* voltageVariance() const { return mVoltageVariance; }

signals:
    void currentNumSamplesChanged();
    void currentNumSamplesMaxChanged();
    void currentFilterDataChanged();
    void currentVarianceChanged();
    void voltageNumSamplesChanged();
    void voltageNumSamplesMaxChanged();
    void voltageFilterDataChanged();
    void voltageVarianceChanged();
    void knownChanged();
    void readingChanged();
    // The reads of readAgain of these properties got no answer: each keeps the pump's last
    // answer. Emitted before the readingChanged that ends them.
    void readLost(const QStringList& names);
    // The pump refused the reads of readAgain of these properties; as readLost otherwise.
    void readRefused(const QStringList& names);
    // A Set for the named value (currentNumSamples, voltageNumSamples) ended: outcome
    // Accepted, Refused or TimedOut; NotKnown (after the call returns) when it was
    // not sent, as the pump has not reported that input's count and its maximum.
    void setFinished(QString value, communication::SetOutcome::Value outcome);

public slots:
    // Forgets every value of the pump whose session ended: counts, maxima, data, ranges and
    // spreads back to their start with their change signals, nothing known.
    void forgetPump() override;

    void getCurrentNumSamples();
    void getCurrentNumSamplesMax();
    // A whole number from 0 to 2^32 - 1, once the pump has reported the count and its
    // maximum; or nothing is sent.
    void setCurrentNumSamples(double numSamples);
    // The filter data every 30 ms, then the sample count and its limits.
    void subscribeCurrentFilterData();
    void unsubscribeCurrentFilterData();
    void getVoltageNumSamples();
    void getVoltageNumSamplesMax();
    // Reads the named properties again (currentNumSamples, voltageNumSamples and their maxima), each in
    // `reading` until the pump answers.
    void readAgain(const QStringList& names);
    void setVoltageNumSamples(double numSamples);
    void subscribeVoltageFilterData();
    void unsubscribeVoltageFilterData();

private slots:
    void pumpCurrent_numSamplesChanged(size_t numSamples);
    void pumpCurrent_numSamplesLimitsChanged(size_t minimum, size_t maximum);
    void pumpCurrent_filterDataChanged(communication::objects::AnalogFilterData data);
    void pumpCurrentSpeedRange_getSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);
    void pumpVoltage_numSamplesChanged(size_t numSamples);
    void pumpVoltage_numSamplesLimitsChanged(size_t minimum, size_t maximum);
    void pumpVoltage_filterDataChanged(communication::objects::AnalogFilterData data);
    void pumpVoltageSpeedRange_getSpeedRangeResponse(communication::objects::QSpeedRangeProfile profile);

private:
    // A tick of an input's spread: known once that input's data and range have come.
    void varianceTicked(bool current);

    // Everything held of the connected pump, reset as a whole when it goes (the spreads'
    // sample windows are the variances' own and forgotten with them).
    struct PumpState {
        // The variances read the ranges through pointers.
        objects::QSpeedRangeProfile currentRange{};
        objects::QSpeedRangeProfile voltageRange{};
        bool currentRangeReported = false;
        bool voltageRangeReported = false;
        size_t currentNumSamples = 0;
        size_t currentNumSamplesMax = 0;
        objects::AnalogFilterData currentFilterData{};
        size_t voltageNumSamples = 0;
        size_t voltageNumSamplesMax = 0;
        objects::AnalogFilterData voltageFilterData{};
        KnownValues known;
    };

    PumpValues* mValues;
    // Before the variances: they read its ranges.
    PumpState mPump;
    ReadAgain<PumpAnalogFilterController> mReadAgain{this, &mPump.known};
    AnalogFilterVariance* mCurrentVariance;
    AnalogFilterVariance* mVoltageVariance;
    OwnSets mOwnSets;
};

} // namespace communication
