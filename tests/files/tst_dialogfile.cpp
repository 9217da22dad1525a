// The local path of a file dialog's answer, byte for byte, as every place that takes a file
// from a dialog reads it (settings save and load, the log export, the firmware bundle).

#include <QtTest>

#include <unistd.h>

#include "Model/Files/DialogFile.h"
#include "Model/Files/UserFile.h"

// Checks how a dialog's answer becomes a local path, which folder a dialog opens in, and whether
// an agreement taken in the dialog still holds at the write. Qt Test calls a `_data` slot once to
// fill a table, then runs the slot of the same name for each row. The folders on disk that the
// start folder rows name are made in `startFolder_data()` under `mDir`, so they exist before the
// first of those rows runs, and `cleanupTestCase()` reopens the closed one at the end. The
// agreement rows use a temporary folder of their own.
class tst_DialogFile : public QObject {
    Q_OBJECT

private slots:
    void localPath_data()
    {
        // Rows fill the columns by position and `localPath()` fetches them by name, so a new
        // column needs a value at the same place in every row.
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("suffix"); // the save dialog's; empty for an open dialog
        QTest::addColumn<QString>("path");   // empty: refused

        const QString none;
        const QString json = QStringLiteral("json");
        const QString log = QStringLiteral("log");

        // A file picked in the dialog's list.
        QTest::newRow("file URL") << QUrl(QStringLiteral("file:///home/user/pump.json")) << none
                                  << QStringLiteral("/home/user/pump.json");
        // In a file URL the percent codes are decoded: "%20" gives a blank and "%23" a "#". The
        // typed rows below expect "%23" to stay three characters.
        QTest::newRow("file URL, spaces and #") << QUrl(QStringLiteral("file:///tmp/My%20Bundles/pump%231.bundle"))
                                               << none << QStringLiteral("/tmp/My Bundles/pump#1.bundle");
        QTest::newRow("file URL, non-ASCII") << QUrl(QStringLiteral("file:///tmp/d%C3%A9j%C3%A0.bundle")) << none
                                            << QStringLiteral(u"/tmp/d\u00e9j\u00e0.bundle");
        // `fromLocalFile()` encodes the "%" itself, so the URL holds "100%2520 ok.log". Decoding
        // once gives the name back; decoding twice would turn its "%20" into a blank and name
        // another file.
        QTest::newRow("file URL of a path with %") << QUrl::fromLocalFile(QStringLiteral("/tmp/100%20 ok.log"))
                                                  << none << QStringLiteral("/tmp/100%20 ok.log");
        // The name really contains the characters "%2F", held in the URL as "%252F", so it is
        // accepted. A URL that holds a bare "%2f" is refused further down.
        QTest::newRow("file URL of a name with %2F") << QUrl::fromLocalFile(QStringLiteral("/tmp/sub%2Fescaped.json"))
                                                    << json << QStringLiteral("/tmp/sub%2Fescaped.json");
        // "localhost" as the host still means this computer; another host is refused below.
        QTest::newRow("file URL, localhost") << QUrl(QStringLiteral("file://localhost/tmp/a.log")) << none
                                            << QStringLiteral("/tmp/a.log");
        // The suffix is added to a picked file too, not only to a typed name.
        QTest::newRow("file URL, picked without a suffix") << QUrl(QStringLiteral("file:///tmp/notes")) << json
                                                          << QStringLiteral("/tmp/notes.json");

        // A name typed into the dialog: "folder/typed name" parsed as a URL without a scheme. The
        // file is the name as typed, with the save dialog's suffix when the name has none.
        QTest::newRow("typed") << QUrl(QStringLiteral("/home/user/new.json")) << json
                               << QStringLiteral("/home/user/new.json");
        QTest::newRow("typed, no suffix") << QUrl(QStringLiteral("/home/user/new")) << json
                                          << QStringLiteral("/home/user/new.json");
        QTest::newRow("typed, another suffix") << QUrl(QStringLiteral("/home/user/pump.txt")) << json
                                               << QStringLiteral("/home/user/pump.txt");
        QTest::newRow("typed, open dialog") << QUrl(QStringLiteral("/home/user/new")) << none
                                            << QStringLiteral("/home/user/new");
        QTest::newRow("typed, spaces") << QUrl(QStringLiteral("/home/user/my pump settings.json")) << json
                                       << QStringLiteral("/home/user/my pump settings.json");
        QTest::newRow("typed, non-ASCII") << QUrl(QStringLiteral(u"/home/user/r\u00e9glages \u6cf5.json")) << json
                                          << QStringLiteral(u"/home/user/r\u00e9glages \u6cf5.json");
        // Parsed as a URL, this is the path "/home/user/pump " and the fragment "1?b.log": a "?"
        // after the "#" starts no query. The name comes back whole only when path, query and
        // fragment are joined again with their marks.
        QTest::newRow("typed, # and ?") << QUrl(QStringLiteral("/home/user/pump #1?b.log")) << log
                                        << QStringLiteral("/home/user/pump #1?b.log");
        // Here the "?" comes first, so "b" is the query and everything after the first "#" is the
        // fragment, the second "#" included.
        QTest::newRow("typed, ? then #") << QUrl(QStringLiteral("/home/user/a?b#c#d.log")) << log
                                         << QStringLiteral("/home/user/a?b#c#d.log");
        // The suffix belongs at the end of the joined name. Added to the URL's path alone it would
        // give "pump .json" and lose the "#1".
        QTest::newRow("typed, # without a suffix") << QUrl(QStringLiteral("/home/user/pump #1")) << json
                                                   << QStringLiteral("/home/user/pump #1.json");
        QTest::newRow("typed, # without a suffix, log") << QUrl(QStringLiteral("/home/user/pump log #2")) << log
                                                        << QStringLiteral("/home/user/pump log #2.log");
        QTest::newRow("typed, # and the suffix") << QUrl(QStringLiteral("/home/user/pump #1.json")) << json
                                                 << QStringLiteral("/home/user/pump #1.json");
        // Whether a name has a suffix is judged on the joined name: "pump .log#2" ends in
        // ".log#2", which counts as one, so no second ".log" is added.
        QTest::newRow("typed, a dot before the #") << QUrl(QStringLiteral("/home/user/pump .log#2")) << log
                                                   << QStringLiteral("/home/user/pump .log#2");
        // The query is present but empty. Testing only for query text would drop the "?" and write
        // to "why.json".
        QTest::newRow("typed, ? at the end") << QUrl(QStringLiteral("/home/user/why?")) << json
                                             << QStringLiteral("/home/user/why?.json");
        QTest::newRow("typed, ? at the end, log") << QUrl(QStringLiteral("/home/user/why?")) << log
                                                  << QStringLiteral("/home/user/why?.log");
        QTest::newRow("typed, ? and the suffix") << QUrl(QStringLiteral("/home/user/a?b.json")) << json
                                                 << QStringLiteral("/home/user/a?b.json");
        // Writing it then fails, as for any folder.
        QTest::newRow("typed, an existing folder") << QUrl(QDir::tempPath()) << json << QDir::tempPath();
        // Only the last part of the path is searched for a suffix; the dot in "first.last" must
        // not pass for one.
        QTest::newRow("typed, in a dotted folder") << QUrl(QStringLiteral("/home/first.last/pump")) << json
                                                   << QStringLiteral("/home/first.last/pump.json");
        QTest::newRow("typed, #, in a dotted folder") << QUrl(QStringLiteral("/home/first.last/pump #1")) << log
                                                      << QStringLiteral("/home/first.last/pump #1.log");
        // The "#" splits the URL inside a folder name, which leaves "2/pump.bundle" as the
        // fragment. The last "/" is then in the fragment, so folder and file name can be told
        // apart only after joining.
        QTest::newRow("typed, # in a folder name") << QUrl(QStringLiteral("/home/user/Firmware #2/pump.bundle"))
                                                   << none << QStringLiteral("/home/user/Firmware #2/pump.bundle");
        QTest::newRow("typed, # in a folder name, no suffix") << QUrl(QStringLiteral("/home/user/Firmware #2/pump"))
                                                              << json
                                                              << QStringLiteral("/home/user/Firmware #2/pump.json");
        // Qt's tolerant parsing takes a "%" without two hex digits after it as a plain character
        // and encodes it, and it has to come back as the single "%" typed.
        QTest::newRow("typed, a lone %") << QUrl(QStringLiteral("/home/user/100%.log")) << log
                                         << QStringLiteral("/home/user/100%.log");
        // Decoding "%2F" here would move the file: "escaped" in a folder "sub" instead of one file
        // named "sub%2Fescaped".
        QTest::newRow("typed, encoded /") << QUrl(QStringLiteral("/home/user/sub%2Fescaped")) << json
                                          << QStringLiteral("/home/user/sub%2Fescaped.json");
        // A decoded NUL would end the name early in system calls, leaving "a". The code stays as
        // the characters typed.
        QTest::newRow("typed, encoded NUL") << QUrl(QStringLiteral("/home/user/a%00b")) << json
                                            << QStringLiteral("/home/user/a%00b.json");
        QTest::newRow("typed, encoded #") << QUrl(QStringLiteral("/home/user/pump%231.log")) << log
                                          << QStringLiteral("/home/user/pump%231.log");
        QTest::newRow("typed, encoded ?") << QUrl(QStringLiteral("/home/user/x%3Fy")) << log
                                          << QStringLiteral("/home/user/x%3Fy.log");
        QTest::newRow("typed, encoded # in the query") << QUrl(QStringLiteral("/home/user/a?b%23c")) << log
                                                       << QStringLiteral("/home/user/a?b%23c.log");
        // The byte FF occurs in no valid UTF-8 text, so decoding it could not give a character
        // that leads back to the same name.
        QTest::newRow("typed, no whole character") << QUrl(QStringLiteral("/home/user/a%FFb.log")) << log
                                                   << QStringLiteral("/home/user/a%FFb.log");
        // Qt reads "%20" as an encoded blank before the name reaches us: a typed blank and a typed
        // "%20" come the same.
        QTest::newRow("typed, percent-encoded") << QUrl(QStringLiteral("/home/user/my%20file.log")) << log
                                                << QStringLiteral("/home/user/my file.log");

        // Windows paths: the dialog's folder is a URL's path ("/C:/...").
#ifdef Q_OS_WIN
        QTest::newRow("file URL with a drive") << QUrl(QStringLiteral("file:///C:/Users/me/pump.json")) << none
                                               << QStringLiteral("C:/Users/me/pump.json");
        // The "/" before the drive is part of the URL's path only and is dropped from the Windows
        // path.
        QTest::newRow("typed, drive") << QUrl(QStringLiteral("/C:/Users/me/pump #1")) << json
                                      << QStringLiteral("C:/Users/me/pump #1.json");
        // Windows allows no "?" in a file name, keeps "con" for a device and drops a dot at the
        // end of a name, so these rows expect a refusal where other systems would take the name.
        QTest::newRow("typed, drive, ?") << QUrl(QStringLiteral("/C:/Users/me/why?")) << json << QString();
        QTest::newRow("typed, drive, a device") << QUrl(QStringLiteral("/C:/Users/me/con")) << json << QString();
        QTest::newRow("typed, drive, trailing dot") << QUrl(QStringLiteral("/C:/Users/me/pump.")) << json
                                                    << QString();
        QTest::newRow("file URL, drive, <") << QUrl(QStringLiteral("file:///C:/Users/me/a%3Cb.json")) << none
                                            << QString();
#else
        // Elsewhere "C:" is an ordinary folder name under the root, so the leading "/" stays.
        QTest::newRow("file URL with a drive") << QUrl(QStringLiteral("file:///C:/Users/me/pump.json")) << none
                                               << QStringLiteral("/C:/Users/me/pump.json");
        QTest::newRow("typed, drive") << QUrl(QStringLiteral("/C:/Users/me/pump #1")) << json
                                      << QStringLiteral("/C:/Users/me/pump #1.json");
#endif
        // Without a leading "/" the drive letter is read as a URL scheme, "c", which is neither
        // "file" nor absent. This is refused on Windows too.
        QTest::newRow("drive letter") << QUrl(QStringLiteral("C:/Users/me/pump.json")) << none << QString();
        QTest::newRow("drive letter, backslashes") << QUrl(QStringLiteral("C:\\Users\\me\\pump.json")) << none
                                                   << QString();
        // The two slashes make "server" the URL's host. Reading only the path would turn the share
        // into the local file "/share/pump.json".
        QTest::newRow("UNC share") << QUrl(QStringLiteral("//server/share/pump.json")) << none << QString();

        // Refused.
        QTest::newRow("empty") << QUrl() << none << QString();
        // A relative name would depend on the program's working folder, so it is refused in each
        // form: bare, with a folder, with "./", and after "file:".
        QTest::newRow("relative") << QUrl(QStringLiteral("pump.json")) << none << QString();
        QTest::newRow("relative with folder") << QUrl(QStringLiteral("user/pump.json")) << none << QString();
        QTest::newRow("dot relative") << QUrl(QStringLiteral("./pump.json")) << none << QString();
        // There is no file name after the last "/"; adding the suffix anyway would make a file
        // called ".json".
        QTest::newRow("typed, no name") << QUrl(QStringLiteral("/home/user/")) << json << QString();
        QTest::newRow("typed, the folder above") << QUrl(QStringLiteral("/home/user/..")) << json << QString();
        QTest::newRow("file URL, relative") << QUrl(QStringLiteral("file:pump.json")) << none << QString();
        QTest::newRow("file URL, no path") << QUrl(QStringLiteral("file://")) << none << QString();
        // Decoded, the "%2f" would become a separator and name a file in another folder. Unlike a
        // typed name, a file URL with this code is refused, not kept as it stands.
        QTest::newRow("file URL, encoded /") << QUrl(QStringLiteral("file:///home/user/sub%2fescaped.json")) << none
                                             << QString();
        QTest::newRow("file URL, encoded NUL") << QUrl(QStringLiteral("file:///home/user/a%00b.json")) << none
                                               << QString();
        QTest::newRow("file URL on another computer") << QUrl(QStringLiteral("file://server/share/pump.json"))
                                                      << none << QString();
        // These URLs have absolute paths, so the scheme has to be checked: by the path alone, this
        // one would pass as the local file "/pump.json".
        QTest::newRow("http") << QUrl(QStringLiteral("http://example.org/pump.json")) << none << QString();
        QTest::newRow("qrc") << QUrl(QStringLiteral("qrc:/pump.json")) << none << QString();
        QTest::newRow("smb") << QUrl(QStringLiteral("smb:///share/pump.json")) << none << QString();
    }

