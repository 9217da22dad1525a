/*
 * Decides which messages a logger passes on and carries them to the appenders along its name
 * hierarchy. A log call first tests the logger's own m_enabledFrom, then builds an event that the
 * repository dispatches from the logger's name up to the root. One mutex guards the logger table
 * and the configuration pointer. Installing a configuration recomputes m_enabledFrom for all
 * existing loggers, so a rejected message costs no lock and no walk.
 */
#include "appenders.h"
#include "repository.h"

#include <QThread>

namespace Log4Qt {

namespace {

const qint64 startMs = QDateTime::currentMSecsSinceEpoch();

// The root is the empty name: "a.b" gives "a", and "a" gives "", where the upward walks stop.
QString parentName(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

QString currentThreadName()
{
    const QThread* thread = QThread::currentThread();
    const QString name = thread ? thread->objectName() : QString();
    return name.isEmpty() ? QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId())) : name;
}

// The lowest level that the logger passes on, folded with the global threshold.
int enabledFrom(const Configuration& configuration, const QString& loggerName)
{
    Level level = Level::DEBUG_INT; // the root logger's default
    // The nearest level wins. With levels on "a" and the root, "a.b" finds none of its own, takes
    // that of "a" and never asks the root.
    for (QString name = loggerName;; name = parentName(name)) {
        const auto it = configuration.loggers.constFind(name);
        if (it != configuration.loggers.constEnd() && it->level) {
            level = *it->level;
            break;
        }
        if (name.isEmpty())
            break;
    }
    const Level effective = qMax(level, configuration.threshold);
    // One above OFF refuses even an event logged at level OFF. Otherwise the stricter number
    // holds: WARN (4) under a threshold of ERROR (5) gives 5.
    return effective == Level::OFF_INT ? Level::OFF_INT + 1 : effective.toInt();
}

} // namespace

Repository& Repository::instance()
{
    // Never destroyed, so that logging during process exit stays safe.
    static auto* repository = new Repository;
    return *repository;
}

Repository::Repository() : m_configuration(std::make_shared<Configuration>()) {}

Logger* Repository::logger(const QString& name)
{
    const QString key = name == QLatin1String("root") ? QString() : name;
    QMutexLocker lock(&m_mutex);
    // The lookup inserts a null entry for a new name, and the reference lets the new logger be
    // stored without a second lookup.
    Logger*& logger = m_loggers[key];
    if (!logger) {
        logger = new Logger(key.isEmpty() ? QStringLiteral("root") : key);
        logger->m_enabledFrom.store(enabledFrom(*m_configuration, key), std::memory_order_relaxed);
    }
    return logger;
}

void Repository::setConfiguration(std::shared_ptr<const Configuration> configuration)
{
    QMutexLocker lock(&m_mutex);
    // The swap leaves the old configuration in the parameter, so its release can wait until the
    // mutex is unlocked.
    m_configuration.swap(configuration);
    for (auto it = m_loggers.cbegin(); it != m_loggers.cend(); ++it)
        it.value()->m_enabledFrom.store(enabledFrom(*m_configuration, it.key()), std::memory_order_relaxed);
    lock.unlock();
    // The previous configuration (and its files) goes when its last user is done.
    configuration.reset();
}

void Repository::dispatch(const QString& loggerName, const LoggingEvent& event) const
{
    QMutexLocker lock(&m_mutex);
    // This copy keeps the appenders alive while another thread installs a new configuration, and
    // lets the output run without the repository's lock.
    const std::shared_ptr<const Configuration> configuration = m_configuration;
    lock.unlock();
    const QString start = loggerName == QLatin1String("root") ? QString() : loggerName;
    for (QString name = start;; name = parentName(name)) {
        const auto it = configuration->loggers.constFind(name);
        if (it != configuration->loggers.constEnd()) {
            // A non-additive entry still serves its own appenders and only cuts off the ancestors.
            // An appender listed at two levels of the walk gets the event twice.
            for (const auto& appender : it->appenders)
                appender->append(event);
            if (!it->additive)
                break;
        }
        if (name.isEmpty())
            break;
    }
}

Logger* Logger::logger(const QString& name)
{
    return Repository::instance().logger(name);
}

Logger* Logger::rootLogger()
{
    return Repository::instance().logger(QString());
}

void Logger::log(Level level, const QString& message)
{
    logWithLocation(level, nullptr, -1, nullptr, message);
}

void Logger::logWithLocation(Level level, const char* file, int line, const char* function, const QString& message)
{
    if (!isEnabledFor(level))
        return;
    LoggingEvent event;
    event.level = level;
    event.loggerName = m_name;
    event.message = message;
    event.threadName = currentThreadName();
    event.timeStamp = QDateTime::currentDateTime();
    // Derived from the event's own time stamp, so both times in a line describe the same instant.
    event.relativeMs = event.timeStamp.toMSecsSinceEpoch() - startMs;
    event.file = file;
    event.line = line;
    event.function = function;
    Repository::instance().dispatch(m_name, event);
}

} // namespace Log4Qt
