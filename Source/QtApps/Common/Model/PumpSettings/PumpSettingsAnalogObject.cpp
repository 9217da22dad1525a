/*
 * Carries a pump's analog control settings between the pump, the members of this object and a JSON
 * document. A save runs RequestFromPump, collects the answers in the members and writes them out
 * with BuildDocument. A load runs FromJson, then ReadBeforeApply for the pump's limits and
 * hysteresis, then OutOfRange, and last ApplyToPump. The constructor connects the answers once for
 * both directions, and the keys a pass registers before sending tell the handlers what is awaited.
 * Each pass therefore has to register its keys first and send afterwards.
 */
#include "PumpSettingsAnalogObject.h"

#include <QJsonValue>

#include <optional>

#include "Model/PumpValues/PumpValues.h"

namespace pumpSettings {
namespace analog {

using baltrin::pump::ControlInput;
using communication::PumpValues;
using communication::objects::QSpeedRangeProfile;

namespace {

// These names are the file format. FromJson demands the exact set, so renaming one makes files
// saved earlier unreadable.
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

// Keys of the limits read before the write pass: this plus the index of the value they bound.
constexpr int kLimitsRead = 10;

QJsonValue Member(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key));
}

// Exact names only: the file holds what the save wrote, so a shortened or misspelt name
// is a damaged file, not a request for the input it happens to start.
std::optional<ControlInput> ControlInputByName(const QJsonValue& value)
{
    // A missing key gives an undefined value, which is not a string and ends here as well.
    if (!value.isString())
        return std::nullopt;
    const QByteArray name = value.toString().toUtf8();
    // Tries each value below Count and compares whole names, so upper and lower case matter.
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
    // Fields and keys are paired by position: the third key, kMinInput, fills the third field,
    // MinimumInput. Both lists must keep the same order.
    std::int32_t* fields[] = {&range.MinimumSpeedDrpm, &range.MaximumSpeedDrpm, &range.MinimumInput,
                              &range.MaximumInput};
    const char* keys[] = {kMinDrpm, kMaxDrpm, kMinInput, kMaxInput};
    for (int i = 0; i < 4; ++i) {
        // The upper bound is the largest value the signed field can hold, so the cast below cannot
        // change the number.
        const auto number = json::WholeNumber(Member(object, keys[i]), 0, json::kInt32Max);
        if (!number)
            return std::nullopt;
        *fields[i] = std::int32_t(*number);
    }
    return range; // hysteresis 0: the load sends the pump's own
}

// Counterpart of Range. Hysteresis is left out, because FromJson refuses an object with an
// additional key.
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

// Connects the answers of the pump values to this object for its whole life. With this object as
// the context, Qt drops the connections when it is deleted, so a lambda never writes through a
// field pointer into a deleted object.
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
    // Handles the three ranges alike: the field says where the range goes and the index under
    // which key its answer is counted.
    const auto watchRange = [this](PumpSpeedRangeBase* value, QSpeedRangeProfile* field, int index) {
        connect(value, &PumpSpeedRangeBase::getSpeedRangeResponse, this,
                [this, field, index](const QSpeedRangeProfile& range) {
                    // The same answer serves both directions. While a load awaits it, just the
                    // hysteresis is taken, so the pump's range does not overwrite the one read
                    // from the file; otherwise the whole range is stored.
                    if (AwaitingBeforeApply(index)) {
                        mPumpHysteresis[index] = range.Hysteresis;
                        AnsweredBeforeApply(index);
                        return;
                    }
                    *field = range;
                    ReadAnswered(index);
                });
        // Ties the confirmation of a write to the same index that ApplyToPump registers.
        WatchWrite(index, value, &PumpSpeedRangeBase::setSuccess);
    };
    watchRange(values->pumpCurrentSpeedRange(), &mCurrentRange, kCurrentRangeValue);
    watchRange(values->pumpFrequencySpeedRange(), &mFrequencyRange, kFrequencyRangeValue);
    watchRange(values->pumpVoltageSpeedRange(), &mVoltageRange, kVoltageRangeValue);
    const auto watchRangeLimits = [this](communication::PumpSpeedRangeLimitsBase* value, int index) {
        connect(value, &communication::PumpSpeedRangeLimitsBase::getSpeedRangeLimitsResponse, this,
                [this, index](const QSpeedRangeProfile& limits) {
                    // Limits matter to a load alone, so an answer that this object is not awaiting
                    // is dropped. The offset keeps a range and its limits apart: an index of 2
                    // would be awaited as 2 for the range and as 12 for the limits.
                    if (!AwaitingBeforeApply(kLimitsRead + index))
                        return;
                    mRangeLimits[index] = limits;
                    AnsweredBeforeApply(kLimitsRead + index);
                });
    };
    watchRangeLimits(values->pumpCurrentSpeedRangeLimits(), kCurrentRangeValue);
    watchRangeLimits(values->pumpFrequencySpeedRangeLimits(), kFrequencyRangeValue);
    watchRangeLimits(values->pumpVoltageSpeedRangeLimits(), kVoltageRangeValue);
    // There is no branch for the load here, unlike in watchRange: ReadBeforeApply asks for the
    // sample limits, not for the counts.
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
    const auto watchSampleLimits = [this](communication::PumpAnalogFilterNumSamplesLimitsBase* value, int index) {
        connect(value, &communication::PumpAnalogFilterNumSamplesLimitsBase::numSamplesLimitsChanged, this,
                [this, index](std::size_t minimum, std::size_t maximum) {
                    if (!AwaitingBeforeApply(kLimitsRead + index))
                        return;
                    // Stored as minimum, then maximum, the order in which OutOfRange reads the
                    // pair.
                    mSampleLimits[index] = {minimum, maximum};
                    AnsweredBeforeApply(kLimitsRead + index);
                });
    };
    watchSampleLimits(values->pumpAnalogFilterNumSamplesCurrentLimits(), kCurrentSamplesValue);
    watchSampleLimits(values->pumpAnalogFilterNumSamplesVoltageLimits(), kVoltageSamplesValue);
    connect(values->pumpEnableLineSpeedLimits(),
            &communication::PumpEnableLineSpeedLimits::onGetEnableLineSpeedLimitsResponse, this,
            [this](std::uint32_t lowerDrpm, std::uint32_t upperDrpm) {
                if (!AwaitingBeforeApply(kLimitsRead + kEnableLineSpeedValue))
                    return;
                mEnableLineLimits = {lowerDrpm, upperDrpm};
                AnsweredBeforeApply(kLimitsRead + kEnableLineSpeedValue);
            });
    // With the ranges and sample counts connected above, these two complete the seven values that
    // ApplyToPump writes.
    WatchWrite(kControlInputValue, values->pumpControlInput(), &communication::PumpControlInput::setSuccess);
    WatchWrite(kEnableLineSpeedValue, values->pumpEnableLineSpeed(),
               &communication::PumpEnableLineSpeed::setSuccess);
}

