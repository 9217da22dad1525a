/*
 * Turns a path into text for QML: a new source is read whole before setSource() returns, and
 * fileContentChanged follows. A read that fails puts a message in the content and signals the same
 * way, so the content is the one place to look for either outcome.
 */
#include "FileReader.h"

#include <QDebug>
#include <QFile>
#include <QFileSelector>
#include <QTextStream>

FileReader::FileReader(QObject* parent) : QObject(parent)
{
}

QString FileReader::fileContent() const
{
    return m_fileContent;
}

QString FileReader::source() const
{
    return m_source;
}

void FileReader::setSource(const QString& newSource)
{
    // An empty first path equals the initial one, so nothing is read or signalled.
    if (newSource == m_source) {
        return;
    }
    m_source = newSource;
    readFile();
}

void FileReader::readFile()
{
    const QFileSelector selector;
    QFile file(selector.select(m_source));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug().noquote() << QStringLiteral("Cannot read file ") + m_source + QLatin1Char(' ') + file.errorString();
        qDebug().noquote() << tr("Cannot read file %1").arg(m_source);
        // The screens show the content as it is, so a missing file still says what went wrong.
        m_fileContent = m_source + QStringLiteral(" not found. Unable to return file content.");
        emit fileContentChanged();
        return;
    }
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    m_fileContent = stream.readAll();
    emit fileContentChanged();
}
