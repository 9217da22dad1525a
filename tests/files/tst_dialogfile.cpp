// The local path of a file dialog's answer, byte for byte, as every place that takes a file
// from a dialog reads it (settings save and load, the log export, the firmware bundle).

#include <QtTest>

#include "Model/Files/DialogFile.h"

class tst_DialogFile : public QObject {
    Q_OBJECT

private slots:
    void localPath_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("path"); // empty: refused

        // A file picked in the dialog's list.
        QTest::newRow("file URL") << QUrl(QStringLiteral("file:///home/user/pump.json"))
                                  << QStringLiteral("/home/user/pump.json");
        QTest::newRow("file URL, spaces and #") << QUrl(QStringLiteral("file:///tmp/My%20Bundles/pump%231.bundle"))
                                               << QStringLiteral("/tmp/My Bundles/pump#1.bundle");
        QTest::newRow("file URL, non-ASCII") << QUrl(QStringLiteral("file:///tmp/d%C3%A9j%C3%A0.bundle"))
                                            << QStringLiteral(u"/tmp/d\u00e9j\u00e0.bundle");
        QTest::newRow("file URL of a path with %") << QUrl::fromLocalFile(QStringLiteral("/tmp/100%20 ok.log"))
                                                  << QStringLiteral("/tmp/100%20 ok.log");
        QTest::newRow("file URL, localhost") << QUrl(QStringLiteral("file://localhost/tmp/a.log"))
                                            << QStringLiteral("/tmp/a.log");

        // A name typed into the dialog: "folder/typed name" parsed as a URL without a scheme.
        QTest::newRow("typed") << QUrl(QStringLiteral("/home/user/new.json")) << QStringLiteral("/home/user/new.json");
        QTest::newRow("typed, spaces") << QUrl(QStringLiteral("/home/user/my pump settings.json"))
                                       << QStringLiteral("/home/user/my pump settings.json");
        QTest::newRow("typed, non-ASCII") << QUrl(QStringLiteral(u"/home/user/r\u00e9glages \u6cf5.json"))
                                          << QStringLiteral(u"/home/user/r\u00e9glages \u6cf5.json");
        QTest::newRow("typed, # and ?") << QUrl(QStringLiteral("/home/user/pump #1?b.log"))
                                        << QStringLiteral("/home/user/pump #1?b.log");
        QTest::newRow("typed, ? then #") << QUrl(QStringLiteral("/home/user/a?b#c#d.log"))
                                         << QStringLiteral("/home/user/a?b#c#d.log");
        // A save dialog with a default suffix adds it to the part before the "#" or "?".
        QTest::newRow("typed, # and the suffix added") << QUrl(QStringLiteral("/home/user/pump log .log#2.log"))
                                                       << QStringLiteral("/home/user/pump log #2.log");
        QTest::newRow("typed, ? and the suffix added") << QUrl(QStringLiteral("/home/user/a.json?b.json"))
                                                       << QStringLiteral("/home/user/a?b.json");
        QTest::newRow("typed, # without a suffix") << QUrl(QStringLiteral("/home/user/pump .log#2"))
                                                   << QStringLiteral("/home/user/pump .log#2");
        QTest::newRow("typed, # in a folder name") << QUrl(QStringLiteral("/home/user/Firmware #2/pump.bundle"))
                                                   << QStringLiteral("/home/user/Firmware #2/pump.bundle");
        QTest::newRow("typed, a lone %") << QUrl(QStringLiteral("/home/user/100%.log"))
                                         << QStringLiteral("/home/user/100%.log");
        // Qt reads "%20" as an encoded blank before the name reaches us.
        QTest::newRow("typed, percent-encoded") << QUrl(QStringLiteral("/home/user/my%20file.log"))
                                                << QStringLiteral("/home/user/my file.log");
        QTest::newRow("typed, encoded #") << QUrl(QStringLiteral("/home/user/pump%231.log"))
                                          << QStringLiteral("/home/user/pump#1.log");

        // Windows-like paths, as Qt reads them here.
        QTest::newRow("file URL with a drive") << QUrl(QStringLiteral("file:///C:/Users/me/pump.json"))
                                               << QStringLiteral("/C:/Users/me/pump.json");
        QTest::newRow("drive letter") << QUrl(QStringLiteral("C:/Users/me/pump.json")) << QString();
        QTest::newRow("drive letter, backslashes") << QUrl(QStringLiteral("C:\\Users\\me\\pump.json")) << QString();
        QTest::newRow("UNC share") << QUrl(QStringLiteral("//server/share/pump.json")) << QString();

        // Refused.
        QTest::newRow("empty") << QUrl() << QString();
        QTest::newRow("relative") << QUrl(QStringLiteral("pump.json")) << QString();
        QTest::newRow("relative with folder") << QUrl(QStringLiteral("user/pump.json")) << QString();
        QTest::newRow("dot relative") << QUrl(QStringLiteral("./pump.json")) << QString();
        QTest::newRow("file URL, relative") << QUrl(QStringLiteral("file:pump.json")) << QString();
        QTest::newRow("file URL, no path") << QUrl(QStringLiteral("file://")) << QString();
        QTest::newRow("file URL on another computer") << QUrl(QStringLiteral("file://server/share/pump.json"))
                                                      << QString();
        QTest::newRow("http") << QUrl(QStringLiteral("http://example.org/pump.json")) << QString();
        QTest::newRow("qrc") << QUrl(QStringLiteral("qrc:/pump.json")) << QString();
        QTest::newRow("smb") << QUrl(QStringLiteral("smb:///share/pump.json")) << QString();
    }

    void localPath()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, path);
        const files::DialogFile::Result result = files::DialogFile::localPath(url);
        QCOMPARE(result.path, path);
        QCOMPARE(result.accepted(), !path.isEmpty());
        // A refusal always says why; an acceptance says nothing.
        QCOMPARE(result.refusal.isEmpty(), !path.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_DialogFile)
#include "tst_dialogfile.moc"
