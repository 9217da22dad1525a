/*
 * Checks the doubles that QML passes to a slot before anything is sent. A value that passes comes
 * back in the optional, and any other is logged with its slot and range and gives an empty one.
 */
#include "SlotArguments.h"

#include <QString>

#include <cmath>

#include "Logger/Logger.h"

namespace communication::arguments {

namespace {

QString Text(double value)
{
    // 17 significant digits tell any two doubles apart, so a refused 10.000000000000002 is not
    // logged as a plain 10.
    return QString::number(value, 'g', 17);
}

} // namespace

std::optional<std::int64_t> wholeNumber(const char* slot, double value, std::int64_t minimum, std::int64_t maximum)
{
    // The bounds are at most 2^53 here, where every whole double is exact.
    if (std::isfinite(value) && std::trunc(value) == value && value >= double(minimum) && value <= double(maximum))
        return std::int64_t(value);
    logInfo(QStringLiteral("%1, %2 is not a whole number from %3 to %4, nothing sent")
                .arg(QLatin1String(slot), Text(value))
                .arg(minimum)
                .arg(maximum));
    // Reached by NaN and infinities too; the cast above runs only on a value already known to fit.
    return std::nullopt;
}

std::optional<double> finiteNumber(const char* slot, double value, double minimum, double maximum)
{
    if (std::isfinite(value) && value >= minimum && value <= maximum)
        return value;
    logInfo(QStringLiteral("%1, %2 is not a number from %3 to %4, nothing sent")
                .arg(QLatin1String(slot), Text(value), Text(minimum), Text(maximum)));
    return std::nullopt;
}

} // namespace communication::arguments
