/*
 * Serves the speed settings of three analogue inputs and the enable line as attributes in a
 * device's value store. install() reaches one object per device, and defineValues() fills the
 * store from the kInputs table and attaches validators. A validator reads the limits from the
 * store when it is called, so changed limits apply to the next check. Each change in the store
 * comes back through keepHysteresisInStep(), which copies a hysteresis between its range and its
 * own attribute. Ranges travel as bytes through encode() and decode(), which must agree on field
 * order.
 */
#include "SpeedCommanderSim.h"

#include "Bytes.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace sim {

namespace {

using SC = SpeedCommanderSim;

// Five u32 of four bytes each: the length encode() makes and the only one decode() takes.
constexpr int kRangeSize = 20;
constexpr quint32 kTopSpeedDrpm = 2200; // the rated speed of the analogue profile's pumphead

// One analogue input: its attributes and its values at power-on.
struct Input {
    // The attribute numbers this input is served under.
    quint8 range;
    quint8 limits;
    quint8 target;
    quint8 hysteresis;
    SC::Range defaultRange;
    SC::Range limitsRange; // the bounds of each field; the hysteresis bound is a maximum
    quint32 targetSpeedDrpm;
};

// Current in microamperes, voltage in millivolts, frequency in hertz.
const Input kInputs[] = {
    {SC::kCurrentRange, SC::kCurrentLimits, SC::kCurrentTarget, SC::kCurrentHysteresis,
     {0, kTopSpeedDrpm, 4000, 20000, 100}, {0, kTopSpeedDrpm, 0, 20000, 1000}, 0},
    {SC::kVoltageRange, SC::kVoltageLimits, SC::kVoltageTarget, SC::kVoltageHysteresis,
     {0, kTopSpeedDrpm, 0, 10000, 50}, {0, kTopSpeedDrpm, 0, 10000, 500}, 1800},
    {SC::kFrequencyRange, SC::kFrequencyLimits, SC::kFrequencyTarget, SC::kFrequencyHysteresis,
     {0, kTopSpeedDrpm, 0, 1000, 5}, {0, kTopSpeedDrpm, 0, 10000, 100}, 0},
};

constexpr quint32 kEnableLineSpeedDrpm = 1000;
constexpr quint32 kEnableLineMinimumDrpm = 10;

bool Within(quint32 value, quint32 minimum, quint32 maximum)
{
    return value >= minimum && value <= maximum;
}

// If the stored limits are not one range, the result stays all zero. RangeWithinLimits() then
// refuses everything, as the low input can't be below the high one when both must be 0.
SC::Range Limits(const ValueStore& store, quint8 limits)
{
    SC::Range range;
    (void)SC::decode(store.value(SC::address(limits)), range);
    return range;
}

// Either speed may be the larger: a range can fall as the input rises.
ValueStore::Validator RangeWithinLimits(const ValueStore& store, quint8 limits)
{
    // The store is captured by reference, so the validator must not outlive it; defineValues()
    // keeps it in an entry of that same store.
    return [&store, limits](const QByteArray& payload) {
        SC::Range range;
        if (!SC::decode(payload, range)) {
            return false;
        }
        const SC::Range bound = Limits(store, limits);
        // With the default current limits, speeds 2200 and 0 over inputs 4000 to 20000 pass, a
        // falling range. Equal inputs or a hysteresis of 1001 fail.
        return Within(range.minimumSpeedDrpm, bound.minimumSpeedDrpm, bound.maximumSpeedDrpm)
            && Within(range.maximumSpeedDrpm, bound.minimumSpeedDrpm, bound.maximumSpeedDrpm)
            && Within(range.minimumInput, bound.minimumInput, bound.maximumInput)
            && Within(range.maximumInput, bound.minimumInput, bound.maximumInput)
            && range.minimumInput < range.maximumInput && range.hysteresis <= bound.hysteresis;
    };
}

ValueStore::Validator HysteresisWithinLimits(const ValueStore& store, quint8 limits)
{
    return [&store, limits](const QByteArray& payload) {
        quint32 hysteresis = 0;
        return bytes::read(payload, hysteresis) && hysteresis <= Limits(store, limits).hysteresis;
    };
}

ValueStore::Validator SpeedWithinEnableLineLimits(const ValueStore& store)
{
    return [&store](const QByteArray& payload) {
        // The limits are two u32 in a row, minimum then maximum. At the defaults 10 and 2200, a
        // speed of 9 is refused and 10 is accepted.
        const QByteArray limits = store.value(SC::address(SC::kEnableLineLimits));
        quint32 speed = 0;
        quint32 minimum = 0;
        quint32 maximum = 0;
        return bytes::read(payload, speed) && bytes::read(limits.left(4), minimum)
            && bytes::read(limits.mid(4), maximum) && Within(speed, minimum, maximum);
    };
}

} // namespace

