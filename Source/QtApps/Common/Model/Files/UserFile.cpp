#include "UserFile.h"

#include <QFile>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

namespace {

// Puts all of `bytes` into the open file and onto the disk, or says why not (the system's words).
// Past Qt's buffer: QSaveFile::commit() flushes that buffer when it closes and renames the file
// over the user's even when the flush fails, and a short write leaves Qt no reason to give.
bool putAll(QFileDevice& file, const QByteArray& bytes, QString* error)
{
#ifdef Q_OS_UNIX
    const int descriptor = file.handle();
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *error = qt_error_string(written < 0 ? errno : EIO);
            return false;
        }
        data += written;
        left -= written;
    }
    // A full disk may tell only here (space is taken when the data goes out, not when it is given).
    if (::fsync(descriptor) != 0) {
        *error = qt_error_string(errno);
        return false;
    }
    return true;
#else
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    *error = file.errorString();
    return false;
#endif
}

// Removes the file that `file` made at its name, unless the name holds another file by now.
void dropMade(QFile& file)
{
#ifdef Q_OS_UNIX
    struct stat made = {};
    struct stat named = {};
    const QByteArray name = QFile::encodeName(file.fileName());
    if (::fstat(file.handle(), &made) == 0 && ::lstat(name.constData(), &named) == 0 && made.st_dev == named.st_dev
        && made.st_ino == named.st_ino)
        ::unlink(name.constData());
    file.close();
#else
    file.remove();
#endif
}

} // namespace

UserFile::Status UserFile::check(const AgreedFile& agreed)
{
    const AgreedFile now = AgreedFile::take(agreed.path());
    if (now.isSpecial())
        return Status::NotRegular;
    if (!agreed.isTaken() || !now.sameAs(agreed))
        return Status::Changed;
    return Status::Written;
}

UserFile::Result UserFile::write(const AgreedFile& agreed, const QByteArray& bytes, Mode mode)
{
    if (const Status status = check(agreed); status != Status::Written)
        return {status, {}};
    QString error;
    if (mode == Mode::Append) {
        // No text mode: every line ends in a single line feed on every platform.
        // A file made here only where there was none; else the file that was there.
        QFile file(agreed.path());
        const QIODevice::OpenMode kind = agreed.isNew() ? QIODevice::NewOnly : QIODevice::ExistingOnly;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered | kind))
            return {Status::NotOpened, file.errorString()};
        // Opened through the name, still what it held: the file opened is the one agreed to. A
        // file made here is in the folder agreed to.
        if (agreed.isNew() && !AgreedFile::take(agreed.path()).sameFolderAs(agreed)) {
            dropMade(file);
            return {Status::Changed, {}};
        }
        if (!agreed.isNew()) {
            if (const Status status = check(agreed); status != Status::Written)
                return {status, {}};
        }
        const qint64 before = file.size();
        if (!putAll(file, bytes, &error)) {
            // What was added goes again: the file stays as it was, or goes when it was made here.
            if (agreed.isNew())
                dropMade(file);
            else
                file.resize(before);
            return {Status::NotWritten, error};
        }
        return {Status::Written, {}};
    }
    // A save file follows a link when it opens, and renames over what the name held then. The
    // temporary file it writes goes with it unless committed.
    QSaveFile file(agreed.path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {Status::NotOpened, file.errorString()};
    if (!putAll(file, bytes, &error)) {
        file.cancelWriting();
        return {Status::NotWritten, error};
    }
    if (const Status status = check(agreed); status != Status::Written) {
        file.cancelWriting();
        return {status, {}};
    }
    if (!file.commit())
        return {Status::NotWritten, file.errorString()};
    return {Status::Written, {}};
}

} // namespace files