    // The expected path decides all three results: when it is empty, the answer must not be
    // accepted and must carry a reason; otherwise it must be accepted without one.
    void localPath()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, suffix);
        QFETCH(QString, path);
        const files::DialogFile::Result result = files::DialogFile::localPath(url, suffix);
        QCOMPARE(result.path, path);
        QCOMPARE(result.accepted(), !path.isEmpty());
        // A refusal always says why; an acceptance says nothing.
        QCOMPARE(result.refusal.isEmpty(), !path.isEmpty());
    }

    // The folder a dialog opens in, from the last file used: the nearest one up that can be
    // listed, else the home folder.
    void startFolder_data()
    {
        QTest::addColumn<QString>("lastFile"); // under the test's folder, or absolute
        QTest::addColumn<QString>("folder");   // under the test's folder; "~" the home folder

        QVERIFY(mDir.isValid());
        const QDir base(mDir.path());
        QVERIFY(base.mkpath(QStringLiteral("kept")) && base.mkpath(QStringLiteral("closed")));
        QFile plain(base.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // `QFile::link()` takes the target first: "dangling" leads to "nowhere", which is never
        // made.
        QVERIFY(QFile::link(base.filePath(QStringLiteral("nowhere")), base.filePath(QStringLiteral("dangling"))));
        // An empty set of permissions takes every access away, the owner's too.
        QVERIFY(QFile::setPermissions(base.filePath(QStringLiteral("closed")), QFileDevice::Permissions()));
        // Root lists a folder whatever its mode: the closed folder is closed only to others.
        const bool root = ::geteuid() == 0;

        // "a.json" is never made: only its folder matters.
        QTest::newRow("its folder") << QStringLiteral("kept/a.json") << QStringLiteral("kept");
        QTest::newRow("no last file") << QString() << QStringLiteral("~");
        // Neither "deeper" nor "gone" exists, so the search goes up two levels to "kept".
        QTest::newRow("folder removed, and its parent") << QStringLiteral("kept/gone/deeper/a.json") << QStringLiteral("kept");
        // An empty expected folder stands for the test's own folder, the parent of "plain".
        QTest::newRow("a file where the folder was") << QStringLiteral("plain/a.json") << QString();
        QTest::newRow("a link to no folder") << QStringLiteral("dangling/a.json") << QString();
        QTest::newRow("folder closed") << QStringLiteral("closed/a.json") << (root ? QStringLiteral("closed") : QString());
        // The root is the only existing folder above this file, yet the home folder is expected:
        // the search does not settle on "/".
        QTest::newRow("nothing up to the root") << QStringLiteral("/no-such-folder-here/a.json") << QStringLiteral("~");
    }

    void startFolder()
    {
        QFETCH(QString, lastFile);
        QFETCH(QString, folder);
        const QDir base(mDir.path());
        // An empty name has to stay empty, since joined to the test's folder it would no longer
        // mean "no last file".
        const QString last = lastFile.isEmpty() || QDir::isAbsolutePath(lastFile) ? lastFile : base.filePath(lastFile);
        const QString expected = folder == QLatin1String("~") ? QDir::homePath() : QDir::cleanPath(base.filePath(folder));
        QCOMPARE(files::DialogFile::startFolder(last), QUrl::fromLocalFile(expected));
    }

    // Runs after the last test, while `mDir` still exists, so that its destructor finds a folder
    // it can list when it deletes the tree.
    void cleanupTestCase()
    {
        QFile::setPermissions(QDir(mDir.path()).filePath(QStringLiteral("closed")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // What a screen hands over with its answer: the agreement the dialog took for that file holds
    // at the write; anything else (none, another file's, not one) is what the name holds then.
    void agreementHandedOver_data()
    {
        QTest::addColumn<QString>("handed");
        QTest::addColumn<bool>("refused");
        // Qt Test stores a plain string literal as a QString, which matches the column's type.
        QTest::newRow("the dialog's, for that file") << "same" << true;
        // This agreement is for "pump" while the write goes to "pump.json", so it does not count
        // and the name is looked at afresh.
        QTest::newRow("the dialog's, for the name without its suffix") << "unsuffixed" << false;
        QTest::newRow("none") << "none" << false;
        QTest::newRow("not an agreement") << "text" << false;
    }

    void agreementHandedOver()
    {
        QFETCH(QString, handed);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The answer has no suffix, so the file written, "pump.json", differs from the one the
        // dialog named.
        const QUrl answer = QUrl::fromLocalFile(dir.filePath(QStringLiteral("pump")));
        const QString path = files::DialogFile::localPath(answer, QStringLiteral("json")).path;
        QCOMPARE(path, dir.filePath(QStringLiteral("pump.json")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVariant agreement;
        // The agreement has to be taken before the file is swapped for a link below; taken later,
        // it would describe the link and show no change.
        if (handed == QLatin1String("same"))
            agreement = QVariant::fromValue(files::AgreedFile::take(path));
        else if (handed == QLatin1String("unsuffixed"))
            agreement = QVariant::fromValue(files::AgreedFile::take(answer.toLocalFile()));
        else if (handed == QLatin1String("text"))
            agreement = path;
        // Another program puts a link to another file in its place.
        QVERIFY(QFile::remove(path) && QFile::link(dir.filePath(QStringLiteral("other")), path));
        const files::AgreedFile agreed = files::AgreedFile::given(agreement, path);
        // Whatever was handed over, the result is for the path to be written.
        QCOMPARE(agreed.path(), path);
        // With the dialog's own agreement the link counts as a change. In the other rows the
        // agreement is made after the swap, so the link is what was agreed to.
        QCOMPARE(files::UserFile::check(agreed) == files::UserFile::Status::Changed, refused);
    }

private:
    QTemporaryDir mDir;
};

// Starts a QCoreApplication, so the test needs no display. The .moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_DialogFile)
#include "tst_dialogfile.moc"
