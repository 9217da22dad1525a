/*
 * Delivers formatted log text to a stream or a file and reports the logging system's own problems
 * on stderr. append filters and formats before it takes the lock, then calls the concrete write
 * under it. The rolling appender writes through the file appender and then checks the tracked
 * size, so a rollover also runs under that lock.
 */
#include "appenders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace Log4Qt {

void warnOnce(const QString& text)
{
    // Never destroyed, so that logging during process exit stays safe.
    static QBasicMutex mutex;
    static auto* reported = new QSet<QString>;
    QMutexLocker lock(&mutex);
    if (reported->contains(text))
        return;
    reported->insert(text);
    std::fprintf(stderr, "log4qt: %s\n", text.toLocal8Bit().constData());
}

void Appender::append(const LoggingEvent& event)
{
    if (event.level < m_threshold)
        return;
    const QByteArray text = m_layout.format(event).toUtf8();
    QMutexLocker lock(&m_mutex);
    write(text);
}

void ConsoleAppender::write(const QByteArray& utf8)
{
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), m_stream);
    std::fflush(m_stream);
}

FileAppender::FileAppender(const PatternLayout& layout, Level threshold, const QString& fileName, bool append)
    : Appender(layout, threshold), m_file(fileName)
{
    // Opening a QFile does not create missing directories, so the path has to exist first.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    open(append);
}

void FileAppender::open(bool append)
{
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!m_file.open(mode)) {
        warnOnce(QStringLiteral("cannot open log file %1: %2").arg(m_file.fileName(), m_file.errorString()));
        return;
    }
    // In append mode the size starts from the existing content, so earlier output counts towards
    // the rolling limit.
    m_size = m_file.size();
}

void FileAppender::write(const QByteArray& utf8)
{
    if (!m_file.isOpen())
        return;
    m_file.write(utf8);
    m_file.flush();
    m_size += utf8.size();
}

void RollingFileAppender::write(const QByteArray& utf8)
{
    // Checking after the write keeps a message whole in one file, which may therefore end up past
    // the limit.
    FileAppender::write(utf8);
    if (m_file.isOpen() && m_size >= m_maxFileSize)
        rollOver();
}

// name.N-1 -> name.N, ..., name -> name.1; the oldest backup is dropped.
void RollingFileAppender::rollOver()
{
    const QString name = m_file.fileName();
    m_file.close();
    if (m_maxBackupIndex > 0) {
        auto backup = [&name](int index) { return name + QLatin1Char('.') + QString::number(index); };
        // With a maximum of 3, name.3 is removed, name.2 becomes name.3, name.1 becomes name.2 and
        // name becomes name.1. Working downwards frees each target first, because QFile::rename
        // does not overwrite.
        QFile::remove(backup(m_maxBackupIndex));
        for (int i = m_maxBackupIndex - 1; i >= 1; --i)
            QFile::rename(backup(i), backup(i + 1));
        QFile::rename(name, backup(1));
    }
    open(false);
}

} // namespace Log4Qt
