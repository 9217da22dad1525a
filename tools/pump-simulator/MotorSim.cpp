/*
 * Fills the device's value store with a motor at rest and attaches the checks for what the
 * application may write. The checks read the limits and targets from the store at each Set, so a
 * change the pump makes to them applies to the next write without a new install. A hook on each
 * stepper operation decides whether that object can be reached.
 */
#include "MotorSim.h"

#include <cmath>
#include <optional>

#include "Bytes.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace sim {

namespace {

const float kTorqueTargetsA[] = {0.3F, 0.5F, 0.7F, 0.9F, 1.1F};

QByteArray TorqueTargets()
{
    QByteArray out;
    for (const float target : kTorqueTargetsA) {
        out.append(bytes::leFloat(target));
    }
    return out;
}

// A rate within the limits the store holds now.
ValueStore::Validator CelerationWithinLimits(const ValueStore& store)
{
    return [&store](const QByteArray& payload) {
        const QByteArray limits = store.value(MotorSim::motor(MotorSim::kCelerationLimits));
        float rate = 0.0F;
        qint32 minimum = 0;
        qint32 maximum = 0;
        // The limits are two i32 in a row, the minimum in bytes 0 to 3 and the maximum in 4 to 7,
        // and both ends are allowed. With the defaults 10 and 2000, a rate of 2000.0 is taken and
        // 2000.5 refused.
        return bytes::read(payload, rate) && std::isfinite(rate) && bytes::read(limits.left(4), minimum)
            && bytes::read(limits.mid(4, 4), maximum) && rate >= float(minimum) && rate <= float(maximum);
    };
}

// An index of one of the targets the store holds now.
ValueStore::Validator OneOfTheTargets(const ValueStore& store)
{
    return [&store](const QByteArray& payload) {
        quint8 index = 0;
        // Four bytes per target: the five defaults fill 20 bytes, so indexes 0 to 4 pass and 5 is
        // refused.
        const qsizetype targets = store.value(MotorSim::stepper(MotorSim::kTorqueTargets)).size() / 4;
        return bytes::read(payload, index) && index < targets;
    };
}

} // namespace

Address MotorSim::motor(quint8 attribute)
{
    return Address{bp::ProtocolObjectId::Motor, 1, attribute};
}

Address MotorSim::stepper(quint8 attribute)
{
    return Address{bp::ProtocolObjectId::Motor, 2, attribute};
}

QByteArray MotorSim::encoderRecord(quint32 timeMs, float angleDeg, bool offsetCompensated, bool cordicOverflow,
                                   bool linearityAlarm, quint8 magneticField)
{
    // Time and angle take four bytes each and the last four fields one each, which makes the 12
    // bytes of the record.
    QByteArray out = bytes::le32(timeMs) + bytes::leFloat(angleDeg);
    out.append(char(offsetCompensated ? 1 : 0));
    out.append(char(cordicOverflow ? 1 : 0));
    out.append(char(linearityAlarm ? 1 : 0));
    out.append(char(magneticField));
    return out;
}

void MotorSim::install(PumpDevice& device, bool stepperPump)
{
    ValueStore& store = device.store();
    const QByteArray rate = bytes::leFloat(kDefaultCelerationRpmPerSec);

    // A pump at rest, its rotor aligned.
    store.define(motor(kTargetSpeed), bytes::le(qint32(0))).readOnly();
    store.define(motor(kActualSpeed), bytes::le(qint32(0))).readOnly();
    store.define(motor(kEncoderData), encoderRecord(152340, 213.75F, true, false, false, 0)).readOnly();
    // The validator looks the limits up only when it runs, so they may be defined after the rates
    // that depend on them.
    store.define(motor(kAcceleration), rate).validator(CelerationWithinLimits(store));
    store.define(motor(kDeceleration), rate).validator(CelerationWithinLimits(store));
    store.define(motor(kCelerationLimits),
                 bytes::le(kMinimumCelerationRpmPerSec) + bytes::le(kMaximumCelerationRpmPerSec))
        .readOnly();
    store.define(motor(kIsAligned), bytes::u8(1)).readOnly();
    store.define(motor(kIsEnergized), bytes::u8(0)).readOnly();

    store.define(stepper(kTorqueIndex), bytes::u8(kDefaultTorqueIndex)).validator(OneOfTheTargets(store));
    store.define(stepper(kTorqueTargets), TorqueTargets()).readOnly();
    // Decided anew by each call: the hooks replace those of the last one.
    for (quint8 operation = 0; operation < bp::OperationCount; ++operation) {
        // The stepper values are defined for either kind of pump. An empty result passes the
        // request on to the store, while the refusal answers it before the store is asked.
        device.handleObject(bp::ProtocolObjectId::Motor, 2, operation, [stepperPump](const Request&) -> std::optional<Reply> {
            if (!stepperPump) {
                return Reply::nak(msg::InvalidInstance);
            }
            return std::nullopt;
        });
    }
}

} // namespace sim
