/*
 * Prepares Log4Qt in the constructor and then logs the start lines; the stop line is written when
 * onApplicationExit() runs.
 */
#include "Logger/LoggerInstantiation.h"

#include "Logger/Logger.h"

#include <log4qt/propertyconfigurator.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

namespace logger {

LoggerInstantiation::LoggerInstantiation(const QString& applicationName)
    : QObject(nullptr), m_applicationName(applicationName)
{
    // The configuration file may refer to ${APPNAME}.
    qputenv("APPNAME", m_applicationName.toLocal8Bit());
    const QString configuration = QCoreApplication::applicationDirPath() + QStringLiteral("/log4qt.properties");
    // APPNAME has to be set by now, since reading the file resolves the variable.
    if (QFileInfo::exists(configuration))
        Log4Qt::PropertyConfigurator::configureAndWatch(configuration);
    LogStartup();
}

void LoggerInstantiation::LogStartup()
{
    logInfo(m_applicationName + QStringLiteral(" starting..."));
    // One arg() call fills the markers in rising order of their numbers, so the second value goes
    // to %5.
    logInfo(QStringLiteral("OS: %1, Path: %5")
                .arg(QSysInfo::prettyProductName(), QCoreApplication::applicationFilePath()));
}

void LoggerInstantiation::onApplicationExit()
{
    logInfo(m_applicationName + QStringLiteral(" stopped."));
}

} // namespace logger