void PumpSettingsAnalogObject::RequestFromPump()
{
    // The seven keys match the seven requests below. A key without its request would leave the
    // pass waiting for an answer nobody asked for, so a new value needs both.
    StartReadPass({kControlInputValue, kEnableLineSpeedValue, kCurrentRangeValue, kFrequencyRangeValue,
                   kVoltageRangeValue, kCurrentSamplesValue, kVoltageSamplesValue});
    PumpValues* v = mValues;
    Send([v] { v->pumpControlInput()->getControlInput(); });
    Send([v] { v->pumpEnableLineSpeed()->getEnableLineSpeed(); });
    Send([v] { v->pumpVoltageSpeedRange()->getSpeedRange(); });
    Send([v] { v->pumpAnalogFilterNumSamplesVoltage()->getNumSamples(); });
    Send([v] { v->pumpCurrentSpeedRange()->getSpeedRange(); });
    Send([v] { v->pumpAnalogFilterNumSamplesCurrent()->getNumSamples(); });
    Send([v] { v->pumpFrequencySpeedRange()->getSpeedRange(); });
}

// Reads the whole document into locals before it touches a member, so a refused file leaves the
// settings as they were. The error is set at the start and not reset on success, so the caller has
// to go by the return value.
bool PumpSettingsAnalogObject::FromJson(const QJsonObject& json, PumpSettingsResultType* error)
{
    *error = PumpSettingsResultType::InvalidFileFormat;
    if (!json::HasExactlyKeys(json, {kControlInput, kEnableLineSpeed, kCurrent, kFrequency, kVoltage}))
        return false;
    // toObject turns a missing or wrongly typed value into an empty object, which then fails the
    // key checks below.
    const QJsonObject current = Member(json, kCurrent).toObject();
    const QJsonObject voltage = Member(json, kVoltage).toObject();
    const QJsonObject frequency = Member(json, kFrequency).toObject();
    for (const QJsonObject* filtered : {&current, &voltage}) {
        if (!json::HasExactlyKeys(*filtered, {kMaxDrpm, kMaxInput, kMinDrpm, kMinInput, kSampleCount}))
            return false;
    }
    // Checked apart from the other two, because the frequency input has no sample count.
    if (!json::HasExactlyKeys(frequency, {kMaxDrpm, kMaxInput, kMinDrpm, kMinInput}))
        return false;

    const auto controlInput = ControlInputByName(Member(json, kControlInput));
    // The bound is that of the unsigned 32-bit field, so the later conversion loses nothing.
    const auto enableLineSpeed = json::WholeNumber(Member(json, kEnableLineSpeed), 0, json::kUint32Max);
    const auto currentSamples = json::WholeNumber(Member(current, kSampleCount), 0, json::kUint32Max);
    const auto voltageSamples = json::WholeNumber(Member(voltage, kSampleCount), 0, json::kUint32Max);
    const auto currentRange = Range(current);
    const auto voltageRange = Range(voltage);
    const auto frequencyRange = Range(frequency);
    if (!controlInput || !enableLineSpeed || !currentSamples || !voltageSamples || !currentRange || !voltageRange
        || !frequencyRange)
        return false;

    // From here on nothing can fail, so the members change together or not at all.
    mControlInput = *controlInput;
    mEnableLineSpeedDrpm = std::uint32_t(*enableLineSpeed);
    mCurrentRange = *currentRange;
    mVoltageRange = *voltageRange;
    mFrequencyRange = *frequencyRange;
    mCurrentSampleCount = std::size_t(*currentSamples);
    mVoltageSampleCount = std::size_t(*voltageSamples);
    return true;
}

