#include "MiniZipReader.h"

#include <minizip/ioapi.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <limits>

#include "Model/Files/RegularFile.h"

namespace common {

namespace {

// Entry names are at most 65535 bytes long (a 16-bit field), so this buffer always holds one whole.
constexpr int kNameBufferSize = 65536;

unzFile handle(void* zip)
{
    return static_cast<unzFile>(zip);
}

bool currentEntry(unzFile zip, unz_file_info64& info, QByteArray& nameBuffer, QString& name)
{
    if (unzGetCurrentFileInfo64(zip, &info, nameBuffer.data(), static_cast<uLong>(nameBuffer.size()), nullptr, 0,
                                nullptr, 0)
        != UNZ_OK) {
        return false;
    }
    name = QString::fromUtf8(nameBuffer.constData(), static_cast<qsizetype>(info.size_filename));
    return true;
}

// The archive's stream is the reader's file, opened beforehand (the opaque value): minizip opens by
// name, and an open by name of a named pipe waits for a writer.
QFile* fileOf(voidpf stream)
{
    return static_cast<QFile*>(stream);
}

voidpf ZCALLBACK openStream(voidpf opaque, const void* /*filename*/, int /*mode*/)
{
    return fileOf(opaque)->isOpen() ? opaque : nullptr;
}

uLong ZCALLBACK readStream(voidpf /*opaque*/, voidpf stream, void* buffer, uLong size)
{
    const qint64 got = fileOf(stream)->read(static_cast<char*>(buffer), static_cast<qint64>(size));
    return got < 0 ? 0 : static_cast<uLong>(got);
}

uLong ZCALLBACK writeStream(voidpf /*opaque*/, voidpf /*stream*/, const void* /*buffer*/, uLong /*size*/)
{
    return 0;
}

ZPOS64_T ZCALLBACK tellStream(voidpf /*opaque*/, voidpf stream)
{
    const qint64 position = fileOf(stream)->pos();
    return position < 0 ? static_cast<ZPOS64_T>(-1) : static_cast<ZPOS64_T>(position);
}

long ZCALLBACK seekStream(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin)
{
    QFile* file = fileOf(stream);
    qint64 from = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        from = file->pos();
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        from = file->size();
        break;
    default:
        return -1;
    }
    if (from < 0 || offset > static_cast<ZPOS64_T>(std::numeric_limits<qint64>::max() - from))
        return -1;
    return file->seek(from + static_cast<qint64>(offset)) ? 0 : -1;
}

int ZCALLBACK closeStream(voidpf /*opaque*/, voidpf stream)
{
    fileOf(stream)->close();
    return 0;
}

int ZCALLBACK streamError(voidpf /*opaque*/, voidpf stream)
{
    return fileOf(stream)->error() == QFileDevice::NoError ? 0 : 1;
}

bool isDirectory(const QString& name)
{
    return name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
}

} // namespace

MiniZipReader::MiniZipReader(QObject* parent)
    : QObject(parent)
{
}

MiniZipReader::~MiniZipReader()
{
    close();
}

bool MiniZipReader::open(const QString& path)
{
    close();
    if (path.isEmpty()) {
        return true;
    }
    if (files::RegularFile::openForReading(mFile, path) != files::RegularFile::Status::Opened) {
        return true;
    }
    zlib_filefunc64_def functions{};
    functions.zopen64_file = openStream;
    functions.zread_file = readStream;
    functions.zwrite_file = writeStream;
    functions.ztell64_file = tellStream;
    functions.zseek64_file = seekStream;
    functions.zclose_file = closeStream;
    functions.zerror_file = streamError;
    functions.opaque = &mFile;
    mZip = unzOpen2_64("", &functions);
    if (mZip == nullptr) {
        mFile.close();
        return true;
    }
    // The count comes from the end record; the walk never goes past it.
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(handle(mZip), &global) != UNZ_OK || global.number_entry > kMaxEntries) {
        close();
        return true;
    }
    indexDirectory();
    return false;
}

