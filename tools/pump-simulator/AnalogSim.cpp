#include "AnalogSim.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <random>

#include "Protocol/ProtocolMessage.h"

namespace bp = baltrin::protocol;
namespace msg = baltrin::protocol::message;

namespace sim {

namespace {

constexpr Address Input(quint8 attribute)
{
    return Address{AnalogSim::kObject, AnalogSim::kInputs, attribute};
}

constexpr Address Calibration(quint8 attribute)
{
    return Address{AnalogSim::kObject, AnalogSim::kCalibration, attribute};
}

constexpr Address Filter(quint8 attribute)
{
    return Address{AnalogSim::kObject, AnalogSim::kFilter, attribute};
}

// Filter attributes: sample count, its limits, and the live record, for current then voltage.
constexpr quint8 kNumSamples[2] = {1, 3};
constexpr quint8 kLimits[2] = {2, 4};
constexpr quint8 kRecord[2] = {5, 6};
// The readings the filters take: input current (uA) and input voltage (mV).
constexpr quint8 kFilteredInput[2] = {0, 1};
// Standard deviation of each input's noise, in its own unit.
constexpr float kNoise[2] = {40.0F, 15.0F};

constexpr quint32 kMinSamples = 1;
constexpr quint32 kMaxSamples = 100;
constexpr quint32 kDefaultSamples = 16;

// A calibration is slope then offset; the pump takes slopes near 1 and offsets within
// a small fraction of the input's range.
constexpr float kMinSlope = 0.5F;
constexpr float kMaxSlope = 2.0F;
constexpr float kMaxOffset = 1000.0F;

QByteArray Pair(quint32 first, quint32 second)
{
    return bytes::le32(first) + bytes::le32(second);
}

QByteArray Record(float input, float output, float inputVariance, float outputVariance)
{
    return bytes::leFloat(input) + bytes::leFloat(output) + bytes::leFloat(inputVariance)
        + bytes::leFloat(outputVariance);
}

bool IsCalibration(const QByteArray& payload)
{
    float slope = 0.0F;
    float offset = 0.0F;
    return payload.size() == 8 && bytes::read(payload.left(4), slope) && bytes::read(payload.mid(4), offset)
        && slope >= kMinSlope && slope <= kMaxSlope && std::fabs(offset) <= kMaxOffset; // false for NaN
}

} // namespace

AnalogSim* AnalogSim::install(PumpDevice& device)
{
    if (auto* existing = device.findChild<AnalogSim*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new AnalogSim(device);
}

AnalogSim::AnalogSim(PumpDevice& device)
    : QObject(&device)
    , mDevice(device)
    , mFilterTimer(this)
{
    defineInputs();
    defineCalibration();
    defineFilters();
    mFilterTimer.setInterval(kFilterPeriodMs);
    connect(&mFilterTimer, &QTimer::timeout, this, &AnalogSim::updateFilters);
    mFilterTimer.start();
}

void AnalogSim::defineInputs()
{
    ValueStore& store = mDevice.store();
    // A 12 mA current loop, a 5 V input, a 500 Hz input, a 24 V supply, a warm drive;
    // then what the converter sees of the current, voltage and supply inputs.
    const float readings[] = {12000.0F, 5000.0F, 500.0F, 24000.0F, 38.5F, 1320.0F, 1250.0F, 2181.8F};
    for (quint8 attribute = 0; attribute < 8; ++attribute) {
        store.define(Input(attribute), bytes::leFloat(readings[attribute])).readOnly();
    }
}

void AnalogSim::defineCalibration()
{
    const QByteArray identity = bytes::leFloat(1.0F) + bytes::leFloat(0.0F);
    for (quint8 attribute = 0; attribute < 3; ++attribute) {
        mDevice.store().define(Calibration(attribute), identity).validator(IsCalibration);
    }
}

void AnalogSim::defineFilters()
{
    ValueStore& store = mDevice.store();
    for (int filter = 0; filter < 2; ++filter) {
        const Address limits = Filter(kLimits[filter]);
        store.define(limits, Pair(kMinSamples, kMaxSamples)).readOnly();
        // Judged against the limits the store holds at the time of the Set.
        store.define(Filter(kNumSamples[filter]), bytes::le32(kDefaultSamples))
            .validator([&store, limits](const QByteArray& payload) {
                quint32 count = 0;
                quint32 minimum = 0;
                quint32 maximum = 0;
                const QByteArray range = store.value(limits);
                return bytes::read(payload, count) && bytes::read(range.left(4), minimum)
                    && bytes::read(range.mid(4), maximum) && count >= minimum && count <= maximum;
            });
        float reading = 0.0F;
        bytes::read(store.value(Input(kFilteredInput[filter])), reading);
        store.define(Filter(kRecord[filter]), Record(reading, reading, 0.0F, 0.0F)).readOnly();
    }
    // Only the live records are sent as updates.
    mDevice.handleObject(kObject, kFilter, bp::Sub, [](const Request& request) -> std::optional<Reply> {
        if (request.attribute == kRecord[0] || request.attribute == kRecord[1]) {
            return std::nullopt;
        }
        return Reply::nak(msg::InvalidSubscribeRequest);
    });
}

void AnalogSim::updateFilters()
{
    ValueStore& store = mDevice.store();
    for (int filter = 0; filter < 2; ++filter) {
        const Address record = Filter(kRecord[filter]);
        std::deque<float>& history = mHistory[filter];
        if (!mDevice.isSubscribed(record)) {
            history.clear();
            continue;
        }
        float reading = 0.0F;
        quint32 count = kDefaultSamples;
        bytes::read(store.value(Input(kFilteredInput[filter])), reading);
        bytes::read(store.value(Filter(kNumSamples[filter])), count);
        count = std::clamp(count, kMinSamples, kMaxSamples);

        std::normal_distribution<float> noise(0.0F, kNoise[filter]);
        const float input = reading + noise(*QRandomGenerator::global());
        history.push_back(input);
        while (history.size() > count) {
            history.pop_front();
        }
        float sum = 0.0F;
        for (const float sample : history) {
            sum += sample;
        }
        const float variance = kNoise[filter] * kNoise[filter];
        store.set(record, Record(input, sum / float(history.size()), variance, variance / float(history.size())));
    }
}

} // namespace sim