// Collects what a load needs from the pump before it may write: the hysteresis, which the file
// does not hold, and the limits against which OutOfRange checks the file's values.
void PumpSettingsAnalogObject::ReadBeforeApply()
{
    // Removes values of an earlier read, so that ApplyToPump works with what this pump answers
    // now.
    mPumpHysteresis.clear();
    // Nine keys for nine requests: three ranges, three range limits, two sample limits and the
    // line speed limits. The control input has none, since FromJson has already matched it against
    // the known names.
    AwaitBeforeApply({kCurrentRangeValue, kFrequencyRangeValue, kVoltageRangeValue, kLimitsRead + kCurrentRangeValue,
                      kLimitsRead + kFrequencyRangeValue, kLimitsRead + kVoltageRangeValue,
                      kLimitsRead + kCurrentSamplesValue, kLimitsRead + kVoltageSamplesValue,
                      kLimitsRead + kEnableLineSpeedValue});
    PumpValues* v = mValues;
    Send([v] { v->pumpVoltageSpeedRange()->getSpeedRange(); });
    Send([v] { v->pumpCurrentSpeedRange()->getSpeedRange(); });
    Send([v] { v->pumpFrequencySpeedRange()->getSpeedRange(); });
    Send([v] { v->pumpCurrentSpeedRangeLimits()->getSpeedRangeLimits(); });
    Send([v] { v->pumpFrequencySpeedRangeLimits()->getSpeedRangeLimits(); });
    Send([v] { v->pumpVoltageSpeedRangeLimits()->getSpeedRangeLimits(); });
    Send([v] { v->pumpAnalogFilterNumSamplesCurrentLimits()->getNumSamplesLimits(); });
    Send([v] { v->pumpAnalogFilterNumSamplesVoltageLimits()->getNumSamplesLimits(); });
    Send([v] { v->pumpEnableLineSpeedLimits()->getEnableLineSpeedLimits(); });
}

