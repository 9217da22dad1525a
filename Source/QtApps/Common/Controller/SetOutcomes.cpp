#include "SetOutcomes.h"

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

} // namespace communication
