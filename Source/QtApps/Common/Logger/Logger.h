#pragma once

#include <log4qt/level.h>

#include <QString>

// Call form: logInfo(QStringLiteral("text")) (likewise logDebug, logWarning, logError); the macro adds the caller's
// file, line and full signature. With a location of your own: logMessage(text, Log4Qt::Level::INFO_INT, OV_HERE).

namespace logger {

// Where a log line comes from: file path and function signature as the compiler gives them.
struct SourceLocation
{
    const char* file;
    int line;
    const char* function;
};

} // namespace logger

#define OV_HERE (::logger::SourceLocation{__FILE__, __LINE__, Q_FUNC_INFO})

// Writes through the Log4Qt logger "primary"; safe from any thread, before or after configuration.
void logMessage(const QString& message, Log4Qt::Level level, const logger::SourceLocation& location);

// The parentheses keep the same-named macros below from expanding here.
void (logDebug)(const QString& message, const logger::SourceLocation& location);
void (logInfo)(const QString& message, const logger::SourceLocation& location);
void (logWarning)(const QString& message, const logger::SourceLocation& location);
void (logError)(const QString& message, const logger::SourceLocation& location);

// Variadic only so that a message containing braced commas needs no extra parentheses.
#define logDebug(...) (logDebug)((__VA_ARGS__), OV_HERE)
#define logInfo(...) (logInfo)((__VA_ARGS__), OV_HERE)
#define logWarning(...) (logWarning)((__VA_ARGS__), OV_HERE)
#define logError(...) (logError)((__VA_ARGS__), OV_HERE)
