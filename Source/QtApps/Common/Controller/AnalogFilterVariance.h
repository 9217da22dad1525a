#pragma once

#include <QObject>

#include <cstdint>
#include <deque>

#include "Core/Communication/ProtocolObjects/AnalogFilterData.h"
#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "Core/Communication/SystemWrapper.h"

class QTimer;

namespace communication {

// The samples of the last `length` milliseconds, oldest first. It holds no more than
// one window's worth at the sample period (plus one), so a stream that arrives faster
// than that only keeps its newest samples.
class SampleWindow {
public:
    struct Sample {
        float value;
        std::uint32_t timeMs;
    };

    // A period of 0 is taken as 1 ms.
    SampleWindow(std::uint64_t lengthMs, std::uint16_t samplePeriodMs);

    void push(float value, std::uint32_t timeMs);
    // The largest value younger than the length at nowMs (ages in 32-bit arithmetic, so
    // a wrapped clock still works); 0 when there is none, or only negative ones.
    float maximum(std::uint32_t nowMs) const;

    std::uint64_t length() const { return mLength; }
    std::uint64_t capacity() const { return mCapacity; }
    std::size_t size() const { return mSamples.size(); }

private:
    std::uint64_t mLength;
    std::uint64_t mCapacity;
    std::deque<Sample> mSamples;
};

// How far one input's noise moves the pump's speed: once a second, the largest filter
// variance of the last second (input units squared) turned into a speed spread in drpm
// through the input's speed range, before and after the filter.
class AnalogFilterVariance : public QObject {
    Q_OBJECT
    Q_PROPERTY(float inputVarianceDrpm READ inputVarianceDrpm NOTIFY varianceUpdate)
    Q_PROPERTY(float outputVarianceDrpm READ outputVarianceDrpm NOTIFY varianceUpdate)
public:
    static constexpr std::uint64_t kWindowLengthMs = 1000;

    // speedRange is read at every tick and must outlive this object (the controller's
    // field; the controller is the parent). The timer does not run until start().
    AnalogFilterVariance(std::uint16_t samplePeriodMs, const objects::QSpeedRangeProfile* speedRange,
                         QObject* parent = nullptr);

    float inputVarianceDrpm() const { return mInputVarianceDrpm; }
    float outputVarianceDrpm() const { return mOutputVarianceDrpm; }

    void addSample(const objects::AnalogFilterData& data);
    void start();
    // The samples and figures of the pump that went: both figures 0 again, announced.
    void forget();

    // slope of the range times the square root of the variance. 0 when no range has
    // arrived (all five fields 0), when the range has no input span, or for a variance
    // that is not positive.
    float scaleToDrpm(float variance) const;

signals:
    void varianceUpdate();

public slots:
    // The tick: both figures from the windows as they are now, announced changed or not.
    void onTimerElapsed();

private:
    std::uint32_t now();

    float mInputVarianceDrpm = 0.0F;
    float mOutputVarianceDrpm = 0.0F;
    std::uint64_t mWindowLengthMs = kWindowLengthMs;
    std::uint16_t mSamplePeriodMs;
    const objects::QSpeedRangeProfile* mSpeedRange;
    SampleWindow mInputWindow;
    SampleWindow mOutputWindow;
    wrappers::SystemWrapper mClock;
    QTimer* mTimer;
};

} // namespace communication
