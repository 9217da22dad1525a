#include "UserFile.h"

#include <QFile>
#include <QSaveFile>

namespace files {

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
    if (mode == Mode::Append) {
        // No text mode: every line ends in a single line feed on every platform.
        // A file made here only where there was none; else the file that was there.
        QFile file(agreed.path());
        const QIODevice::OpenMode kind = agreed.isNew() ? QIODevice::NewOnly : QIODevice::ExistingOnly;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | kind))
            return {Status::NotOpened, file.errorString()};
        // Opened through the name, still what it held: the file opened is the one agreed to.
        if (!agreed.isNew()) {
            if (const Status status = check(agreed); status != Status::Written)
                return {status, {}};
        }
        if (file.write(bytes) != bytes.size() || !file.flush())
            return {Status::NotWritten, file.errorString()};
        return {Status::Written, {}};
    }
    // A save file follows a link when it opens, and renames over what the name held then.
    QSaveFile file(agreed.path());
    if (!file.open(QIODevice::WriteOnly))
        return {Status::NotOpened, file.errorString()};
    if (file.write(bytes) != bytes.size())
        return {Status::NotWritten, file.errorString()};
    if (const Status status = check(agreed); status != Status::Written) {
        file.cancelWriting();
        return {status, {}};
    }
    if (!file.commit())
        return {Status::NotWritten, file.errorString()};
    return {Status::Written, {}};
}

} // namespace files
