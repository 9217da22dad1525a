#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "Core/Communication/ProtocolObjects/QSpeedRangeProfile.h"
#include "Definitions/ControlInputType.h"
#include "Model/PumpSettings/PumpSettingsObjectInterface.h"

namespace communication {
class PumpValues;
}

namespace pumpSettings {
namespace analog {

// "analog": the control input, the enable-line speed, the three input speed ranges and
// the current and voltage input filters of a pump without a network module.
class PumpSettingsAnalogObject : public PumpSettingsObjectInterface {
    Q_OBJECT
public:
    explicit PumpSettingsAnalogObject(communication::PumpValues* values);

    void RequestFromPump() override;
    bool FromJson(const QJsonObject& json, PumpSettingsResultType* error) override;
    // The three ranges: the file holds no hysteresis, so each range goes with the pump's own;
    // and the limits of the ranges, sample counts and enable-line speed.
    void ReadBeforeApply() override;
    QString OutOfRange() const override;
    void ApplyToPump() override;
    const char* Name() const override { return "analog"; }

private:
    // The value indexes of the pass bookkeeping.
    enum Value : int {
        kControlInputValue = 0,
        kEnableLineSpeedValue = 1,
        kCurrentRangeValue = 2,
        kFrequencyRangeValue = 3,
        kVoltageRangeValue = 4,
        kCurrentSamplesValue = 5,
        kVoltageSamplesValue = 6,
    };

    void BuildDocument() override;

    communication::PumpValues* mValues;
    baltrin::pump::ControlInput mControlInput = baltrin::pump::ControlInput::None;
    std::uint32_t mEnableLineSpeedDrpm = 0;
    communication::objects::QSpeedRangeProfile mCurrentRange;
    communication::objects::QSpeedRangeProfile mFrequencyRange;
    communication::objects::QSpeedRangeProfile mVoltageRange;
    std::size_t mCurrentSampleCount = 0;
    std::size_t mVoltageSampleCount = 0;
    // As read before the write pass, by value index: the pump's hysteresis of each range and
    // the limits.
    std::map<int, std::int32_t> mPumpHysteresis;
    std::map<int, communication::objects::QSpeedRangeProfile> mRangeLimits;
    std::map<int, std::pair<std::size_t, std::size_t>> mSampleLimits;
    std::pair<std::uint32_t, std::uint32_t> mEnableLineLimits;
};

} // namespace analog
} // namespace pumpSettings