SpeedCommanderSim* SpeedCommanderSim::install(PumpDevice& device)
{
    auto* served = device.findChild<SpeedCommanderSim*>(QString(), Qt::FindDirectChildrenOnly);
    if (served == nullptr) {
        return new SpeedCommanderSim(device);
    }
    // The connection and the SetDef handlers from the first call still stand, so only the values
    // are defined again. This also undoes limits changed in the store.
    served->defineValues();
    return served;
}

SpeedCommanderSim::SpeedCommanderSim(PumpDevice& device)
    : QObject(&device)
    , mDevice(device)
{
    defineValues();
    connect(&mDevice.store(), &ValueStore::valueChanged, this,
            [this](const Address& address, const QByteArray&) { keepHysteresisInStep(address); });
    // A hysteresis comes back with its range's default.
    for (const Input& input : kInputs) {
        // SetDef on the hysteresis alone is refused. Restoring the range changes the store, and
        // keepHysteresisInStep() then carries the hysteresis over.
        mDevice.handle(address(input.hysteresis), bp::SetDef,
                       [](const Request&) -> std::optional<Reply> { return Reply::nak(msg::InvalidOperation); });
    }
}

Address SpeedCommanderSim::address(quint8 attribute)
{
    return Address{bp::ProtocolObjectId::SpeedComm, 1, attribute};
}

QByteArray SpeedCommanderSim::encode(const Range& range)
{
    return bytes::le32(range.minimumSpeedDrpm) + bytes::le32(range.maximumSpeedDrpm) + bytes::le32(range.minimumInput)
        + bytes::le32(range.maximumInput) + bytes::le32(range.hysteresis);
}

bool SpeedCommanderSim::decode(const QByteArray& raw, Range& range)
{
    // The size is tested first, so input of a wrong length leaves the caller's range untouched.
    return raw.size() == kRangeSize && bytes::read(raw.mid(0, 4), range.minimumSpeedDrpm)
        && bytes::read(raw.mid(4, 4), range.maximumSpeedDrpm) && bytes::read(raw.mid(8, 4), range.minimumInput)
        && bytes::read(raw.mid(12, 4), range.maximumInput) && bytes::read(raw.mid(16, 4), range.hysteresis);
}

void SpeedCommanderSim::defineValues()
{
    ValueStore& store = mDevice.store();
    for (const Input& input : kInputs) {
        store.define(address(input.range), encode(input.defaultRange))
            .validator(RangeWithinLimits(store, input.limits));
        store.define(address(input.limits), encode(input.limitsRange)).readOnly();
        store.define(address(input.target), bytes::le32(input.targetSpeedDrpm)).readOnly();
        // Starts from the range's own hysteresis, because define() emits no valueChanged that
        // would bring the two into step.
        store.define(address(input.hysteresis), bytes::le32(input.defaultRange.hysteresis))
            .validator(HysteresisWithinLimits(store, input.limits));
    }
    store.define(address(kEnableLineSpeed), bytes::le32(kEnableLineSpeedDrpm))
        .validator(SpeedWithinEnableLineLimits(store));
    store.define(address(kEnableLineLimits), bytes::le32(kEnableLineMinimumDrpm) + bytes::le32(kTopSpeedDrpm))
        .readOnly();
    store.define(address(kEnableLineAsserted), bytes::u8(0)).readOnly();
}

void SpeedCommanderSim::keepHysteresisInStep(const Address& changed)
{
    if (changed.object != bp::ProtocolObjectId::SpeedComm || changed.instance != 1) {
        return;
    }
    ValueStore& store = mDevice.store();
    for (const Input& input : kInputs) {
        Range range;
        if (!decode(store.value(address(input.range)), range)) {
            continue;
        }
        if (changed.attribute == input.range) {
            // This write signals again and leads to the branch below, which encodes the same
            // range. Equal bytes emit nothing, so the exchange ends there.
            store.set(address(input.hysteresis), bytes::le32(range.hysteresis));
        } else if (changed.attribute == input.hysteresis
                   && bytes::read(store.value(address(input.hysteresis)), range.hysteresis)) {
            store.set(address(input.range), encode(range));
        }
    }
}

} // namespace sim
