#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Reads a whole text file (normally a resource) and offers it to QML. The path goes through a
// file selector first, so a "+<locale>" folder beside the file gives that locale's variant.
class FileReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fileContent READ fileContent NOTIFY fileContentChanged)
    Q_PROPERTY(QString source READ source WRITE setSource REQUIRED)

public:
    explicit FileReader(QObject* parent = nullptr);

    QString fileContent() const;
    QString source() const;

    Q_INVOKABLE void setSource(const QString& newSource);

signals:
    void fileContentChanged();

private:
    void readFile();

    QString m_fileContent;
    QString m_source;
};
