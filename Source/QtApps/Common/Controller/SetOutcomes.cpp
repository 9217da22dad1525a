/*
 * Numbers the Sets a controller sends itself, so that their ends can be told from those of a
 * settings load, and words the log lines for Sets not sent or not reported.
 */
#include "SetOutcomes.h"

#include "Logger/Logger.h"

namespace communication {

void logNotKnown(const char* slot, const char* missing)
{
    logInfo(QStringLiteral("%1, the pump has not reported %2, nothing sent")
                .arg(QLatin1String(slot), QLatin1String(missing)));
}

void logNotOwnSet(const QString& valueName, SetOutcome::Value outcome)
{
    logInfo(QStringLiteral("%1 Set ended (%2), sent by a settings load: not reported to the screens")
                .arg(valueName, SetOutcome::name(outcome)));
}

quint64 OwnSets::sent()
{
    mOutstanding.insert(++mLast);
    return mLast;
}

bool OwnSets::ended(quint64 ticket)
{
    // Ticket 0 never matches, as sent() counts up first and so begins at 1; remove() lets a ticket
    // count only once.
    return ticket != 0 && mOutstanding.remove(ticket);
}

} // namespace communication
