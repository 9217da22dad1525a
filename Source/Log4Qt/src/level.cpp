/*
 * Converts levels to and from their names through one table, whose order must match the Value
 * enumeration because a level's number is used as the index. Reading trims and ignores case, so "
 * warn " gives index 4.
 */
#include <log4qt/level.h>

#include <array>

namespace Log4Qt {

namespace {
constexpr std::array<const char*, 8> names = {"ALL", "TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL", "OFF"};
}

QString Level::toString() const
{
    return QString::fromLatin1(names[static_cast<size_t>(m_value)]);
}

Level Level::fromString(const QString& name, bool* ok)
{
    const QString wanted = name.trimmed();
    for (size_t i = 0; i < names.size(); ++i) {
        if (wanted.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0) {
            if (ok)
                *ok = true;
            return Level(static_cast<Value>(i));
        }
    }
    if (ok)
        *ok = false;
    return Level(DEBUG_INT);
}

} // namespace Log4Qt
