/*
 * Carries a pump's type, motor, head, ramp rates and prime speed between the pump and one JSON
 * object of the settings file. When saving, RequestFromPump asks for the three numbers and the
 * constructor's handlers store the answers, from which BuildDocument fills the object. When
 * loading, the order is FromJson, ReadBeforeApply, OutOfRange once both limits are in, then
 * ApplyToPump. Both directions share the same value fields, while the identity of the connected
 * pump is looked up in mDetails.
 */
#include "PumpSettingsOemPumpObject.h"


#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Communication/ProtocolObjects/DeviceObject/PumpDetails.h"
#include "Definitions/MotorType.h"
#include "Definitions/PumpHeadType.h"
#include "Definitions/PumpType.h"
#include "Model/PumpValues/PumpValues.h"

namespace pumpSettings {
namespace oemPump {

using communication::PumpValues;

namespace {

const char* const kType = "type";
const char* const kMotor = "motor";
const char* const kHead = "head";
const char* const kAcceleration = "accelRpmPerSecond";
const char* const kDeceleration = "decelRpmPerSecond";
const char* const kPrimeSpeed = "primeSpeed";

// 2^24 is 16777216; the next whole number, 16777217, would become 16777216 as a float.
constexpr std::int64_t kLargestExactRate = std::int64_t(1) << 24;

// The reads before the write pass.
constexpr int kCelerationLimitsRead = 0;
// These keys are counted apart from the Value indices, so 0 and 1 here do not clash with the 0 and
// 1 of a read or write pass.
constexpr int kPrimeSpeedTopRead = 1;

// Whole rpm/s, halves away from zero, within 32 bits.
std::int32_t WholeRate(float rpmPerSec)
{
    // NaN and the infinities become 0, since std::clamp passes NaN through and casting it to an
    // integer is undefined.
    if (!std::isfinite(rpmPerSec))
        return 0;
    // 2.5 gives 3 and -2.5 gives -3. The work is done in double because it holds both 32-bit
    // bounds exactly; as a float, 2147483647 becomes 2147483648, which the cast could not take.
    const double rounded = std::round(double(rpmPerSec));
    return std::int32_t(std::clamp(rounded, double(std::numeric_limits<std::int32_t>::min()),
                                   double(std::numeric_limits<std::int32_t>::max())));
}

// The match is exact, upper and lower case included. A name outside the table makes the file
// malformed, not merely incompatible.
bool IsPumpHeadName(const QString& name)
{
    for (std::size_t i = 0; i < baltrin::pump::kPumpHeadCount; ++i) {
        if (name == QLatin1String(baltrin::pump::PumpHeadName(baltrin::pump::PumpHead(i))))
            return true;
    }
    return false;
}

} // namespace

PumpSettingsOemPumpObject::PumpSettingsOemPumpObject(PumpValues* values,
                                                     const communication::objects::PumpDetails* details)
    : mValues(values)
    , mDetails(details)
    , mNoPumpHeadName(QString::fromLatin1(baltrin::pump::PumpHeadName(baltrin::pump::PumpHead::None)))
{
    connect(values->pumpAcceleration(), &communication::PumpAcceleration::getAccelerationResponse, this,
            [this](float rpmPerSec) {
                // Stored before the answer is counted, because the last counted answer completes
                // the read pass.
                mAcceleration = WholeRate(rpmPerSec);
                ReadAnswered(kAccelerationValue);
            });
    connect(values->pumpDeceleration(), &communication::PumpDeceleration::getDecelerationResponse, this,
            [this](float rpmPerSec) {
                mDeceleration = WholeRate(rpmPerSec);
                ReadAnswered(kDecelerationValue);
            });
    connect(values->pumpPrimeSpeed(), &communication::PumpPrimeSpeed::getPrimeSpeedResponse, this,
            [this](std::uint32_t speedDrpm) {
                mPrimeSpeedDrpm = speedDrpm;
                ReadAnswered(kPrimeSpeedValue);
            });
    connect(values->pumpCelerationLimits(), &communication::PumpCelerationLimits::getLimitsResponse, this,
            [this](const communication::objects::CelerationLimits& limits) {
                // Only the first answer after ReadBeforeApply counts, since AnsweredBeforeApply
                // drops the key. Answers that arrive at other times leave the limits alone.
                if (!AwaitingBeforeApply(kCelerationLimitsRead))
                    return;
                // Both limits are set before the key is answered: the last answer emits prepared()
                // at once, and OutOfRange may be called from there.
                mMinimumRate = limits.minimumRpmPerSec;
                mMaximumRate = limits.maximumRpmPerSec;
                AnsweredBeforeApply(kCelerationLimitsRead);
            });
    // The prime speed is bounded as the setup screen bounds it: by the current input's top speed.
    connect(values->pumpCurrentSpeedRangeLimits(), &communication::PumpSpeedRangeLimitsBase::getSpeedRangeLimitsResponse,
            this, [this](const communication::objects::QSpeedRangeProfile& limits) {
                if (!AwaitingBeforeApply(kPrimeSpeedTopRead))
                    return;
                mPrimeSpeedTopDrpm = limits.MaximumSpeedDrpm;
                AnsweredBeforeApply(kPrimeSpeedTopRead);
            });
    // Each index must be the one ApplyToPump passes to StartWritePass for the same value, or the
    // acknowledgement would be booked to another one.
    WatchWrite(kAccelerationValue, values->pumpAcceleration(), &communication::PumpAcceleration::setSuccess);
    WatchWrite(kDecelerationValue, values->pumpDeceleration(), &communication::PumpDeceleration::setSuccess);
    WatchWrite(kPrimeSpeedValue, values->pumpPrimeSpeed(), &communication::PumpPrimeSpeed::setSuccess);
    WatchWrite(kPumpHeadValue, values->pumpHead(), &communication::PumpHead::setHeadAck);
}

QString PumpSettingsOemPumpObject::PumpHeadName() const
{
    return QString::fromLatin1(baltrin::pump::PumpHeadName(baltrin::pump::PumpHead(mDetails->pumpHead)));
}

void PumpSettingsOemPumpObject::RequestFromPump()
{
    // The pass is started before the first request goes out, so that an answer finds its index
    // pending. Type, motor and head need no request because the details hold them.
    StartReadPass({kAccelerationValue, kDecelerationValue, kPrimeSpeedValue});
    PumpValues* v = mValues;
    // The request captures the values pointer and not the area, so running it touches no field of
    // this object.
    Send([v] { v->pumpAcceleration()->getAcceleration(); });
    Send([v] { v->pumpDeceleration()->getDeceleration(); });
    Send([v] { v->pumpPrimeSpeed()->getPrimeSpeed(); });
}

bool PumpSettingsOemPumpObject::FromJson(const QJsonObject& json, PumpSettingsResultType* error)
{
    *error = PumpSettingsResultType::InvalidFileFormat;
    if (!json::HasExactlyKeys(json, {kAcceleration, kDeceleration, kHead, kMotor, kPrimeSpeed, kType}))
        return false;
    // The motor object takes no negative rate, and the rates travel as 32-bit floats,
    // which hold every whole number only up to 2^24: above, the pump would get another one.
    const auto acceleration = json::WholeNumber(json.value(QLatin1String(kAcceleration)), 0, kLargestExactRate);
    const auto deceleration = json::WholeNumber(json.value(QLatin1String(kDeceleration)), 0, kLargestExactRate);
    // The bound here is only what the field can hold; the pump's own top speed is checked later by
    // OutOfRange.
    const auto primeSpeed = json::WholeNumber(json.value(QLatin1String(kPrimeSpeed)), 0, json::kUint32Max);
    const QJsonValue head = json.value(QLatin1String(kHead));
    const QJsonValue type = json.value(QLatin1String(kType));
    const QJsonValue motor = json.value(QLatin1String(kMotor));
    if (!acceleration || !deceleration || !primeSpeed || !head.isString() || !type.isString() || !motor.isString())
        return false;
    if (!IsPumpHeadName(head.toString()))
        return false;

    // The casts lose nothing, as WholeNumber has already kept each number within its field's
    // range.
    mAcceleration = std::int32_t(*acceleration);
    mDeceleration = std::int32_t(*deceleration);
    mPrimeSpeedDrpm = std::uint32_t(*primeSpeed);
    mPumpHead = head.toString();
    mPumpType = type.toString();
    mMotor = motor.toString();
    const QString fitted = PumpHeadName();
    // The head is written only if the pump reports none and the file names one. If both say none,
    // or both name the same head, there is nothing to send.
    mPumpHeadChangeDue = fitted == mNoPumpHeadName && mPumpHead != mNoPumpHeadName;

    // "Error" names every type or motor beyond the tables: two such pumps need not be alike.
    const QLatin1String unknown(baltrin::pump::PumpTypeName(std::numeric_limits<std::uint8_t>::max()));
    const QLatin1String unknownMotor(baltrin::pump::MotorTypeName(std::numeric_limits<std::uint8_t>::max()));
    const bool sameType =
        mPumpType != unknown && mPumpType == QLatin1String(baltrin::pump::PumpTypeName(mDetails->pumpType));
    const bool sameMotor =
        mMotor != unknownMotor && mMotor == QLatin1String(baltrin::pump::MotorTypeName(mDetails->motorType));
    // A file that names no head does not fit a pump that has one: the names differ and the fitted
    // head is not the "none" entry.
    const bool headFits = mPumpHead == fitted || fitted == mNoPumpHeadName;
    // The file is well formed by now, so the error changes from a format error to an
    // incompatibility.
    if (!sameType || !sameMotor || !headFits) {
        *error = PumpSettingsResultType::IncompatibleSettings;
        return false;
    }
    return true;
}

void PumpSettingsOemPumpObject::ReadBeforeApply()
{
    // Both keys are registered before either request is sent, so the first answer cannot make the
    // area prepared alone. If the connection has ended, nothing is issued and the area stays
    // unprepared.
    AwaitBeforeApply({kCelerationLimitsRead, kPrimeSpeedTopRead});
    PumpValues* v = mValues;
    Send([v] { v->pumpCelerationLimits()->getLimits(); });
    Send([v] { v->pumpCurrentSpeedRangeLimits()->getSpeedRangeLimits(); });
}

QString PumpSettingsOemPumpObject::OutOfRange() const
{
    // Meaningful only after prepared(), as the limits start at 0. Both ends are allowed: with
    // limits 10 to 500, a rate of 500 passes and 501 returns this name.
    if (mAcceleration < mMinimumRate || mAcceleration > mMaximumRate)
        return QLatin1String(kAcceleration);
    if (mDeceleration < mMinimumRate || mDeceleration > mMaximumRate)
        return QLatin1String(kDeceleration);
    // Compared in 64 bits, so that a speed above 2147483647 stays positive.
    if (std::int64_t(mPrimeSpeedDrpm) > mPrimeSpeedTopDrpm)
        return QLatin1String(kPrimeSpeed);
    return {};
}

void PumpSettingsOemPumpObject::ApplyToPump()
{
    // The head's index is listed only when its Set is really sent below; otherwise the pass would
    // wait for an answer that never comes.
    if (mPumpHeadChangeDue) {
        StartWritePass({kAccelerationValue, kDecelerationValue, kPrimeSpeedValue, kPumpHeadValue});
    } else {
        StartWritePass({kAccelerationValue, kDecelerationValue, kPrimeSpeedValue});
    }
    // Must stay alive over all the sends below, so that a Set failing while being sent counts as
    // refused.
    ApplyScope scope(this);
    PumpValues* v = mValues;
    // Exact, because FromJson admits no rate above 2^24.
    const float acceleration = float(mAcceleration);
    Send([v, acceleration] { v->pumpAcceleration()->setAcceleration(acceleration); });
    const float deceleration = float(mDeceleration);
    Send([v, deceleration] { v->pumpDeceleration()->setDeceleration(deceleration); });
    const std::uint32_t primeSpeed = mPrimeSpeedDrpm;
    Send([v, primeSpeed] { v->pumpPrimeSpeed()->setPrimeSpeed(primeSpeed); });
    if (mPumpHeadChangeDue) {
        const QString head = mPumpHead;
        Send([v, head] { v->pumpHead()->set(head); });
    }
}

void PumpSettingsOemPumpObject::BuildDocument()
{
    // These six keys must stay the same as the set FromJson demands, or a saved file could not be
    // loaded again. A type or motor beyond the tables is saved as "Error", which FromJson then
    // refuses as incompatible.
    QJsonObject document;
    document.insert(QLatin1String(kType), QString::fromLatin1(baltrin::pump::PumpTypeName(mDetails->pumpType)));
    document.insert(QLatin1String(kMotor), QString::fromLatin1(baltrin::pump::MotorTypeName(mDetails->motorType)));
    document.insert(QLatin1String(kHead), PumpHeadName());
    document.insert(QLatin1String(kAcceleration), mAcceleration);
    document.insert(QLatin1String(kDeceleration), mDeceleration);
    // Widened because QJsonValue takes no unsigned type, and a speed above 2147483647 would not
    // fit an int.
    document.insert(QLatin1String(kPrimeSpeed), qint64(mPrimeSpeedDrpm));
    mDocument = document;
}

} // namespace oemPump
} // namespace pumpSettings
