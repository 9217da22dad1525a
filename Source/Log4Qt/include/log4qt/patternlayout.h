#pragma once

#include <log4qt/level.h>

#include <QDateTime>
#include <QString>
#include <QVector>

namespace Log4Qt {

// One message on its way to the appenders.
struct LoggingEvent
{
    Level level;
    QString loggerName;
    QString message;
    QString threadName;
    QDateTime timeStamp;
    qint64 relativeMs = 0; // since the logging system started
    const char* file = nullptr;     // UTF-8, may be null
    int line = -1;
    const char* function = nullptr; // UTF-8, may be null
};

// Formats events by a log4j conversion pattern such as "%d [%t] %-5p %c - %m%n".
class PatternLayout
{
public:
    explicit PatternLayout(const QString& pattern = QStringLiteral("%m%n"));

    QString pattern() const { return m_pattern; }
    QString format(const LoggingEvent& event) const;

private:
    struct Part
    {
        QChar conversion; // null for literal text
        QString text;     // literal text, or the {option} of the conversion
        int minWidth = 0;
        int maxWidth = -1;
        bool leftAlign = false;
    };

    QString m_pattern;
    QVector<Part> m_parts;
};

} // namespace Log4Qt
