#include "LogReadResult.h"

#include <QQmlEngine>

#include "Model/PumpValues/Logger/PumpLog.h"

namespace models {
namespace log {

LogReadResult::Value LogReadResult::fromRead(communication::LogReadOutcome outcome)
{
    using communication::LogReadOutcome;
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
    static const bool published = [] {
        qRegisterMetaType<Value>();
        qmlRegisterUncreatableMetaObject(staticMetaObject, "cpp.LogReadResult", 1, 0, "LogReadResult",
                                         QStringLiteral("LogReadResult only names the ends of a log read"));
        return true;
    }();
    Q_UNUSED(published);
}

} // namespace log
} // namespace models
