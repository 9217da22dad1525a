/*
 * Turns a stream of filter variances into two speed spreads. addSample() stamps both values with
 * one time and puts them in the input and output windows; the timer then takes each window's
 * maximum, scales it through the speed range and announces both figures. New samples therefore
 * show only at the next tick, and start() must be called before any tick comes.
 */
#include "AnalogFilterVariance.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace communication {

SampleWindow::SampleWindow(std::uint64_t lengthMs, std::uint16_t samplePeriodMs)
    : mLength(lengthMs)
    , mCapacity(lengthMs / std::max<std::uint16_t>(samplePeriodMs, 1) + 1)
{
}

void SampleWindow::push(float value, std::uint32_t timeMs)
{
    mSamples.push_back({value, timeMs});
    // Trimming goes by count alone, so old samples can stay after a pause; maximum() leaves them
    // out by age.
    if (mSamples.size() > mCapacity)
        mSamples.pop_front();
}

float SampleWindow::maximum(std::uint32_t nowMs) const
{
    float best = 0.0F;
    for (const Sample& sample : mSamples) {
        // Unsigned subtraction survives a wrap: a sample stamped 4294967290 and read at 4 has an
        // age of 10 ms.
        const std::uint32_t age = nowMs - sample.timeMs;
        // A NaN never compares greater, so it never wins.
        if (age < mLength && sample.value > best)
            best = sample.value;
    }
    return best;
}

AnalogFilterVariance::AnalogFilterVariance(std::uint16_t samplePeriodMs,
                                           const objects::QSpeedRangeProfile* speedRange, QObject* parent)
    : QObject(parent)
    , mSamplePeriodMs(samplePeriodMs)
    , mSpeedRange(speedRange)
    , mInputWindow(kWindowLengthMs, samplePeriodMs)
    , mOutputWindow(kWindowLengthMs, samplePeriodMs)
    , mTimer(new QTimer(this))
{
    mTimer->setSingleShot(false);
}

void AnalogFilterVariance::addSample(const objects::AnalogFilterData& data)
{
    const std::uint32_t time = now();
    mInputWindow.push(data.inputVariance, time);
    mOutputWindow.push(data.outputVariance, time);
}

void AnalogFilterVariance::start()
{
    // The unique connection lets start() be called again: the timer restarts, but each tick still
    // runs the slot once.
    connect(mTimer, &QTimer::timeout, this, &AnalogFilterVariance::onTimerElapsed, Qt::UniqueConnection);
    mTimer->start(int(mWindowLengthMs));
}

void AnalogFilterVariance::forget()
{
    // Fresh windows keep the old pump's samples out of the next tick. The timer is not touched, so
    // ticks go on if it was running.
    mInputWindow = SampleWindow(kWindowLengthMs, mSamplePeriodMs);
    mOutputWindow = SampleWindow(kWindowLengthMs, mSamplePeriodMs);
    mInputVarianceDrpm = 0.0F;
    mOutputVarianceDrpm = 0.0F;
    emit varianceUpdate();
}

void AnalogFilterVariance::onTimerElapsed()
{
    const std::uint32_t time = now();
    mInputVarianceDrpm = scaleToDrpm(mInputWindow.maximum(time));
    mOutputVarianceDrpm = scaleToDrpm(mOutputWindow.maximum(time));
    emit varianceUpdate();
}

float AnalogFilterVariance::scaleToDrpm(float variance) const
{
    // Written as a negated comparison so that NaN is turned away too.
    if (mSpeedRange == nullptr || !(variance > 0.0F))
        return 0.0F;
    const objects::QSpeedRangeProfile& range = *mSpeedRange;
    if (range == objects::QSpeedRangeProfile{})
        return 0.0F;

    // The pump's fields are taken as unsigned, as the firmware holds them.
    const auto asFloat = [](std::int32_t field) { return static_cast<float>(static_cast<std::uint32_t>(field)); };
    const float inputSpan = asFloat(range.MaximumInput) - asFloat(range.MinimumInput);
    // No span, no slope: show no spread rather than an infinite one.
    if (inputSpan == 0.0F)
        return 0.0F;
    // An input span of 1000 over a speed span of 2000 drpm gives a slope of 2; a variance of 9 has
    // the root 3, so the spread is 6 drpm. The absolute value keeps a falling range positive.
    const float slope = std::fabs((asFloat(range.MaximumSpeedDrpm) - asFloat(range.MinimumSpeedDrpm)) / inputSpan);
    return slope * std::sqrt(variance);
}

std::uint32_t AnalogFilterVariance::now()
{
    // Cutting to 32 bits makes the time wrap about every 49.7 days, which the age calculation
    // allows for.
    return static_cast<std::uint32_t>(mClock.GetTimeMs());
}

} // namespace communication
