/*
 * Mirrors the pump's speed ranges, limits and speeds in mPump and turns the screens' requests into
 * reads and Sets on the PumpValues container. The constructor wires the answers to slots that
 * store a value, emit its change signal and mark it in mPump.known. Setters send through mOwnSets
 * once their numbers fit and the properties they need are known. An Apply takes two steps:
 * applyRange keeps the page's numbers and starts a read, and the slot that gets the answer calls
 * sendAppliedRange to merge, check and send. A failed read or a timer ends it in endRangeApply.
 */
#include "PumpSpeedRangeController.h"

#include <QMetaObject>
#include <QTimer>

#include <cstring>
#include <limits>
#include <optional>

#include "Controller/SetOutcomes.h"
#include "Controller/SlotArguments.h"
#include "Controller/SpeedRangeRule.h"
#include "Core/Communication/ProtocolCommsInterface.h"
#include "Logger/Logger.h"
#include "Model/PumpValues/PumpValues.h"
#include "Model/SpeedResolution/SpeedResolution.h"

namespace communication {

using objects::QSpeedRangeProfile;
using speedResolution::SpeedResolutionBase;
using speedResolution::SpeedResolutionCurrent;
using speedResolution::SpeedResolutionFrequency;
using speedResolution::SpeedResolutionVoltage;

namespace {

// What the screens show before the pump has answered.
const QSpeedRangeProfile kStartProfile{0, 6000, 0, 1, 1};

// The profile's fields are signed 32-bit; the pump's are unsigned but never larger.
constexpr std::int64_t kProfileFieldMax = std::numeric_limits<std::int32_t>::max();

// Copies the bits instead of converting the number, so no value is rejected or clamped: 6000 stays
// 6000, 2147483648 reads as -2147483648 and 4294967295 as -1.
std::int32_t BitForBit(std::uint32_t value)
{
    std::int32_t stored = 0;
    std::memcpy(&stored, &value, sizeof stored);
    return stored;
}

// The range the arguments make, or nothing (logged) when a field is out of the profile's reach.
std::optional<QSpeedRangeProfile> RangeOf(const char* slot, double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                          double maxInput, double hysteresis)
{
    // Filled in the order of the loop's list, which has to stay the order of the profile's fields,
    // as the return statement passes them by position.
    std::int32_t fields[5] = {};
    int count = 0;
    for (const double argument : {minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis}) {
        // The upper bound is what makes the narrowing to 32 bits below lossless: 2147483647
        // passes, while 2147483648, a negative number or 0.5 gives nothing.
        const auto field = arguments::wholeNumber(slot, argument, 0, kProfileFieldMax);
        // One bad field drops the whole range; a range is never made of only some of the
        // arguments.
        if (!field)
            return std::nullopt;
        fields[count++] = std::int32_t(*field);
    }
    return QSpeedRangeProfile{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

// The getter is passed as a pointer to a member, so the same code serves the three inputs and the
// value's type follows from the getter named by the caller.
template <typename Range>
void SendRange(PumpValues* values, Range* (PumpValues::*range)(), const QSpeedRangeProfile& profile, OwnSets* own)
{
    // The lambda holds its own copy of the profile, so it does not depend on how long the caller's
    // object lives.
    sendOwnSet(own, (values->*range)(), [profile](Range* value) { value->setSpeedRange(profile); });
}

// The value refuses, and reports as a failed Set, what rounds to 2^32 or more.
template <typename Hysteresis>
void SendHysteresis(PumpValues* values, Hysteresis* (PumpValues::*value)(), std::int64_t whole, OwnSets* own)
{
    // A float has 24 significant bits, so larger whole numbers can move: 16777217 becomes
    // 16777216, and 4294967295 becomes 4294967296, which is 2^32 and so falls under the refusal
    // described above.
    const float nearest = static_cast<float>(whole);
    sendOwnSet(own, (values->*value)(), [nearest](Hysteresis* hysteresis) { hysteresis->set(nearest); });
}

// Ties an input to the three names it goes by: the value name that setFinished reports, and the
// two property names an Apply looks up in the known values.
struct InputNames {
    QString value;
    const char* profile;
    const char* limits;
};

// Of the inputs in the controller's order: current, voltage, frequency.
InputNames NamesOf(int input)
{
    // The cases are the numbers of the Input enum in the class, Current 0 and Voltage 1; the
    // default takes Frequency and would also take an input added later. A change of that enum's
    // order has to be made here and in RangeValue.
    switch (input) {
    case 0:
        return {QStringLiteral("currentSpeedRange"), "currentProfileDrpm", "currentLimitsDrpm"};
    case 1:
        return {QStringLiteral("voltageSpeedRange"), "voltageProfileDrpm", "voltageLimitsDrpm"};
    default:
        return {QStringLiteral("frequencySpeedRange"), "frequencyProfileDrpm", "frequencyLimitsDrpm"};
    }
}

// Returns the base class, so that an Apply can read, send and listen for failures in the same way
// for the three inputs. Numbered like NamesOf.
PumpSpeedRangeBase* RangeValue(PumpValues* values, int input)
{
    switch (input) {
    case 0:
        return values->pumpCurrentSpeedRange();
    case 1:
        return values->pumpVoltageSpeedRange();
    default:
        return values->pumpFrequencySpeedRange();
    }
}

// Text for the log lines of an Apply, speeds before inputs: the start profile prints as {0, 6000,
// 0, 1, hysteresis 1}.
QString ProfileText(const QSpeedRangeProfile& p)
{
    return QStringLiteral("{%1, %2, %3, %4, hysteresis %5}")
        .arg(p.MinimumSpeedDrpm)
        .arg(p.MaximumSpeedDrpm)
        .arg(p.MinimumInput)
        .arg(p.MaximumInput)
        .arg(p.Hysteresis);
}

// The given range with the pump's field wherever the given one is the field shown.
QSpeedRangeProfile OnTopOf(const QSpeedRangeProfile& pump, const QSpeedRangeProfile& shown,
                           const QSpeedRangeProfile& given)
{
    // Decides field by field. With a maximum speed of 6000 shown and 5000 now in the pump, a given
    // 6000 counts as untouched and yields 5000, while a given 5500 is the user's and stays 5500. A
    // number typed in that equals the one shown cannot be told from an untouched one, so the
    // pump's is taken there too.
    const auto field = [](std::int32_t pumpField, std::int32_t shownField, std::int32_t givenField) {
        return givenField == shownField ? pumpField : givenField;
    };
    // The result can mix fields from both sides into a range that neither the pump nor the page
    // ever held, which is why sendAppliedRange checks it again before sending.
    QSpeedRangeProfile range;
    range.MinimumSpeedDrpm = field(pump.MinimumSpeedDrpm, shown.MinimumSpeedDrpm, given.MinimumSpeedDrpm);
    range.MaximumSpeedDrpm = field(pump.MaximumSpeedDrpm, shown.MaximumSpeedDrpm, given.MaximumSpeedDrpm);
    range.MinimumInput = field(pump.MinimumInput, shown.MinimumInput, given.MinimumInput);
    range.MaximumInput = field(pump.MaximumInput, shown.MaximumInput, given.MaximumInput);
    range.Hysteresis = field(pump.Hysteresis, shown.Hysteresis, given.Hysteresis);
    return range;
}

} // namespace

// Sets up four things: the slots that store answers, the reads that readAgain can repeat by name,
// the forwarding of Set outcomes, and the two failure paths of a waiting Apply. No read is started
// here; the properties keep their start values until somebody asks the pump.
PumpSpeedRangeController::PumpSpeedRangeController(ProtocolCommsInterface* /*comms*/, PumpValues* values,
                                                   SpeedResolutionCurrent* currentResolution,
                                                   SpeedResolutionVoltage* voltageResolution,
                                                   SpeedResolutionFrequency* frequencyResolution, QObject* parent)
    : QObject(parent)
    , mValues(values)
{
    using C = PumpSpeedRangeController;
    // The order matters: a current or voltage range reaches its calculator, and so the
    // resolution, before the profile here; the registry connects the frequency
    // calculator after this controller is built, so there the profile comes first.
    connect(mValues->pumpCurrentTargetSpeed(), &PumpCurrentTargetSpeed::currentTargetSpeedChanged, this,
            &C::pumpCurrentTargetSpeed_targetSpeedChanged);
    connect(currentResolution, &SpeedResolutionBase::speedResolutionUpdate, this,
            &C::speedResolutionCurrent_speedResolutionChanged);
    // The signal belongs to the shared value object, so this slot hears the answer to a read
    // whoever asked for it, including the read-back after a Set.
    connect(mValues->pumpCurrentSpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &C::pumpCurrentSpeedRange_getSpeedRangeResponse);
    connect(mValues->pumpCurrentSpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimitsResponse, this,
            &C::pumpCurrentSpeedRangeLimits_getSpeedRangeLimitsResponse);
    connect(mValues->pumpEnableLineSpeed(), &PumpEnableLineSpeed::getEnableLineSpeedResponse, this,
            &C::pumpEnableLineSpeed_getEnableLineSpeedResponse);
    connect(mValues->pumpEnableLineSpeedLimits(), &PumpEnableLineSpeedLimits::onGetEnableLineSpeedLimitsResponse,
            this, &C::pumpEnableLineLimits_getEnableLineLimitResponse);
    connect(mValues->pumpFrequencyTargetSpeed(), &PumpFrequencyTargetSpeed::frequencyTargetSpeedChanged, this,
            &C::pumpFrequencyTargetSpeed_targetSpeedChanged);
    connect(frequencyResolution, &SpeedResolutionFrequency::speedResolutionUpdate, this,
            &C::speedResolutionFrequency_speedResolutionChanged);
    connect(mValues->pumpFrequencySpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &C::pumpFrequencySpeedRange_getSpeedRangeResponse);
    connect(mValues->pumpFrequencySpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimitsResponse, this,
            &C::pumpFrequencySpeedRangeLimits_getSpeedRangeLimitsResponse);
    connect(mValues->pumpVoltageTargetSpeed(), &PumpVoltageTargetSpeed::voltageTargetSpeedChanged, this,
            &C::pumpVoltageTargetSpeed_targetSpeedChanged);
    connect(voltageResolution, &SpeedResolutionBase::speedResolutionUpdate, this,
            &C::speedResolutionVoltage_speedResolutionChanged);
    connect(mValues->pumpVoltageSpeedRange(), &PumpSpeedRangeBase::getSpeedRangeResponse, this,
            &C::pumpVoltageSpeedRange_getSpeedRangeResponse);
    connect(mValues->pumpVoltageSpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimitsResponse, this,
            &C::pumpVoltageSpeedRangeLimits_getSpeedRangeLimitsResponse);

    // Pairs a property name with the value that answers it and the call that reads it. The name
    // has to be the one the answering slot marks as known.
    const auto readRange = [this](const char* name, PumpSpeedRangeBase* range) {
        mReadAgain.add(name, range, [range] {
            QMetaObject::invokeMethod(range, &PumpSpeedRangeBase::getSpeedRange, Qt::AutoConnection);
        });
    };
    // Target speeds and resolutions are not registered: the former come by subscription and the
    // latter from the calculators, so there is no read here to repeat.
    readRange("currentProfileDrpm", mValues->pumpCurrentSpeedRange());
    readRange("voltageProfileDrpm", mValues->pumpVoltageSpeedRange());
    readRange("frequencyProfileDrpm", mValues->pumpFrequencySpeedRange());
    mReadAgain.add("enableLineTargetSpeedDrpm", mValues->pumpEnableLineSpeed(), [this] { getEnableLineSpeed(); });
    // The limits too, for a page whose first read of them was given up.
    const auto readLimits = [this](const char* name, PumpSpeedRangeLimitsBase* limits) {
        mReadAgain.add(name, limits, [limits] {
            QMetaObject::invokeMethod(limits, &PumpSpeedRangeLimitsBase::getSpeedRangeLimits, Qt::AutoConnection);
        });
    };
    readLimits("currentLimitsDrpm", mValues->pumpCurrentSpeedRangeLimits());
    readLimits("voltageLimitsDrpm", mValues->pumpVoltageSpeedRangeLimits());
    readLimits("frequencyLimitsDrpm", mValues->pumpFrequencySpeedRangeLimits());
    // One Get answers both.
    mReadAgain.add("enableLineLowerLimitDrpm", mValues->pumpEnableLineSpeedLimits(), [this] { getEnableLineLimits(); });
    mReadAgain.add("enableLineUpperLimitDrpm", mValues->pumpEnableLineSpeedLimits(), [this] { getEnableLineLimits(); });
    // The names here have to match those given to known.require in the setters and those in
    // NamesOf, since a page tells its Sets apart by the name in setFinished. They are not the
    // property names: currentSpeedRange here, currentProfileDrpm there.
    forwardSetOutcomes(this, mValues->pumpCurrentSpeedRange(), QStringLiteral("currentSpeedRange"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpVoltageSpeedRange(), QStringLiteral("voltageSpeedRange"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpFrequencySpeedRange(), QStringLiteral("frequencySpeedRange"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpCurrentHysteresis(), QStringLiteral("currentHysteresis"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpVoltageHysteresis(), QStringLiteral("voltageHysteresis"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpFrequencyHysteresis(), QStringLiteral("frequencyHysteresis"), &mOwnSets);
    forwardSetOutcomes(this, mValues->pumpEnableLineSpeed(), QStringLiteral("enableLineSpeed"), &mOwnSets);

    // An Apply's read that ends without a range sends nothing.
    for (const Input input : {Current, Voltage, Frequency}) {
        // The input is captured by value below, as the loop's variable is gone by the time a
        // signal arrives.
        PumpSpeedRangeBase* range = RangeValue(mValues, input);
        // Hears of an aborted read of this range whoever started it. Without a waiting Apply,
        // endRangeApply returns at once, so an ordinary refresh that fails reports no outcome
        // here.
        connect(range, &PumpValueBase::getValueAborted, this, [this, input] {
            endRangeApply(input, SetOutcome::TimedOut, QStringLiteral("no answer to the read of the range"));
        });
        // Kept apart from the abort so that the page can tell a pump that said no from one that
        // did not answer.
        connect(range, &PumpValueBase::getValueRefused, this, [this, input] {
            endRangeApply(input, SetOutcome::ReadRefused, QStringLiteral("the pump refused the read of the range"));
        });
    }
}

// Gives the profiles and the limits the same start range; the numbers start at zero in the class.
// Assigning a fresh PumpState is thus the full reset that forgetPump relies on, so a new field
// needs its start value here or at its declaration.
PumpSpeedRangeController::PumpState::PumpState()
    : currentProfile(kStartProfile)
    , currentLimits(kStartProfile)
    , frequencyProfile(kStartProfile)
    , frequencyLimits(kStartProfile)
    , voltageProfile(kStartProfile)
    , voltageLimits(kStartProfile)
{
}

// Resets first and signals afterwards, so a page that reads several properties from one change
// signal finds no mix of the old pump and the start values.
void PumpSpeedRangeController::forgetPump()
{
    mOwnSets.forget();
    // Copied before the reset, as the next line wipes it and announceForgotten still needs the
    // names that were known.
    const KnownValues forgotten = mPump.known;
    // Also drops waiting Applies without sending them: a late answer finds waiting false, and an
    // old timer finds ticket 0, which no Apply is ever given. mApplyTickets lives outside this
    // state and keeps counting, so an Apply for the next pump does not reuse a ticket that an old
    // timer still holds.
    mPump = PumpState();
    emit voltageTargetSpeedChanged();
    emit voltageSpeedResolutionChanged();
    emit currentTargetSpeedChanged();
    emit currentSpeedResolutionChanged();
    emit frequencyTargetSpeedChanged();
    emit frequencySpeedResolutionChanged();
    emit enableLineSpeedChanged();
    emit currentProfileChanged();
    emit currentLimitsChanged();
    emit frequencyProfileChanged();
    emit frequencyLimitsChanged();
    emit voltageProfileChanged();
    emit voltageLimitsChanged();
    emit enableLineLowerLimitChanged();
    emit enableLineUpperLimitChanged();
    // Comes last, when the values themselves have already been put back and signalled.
    forgotten.announceForgotten(this);
}

// Works from the names registered in the constructor, so a property that should be readable this
// way has to be added there.
void PumpSpeedRangeController::readAgain(const QStringList& names)
{
    mReadAgain.read(names);
}

void PumpSpeedRangeController::subscribe()
{
    // With AutoConnection the call runs at once when the value lives in the calling thread, and is
    // queued to the value's thread otherwise. The calls in this class go this way so that they
    // need not know where the values live.
    QMetaObject::invokeMethod(mValues->pumpVoltageTargetSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentTargetSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencyTargetSpeed(), &PumpValueBase::subscribe, Qt::AutoConnection);
}

// Only the updates stop: the last target speeds stay in the properties and stay marked as known.
void PumpSpeedRangeController::unsubscribe()
{
    QMetaObject::invokeMethod(mValues->pumpVoltageTargetSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentTargetSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencyTargetSpeed(), &PumpValueBase::unsubscribe, Qt::AutoConnection);
}

// Returns before the answers are in when the values live in another thread; each answer then
// reaches its own slot. An answer to one of these reads also serves an Apply that is waiting on
// the same range.
void PumpSpeedRangeController::getAllSpeedRanges()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeed(), &PumpEnableLineSpeed::getEnableLineSpeed,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentSpeedRange(), &PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencySpeedRange(), &PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpVoltageSpeedRange(), &PumpSpeedRangeBase::getSpeedRange,
                              Qt::AutoConnection);
}

// The setters depend on these answers: until an input's limits have been reported, its range and
// hysteresis Sets are held back, and so is the enable-line speed until its two limits are known.
void PumpSpeedRangeController::getAllSpeedRangeLimits()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeedLimits(),
                              &PumpEnableLineSpeedLimits::getEnableLineSpeedLimits, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentSpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimits,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencySpeedRangeLimits(),
                              &PumpSpeedRangeLimitsBase::getSpeedRangeLimits, Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpVoltageSpeedRangeLimits(), &PumpSpeedRangeLimitsBase::getSpeedRangeLimits,
                              Qt::AutoConnection);
}

// Sent straight to the values and not through sendOwnSet, so these are not entered in mOwnSets as
// the other Sets are. There is no check of known values either, as a default needs no numbers from
// the page.
void PumpSpeedRangeController::setAllSpeedRangeDefaults()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeed(), &PumpEnableLineSpeed::setDefaultEnableLineSpeed,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpCurrentSpeedRange(), &PumpSpeedRangeBase::setSpeedRangeDefault,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpFrequencySpeedRange(), &PumpSpeedRangeBase::setSpeedRangeDefault,
                              Qt::AutoConnection);
    QMetaObject::invokeMethod(mValues->pumpVoltageSpeedRange(), &PumpSpeedRangeBase::setSpeedRangeDefault,
                              Qt::AutoConnection);
}

// Sends the five fields as they are, with neither the merge nor the range rule of
// applyCurrentSpeedRangeDrpm, so fields the page shows from an older read overwrite what the pump
// holds now.
void PumpSpeedRangeController::setCurrentSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                     double maxInput, double hysteresis)
{
    const char* slot = "setCurrentSpeedRangeDrpm";
    // Checked before the known values, so a number that does not fit ends here and require is not
    // asked at all.
    const auto profile = RangeOf(slot, minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
    if (profile
        && mPump.known.require(this, slot, QStringLiteral("currentSpeedRange"),
                               {"currentProfileDrpm", "currentLimitsDrpm"}))
        SendRange(mValues, &PumpValues::pumpCurrentSpeedRange, *profile, &mOwnSets);
}

// Asks for the limits only, not the profile, as no other field of the range goes along with it.
void PumpSpeedRangeController::setCurrentHysteresis(double hysteresis)
{
    const char* slot = "setCurrentHysteresis";
    // The bound is that of 32 unsigned bits, 4294967295, and so wider than the 2147483647 allowed
    // for the hysteresis field of a whole range.
    const auto whole = arguments::wholeNumber(slot, hysteresis, 0, 0xFFFFFFFF);
    if (whole && mPump.known.require(this, slot, QStringLiteral("currentHysteresis"), {"currentLimitsDrpm"}))
        SendHysteresis(mValues, &PumpValues::pumpCurrentHysteresis, *whole, &mOwnSets);
}

// Needs the frequency input's own profile and limits; knowing those of another input does not open
// this one.
void PumpSpeedRangeController::setFrequencySpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                     double maxInput, double hysteresis)
{
    const char* slot = "setFrequencySpeedRangeDrpm";
    const auto profile = RangeOf(slot, minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
    if (profile
        && mPump.known.require(this, slot, QStringLiteral("frequencySpeedRange"),
                               {"frequencyProfileDrpm", "frequencyLimitsDrpm"}))
        SendRange(mValues, &PumpValues::pumpFrequencySpeedRange, *profile, &mOwnSets);
}

// Independent of setFrequencySpeedRangeDrpm: its outcome is reported as frequencyHysteresis, so a
// page can have both under way and still tell them apart.
void PumpSpeedRangeController::setFrequencyHysteresis(double hysteresis)
{
    const char* slot = "setFrequencyHysteresis";
    const auto whole = arguments::wholeNumber(slot, hysteresis, 0, 0xFFFFFFFF);
    if (whole && mPump.known.require(this, slot, QStringLiteral("frequencyHysteresis"), {"frequencyLimitsDrpm"}))
        SendHysteresis(mValues, &PumpValues::pumpFrequencyHysteresis, *whole, &mOwnSets);
}

// The same steps as for the other two inputs; a change to the checks in one of the three has to be
// carried over to the others by hand.
void PumpSpeedRangeController::setVoltageSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                     double maxInput, double hysteresis)
{
    const char* slot = "setVoltageSpeedRangeDrpm";
    const auto profile = RangeOf(slot, minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
    if (profile
        && mPump.known.require(this, slot, QStringLiteral("voltageSpeedRange"),
                               {"voltageProfileDrpm", "voltageLimitsDrpm"}))
        SendRange(mValues, &PumpValues::pumpVoltageSpeedRange, *profile, &mOwnSets);
}

// Goes to the hysteresis value and not to the range, so the voltage profile held here stays as it
// is until the range is read again.
void PumpSpeedRangeController::setVoltageHysteresis(double hysteresis)
{
    const char* slot = "setVoltageHysteresis";
    const auto whole = arguments::wholeNumber(slot, hysteresis, 0, 0xFFFFFFFF);
    if (whole && mPump.known.require(this, slot, QStringLiteral("voltageHysteresis"), {"voltageLimitsDrpm"}))
        SendHysteresis(mValues, &PumpValues::pumpVoltageHysteresis, *whole, &mOwnSets);
}

// The three apply slots differ only in the input and in the name for the log; the work and the
// waiting state, kept per input, are in applyRange.
void PumpSpeedRangeController::applyCurrentSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                          double maxInput, double hysteresis)
{
    applyRange(Current, "applyCurrentSpeedRangeDrpm", minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
}

void PumpSpeedRangeController::applyVoltageSpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                          double maxInput, double hysteresis)
{
    applyRange(Voltage, "applyVoltageSpeedRangeDrpm", minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
}

void PumpSpeedRangeController::applyFrequencySpeedRangeDrpm(double minSpeedDrpm, double maxSpeedDrpm, double minInput,
                                                            double maxInput, double hysteresis)
{
    applyRange(Frequency, "applyFrequencySpeedRangeDrpm", minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
}

// First half of an Apply: it checks the page's numbers, remembers them together with the range
// shown, and starts a read. The Set goes out later from sendAppliedRange. Inputs wait separately,
// so a current and a voltage Apply can be under way together.
void PumpSpeedRangeController::applyRange(Input input, const char* slot, double minSpeedDrpm, double maxSpeedDrpm,
                                          double minInput, double maxInput, double hysteresis)
{
    const InputNames names = NamesOf(input);
    const auto given = RangeOf(slot, minSpeedDrpm, maxSpeedDrpm, minInput, maxInput, hysteresis);
    if (!given || !mPump.known.require(this, slot, names.value, {names.profile, names.limits}))
        return;
    // The page holds its boxes to the same rule: a range that breaks it is no page's.
    if (!SpeedRangeRule::allows(*given, limitsOf(mPump, input), SpeedRangeRule::minimumInputGap(SpeedRangeRule::Input(input)))) {
        logInfo(QStringLiteral("%1, %2 is outside the limits %3 or the input gap, nothing sent")
                    .arg(QLatin1String(slot), ProfileText(*given), ProfileText(limitsOf(mPump, input))));
        // Queued, so that setFinished comes after this slot has returned to the page, as it does
        // for NotKnown. The name is copied into the lambda because names is a local.
        QMetaObject::invokeMethod(
            this, [this, value = names.value] { emit setFinished(value, SetOutcome::NotSent); },
            Qt::QueuedConnection);
        return;
    }
    RangeApply& apply = mPump.applies[std::size_t(input)];
    // A second Apply would overwrite the shown and given ranges of the first, whose outcome would
    // then be lost. The first goes on undisturbed, and only the second is reported as NotSent.
    if (apply.waiting) {
        logInfo(QStringLiteral("%1, an Apply of the range waits for its read, nothing sent").arg(QLatin1String(slot)));
        QMetaObject::invokeMethod(
            this, [this, value = names.value] { emit setFinished(value, SetOutcome::NotSent); },
            Qt::QueuedConnection);
        return;
    }
    // The record is filled before the read is asked for, because AutoConnection may run the read
    // at once, and an answer or a failure has to find the Apply waiting.
    apply.waiting = true;
    apply.ticket = ++mApplyTickets;
    apply.slot = slot;
    // Taken now, as the answer to the read replaces the profile in mPump before sendAppliedRange
    // runs; comparing with that newer one would take untouched fields for the user's.
    apply.shown = input == Current ? mPump.currentProfile : input == Voltage ? mPump.voltageProfile
                                                                             : mPump.frequencyProfile;
    apply.given = *given;
    // The timer is not stopped when the Apply ends, so it carries the ticket it was started for.
    // If Apply 1 starts at 0 ms and is answered, and Apply 2 starts at 1000 ms, the timer at 1500
    // ms finds ticket 2 and leaves it alone; Apply 2 has until 2500 ms.
    QTimer::singleShot(kApplyReadMs, this, [this, input, ticket = apply.ticket] {
        // A matching ticket can still belong to an Apply that has already ended; the waiting check
        // in endRangeApply covers that case.
        if (mPump.applies[std::size_t(input)].ticket == ticket)
            endRangeApply(input, SetOutcome::TimedOut, QStringLiteral("the read of the range did not end"));
    });
    QMetaObject::invokeMethod(RangeValue(mValues, input), &PumpSpeedRangeBase::getSpeedRange, Qt::AutoConnection);
}

// Second half of an Apply, called for every answer with this input's range. The first answer after
// applyRange is the one used, even if another read brought it.
void PumpSpeedRangeController::sendAppliedRange(Input input, const QSpeedRangeProfile& pumpRange)
{
    RangeApply& apply = mPump.applies[std::size_t(input)];
    // The usual case: a refresh, or the read-back after a Set, with no Apply to complete.
    if (!apply.waiting)
        return;
    // Example: shown 0 to 6000, given 100 to 6000, and the pump now answers 0 to 5000. The minimum
    // was changed by the user and the maximum was not, so 100 to 5000 is sent.
    const QSpeedRangeProfile range = OnTopOf(pumpRange, apply.shown, apply.given);
    const QSpeedRangeProfile& limits = limitsOf(mPump, input);
    // The page's numbers passed this rule in applyRange, but the merged range may not: a user's
    // minimum of 5500 together with a maximum the pump has since lowered to 5000 is a pair that
    // neither side checked. The limits are those held now, which may be newer than at the Apply.
    if (!SpeedRangeRule::allows(range, limits, SpeedRangeRule::minimumInputGap(SpeedRangeRule::Input(input)))) {
        endRangeApply(input, SetOutcome::PumpChanged,
                      QStringLiteral("the pump's range changed to %1, and with the page's numbers it would be %2, "
                                     "outside the limits %3 or the input gap")
                          .arg(ProfileText(pumpRange), ProfileText(range), ProfileText(limits)));
        return;
    }
    // Cleared before sending, so that the answer to the read-back after this Set does not send the
    // range a second time, and the timer finds nothing to end.
    apply.waiting = false;
    // Every field is within 31 bits: the user's are checked above, the pump's as they are read.
    sendOwnSet(&mOwnSets, RangeValue(mValues, input),
               [range](PumpSpeedRangeBase* value) { value->setSpeedRange(range); });
}

// Returns a reference into the given state, not a copy, so it shows later answers and the reset in
// forgetPump; do not keep it beyond the current call.
const QSpeedRangeProfile& PumpSpeedRangeController::limitsOf(const PumpState& pump, Input input)
{
    return input == Current ? pump.currentLimits : input == Voltage ? pump.voltageLimits : pump.frequencyLimits;
}

// Common end of an Apply that sends nothing. An abort, a refusal, the timer and a broken rule may
// follow one another, but the first to come clears waiting, so the page gets one outcome from
// here.
void PumpSpeedRangeController::endRangeApply(Input input, SetOutcome::Value outcome, const QString& why)
{
    RangeApply& apply = mPump.applies[std::size_t(input)];
    if (!apply.waiting)
        return;
    // Cleared before the signal, so that a page which starts a new Apply from its setFinished
    // handler is not turned away as still waiting.
    apply.waiting = false;
    // Logged before the signal too, since a new Apply started by a handler would replace the slot
    // name kept in the record.
    logInfo(QStringLiteral("%1, %2, nothing sent").arg(QLatin1String(apply.slot), why));
    emit setFinished(NamesOf(input).value, outcome);
}

// Wants both limits reported first, but not the present enable-line speed: the Set replaces that
// value whole, so there is nothing to merge.
void PumpSpeedRangeController::setEnableLineSpeedDrpm(double speedArgument)
{
    const char* slot = "setEnableLineSpeedDrpm";
    const auto speed = arguments::wholeNumber(slot, speedArgument, 0, 0xFFFFFFFF);
    if (!speed
        || !mPump.known.require(this, slot, QStringLiteral("enableLineSpeed"),
                                {"enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"}))
        return;
    // Lossless, as wholeNumber has already held the speed between 0 and 4294967295.
    const auto speedDrpm = std::uint32_t(*speed);
    sendOwnSet(&mOwnSets, mValues->pumpEnableLineSpeed(),
               [speedDrpm](PumpEnableLineSpeed* value) { value->setEnableLineSpeed(speedDrpm); });
}

// Used by page calls and by readAgain, which registered it in the constructor; the answer arrives
// in pumpEnableLineSpeed_getEnableLineSpeedResponse.
void PumpSpeedRangeController::getEnableLineSpeed()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeed(), &PumpEnableLineSpeed::getEnableLineSpeed,
                              Qt::AutoConnection);
}

// One read brings the lower and the upper limit together, so readAgain uses this for either name.
void PumpSpeedRangeController::getEnableLineLimits()
{
    QMetaObject::invokeMethod(mValues->pumpEnableLineSpeedLimits(),
                              &PumpEnableLineSpeedLimits::getEnableLineSpeedLimits, Qt::AutoConnection);
}

// Like the other answer slots, it stores, signals and then marks as known. In that order a page
// that waits for the known mark finds the value already in place.
void PumpSpeedRangeController::pumpVoltageTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm)
{
    mPump.voltageTargetSpeed = BitForBit(speedDrpm);
    emit voltageTargetSpeedChanged();
    mPump.known.mark(this, {"voltageTargetSpeedDrpm"});
}

