#include "PumpSettingsAnalogObject.h"

#include <QJsonValue>
#include <QMetaObject>

#include <optional>

#include "Model/PumpValues/PumpValues.h"

namespace pumpSettings {
namespace analog {

using baltrin::pump::ControlInput;
using communication::PumpValues;
using communication::objects::QSpeedRangeProfile;

namespace {

const char* const kControlInput = "controlInput";
const char* const kEnableLineSpeed = "enableLineSpeedDrpm";
const char* const kCurrent = "currentInputSettings";
const char* const kFrequency = "frequencyInputSettings";
const char* const kVoltage = "voltageInputSettings";
const char* const kMinDrpm = "minDrpm";
const char* const kMaxDrpm = "maxDrpm";
const char* const kMinInput = "minInput";
const char* const kMaxInput = "maxInput";
const char* const kSampleCount = "filterSampleCount";

QJsonValue Member(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key));
}

// Exact names only: the file holds what the save wrote, so a shortened or misspelt name
// is a damaged file, not a request for the input it happens to start.
std::optional<ControlInput> ControlInputByName(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QByteArray name = value.toString().toUtf8();
    for (int i = 0; i < int(ControlInput::Count); ++i) {
        const auto input = ControlInput(i);
        if (name == baltrin::pump::ControlInputToString(input))
            return input;
    }
    return std::nullopt;
}

// The four numbers of a range; the pump's fields are unsigned and the profile's signed.
std::optional<QSpeedRangeProfile> Range(const QJsonObject& object)
{
    QSpeedRangeProfile range;
    std::int32_t* fields[] = {&range.MinimumSpeedDrpm, &range.MaximumSpeedDrpm, &range.MinimumInput,
                              &range.MaximumInput};
    const char* keys[] = {kMinDrpm, kMaxDrpm, kMinInput, kMaxInput};
    for (int i = 0; i < 4; ++i) {
        const auto number = json::WholeNumber(Member(object, keys[i]), 0, json::kInt32Max);
        if (!number)
            return std::nullopt;
        *fields[i] = std::int32_t(*number);
    }
    return range; // hysteresis 0: the load sends the pump's own
}

QJsonObject RangeJson(const QSpeedRangeProfile& range)
{
    QJsonObject object;
    object.insert(QLatin1String(kMinDrpm), range.MinimumSpeedDrpm);
    object.insert(QLatin1String(kMaxDrpm), range.MaximumSpeedDrpm);
    object.insert(QLatin1String(kMinInput), range.MinimumInput);
    object.insert(QLatin1String(kMaxInput), range.MaximumInput);
    return object;
}

} // namespace

PumpSettingsAnalogObject::PumpSettingsAnalogObject(PumpValues* values)
    : mValues(values)
{
    using communication::PumpAnalogFilterNumSamplesBase;
    using communication::PumpSpeedRangeBase;

    connect(values->pumpControlInput(), &communication::PumpControlInput::getControlInputResponse, this,
            [this](ControlInput input) {
                mControlInput = input;
                ReadAnswered(kControlInputValue);
            });
    connect(values->pumpEnableLineSpeed(), &communication::PumpEnableLineSpeed::getEnableLineSpeedResponse, this,
            [this](std::uint32_t speedDrpm) {
                mEnableLineSpeedDrpm = speedDrpm;
                ReadAnswered(kEnableLineSpeedValue);
            });
    const auto watchRange = [this](PumpSpeedRangeBase* value, QSpeedRangeProfile* field, int index) {
        connect(value, &PumpSpeedRangeBase::getSpeedRangeResponse, this,
                [this, field, index](const QSpeedRangeProfile& range) {
                    const auto awaited = mHysteresisRead.find(index);
                    if (awaited != mHysteresisRead.end() && !awaited->second) {
                        awaited->second = true;
                        mPumpHysteresis[index] = range.Hysteresis;
                        for (const auto& entry : mHysteresisRead) {
                            if (!entry.second)
                                return;
                        }
                        Prepared();
                        return;
                    }
                    *field = range;
                    ReadAnswered(index);
                });
        WatchWrite(index, value, &PumpSpeedRangeBase::setSuccess);
    };
    watchRange(values->pumpCurrentSpeedRange(), &mCurrentRange, kCurrentRangeValue);
    watchRange(values->pumpFrequencySpeedRange(), &mFrequencyRange, kFrequencyRangeValue);
    watchRange(values->pumpVoltageSpeedRange(), &mVoltageRange, kVoltageRangeValue);
    const auto watchSamples = [this](PumpAnalogFilterNumSamplesBase* value, std::size_t* field, int index) {
        connect(value, &PumpAnalogFilterNumSamplesBase::numSamplesChanged, this,
                [this, field, index](std::size_t count) {
                    *field = count;
                    ReadAnswered(index);
                });
        WatchWrite(index, value, &PumpAnalogFilterNumSamplesBase::setSuccess);
    };
    watchSamples(values->pumpAnalogFilterNumSamplesCurrent(), &mCurrentSampleCount, kCurrentSamplesValue);
    watchSamples(values->pumpAnalogFilterNumSamplesVoltage(), &mVoltageSampleCount, kVoltageSamplesValue);
    WatchWrite(kControlInputValue, values->pumpControlInput(), &communication::PumpControlInput::setSuccess);
    WatchWrite(kEnableLineSpeedValue, values->pumpEnableLineSpeed(),
               &communication::PumpEnableLineSpeed::setSuccess);
}

