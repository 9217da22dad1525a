/*
 * Defines the values of the pump and prime objects in a device's store and registers handlers for
 * the two requests that are more than plain values. The store holds all the state: validators and
 * handlers keep a reference to it, so it must outlive them. Faults are raised by reading the word,
 * setting a bit and writing it back, whether the pump or a request asks for it.
 */
#include "PumpSim.h"

#include <optional>

#include "Bytes.h"
#include "Definitions/ControlInputType.h"
#include "Definitions/PumpFaultType.h"
#include "Protocol/ProtocolMessage.h"
#include "PumpDevice.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace sim {

namespace {

ValueStore::Validator Flag()
{
    return inRange<quint8>(0, 1);
}

// A speed within the maximum the store holds now; the application speed may be negative.
ValueStore::Validator WithinMaximum(const ValueStore& store, bool signedSpeed)
{
    return [&store, signedSpeed](const QByteArray& payload) {
        quint32 maximum = 0;
        // The maximum is looked up at each check, so a change made by the pump applies to the next
        // Set. If it cannot be read, every speed is refused.
        if (!bytes::read(store.value(PumpSim::pump(PumpSim::kMaxApplicationSpeed)), maximum)) {
            return false;
        }
        if (signedSpeed) {
            qint32 speed = 0;
            // Widening to 64 bits lets the unsigned maximum be negated properly: with 4000, speeds
            // from -4000 to 4000 pass and -4001 fails.
            return bytes::read(payload, speed) && qint64(speed) >= -qint64(maximum) && qint64(speed) <= qint64(maximum);
        }
        quint32 speed = 0;
        return bytes::read(payload, speed) && speed <= maximum;
    };
}

} // namespace

Address PumpSim::pump(quint8 attribute)
{
    return Address{bp::ProtocolObjectId::Pump, 1, attribute};
}

Address PumpSim::prime(quint8 attribute)
{
    return Address{bp::ProtocolObjectId::Pump, 2, attribute};
}

bool PumpSim::raiseFault(ValueStore& store, quint8 kind)
{
    // Tested before the shift, which is defined only for kinds below 32.
    if (!IsValidPumpFaultType(PumpFaultType(kind))) {
        return false;
    }
    quint32 word = 0;
    bytes::read(store.value(pump(kFaults)), word);
    // Faults already raised are kept: kind 1 gives 0x02, and kind 3 after it gives 0x0A. Raising
    // the same kind again changes nothing.
    store.set(pump(kFaults), bytes::le32(word | (quint32(1) << kind)));
    return true;
}

void PumpSim::install(PumpDevice& device, bool networkPump)
{
    ValueStore& store = device.store();
    const auto input = networkPump ? baltrin::pump::ControlInput::Network : baltrin::pump::ControlInput::None;

    // A request can raise a bit or clear the word through the handlers below, but cannot write the
    // word as a whole.
    store.define(pump(kFaults), bytes::le32(0)).readOnly();
    store.define(pump(kControlInput), bytes::u8(quint8(input)))
        .validator(inRange<quint8>(0, quint8(baltrin::pump::ControlInput::Count) - 1));
    store.define(pump(kApplicationSpeed), bytes::le(qint32(0))).validator(WithinMaximum(store, true));
    store.define(pump(kApplicationSpeedEnable), bytes::u8(0)).validator(Flag());
    store.define(pump(kApplicationOverrideActive), bytes::u8(0)).validator(Flag());
    store.define(pump(kMaxApplicationSpeed), bytes::le32(kMaxApplicationSpeedDrpm)).readOnly();
    store.define(pump(kCoverOpen), bytes::u8(0)).readOnly();
    store.define(pump(kDirection), bytes::u8(0)).readOnly();
    store.define(pump(kPowerUsage), bytes::leFloat(kIdlePowerW)).readOnly();
    store.define(pump(kEnableState), bytes::u8(1)).readOnly();

    store.define(prime(kPrimeInputState), bytes::u8(0)).readOnly();
    store.define(prime(kPrimeSpeed), bytes::le32(kDefaultPrimeSpeedDrpm)).validator(WithinMaximum(store, false));

    // A fault simulation: one byte of kind, echoed when taken.
    device.handle(pump(kFaults), bp::Set, [&store](const Request& request) -> std::optional<Reply> {
        if (request.payload.size() != 1 || !raiseFault(store, quint8(request.payload.at(0)))) {
            return Reply::nak(msg::InvalidMessageData);
        }
        return Reply::ack(request.payload);
    });
    // The acknowledgement names no kind, so a payload is refused and all faults are cleared
    // together.
    device.handle(pump(kFaultAcknowledge), bp::Ack, [&store](const Request& request) -> std::optional<Reply> {
        if (!request.payload.isEmpty()) {
            return Reply::nak(msg::InvalidMessageData);
        }
        store.set(pump(kFaults), bytes::le32(0));
        return Reply::ack();
    });
}

} // namespace sim
