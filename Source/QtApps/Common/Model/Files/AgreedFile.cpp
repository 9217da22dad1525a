/*
 * Records what a path holds and compares two such records. take() makes four lookups, the name and
 * its folder, each with links unfollowed and then followed. given() reuses a record handed over
 * for the same path. sameAs() compares everything, sameFolderAs() only the path and the folder's
 * part.
 */
#include "AgreedFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace files {

#ifdef Q_OS_UNIX
namespace {

// Entry and Kind are private to AgreedFile, so these free functions get them as template
// parameters from take(), a member that may name them.
template <typename Entry, typename Kind>
void kindOf(Entry& entry, mode_t mode)
{
    if (S_ISLNK(mode))
        entry.kind = Kind::Link;
    else if (S_ISREG(mode))
        entry.kind = Kind::Regular;
    else if (S_ISDIR(mode))
        entry.kind = Kind::Folder;
    else
        entry.kind = Kind::Special;
}

// The entry at `name`, the link itself when `follow` is false. Without `changeTime`, `made` is the
// birth or nothing.
template <typename Entry, typename Kind>
Entry entryAt(const char* name, bool follow, bool changeTime = true)
{
    // Returned as it is when the lookup fails: for a link to nothing, the unfollowed entry is Link
    // and the followed one Absent.
    Entry entry;
#if defined(Q_OS_LINUX) && defined(STATX_BTIME)
    struct statx info = {};
    if (::statx(AT_FDCWD, name, follow ? 0 : AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return entry;
    kindOf<Entry, Kind>(entry, info.stx_mode);
    // Major number in the upper half: device 8:1 gives 0x800000001.
    entry.device = (quint64(info.stx_dev_major) << 32) | info.stx_dev_minor;
    entry.inode = info.stx_ino;
    // The mask tells whether the file system gave a birth time; without one, and with changeTime
    // false, made stays 0.
    const bool born = (info.stx_mask & STATX_BTIME) != 0;
    const struct statx_timestamp& made = born ? info.stx_btime : info.stx_ctime;
    if (born || changeTime)
        entry.made = qint64(made.tv_sec) * 1000000000 + made.tv_nsec;
#else
    struct stat info = {};
    if ((follow ? ::stat(name, &info) : ::lstat(name, &info)) != 0)
        return entry;
    kindOf<Entry, Kind>(entry, info.st_mode);
    entry.device = quint64(info.st_dev);
    entry.inode = quint64(info.st_ino);
    if (changeTime)
        entry.made = qint64(info.st_ctime);
#endif
    return entry;
}

} // namespace

AgreedFile AgreedFile::take(const QString& path)
{
    AgreedFile file;
    file.mPath = path;
    const QByteArray name = QFile::encodeName(path);
    file.mName = entryAt<Entry, Kind>(name.constData(), false);
    file.mTarget = entryAt<Entry, Kind>(name.constData(), true);
    // absolutePath() resolves no links, so a link in the folder's place still shows in the
    // unfollowed lookup.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    file.mFolder = entryAt<Entry, Kind>(folder.constData(), false, false);
    file.mFolderTarget = entryAt<Entry, Kind>(folder.constData(), true, false);
    return file;
}
#else
// No inode here: a file is told by its kind, where a link leads and when the file was made.
AgreedFile AgreedFile::take(const QString& path)
{
    AgreedFile file;
    file.mPath = path;
    const QFileInfo info(path);
    const auto kindOf = [](const QFileInfo& of) {
        if (!of.exists())
            return Kind::Absent;
        return of.isFile() ? Kind::Regular : of.isDir() ? Kind::Folder : Kind::Special;
    };
    file.mName.kind = info.isSymLink() ? Kind::Link : kindOf(info);
    // inode holds a hash of the link's target here, and for the followed entry the birth time in
    // milliseconds.
    file.mName.inode = qHash(info.symLinkTarget());
    file.mTarget.kind = kindOf(info);
    file.mTarget.inode = quint64(info.fileTime(QFileDevice::FileBirthTime).toMSecsSinceEpoch());
    const QFileInfo folder(info.absolutePath());
    file.mFolder.kind = folder.isSymLink() ? Kind::Link : kindOf(folder);
    file.mFolder.inode = qHash(folder.symLinkTarget());
    file.mFolderTarget.kind = kindOf(folder);
    file.mFolderTarget.inode = quint64(folder.fileTime(QFileDevice::FileBirthTime).toMSecsSinceEpoch());
    return file;
}
#endif

AgreedFile AgreedFile::given(const QVariant& agreed, const QString& path)
{
    // An empty QVariant or one of another type fails this test, and a path spelt differently fails
    // the next; both lead to a new take().
    if (agreed.metaType() == QMetaType::fromType<AgreedFile>()) {
        const AgreedFile file = agreed.value<AgreedFile>();
        if (file.path() == path)
            return file;
    }
    return take(path);
}

bool AgreedFile::isSpecial() const
{
    return mName.kind == Kind::Special || mTarget.kind == Kind::Special;
}

bool AgreedFile::sameAs(const AgreedFile& other) const
{
    return sameFolderAs(other) && mName == other.mName && mTarget == other.mTarget;
}

bool AgreedFile::sameFolderAs(const AgreedFile& other) const
{
    // Leaves out the name's own entries: UserFile::write() calls this after making a new file,
    // when the name no longer holds nothing.
    return mPath == other.mPath && mFolder == other.mFolder && mFolderTarget == other.mFolderTarget;
}

} // namespace files