// Comes from the resolution calculator and not straight from a pump answer. It stays unsigned, so
// no bit copy is needed here.
void PumpSpeedRangeController::speedResolutionVoltage_speedResolutionChanged(std::uint32_t speedResolutionDrpm)
{
    mPump.voltageSpeedResolution = speedResolutionDrpm;
    emit voltageSpeedResolutionChanged();
    mPump.known.mark(this, {"voltageSpeedResolutionDrpm"});
}

// The signal is emitted for an unchanged speed too, so a handler may run on every subscription
// update.
void PumpSpeedRangeController::pumpCurrentTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm)
{
    mPump.currentTargetSpeed = BitForBit(speedDrpm);
    emit currentTargetSpeedChanged();
    mPump.known.mark(this, {"currentTargetSpeedDrpm"});
}

// Marked separately from the current profile, so one of the two can be known for a moment while
// the other is not yet.
void PumpSpeedRangeController::speedResolutionCurrent_speedResolutionChanged(std::uint32_t speedResolutionDrpm)
{
    mPump.currentSpeedResolution = speedResolutionDrpm;
    emit currentSpeedResolutionChanged();
    mPump.known.mark(this, {"currentSpeedResolutionDrpm"});
}

void PumpSpeedRangeController::pumpFrequencyTargetSpeed_targetSpeedChanged(std::uint32_t speedDrpm)
{
    mPump.frequencyTargetSpeed = BitForBit(speedDrpm);
    emit frequencyTargetSpeedChanged();
    mPump.known.mark(this, {"frequencyTargetSpeedDrpm"});
}

