/*
 * Sends messages to one Log4Qt logger: the level functions add their level and call logMessage(),
 * which drops disabled levels, shortens the source path and writes the line.
 */
#include "Logger/Logger.h"

#include <log4qt/logger.h>

#include <QStringList>

void logMessage(const QString& message, Log4Qt::Level level, const logger::SourceLocation& location)
{
    // Loggers are never destroyed, so the pointer can be kept.
    static Log4Qt::Logger* const primary = Log4Qt::Logger::logger(QStringLiteral("primary"));
    // Tested before the path is split, so a disabled level costs no string work here.
    if (!primary->isEnabledFor(level))
        return;

    // The folder and the file name, whichever separator the path was written with.
    const QStringList parts =
        QString::fromUtf8(location.file).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'));
    // "Common/Logger/Logger.cpp" gives "Logger/Logger.cpp"; a bare "Logger.cpp" splits into one
    // part and stays as it is.
    const QString where = parts.size() < 2 ? parts.value(0) : parts.at(parts.size() - 2) + QLatin1Char('/') + parts.last();
    primary->logWithLocation(level, where.toUtf8().constData(), location.line, location.function, message);
}

void (logDebug)(const QString& message, const logger::SourceLocation& location)
{
    logMessage(message, Log4Qt::Level::DEBUG_INT, location);
}

void (logInfo)(const QString& message, const logger::SourceLocation& location)
{
    logMessage(message, Log4Qt::Level::INFO_INT, location);
}

void (logWarning)(const QString& message, const logger::SourceLocation& location)
{
    logMessage(message, Log4Qt::Level::WARN_INT, location);
}

void (logError)(const QString& message, const logger::SourceLocation& location)
{
    logMessage(message, Log4Qt::Level::ERROR_INT, location);
}
