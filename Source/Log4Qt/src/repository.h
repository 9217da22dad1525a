#pragma once

#include <log4qt/level.h>
#include <log4qt/logger.h>
#include <log4qt/patternlayout.h>

#include <QHash>
#include <QMutex>

#include <memory>
#include <optional>
#include <vector>

namespace Log4Qt {

class Appender;

// What the configuration says about one logger.
struct LoggerSettings
{
    std::optional<Level> level; // unset: inherited from the parent
    std::vector<std::shared_ptr<Appender>> appenders;
    bool additive = true;
};

// One complete configuration; never changed once published, so readers need no lock.
struct Configuration
{
    QHash<QString, LoggerSettings> loggers; // the root logger under ""
    Level threshold = Level::ALL_INT;
};

// Holds the loggers and the current configuration.
class Repository
{
public:
    static Repository& instance();

    Logger* logger(const QString& name);
    void setConfiguration(std::shared_ptr<const Configuration> configuration);
    void dispatch(const QString& loggerName, const LoggingEvent& event) const;

private:
    Repository();

    mutable QMutex m_mutex;
    std::shared_ptr<const Configuration> m_configuration; // guarded by m_mutex
    QHash<QString, Logger*> m_loggers;                    // guarded by m_mutex
};

} // namespace Log4Qt
