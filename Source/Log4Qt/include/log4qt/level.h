#pragma once

#include <QString>

namespace Log4Qt {

// Severity of a message or threshold of a logger, in ascending order.
class Level
{
public:
    // The _INT suffix keeps clear of platform macros such as ERROR.
    enum Value { ALL_INT, TRACE_INT, DEBUG_INT, INFO_INT, WARN_INT, ERROR_INT, FATAL_INT, OFF_INT };

    constexpr Level(Value value = DEBUG_INT) noexcept : m_value(value) {}

    constexpr Value toInt() const noexcept { return m_value; }
    QString toString() const;

    // Case-insensitive level name; *ok is false (and DEBUG returned) for an unknown name.
    static Level fromString(const QString& name, bool* ok = nullptr);

    friend constexpr bool operator==(Level a, Level b) noexcept { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(Level a, Level b) noexcept { return a.m_value != b.m_value; }
    friend constexpr bool operator<(Level a, Level b) noexcept { return a.m_value < b.m_value; }
    friend constexpr bool operator<=(Level a, Level b) noexcept { return a.m_value <= b.m_value; }
    friend constexpr bool operator>(Level a, Level b) noexcept { return a.m_value > b.m_value; }
    friend constexpr bool operator>=(Level a, Level b) noexcept { return a.m_value >= b.m_value; }

private:
    Value m_value;
};

} // namespace Log4Qt
