// What a path the user named holds, told without waiting on it: only a regular file (or a link to
// one) opens for reading; a named pipe, a device or a link to one is no regular file. A write goes
// only to what the user agreed to: the name is looked at again when the file is written, and
// another file or link put in its place (or another folder in its folder's), a pipe or a folder is
// refused and nothing is written; a write that fails leaves everything as it was.

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../firmware/NamedPipe.h"
#include "Model/Files/FileError.h"
#include "Model/Files/RegularFile.h"
#include "Model/Files/UserFile.h"

using files::AgreedFile;
using files::FileError;
using files::RegularFile;
using files::UserFile;

Q_DECLARE_METATYPE(RegularFile::Status)
Q_DECLARE_METATYPE(UserFile::Status)
Q_DECLARE_METATYPE(UserFile::Mode)

namespace {

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What reading `path` gives (links followed); "-" when it is no file to read.
QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return "-";
    return file.readAll();
}

// An ordinary user and their group, in a table of cases: the test's own when it is one.
constexpr uint kUser = ~0u;
constexpr uint kUserGroup = ~0u - 1;

// Runs `write` as user `uid` of group `gid` alone, and hands back what it said: the status, then
// its reason. This process's own ids: here; others: in a child that takes them, which needs root.
QPair<UserFile::Status, QString> writtenAs(uid_t uid, gid_t gid, const std::function<UserFile::Result()>& write)
{
    if (uid == ::geteuid() && gid == ::getegid()) {
        const UserFile::Result result = write();
        return {result.status, result.error};
    }
    int channel[2];
    if (::pipe(channel) != 0)
        return {UserFile::Status::NotOpened, QStringLiteral("no pipe")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0
            && ::setresuid(uid, uid, uid) == 0;
        const UserFile::Result result =
            dropped ? write() : UserFile::Result{UserFile::Status::NotOpened, QStringLiteral("ids not taken")};
        const QByteArray said = QByteArray::number(int(result.status)) + '\n' + result.error.toUtf8();
        const bool sent = ::write(channel[1], said.constData(), size_t(said.size())) == said.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray said;
    char buffer[256];
    ssize_t got = 0;
    while (child > 0 && (got = ::read(channel[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {UserFile::Status::NotOpened, QStringLiteral("the child failed")};
    const qsizetype end = said.indexOf('\n');
    return {UserFile::Status(said.left(end).toInt()), QString::fromUtf8(said.mid(end + 1))};
}

} // namespace

class tst_RegularFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QFile file(mDir.filePath(QStringLiteral("settings.json")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{}") == 2);
        file.close();
        QVERIFY(QFile::link(file.fileName(), mDir.filePath(QStringLiteral("to file"))));
        QVERIFY(QFile::link(mPipe.path(), mDir.filePath(QStringLiteral("to pipe"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), mDir.filePath(QStringLiteral("to device"))));
        QVERIFY(QFile::link(mDir.filePath(QStringLiteral("gone")), mDir.filePath(QStringLiteral("dangling"))));
        QVERIFY(mPipe.ok());
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<RegularFile::Status>("status");
        QTest::addColumn<bool>("special");
        QTest::newRow("regular file") << mDir.filePath(QStringLiteral("settings.json")) << RegularFile::Status::Opened
                                      << false;
        QTest::newRow("link to a regular file") << mDir.filePath(QStringLiteral("to file"))
                                                << RegularFile::Status::Opened << false;
        QTest::newRow("missing") << mDir.filePath(QStringLiteral("missing")) << RegularFile::Status::Unopenable
                                 << false;
        QTest::newRow("dangling link") << mDir.filePath(QStringLiteral("dangling")) << RegularFile::Status::Unopenable
                                       << false;
        QTest::newRow("folder") << mDir.path() << RegularFile::Status::Unopenable << false;
        QTest::newRow("named pipe") << mPipe.path() << RegularFile::Status::NotRegular << true;
        QTest::newRow("link to a named pipe") << mDir.filePath(QStringLiteral("to pipe"))
                                              << RegularFile::Status::NotRegular << true;
        QTest::newRow("device") << QStringLiteral("/dev/zero") << RegularFile::Status::NotRegular << true;
        QTest::newRow("link to a device") << mDir.filePath(QStringLiteral("to device"))
                                          << RegularFile::Status::NotRegular << true;
    }

    void kinds()
    {
        QFETCH(QString, path);
        QFETCH(RegularFile::Status, status);
        QFETCH(bool, special);
        QFile file;
        QCOMPARE(RegularFile::openForReading(file, path), status);
        QCOMPARE(file.isOpen(), status == RegularFile::Status::Opened);
        if (file.isOpen())
            QCOMPARE(file.readAll(), QByteArray("{}"));
        QCOMPARE(RegularFile::isSpecial(path), special);
        QVERIFY(!mPipe.released());
    }

    // The pipe's own check: a reader that waits in opening it is let go and told; one that opens
    // it without waiting, again and again, is not.
    void pipeTellsAReaderThatWaits()
    {
        firmwaretest::NamedPipe pipe(mDir.filePath(QStringLiteral("looked at")), 100);
        QVERIFY(pipe.ok());
        QElapsedTimer looking;
        looking.start();
        while (looking.elapsed() < 500) {
            QFile file;
            QCOMPARE(RegularFile::openForReading(file, pipe.path()), RegularFile::Status::NotRegular);
        }
        QVERIFY(!pipe.released());
        QFile waiting(pipe.path());
        QVERIFY(waiting.open(QIODevice::ReadOnly));
        // The pipe says so once its own open has returned, which may come after ours.
        QTRY_VERIFY(pipe.released());
    }

    // In a folder of its own: "old.json" as the user found it ("file": a file, "link": a link to
    // "target.json", "none": nothing), agreed to, then changed by another program before the write.
    void writesOnlyWhatWasAgreedTo_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("change");
        QTest::addColumn<UserFile::Mode>("mode");
        QTest::addColumn<UserFile::Status>("status");
        // What reading "old.json", "target.json" and "other.json" gives afterwards.
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("other");
        const auto replace = UserFile::Mode::Replace;
        const auto append = UserFile::Mode::Append;
        const auto written = UserFile::Status::Written;
        const auto changed = UserFile::Status::Changed;
        QTest::newRow("file, as it was") << "file" << "" << replace << written << QByteArray("new")
                                         << QByteArray("target") << QByteArray("other");
        QTest::newRow("file, now a link to another") << "file" << "link to other" << replace << changed
                                                     << QByteArray("other") << QByteArray("target")
                                                     << QByteArray("other");
        QTest::newRow("file, now another file") << "file" << "another file" << replace << changed
                                                << QByteArray("another") << QByteArray("target")
                                                << QByteArray("other");
        QTest::newRow("file, now a named pipe") << "file" << "pipe" << replace << UserFile::Status::NotRegular
                                                << QByteArray("-") << QByteArray("target") << QByteArray("other");
        QTest::newRow("file, now a folder") << "file" << "folder" << replace << changed << QByteArray("-")
                                            << QByteArray("target") << QByteArray("other");
        QTest::newRow("link picked, as it was") << "link" << "" << replace << written << QByteArray("new")
                                                << QByteArray("new") << QByteArray("other");
        QTest::newRow("link picked, now leads to another") << "link" << "link to other" << replace << changed
                                                           << QByteArray("other") << QByteArray("target")
                                                           << QByteArray("other");
        QTest::newRow("link picked, its file replaced") << "link" << "target replaced" << replace << changed
                                                        << QByteArray("another") << QByteArray("another")
                                                        << QByteArray("other");
        QTest::newRow("nothing, still nothing") << "none" << "" << replace << written << QByteArray("new")
                                                << QByteArray("target") << QByteArray("other");
        QTest::newRow("nothing, now a link to another") << "none" << "link to other" << replace << changed
                                                        << QByteArray("other") << QByteArray("target")
                                                        << QByteArray("other");
        QTest::newRow("file, appended") << "file" << "" << append << written << QByteArray("oldnew")
                                        << QByteArray("target") << QByteArray("other");
        QTest::newRow("file, now a link to another, appended") << "file" << "link to other" << append << changed
                                                               << QByteArray("other") << QByteArray("target")
                                                               << QByteArray("other");
        QTest::newRow("link picked, appended") << "link" << "" << append << written << QByteArray("targetnew")
                                               << QByteArray("targetnew") << QByteArray("other");
        QTest::newRow("nothing agreed to") << "not taken" << "" << replace << changed << QByteArray("old")
                                           << QByteArray("target") << QByteArray("other");
    }

    void writesOnlyWhatWasAgreedTo()
    {
        QFETCH(QString, before);
        QFETCH(QString, change);
        QFETCH(UserFile::Mode, mode);
        QFETCH(UserFile::Status, status);
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, other);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("old.json"));
        const QString targetName = dir.filePath(QStringLiteral("target.json"));
        const QString otherName = dir.filePath(QStringLiteral("other.json"));
        QVERIFY(put(targetName, "target") && put(otherName, "other"));
        if (before == QLatin1String("file") || before == QLatin1String("not taken"))
            QVERIFY(put(name, "old"));
        else if (before == QLatin1String("link"))
            QVERIFY(QFile::link(targetName, name));
        const AgreedFile agreed = before == QLatin1String("not taken") ? AgreedFile() : AgreedFile::take(name);

        if (change == QLatin1String("link to other")) {
            QFile::remove(name);
            QVERIFY(QFile::link(otherName, name));
        } else if (change == QLatin1String("another file") || change == QLatin1String("target replaced")) {
            // Written beside it and renamed over it, as programs save.
            const QString beside = dir.filePath(QStringLiteral("another.tmp"));
            QVERIFY(put(beside, "another"));
            const QString replaced = change == QLatin1String("another file") ? name : targetName;
            QCOMPARE(std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(replaced).constData()), 0);
        } else if (change == QLatin1String("folder")) {
            QVERIFY(QFile::remove(name) && QDir(dir.path()).mkdir(QStringLiteral("old.json")));
        }
        std::optional<firmwaretest::NamedPipe> pipe;
        if (change == QLatin1String("pipe")) {
            QVERIFY(QFile::remove(name));
            pipe.emplace(name, 100);
            QVERIFY(pipe->ok());
        }

        QCOMPARE(UserFile::write(agreed, "new", mode).status, status);
        QCOMPARE(contents(name), old);
        QCOMPARE(contents(targetName), target);
        QCOMPARE(contents(otherName), other);
        if (pipe)
            QVERIFY(!pipe->released());
        // Nothing left beside them (a save file's temporary file).
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 3);
    }

    // A write that fails (here the file size limit reached, as on a full disk) says so in the
    // system's words, and leaves the folder as it was: a file replaced or appended to byte for
    // byte, a new name not made, no temporary file. Data that Qt would keep in its buffer (less than
    // 16 KiB) fails only when the buffer is flushed, which QSaveFile::commit() does not check.
    void failedWriteKeepsTheFile_data()
    {
        QTest::addColumn<UserFile::Mode>("mode");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("size");
        for (const auto mode : {UserFile::Mode::Replace, UserFile::Mode::Append}) {
            for (const bool existing : {true, false}) {
                for (const int size : {2 * 1024, 64 * 1024}) {
                    QTest::addRow("%s, %s, %d KiB", mode == UserFile::Mode::Replace ? "replace" : "append",
                                  existing ? "over a file" : "new name", size / 1024)
                        << mode << existing << size;
                }
            }
        }
    }

    void failedWriteKeepsTheFile()
    {
        QFETCH(UserFile::Mode, mode);
        QFETCH(bool, existing);
        QFETCH(int, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("old.json"));
        if (existing)
            QVERIFY(put(name, "old"));
        const AgreedFile agreed = AgreedFile::take(name);
        struct rlimit before = {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        small.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const UserFile::Result written = UserFile::write(agreed, QByteArray(size, 'x'), mode);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignored);
        QCOMPARE(written.status, UserFile::Status::NotWritten);
        QCOMPARE(written.error, qt_error_string(EFBIG));
        QCOMPARE(contents(name), existing ? QByteArray("old") : QByteArray("-"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 existing ? QStringList{QStringLiteral("old.json")} : QStringList());
    }

    // A new name is in the folder the user chose: that folder put aside and another (or a link to
    // another) put in its place before the write is refused, and neither folder gets a file.
    void folderChangedBeforeTheWrite_data()
    {
        QTest::addColumn<UserFile::Mode>("mode");
        QTest::addColumn<QString>("change");
        QTest::addColumn<UserFile::Status>("status");
        for (const auto mode : {UserFile::Mode::Replace, UserFile::Mode::Append}) {
            const char* how = mode == UserFile::Mode::Replace ? "replace" : "append";
            QTest::addRow("%s, as it was", how) << mode << "" << UserFile::Status::Written;
            QTest::addRow("%s, a link to another folder", how) << mode << "link" << UserFile::Status::Changed;
            QTest::addRow("%s, another folder", how) << mode << "folder" << UserFile::Status::Changed;
        }
    }

    void folderChangedBeforeTheWrite()
    {
        QFETCH(UserFile::Mode, mode);
        QFETCH(QString, change);
        QFETCH(UserFile::Status, status);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir top(dir.path());
        QVERIFY(top.mkdir(QStringLiteral("chosen")) && top.mkdir(QStringLiteral("other")));
        const QString name = dir.filePath(QStringLiteral("chosen/new.json"));
        const AgreedFile agreed = AgreedFile::take(name);
        if (!change.isEmpty())
            QVERIFY(top.rename(QStringLiteral("chosen"), QStringLiteral("aside")));
        if (change == QLatin1String("link"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("other")), dir.filePath(QStringLiteral("chosen"))));
        else if (change == QLatin1String("folder"))
            QVERIFY(top.mkdir(QStringLiteral("chosen")));

        QCOMPARE(UserFile::write(agreed, "new", mode).status, status);
        const auto entries = [&top](const char* folder) {
            return QDir(top.filePath(QLatin1String(folder)))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        QCOMPARE(entries("other"), QStringList());
        if (change.isEmpty()) {
            QCOMPARE(contents(name), QByteArray("new"));
            QCOMPARE(entries("chosen"), QStringList{QStringLiteral("new.json")});
        } else {
            QCOMPARE(entries("aside"), QStringList());
            if (change == QLatin1String("folder"))
                QCOMPARE(entries("chosen"), QStringList());
        }
    }

    // A replaced file keeps its owner and group: root gives the new file away; a user who may not
    // (another user's file, or a group the user is not in) is refused and the file stays as it was.
    void replacementKeepsOwner_data()
    {
        QTest::addColumn<uint>("writer"); // a user id; 0: root; kUser: an ordinary user
        QTest::addColumn<uint>("writerGroup");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("needsRoot"); // what only root can set up; empty: anyone
        QTest::newRow("root, another's file") << 0u << 0u << 12345u << 23456u << 0640u << true
                                              << QStringLiteral("root writes, and the file is another user's");
        QTest::newRow("user, own file") << kUser << kUserGroup << kUser << kUserGroup << 0640u << true << QString();
        QTest::newRow("user, another's group-writable file")
            << 12345u << 23456u << 34567u << 23456u << 0660u << false
            << QStringLiteral("the file is another user's, and the writer takes another user's ids");
        QTest::newRow("user, own file of another group")
            << 12345u << 12345u << 12345u << 23456u << 0640u << false
            << QStringLiteral("the file is of a group its writer is not in");
    }

    void replacementKeepsOwner()
    {
        QFETCH(uint, writer);
        QFETCH(uint, writerGroup);
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(uint, mode);
        QFETCH(bool, kept);
        QFETCH(QString, needsRoot);
        const bool root = ::geteuid() == 0;
        if (!root && !needsRoot.isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs root: ") + needsRoot));
        // The ordinary user: this process with its own ids when it is one; else one that root makes up.
        const uint user = root ? 12345u : uint(::geteuid());
        const uint userGroup = root ? 23456u : uint(::getegid());
        for (uint* id : {&writer, &owner})
            *id = *id == kUser ? user : *id;
        for (uint* id : {&writerGroup, &group})
            *id = *id == kUserGroup ? userGroup : *id;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A shared folder: anyone may make and rename files in it.
        const QString shared = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shared")));
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
        const QString name = shared + QStringLiteral("/settings.json");
        const QByteArray path = QFile::encodeName(name);
        QVERIFY(put(name, "old"));
        QCOMPARE(::chown(path.constData(), owner, group), 0);
        QCOMPARE(::chmod(path.constData(), mode), 0);
        const AgreedFile agreed = AgreedFile::take(name);

        const auto said = writtenAs(writer, writerGroup, [&] { return UserFile::write(agreed, "new"); });
        QCOMPARE(said.first, kept ? UserFile::Status::Written : UserFile::Status::NotWritten);
        QCOMPARE(said.second, kept ? QString() : FileError::ownerNotKept());
        QCOMPARE(contents(name), kept ? QByteArray("new") : QByteArray("old"));
        struct stat now = {};
        QCOMPARE(::stat(path.constData(), &now), 0);
        QCOMPARE(uint(now.st_uid), owner);
        QCOMPARE(uint(now.st_gid), group);
        QCOMPARE(uint(now.st_mode & 07777), mode);
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("settings.json")});
    }

private:
    QTemporaryDir mDir;
    firmwaretest::NamedPipe mPipe{mDir.filePath(QStringLiteral("pipe"))};
};

QTEST_GUILESS_MAIN(tst_RegularFile)
#include "tst_regularfile.moc"