// Gives the name of the first value outside the pump's limits, or an empty string when they all
// fit. The limits must have arrived before the call, because they are looked up without a
// fallback.
QString PumpSettingsAnalogObject::OutOfRange() const
{
    // Takes 64-bit numbers so that signed and unsigned 32-bit values compare correctly: 4294967295
    // stays a large number and does not become -1. Both ends are inclusive.
    const auto within = [](std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
        return value >= minimum && value <= maximum;
    };
    if (!within(mEnableLineSpeedDrpm, mEnableLineLimits.first, mEnableLineLimits.second))
        return QLatin1String(kEnableLineSpeed);
    const struct {
        const char* name;
        int index;
        const QSpeedRangeProfile& range;
    } ranges[] = {{kCurrent, kCurrentRangeValue, mCurrentRange},
                  {kFrequency, kFrequencyRangeValue, mFrequencyRange},
                  {kVoltage, kVoltageRangeValue, mVoltageRange}};
    for (const auto& entry : ranges) {
        const QSpeedRangeProfile& limits = mRangeLimits.at(entry.index);
        const QSpeedRangeProfile& range = entry.range;
        // Builds the path of the value in the file, such as currentInputSettings.minDrpm.
        const auto name = [&entry](const char* key) {
            return QStringLiteral("%1.%2").arg(QLatin1String(entry.name), QLatin1String(key));
        };
        // Each speed is compared with the limits but not with the other speed, so a minimum of
        // 3000 with a maximum of 100 passes when the limits are 0 and 4000.
        if (!within(range.MinimumSpeedDrpm, limits.MinimumSpeedDrpm, limits.MaximumSpeedDrpm))
            return name(kMinDrpm);
        if (!within(range.MaximumSpeedDrpm, limits.MinimumSpeedDrpm, limits.MaximumSpeedDrpm))
            return name(kMaxDrpm);
        // The pump maps the input span onto the speeds: it must rise.
        if (!within(range.MinimumInput, limits.MinimumInput, limits.MaximumInput)
            || range.MinimumInput >= range.MaximumInput)
            return name(kMinInput);
        // The minimum input is already known to be within the limits and below the maximum, so
        // just the upper limit can fail here. With limits of 0 and 1000, inputs 200 and 1200 are
        // reported as maxInput, while 500 and 500 were reported above as minInput.
        if (!within(range.MaximumInput, limits.MinimumInput, limits.MaximumInput))
            return name(kMaxInput);
    }
    const struct {
        const char* name;
        int index;
        std::size_t count;
    } samples[] = {{kCurrent, kCurrentSamplesValue, mCurrentSampleCount},
                   {kVoltage, kVoltageSamplesValue, mVoltageSampleCount}};
    for (const auto& entry : samples) {
        const auto& limits = mSampleLimits.at(entry.index);
        // The count may equal either limit: with limits 1 and 16, both 1 and 16 pass and 17 is
        // refused.
        if (entry.count < limits.first || entry.count > limits.second)
            return QStringLiteral("%1.%2").arg(QLatin1String(entry.name), QLatin1String(kSampleCount));
    }
    return {};
}

// Writes the loaded settings to the pump. It relies on the answers to ReadBeforeApply, and
// OutOfRange has to be asked beforehand, since no value is checked here.
void PumpSettingsAnalogObject::ApplyToPump()
{
    // A range is sent whole, and Range left its hysteresis at 0. Putting in the pump's own value
    // keeps the load from changing a setting the file does not mention.
    mCurrentRange.Hysteresis = mPumpHysteresis[kCurrentRangeValue];
    mFrequencyRange.Hysteresis = mPumpHysteresis[kFrequencyRangeValue];
    mVoltageRange.Hysteresis = mPumpHysteresis[kVoltageRangeValue];
    // Registered before the first send, so that each confirmation finds its key awaited.
    StartWritePass({kControlInputValue, kEnableLineSpeedValue, kCurrentRangeValue, kFrequencyRangeValue,
                    kVoltageRangeValue, kCurrentSamplesValue, kVoltageSamplesValue});
    // Lives until the end of the function, so it spans all the sends below.
    ApplyScope scope(this);
    PumpValues* v = mValues;
    // Each request captures a copy of its value and not this object, so what is sent does not
    // depend on later changes to the members.
    const ControlInput input = mControlInput;
    Send([v, input] { v->pumpControlInput()->setControlInput(input); });
    const std::uint32_t speed = mEnableLineSpeedDrpm;
    Send([v, speed] { v->pumpEnableLineSpeed()->setEnableLineSpeed(speed); });
    const QSpeedRangeProfile voltage = mVoltageRange;
    Send([v, voltage] { v->pumpVoltageSpeedRange()->setSpeedRange(voltage); });
    const QSpeedRangeProfile current = mCurrentRange;
    Send([v, current] { v->pumpCurrentSpeedRange()->setSpeedRange(current); });
    const QSpeedRangeProfile frequency = mFrequencyRange;
    Send([v, frequency] { v->pumpFrequencySpeedRange()->setSpeedRange(frequency); });
    const std::size_t currentSamples = mCurrentSampleCount;
    Send([v, currentSamples] { v->pumpAnalogFilterNumSamplesCurrent()->setNumSamples(currentSamples); });
    const std::size_t voltageSamples = mVoltageSampleCount;
    Send([v, voltageSamples] { v->pumpAnalogFilterNumSamplesVoltage()->setNumSamples(voltageSamples); });
}

// Writes the members in the shape FromJson accepts. The keys of both methods have to change
// together, or a saved file could not be loaded again.
void PumpSettingsAnalogObject::BuildDocument()
{
    QJsonObject current = RangeJson(mCurrentRange);
    // QJsonValue has no constructor for unsigned types, so the count is converted to the signed
    // 64-bit one explicitly.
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
    // Inserted without a sample count, as FromJson expects for the frequency input.
    document.insert(QLatin1String(kFrequency), RangeJson(mFrequencyRange));
    document.insert(QLatin1String(kVoltage), voltage);
    // Replaces an earlier document in one step, once the new one is complete.
    mDocument = document;
}

} // namespace analog
} // namespace pumpSettings
