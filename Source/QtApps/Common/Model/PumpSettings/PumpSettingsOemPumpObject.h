#pragma once

#include <QString>

#include <cstdint>

#include "Model/PumpSettings/PumpSettingsObjectInterface.h"

namespace communication {
class PumpValues;
namespace objects {
struct PumpDetails;
}
} // namespace communication

namespace pumpSettings {
namespace oemPump {

// "oemPump": the pump's identity (type, motor, pumphead) from its details, and its
// acceleration, deceleration and prime speed. The pumphead is written only to a pump
// that has none fitted.
class PumpSettingsOemPumpObject : public PumpSettingsObjectInterface {
    Q_OBJECT
public:
    // details: the save's or load's copy of the pump details, which outlives the area.
    PumpSettingsOemPumpObject(communication::PumpValues* values, const communication::objects::PumpDetails* details);

    void RequestFromPump() override;
    bool FromJson(const QJsonObject& json, PumpSettingsResultType* error) override;
    // The acceleration limits, and the current input's maximum speed, which bounds the prime
    // speed (0 to that speed, as on the setup screen).
    void ReadBeforeApply() override;
    QString OutOfRange() const override;
    void ApplyToPump() override;
    const char* Name() const override { return "oemPump"; }

private:
    enum Value : int {
        kPumpHeadValue = 0,
        kAccelerationValue = 1,
        kDecelerationValue = 2,
        kPrimeSpeedValue = 3,
    };

    void BuildDocument() override;
    QString PumpHeadName() const;

    communication::PumpValues* mValues;
    const communication::objects::PumpDetails* mDetails;
    bool mPumpHeadChangeDue = false;
    QString mNoPumpHeadName;
    std::int32_t mAcceleration = 0;
    std::int32_t mDeceleration = 0;
    std::uint32_t mPrimeSpeedDrpm = 0;
    QString mPumpHead;
    QString mPumpType;
    QString mMotor;
    // As read before the write pass.
    std::int64_t mMinimumRate = 0;
    std::int64_t mMaximumRate = 0;
    // The current input's maximum speed, the prime speed's top.
    std::int64_t mPrimeSpeedTopDrpm = 0;
};

} // namespace oemPump
} // namespace pumpSettings
