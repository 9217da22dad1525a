#pragma once

#include <log4qt/level.h>

#include <QString>

#include <atomic>

namespace Log4Qt {

class Repository;

// A named logger. Names form a hierarchy through dots ("a.b" is a child of "a");
// the root logger is the ancestor of all. Loggers live until the process ends,
// so the pointers handed out stay valid. All members are safe from any thread.
class Logger
{
public:
    // The logger of that name, created on first use; "" (or "root") is the root logger.
    static Logger* logger(const QString& name);
    static Logger* rootLogger();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    QString name() const { return m_name; }

    // One relaxed atomic read: the effective level and the global threshold are
    // folded into a single number whenever the configuration changes.
    bool isEnabledFor(Level level) const noexcept
    {
        return static_cast<int>(level.toInt()) >= m_enabledFrom.load(std::memory_order_relaxed);
    }

    void log(Level level, const QString& message);
    // file and function are UTF-8 and need to live only for the call.
    void logWithLocation(Level level, const char* file, int line, const char* function, const QString& message);

    void trace(const QString& message) { log(Level::TRACE_INT, message); }
    void debug(const QString& message) { log(Level::DEBUG_INT, message); }
    void info(const QString& message) { log(Level::INFO_INT, message); }
    void warn(const QString& message) { log(Level::WARN_INT, message); }
    void error(const QString& message) { log(Level::ERROR_INT, message); }
    void fatal(const QString& message) { log(Level::FATAL_INT, message); }

private:
    friend class Repository;
    explicit Logger(const QString& name) : m_name(name) {}

    const QString m_name;
    std::atomic<int> m_enabledFrom{Level::DEBUG_INT};
};

} // namespace Log4Qt
