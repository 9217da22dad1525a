#pragma once

#include <QObject>
#include <QString>

namespace logger {

// Configures logging from "log4qt.properties" beside the executable and writes
// the start and stop lines of a run.
class LoggerInstantiation : public QObject
{
    Q_OBJECT

public:
    explicit LoggerInstantiation(const QString& applicationName);

public slots:
    void onApplicationExit();

private:
    void LogStartup();

    QString m_applicationName;
};

} // namespace logger
