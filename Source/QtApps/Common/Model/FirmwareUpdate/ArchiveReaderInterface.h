#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace common {

// Outcome of reading one archive entry; every value but Ok comes with empty data.
enum class ArchiveReadStatus : int {
    Ok = 0,
    NotFound = 2,   // no entry of that name (or the archive is not open)
    Unreadable = 3, // no entry information, does not open, short read, bad CRC, encrypted, ambiguous name
    TooLarge = 4,   // uncompressed size above the limit given
};

// Read-only access to a zip archive. The results report failure: open and list give true when they failed.
class ArchiveReaderInterface
{
public:
    virtual ~ArchiveReaderInterface() = default;

    // Opens the archive at the path, closing any archive still open; true when it cannot be opened.
    virtual bool open(const QString& path) = 0;
    virtual void close() = 0;
    // Names of all entries that are not directories; true when the walk did not reach the normal end
    // (also for an archive without entries); names holds what was gathered so far.
    virtual bool list(QStringList& names) = 0;
    // Reads the whole entry whose name equals the given one ignoring case.
    virtual ArchiveReadStatus readFile(const QString& name, qint64 sizeLimit, QByteArray& data) = 0;
};

} // namespace common

Q_DECLARE_INTERFACE(common::ArchiveReaderInterface, "ArchiveReaderInterface")
