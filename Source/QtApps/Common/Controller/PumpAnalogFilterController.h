#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>

#include "Core/Communication/ProtocolObjects/AnalogFilterData.h"
#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"

namespace communication {

class AnalogFilterVariance;
class ProtocolCommsInterface;
class PumpValues;

// The current and voltage input filters for QML: each one's sample count and its
// maximum, its live data while subscribed, and the speed spread its input noise causes
// before and after filtering (recomputed once a second, announced every second).
// Counts and data change only when the pump reports them. The counts reach QML as
// 64-bit numbers: QML has no number type for size_t where it is unsigned long.
class PumpAnalogFilterController : public QObject {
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
public:
    static constexpr std::uint16_t kFilterDataPeriodMs = 30;

    // The link is not needed: the values are reached through the container. Asks for
    // both speed ranges at once and starts both variance timers.
    PumpAnalogFilterController(ProtocolCommsInterface* comms, PumpValues* values, QObject* parent);

    quint64 currentNumSamples() const { return mCurrentNumSamples; }
    quint64 currentNumSamplesMax() const { return mCurrentNumSamplesMax; }
    objects::AnalogFilterData currentFilterData() const { return mCurrentFilterData; }
    float currentInputVarianceDrpm() const;
    float currentOutputVarianceDrpm() const;
    quint64 voltageNumSamples() const { return mVoltageNumSamples; }
    quint64 voltageNumSamplesMax() const { return mVoltageNumSamplesMax; }
    objects::AnalogFilterData voltageFilterData() const { return mVoltageFilterData; }
    float voltageInputVarianceDrpm() const;
    float voltageOutputVarianceDrpm() const;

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
    // A Set sent for the named value (currentNumSamples,
    // voltageNumSamples) ended: outcome "accepted", "refused" or "timedOut".
    void setFinished(QString value, QString outcome);

public slots:
    void getCurrentNumSamples();
    void getCurrentNumSamplesMax();
    // A whole number from 0 to 2^32 - 1, or nothing is sent.
    void setCurrentNumSamples(double numSamples);
    // The filter data every 30 ms, then the sample count and its limits.
    void subscribeCurrentFilterData();
    void unsubscribeCurrentFilterData();
    void getVoltageNumSamples();
    void getVoltageNumSamplesMax();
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
    PumpValues* mValues;
    // The ranges come first: the variances read them through pointers.
    objects::QSpeedRangeProfile mCurrentRange{};
    objects::QSpeedRangeProfile mVoltageRange{};
    AnalogFilterVariance* mCurrentVariance;
    AnalogFilterVariance* mVoltageVariance;
    size_t mCurrentNumSamples = 0;
    size_t mCurrentNumSamplesMax = 0;
    objects::AnalogFilterData mCurrentFilterData{};
    size_t mVoltageNumSamples = 0;
    size_t mVoltageNumSamplesMax = 0;
    objects::AnalogFilterData mVoltageFilterData{};
};

} // namespace communication
