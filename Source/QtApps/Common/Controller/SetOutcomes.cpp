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

bool OwnSets::ended(const QString& value)
{
    const auto found = mOutstanding.find(value);
    if (found == mOutstanding.end())
        return false;
    if (--found.value() == 0)
        mOutstanding.erase(found);
    return true;
}

} // namespace communication
