#include "RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

int RegularFile::openForReading(const QString& path, Status* status)
{
    *status = Status::Unopenable;
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0) {
        ::close(descriptor);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(descriptor);
        if (!S_ISDIR(info.st_mode))
            *status = Status::NotRegular;
        return -1;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return -1;
    }
    *status = Status::Opened;
    return descriptor;
}

} // namespace files
