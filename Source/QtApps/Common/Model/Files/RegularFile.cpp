#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

#ifdef Q_OS_UNIX
// Opened without waiting (O_NONBLOCK), then looked at through the descriptor itself, so that the
// file judged is the file read.
RegularFile::Status RegularFile::openForReading(QFile& file, const QString& path)
{
    file.close();
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return Status::Unopenable;
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0) {
        ::close(descriptor);
        return Status::Unopenable;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return S_ISDIR(info.st_mode) ? Status::Unopenable : Status::NotRegular;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return Status::Unopenable;
    }
    return Status::Opened;
}
#else
// Looked at before it is opened: what is not a regular file is not opened at all.
RegularFile::Status RegularFile::openForReading(QFile& file, const QString& path)
{
    file.close();
    file.setFileName(path);
    if (isSpecial(path))
        return Status::NotRegular;
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Status::Unopenable;
    return Status::Opened;
}
#endif

bool RegularFile::isSpecial(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

} // namespace files