void PumpSettingsAnalogObject::RequestFromPump()
{
    StartReadPass({kControlInputValue, kEnableLineSpeedValue, kCurrentRangeValue, kFrequencyRangeValue,
                   kVoltageRangeValue, kCurrentSamplesValue, kVoltageSamplesValue});
    PumpValues* v = mValues;
    QMetaObject::invokeMethod(v->pumpControlInput(), &communication::PumpControlInput::getControlInput,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(v->pumpEnableLineSpeed(), &communication::PumpEnableLineSpeed::getEnableLineSpeed,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(v->pumpVoltageSpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(v->pumpAnalogFilterNumSamplesVoltage(),
                              &communication::PumpAnalogFilterNumSamplesBase::getNumSamples, Qt::AutoConnection);
    QMetaObject::invokeMethod(v->pumpCurrentSpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(v->pumpAnalogFilterNumSamplesCurrent(),
                              &communication::PumpAnalogFilterNumSamplesBase::getNumSamples, Qt::AutoConnection);
    QMetaObject::invokeMethod(v->pumpFrequencySpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
}

bool PumpSettingsAnalogObject::FromJson(const QJsonObject& json, PumpSettingsResultType* error)
{
    *error = PumpSettingsResultType::InvalidFileFormat;
    if (!json::HasExactlyKeys(json, {kControlInput, kEnableLineSpeed, kCurrent, kFrequency, kVoltage}))
        return false;
    const QJsonObject current = Member(json, kCurrent).toObject();
    const QJsonObject voltage = Member(json, kVoltage).toObject();
    const QJsonObject frequency = Member(json, kFrequency).toObject();
    for (const QJsonObject* filtered : {&current, &voltage}) {
        if (!json::HasExactlyKeys(*filtered, {kMaxDrpm, kMaxInput, kMinDrpm, kMinInput, kSampleCount}))
            return false;
    }
    if (!json::HasExactlyKeys(frequency, {kMaxDrpm, kMaxInput, kMinDrpm, kMinInput}))
        return false;

    const auto controlInput = ControlInputByName(Member(json, kControlInput));
    const auto enableLineSpeed = json::WholeNumber(Member(json, kEnableLineSpeed), 0, json::kUint32Max);
    const auto currentSamples = json::WholeNumber(Member(current, kSampleCount), 0, json::kUint32Max);
    const auto voltageSamples = json::WholeNumber(Member(voltage, kSampleCount), 0, json::kUint32Max);
    const auto currentRange = Range(current);
    const auto voltageRange = Range(voltage);
    const auto frequencyRange = Range(frequency);
    if (!controlInput || !enableLineSpeed || !currentSamples || !voltageSamples || !currentRange || !voltageRange
        || !frequencyRange)
        return false;

    mControlInput = *controlInput;
    mEnableLineSpeedDrpm = std::uint32_t(*enableLineSpeed);
    mCurrentRange = *currentRange;
    mVoltageRange = *voltageRange;
    mFrequencyRange = *frequencyRange;
    mCurrentSampleCount = std::size_t(*currentSamples);
    mVoltageSampleCount = std::size_t(*voltageSamples);
    return true;
}

void PumpSettingsAnalogObject::ReadBeforeApply()
{
    mHysteresisRead = {{kCurrentRangeValue, false}, {kFrequencyRangeValue, false}, {kVoltageRangeValue, false}};
    mPumpHysteresis.clear();
    PumpValues* v = mValues;
    QMetaObject::invokeMethod(v->pumpVoltageSpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(v->pumpCurrentSpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(v->pumpFrequencySpeedRange(), &communication::PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
}

void PumpSettingsAnalogObject::ApplyToPump()
{
    mCurrentRange.Hysteresis = mPumpHysteresis[kCurrentRangeValue];
    mFrequencyRange.Hysteresis = mPumpHysteresis[kFrequencyRangeValue];
    mVoltageRange.Hysteresis = mPumpHysteresis[kVoltageRangeValue];
    StartWritePass({kControlInputValue, kEnableLineSpeedValue, kCurrentRangeValue, kFrequencyRangeValue,
                    kVoltageRangeValue, kCurrentSamplesValue, kVoltageSamplesValue});
    ApplyScope scope(this);
    PumpValues* v = mValues;
    const ControlInput input = mControlInput;
    QMetaObject::invokeMethod(
        v->pumpControlInput(), [v, input] { v->pumpControlInput()->setControlInput(input); }, Qt::AutoConnection);
    const std::uint32_t speed = mEnableLineSpeedDrpm;
    QMetaObject::invokeMethod(
        v->pumpEnableLineSpeed(), [v, speed] { v->pumpEnableLineSpeed()->setEnableLineSpeed(speed); },
        Qt::AutoConnection);
    const QSpeedRangeProfile voltage = mVoltageRange;
    QMetaObject::invokeMethod(
        v->pumpVoltageSpeedRange(), [v, voltage] { v->pumpVoltageSpeedRange()->setSpeedRange(voltage); },
        Qt::AutoConnection);
    const QSpeedRangeProfile current = mCurrentRange;
    QMetaObject::invokeMethod(
        v->pumpCurrentSpeedRange(), [v, current] { v->pumpCurrentSpeedRange()->setSpeedRange(current); },
        Qt::AutoConnection);
    const QSpeedRangeProfile frequency = mFrequencyRange;
    QMetaObject::invokeMethod(
        v->pumpFrequencySpeedRange(), [v, frequency] { v->pumpFrequencySpeedRange()->setSpeedRange(frequency); },
        Qt::AutoConnection);
    const std::size_t currentSamples = mCurrentSampleCount;
    QMetaObject::invokeMethod(
        v->pumpAnalogFilterNumSamplesCurrent(),
        [v, currentSamples] { v->pumpAnalogFilterNumSamplesCurrent()->setNumSamples(currentSamples); },
        Qt::AutoConnection);
    const std::size_t voltageSamples = mVoltageSampleCount;
    QMetaObject::invokeMethod(
        v->pumpAnalogFilterNumSamplesVoltage(),
        [v, voltageSamples] { v->pumpAnalogFilterNumSamplesVoltage()->setNumSamples(voltageSamples); },
        Qt::AutoConnection);
}

void PumpSettingsAnalogObject::BuildDocument()
{
    QJsonObject current = RangeJson(mCurrentRange);
    current.insert(QLatin1String(kSampleCount), qint64(mCurrentSampleCount));
    QJsonObject voltage = RangeJson(mVoltageRange);
    voltage.insert(QLatin1String(kSampleCount), qint64(mVoltageSampleCount));

    QJsonObject document;
    // An input outside the table cannot be named; it is written as "None".
    const ControlInput input = baltrin::pump::IsValidControlInput(mControlInput) ? mControlInput : ControlInput::None;
    document.insert(QLatin1String(kControlInput),
                    QString::fromUtf8(baltrin::pump::ControlInputToString(input)));
    document.insert(QLatin1String(kEnableLineSpeed), qint64(mEnableLineSpeedDrpm));
    document.insert(QLatin1String(kCurrent), current);
    document.insert(QLatin1String(kFrequency), RangeJson(mFrequencyRange));
    document.insert(QLatin1String(kVoltage), voltage);
    mDocument = document;
}

} // namespace analog
} // namespace pumpSettings