void PumpSpeedRangeController::speedResolutionFrequency_speedResolutionChanged(uint speedResolutionDrpm)
{
    mPump.frequencySpeedResolution = speedResolutionDrpm;
    emit frequencySpeedResolutionChanged();
    mPump.known.mark(this, {"frequencySpeedResolutionDrpm"});
}

// Stored as signed: a speed of 2147483648 or more shows as negative in the property, although the
// pump holds it as a large positive number.
void PumpSpeedRangeController::pumpEnableLineSpeed_getEnableLineSpeedResponse(std::uint32_t speedDrpm)
{
    mPump.enableLineTargetSpeed = BitForBit(speedDrpm);
    emit enableLineSpeedChanged();
    mPump.known.mark(this, {"enableLineTargetSpeedDrpm"});
}

// Marks both limits whether or not either has changed. The start value is 0, so a first answer of
// 0 and 6000 signals only the upper limit; the known mark is what tells a page that the 0 really
// came from the pump.
void PumpSpeedRangeController::pumpEnableLineLimits_getEnableLineLimitResponse(std::uint32_t lowerLimitDrpm,
                                                                               std::uint32_t upperLimitDrpm)
{
    const std::int32_t lower = BitForBit(lowerLimitDrpm);
    const std::int32_t upper = BitForBit(upperLimitDrpm);
    // Compared after the bit copy, so both sides are in the signed form that is stored.
    if (lower != mPump.enableLineLowerLimit) {
        mPump.enableLineLowerLimit = lower;
        emit enableLineLowerLimitChanged();
    }
    if (upper != mPump.enableLineUpperLimit) {
        mPump.enableLineUpperLimit = upper;
        emit enableLineUpperLimitChanged();
    }
    mPump.known.mark(this, {"enableLineLowerLimitDrpm", "enableLineUpperLimitDrpm"});
}

