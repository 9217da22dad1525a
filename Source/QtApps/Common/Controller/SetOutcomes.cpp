#include "SetOutcomes.h"

#include "Logger/Logger.h"

namespace communication {

QString setOutcomeName(SetOutcome outcome)
{
    switch (outcome) {
    case SetOutcome::Accepted:
        return QStringLiteral("accepted");
    case SetOutcome::Refused:
        return QStringLiteral("refused");
    case SetOutcome::TimedOut:
        break;
    }
    return QStringLiteral("timedOut");
}

QString notKnownOutcome()
{
    return QStringLiteral("notKnown");
}

void logNotKnown(const char* slot, const char* missing)
{
    logInfo(QStringLiteral("%1, the pump has not reported %2, nothing sent")
                .arg(QLatin1String(slot), QLatin1String(missing)));
}

} // namespace communication