void MiniZipReader::indexDirectory()
{
    unzFile zip = handle(mZip);
    QByteArray nameBuffer(kNameBufferSize, '\0');
    int rc = unzGoToFirstFile(zip);
    while (rc == UNZ_OK) {
        unz_file_info64 info{};
        QString name;
        unz64_file_pos position{};
        if (!currentEntry(zip, info, nameBuffer, name) || unzGetFilePos64(zip, &position) != UNZ_OK) {
            break;
        }
        Entry& entry = mEntries[name.toCaseFolded()];
        if (++entry.count == 1) {
            entry.positionInDirectory = position.pos_in_zip_directory;
            entry.fileNumber = position.num_of_file;
        }
        if (!isDirectory(name)) {
            mNames.append(name);
        }
        rc = unzGoToNextFile(zip);
    }
    mDirectoryComplete = rc == UNZ_END_OF_LIST_OF_FILE;
}

void MiniZipReader::close()
{
    if (mZip != nullptr) {
        unzClose(handle(mZip));
        mZip = nullptr;
    }
    mFile.close();
    mEntries.clear();
    mNames.clear();
    mDirectoryComplete = false;
}

bool MiniZipReader::list(QStringList& names)
{
    names.clear();
    if (mZip == nullptr) {
        return true;
    }
    names = mNames;
    // Also an archive without entries.
    return !mDirectoryComplete || mEntries.isEmpty();
}

ArchiveReadStatus MiniZipReader::readFile(const QString& name, qint64 sizeLimit, QByteArray& data)
{
    data.clear();
    if (mZip == nullptr || name.isEmpty()) {
        return ArchiveReadStatus::NotFound;
    }
    unzFile zip = handle(mZip);

    // A damaged directory: neither presence nor uniqueness is known.
    if (!mDirectoryComplete) {
        return ArchiveReadStatus::Unreadable;
    }
    const auto found = mEntries.constFind(name.toCaseFolded());
    if (found == mEntries.cend()) {
        return ArchiveReadStatus::NotFound;
    }
    // Which of two entries with the same name in another case would be read is not
    // something to leave to chance.
    unz64_file_pos position{};
    position.pos_in_zip_directory = found->positionInDirectory;
    position.num_of_file = found->fileNumber;
    if (found->count > 1 || unzGoToFilePos64(zip, &position) != UNZ_OK) {
        return ArchiveReadStatus::Unreadable;
    }

    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return ArchiveReadStatus::Unreadable;
    }
    if (sizeLimit < 0 || info.uncompressed_size > static_cast<ZPOS64_T>(sizeLimit)) {
        return ArchiveReadStatus::TooLarge;
    }
    if (info.uncompressed_size > static_cast<ZPOS64_T>(std::numeric_limits<qsizetype>::max())) {
        return ArchiveReadStatus::TooLarge;
    }
    // Encrypted entries are refused rather than read as noise. A stored entry whose two sizes differ
    // is longer or shorter than its header says; the reader would silently take the shorter one.
    if ((info.flag & 1U) != 0
        || (info.compression_method == 0 && info.compressed_size != info.uncompressed_size)) {
        return ArchiveReadStatus::Unreadable;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        return ArchiveReadStatus::Unreadable;
    }

    const auto size = static_cast<qsizetype>(info.uncompressed_size);
    QByteArray buffer(size, Qt::Uninitialized);
    qsizetype done = 0;
    bool readFailed = false;
    while (done < size) {
        const auto chunk = static_cast<unsigned>(std::min<qsizetype>(size - done, 1 << 30));
        const int got = unzReadCurrentFile(zip, buffer.data() + done, chunk);
        if (got <= 0) {
            readFailed = true;
            break;
        }
        done += got;
    }
    // The CRC is checked only here, once the whole entry has been read.
    const int closed = unzCloseCurrentFile(zip);
    if (readFailed || done != size || closed != UNZ_OK) {
        return ArchiveReadStatus::Unreadable;
    }
    data = buffer;
    return ArchiveReadStatus::Ok;
}

} // namespace common
