#pragma once

#include "ArchiveReaderInterface.h"

#include <QObject>

namespace common {

// Zip reader over libminizip. One open archive and one current entry at a time; not for use
// from two threads at once.
class MiniZipReader : public QObject, public ArchiveReaderInterface
{
    Q_OBJECT
    Q_INTERFACES(common::ArchiveReaderInterface)

public:
    explicit MiniZipReader(QObject* parent = nullptr);
    ~MiniZipReader() override;

    MiniZipReader(const MiniZipReader&) = delete;
    MiniZipReader& operator=(const MiniZipReader&) = delete;

    bool open(const QString& path) override;
    void close() override;
    bool list(QStringList& names) override;
    ArchiveReadStatus readFile(const QString& name, qint64 sizeLimit, QByteArray& data) override;

private:
    void* mZip = nullptr; // unzFile of the open archive, null when none is open
};

} // namespace common