// Shows the pump's range first and only then completes a waiting Apply, so when that ends as
// PumpChanged the page already has the range that caused it.
void PumpSpeedRangeController::pumpCurrentSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mPump.currentProfile = profile;
    emit currentProfileChanged();
    mPump.known.mark(this, {"currentProfileDrpm"});
    // Last on purpose: it may emit setFinished, and a handler should find the profile stored and
    // known by then.
    sendAppliedRange(Current, profile);
}

// Limits do not complete a waiting Apply, but they are what its merged range is checked against
// once the profile arrives.
void PumpSpeedRangeController::pumpCurrentSpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mPump.currentLimits = limits;
    emit currentLimitsChanged();
    mPump.known.mark(this, {"currentLimitsDrpm"});
}

// The profile stored here is also what the next Apply of this input takes as the range shown to
// the user.
void PumpSpeedRangeController::pumpFrequencySpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mPump.frequencyProfile = profile;
    emit frequencyProfileChanged();
    mPump.known.mark(this, {"frequencyProfileDrpm"});
    sendAppliedRange(Frequency, profile);
}

// Together with the profile's mark, this opens frequency range Sets and Applies; the limits alone
// are enough for the hysteresis.
void PumpSpeedRangeController::pumpFrequencySpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mPump.frequencyLimits = limits;
    emit frequencyLimitsChanged();
    mPump.known.mark(this, {"frequencyLimitsDrpm"});
}

// The input named in the last call has to be the one this slot is connected for, as it picks both
// the waiting Apply and the limits.
void PumpSpeedRangeController::pumpVoltageSpeedRange_getSpeedRangeResponse(QSpeedRangeProfile profile)
{
    mPump.voltageProfile = profile;
    emit voltageProfileChanged();
    mPump.known.mark(this, {"voltageProfileDrpm"});
    sendAppliedRange(Voltage, profile);
}

// Replaces the start limits, which are only for display: require keeps a Set from going out on
// them before this mark is made.
void PumpSpeedRangeController::pumpVoltageSpeedRangeLimits_getSpeedRangeLimitsResponse(QSpeedRangeProfile limits)
{
    mPump.voltageLimits = limits;
    emit voltageLimitsChanged();
    mPump.known.mark(this, {"voltageLimitsDrpm"});
}

} // namespace communication
