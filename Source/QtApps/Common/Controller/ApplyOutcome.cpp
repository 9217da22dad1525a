/*
 * Translates the result of a Set into the outcome the screens see, gives each outcome its log word
 * and publishes the enum to QML.
 */
#include "ApplyOutcome.h"

#include "Controller/QmlSingleton.h"
#include "Model/PumpValues/PumpValueBase.h"

namespace communication {

ApplyOutcome::Value ApplyOutcome::fromSet(SetOutcome outcome)
{
    // With no default label, a compiler can warn about an unhandled enumerator; a value outside
    // the cases ends as TimedOut.
    switch (outcome) {
    case SetOutcome::Accepted:
        return Accepted;
    case SetOutcome::Refused:
        return Refused;
    case SetOutcome::TimedOut:
        break;
    }
    return TimedOut;
}

QString ApplyOutcome::name(Value outcome)
{
    switch (outcome) {
    case Accepted:
        return QStringLiteral("accepted");
    case Refused:
        return QStringLiteral("refused");
    case TimedOut:
        return QStringLiteral("timedOut");
    case NotKnown:
        return QStringLiteral("notKnown");
    // Shares the final return, so an out-of-range value also reads "notSent".
    case NotSent:
        break;
    }
    return QStringLiteral("notSent");
}

void ApplyOutcome::publish()
{
    publishQmlEnum<ApplyOutcome, Value>("cpp.ApplyOutcome", "ApplyOutcome");
}

} // namespace communication
