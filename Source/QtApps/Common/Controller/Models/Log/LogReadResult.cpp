/*
 * Translates the outcome of a log read into the enum that QML compares with, and registers that
 * enum.
 */
#include "LogReadResult.h"

#include "Controller/QmlSingleton.h"
#include "Model/PumpValues/Logger/PumpLog.h"

namespace models {
namespace log {

LogReadResult::Value LogReadResult::fromRead(communication::LogReadOutcome outcome)
{
    using communication::LogReadOutcome;
    // Mapped by name, so the two enums may differ in order; a value outside the listed cases ends
    // as Incomplete.
    switch (outcome) {
    case LogReadOutcome::Complete:
        return Complete;
    case LogReadOutcome::Refused:
        return Refused;
    case LogReadOutcome::TimedOut:
        return TimedOut;
    case LogReadOutcome::CutShort:
        return CutShort;
    case LogReadOutcome::Incomplete:
        break;
    }
    return Incomplete;
}

void LogReadResult::publish()
{
    communication::publishQmlEnum<LogReadResult, Value>("cpp.LogReadResult", "LogReadResult");
}

} // namespace log
} // namespace models
