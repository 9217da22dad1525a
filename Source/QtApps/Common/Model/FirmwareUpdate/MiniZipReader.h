#pragma once

#include "ArchiveReaderInterface.h"

#include <QFile>
#include <QHash>
#include <QObject>
#include <QStringList>

namespace common {

// Zip reader over libminizip. One open archive and one current entry at a time; not for use
// from two threads at once.
class MiniZipReader : public QObject, public ArchiveReaderInterface
{
    Q_OBJECT
    Q_INTERFACES(common::ArchiveReaderInterface)

public:
    // A bundle holds a descriptor and a few images; an archive with more entries than this
    // does not open.
    static constexpr quint64 kMaxEntries = 4096;

    explicit MiniZipReader(QObject* parent = nullptr);
    ~MiniZipReader() override;

    MiniZipReader(const MiniZipReader&) = delete;
    MiniZipReader& operator=(const MiniZipReader&) = delete;

    // A named pipe, a device or a socket does not open, and is not waited on.
    bool open(const QString& path) override;
    void close() override;
    bool list(QStringList& names) override;
    ArchiveReadStatus readFile(const QString& name, qint64 sizeLimit, QByteArray& data) override;

private:
    // Where an entry starts in the directory, and how many entries share its name ignoring case.
    struct Entry {
        quint64 positionInDirectory = 0;
        quint64 fileNumber = 0;
        int count = 0;
    };

    // Walks the directory once, at open: every lookup afterwards is one hash look-up.
    void indexDirectory();

    QFile mFile;          // the open archive's file, read by minizip through it
    void* mZip = nullptr; // unzFile of the open archive, null when none is open
    QHash<QString, Entry> mEntries; // by case-folded name, directories included
    QStringList mNames;             // the entries that are not directories, in directory order
    bool mDirectoryComplete = false; // the walk reached the directory's normal end
};

} // namespace common
