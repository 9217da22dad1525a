#include "UserFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "Model/Files/FileError.h"

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

namespace {

// Puts all of `bytes` into the open file and onto the disk, or says why not.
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
            *error = FileError::text(written < 0 ? errno : EIO);
            return false;
        }
        data += written;
        left -= written;
    }
    // A full disk may tell only here (space is taken when the data goes out, not when it is given).
    if (::fsync(descriptor) != 0) {
        *error = FileError::text(errno);
        return false;
    }
    return true;
#else
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    *error = FileError::fromSystemWords(file.errorString());
    return false;
#endif
}

// Gives the file that replaces the one at `path` that file's owner and group (a new file is the
// writer's), or says why it cannot: only root may give a file away.
bool keepOwner(QFileDevice& made, const QString& path, QString* error)
{
#ifdef Q_OS_UNIX
    struct stat replaced = {};
    struct stat now = {};
    if (::stat(QFile::encodeName(path).constData(), &replaced) != 0)
        return true; // nothing replaced
    if (::fstat(made.handle(), &now) != 0) {
        *error = FileError::text(errno);
        return false;
    }
    if (now.st_uid == replaced.st_uid && now.st_gid == replaced.st_gid)
        return true;
    if (::fchown(made.handle(), replaced.st_uid, replaced.st_gid) != 0) {
        *error = errno == EPERM ? FileError::ownerNotKept() : FileError::text(errno);
        return false;
    }
    return true;
#else
    Q_UNUSED(made)
    Q_UNUSED(path)
    Q_UNUSED(error)
    return true;
#endif
}

// The folder a new name is made in, held open from before the file is made: should the folder be
// put aside once the file is in it, the file is still found there.
class MadeIn {
public:
    explicit MadeIn(const QString& path)
    {
#ifdef Q_OS_UNIX
        const QFileInfo info(path);
        mName = QFile::encodeName(info.fileName());
        mFolder = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#else
        Q_UNUSED(path)
#endif
    }
    ~MadeIn()
    {
#ifdef Q_OS_UNIX
        if (mFolder >= 0)
            ::close(mFolder);
#endif
    }
    MadeIn(const MadeIn&) = delete;
    MadeIn& operator=(const MadeIn&) = delete;

    // Removes the file that `file` made, where its name leads now or in the folder held, unless
    // another file is there by now.
    void drop(QFile& file) const
    {
#ifdef Q_OS_UNIX
        struct stat made = {};
        struct stat there = {};
        const QByteArray name = QFile::encodeName(file.fileName());
        const auto same = [&] { return made.st_dev == there.st_dev && made.st_ino == there.st_ino; };
        if (::fstat(file.handle(), &made) == 0) {
            if (::lstat(name.constData(), &there) == 0 && same())
                ::unlink(name.constData());
            else if (mFolder >= 0 && ::fstatat(mFolder, mName.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && same())
                ::unlinkat(mFolder, mName.constData(), 0);
        }
        file.close();
#else
        file.remove();
#endif
    }

private:
#ifdef Q_OS_UNIX
    QByteArray mName;
    int mFolder = -1;
#endif
};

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
        std::optional<MadeIn> madeIn;
        if (agreed.isNew())
            madeIn.emplace(agreed.path());
        const QIODevice::OpenMode kind = agreed.isNew() ? QIODevice::NewOnly : QIODevice::ExistingOnly;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered | kind))
            return {Status::NotOpened, FileError::notOpened(file)};
        // Opened through the name, still what it held: the file opened is the one agreed to. A
        // file made here is in the folder agreed to.
        if (agreed.isNew() && !AgreedFile::take(agreed.path()).sameFolderAs(agreed)) {
            madeIn->drop(file);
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
                madeIn->drop(file);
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
        return {Status::NotOpened, FileError::notOpened(file)};
    if (!keepOwner(file, agreed.path(), &error)) {
        file.cancelWriting();
        return {Status::NotWritten, error};
    }
    if (!putAll(file, bytes, &error)) {
        file.cancelWriting();
        return {Status::NotWritten, error};
    }
    if (const Status status = check(agreed); status != Status::Written) {
        file.cancelWriting();
        return {status, {}};
    }
    if (!file.commit())
        return {Status::NotWritten, FileError::fromSystemWords(file.errorString())};
    return {Status::Written, {}};
}

} // namespace files
