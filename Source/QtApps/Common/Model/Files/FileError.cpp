/*
 * Turns system errors into words for the user through one table of errno values. text() looks a
 * number up, fromSystemWords() finds the entry whose system message equals the given words, and
 * notOpened() asks the system again before it falls back on Qt's words.
 */
#include "FileError.h"

#include <QFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace files {

namespace {

struct Reason {
    int code;
    const char* text; // the system's own words (glibc's), the source text of the translations
};

// The reasons a user meets when a file is saved: no room, no right, no such folder, too many files.
const Reason kReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("files::FileError", "No space left on device")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("files::FileError", "Disk quota exceeded")},
#endif
    {EFBIG, QT_TRANSLATE_NOOP("files::FileError", "File too large")},
    {EACCES, QT_TRANSLATE_NOOP("files::FileError", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("files::FileError", "Operation not permitted")},
    {EROFS, QT_TRANSLATE_NOOP("files::FileError", "Read-only file system")},
    {EIO, QT_TRANSLATE_NOOP("files::FileError", "Input/output error")},
    {ENOENT, QT_TRANSLATE_NOOP("files::FileError", "No such file or directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("files::FileError", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("files::FileError", "Is a directory")},
    {EMFILE, QT_TRANSLATE_NOOP("files::FileError", "Too many open files")},
    {ENFILE, QT_TRANSLATE_NOOP("files::FileError", "Too many open files in system")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("files::FileError", "File name too long")},
    {EEXIST, QT_TRANSLATE_NOOP("files::FileError", "File exists")},
};

} // namespace

QString FileError::text(int code)
{
    for (const Reason& reason : kReasons) {
        // tr() finds the translation because the table's strings are marked with this class's own
        // context.
        if (reason.code == code)
            return tr(reason.text);
    }
    return qt_error_string(code);
}

QString FileError::fromSystemWords(const QString& words)
{
    for (const Reason& reason : kReasons) {
        // Compares with the message Qt makes for the code now, not with reason.text, which may be
        // worded differently.
        if (words == qt_error_string(reason.code))
            return tr(reason.text);
    }
    return words;
}

QString FileError::notOpened(const QFileDevice& file)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(file.fileName());
    // The first test leaves out a missing file. The second then sets errno for text(): a file on a
    // read-only mount gives EROFS, so "Read-only file system".
    if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0)
        return text(errno);
#endif
    return fromSystemWords(file.errorString());
}

// keepOwner() in UserFile.cpp uses this in place of the plain text for EPERM.
QString FileError::ownerNotKept()
{
    //: Shown after "Not saved: " or "Export failed: "
    return tr("the file belongs to another user or group, and would become yours");
}

} // namespace files
