/*
 * Declares the destinations for log events: a base that filters, formats and locks, and derived
 * classes that only output the finished bytes.
 */
#pragma once

#include <log4qt/level.h>
#include <log4qt/patternlayout.h>

#include <QFile>
#include <QMutex>

#include <cstdio>

namespace Log4Qt {

// Writes formatted events to one destination; append() may be called from any thread.
class Appender
{
public:
    Appender(const PatternLayout& layout, Level threshold) : m_layout(layout), m_threshold(threshold) {}
    virtual ~Appender() = default;
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;

    void append(const LoggingEvent& event);

protected:
    // Called with the appender's lock held.
    virtual void write(const QByteArray& utf8) = 0;

private:
    const PatternLayout m_layout;
    const Level m_threshold;
    // Serialises write, so lines from different threads do not mix and derived state such as the
    // file size needs no lock of its own.
    QMutex m_mutex;
};

class ConsoleAppender : public Appender
{
public:
    ConsoleAppender(const PatternLayout& layout, Level threshold, std::FILE* stream)
        : Appender(layout, threshold), m_stream(stream) {}

protected:
    void write(const QByteArray& utf8) override;

private:
    // Not closed here, so the stream must stay open for as long as the appender is used.
    std::FILE* const m_stream;
};

class FileAppender : public Appender
{
public:
    FileAppender(const PatternLayout& layout, Level threshold, const QString& fileName, bool append);

protected:
    void write(const QByteArray& utf8) override;
    void open(bool append);

    QFile m_file;
    // Counted along with the writes from the size found at opening, which spares the rolling check
    // a file system query per message.
    qint64 m_size = 0;
};

class RollingFileAppender : public FileAppender
{
public:
    RollingFileAppender(const PatternLayout& layout, Level threshold, const QString& fileName, bool append,
                        qint64 maxFileSize, int maxBackupIndex)
        : FileAppender(layout, threshold, fileName, append), m_maxFileSize(maxFileSize),
          m_maxBackupIndex(maxBackupIndex) {}

protected:
    void write(const QByteArray& utf8) override;

private:
    void rollOver();

    const qint64 m_maxFileSize;
    // With 0 or less no backup is kept, and a rollover just empties the file.
    const int m_maxBackupIndex;
};

// Reports a problem of the logging system itself on stderr, each distinct text once.
void warnOnce(const QString& text);

} // namespace Log4Qt
